// corpusReplayTest.cpp — every fuzz target's committed corpus (seeds and past findings) goes through
// the target's function once, so that what the fuzzer found stays mended.
#include "fuzzTargets.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <ostream>

namespace fuzzTargets {
// A target reads as its name in the test list.
void PrintTo(const target &t, std::ostream *os) { *os << t.name; }
} // namespace fuzzTargets

namespace {

QDir corpusRoot() { return QDir(QStringLiteral(PIM_SOURCE_DIR "/fuzz/corpus")); }

class CorpusReplay : public ::testing::TestWithParam<fuzzTargets::target> {};

TEST_P(CorpusReplay, EveryInputHoldsWhatMustHold) {
    const fuzzTargets::target &t = GetParam();
    const QDir folder(corpusRoot().filePath(QString::fromLatin1(t.name)));
    const QStringList files = folder.entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty()) << "no seed in " << qPrintable(folder.path());
    for (const QString &name : files) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(name);
        const QByteArray bytes = file.readAll();
        const QString problem = t.run(reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size()));
        EXPECT_TRUE(problem.isEmpty()) << qPrintable(name) << ": " << qPrintable(problem);
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, CorpusReplay, ::testing::ValuesIn(fuzzTargets::all()),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(CorpusFolders, EachBelongsToATarget) {
    for (const QString &name : corpusRoot().entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool known = false;
        for (const auto &t : fuzzTargets::all())
            known = known || name == QLatin1String(t.name);
        EXPECT_TRUE(known) << "corpus folder without a target: " << qPrintable(name);
    }
}

} // namespace
