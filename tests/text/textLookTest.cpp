// The look pupils choose for reading on screen: another face and wider lines change the layout and
// the drawing of the texts that follow it, never their styles, their text or a print of them.
#include "text/textLook.h"
#include "base/prefs.h"
#include "geometry/bGraphics.h"
#include "geometry/bPicture.h"
#include "text/paragPresenter.h"
#include "text/readingComfort.h"
#include "text/someParams.h"
#include "text/textLocator.h"
#include "text/textPresenter.h"
#include "text/textStyle.h"
#include "textTestSupport.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// Letters 10 wide in the styles' own fonts and 12 wide in the face "Wide", whose lines are higher.
class faceMeasurer : public textMeasurer {
public:
    double width(const textStyle &style, QStringView text, double) override {
        if (!text.isEmpty() && text.front() == QChar(12)) text = text.mid(1);
        return double(text.size()) * (wide(style) ? 12 : 10);
    }
    double lineHeight(const textStyle &style) override { return wide(style) ? 20 : 16; }
    double ascent(const textStyle &style) override { return wide(style) ? 15 : 12; }

private:
    static bool wide(const textStyle &style) { return style.tFont == QLatin1String("Wide"); }
};

class TextLook : public ::testing::Test {
protected:
    void SetUp() override { textUtils::setMeasurer(std::make_shared<faceMeasurer>()); }
    void TearDown() override {
        textLooks::setOnScreen(textLook());
        textUtils::setMeasurer(nullptr);
    }
    // Two paragraphs of 19 and 9 characters, wrapped at 85 units, the first word in bold.
    static std::shared_ptr<textPresenter> story() {
        auto t = std::make_shared<textPresenter>();
        const someParams style({"font", "Plain", "size", 10});
        t->becomesWith("once upon a time\rthe end", &style);
        someParams bold({"bold", true});
        t->pasteStyle(1, 4, &bold);
        t->setWrapAndWidth(85, true);
        return t;
    }
    static QStringList lines(textPresenter &t, int paragraph) {
        QStringList all;
        for (int line = 0; line < t.layoutOf(paragraph).lineCount(); ++line)
            all << QString::number(t.layoutOf(paragraph).lnW[line]);
        return all;
    }
};

} // namespace

TEST_F(TextLook, AFollowingTextTakesTheFaceAndTheRoomWhileItsStylesAndTextStay) {
    auto followed = story(), plain = story();
    textLooks::follow(followed);
    EXPECT_EQ(lines(*followed, 0), lines(*plain, 0)) << "no look chosen: laid out as styled";
    const QString html = followed->exportAsHTML();

    textLooks::setOnScreen({"Wide", 0});
    // Twelve units a letter, lines 20 high, for the runs of both styles.
    EXPECT_EQ(lines(*followed, 0), (QStringList{"48", "72", "48"}));
    EXPECT_EQ(lines(*plain, 0), (QStringList{"40", "60", "40"}));
    EXPECT_EQ(followed->layoutOf(0).lnH[0], 20);
    EXPECT_EQ(followed->textStyleOf(*followed->chops[0]->tString[0])->tFont, "Plain");
    EXPECT_TRUE(followed->textStyleOf(*followed->chops[0]->tString[0])->tBold);
    EXPECT_EQ(followed->shownStyleOf(*followed->chops[0]->tString[0])->tFont, "Wide");
    EXPECT_TRUE(followed->shownStyleOf(*followed->chops[0]->tString[0])->tBold) << "only the face changes";
    EXPECT_EQ(followed->exportAsHTML(), html);
    someParams caret;
    followed->wholeStyle(2, 0, caret);
    EXPECT_EQ(caret.value("font").toString(), "Plain") << "typing takes the style, not the look";

    // Wider lines: the room between two lines of a paragraph grows by 0.6 of the text's size.
    textLooks::setOnScreen({QString(), 0.6});
    EXPECT_EQ(lines(*followed, 0), lines(*plain, 0));
    EXPECT_EQ(followed->layoutOf(0).height, plain->layoutOf(0).height + 3 * 6) << "after each line";
    const std::pair<int, double> moved[] = {
        {1, 0}, {7, 6}, {14, 12}, {20, 18}}; // lines 1, 2, 3, then the next paragraph
    for (const auto &[ch, down] : moved) {
        textLocator shown, styled;
        followed->char2Loc(ch, shown);
        plain->char2Loc(ch, styled);
        EXPECT_EQ(shown.y, styled.y + down) << ch;
        textLocator back;
        followed->loc2char(shown.x, shown.y + 1, back);
        EXPECT_EQ(back.ch, ch) << "a click finds the character where it is shown";
    }

    // Back to plain: exactly the text never shown otherwise.
    textLooks::setOnScreen(textLook());
    EXPECT_EQ(followed->height, plain->height);
    EXPECT_EQ(lines(*followed, 1), lines(*plain, 1));
}

TEST_F(TextLook, WhileSomethingIsPrintedTheFollowingTextsAreLaidOutAsStyled) {
    auto followed = story(), plain = story();
    textLooks::follow(followed);
    textLooks::setOnScreen({"Wide", 0.6});
    ASSERT_NE(followed->height, plain->height);
    auto drawn = [](textPresenter &t) {
        auto pic = bPicture::create(120, 120);
        bGraphics g(pic->surface());
        t.draw(g, 5, 5);
        return pic->image();
    };
    {
        const textLooks::asStyled printing;
        EXPECT_TRUE(textLooks::current().plain());
        EXPECT_EQ(followed->height, plain->height);
        EXPECT_EQ(lines(*followed, 0), lines(*plain, 0));
        EXPECT_EQ(drawn(*followed), drawn(*plain));
        textLooks::follow(followed); // a text drawn meanwhile stays as styled
        EXPECT_EQ(followed->height, plain->height);
    }
    EXPECT_EQ(textLooks::current(), (textLook{"Wide", 0.6}));
    EXPECT_EQ(followed->look(), textLooks::current());
    EXPECT_NE(drawn(*followed), drawn(*plain));
}

TEST_F(TextLook, ATextThatDiedIsForgotten) {
    std::weak_ptr<textPresenter> gone;
    {
        auto t = story();
        textLooks::follow(t);
        gone = t;
    }
    EXPECT_TRUE(gone.expired());
    textLooks::setOnScreen({"Wide", 0}); // nothing to lay out, nothing reached
    auto t = story();
    textLooks::follow(t);
    EXPECT_EQ(t->look().face, "Wide") << "a text that follows takes the look at once";
}

struct ComfortCase {
    const char *file;
    readingComfort::choices chosen;
};

TEST(ReadingComfort, TheChoicesAreKeptInThePreferencesAndReadBack) {
    using readingComfort::tint;
    const ComfortCase cases[] = {
        {"page white\n", {false, false, tint::white}},
        {"font\npage cream\n", {true, false, tint::cream}},
        {"spacing\npage blue\n", {false, true, tint::blue}},
        {"font\nspacing\npage green\n", {true, true, tint::green}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(readingComfort::toText(c.chosen), QByteArray(c.file)) << c.file;
        EXPECT_TRUE(readingComfort::fromText(c.file) == c.chosen) << c.file;
    }
    // Words it does not know, a damaged file or none: what it can read, else the plain look.
    EXPECT_TRUE(readingComfort::fromText("  spacing \r\npage purple\nbold\n\xff\xfe") ==
                (readingComfort::choices{false, true, tint::white}));
    EXPECT_TRUE(readingComfort::fromText("") == readingComfort::choices());

    QTemporaryDir config;
    prefs::setUserConfigFolder(config.path());
    readingComfort::set({false, true, tint::cream});
    EXPECT_EQ(textLooks::onScreen().lineGap, readingComfort::wideLineGap);
    EXPECT_EQ(readingComfort::paper(Qt::white), QColor(0xFBF0D4));
    readingComfort::set({});
    EXPECT_TRUE(textLooks::onScreen().plain());
    EXPECT_EQ(readingComfort::paper(Qt::white), QColor(Qt::white));
    QFile kept(QDir(prefs::myPreferencesFolder()).filePath("reading.comfort"));
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.write("spacing\npage green\n");
    kept.close();
    readingComfort::load();
    EXPECT_TRUE(readingComfort::current() == (readingComfort::choices{false, true, tint::green}));
    EXPECT_EQ(textLooks::onScreen().lineGap, readingComfort::wideLineGap);
    readingComfort::set({});
    prefs::setUserConfigFolder(QString());
}
