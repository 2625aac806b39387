// The workspace document's version and language metadata, its saving and reopening.
#include "workspace/wkspDocument.h"
#include "base/DialogService.h"
#include "docframe/docTexts.h"
#include "docframe/zun.h"
#include "store/BinaryFile.h"
#include "store/ddFile.h"
#include "store/ddStoreFormat.h"
#include "support/storeRoundTrip.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
// Before each test, installs the scripted dialogs, sets an English interface and clears the hooks.
// Files go in a temporary directory that is removed with the fixture.
class WorkspaceDocument : public ::testing::Test {
protected:
    void SetUp() override {
        dialogs::install(script);
        docTexts::setInterfaceLanguage(0);
        zun::hooks() = {};
    }
    QString path(const QString &name) const { return dir.filePath(name); }
    // Gives an empty array when the file cannot be opened for reading.
    static QByteArray bytesOf(const QString &p) {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A document file whose root holds the given version (none: no "APP_VERSION") and PERM_DATA.
    QString writeDocument(const QString &name, const QString &version, const QList<qint32> &perm) {
        // Builds a store holding only a root entry in the "WKSP_DOCUMENT" system. A null version
        // leaves out APP_VERSION, but an empty non-null one would still be written. An empty perm
        // list leaves out PERM_DATA.
        auto store = std::make_shared<ddDepot>();
        ddStuff root(store->asIDsystem("WKSP_DOCUMENT"));
        if (!version.isNull()) root.setAt("APP_VERSION", std::make_shared<pPlainString>(version));
        if (!perm.isEmpty()) {
            auto list = std::make_shared<ddArray>();
            list->a = perm;
            root.setAt("PERM_DATA", list);
        }
        ddFile file(store);
        // Writes straight to the path. The expectation flags a write that does not complete.
        file.linkDirect(path(name));
        EXPECT_TRUE(file.write().isWritten());
        return path(name);
    }
    // What a file holds at its root.
    struct Stored {
        QString version;
        QList<qint32> perm;
    };
    // Reads a file back. A key that is missing or of another type leaves its default: an empty
    // version or an empty list.
    static Stored storedIn(const QString &p) {
        auto store = std::make_shared<ddDepot>();
        ddFile file(store);
        file.linkDirect(p);
        EXPECT_TRUE(file.read().isRead());
        ddStuff root(store->asIDsystem("WKSP_DOCUMENT"));
        Stored s;
        if (auto v = root.at("APP_VERSION").as<pPlainString>()) s.version = v->text;
        if (auto a = root.at("PERM_DATA").as<ddArray>()) s.perm = a->a;
        return s;
    }
    // Gives back the document even when constructOpen fails. Success is reported only through
    // opened, when that is given.
    std::shared_ptr<wkspDocument> open(const QString &p, bool *opened = nullptr) {
        auto doc = std::make_shared<wkspDocument>();
        const bool ok = doc->constructOpen(p);
        if (opened) *opened = ok;
        return doc;
    }

    // Each test queues its dialog answers here, and every dialog call is logged for checking.
    std::shared_ptr<ScriptedDialogs> script = std::make_shared<ScriptedDialogs>();
    QTemporaryDir dir;
};

TEST_F(WorkspaceDocument, ANewDocumentIsSavedWithTheFormatVersionAndItsLanguage) {
    // The interface and the document language are both 1 at creation, yet the file still records
    // version "01.00.00".
    docTexts::setInterfaceLanguage(1);
    auto doc = std::make_shared<wkspDocument>();
    ASSERT_TRUE(doc->constructNew(1));
    EXPECT_EQ(doc->docLang(), 1);
    script->fileAnswers.push_back(path("new.pim"));
    ASSERT_TRUE(doc->saveAs());
    const Stored s = storedIn(path("new.pim"));
    EXPECT_EQ(s.version, "01.00.00");
    EXPECT_EQ(s.perm, (QList<qint32>{doc->viewByName("zon6"), 1})); // opens on the work schedule
    // Reopened: the same version, no question.
    bool opened = false;
    // Reopening a file of the same version asks nothing. The document is named after the file
    // without its extension and stays linked to it.
    auto again = open(path("new.pim"), &opened);
    EXPECT_TRUE(opened);
    EXPECT_EQ(script->count("question"), 0);
    EXPECT_EQ(again->docName(), "new");
    EXPECT_TRUE(again->hasFile());
}

// One stored version, the answer given to the question, and what opening must give.
struct VersionCase {
    QString stored; // null: no "APP_VERSION"
    int answer;     // to the newer-version question
    bool opens;
    bool asTemplate;
    QString message; // the question's text; empty: no question
};

TEST_F(WorkspaceDocument, TheStoredVersionDecidesTheQuestionAndWhetherItOpensAsATemplate) {
    // "01.00.00" and "1.0.4" both open with no question. An older version opens as a template
    // after a question. A newer one asks first: answer 0 keeps it closed, and answer 1 opens it as
    // a template.
    const VersionCase cases[] = {
        {"01.00.00", 0, true, false, ""},
        {"1.0.4", 0, true, false, ""},
        {QString(), 0, true, false, ""}, // counts as 1.0.4
        {"0.9.0", 0, true, true, "This document was created by an older version. (0.9.0)"},
        {"2.0.0", 0, false, false, "This document was created by a newer version! (2.0.0)"},
        {"2.0.0", 1, true, true, "This document was created by a newer version! (2.0.0)"},
    };
    for (const auto &c : cases) {
        // The same file name is rewritten and the dialog log cleared for every case, so each case
        // sees only its own question.
        const QString file = writeDocument("v.pim", c.stored, {0, 0});
        // The bytes before opening, compared again at the end of each case.
        const QByteArray before = bytesOf(file);
        script->calls.clear();
        script->questionAnswers = {c.answer};
        bool opened = false;
        auto doc = open(file, &opened);
        const QString what = c.stored.isNull() ? "none" : c.stored;
        EXPECT_EQ(opened, c.opens) << what.toStdString();
        EXPECT_EQ(script->count("question"), c.message.isEmpty() ? 0 : 1) << what.toStdString();
        if (!c.message.isEmpty()) {
            EXPECT_EQ(script->last("question")->title, c.message);
        }
        if (c.opens) {
            // A template shows "(?)" before its name and has no file, so a later save must ask for
            // a place. Whatever was stored, the opened document reports version "01.00.00".
            EXPECT_EQ(doc->docName(), c.asTemplate ? "(?)v" : "v") << what.toStdString();
            EXPECT_EQ(doc->hasFile(), !c.asTemplate) << what.toStdString();
            EXPECT_EQ(doc->docAppVersion(), "01.00.00");
        }
        EXPECT_EQ(bytesOf(file), before) << "opening never writes";
    }
}

// The question's title, message and buttons follow the interface language in force at the time of
// opening. The third button is empty.
TEST_F(WorkspaceDocument, QuestionsUseTheInterfaceLanguage) {
    const QString file = writeDocument("newer.pim", "3.1.0", {0, 0});
    open(file);
    const auto *q = script->last("question");
    EXPECT_EQ(q->message,
              "The version of your software is 01.00.00. Reading this document may cause problems and "
              "instability.");
    EXPECT_EQ(q->buttons, (QStringList{"Continue", "Cancel", ""}));
    docTexts::setInterfaceLanguage(1);
    open(file);
    EXPECT_EQ(script->last("question")->buttons, (QStringList{"Continuer", "Annuler", ""}));
    EXPECT_EQ(script->last("question")->title,
              QString::fromUtf8("Ce document a été créé par une version plus récente ! (3.1.0)"));
}

TEST_F(WorkspaceDocument, AnOlderDocumentOpensAsATemplateAndItsFileStaysAsItWas) {
    const QString file = writeDocument("old.pim", "0.9.0", {0, 0});
    const QByteArray before = bytesOf(file);
    // Opened as a template, the document's save() asks for a new place through the queued file
    // answer. The old file keeps its bytes, and the copy gets the current version.
    auto doc = open(file);
    EXPECT_EQ(script->last("question")->message,
              "The version of your software is 01.00.00. This document will be opened as a template.");
    doc->setChanged(true);
    script->fileAnswers.push_back(path("copy.pim"));
    ASSERT_TRUE(doc->save()); // asks for a new place
    EXPECT_EQ(bytesOf(file), before);
    EXPECT_EQ(storedIn(path("copy.pim")).version, "01.00.00");
}

struct PermCase {
    QList<qint32> stored;
    int docLang;
};

TEST_F(WorkspaceDocument, PermanentDataGetsItsLanguageAndSavingRecordsTheInterfaceLanguage) {
    // PERM_DATA's second value is the document language. An empty list gives 0, a single value
    // gives -1, and {3, 1} gives 1.
    const PermCase cases[] = {{{}, 0}, {{7}, -1}, {{3, 1}, 1}};
    for (const auto &c : cases) {
        const QString file = writeDocument("perm.pim", "01.00.00", c.stored);
        auto doc = open(file);
        EXPECT_EQ(doc->docLang(), c.docLang);
        doc->setChanged(true);
        ASSERT_TRUE(doc->save());
        // A start view that no view has becomes the work schedule; the interface is English.
        EXPECT_EQ(storedIn(file).perm, (QList<qint32>{doc->viewByName("zon6"), 0})) << c.docLang;
    }
    // A document without "APP_VERSION" gets it on the next save.
    const QString file = writeDocument("noversion.pim", QString(), {0, 1});
    auto doc = open(file);
    doc->setChanged(true);
    ASSERT_TRUE(doc->save());
    EXPECT_EQ(storedIn(file).version, "01.00.00");
}

TEST_F(WorkspaceDocument, AWriteThatFailsHalfWayKeepsTheEarlierFileAndTheChanges) {
    auto doc = std::make_shared<wkspDocument>();
    ASSERT_TRUE(doc->constructNew(1));
    script->fileAnswers.push_back(path("kept.pim"));
    ASSERT_TRUE(doc->saveAs());
    const QByteArray before = bytesOf(path("kept.pim"));
    doc->stuff().setAt("SOMETHING_NEW", QString("many words"));
    doc->setChanged(true);
    // Every write after the first 20 bytes fails, so save() returns false. The limit is lifted
    // with -1 right after, so later saves work again.
    BinaryFile::failWritesAfter(20); // the disk fills up after 20 bytes
    EXPECT_FALSE(doc->save());
    BinaryFile::failWritesAfter(-1);
    // The failed save leaves the document marked changed and the earlier file as it was. One alert
    // names the reason.
    EXPECT_TRUE(doc->changed());
    EXPECT_EQ(bytesOf(path("kept.pim")), before);
    EXPECT_TRUE(script->last("alert")->message.startsWith("Impossible to write file"));
    EXPECT_TRUE(script->last("alert")->message.contains("The disk is full"));
    // Closing asks again; this time the save goes through.
    script->questionAnswers.push_back(1);
    // Answer 1 to the closing question saves. cancelClose returns false, so the close goes on, and
    // the file now differs from before.
    EXPECT_FALSE(doc->cancelClose());
    EXPECT_NE(bytesOf(path("kept.pim")), before);
}

// A story cut between two rows, or changed on the way, used to open as an almost empty project whose
// next save made the loss final: it is told and not opened. A story saved before the closing check
// existed opens as it always did.
TEST_F(WorkspaceDocument, AStoryCutBetweenRowsOrChangedIsToldAndNotOpened) {
    auto doc = std::make_shared<wkspDocument>();
    ASSERT_TRUE(doc->constructNew(1));
    script->fileAnswers.push_back(path("whole.pim"));
    // The whole file comes from saving a new document, so it carries the closing check.
    ASSERT_TRUE(doc->saveAs());
    const QByteArray whole = bytesOf(path("whole.pim"));
    QByteArray betweenRows;
    // Starting at the middle, takes the first prefix that the store reads with its closing check
    // reported Missing: a file cut between rows. The assertion fails when no such prefix exists.
    for (qsizetype cut = whole.size() / 2; cut < whole.size() && betweenRows.isEmpty(); ++cut) {
        ddDepot probe;
        if (ddStoreFormat::fromBytes(probe, whole.left(cut)).closing == ddClosingCheck::Missing)
            betweenRows = whole.left(cut);
    }
    ASSERT_FALSE(betweenRows.isEmpty());
    QByteArray changed = whole;
    // The first "01.00.00" in the bytes is taken as the stored version. Its eighth character
    // becomes '9', so the file changes without being cut.
    const qsizetype versionAt = changed.indexOf("01.00.00");
    ASSERT_GT(versionAt, 0);
    changed[versionAt + 7] = '9';
    const QString otherCopy = " If you have another copy of this story (on a USB key or in another folder), open "
                              "that one. If not, ask your teacher for help.";
    const QString cutShort = " cannot be opened: the end of the file is missing (it may have been cut short while it "
                             "was being copied or saved)." + otherCopy;
    const QString damaged = " cannot be opened: part of the file is no longer what was saved." + otherCopy;
    const struct {
        const char *name;
        QByteArray bytes;
        QString told; // empty: it opens
    } cases[] = {
        {"half.pim", betweenRows, "“half.pim”" + cutShort},
        {"unclosed.pim", whole.chopped(28), "“unclosed.pim”" + cutShort},
        {"changed.pim", changed, "“changed.pim”" + damaged},
        {"older.pim", withoutClosingCheck(whole), QString()},
    };
    for (const auto &c : cases) {
        QFile file(path(c.name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();
        script->calls.clear();
        bool opened = false;
        // Each attempt starts from an empty log, and the file must keep the same bytes afterwards.
        open(path(c.name), &opened);
        EXPECT_EQ(opened, c.told.isEmpty()) << c.name;
        if (!c.told.isEmpty()) {
            ASSERT_NE(script->last("question"), nullptr) << c.name;
            EXPECT_EQ(script->last("question")->title, c.told);
        } else {
            EXPECT_EQ(script->count("question"), 0) << c.name;
        }
        EXPECT_EQ(bytesOf(path(c.name)), c.bytes) << c.name;
    }
    // French, as the pupil reads it.
    docTexts::setInterfaceLanguage(1);
    // In French the same message puts the file name in guillemets with non-breaking spaces.
    open(path("half.pim"));
    EXPECT_EQ(script->last("question")->title,
              QString::fromUtf8("«\u00a0half.pim\u00a0» ne peut pas être ouvert\u00a0: la fin du fichier manque (il a "
                                "peut-être été coupé pendant une copie ou un enregistrement). Si tu as une autre "
                                "copie de cette histoire (sur une clé USB ou dans un autre dossier), ouvre-la. Sinon, "
                                "demande de l’aide à ton enseignant ou à ton enseignante."));
}

TEST_F(WorkspaceDocument, DamagedOrForeignFilesOpenNothingAndImportingThemTellsTheSame) {
    const QString file = writeDocument("good.pim", "01.00.00", {0, 0});
    // Dropping the last three bytes damages the file. The store's own reading of these bytes
    // reports Damaged at an offset above 0, which is the case the "damaged" title answers.
    const QByteArray cutBytes = bytesOf(file).chopped(3);
    QFile cut(path("cut.pim"));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write(cutBytes);
    cut.close();
    QFile foreign(path("foreign.pim"));
    ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
    // Bytes that the store does not take for a document.
    foreign.write("\x10XYLUNEddFile 0.2 and more");
    foreign.close();
    ddDepot probe; // where the store itself finds the damage
    const ddReadReport found = ddStoreFormat::fromBytes(probe, cutBytes);
    ASSERT_EQ(found.status, ddReadStatus::Damaged);
    ASSERT_GT(found.damageOffset, 0);
    const QString damaged = "“cut.pim” cannot be opened: part of the file is damaged. If you have another "
                            "copy of this story (on a USB key or in another folder), open that one. If not, ask "
                            "your teacher for help.";
    const QString notADocument = "“foreign.pim” is not a Pim! Zuzevuv document.";
    bool opened = true;
    // Each failed open shows one question whose title names the file. For the damaged file, the
    // message holds its full path.
    open(path("cut.pim"), &opened);
    EXPECT_FALSE(opened);
    EXPECT_EQ(script->last("question")->title, damaged);
    EXPECT_EQ(script->last("question")->message, path("cut.pim"));
    open(path("foreign.pim"), &opened);
    EXPECT_FALSE(opened);
    EXPECT_EQ(script->last("question")->title, notADocument);

    auto doc = std::make_shared<wkspDocument>();
    ASSERT_TRUE(doc->constructNew(1));
    script->calls.clear();
    // Importing fails for each of the three files, with exactly one dialog each, in order:
    // damaged, not a document, not found. The new document stays unchanged.
    EXPECT_FALSE(doc->importRecords(path("cut.pim"), 3));
    EXPECT_FALSE(doc->importRecords(path("foreign.pim"), 4));
    EXPECT_FALSE(doc->importRecords(path("missing.pim"), 3));
    ASSERT_EQ(script->calls.size(), 3u);
    EXPECT_EQ(script->calls[0].title, damaged);
    EXPECT_EQ(script->calls[1].title, notADocument);
    EXPECT_EQ(script->calls[2].title, "“missing.pim” was not found. It may have been moved, renamed or deleted.");
    EXPECT_FALSE(doc->changed());
}

// A file that exists but cannot be opened for reading: a socket, which no one may open (not even the
// administrator); or a file the pupil has no right to read.
TEST_F(WorkspaceDocument, AFileThatCannotBeReadGetsExactlyOneAlert) {
    const QString socketPath = path("socket.pim");
    // A socket bound at this path exists as a file, but opening it for reading fails.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    // The address is zero-filled and the path is checked to be shorter than sun_path, so the
    // copied name stays null-terminated.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(socketPath);
    ASSERT_LT(size_t(native.size()), sizeof(address.sun_path));
    std::copy(native.begin(), native.end(), address.sun_path);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)), 0);

    const QString forbidden = writeDocument("forbidden.pim", "01.00.00", {0, 0});
    // Leaves only the owner's write permission, so the owner cannot read the file. An effective
    // user ID of 0 could still read it, so this file is tried only for other users.
    ASSERT_TRUE(QFile::setPermissions(forbidden, QFileDevice::WriteOwner));
    QStringList files{socketPath};
    if (::geteuid() != 0) files << forbidden; // the administrator may read anything

    // Each file must give no document and exactly one dialog: an alert beginning "Impossible to
    // read file".
    for (const QString &file : files) {
        script->calls.clear();
        bool opened = true;
        open(file, &opened);
        EXPECT_FALSE(opened) << file.toStdString();
        EXPECT_EQ(script->calls.size(), 1u) << file.toStdString();
        ASSERT_EQ(script->count("alert"), 1) << file.toStdString();
        EXPECT_TRUE(script->last("alert")->message.startsWith("Impossible to read file"))
            << file.toStdString();
    }
    ::close(fd);
}

TEST_F(WorkspaceDocument, StoryInformationFallsBackToItsPlaceholder) {
    auto doc = std::make_shared<wkspDocument>();
    ASSERT_TRUE(doc->constructNew(1));
    // With no sheet reader, storyTitle(true) gives the "{TITLE}" placeholder and storyTitle(false)
    // an empty string. A reader that answers "tplTit" supplies the title.
    EXPECT_EQ(doc->storyTitle(true), "{TITLE}");
    EXPECT_EQ(doc->storyTitle(false), "");
    wkspDocument::setSheetReader(
        [](wkspDocument &, const QString &key) { return key == "tplTit" ? QString("The Owl") : QString(); });
    EXPECT_EQ(doc->storyTitle(true), "The Owl");
    // Views print and export them through the document they know, whatever its kind.
    wkspDocument::setSheetReader([](wkspDocument &, const QString &key) {
        return key == "tplTit" ? QString("The Owl") : key == "tplNom" ? QString("Ada") : QString();
    });
    zunDocument &asDocument = *doc;
    // Called through a zunDocument reference, the calls still reach the document's sheet reader.
    EXPECT_EQ(asDocument.storyTitle(false), "The Owl");
    EXPECT_EQ(asDocument.storyAuthor(false), "Ada");
    // The reader is static, so it is cleared before the test ends to keep it out of other tests.
    wkspDocument::setSheetReader({});
}

TEST_F(WorkspaceDocument, ImportingCardsHandsEachZoneOfTheOtherDocumentOver) {
    // The other document's PERM_DATA holds a single value, so its language is -1.
    const QString other = writeDocument("cards.pim", "01.00.00", {7});
    auto doc = std::make_shared<wkspDocument>();
    ASSERT_TRUE(doc->constructNew(1));
    QStringList seen;
    // The importer records each zone it is handed, the language, and whether the view has an
    // owner, and it reports 1.
    wkspDocument::setCardImporter([&seen](wkspDocument &, const QString &zone, ddStuff &view, int language) {
        seen << zone + ":" + QString::number(language) + ":" + (view.owner() ? "view" : "none");
        return 1;
    });
    // Importing section 3 hands over zones zon3a to zon3c, and section 4 hands over zon4a and
    // zon4b. Each comes with a view that has an owner.
    EXPECT_TRUE(doc->importRecords(other, 3));
    EXPECT_EQ(seen, (QStringList{"zon3a:1:view", "zon3b:1:view", "zon3c:1:view"})); // |-1| = 1
    seen.clear();
    EXPECT_TRUE(doc->importRecords(other, 4));
    EXPECT_EQ(seen, (QStringList{"zon4a:1:view", "zon4b:1:view"}));
    EXPECT_FALSE(doc->importRecords(path("missing.pim"), 3));
    // The importer is static, so it is cleared before the test ends.
    wkspDocument::setCardImporter({});
}
} // namespace
