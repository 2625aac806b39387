// wkspDocument.cpp — the workspace document's store, metadata and card import.
#include "workspace/wkspDocument.h"

#include "base/DialogService.h"
#include "base/trace.h"
#include "base/versionNumbers.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEditor.h"
#include "docframe/docTexts.h"
#include "docframe/zun.h"
#include "docframe/zunField.h"
#include "text/textStore.h"
#include "workspace/wkspView.h"

namespace {
// Each hook is a function-local static, made on first use, so a setter called before any document
// exists still fills it. It is an empty std::function until installed, and every caller tests it
// before calling.
wkspDocument::CardImporter &cardImporter() {
    static wkspDocument::CardImporter importer;
    return importer;
}
wkspDocument::HelperMaker &helperMaker() {
    static wkspDocument::HelperMaker maker;
    return maker;
}
wkspDocument::HelpShower &helpShower() {
    static wkspDocument::HelpShower shower;
    return shower;
}
wkspDocument::SheetReader &sheetReader() {
    static wkspDocument::SheetReader reader;
    return reader;
}
// A card field's name still being typed is the field's own before the document is written, as
// when the pupil leaves it.
void commitEditedLabel(const std::shared_ptr<uiCanvas> &canvas) {
    // The editor's responder is held weakly. The label is committed only while that responder
    // lives and is a zunField; with no canvas, editor or field, nothing happens.
    const auto editor = canvas ? std::dynamic_pointer_cast<uiEditor>(canvas->theEditor()) : nullptr;
    if (const auto field = editor ? std::dynamic_pointer_cast<zunField>(editor->resp.lock()) : nullptr)
        field->commitLabel();
}

// The zones whose cards can be imported and the stored name of the same view in another document.
QString viewSystemName(const QString &zone) {
    // Maps the card zones to stored view names: zon3a to characters, zon3c to objects, zon3b to
    // places, zon4a to vocabulary and zon4b to strategies. Any other zone gives an empty name, and
    // importStuff then imports nothing.
    if (zone == QLatin1String("zon3a")) return QStringLiteral("WKSP_CHAR_VIEW");
    if (zone == QLatin1String("zon3c")) return QStringLiteral("WKSP_PROP_VIEW");
    if (zone == QLatin1String("zon3b")) return QStringLiteral("WKSP_PLACE_VIEW");
    if (zone == QLatin1String("zon4a")) return QStringLiteral("WKSP_VOCA_VIEW");
    if (zone == QLatin1String("zon4b")) return QStringLiteral("WKSP_HINT_VIEW");
    return {};
}

} // namespace

// The depot starts as an empty store, so depot() is never null before a file is read.
wkspDocument::wkspDocument() : depot_(std::make_shared<ddDepot>()) {
    textUtils::registerValueClasses(); // the story's texts and styles read back as themselves
}
wkspDocument::~wkspDocument() = default;

void wkspDocument::setCardImporter(CardImporter importer) { cardImporter() = std::move(importer); }
void wkspDocument::setHelperMaker(HelperMaker maker) { helperMaker() = std::move(maker); }
void wkspDocument::setHelpShower(HelpShower shower) { helpShower() = std::move(shower); }

std::shared_ptr<uiButton> wkspDocument::makeHelperButton() {
    // Without an installed maker there is no button.
    return helperMaker() ? helperMaker()(*this) : nullptr;
}

void wkspDocument::help(const QString &topic) {
    if (helpShower()) helpShower()(*this, topic);
}
void wkspDocument::setSheetReader(SheetReader reader) { sheetReader() = std::move(reader); }
bool wkspDocument::hasSheetReader() { return bool(sheetReader()); }
bool wkspDocument::hasCardImporter() { return bool(cardImporter()); }

// The file is read into a fresh depot. depot_ and f_ are replaced only after a successful read, so
// a failed read leaves the open document's store and file link as they were.
ddReadReport wkspDocument::readStore(const QString &path) {
    auto store = std::make_shared<ddDepot>();
    zunFile file;
    if (!file.openFile(path, store)) return {ddReadStatus::NotFound, path};
    const ddReadReport report = file.read();
    if (!report.isRead()) return report; // a damaged store is not taken, not even what came before
    depot_ = store;
    f_ = std::move(file);
    return report;
}

ddWriteReport wkspDocument::writeStore(const QString &path) {
    buildAllViews();
    commitEditedLabel(canvas());
    // The file is reopened when none is open, when the path differs, or when it is linked to a
    // depot other than depot_. Before that, every view is built and a label being typed is
    // committed, so the written rows are complete.
    if (!f_.ddf || !zun::samePath(f_.vf, path) || f_.depot() != depot_) {
        if (!f_.openFile(path, depot_)) return {ddWriteStatus::NotLinked}; // no path: nothing to write to
    }
    const ddWriteReport written = f_.write();
    // Only a successful write clears the imported-cards flag; after a failed write the document
    // still counts as changed.
    if (written.isWritten()) changedOutsideHistory_ = false;
    return written;
}

void wkspDocument::undoSetChanged(bool changed) {
    // The flag is ORed in, so with imported cards unsaved, undoing back to the save point still
    // reports a change.
    zunDocument::undoSetChanged(changed || changedOutsideHistory_);
}

ddWriteReport wkspDocument::writeStoreCopy(const QString &path) {
    buildAllViews();
    commitEditedLabel(canvas());
    // A separate zunFile is used and the flag is left set, because the document itself has not
    // been saved.
    zunFile copy; // the document's own file link stays on its file
    if (!copy.openFile(path, depot_)) return {ddWriteStatus::NotLinked};
    return copy.write();
}

void wkspDocument::close() {
    // The random idea dialog is released before the views are closed, and the file link is closed
    // last.
    releaseHazard(currentEvent());
    zunDocument::close();
    f_.close();
}

ddIDPtr wkspDocument::getMeThisID(const QString &name) { return stuff_.asIDat(name); }

void wkspDocument::linkStuffVersLang(bool fromFile) {
    // The version check can set the read error (the pupil cancels a newer document). The language
    // is then not linked, and permData_ and docLang_ keep their earlier values.
    linkStuffAppVersion(fromFile);
    if (errorReadingDoc()) return;
    permData_ = linkStuffPermData(stuff_, true);
    docLang_ = getDocumentLanguage(*permData_);
}

void wkspDocument::linkStuffAppVersion(bool fromFile) {
    const QString current = versionNumbers::theDocumentFormatVersion();
    // When "APP_VERSION" is missing, a document read from a file is taken as 1.0.4 and a new one
    // gets the current format version. The value is stored back either way.
    docAppVersion_ = stuff_.at(QStringLiteral("APP_VERSION")).as<pPlainString>();
    if (!docAppVersion_) {
        // Documents written before the version was kept are of version 1.0.4.
        docAppVersion_ = std::make_shared<pPlainString>(fromFile ? QStringLiteral("1.0.4") : current);
        trace::put(fromFile ? QStringLiteral("OLDER DOCUMENT < 1.0.6") : QStringLiteral("NEW DOCUMENT"));
        stuff_.setAt(QStringLiteral("APP_VERSION"), docAppVersion_);
    }
    const QString stored = docAppVersion_->text;
    // Integer division by 100 drops the two lowest digits, so two versions whose integers differ
    // only there compare equal: for example, 10406 / 100 and 10412 / 100 are both 104.
    const int w = versionNumbers::calcVersion2Integer(stored) / 100; // only major and minor numbers count
    const int a = versionNumbers::docVersionBigInt() / 100;
    const QString explanationStart = docTexts::text("currentVersion") + current + QStringLiteral(". ");
    // An older document gets an information dialog and opens as a template. A newer one opens as a
    // template only when the answer is 1 (Continue); any other answer sets the read error and
    // returns before the version text is updated.
    if (w < a) {
        trace::put(QStringLiteral("%%%%%%%%%%%%======= W A R N I N G ======%%%%%%%%%%"));
        trace::put(QStringLiteral("OPENING DOCUMENT FROM AN OLDER APP"));
        trace::put(QStringLiteral("DOCV = ") + QString::number(w));
        trace::put(QStringLiteral("APPV = ") + QString::number(a));
        dialogs::service().question(
            DialogService::Icon::Caution,
            docTexts::text("docV<appV") + QStringLiteral(" (") + stored + QLatin1Char(')'),
            explanationStart + docTexts::text("asTemplate"), docTexts::text("bOK"), QString(), QString());
        setOpenAsTemplate(true);
    } else if (w > a) {
        const int answer = dialogs::service().question(
            DialogService::Icon::Caution,
            docTexts::text("docV>appV") + QStringLiteral(" (") + stored + QLatin1Char(')'),
            explanationStart + docTexts::text("prob&instab"), docTexts::text("bContinue"),
            docTexts::text("bCancel"), QString());
        if (answer != 1) {
            setErrorReadingDoc(true);
            return;
        }
        setOpenAsTemplate(true);
    } else {
        trace::put(QStringLiteral("The document is of the same version as the application!!  "));
        trace::put(QStringLiteral("   ") + QString::number(w) + QStringLiteral("  =  ") + current);
    }
    // The stored text becomes the current version, so the next write records this application's
    // format.
    docAppVersion_->text = current;
}

std::shared_ptr<ddArray> wkspDocument::linkStuffPermData(ddStuff &root, bool listen) {
    auto list = root.at(QStringLiteral("PERM_DATA")).as<ddArray>();
    if (!list) {
        list = std::make_shared<ddArray>();
        root.setAt(QStringLiteral("PERM_DATA"), list);
    }
    // When listening, this document is asked to prepare the list before it is written. Imports
    // pass false, so another document's list never calls back into this one.
    if (listen) list->setOups(std::static_pointer_cast<wkspDocument>(shared_from_this()));
    // An empty list becomes [0, interface language]. A one-element list (uBound 0) gets -1
    // appended as its language.
    if (!list->isNotEmpty()) {
        trace::put(QStringLiteral("pData IS EMPTY!!!!"));
        list->append(0);
        list->append(docTexts::interfaceLanguage());
    } else if (list->uBound() == 0) {
        trace::put(QStringLiteral("pData IS OLD ! no language information..."));
        list->append(-1);
    }
    trace::put(QStringLiteral("pData = ") + list->toStr());
    return list;
}

int wkspDocument::getDocumentLanguage(const ddArray &permData) {
    // Element 1 holds the language. An unknown value is only traced, and it is returned unchanged.
    const int lang = permData.get(1);
    if (!docTexts::languageExists(lang))
        trace::put(
            QStringLiteral("The Dictionary of the language of the document doesn't exist!!!!  docLang=") +
            QString::number(lang));
    if (lang == 0)
        trace::put(QStringLiteral("This document was made in ENGLISH!!"));
    else if (lang == 1)
        trace::put(QString::fromUtf8("Ce document a été créé en FRANÇAIS!!"));
    else
        trace::put(QStringLiteral("DocLang ?? ") + QString::number(lang));
    return lang;
}

void wkspDocument::prepareSerialize(ddSerializable &object) {
    // Only this document's own "PERM_DATA" is prepared; every other object is ignored. The list is
    // padded to two elements so both slots can be assigned.
    if (&object != permData_.get()) return;
    while (permData_->uBound() < 1)
        permData_->append(0);
    // The view on screen comes back at the next opening; the content is now in this language.
    const auto shown = view();
    // Without a view on screen, as for a document without a window, the id recorded in
    // savedActive_ is kept.
    permData_->a[0] = shown ? shown->pID() : savedActive_.viewID;
    permData_->a[1] = docTexts::interfaceLanguage();
}

QString wkspDocument::storyInfo(const QString &key, bool placeholder) {
    // With no sheet reader the text is empty. With a placeholder, an empty "tplTit" gives "{" +
    // text("tplTit") + "}".
    const QString text = sheetReader() ? sheetReader()(*this, key) : QString();
    if (text.isEmpty() && placeholder) return QLatin1Char('{') + docTexts::text(key) + QLatin1Char('}');
    return text;
}

QImage wkspDocument::storyImage(const QString &key) {
    // The picture comes from the view only when "zon1" is registered and its view is a wkspView;
    // otherwise the image is empty.
    const auto sheet = viewNamed_.contains(QStringLiteral("zon1"))
                           ? std::dynamic_pointer_cast<wkspView>(viewByID(viewByName(QStringLiteral("zon1"))))
                           : nullptr;
    return sheet ? sheet->sheetPicture(key) : QImage();
}

bool wkspDocument::importRecords(const QString &path, int kind) {
    auto store = std::make_shared<ddDepot>();
    zunFile other;
    // The other file goes into its own depot; this document's store changes only through the card
    // importer.
    const ddReadReport report =
        other.openFile(path, store) ? other.read() : ddReadReport(ddReadStatus::NotFound, path);
    if (!report.isRead()) {
        // The same words as when the file is opened: what is wrong with it, and where.
        tellReadFailure(path, report);
        return false;
    }
    ddStuff otherRoot(store->asIDsystem(QStringLiteral("WKSP_DOCUMENT")));
    // false: the other document's list is read, and padded if needed, without linking it to this
    // document.
    const auto otherPerm = linkStuffPermData(otherRoot, false);
    const int language = getDocumentLanguage(*otherPerm);
    trace::put(QStringLiteral("+++++++++++++++++++++++"));
    trace::put(QStringLiteral("TRANSLATION OF CONTENT"));
    trace::put(QStringLiteral("    docLang = ") + QString::number(language));
    trace::put(QStringLiteral("    appLang = ") + QString::number(docTexts::interfaceLanguage()));
    if (language == docTexts::interfaceLanguage()) trace::put(QStringLiteral("no need!"));
    // Kind 3 takes the character, place and object zones, kind 4 the vocabulary and strategy
    // zones. Any other kind has no zone, so nothing is imported and the result is false.
    const QStringList zones = kind == 3   ? QStringList{"zon3a", "zon3b", "zon3c"}
                              : kind == 4 ? QStringList{"zon4a", "zon4b"}
                                          : QStringList{};
    bool imported = false;
    for (const QString &zone : zones)
        imported = importStuff(zone, otherRoot, language) || imported;
    trace::put(QStringLiteral("+++++++++++++++++++++++"));
    trace::put(QStringLiteral("importing records DONE."));
    // Imports are not undo steps. The flag keeps the document changed through undo until it is
    // written.
    if (imported) {
        changedOutsideHistory_ = true;
        setChanged(true);
    }
    trace::put(QString());
    return imported;
}

bool wkspDocument::importStuff(const QString &zone, ddStuff &otherRoot, int language) {
    const QString name = viewSystemName(zone);
    if (name.isEmpty()) return false;
    ddStuff otherView(otherRoot.asIDat(name));
    if (language != docTexts::interfaceLanguage())
        trace::put(QStringLiteral("++++view: ") + docTexts::text(zone));
    if (!cardImporter()) {
        trace::put(QStringLiteral("no card view to import into: ") + zone);
        return false;
    }
    // std::abs turns the -1 of a list without language information into 1. Only a positive card
    // count counts as imported.
    return cardImporter()(*this, zone, otherView, std::abs(language)) > 0;
}
