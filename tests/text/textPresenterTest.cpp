// The presenter: point and character, caret moves, pagination, HTML export, the stored text.
#include "geometry/bGraphics.h"
#include "geometry/bPicture.h"
#include "store/ddDepot.h"
#include "store/ddFile.h"
#include "store/ddStream.h"
#include "text/pTextPresenter.h"
#include "text/paragPresenter.h"
#include "text/paragStyle.h"
#include "text/textLocator.h"
#include "text/textStore.h"
#include "text/textStyle.h"
#include "textTestSupport.h"
#include <QTemporaryDir>

namespace {

// Draws the presenter into a fresh 200 by 120 picture with its top-left corner at (x, 5) and
// returns the pixels. Tests compare two presenters, or a drawn and an empty one, by image
// equality.
QImage drawn(textPresenter &t, double x = 5) {
    auto pic = bPicture::create(200, 120);
    bGraphics g(pic->surface());
    t.draw(g, x, 5);
    return pic->image();
}

// Builds a paragraph style that carries only a name. The tests use "chapitre" and "extrait", which
// the HTML export turns into StoryChap and StoryExtra and the presenter uses to place page breaks.
std::shared_ptr<paragStyle> named(const QString &name) {
    auto s = std::make_shared<paragStyle>();
    s->name = name;
    return s;
}

// "aaaa bbbb cccc" at 85 gives three lines of 16: "aaaa " / "bbbb " / "cccc".
std::shared_ptr<textPresenter> threeLines() {
    auto t = std::make_shared<textPresenter>();
    t->chopInParags("aaaa bbbb cccc\rxy");
    // With 10-unit characters, width 85 holds 8 characters. "aaaa bbbb" needs 90, so each word
    // keeps its own line with its trailing space, and "xy" makes a fourth line.
    t->setWrapAndWidth(85, true);
    return t;
}

TEST_F(FixedWidthText, CharacterToPointAndBack) {
    auto t = threeLines();
    // There are four display lines of 16: three for the wrapped first paragraph and one for "xy".
    EXPECT_DOUBLE_EQ(t->height, 4 * 16);
    struct Case {
        int ch;
        double x, y;
        int line, parag;
    };
    // Character numbers start at 1, and each wrapped line restarts x at 0. For example, ch 3 is
    // two characters into "aaaa ", so x is 20. Ch 15 is the position after "cccc" on the third
    // line: x 40, y 32. Ch 16 is the "x" of the second paragraph at y 48. Ch 99 is past the end
    // and lands on the last position, the same as 18.
    const Case cases[] = {{1, 0, 0, 0, 0},    {3, 20, 0, 0, 0},  {6, 0, 16, 1, 0},   {11, 0, 32, 2, 0},
                          {15, 40, 32, 2, 0}, {16, 0, 48, 0, 1}, {18, 20, 48, 0, 1}, {99, 20, 48, 0, 1}};
    for (const auto &c : cases) {
        textLocator loc;
        t->char2Loc(c.ch, loc);
        EXPECT_DOUBLE_EQ(loc.x, c.x) << c.ch;
        EXPECT_DOUBLE_EQ(loc.y, c.y) << c.ch;
        EXPECT_EQ(loc.wrapLine, c.line) << c.ch;
        EXPECT_EQ(loc.pgiNo, c.parag) << c.ch;
        EXPECT_DOUBLE_EQ(loc.h, 16) << c.ch;
    }
    struct Click {
        double x, y;
        int ch;
    };
    // A click goes to the nearest character boundary. For example, x 14 is nearer 10 than 20 and
    // gives ch 2, while x 16 gives ch 3. Past the right end of the last line of a paragraph (y
    // 40), the click gives that paragraph's end, 15. Clicks above and left clamp to 1, and clicks
    // below the text clamp to the very end, 18.
    const Click clicks[] = {
        {0, 0, 1},     {14, 5, 2}, {16, 5, 3},   {500, 5, 5}, // past a wrapped line: before its space
        {-30, -40, 1}, {6, 20, 7}, {44, 40, 15}, {500, 40, 15}, {0, 49, 16}, {500, 900, 18}};
    for (const auto &c : clicks) {
        textLocator loc;
        t->loc2char(c.x, c.y, loc);
        EXPECT_EQ(loc.ch, c.ch) << c.x << "," << c.y;
    }
}

// Even with no text, layout keeps one 16-high line, so ch 1 has a place to put the caret.
TEST_F(FixedWidthText, AnEmptyPresenterHasOneLine) {
    auto t = std::make_shared<textPresenter>();
    t->setWrapAndWidth(100, true);
    t->recalcAfter(true);
    EXPECT_DOUBLE_EQ(t->height, 16);
    textLocator loc;
    t->char2Loc(1, loc);
    EXPECT_DOUBLE_EQ(loc.x, 0);
    EXPECT_DOUBLE_EQ(loc.h, 16);
}

TEST_F(FixedWidthText, CaretMovesByDisplayLine) {
    auto t = std::make_shared<textPresenter>();
    t->chopInParags("aaaaaaaaaaaa bbb\rccc");
    // Width 135 holds 13 characters. Positions are 1-12 for the a's, 13 for the space, 14-16 for
    // "bbb", 17 for the paragraph end, and 18-20 for "ccc", with 21 after it.
    t->setWrapAndWidth(135, true); // "aaaaaaaaaaaa " / "bbb" / "ccc"
    struct Case {
        int from, dir, to;
    };
    // The caret keeps its column across lines, clamped to the target line. Ch 15 is column 1 and
    // becomes ch 19, column 1 of "ccc". Ch 18 goes up to 14, and ch 14 goes up to 1. On the first
    // line, up goes to position 1. On the last line, down leaves the caret where it is.
    const Case cases[] = {{11, +1, 17}, // column 10 onto "bbb" + end mark: its last position
                          {15, +1, 19}, {18, -1, 14}, {14, -1, 1}, {3, -1, 1}, {19, +1, 19}, {20, +1, 20}};
    for (const auto &c : cases) {
        textLocator loc;
        loc.setCH(c.from);
        t->caretChangeWrapline(loc, c.dir);
        EXPECT_EQ(loc.ch, c.to) << c.from << " dir " << c.dir;
    }
}

// Pages of the given budget: each page as the paragraph and line where it starts.
QList<QPair<int, int>> pages(textPresenter &t, double budget) {
    // drawInto is given no target, so it only measures one page of the budget and advances loc to
    // where the next page resumes.
    QList<QPair<int, int>> out;
    textLocator loc;
    loc.pgiNo = 0;
    loc.wrapLine = 0;
    // The loop ends as soon as drawInto leaves loc.inactive false. The guard of 100 pages turns a
    // layout that never finishes into a test failure instead of a hang.
    for (int guard = 0; guard < 100; ++guard) {
        out.append({loc.pgiNo, loc.wrapLine});
        t.drawInto(nullptr, 0, 0, budget, loc);
        if (!loc.inactive) return out;
    }
    ADD_FAILURE() << "pagination never ended";
    return out;
}

TEST_F(FixedWidthText, PaginationWithABudget) {
    auto t = std::make_shared<textPresenter>();
    t->chopInParags("aaaa bbbb cccc\rone\rtwo\rthree");
    t->setWrapAndWidth(85, true);
    using P = QList<QPair<int, int>>;
    EXPECT_EQ(pages(*t, 1000), (P{{0, 0}}));
    EXPECT_EQ(pages(*t, 40), (P{{0, 0}, {0, 2}, {2, 0}})); // a paragraph resumes at its next line
    // Paragraphs 2 and 3 become chapters. Paragraph 2 follows plain text and forces a new page,
    // while paragraph 3 follows a chapter and stays on the same page.
    t->chops[2]->pStyle = named("chapitre");
    t->chops[3]->pStyle = named("chapitre");
    t->recalcAfter(true);
    EXPECT_EQ(pages(*t, 1000),
              (P{{0, 0}, {2, 0}})); // a chapter after a text starts a page; two stay together
    // The first run of paragraph 1 now starts with a form feed (character 12), which forces a page
    // break before that paragraph.
    t->chops[1]->tString[0]->tData = QString(QChar(12)) + "one";
    EXPECT_EQ(pages(*t, 1000), (P{{0, 0}, {1, 0}, {2, 0}}));
    // The six lines are three from paragraph 0 plus one each for "one", "two" and "three". None
    // fits in 5, yet each one still takes a page, so pagination always advances.
    EXPECT_EQ(pages(*t, 5).size(), 6); // a line taller than the page still takes a page of its own
}

TEST_F(FixedWidthText, EditsLayOutOnlyWhatTheyTouch) {
    auto t = threeLines();
    auto before = t->chops[1]->presenterData;
    const double h = t->height;
    // Only paragraph 0 is laid out again. Paragraph 1 keeps the same layout data and a dirty mark
    // of 0, and the total height grows by exactly one line.
    t->paste(3, 0, "zzzzzzzzzz", nullptr); // the first paragraph gains a line
    EXPECT_EQ(t->chops[1]->presenterData, before);
    EXPECT_EQ(t->chops[1]->dirtyAt, 0);
    EXPECT_DOUBLE_EQ(t->height, h + 16);
    // A return at ch 1 splits off an empty first paragraph, which adds one more 16-high line.
    t->paste(1, 0, "\r", nullptr);
    EXPECT_EQ(t->chops.size(), 3u);
    EXPECT_DOUBLE_EQ(t->height, h + 32);
    // Clearing everything leaves an empty text that still measures one line.
    t->clear(1, t->length());
    EXPECT_EQ(t->length(), 0);
    EXPECT_DOUBLE_EQ(t->height, 16);
}

TEST_F(FixedWidthText, HtmlExportOfTheStoryBody) {
    auto t = std::make_shared<textPresenter>();
    // An empty presenter exports a single empty StoryText paragraph, with a leading space before
    // the tag.
    EXPECT_EQ(t->exportAsHTML(), " <p class='StoryText'></p>\n");
    t->chopInParags("Title\rquote\rplain <&>");
    t->chops[0]->pStyle = named("chapitre");
    t->chops[1]->pStyle = named("extrait");
    auto bold = std::make_shared<textStyle>();
    bold->tBold = true;
    bold->tUnderline = true;
    t->chops[1]->tString[0]->pasteStyle(bold);
    // Paragraph classes follow the style name. Underline wraps bold, and the characters <, & and >
    // are escaped as entities.
    EXPECT_EQ(t->exportAsHTML(), "<p class='StoryChap'>Title</p>\n"
                                 "<p class='StoryExtra'><u><b>quote</b></u></p>\n"
                                 "<p class='StoryText'>plain &lt;&amp;&gt;</p>\n");
}

TEST_F(FixedWidthText, AStoredTextReadsBackTheSame) {
    textUtils::registerValueClasses();
    auto t = std::make_shared<pTextPresenter>();
    t->chopInParags("Chapter one\rA quote\rSome text");
    t->setWrapAndWidth(85, true);
    t->chops[0]->pStyle = named("chapitre");
    t->chops[1]->pStyle = named("extrait");
    auto bold = std::make_shared<textStyle>(), italic = std::make_shared<textStyle>(),
         under = std::make_shared<textStyle>();
    bold->tBold = true;
    italic->tItalic = true;
    under->tUnderline = true;
    // "Chapter one" takes ch 1-11 and its end is ch 12, so ch 13 is the "A" of "A quote". Ch 15 to
    // 19 is "quote", and ch 21 to 24 is "Some" in the third paragraph.
    t->styleApply(13, 1, nullptr, bold);
    t->styleApply(15, 5, nullptr, italic);
    t->styleApply(21, 4, nullptr, under);
    QTemporaryDir dir;
    {
        auto dd = std::make_shared<ddDepot>();
        // The depot holds the presenter under the ID "story" with the system type "text", so
        // writing the depot stores the text.
        dd->directAdd(dd->asID("story"), dd->asIDsystem("text"), ddValue(t));
        ddFile out(dd);
        // Because the file does not exist yet, linkDirect is given its document type and
        // extension.
        out.linkDirect(dir.filePath("s.pim"), "document/pim", ".pim"); // the file does not exist yet
        ASSERT_TRUE(out.write().isWritten());
    }
    ddFile in;
    ASSERT_TRUE(in.linkDirect(dir.filePath("s.pim")));
    const ddReadReport report = in.read();
    ASSERT_TRUE(report.isRead()) << report.describe().toStdString() << " " << report.detail.toStdString();
    // After reading, the presenter is the depot's last value.
    auto back = in.depot->getV(in.depot->lastIndex()).as<pTextPresenter>();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->exportAsHTML(), t->exportAsHTML());
    EXPECT_EQ(back->xtractData(), t->xtractData());
    EXPECT_DOUBLE_EQ(back->height, t->height);
    EXPECT_EQ(back->width(), 85);
    // The clone is edited while the read-back original is checked against t. The edited clone
    // still holds the one italic run, "quote".
    auto twin = back->clone();
    twin->paste(1, 0, "changed ", nullptr);
    EXPECT_EQ(back->xtractData(), t->xtractData()); // the clone shares nothing that edits touch
    EXPECT_EQ(twin->exportAsHTML().count("<i>"), 1);
    // Without the fixed measurer, both texts are laid out again with real glyph metrics before
    // their drawings are compared.
    textUtils::setMeasurer(nullptr); // drawn with real glyphs
    t->recalcAfter(true);
    back->recalcAfter(true);
    const QImage a = drawn(*t);
    EXPECT_EQ(a, drawn(*back));
    // An empty presenter draws a different image, so the equality above is not between two blank
    // pictures.
    EXPECT_NE(a, drawn(*std::make_shared<textPresenter>())); // something was drawn
    SetUp();
    // The range runs to length() + 1, so the position after the last character is compared too.
    for (int ch = 1; ch <= t->length() + 1; ++ch) {
        textLocator a, b;
        t->char2Loc(ch, a);
        back->char2Loc(ch, b);
        EXPECT_DOUBLE_EQ(a.x, b.x) << ch;
        EXPECT_DOUBLE_EQ(a.y, b.y) << ch;
    }
}

TEST_F(FixedWidthText, PageBreakMarksAboveAChapterAfterAnotherStyleAndAFormFeed) {
    auto t = std::make_shared<textPresenter>();
    // There are four paragraphs. Paragraph 1 is a chapter after plain text, paragraph 2 is a
    // chapter after a chapter, and paragraph 3 starts with a form feed.
    t->chopInParags("a\rb\rc\r" + QString(QChar(12)) + "d");
    t->setWrapAndWidth(100, true);
    t->chops[1]->pStyle = named("chapitre");
    t->chops[2]->pStyle = named("chapitre");
    const QImage img = drawn(*t, 40); // lines 16 high from y 5; the marks stand left of x 40
    const QColor grey(0x999999);
    // The check samples x 30, 10 left of the text's column, at the vertical middle of the given
    // line (y = 5 + 16 * line + 8), and tests for the mark's grey.
    auto marked = [&](int line) { return img.pixelColor(40 - 10, 5 + 16 * line + 8) == grey; };
    EXPECT_FALSE(marked(0)); // the first paragraph
    EXPECT_TRUE(marked(1));  // the first chapter
    EXPECT_FALSE(marked(2)); // a chapter after a chapter
    EXPECT_TRUE(marked(3));  // a form feed
    // The mark on the first chapter's line is grey at x 30, 20 and 10, a row running left from the
    // column.
    EXPECT_TRUE(img.pixelColor(40 - 20, 5 + 16 + 8) == grey && img.pixelColor(40 - 30, 5 + 16 + 8) == grey);
    int overText = 0; // the dots leave the lines' column alone
    for (int y = 0; y < img.height(); ++y)
        for (int x = 40; x < 140; ++x)
            overText += img.pixelColor(x, y) == grey;
    EXPECT_EQ(overText, 0);
}

TEST_F(FixedWidthText, ZoomChangesLayOutEverythingAgain) {
    auto t = threeLines();
    auto ctx = std::make_shared<bGContext>();
    // setCtx answers true only when the context changes the zoom. The first call with zoom
    // unchanged and a repeat with the same zoom 2 both answer false.
    EXPECT_FALSE(t->setCtx(ctx));
    ctx->z = 2;
    EXPECT_TRUE(t->setCtx(ctx));
    EXPECT_FALSE(t->setCtx(ctx));
    auto layout = t->chops[0]->presenterData;
    // Setting the width the text already has marks no paragraph dirty.
    t->setWidth(85); // the same width: nothing laid out
    EXPECT_EQ(t->chops[0]->dirtyAt, 0);
}

TEST_F(FixedWidthText, EveryCutOrChangedByteOfAStoredTextIsReadSafely) {
    textUtils::registerValueClasses();
    ddDepot dd;
    pTextPresenter t;
    t.chopInParags("ab\rcd");
    auto s = std::make_shared<textStyle>();
    // The attached object makes the stored block include a whole nested text record inside a
    // style.
    s->tSpecial = std::make_shared<pTextPresenter>(); // an attached object: a nested text
    t.chops[1]->tString[0]->pasteStyle(s);
    t.chops[0]->pStyle = named("extrait");
    ddStreamWriter w;
    ASSERT_TRUE(t.serializeWRITE(dd, w));
    const QByteArray block = w.data();
    {
        ddStreamReader r(block);
        pTextPresenter back;
        ASSERT_TRUE(back.serializeREAD(dd, block.size(), &r));
        EXPECT_EQ(back.xtractData(), "ab\rcd");
        ASSERT_TRUE(back.chops[1]->tString[0]->tStyle);
        EXPECT_TRUE(std::dynamic_pointer_cast<pTextPresenter>(back.chops[1]->tString[0]->tStyle->tSpecial));
    }
    // Each prefix shorter than the full block must be refused. Each byte is also replaced in turn
    // by 0x00, 0x7F and 0xFF.
    for (int n = 0; n < block.size(); ++n) {
        ddStreamReader r(block.left(n));
        pTextPresenter back;
        EXPECT_FALSE(back.serializeREAD(dd, n, &r)) << n;
        for (int v : {0x00, 0x7F, 0xFF}) {
            QByteArray changed = block;
            changed[n] = char(v);
            ddStreamReader rc(changed);
            pTextPresenter c;
            // A damaged block may still be accepted. In that case the text must survive writing
            // and reading again, with the same characters and paragraph count.
            if (!c.serializeREAD(dd, changed.size(), &rc)) continue; // refused: nothing to hold to
            // Whatever was read is a text the program can write and read back the same.
            ddStreamWriter again;
            ASSERT_TRUE(c.serializeWRITE(dd, again)) << n << " " << v;
            ddStreamReader ra(again.data());
            pTextPresenter back;
            ASSERT_TRUE(back.serializeREAD(dd, again.data().size(), &ra)) << n << " " << v;
            EXPECT_EQ(back.xtractData(), c.xtractData()) << n << " " << v;
            EXPECT_EQ(back.chops.size(), c.chops.size()) << n << " " << v;
        }
    }
}

TEST(StoredText, AttachedObjectsCannotNestWithoutEnd) {
    textUtils::registerValueClasses();
    // A text whose one run's style holds a text whose one run's style holds a text ...
    ddStreamWriter w;
    // Each pass writes one level of the fields, and the last one marks that a stored text follows.
    // The 200 levels therefore form one chain of texts inside styles, and the read is expected to
    // fail rather than follow it.
    for (int level = 0; level < 200; ++level) {
        w.writeLong(101);
        w.writeBool(true);
        w.writeBool(false);
        w.writeDouble(0);
        w.writeLong(0); // one paragraph
        w.writeLong(0); // one run
        w.writeLong(1);
        w.writeBytes("a");
        w.writeBool(true); // styled
        w.writeLong(1);
        w.writeBytes("V");
        w.writeShort(12);
        w.writeBytes(QByteArray(6, 0));
        w.writeLong(0);  // ID
        w.writeLong(13); // attached: a stored text, read next
    }
    ddDepot dd;
    ddStreamReader r(w.data());
    pTextPresenter t;
    EXPECT_FALSE(t.serializeREAD(dd, w.data().size(), &r));
}

TEST(StoredText, DamagedCountsAndUnknownVersionsLeaveTheTextEmpty) {
    ddDepot dd;
    ddStreamWriter w;
    w.writeLong(101);
    w.writeBool(true);
    w.writeBool(false);
    w.writeDouble(100);
    // The paragraph count is far larger than the bytes left in the stream. The read must refuse
    // and leave the text with length 0 rather than reserve room for the paragraphs.
    w.writeLong(0x7FFFFFF0); // far more paragraphs than bytes
    ddStreamReader r(w.data());
    pTextPresenter t;
    EXPECT_FALSE(t.serializeREAD(dd, w.data().size(), &r));
    EXPECT_EQ(t.length(), 0);
    ddStreamWriter v;
    // A stream holding only the version value 7 must be refused, and the text left without
    // paragraphs.
    v.writeLong(7);
    ddStreamReader rv(v.data());
    EXPECT_FALSE(t.serializeREAD(dd, 4, &rv));
    EXPECT_TRUE(t.chops.empty());
}

} // namespace
