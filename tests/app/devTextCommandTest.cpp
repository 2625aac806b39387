// The developer console's "text" command prints a key's text and a line end.
#include <gtest/gtest.h>

#include <QTextStream>

#include "app/devConsole.h"
#include "base/globWksp.h"

namespace {

struct TextCase {
    QStringList args;
    int code;
    QString out;
};

TEST(DevTextCommand, PrintsTheTextOfTheKeyInTheLanguageAsked) {
    globWksp::theApplicationLanguage = 0;
    const TextCase cases[] = {
        {{"text", "Zon1"}, 0, "Narrative Project\n"},
        {{"text", "zon1", "1"}, 0, QString::fromUtf8("Projet de récit\n")},
        {{"text", "undoRem", "FR"}, 0, QString::fromUtf8("l’effacement de \n")},
        {{"text", "zon1", "en"}, 0, "Narrative Project\n"},
        {{"text", "not a key", "0"}, 1, ""}, // no text has that key: a failure, not the key echoed
        {{"text"}, 2, ""},
        {{"text", "Zon1", "9"}, 2, ""},
        {{"text", "Zon1", "de"}, 2, ""},
    };
    for (const auto &c : cases) {
        QString out, err;
        QTextStream outStream(&out), errStream(&err);
        EXPECT_EQ(devConsole::run(c.args, outStream, errStream), c.code) << c.args.join(' ').toStdString();
        EXPECT_EQ(out, c.out) << c.args.join(' ').toStdString();
    }
}

} // namespace
