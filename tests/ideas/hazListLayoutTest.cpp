// The idea dialog's list laid out from measured text alone: with letters of a known width, every
// room from a small window to a large screen keeps the pieces inside and clear of one another, the
// type as large as the room allows, the title while it fits, and two columns when one is too tall.
#include "ideas/hazListLayout.h"

#include <gtest/gtest.h>

namespace {

// Each letter half as wide as the type's size; a line 1.2 times as tall.
hazListLayout::measured measure(double points, bool, const std::vector<QString> &texts) {
    hazListLayout::measured m;
    m.lineHeight = 1.2 * points;
    for (const QString &t : texts)
        m.widths.push_back(0.5 * points * t.size());
    return m;
}

// Twelve kinds of idea in three groups, as the dialog lists them, in a canvas with the program's bars.
hazListLayout::input listIn(double w, double h, bool hat) {
    hazListLayout::input in;
    in.canvas = QSizeF(w, h);
    in.topPanel = 42;
    in.bottomPanel = 46;
    const QRectF area(0, 42, w, h - 69 - 42);
    in.inner = area.adjusted(12, 12, -12, -12);
    in.buttons = QRectF(w - 150, area.bottom() - 120, 130, 100).adjusted(-8, -8, 8, 8);
    const char *labels[] = {"A title",        "A topic",  "A character",    "A place",
                            "A beginning",    nullptr,    "A sudden event", "A cover picture",
                            "Three words",    nullptr,    "A tale in five", "An object",
                            "A strange name", "A problem"};
    for (const char *l : labels)
        in.rows.push_back(l ? std::optional<QString>(QString(l)) : std::nullopt);
    in.headings = {{0, "Stories"}, {6, "Pictures"}, {10, "Games"}};
    in.title = "Random ideas";
    if (hat) in.hat = QSizeF(200, 180);
    return in;
}

std::vector<std::pair<QString, QRectF>> piecesOf(const hazListLayout::input &in,
                                                 const hazListLayout::plan &p) {
    std::vector<std::pair<QString, QRectF>> all;
    if (!p.title.isEmpty()) all.push_back({"title", p.title});
    if (!p.hat.isEmpty()) all.push_back({"hat", p.hat});
    for (size_t i = 0; i < in.rows.size(); ++i)
        if (in.rows[i]) all.push_back({*in.rows[i], p.labels[i]});
    for (size_t k = 0; k < in.headings.size(); ++k)
        all.push_back({in.headings[k].text, p.headings[k]});
    return all;
}

} // namespace

TEST(HazListLayout, EveryPieceStaysInsideAndClearOfTheOthersAndTheButtons) {
    struct room {
        double w, h;
        bool hat;
        double smallestScale; // the type keeps at least this
        bool fullSize;        // nothing made smaller, the title shown
    };
    const room rooms[] = {
        {660, 320, true, 0.3, false},   {660, 320, false, 0.3, false}, {767, 596, true, 0.5, false},
        {1000, 700, true, 0.6, false},  {1280, 800, true, 0.7, false}, {1920, 1150, true, 1.0, true},
        {1920, 1150, false, 1.0, true},
    };
    for (const room &r : rooms) {
        SCOPED_TRACE(testing::Message() << r.w << " x " << r.h << (r.hat ? " with hat" : ""));
        const hazListLayout::input in = listIn(r.w, r.h, r.hat);
        const hazListLayout::plan p = hazListLayout::layout(in, measure);
        EXPECT_TRUE(p.fits);
        EXPECT_GE(p.scale, r.smallestScale);
        if (r.fullSize) {
            EXPECT_EQ(p.scale, 1.0);
            EXPECT_FALSE(p.title.isEmpty());
            EXPECT_EQ(p.hat.isEmpty(), !r.hat);
        }
        const auto pieces = piecesOf(in, p);
        for (const auto &[what, box] : pieces) {
            EXPECT_TRUE(box.width() > 0 && box.height() > 0) << what.toStdString();
            EXPECT_TRUE(in.inner.adjusted(-0.01, -0.01, 0.01, 0.01).contains(box)) << what.toStdString();
            EXPECT_FALSE(box.intersects(in.buttons)) << what.toStdString();
        }
        // Rows may touch (a hover box ends where the next begins): overlaps beyond rounding count.
        const auto shrunk = [](const QRectF &r) { return r.adjusted(0.01, 0.01, -0.01, -0.01); };
        for (size_t i = 0; i < pieces.size(); ++i)
            for (size_t j = i + 1; j < pieces.size(); ++j)
                EXPECT_FALSE(shrunk(pieces[i].second).intersects(shrunk(pieces[j].second)))
                    << pieces[i].first.toStdString() << " overlaps " << pieces[j].first.toStdString();
    }
}

TEST(HazListLayout, AShortCanvasDropsTheTitleThenSplitsTheListInTwoColumnsAtTheSecondGroup) {
    const hazListLayout::input in = listIn(660, 320, true);
    const hazListLayout::plan p = hazListLayout::layout(in, measure);
    EXPECT_TRUE(p.title.isEmpty());
    EXPECT_TRUE(p.hat.isEmpty()); // no room left of two columns
    // The first group in the first column, the others in the second, from its top.
    EXPECT_EQ(p.at[0].x(), p.at[4].x());
    EXPECT_GT(p.at[6].x(), p.at[4].x());
    EXPECT_EQ(p.at[6].y(), p.at[0].y());
    EXPECT_EQ(p.at[6].x(), p.at[13].x());
}

TEST(HazListLayout, WithRoomToSpareTheTitleIsCentredAndTheLabelsStandAtTwoFifths) {
    const hazListLayout::input in = listIn(1920, 1150, true);
    const hazListLayout::plan p = hazListLayout::layout(in, measure);
    EXPECT_DOUBLE_EQ(p.title.center().x(), 960);
    for (size_t i = 0; i < in.rows.size(); ++i)
        if (in.rows[i]) EXPECT_DOUBLE_EQ(p.at[i].x(), 2 * 1920 / 5.0) << i;
    // The hat left of the headings, no larger than drawn.
    for (const QRectF &heading : p.headings)
        EXPECT_LT(p.hat.right(), heading.left());
    EXPECT_LE(p.hat.width(), 200);
}

TEST(HazListLayout, ARoomTooSmallForAnythingGivesTheSmallestTypeAndSaysItDoesNotFit) {
    hazListLayout::input in = listIn(300, 200, true);
    const hazListLayout::plan p = hazListLayout::layout(in, measure);
    EXPECT_FALSE(p.fits);
    EXPECT_DOUBLE_EQ(p.scale, in.smallestScale);
    EXPECT_EQ(p.at.size(), in.rows.size());
}
