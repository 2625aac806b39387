// "pim --dev idea FILE.pim BUCKET": the built program deals an idea from the shipped banks into a
// saved document as Insert does, the same idea for the same seed; a wrong request says why, answers
// non-zero and leaves the folder as it was.
#include "childProgram.h"

#include <QCryptographicHash>
#include <QDir>
#include <gtest/gtest.h>

namespace {

using Result = childProgram::result;

class DevIdea : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(program.ok);
        ASSERT_EQ(pim({"new", path("a.pim"), "en"}).code, 0);
        ASSERT_EQ(pim({"new", path("b.pim"), "en"}).code, 0);
    }
    QString path(const QString &name) const { return program.path(name); }
    Result pim(const QStringList &devArgs) const {
        return program.runCapturing(QStringList{"--dev"} + devArgs);
    }
    QString fileText(const QString &name) const {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    // Every file of the scratch folder (the program folder aside) with a digest of its bytes.
    QStringList folderState() const {
        QStringList state;
        const QDir dir(program.path(""));
        for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
            QFile f(dir.filePath(name));
            if (!f.open(QIODevice::ReadOnly)) continue;
            state << name + " " + QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1).toHex();
        }
        return state;
    }

    childProgram program{"dev-idea"};
};

TEST_F(DevIdea, ASeededIdeaGoesIntoTheSavedFileAndTheSameSeedDealsTheSameIdea) {
    const Result a = pim({"idea", path("a.pim"), "Haz1-1", "--seed", "42", "--lang", "en"});
    ASSERT_EQ(a.code, 0) << a.err.toStdString();
    const QString title = a.out.trimmed();
    ASSERT_FALSE(title.isEmpty());
    EXPECT_FALSE(title.contains('\n')) << "one card, one line";
    const Result b = pim({"idea", path("b.pim"), "Haz1-1", "--seed", "42", "--lang", "en"});
    ASSERT_EQ(b.code, 0) << b.err.toStdString();
    EXPECT_EQ(b.out.trimmed(), title);

    // Read back from the saved file: the title heads the manuscript's text export.
    ASSERT_EQ(pim({"export", path("a.pim"), "--txt", path("a.txt")}).code, 0);
    EXPECT_EQ(fileText("a.txt").section('\n', 0, 0), title) << fileText("a.txt").toStdString();

    // A character: a new card named as dealt.
    const Result c = pim({"idea", path("a.pim"), "Haz2-1", "--seed", "7", "--lang", "en"});
    ASSERT_EQ(c.code, 0) << c.err.toStdString();
    const QString name = c.out.section(" | ", 0, 0).trimmed();
    ASSERT_FALSE(name.isEmpty());
    const Result cards = pim({"cards", path("a.pim"), "zon3a"});
    ASSERT_EQ(cards.code, 0) << cards.err.toStdString();
    EXPECT_TRUE(cards.out.contains(name)) << name.toStdString() << "\n" << cards.out.toStdString();
}

TEST_F(DevIdea, AWrongRequestSaysWhyAnswersNonZeroAndWritesNothing) {
    ASSERT_TRUE(QDir().mkpath(path("empty")));
    struct Case {
        QStringList args; // "%1" stands for the scratch folder
        int code;
        QString errorPart;
    };
    const Case cases[] = {
        {{"idea", "%1/a.pim", "Haz9-9", "--lang", "en"}, 2, "no bucket Haz9-9"},
        {{"idea", "%1/none.pim", "Haz1-1", "--lang", "en"}, 1, "cannot read"},
        {{"idea", "%1/a.pim"}, 2, "usage: pim --dev idea"},
        {{"idea", "%1/a.pim", "Haz1-1", "--seed", "many"}, 2, "--seed takes a whole number"},
        {{"idea", "%1/a.pim", "Haz1-1", "--lang", "de"}, 2, "--lang takes en or fr"},
        {{"idea", "%1/a.pim", "Haz1-1", "--program-folder", "%1/empty"}, 1, "no idea folder"},
    };
    const QStringList before = folderState();
    for (const Case &c : cases) {
        QStringList args;
        for (const QString &arg : c.args)
            args << QString(arg).replace("%1", program.path(""));
        SCOPED_TRACE(args.join(' ').toStdString());
        const Result r = pim(args);
        EXPECT_EQ(r.code, c.code);
        EXPECT_TRUE(r.err.contains(c.errorPart)) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
        EXPECT_EQ(folderState(), before) << "nothing written";
    }
}

} // namespace
