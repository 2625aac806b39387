// hazDeck.cpp — reading the idea files and dealing from them.
#include "ideas/hazDeck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "base/trace.h"
#include "base/utf8textfile.h"
#include "geometry/mathAndGraphics.h"

namespace {

const QString extension = QStringLiteral(".u8");

// Spaces typed around a column do not count; the no-break spaces of French typography do, should a
// line ever end with one.
bool isTrimmedSpace(QChar c) {
    // No-break, narrow no-break and figure spaces are kept.
    return c.isSpace() && c != QChar(0x00A0) && c != QChar(0x202F) && c != QChar(0x2007);
}

QString trimColumn(const QString &text) {
    // Only the ends are trimmed; spaces inside the column stay.
    qsizetype begin = 0, end = text.size();
    while (begin < end && isTrimmedSpace(text.at(begin)))
        ++begin;
    while (end > begin && isTrimmedSpace(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

bool isBlank(const QString &line) { return trimColumn(line).isEmpty(); }

QString decodeText(QByteArray bytes) {
    // The byte-order mark is removed both as raw bytes and as a decoded character. readLines then
    // splits the result on '\r' alone.
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    return utf8textfile::withCarriageReturns(text);
}

} // namespace

hazDeck::hazDeck(const QString &dataFolder, const QString &name) {
    // The folder is set before any file is read, and count and the hats are set from the lists
    // only after all are read.
    constructorBefore(dataFolder);
    kind = 1;
    file2deck(name, d[0]);
    constructorAfter();
}

hazDeck::hazDeck(const QString &dataFolder, const QString &fieldFile, const QString &recordFile) {
    constructorBefore(dataFolder);
    kind = 1;
    recordDeck = true;
    file2fields(fieldFile, fields);
    // A missing or empty field file leaves count at -1 and returns before constructorAfter, so no
    // hat is filled and pickOne deals nothing.
    if (fields.uBoundText() < 0) {
        trace::put("ERROR!! file " + fieldFile + " is absent or damaged");
        count = -1;
        return;
    }
    // Records are as many lines long as there are field names.
    file2deckRecord(recordFile, d[0], fields.uBoundText());
    constructorAfter();
}

hazDeck::hazDeck(const QString &dataFolder, const std::array<QString, 5> &names) {
    constructorBefore(dataFolder);
    kind = 5;
    for (size_t i = 0; i < names.size(); ++i)
        file2deck(names[i], d[i]);
    constructorAfter();
}

hazDeck::hazDeck(const QString &dataFolder, const QString &name, int quantity) {
    constructorBefore(dataFolder);
    kind = 3;
    // A quantity of zero or less still deals one text.
    quantityToPick = std::max(1, quantity);
    file2deck(name, d[0]);
    constructorAfter();
}

void hazDeck::constructorBefore(const QString &dataFolder) {
    hazFolder = dataFolder;
    imaFolder.clear();
}

void hazDeck::constructorAfter() {
    if (kind == 5) {
        // The smallest list decides count; a single empty list makes it -1 and the whole deck
        // deals nothing. Each list gets its own hat.
        count = int(d[0].size()) - 1;
        for (size_t i = 0; i < d.size(); ++i) {
            count = std::min(count, int(d[i].size()) - 1);
            hatFill(d[i], hat[i]);
        }
        return;
    }
    count = int(d[0].size()) - 1;
    hatFill(d[0], hat[0]);
}

bool hazDeck::readLines(const QString &name, QStringList &lines) {
    // The flag is set first and cleared only after the whole file has been read, so every early
    // return leaves it set.
    badlyDamaged = true;
    if (hazFolder.isEmpty()) {
        trace::put("hazFolder=nil .... " + name + extension);
        return false;
    }
    const QString path = QDir(hazFolder).filePath(name + extension);
    if (!QFileInfo(path).isFile()) {
        trace::put("fi=nil or NOT fi.exists .... " + name + extension);
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        trace::put("cannot read .... " + path + " (" + file.errorString() + ")");
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        trace::put("cannot read .... " + path + " (" + file.errorString() + ")");
        return false;
    }
    badlyDamaged = false;
    const QString pictures = QDir(hazFolder).filePath(name);
    // With no folder named like the file, imaFolder is empty and PF finds no pictures for its
    // lines.
    imaFolder = QFileInfo(pictures).isDir() ? pictures : QString();
    lines = decodeText(bytes).split(u'\r');
    return true;
}

bool hazDeck::file2deck(const QString &name, std::vector<hazCard> &list) {
    QStringList lines;
    if (!readLines(name, lines)) return false;
    for (const QString &line : lines) {
        if (isBlank(line)) continue;
        // Columns beyond the second are ignored.
        const QStringList columns = line.split(u'\t');
        const QString text = trimColumn(columns.at(0));
        const QString pictureName = columns.size() > 1 ? trimColumn(columns.at(1)) : QString();
        if (pictureName.isEmpty()) {
            list.emplace_back(text);
            continue;
        }
        picFilePtr picture = PF(pictureName);
        // A picture that cannot be found is traced, but the card is still made, with an empty
        // slot.
        if (!picture) trace::put("hazDeck: no picture " + pictureName + " for " + name + extension);
        list.emplace_back(text, picture);
    }
    return true;
}

bool hazDeck::file2fields(const QString &name, hazCard &card) {
    QStringList lines;
    if (!readLines(name, lines)) return false;
    for (const QString &line : lines)
        if (!isBlank(line)) card.add(trimColumn(line));
    return true;
}

bool hazDeck::file2deckRecord(const QString &name, std::vector<hazCard> &list, int lastField) {
    QStringList lines;
    if (!readLines(name, lines)) return false;
    const int n = lastField + 1;
    // With no fields there is nothing to group, so no cards are added.
    if (n <= 0) return true;
    // Blank lines end a block; a block holds whole records back to back, and what is left over
    // cannot be told apart from a record that lost a line, so it is dropped, never shifted into
    // the next record.
    QStringList block;
    int blockStart = 0;
    auto takeBlock = [&](int endLine) {
        const int whole = int(block.size()) / n;
        for (int r = 0; r < whole; ++r) {
            hazCard card;
            for (int f = 0; f < n; ++f)
                card.add(block.at(r * n + f));
            list.push_back(std::move(card));
        }
        const int left = int(block.size()) % n;
        if (left != 0)
            trace::put("hazDeck: incomplete record dropped in " + name + extension + ", lines " +
                       QString::number(blockStart + whole * n + 1) + "-" + QString::number(endLine) + " (" +
                       QString::number(left) + " of " + QString::number(n) + " lines)");
        block.clear();
    };
    for (int i = 0; i < lines.size(); ++i) {
        if (isBlank(lines.at(i))) {
            // The blank line's index is passed as the end line, which is the block's last line
            // counted from 1.
            if (!block.isEmpty()) takeBlock(i);
            continue;
        }
        if (block.isEmpty()) blockStart = i;
        block << trimColumn(lines.at(i));
    }
    // A last block with no blank line after it ends at the end of the file.
    if (!block.isEmpty()) takeBlock(int(lines.size()));
    return true;
}

picFilePtr hazDeck::PF(const QString &pictureName) const {
    if (imaFolder.isEmpty() || pictureName.isEmpty()) return nullptr;
    // A name is a file of the image folder, never a path out of it.
    if (pictureName.contains(u'/') || pictureName.contains(u'\\') || pictureName == "." ||
        pictureName == "..")
        return nullptr;
    auto picture = std::make_shared<picFile>(imaFolder, pictureName);
    // A picture file that fails to load yields nothing, as a missing one does.
    if (picture->tryAndFailed) return nullptr;
    return picture;
}

void hazDeck::hatFill(const std::vector<hazCard> &list, std::vector<int> &hat) {
    hat.resize(list.size());
    for (size_t i = 0; i < hat.size(); ++i)
        hat[i] = int(i);
    // Each position, from the last down, swaps with one chosen by aRandom(i).
    for (int i = int(hat.size()) - 1; i > 0; --i)
        std::swap(hat[size_t(i)], hat[size_t(mathAndGraphics::aRandom(i))]);
}

int hazDeck::hatPick(const std::vector<hazCard> &list, std::vector<int> &hat, const std::vector<int> &avoid) {
    // An empty list yields -1.
    if (list.empty()) return -1;
    if (hat.empty()) {
        hatFill(list, hat);
        // The last index is dealt first: the cards just dealt move to the start, keeping the order.
        std::stable_partition(hat.begin(), hat.end(), [&avoid](int index) {
            return std::find(avoid.begin(), avoid.end(), index) != avoid.end();
        });
    }
    const int index = hat.back();
    hat.pop_back();
    return index;
}

std::optional<hazCard> hazDeck::pickOne() {
    // Count is -1 for an empty first list or a failed field file, so the indexing below never
    // meets an empty list.
    if (count < 0) return std::nullopt;
    if (kind == 3) return pickSome(quantityToPick);
    hazCard card;
    if (kind == 5) {
        for (size_t i = 0; i < d.size(); ++i)
            card.add(d[i][size_t(hatPick(d[i], hat[i]))]);
    } else {
        card = d[0][size_t(hatPick(d[0], hat[0]))];
    }
    traceDeal();
    return card;
}

std::optional<hazCard> hazDeck::pickSome(int quantity) {
    if (count < 0 || d[0].empty()) return std::nullopt;
    hazCard card;
    std::vector<int> taken;
    for (int i = 0; i < quantity; ++i) {
        // taken matters only when the hat runs out during this deal. With one card left in the
        // round, that card is dealt, and the refilled hat keeps it for the round's end.
        const int index = hatPick(d[0], hat[0], taken);
        taken.push_back(index);
        card.add(d[0][size_t(index)]);
    }
    traceDeal();
    return card;
}

void hazDeck::traceDeal() const {
    // The trace shows how many cards of the first list this round has dealt, out of its size.
    trace::put("----HAZARD PICKONE----" + QString::number(dealtInRound()) + " / " +
               QString::number(d[0].size()));
}
