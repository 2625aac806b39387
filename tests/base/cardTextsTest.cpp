// The vocabulary and strategy cards a new document is filled with: their texts, read through the
// dictionary as the card views read them, are complete and well formed in both languages.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <iterator>
#include <vector>

#include "base/globWksp.h"
#include "base/macRoman.h"

namespace {

using globWksp::MU;

const int kEnglish = 0;
const int kFrench = 1;

// The vocabulary themes as the workspace lists them: name, number of list keys, and the word of
// the card in each language.
struct Theme {
    const char *name;
    int count;
    const char *english;
    const char *french;
};

const Theme kThemes[] = {
    {"DIRE", 5, "To say", "Dire"},
    {"FAIRE", 1, "To make / To do", "Faire"},
    {"AVOIR", 5, "To have", "Avoir"},
    {"VUE", 5, "Five senses - Seeing", "Cinq sens – la vue"},
    {"OUIE", 7, "Five senses - Hearing", "Cinq sens – l’ouïe"},
    {"GOUT", 9, "Five senses - Tasting", "Cinq sens – le goût"},
    {"TOUCHER", 3, "Five senses - Touching", "Cinq sens – le toucher"},
    {"ODORAT", 7, "Five senses - Smelling", "Cinq sens – l’odorat"},
    {"EMOTION", 9, "Emotions", "Les émotions"},
    {"PHYSIQUE", 3, "Physical description", "Description physique"},
    {"BEAU", 3, "Beautiful / Ugly", "Beau / Laid"},
    {"PETIT", 3, "Big / Small", "Petit / Grand"},
    {"GENTIL", 3, "Kind / Mean", "Gentil / Méchant"},
    {"INTELL", 1, "Intelligent / Dull", "Intelligent / Niais"},
    {"COURAG", 1, "Brave / Cowardly", "Courageux / Peureux"},
    {"CALME", 3, "Energetic / Calm", "Énergique / Calme"},
    {"FARCEUR", 3, "Joker / Grumpy", "Farceur / Grincheux"},
    {"AUTRES", 7, "Other strengths / Weaknesses", "Autres caractéristiques"},
};

struct StrategyTopic {
    const char *name;
    const char *english;
    const char *french;
};

const StrategyTopic kTopics[] = {
    {"PSEUL", "Prepositions for Transportation", "Participe passé employé seul"},
    {"PETRE", "Masculine and Feminine", "Participe passé employé avec être"},
    {"PAVOIR", "Special Plurals", "Participe passé employé avec avoir"},
};

// One strategy card of one language: the numbers of explanation, example and comment lines.
struct StrategyCounts {
    QString name;
    int lines[3] = {0, 0, 0};
};

std::vector<StrategyCounts> strategyHeads(int language) {
    std::vector<StrategyCounts> heads;
    for (const QString &entry : MU("theStrategieHeads", language).split(u',')) {
        const QStringList parts = entry.split(u'.');
        StrategyCounts head;
        head.name = parts.value(0);
        for (int part = 0; part < 3; ++part)
            head.lines[part] = parts.value(part + 1).toInt();
        heads.push_back(head);
    }
    return heads;
}

QString strategyKey(const QString &name, int part, int line) {
    return "ex" + name + QString::number(part + 1) + "." + QString::number(line);
}

// A key of the table answers its text, possibly empty; a missing key answers itself.
bool isDefined(const QString &key, int language) { return MU(key, language) != key; }

// What is wrong with a word list, or an empty string: 6 to 15 comma-separated items, none empty,
// none repeated, the first optionally after a short heading ("Softly: whisper").
QString listFault(const QString &text) {
    const QStringList items = text.split(u',');
    if (items.size() < 6 || items.size() > 15) return QString::number(items.size()) + " items";
    QSet<QString> seen;
    for (qsizetype i = 0; i < items.size(); ++i) {
        QString item = items.at(i).trimmed();
        if (i == 0 && item.contains(u':')) item = item.section(u':', 1).trimmed();
        if (item.isEmpty()) return "an empty item";
        if (i > 0 && !items.at(i).startsWith(u' ')) return "no blank after a comma before \"" + item + "\"";
        if (seen.contains(item.toCaseFolded())) return "\"" + item + "\" twice";
        seen.insert(item.toCaseFolded());
    }
    return {};
}

// What is wrong with any card text, or an empty string.
QString textFault(const QString &text, int language) {
    static const QRegularExpression keyName(QStringLiteral("\\bex[A-Z]{3,}|theStrategieHeads"));
    static const QRegularExpression markup(QStringLiteral("[<>{}\\[\\]\\\\@#|\\t\\n\\r]|TODO|XXX|\\s\\s"));
    // French puts a non-breaking space before these signs and after «, never an ordinary one.
    static const QRegularExpression frenchSpacing(QStringLiteral("[^\\x{00a0}][:;?!»]|«[^\\x{00a0}]"));
    if (text != text.trimmed()) return "blanks at an end";
    if (keyName.match(text).hasMatch()) return "a key name";
    if (const auto found = markup.match(text); found.hasMatch()) return "markup \"" + found.captured() + "\"";
    if (!macRoman::canEncode(text)) return "characters the text export cannot write";
    if (language == kFrench) {
        if (const auto found = frenchSpacing.match(text); found.hasMatch())
            return "French spacing at \"" + found.captured() + "\"";
        if (text.contains(u'\'')) return "a straight apostrophe"; // French writes ’
    }
    return {};
}

std::string where(const QString &key, int language) {
    return (key + (language == kEnglish ? " (English)" : " (French)")).toStdString();
}

class CardTexts : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(globWksp::initGlobWkspTranslationDictionary()); }
};

TEST_F(CardTexts, VocabularyCardsHaveTheirWordsAndWellFormedLists) {
    for (const Theme &theme : kThemes) {
        const QString head = QString("ex") + theme.name;
        EXPECT_EQ(MU(head, kEnglish), QString::fromUtf8(theme.english)) << head.toStdString();
        EXPECT_EQ(MU(head, kFrench), QString::fromUtf8(theme.french)) << head.toStdString();
        bool previousWasSeparator = true; // a card begins with a list
        for (int i = 1; i <= theme.count; ++i) {
            const QString key = head + QString::number(i);
            const QString english = MU(key, kEnglish);
            const QString french = MU(key, kFrench);
            ASSERT_TRUE(isDefined(key, kEnglish) && isDefined(key, kFrench)) << key.toStdString() << " missing";
            // A blank line between groups is empty in both languages, or the groups would not line up.
            EXPECT_EQ(english.isEmpty(), french.isEmpty()) << key.toStdString() << ": a separator in one language only";
            const bool separator = english.isEmpty() && french.isEmpty();
            if (separator) {
                EXPECT_FALSE(previousWasSeparator) << key.toStdString() << ": a separator with no list before it";
                EXPECT_LT(i, theme.count) << key.toStdString() << ": a separator ends the card";
            }
            previousWasSeparator = separator;
            for (int language : {kEnglish, kFrench}) {
                const QString text = MU(key, language);
                if (text.isEmpty()) continue;
                const QString fault = listFault(text);
                EXPECT_TRUE(fault.isEmpty()) << where(key, language) << ": " << fault.toStdString();
            }
        }
        EXPECT_FALSE(isDefined(head + QString::number(theme.count + 1), kEnglish))
            << head.toStdString() << " has more lists than the card shows";
    }
}

TEST_F(CardTexts, StrategyCardsHaveEveryLineTheirLanguageCountsAndNoOther) {
    EXPECT_EQ(MU("theStrategieHeads", kEnglish), "PSEUL.20.1.1,PETRE.16.1.1,PAVOIR.34.1.1");
    EXPECT_EQ(MU("theStrategieHeads", kFrench), "PSEUL.20.1.1,PETRE.16.1.1,PAVOIR.34.12.1");
    const std::vector<StrategyCounts> heads[2] = {strategyHeads(kEnglish), strategyHeads(kFrench)};
    ASSERT_EQ(heads[kEnglish].size(), std::size(kTopics));
    ASSERT_EQ(heads[kFrench].size(), std::size(kTopics));
    for (size_t card = 0; card < std::size(kTopics); ++card) {
        const StrategyTopic &topic = kTopics[card];
        const QString head = QString("ex") + topic.name;
        EXPECT_EQ(MU(head, kEnglish), QString::fromUtf8(topic.english));
        EXPECT_EQ(MU(head, kFrench), QString::fromUtf8(topic.french));
        for (int language : {kEnglish, kFrench}) {
            const StrategyCounts &mine = heads[language][card];
            const StrategyCounts &other = heads[1 - language][card];
            ASSERT_EQ(mine.name, topic.name);
            for (int part = 0; part < 3; ++part) {
                ASSERT_GT(mine.lines[part], 0) << topic.name << " part " << part + 1;
                // Lines past this language's count belong to the other language's card only.
                const int last = std::max(mine.lines[part], other.lines[part]);
                for (int line = 1; line <= last; ++line) {
                    const QString key = strategyKey(topic.name, part, line);
                    ASSERT_TRUE(isDefined(key, language)) << where(key, language) << " missing";
                    if (line <= mine.lines[part])
                        EXPECT_FALSE(MU(key, language).isEmpty()) << where(key, language) << " is empty";
                    else
                        EXPECT_TRUE(MU(key, language).isEmpty()) << where(key, language) << " is not shown";
                }
                EXPECT_FALSE(isDefined(strategyKey(topic.name, part, last + 1), language))
                    << where(strategyKey(topic.name, part, last + 1), language) << " is never shown";
            }
        }
    }
}

TEST_F(CardTexts, NoCardTextShowsAKeyNameOrMarkup) {
    QStringList keys;
    for (const Theme &theme : kThemes) {
        keys << QString("ex") + theme.name;
        for (int i = 1; i <= theme.count; ++i)
            keys << QString("ex") + theme.name + QString::number(i);
    }
    const std::vector<StrategyCounts> english = strategyHeads(kEnglish), french = strategyHeads(kFrench);
    for (size_t card = 0; card < english.size() && card < french.size(); ++card) {
        keys << "ex" + english[card].name;
        for (int part = 0; part < 3; ++part)
            for (int line = 1; line <= std::max(english[card].lines[part], french[card].lines[part]); ++line)
                keys << strategyKey(english[card].name, part, line);
    }
    ASSERT_GT(keys.size(), 96 + 3 + 40);
    for (const QString &key : keys)
        for (int language : {kEnglish, kFrench}) {
            const QString text = MU(key, language);
            EXPECT_NE(text, key) << where(key, language) << " missing";
            const QString fault = textFault(text, language);
            EXPECT_TRUE(fault.isEmpty()) << where(key, language) << ": " << fault.toStdString() << " in \""
                                         << text.toStdString() << "\"";
        }
}

TEST(CardTextChecks, CatchTheFaultsTheyAreFor) {
    EXPECT_EQ(listFault("Softly: whisper, murmur, mumble, mutter, sigh, hum"), "");
    EXPECT_EQ(listFault("whisper, murmur, mumble"), "3 items");
    EXPECT_EQ(listFault("whisper, murmur, , mumble, mutter, sigh, hum"), "an empty item");
    EXPECT_EQ(listFault("Softly:, murmur, mumble, mutter, sigh, hum"), "an empty item");
    EXPECT_EQ(listFault("whisper, murmur, mumble, Murmur, sigh, hum"), "\"Murmur\" twice");
    EXPECT_EQ(listFault("whisper,murmur, mumble, mutter, sigh, hum"), "no blank after a comma before \"murmur\"");
    EXPECT_EQ(textFault("see exDIRE3", kEnglish), "a key name");
    EXPECT_EQ(textFault("a <b>bold</b> word", kEnglish), "markup \"<\"");
    EXPECT_EQ(textFault("one  two", kEnglish), "markup \"  \"");
    EXPECT_EQ(textFault("trailing ", kEnglish), "blanks at an end");
    EXPECT_EQ(textFault("bus → buses", kEnglish), "characters the text export cannot write");
    EXPECT_EQ(textFault(QString::fromUtf8("Doucement : chuchoter"), kFrench), "French spacing at \" :\"");
    EXPECT_EQ(textFault(QString::fromUtf8("Doucement: chuchoter"), kFrench), "French spacing at \"t:\"");
    EXPECT_EQ(textFault(QString::fromUtf8("« Qui\u00a0?\u00a0»"), kFrench), "French spacing at \"« \"");
    EXPECT_EQ(textFault(QString::fromUtf8("le pronom «\u00a0l’\u00a0»"), kFrench), "");
    EXPECT_EQ(textFault(QString::fromUtf8("le pronom «\u00a0l'\u00a0»"), kFrench), "a straight apostrophe");
    EXPECT_EQ(textFault("I can't", kEnglish), "");
    EXPECT_EQ(textFault(QString::fromUtf8("Doucement\u00a0: chuchoter"), kFrench), "");
}

} // namespace
