// The card views: default cards of a new document in both languages, their export, names, layout,
// new cards and fields with their undo, saving and reopening, translation of labels, imports and
// what other parts read of the project sheet.
#include "workspace/cards/wkspCards.h"
#include "docframe/zunFldImage.h"
#include "docframe/zunFldText.h"
#include "text/textStore.h"
#include "../wkspFixture.h"
#include "workspace/btnMagicHat.h"
#include "workspace/cards/wkspCardViews.h"

#include <QFile>

namespace {

// Every pixel depends on its position, so the byte hash in cards() tells two pictures apart and
// catches a reload that alters any pixel.
QImage filled(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    return img;
}

class CardViews : public WorkspaceFixture {
protected:
    void SetUp() override {
        WorkspaceFixture::SetUp();
        textUtils::registerValueClasses();
    }
    std::shared_ptr<wkspDocument> newIn(int language) {
        // The language is set before the document is made, so its default cards come in that
        // language. firstViewActivation runs before any test reads a view.
        docTexts::setInterfaceLanguage(language);
        auto d = newDocument();
        d->firstViewActivation();
        return d;
    }
    static std::shared_ptr<wkspLiDBView> view(const wkspDocument &d, const char *zone) {
        return wkspCards::cardView(d, zone);
    }
    // The export without its header (title, author, view name, blank line).
    QString body(wkspLiDBView &v) {
        const QString all = v.exportAsTXT(event());
        // section(..., 4) keeps everything from the fifth line on.
        return all.section('\n', 4);
    }
    // Every card's fields as "tag=value" or "tag=WxH" lines, for comparing two openings.
    static QStringList cards(const wkspLiDBView &v) {
        QStringList out;
        for (int i = 0; i < v.stack->recordCount(); ++i)
            for (int f = 0; f < v.stack->record(i)->fieldCount(); ++f) {
                const auto field = v.stack->record(i)->field(f);
                QString value = field->value();
                // An image field is compared by its size, a hash of its pixels and its squeezed
                // state instead of by its text value.
                if (auto img = std::dynamic_pointer_cast<zunFldImage>(field))
                    value = QString("%1x%2 %3 %4")
                                .arg(img->image().width())
                                .arg(img->image().height())
                                .arg(qHashBits(img->image().constBits(), size_t(img->image().sizeInBytes())))
                                .arg(img->squeezed());
                // The card index, tag and label prefix every line, so a card or field that changes
                // place shows as a difference.
                out << QString("%1 %2 %3=%4").arg(i).arg(field->tag(), field->label(), value);
            }
        return out;
    }
};

TEST_F(CardViews, ANewDocumentsIndexesExportTheirDefaultCardsInItsLanguage) {
    const struct {
        int language;
        const char *zone;
        const char *start; // the export after the header
    } cases[] = {
        {0, "zon3a", "NAME(S)\tRole in the Story\t\nUnnamed \t\t\n"},
        {1, "zon3a", "NOM(S)\tRôle dans l’histoire\t\nSans nom \t\t\n"},
        {0, "zon3b", "NAME(S)\tRole in the Story\t\nUnnamed \t\t\n"},
        {0, "zon4a", "WORD OR THEME\tVariations\t\nTo say\tSoftly: whisper"},
        {1, "zon4a", "MOT OU THÈME\tVariantes\t\nDire\tDoucement"},
    };
    for (const auto &c : cases) {
        // Language 0 gives the English defaults and 1 the French ones. zon3a and zon3b start with
        // the same first card.
        auto d = newIn(c.language);
        const auto v = view(*d, c.zone);
        ASSERT_TRUE(v) << c.zone;
        EXPECT_TRUE(body(*v).startsWith(QString::fromUtf8(c.start)))
            << c.zone << " " << body(*v).left(80).toStdString();
    }
}

TEST_F(CardViews, DefaultVocabularyAndStrategiesComeFromTheTextTableWithoutAKeyShowing) {
    const struct {
        int language;
        std::vector<int> explanationLines;
    } cases[] = {{0, {20, 16, 34}}, {1, {20, 16, 34}}};
    for (const auto &c : cases) {
        auto d = newIn(c.language);
        const auto voca = view(*d, "zon4a");
        // Vocabulary starts with 18 cards and Strategies with 3, in either language.
        ASSERT_EQ(voca->stack->recordCount(), 18);
        const auto first = voca->stack->record(0);
        EXPECT_EQ(first->field(0)->value(), c.language == 0 ? "To say" : "Dire");
        QStringList dire;
        for (int i = 1; i <= 5; ++i)
            dire << globWksp::MU(QString("exDIRE%1").arg(i));
        EXPECT_EQ(first->field(1)->value(), dire.join('\r'));
        const auto hints = view(*d, "zon4b");
        ASSERT_EQ(hints->stack->recordCount(), 3);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(hints->stack->record(i)->field(1)->value().split('\r').size(),
                      c.explanationLines[size_t(i)]);
        if (c.language == 1) {
            EXPECT_EQ(hints->stack->record(2)->field(2)->value().split('\r').size(), 12);
        }
        // A raw table key such as exDIRE1 left in any field value would match this pattern.
        for (const char *zone : {"zon1", "zon3a", "zon4a", "zon4b"})
            for (const QString &line : cards(*view(*d, zone)))
                EXPECT_FALSE(line.section('=', 1).contains(QRegularExpression("\\bex[A-Z]+\\d")))
                    << line.toStdString();
    }
}

TEST_F(CardViews, NewCardsAreNumberedNamedInTheSingularAndUndoneInOneStep) {
    auto d = newIn(0);
    const auto chars = view(*d, "zon3a");
    // Index -1 shows the view's index, and a card added there leaves the index showing.
    d->viewActivate(event(), std::make_shared<bVContext>(chars->pID(), -1).get());
    chars->addNewRecord(event(), true);
    EXPECT_EQ(chars->currentPage(), -1);       // the index stays
    EXPECT_FALSE(chars->addNewField(event())); // no new field in the index
    chars->showRecord(1);
    // The view starts with one card. After one add in the index and this one, the new card is the
    // third, at page 2, named "Character 3".
    const auto third = chars->addNewRecord(event(), true);
    EXPECT_EQ(chars->currentPage(), 2); // a card shown shows the new card
    EXPECT_EQ(chars->nameOfView(), "Character 3");
    EXPECT_EQ(third->field(0)->value(), "Character 3");
    EXPECT_EQ(view(*d, "zon4b")->singularName(), "Strategy");
    EXPECT_EQ(d->undoHistory().undoGetText(), "New File Card");
    // One undo removes the card added last, 3 back to 2, and redo brings it back.
    d->undoHistory().undo(event());
    EXPECT_EQ(chars->stack->recordCount(), 2);
    d->undoHistory().redo(event());
    EXPECT_EQ(chars->stack->recordCount(), 3);
}

TEST_F(CardViews, ACardWithAPictureLaysItsTextLeftAndThePictureRightOnPaperThatNeverShrinks) {
    auto d = newIn(0);
    const auto chars = view(*d, "zon3a");
    chars->showRecord(0);
    chars->decorate();
    const auto card = chars->currentRecord;
    auto photo = std::dynamic_pointer_cast<zunFldImage>(card->findField("z3 pho"));
    ASSERT_TRUE(photo);
    // The right edge of the first text field; the picture must start past it and end inside the
    // paper.
    const double textRight = card->field(0)->bounds.x() + card->field(0)->bounds.w();
    EXPECT_GT(photo->bounds.x(), textRight);
    EXPECT_LE(photo->bounds.x() + photo->bounds.w(), chars->paperZone->x() + chars->paperZone->w());
    EXPECT_GE(chars->paperZone->w(), 580);
    EXPECT_GE(chars->paperZone->h(), 480);
    // A new field comes last on the card, its label selected for typing.
    const auto added = chars->addNewField(event());
    ASSERT_TRUE(added);
    EXPECT_EQ(added->label(), "<Name of Field>");
    EXPECT_EQ(card->field(card->fieldCount() - 1), added);
    EXPECT_EQ(d->undoHistory().undoGetText(), "New Field");
}

TEST_F(CardViews, EveryCardKindComesBackFromItsFileAsItWasSaved) {
    auto d = newIn(0);
    wkspCards::setSheetValue(event(), *d, "tplTit", "The Owl");
    auto cover = std::dynamic_pointer_cast<zunFldImage>(wkspCards::sheetField(*d, "tplIMA1"));
    cover->setPicture(event(), filled(40, 30));
    const auto chars = view(*d, "zon3a");
    chars->showRecord(0);
    std::dynamic_pointer_cast<zunFldImage>(chars->currentRecord->findField("z3 pho"))
        ->setPicture(event(), filled(400, 300));
    // A new field's value is also saved, so the typed "owls" must come back in cards().
    chars->addNewField(event())->setValue(event(), "owls");
    chars->addNewRecord(event(), true);
    view(*d, "zon3b")->addNewRecord(event(), true);
    view(*d, "zon4a")->addNewRecord(event(), true);
    QMap<QString, QStringList> before;
    // Every card view is captured through cards(), so pictures are compared by pixels and not only
    // by size.
    for (const char *zone : {"zon1", "zon3a", "zon3b", "zon3c", "zon4a", "zon4b"})
        before[zone] = cards(*view(*d, zone));
    const int page = chars->currentPage();
    const QString path = saveAs(*d, "cards.pim");
    auto again = open(path);
    for (const char *zone : {"zon1", "zon3a", "zon3b", "zon3c", "zon4a", "zon4b"})
        EXPECT_EQ(cards(*view(*again, zone)), before[zone]) << zone;
    EXPECT_EQ(again->storyTitle(false), "The Owl");
    // The cover picture on the project sheet comes back at its original 40 by 30.
    EXPECT_EQ(wkspCards::sheetPicture(*again, "tplIMA1").size(), QSize(40, 30));
    (void)page;
}

TEST_F(CardViews, AFrenchDocumentOpenedInEnglishGetsEnglishDefaultLabelsAndKeepsTypedOnes) {
    auto d = newIn(1);
    const auto chars = view(*d, "zon3a");
    chars->showRecord(0);
    const auto free = chars->addNewField(event());
    const auto typed = chars->addNewField(event());
    // The typed label is committed when focus is lost; a field given a label this way keeps an
    // empty tag.
    typed->myLabel->changeSrcData(event(), "Son animal");
    typed->focusLoosing(event());
    EXPECT_EQ(typed->tag(), "");
    EXPECT_TRUE(chars->findField("Rôle dans l’histoire")); // ’ read as '
    const QString path = saveAs(*d, "fr.pim");
    docTexts::setInterfaceLanguage(0);
    auto again = open(path);
    const auto card = view(*again, "zon3a")->stack->record(0);
    // Fields with a tag take the default label of the language the document is opened in.
    EXPECT_EQ(card->field(0)->label(), "NAME(S)");
    EXPECT_EQ(card->findField("z3 desc")->label(), "Physical Description");
    EXPECT_EQ(card->findField("z3 pho")->label(), "Image");
    // The untouched new field gets the English default label, while the typed label "Son animal"
    // is kept as written.
    EXPECT_EQ(card->field(card->fieldCount() - 2)->label(), "<Name of Field>");
    EXPECT_EQ(card->field(card->fieldCount() - 1)->label(), "Son animal");
    // Found by key and by either language's text.
    EXPECT_TRUE(view(*again, "zon1")->findField("Nom"));
    EXPECT_TRUE(view(*again, "zon1")->findField("NAME"));
    (void)free;
}

TEST_F(CardViews, ImportedCardsAreAppendedInTheInterfaceLanguageAndADamagedFileChangesNothing) {
    auto fr = newIn(1);
    view(*fr, "zon3a")->addNewRecord(event(), true);
    const QString frPath = saveAs(*fr, "fr.pim");
    auto d = newIn(0);
    const QString own = saveAs(*d, "own.pim");
    (void)own;
    // The one default card comes first and the French document's two follow, so index 2 is its
    // second card.
    EXPECT_TRUE(d->importRecords(frPath, 3));
    const auto chars = view(*d, "zon3a");
    ASSERT_EQ(chars->stack->recordCount(), 3);
    EXPECT_EQ(chars->stack->record(2)->field(0)->label(), "NAME(S)");
    // The label is translated, but the typed value stays as it was written in French.
    EXPECT_EQ(chars->stack->record(2)->field(0)->value(), "Personnage 2");
    EXPECT_EQ(view(*d, "zon3b")->stack->recordCount(), 2);
    EXPECT_TRUE(d->changed());
    d->undoHistory().undo(event()); // nothing to undo: the import stays and so does the mark
    EXPECT_TRUE(d->changed());
    const QString damaged = dir.filePath("damaged.pim");
    QFile f(damaged);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a story");
    f.close();
    // A file that cannot be read returns false and leaves the existing cards as they were.
    EXPECT_FALSE(d->importRecords(damaged, 3));
    EXPECT_EQ(chars->stack->recordCount(), 3);
}

} // namespace

namespace {
// Each card view's own tool bar buttons, in order: the random idea button where ideas go, gaps,
// new card where cards can be added, new field everywhere.
TEST_F(CardViews, EachCardViewHasItsToolBarButtonsInOrder) {
    auto d = newIn(0);
    const std::pair<const char *, QString> cases[] = {
        {"zon1", "hat gap field"},       {"zon3a", "hat gap card field"}, {"zon3b", "hat gap card field"},
        {"zon3c", "hat gap card field"}, {"zon4a", "card gap field"},     {"zon4b", "card gap field"}};
    for (const auto &[zone, expected] : cases) {
        const auto v = view(*d, zone);
        ASSERT_TRUE(v) << zone;
        QStringList kinds;
        // A button is told apart by its type for the hat and by identity for the two add buttons;
        // any other button counts as a gap.
        for (const auto &b : v->myButtons->spList)
            kinds << (std::dynamic_pointer_cast<btnMagicHat>(b) ? "hat"
                      : b == v->btnAddRecord                    ? "card"
                      : b == v->btnAddField                     ? "field"
                                                                : "gap");
        EXPECT_EQ(kinds.join(' ').toStdString(), expected.toStdString()) << zone;
    }
}
} // namespace

// A story saved while a card was showing reopens with its group's tabs named after the views, not
// after the card ("Character 2").
TEST_F(CardViews, TheViewTabsKeepTheirNamesWhenAStoryIsReadWithACardShowing) {
    auto d = newIn(0);
    const auto chars = view(*d, "zon3a");
    chars->showRecord(1);
    // The selected field keeps the card in editing when the story is saved.
    chars->selection->add(chars->currentRecord->field(0)); // the pupil was writing its name
    auto again = open(saveAs(*d, "showing.pim"));
    ASSERT_GE(view(*again, "zon3a")->currentRecIndex, 0) << "the card still shows";
    const struct {
        const char *zone;
        QStringList tabs;
    } cases[] = {{"zon3a", {"Characters", "Objects", "Places"}},
                 {"zon3c", {"Characters", "Objects", "Places"}},
                 {"zon4a", {"Vocabulary", "Strategies"}}};
    for (const auto &c : cases) {
        QStringList texts;
        // Only the navigator shapes are tabs; other shapes in the list are skipped.
        for (const auto &s : view(*again, c.zone)->navigators->spList)
            if (const auto tab = std::dynamic_pointer_cast<wkspLiDBnavigator>(s)) texts << tab->text;
        EXPECT_EQ(texts, c.tabs) << c.zone;
    }
}

// A card's title takes the biggest size that fits its room, shrinking by steps of a twentieth;
// sizes it plainly cannot take are passed over unmeasured, yet the choice is the one measuring
// every size gives.
TEST(CardTitle, TakesTheSizeThatTryingEverySizeWouldTake) {
    struct Case {
        QString text;
        double roomW, roomH;
    };
    const Case cases[] = {
        {"Work schedule", 2000, 200},  // the first size fits
        {"Work schedule", 480, 120},   // a few sizes down
        {"Work schedule", 150, 120},   // far down
        {"Work schedule", 30, 120},    // none fits
        {"Characters", 900, 40},       // the height decides
        {"Mon carnet de vocabulaire et de stratégies", 520, 90},
        {"i", 3, 200},
    };
    auto pic = bPicture::create(10, 10);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString() + " in " + std::to_string(c.roomW));
        const bRect room(5, 7, c.roomW, c.roomH);
        bGraphics measured(pic->surface());
        wkspLiDBView::headerPlacement every;
        // The sizes tried run 72, 68, 64, 60, 57, 54 and so on down to 12, each being floor(size ×
        // 0.95). The loop stops at the first size whose width and height fit the room.
        for (double s = 72; s >= 12; s = std::floor(s * 0.95)) {
            measured.textSettings(globWksp::theFontWriting, s, false, true, false);
            const double w = measured.stringWidth(c.text), h = measured.textHeight();
            if (w <= room.w() && h <= room.h()) {
                // When no size fits, every keeps its default size and box, and placeHeader must
                // return the same ones.
                every = {s, bRect(room.x(), room.y(), w, h)};
                break;
            }
        }
        bGraphics g(pic->surface());
        // 72 is the starting size, the same one the loop above starts from.
        const auto chosen = wkspLiDBView::placeHeader(g, c.text, 72, room);
        EXPECT_EQ(chosen.size, every.size);
        EXPECT_EQ(chosen.box.w(), every.box.w());
        EXPECT_EQ(chosen.box.h(), every.box.h());
    }
}
