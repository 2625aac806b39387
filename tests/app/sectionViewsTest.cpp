// The section views of a story opened in its window: only the one on screen is built at the
// opening; every other shows, when the pupil goes to it, what it shows when all are built at once,
// the canvas's spare time builds the rest, and a save without visiting them writes the story as
// it was read.
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "pupilFixture.h"
#include "workspace/cards/wkspCards.h"

#include <QDir>
#include <QFile>

namespace {
class SectionViews : public PupilFixture {
protected:
    // A story with words in its manuscript and a character card, saved with the manuscript on
    // screen, its window closed.
    QString savedStory() {
        if (!openDocument() || !window->handleCommand("ZoneGo", 5)) return {};
        theTools::setTool(theTools::theEditing);
        redraw();
        QTest::keyClicks(widget, "Once upon a time");
        uiEvent event(widget->canvas());
        if (!wkspCards::appendCard(event, *doc, "zon3a", {{"z3newlb", "Tadou"}})) return {};
        if (!window->handleCommand("ZoneGo", 5)) return {};
        const QString file = path("story.pim");
        if (!doc->saveAsPath(file)) return {};
        if (!window->closeWindow()) return {};
        doc = nullptr;
        return file;
    }
    bool openStory(const QString &file) {
        doc = std::dynamic_pointer_cast<wkspDocument>(globApp::registryDocumentOpen(file));
        window = doc ? dynamic_cast<DocumentWindow *>(doc->theWindow().get()) : nullptr;
        widget = window ? window->theCanvas() : nullptr;
        return widget != nullptr;
    }
    static QByteArray bytesOf(const QString &file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Each view in turn on screen, drawn: its text export and its pixels.
    std::vector<std::pair<QString, QImage>> everyViewShown() {
        std::vector<std::pair<QString, QImage>> shown;
        for (int i = 1; i <= doc->viewCount(); ++i) {
            doc->viewActivate(bVContext(doc->viewAt(i)->pID(), -999));
            redraw();
            shown.emplace_back(doc->exportAsTXT(), widget->canvas()->bufferView->image().copy());
        }
        return shown;
    }
};
} // namespace

TEST_F(SectionViews, AStorySavedWithoutVisitingItsSectionsIsWrittenAsWhenAllAreBuiltAtOnce) {
    const QString file = savedStory();
    ASSERT_FALSE(file.isEmpty());
    ASSERT_TRUE(openStory(file)); // from now on its window opens where this one is left
    ASSERT_TRUE(window->closeWindow());
    // The same story in two folders, saved in place after each opening.
    const auto copyIn = [&](const QString &folder) {
        QDir().mkpath(path(folder));
        const QString copy = path(folder + "/story.pim");
        return QFile::copy(file, copy) ? copy : QString();
    };
    const QString allAtOnce = copyIn("all"), lazily = copyIn("lazy");
    ASSERT_TRUE(openStory(allAtOnce));
    doc->buildAllViews();
    redraw();
    doc->setChanged(true);
    ASSERT_TRUE(doc->save());
    ASSERT_TRUE(window->closeWindow());
    ASSERT_TRUE(openStory(lazily));
    redraw();
    EXPECT_EQ(doc->viewFindName(), "zon5");
    EXPECT_FALSE(doc->viewIsBuilt(wkspDocument::charIndex)) << "only what the opening needs is built";
    EXPECT_FALSE(doc->viewIsBuilt(wkspDocument::layoutIndex));
    doc->setChanged(true);
    ASSERT_TRUE(doc->save());
    EXPECT_EQ(bytesOf(lazily), bytesOf(allAtOnce));
}

TEST_F(SectionViews, ANewStorySavedWithoutVisitingItsSectionsIsWrittenAsWhenAllAreBuiltAtOnce) {
    QByteArray saved[2];
    for (const bool allAtOnce : {true, false}) {
        ASSERT_TRUE(openDocument());
        if (allAtOnce) doc->buildAllViews();
        redraw();
        EXPECT_EQ(doc->viewIsBuilt(wkspDocument::editIndex), allAtOnce);
        const QString folder = path(allAtOnce ? "all" : "lazy");
        QDir().mkpath(folder);
        ASSERT_TRUE(doc->saveAsPath(folder + "/story.pim"));
        saved[allAtOnce] = bytesOf(folder + "/story.pim");
        ASSERT_TRUE(window->closeWindow());
    }
    EXPECT_FALSE(saved[0].isEmpty());
    EXPECT_EQ(saved[0], saved[1]);
}

TEST_F(SectionViews, EverySectionShowsAfterALazyOpeningWhatItShowsWhenAllAreBuiltAtOnce) {
    const QString file = savedStory();
    ASSERT_FALSE(file.isEmpty());
    ASSERT_TRUE(openStory(file));
    everyViewShown(); // the platform draws text a shade differently the first times its glyphs are drawn
    ASSERT_TRUE(window->closeWindow());
    ASSERT_TRUE(openStory(file));
    doc->buildAllViews();
    redraw();
    const auto allAtOnce = everyViewShown();
    ASSERT_TRUE(window->closeWindow());
    ASSERT_TRUE(openStory(file));
    redraw();
    const auto oneByOne = everyViewShown();
    ASSERT_EQ(oneByOne.size(), allAtOnce.size());
    for (size_t i = 0; i < oneByOne.size(); ++i) {
        EXPECT_EQ(oneByOne[i].first, allAtOnce[i].first) << "view " << i + 1;
        EXPECT_TRUE(oneByOne[i].second == allAtOnce[i].second) << "view " << i + 1;
    }
    EXPECT_TRUE(oneByOne[size_t(wkspDocument::charIndex - 1)].first.contains("Tadou"));
    EXPECT_TRUE(oneByOne[size_t(wkspDocument::editIndex - 1)].first.contains("Once upon a time"));
}

TEST_F(SectionViews, TheCanvasSpareTimeBuildsTheViewsNotShown) {
    const QString file = savedStory();
    ASSERT_FALSE(file.isEmpty());
    ASSERT_TRUE(openStory(file));
    redraw();
    const auto builtCount = [this] {
        int built = 0;
        for (int i = 1; i <= doc->viewCount(); ++i)
            built += doc->viewIsBuilt(i);
        return built;
    };
    EXPECT_LT(builtCount(), doc->viewCount());
    for (int beat = 0; beat < 100 && builtCount() < doc->viewCount(); ++beat)
        widget->canvas()->runIdleWork();
    EXPECT_EQ(builtCount(), doc->viewCount());
}

TEST_F(SectionViews, ANewStoryBuiltInSpareTimeIsStillUnchanged) {
    ASSERT_TRUE(openDocument());
    redraw();
    EXPECT_FALSE(doc->viewIsBuilt(wkspDocument::editIndex));
    for (int beat = 0; beat < 100 && !doc->viewIsBuilt(wkspDocument::layoutIndex); ++beat)
        widget->canvas()->runIdleWork();
    for (int i = 1; i <= doc->viewCount(); ++i)
        EXPECT_TRUE(doc->viewIsBuilt(i)) << i;
    EXPECT_FALSE(doc->changed()) << "closing it asks nothing";
}
