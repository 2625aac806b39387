// The random idea dialog over a canvas: the list without empty decks, dealing and showing the cards,
// Insert, Cancel, Escape and Index, and the canvas put back as it was. The document is a stand-in
// that records what it receives.
#include "ideas/hazDialog.h"

#include "base/DialogService.h"
#include "base/globWksp.h"
#include "canvas/btnText.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "docframe/docTexts.h"
#include "geometry/mathAndGraphics.h"
#include "ideas/hazMachine.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// One insertion as the document received it, with pictures counted rather than kept.
struct received {
    int viewNo = 0;
    QString tag;
    QStringList texts;
    int pictures = 0;
    QStringList fieldNames;
};

// This records every insertion and always reports it as handled.
class recordingDocument : public hazardable {
public:
    std::vector<received> got;
    bool hazardHasHappened(uiEvent &, int viewNo, const QString &tag, const QStringList &texts,
                           const std::vector<std::shared_ptr<picFile>> &pictures,
                           const QStringList &names) override {
        int withPicture = 0;
        for (const auto &p : pictures)
            withPicture += p ? 1 : 0;
        got.push_back({viewNo, tag, texts, withPicture, names});
        return true;
    }
};

class HazDialog : public ::testing::Test {
protected:
    void SetUp() override {
        // The scripted service records the alert expected when there is no data folder.
        dialogs::install(script);
        if (globWksp::dictionaryKeyCount() == 0) {
            ASSERT_TRUE(globWksp::initGlobWkspTranslationDictionary());
        }
        docTexts::setInterfaceLanguage(0);
        ASSERT_TRUE(dir.isValid());
        data = dir.filePath("haz/en");
        ASSERT_TRUE(QDir().mkpath(data));
        // Three titles, a tale of five short lists, two character records, three words per trio
        // list; the other decks are missing.
        put("titles.u8", "Alpha\nBeta\nGamma\n");
        for (int i = 1; i <= 5; ++i)
            put(QString("tale%1.u8").arg(i), QString("T%1a\nT%1b\n").arg(i).toUtf8());
        put("charFLD.u8", "NAME(S)\nAGE\n");
        put("char.u8", "Lila\n9\n\nTom\n11\n");
        for (int i = 1; i <= 3; ++i)
            put(QString("word%1.u8").arg(i), QString("w%1a\nw%1b\nw%1c\nw%1d\n").arg(i).toUtf8());
        // The decks are built from this temporary folder in English. The seed is set afterwards so
        // the dialog's draws repeat between runs.
        globWksp::initHasardSystem(data, 0);
        mathAndGraphics::seedRandom(7);
        canvas->sleep();
        // The tests later compare the canvas against these two layers to check they were put back.
        canvas->theDocument = document;
        canvas->theInterface = iface;
        dialog = hazDialog::create(master);
    }
    void TearDown() override {
        dialogs::install(std::make_shared<ScriptedDialogs>());
        // Clearing the decks keeps this test's temporary folder out of the global state seen by
        // later tests.
        globWksp::initHasardSystem(QString(), 0);
    }
    void put(const QString &name, const QByteArray &bytes) const {
        QFile file(QDir(data).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // The canvas's draw event is reused as the event for every dialog call.
    uiEvent &e() { return *canvas->eventDraw; }
    void redraw() {
        // forceRedraw makes drawOwn draw even without a change; the dialog moves from phase 2 to 3
        // during a draw.
        canvas->forceRedraw = true;
        canvas->drawOwn();
    }
    // Opened as the magic hat opens it, past its first frame.
    void open() {
        dialog->openPanel(e());
        redraw();
        dialog->nextFrame(e());
        redraw();
    }
    QStringList listedKeys() const {
        QStringList keys;
        for (const auto &c : dialog->listedChoices())
            keys << (c ? c->labelKey : QString("-"));
        return keys;
    }

    std::shared_ptr<ScriptedDialogs> script = std::make_shared<ScriptedDialogs>();
    QTemporaryDir dir;
    QString data;
    uiCanvasPtr canvas = uiCanvas::create(1000, 700);
    uiLayerPtr document = std::make_shared<uiLayer>(), iface = std::make_shared<uiLayer>();
    std::shared_ptr<recordingDocument> master = std::make_shared<recordingDocument>();
    hazDialogPtr dialog;
};

TEST_F(HazDialog, OpensOverTheCanvasAndListsOnlyDecksThatDeal) {
    open();
    EXPECT_EQ(canvas->theDialog(), dialog);
    EXPECT_EQ(dialog->phase, 1);
    EXPECT_NE(canvas->theDocument, document) << "the veil replaces the document while the list is up";
    // Decks with files in SetUp are listed: titles, the tale, the character records and the three
    // word trios. Decks without files are left out, and two gaps divide the three groups.
    EXPECT_EQ(listedKeys(),
              QStringList({"Haz1-1", "Haz1-4", "-", "Haz2-1", "-", "Haz3-2", "Haz3-3", "Haz3-4"}));
    // Buttons 1 and 2 stay inactive until a card has been dealt; button 1 becomes active in phase
    // 4.
    EXPECT_TRUE(dialog->btn[1]->inactif);
    EXPECT_TRUE(dialog->btn[2]->inactif);
    // The shuffled order holds every choice once, whatever the draws.
    for (quint32 seed = 0; seed < 40; ++seed) {
        mathAndGraphics::seedRandom(seed);
        // For forty seeds, firstFrame reshuffles order; sorted, it must equal 0 to choices.size()
        // - 1, so each choice appears exactly once.
        dialog->firstFrame(e());
        std::vector<int> order = dialog->order;
        std::sort(order.begin(), order.end());
        std::vector<int> all(dialog->choices.size());
        for (size_t i = 0; i < all.size(); ++i)
            all[i] = int(i);
        ASSERT_EQ(order, all) << "seed " << seed;
    }
}

TEST_F(HazDialog, WithoutDataFolderTheHatSaysSoAndOpensNothing) {
    // The decks are cleared after the dialog was created, so the check is made when the panel
    // opens: one alert titled "hazMissing" and no dialog.
    globWksp::initHasardSystem(QString(), 0);
    dialog->openPanel(e());
    EXPECT_FALSE(canvas->theDialog());
    ASSERT_EQ(script->count("alert"), 1);
    EXPECT_EQ(script->last("alert")->title, docTexts::text("hazMissing"));
}

// Each kind of bucket shows its cards: how many, their headers and texts.
TEST_F(HazDialog, ChosenBucketsShowTheirCards) {
    struct row {
        const char *key;
        size_t cards;
        QStringList headers;
    };
    const row rows[] = {
        {"Haz1-1", 1, {"Book Title"}},
        {"Haz1-4", 5, {"Hero", "Friend", "Enemy", "Quest", "Obstacle"}},
        {"Haz2-1", 1, {"Intriguing Character"}},
        {"Haz3-3", 3, {"Fantasy", "Fantasy", "Fantasy"}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.key);
        open();
        ASSERT_TRUE(dialog->choose(e(), r.key));
        EXPECT_EQ(dialog->phase, 2);
        redraw();
        EXPECT_EQ(dialog->phase, 3);
        ASSERT_EQ(dialog->chosen->showcard.size(), r.cards);
        QStringList headers;
        for (const auto &c : dialog->chosen->showcard)
            headers << c->affi;
        EXPECT_EQ(headers, r.headers);
        // A character record is shown as one card but carries two texts (name and age); the tale
        // carries five, the trio three and a title one.
        EXPECT_EQ(dialog->chosen->picked->uBoundText() + 1, r.key == QString("Haz1-4")   ? 5
                                                            : r.key == QString("Haz3-3") ? 3
                                                            : r.key == QString("Haz2-1") ? 2
                                                                                         : 1);
        // Eight frames bring the dealt cards to phase 4.
        for (int f = 0; f < 8; ++f)
            dialog->nextFrame(e());
        EXPECT_EQ(dialog->phase, 4);
        EXPECT_FALSE(dialog->btn[1]->inactif);
        // Character 27 is Escape: it closes the dialog without inserting.
        dialog->keyDown(e(), QString(QChar(27)));
        EXPECT_FALSE(canvas->theDialog());
    }
    EXPECT_TRUE(master->got.empty()) << "Escape inserts nothing";
}

TEST_F(HazDialog, InsertHandsTheCardToTheDocumentAndPutsTheCanvasBack) {
    open();
    ASSERT_TRUE(dialog->choose(e(), "Haz2-1"));
    redraw();
    // Character 13 is Return: it inserts the dealt card and closes the dialog.
    dialog->keyDown(e(), QString(QChar(13)));
    EXPECT_FALSE(canvas->theDialog());
    EXPECT_EQ(canvas->theDocument, document);
    EXPECT_EQ(canvas->theInterface, iface);
    ASSERT_EQ(master->got.size(), 1u);
    EXPECT_EQ(master->got[0].viewNo, 31);
    EXPECT_EQ(master->got[0].tag, "P");
    EXPECT_EQ(master->got[0].texts.size(), 2);
    // The field names are those of charFLD.u8 in SetUp.
    EXPECT_EQ(master->got[0].fieldNames, QStringList({"NAME(S)", "AGE"}));
}

TEST_F(HazDialog, CancelAndReleaseInsertNothingAndPutTheCanvasBack) {
    struct row {
        const char *how;
    };
    for (const char *how : {"cancel", "release"}) {
        SCOPED_TRACE(how);
        open();
        ASSERT_TRUE(dialog->choose(e(), "Haz1-1"));
        redraw();
        // btn[0] is Cancel; releaseAsCancel must have the same effect.
        if (QString(how) == "cancel")
            dialog->action(e(), dialog->btn[0].get(), {});
        else
            dialog->releaseAsCancel(e());
        EXPECT_FALSE(canvas->theDialog());
        EXPECT_FALSE(dialog->isUp());
        EXPECT_EQ(canvas->theDocument, document);
    }
    EXPECT_TRUE(master->got.empty());
}

TEST_F(HazDialog, IndexGoesBackToTheListAndTheNextDealIsAnotherCard) {
    open();
    QStringList titles;
    for (int i = 0; i < 3; ++i) {
        // Each pass deals a title and goes back with Index (btn[1]), which returns to phase 1 and
        // clears the chosen bucket.
        ASSERT_TRUE(dialog->choose(e(), "Haz1-1"));
        redraw();
        titles << dialog->chosen->picked->text();
        dialog->action(e(), dialog->btn[1].get(), {});
        EXPECT_EQ(dialog->phase, 1);
        EXPECT_FALSE(dialog->chosen);
    }
    titles.sort();
    // Three deals from a three-card hat make one round, so the sorted titles are all three.
    EXPECT_EQ(titles, QStringList({"Alpha", "Beta", "Gamma"}));
}

TEST_F(HazDialog, KeysOtherThanReturnAndEscapeAreSwallowed) {
    open();
    // keyDown returns true, so the key is taken by the dialog and the dialog stays up.
    EXPECT_TRUE(dialog->keyDown(e(), "a"));
    EXPECT_EQ(canvas->theDialog(), dialog);
}

TEST_F(HazDialog, ACardPressedComesToTheFrontAndCanBeDragged) {
    open();
    ASSERT_TRUE(dialog->choose(e(), "Haz3-2"));
    redraw();
    const auto first = dialog->chosen->showcard.front();
    const double x = first->cx, y = first->cy;
    uiEvent press = e();
    press.mousex = x;
    press.mousey = y;
    ASSERT_TRUE(first->mouseDown(press));
    // The pressed card moves to the end of showcard, the last place in the list.
    EXPECT_EQ(dialog->chosen->showcard.back(), first);
    uiEvent over = press;
    over.mousex = x + 30;
    over.mousey = y - 20;
    // A drag of (+30, −20) moves the card's centre by the same amount.
    first->mouseDrag(press, over);
    EXPECT_DOUBLE_EQ(first->cx, x + 30);
    EXPECT_DOUBLE_EQ(first->cy, y - 20);
}

} // namespace

namespace {
// What a screen reader is offered of the dialog: the listed choices by their labels, one pressed as a
// click presses it; then Insert, Index and Cancel, and the dealt cards' headers and texts.
TEST_F(HazDialog, OffersItsChoicesThenItsButtonsAndCardsToAssistiveTechnologies) {
    open();
    QStringList names;
    std::shared_ptr<accessibleABLE> bookTitle;
    for (const auto &child : dialog->accessibleChildren()) {
        const auto named = std::dynamic_pointer_cast<accessibleABLE>(child);
        ASSERT_TRUE(named);
        names << named->accessibleName();
        // Every child in the list phase is a bucket, and the Haz1-1 bucket is kept so it can be
        // pressed.
        if (std::dynamic_pointer_cast<hazBucket>(child)->labelKey == "Haz1-1") bookTitle = named;
    }
    EXPECT_EQ(names.size(), 6) << "the six listed choices, without the gaps";
    EXPECT_FALSE(names.contains(QString()));
    ASSERT_TRUE(bookTitle);
    EXPECT_TRUE(bookTitle->accessiblePress(e()));
    EXPECT_EQ(dialog->chosen->labelKey, "Haz1-1");

    const auto shown = dialog->accessibleChildren();
    // After the press: Insert, Index, Cancel and the single title card, which comes fourth.
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(std::dynamic_pointer_cast<accessibleABLE>(shown[0])->accessibleName(), dialog->btn[2]->title);
    const auto card = std::dynamic_pointer_cast<accessibleTextABLE>(shown[3]);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->accessibleName(), "Book Title");
    EXPECT_FALSE(card->accessibleText().isEmpty());
}
} // namespace
