// hazLook.cpp — the idea dialog's colours and a show card's wrapped lines.
#include "ideas/hazLook.h"

#include "base/globWksp.h"
#include "docframe/docTexts.h"
#include "geometry/bGraphics.h"
#include "geometry/mathAndGraphics.h"

namespace hazLook {

QString text(const QString &key) { return docTexts::text(key); }
QColor listColour() { return mathAndGraphics::HSB(230, 90, 40); }
QColor headingColour() { return mathAndGraphics::HSB(230, 40, 80); }
QColor cardTextColour() { return mathAndGraphics::HSB(35, 62, 22); }
QColor cardSoftColour() { return mathAndGraphics::HSB(35, 62, 62); }

// Greedy wrapping: a word joins the line while the measured result fits the room; otherwise the
// line is closed and the word starts the next.
QStringList wrap(bGraphics &g, const QString &paragraph, double width, double firstIndent) {
    QStringList lines;
    QString line;
    for (const QString &word : paragraph.split(u' ', Qt::SkipEmptyParts)) {
        const QString tried = line.isEmpty() ? word : line + u' ' + word;
        // Only the first line's room is reduced by firstIndent.
        const double room = width - (lines.isEmpty() ? firstIndent : 0);
        // An empty line takes its word at any width, so an over-long word stands alone.
        if (!line.isEmpty() && g.stringWidth(tried) > room) {
            lines << line;
            line = word;
        } else {
            line = tried;
        }
    }
    // An empty paragraph still gives one empty line, which drawLines spaces like any other.
    if (!line.isEmpty() || lines.isEmpty()) lines << line;
    return lines;
}

double drawLines(bGraphics &g, const std::vector<hazLine> &lines, double x, double y, double width,
                 double bottom, double scale, bool measureOnly) {
    for (const hazLine &l : lines) {
        g.textSettings(globWksp::theFontWriting, l.size * scale, l.bold, l.italic, false);
        g.setForeColor(l.colour);
        // Type of 30 points or more gets 3 scaled units of leading, smaller type 1.
        const double lineHeight = g.textHeight() + (l.size >= 30 ? 3 : 1) * scale;
        const QStringList wrapped = wrap(g, l.text, width, l.indent * scale);
        for (qsizetype i = 0; i < wrapped.size(); ++i) {
            // A line may overrun bottom by a third of its height; beyond that drawing stops,
            // answering the y reached.
            if (y + lineHeight > bottom + lineHeight / 3) return y;
            const double indent = i == 0 ? l.indent * scale : 0;
            const double lw = g.stringWidth(wrapped[i]);
            const double lx = l.align == 2 ? x + (width - lw) / 2 : x + indent;
            // Type scaled below 5 points takes its room but is not drawn.
            if (!measureOnly && l.size * scale >= 5) g.drawString(wrapped[i], lx, y + g.textAscent());
            y += lineHeight;
        }
    }
    return y;
}

} // namespace hazLook
