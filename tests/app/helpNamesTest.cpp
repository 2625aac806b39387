// What Tadou's pages call a menu item, a button or a label is what the interface shows.
#include "app/commandTable.h"
#include "help/helpSource.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// A name as the pupil reads it, as the help may quote it: no mnemonic mark, and no ellipsis, colon
// or blank at the end.
QString shown(QString name) {
    name.remove(QChar('&')).replace(QString::fromUtf8("…"), "...");
    name = name.trimmed();
    while (name.endsWith(':') || name.endsWith(QChar(0x00A0)) || name.endsWith('.')) name.chop(1);
    return name.trimmed();
}

// Every caption of the menus and every text of the interface, in a language.
QSet<QString> interfaceNames(int language) {
    QSet<QString> names;
    for (const MenuCommand &row : commandTable::rows())
        names.insert(shown(language ? row.french : row.english));
    QFile table(QStringLiteral(PIM_SOURCE_DIR) + "/resources/texts/texts.tsv");
    if (!table.open(QIODevice::ReadOnly)) return names;
    for (const QString &line : QString::fromUtf8(table.readAll()).split('\n')) {
        const QStringList columns = line.split('\t');
        if (columns.size() >= 3 && !line.startsWith('#')) names.insert(shown(columns[1 + language]));
    }
    return names;
}

// The quoted parts of a page: between “ ” in English, « » in French.
QStringList quotedIn(const helpSource::Page &page, int language) {
    QString text;
    for (const auto &paragraph : page.paragraphs)
        for (const auto &run : paragraph.runs)
            text += run.text + ' ';
    static const QRegularExpression english(QString::fromUtf8("“([^”]+)”")),
        french(QString::fromUtf8("«\\s*([^»]+?)\\s*»"));
    QStringList quoted;
    for (auto it = (language ? french : english).globalMatch(text); it.hasNext();)
        quoted << it.next().captured(1);
    return quoted;
}

} // namespace

TEST(HelpNames, ANameTheHelpQuotesIsWrittenAsTheInterfaceWritesIt) {
    for (int language = 0; language <= 1; ++language) {
        const QSet<QString> names = interfaceNames(language);
        QMultiHash<QString, QString> byLowerCase;
        for (const QString &name : names)
            byLowerCase.insert(name.toLower(), name);
        for (const QString &code : helpSource::codes()) {
            const auto page = helpSource::page(code, language);
            ASSERT_TRUE(page);
            for (const QString &quoted : quotedIn(*page, language)) {
                const QString name = shown(quoted);
                const QStringList near = byLowerCase.values(name.toLower());
                if (!near.isEmpty())
                    EXPECT_TRUE(names.contains(name)) << code.toStdString() << " (" << language << "): “"
                                                      << quoted.toStdString() << "” where the interface shows “"
                                                      << near.join("” or “").toStdString() << "”";
            }
        }
    }
}

TEST(HelpNames, TheHelpNamesNoTabTheInterfaceLacks) {
    for (int language = 0; language <= 1; ++language)
        for (const QString &code : helpSource::codes()) {
            const auto page = helpSource::page(code, language);
            for (const auto &paragraph : page->paragraphs)
                for (const auto &run : paragraph.runs)
                    EXPECT_FALSE(run.text.contains(QRegularExpression("\\bINDEX\\b")))
                        << code.toStdString() << ": " << run.text.toStdString();
        }
}
