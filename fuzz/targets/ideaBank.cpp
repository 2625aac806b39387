// ideaBank.cpp — an idea bank file read as a list deck and as the records of a two-field deck. A
// list gives one card per line that has a text, its texts on one line without spaces around; a record deck
// gives cards of exactly two texts; dealing from a deck that has cards gives one of them.
#include "fuzzTargets.h"

#include "ideas/hazDeck.h"

namespace fuzzTargets {

namespace {
QString cardProblem(const hazCard &card) {
    for (const QString &text : card.txt)
        if (text.contains(u'\n') || text.contains(u'\r') || text.startsWith(u' ') || text.endsWith(u' '))
            return QStringLiteral("the card text \"%1\" is not one line without spaces around").arg(text.left(40));
    return {};
}
} // namespace

QString ideaBank(const uint8_t *data, size_t size) {
    const QByteArray bytes = bytesOf(data, size);
    if (writeScratch(QStringLiteral("ideas.u8"), bytes).isEmpty() ||
        writeScratch(QStringLiteral("ideasFLD.u8"), "Name\nTrait\n").isEmpty())
        return {};
    hazDeck list(scratchFolder(), QStringLiteral("ideas"));
    if (list.badlyDamaged) return QStringLiteral("a readable list reads as damaged");
    if (list.count != int(list.d[0].size()) - 1)
        return QStringLiteral("a list of %1 cards counts %2").arg(list.d[0].size()).arg(list.count);
    const qsizetype lines = QString::fromUtf8(bytes).count(u'\n') + QString::fromUtf8(bytes).count(u'\r') + 1;
    if (qsizetype(list.d[0].size()) > lines)
        return QStringLiteral("%1 cards from %2 lines").arg(list.d[0].size()).arg(lines);
    for (const auto &card : list.d[0])
        if (QString problem = cardProblem(card); !problem.isEmpty()) return problem;
    const auto dealt = list.pickOne();
    if (dealt.has_value() != !list.d[0].empty()) return QStringLiteral("dealing from the list went wrong");

    hazDeck records(scratchFolder(), QStringLiteral("ideasFLD"), QStringLiteral("ideas"));
    for (const auto &card : records.d[0]) {
        if (card.txt.size() != 2) return QStringLiteral("a record of %1 texts").arg(card.txt.size());
        if (QString problem = cardProblem(card); !problem.isEmpty()) return problem;
    }
    return {};
}

} // namespace fuzzTargets
