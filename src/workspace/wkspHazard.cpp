// wkspHazard.cpp — the document's random idea dialog and what a dealt idea does to the document.
#include "workspace/wkspHazard.h"

#include "base/globWksp.h"
#include "base/trace.h"
#include "canvas/uiBitmapEditor.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "canvas/undoStack.h"
#include "canvas/undos.h"
#include "docframe/docTexts.h"
#include "docframe/zunField.h"
#include "geometry/mathAndGraphics.h"
#include "textedit/uiTextEditor.h"
#include "workspace/wkspCards.h"
#include "workspace/wkspDocument.h"
#include "workspace/wkspEditView.h"
#include "workspace/wkspLiDBView.h"
#include "workspace/wkspNote.h"

namespace {
wkspDocument::HazPanelMaker &hazPanelMaker() {
    static wkspDocument::HazPanelMaker maker;
    return maker;
}
} // namespace

namespace wkspHazard {

QString ideaText(int viewNo, const QString &tag, const QStringList &texts, const QStringList &labels) {
    const auto is = [&tag](const char *t) { return tag.compare(QLatin1String(t), Qt::CaseInsensitive) == 0; };
    if (viewNo == 1) {
        if (is("tplTit") || is("tplSuj")) return texts.isEmpty() ? QStringLiteral("<ERROR?>") : texts.first();
        if (is("tplAbs")) {
            if (texts.size() == 5) {
                QStringList lines;
                for (int i = 0; i < 5; ++i)
                    lines << labels.value(i) + texts.at(i);
                return lines.join(u'\n');
            }
            return texts.size() == 1 ? texts.first() : QStringLiteral("<ERROR?>");
        }
        return QStringLiteral("<ERROR!?>");
    }
    if (viewNo == 5) {
        if (tag == QLatin1String("A")) return texts.isEmpty() ? QStringLiteral("<ERROR?>") : texts.first();
        if (tag == QLatin1String("3"))
            return texts.size() == 3 ? texts.join(u'\n') : QStringLiteral("<ERROR?>");
        return QStringLiteral("<ERROR!?>");
    }
    return QStringLiteral("<ERROR!?>");
}

QString separatorBefore(const QString &old, const QString &tag) {
    if (old.isEmpty() || old.back().isSpace()) return QString();
    return tag.compare(QLatin1String("tplAbs"), Qt::CaseInsensitive) == 0 ? QStringLiteral("\n")
                                                                          : QStringLiteral(" ");
}

QString fieldTagOf(const QString &fieldName, int language) {
    const QString name = fieldName.trimmed();
    // A typographic apostrophe reads as a plain one, as card fields read their labels.
    QString key = globWksp::getTagDictionary(QString(name).replace(QChar(0x2019), u'\''), language);
    if (key.isEmpty()) key = globWksp::getTagDictionary(name, language);
    return key.isEmpty() ? name : key;
}

} // namespace wkspHazard

void wkspDocument::setHazPanelMaker(HazPanelMaker maker) { hazPanelMaker() = std::move(maker); }

void wkspDocument::makeHazPanel() {
    hazPanel.reset();
    if (hazPanelMaker()) hazPanel = hazPanelMaker()(*this);
}

void wkspDocument::openHazard(uiEvent &event) {
    if (hazPanel) hazPanel->openPanel(event);
}

void wkspDocument::releaseHazard(uiEvent &event) {
    if (hazPanel && hazPanel->isUp()) hazPanel->releaseAsCancel(event);
}

bool wkspDocument::hazardHasHappened(uiEvent &event, int viewNo, const QString &fieldTag,
                                     const QStringList &texts,
                                     const std::vector<std::shared_ptr<picFile>> &pictures,
                                     const QStringList &fieldNames) {
    const auto goTo = [&](const QString &zone) -> std::shared_ptr<wkspView> {
        const int index = viewID2index(viewByName(zone));
        return index > 0 ? viewOnlyActivate(event, index, -999) : nullptr;
    };
    if (viewNo == 1) {
        const auto sheet = std::dynamic_pointer_cast<wkspLiDBView>(goTo(QStringLiteral("zon1")));
        if (!sheet) return false;
        sheet->showRecord(0);
        sheet->decorate();
        const zunFieldPtr field = wkspCards::sheetField(*this, fieldTag);
        if (!field) {
            trace::put(QStringLiteral("HAZARD: no field ") + fieldTag +
                       QStringLiteral(" on the project sheet"));
            return false;
        }
        if (fieldTag.compare(QLatin1String("tplIMA1"), Qt::CaseInsensitive) == 0) {
            const std::shared_ptr<picFile> picture = pictures.empty() ? nullptr : pictures.front();
            const QImage image = picture ? picture->picture() : QImage();
            const auto editor = std::dynamic_pointer_cast<uiBitmapEditor>(field->valueEditor());
            if (image.isNull() || !editor) return false;
            editor->directInsertReplace(event, image);
            sheet->openFieldEditor(event, fieldTag, 0);
            return true;
        }
        const auto editor = std::dynamic_pointer_cast<uiTextEditor>(field->valueEditor());
        if (!editor) return false;
        const QString idea = wkspHazard::ideaText(1, fieldTag, texts, fieldNames);
        // The pupil's text stays whole: the idea goes after it. The editor then opens on the field,
        // the card laid out around the longer text, with the caret after the idea and nothing
        // selected, so that the next key adds to the text.
        editor->selectCaretAtEnd();
        editor->directInsertReplace(event, wkspHazard::separatorBefore(field->value(), fieldTag) + idea);
        sheet->openFieldEditor(event, fieldTag, 0);
        editor->moveCaretToEnd(event);
        return true;
    }
    if (viewNo == 31 || viewNo == 32 || viewNo == 33) {
        // 31 characters, 32 objects, 33 places (the places' zone is "zon3b", the objects' "zon3c").
        static const char *zones[3] = {"zon3a", "zon3c", "zon3b"};
        const QString zone = QLatin1String(zones[viewNo - 31]);
        if (!goTo(zone)) return false;
        // Each text goes to the field the deck names: the name itself finds it (a label in either
        // language), where its dictionary key could be a vocabulary entry of the same text.
        QList<QPair<QString, QString>> values;
        for (qsizetype i = 0; i < fieldNames.size() && i < texts.size(); ++i)
            values.append({fieldNames.at(i).trimmed(), texts.at(i)});
        const auto card = wkspCards::appendCard(event, *this, zone, values);
        if (!card) return false;
        // The pupil sees the new card, even when the view was showing its index.
        if (const auto view = wkspCards::cardView(*this, zone)) {
            view->showRecord(card);
            view->mustRedraw(event, 2);
        }
        return true;
    }
    if (viewNo == 5) {
        const auto manuscript = std::dynamic_pointer_cast<wkspEditView>(goTo(QStringLiteral("zon5")));
        if (!manuscript) return false;
        const QString idea = wkspHazard::ideaText(5, fieldTag, texts, fieldNames);
        // The top centre of the page, a little higher or lower each time.
        const auto note = manuscript->placeNewNoteThere(event, 0, 4 - mathAndGraphics::aRandom(8));
        if (!note || !note->myEditor) return false;
        note->myEditor->directInsertReplace(event, idea);
        undos::doMerge(event);
        // One step for the note and its text, named as the note's creation (a merge joins both names).
        if (undoStack *history = undos::history(event); history && !history->undoList.empty())
            history->undoList.back()->undoDescription = undos::label(QStringLiteral("undoNewNot"));
        // The note floats beside the page, past the window's edge in a small window: bring it in.
        manuscript->scrollForEditor(event, note->getBounds(), note->myEditor.get());
        return true;
    }
    return false;
}
