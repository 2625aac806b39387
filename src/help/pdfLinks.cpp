// pdfLinks.cpp — links appended to a PDF as an incremental update: one annotation object per link,
// each page's list of annotations written again with the new ones after the old, a cross-reference
// section for the objects written, and a trailer that points back to the previous one.
#include "help/pdfLinks.h"

#include <QMap>
#include <QRegularExpression>

namespace pdfLinks {
namespace {

struct PageInfo {
    int object = 0;       // the page object's number
    int annots = 0;       // the number of its annotation list's object
    double height = 0;    // of its media box, in points
    QByteArray oldAnnots; // the references the list held
};

bool fail(QString *why, const QString &text) {
    if (why) *why = text;
    return false;
}

// The body of object n ("n 0 obj" up to "endobj"), the last one written when it was written again.
QByteArray objectBody(const QByteArray &pdf, int n) {
    const QByteArray head = QByteArray::number(n) + " 0 obj";
    qsizetype at = -1, from = 0;
    while ((from = pdf.indexOf(head, from)) >= 0) {
        // The header must start a line, so "12 0 obj" is not found inside "112 0 obj".
        if (from == 0 || pdf.at(from - 1) == '\n' || pdf.at(from - 1) == '\r') at = from;
        from += head.size();
    }
    if (at < 0) return {};
    const qsizetype begin = at + head.size();
    // The body ends at the first "endobj" after the header.
    const qsizetype end = pdf.indexOf("endobj", begin);
    return end < 0 ? QByteArray() : pdf.mid(begin, end - begin);
}

int reference(const QByteArray &body, const char *key) {
    // "/Root 1 0 R" gives 1. An absent key gives 0, and only generation 0 is read.
    const QRegularExpression re(QString("/%1\\s+(\\d+)\\s+0\\s+R").arg(key));
    const auto m = re.match(QString::fromLatin1(body));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

bool readPages(const QByteArray &pdf, const QByteArray &trailer, std::vector<PageInfo> &pages, QString *why) {
    // The trailer's /Root leads to the catalogue, its /Pages to the page tree, and its /Kids to
    // the pages. Each kid must be a page with /Annots already a reference to an array object,
    // since the update writes that object again and leaves the page alone.
    const int root = reference(trailer, "Root");
    const int tree = root ? reference(objectBody(pdf, root), "Pages") : 0;
    const QByteArray treeBody = tree ? objectBody(pdf, tree) : QByteArray();
    const qsizetype kids = treeBody.indexOf("/Kids");
    const qsizetype open = kids < 0 ? -1 : treeBody.indexOf('[', kids);
    const qsizetype close = open < 0 ? -1 : treeBody.indexOf(']', open);
    if (close < 0) return fail(why, "no page tree");
    static const QRegularExpression ref("(\\d+)\\s+0\\s+R");
    auto it = ref.globalMatch(QString::fromLatin1(treeBody.mid(open + 1, close - open - 1)));
    while (it.hasNext()) {
        PageInfo page;
        page.object = it.next().captured(1).toInt();
        const QByteArray body = objectBody(pdf, page.object);
        if (!body.contains("/Type /Page")) return fail(why, "a page tree that is not flat");
        page.annots = reference(body, "Annots");
        if (page.annots == 0) return fail(why, QString("page %1 has no list of annotations").arg(pages.size() + 1));
        const QByteArray list = objectBody(pdf, page.annots);
        // The references between the first "[" and the last "]" are kept to be written back first.
        const qsizetype a = list.indexOf('['), b = list.lastIndexOf(']');
        if (a < 0 || b < a) return fail(why, "an annotation list that is not an array");
        page.oldAnnots = list.mid(a + 1, b - a - 1).trimmed();
        static const QRegularExpression box("/MediaBox\\s*\\[\\s*([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)");
        const auto m = box.match(QString::fromLatin1(body));
        if (!m.hasMatch()) return fail(why, "a page without its size");
        // The upper y minus the lower y: a box [0 0 595 842] gives 842.
        page.height = m.captured(4).toDouble() - m.captured(2).toDouble();
        pages.push_back(page);
    }
    return pages.empty() ? fail(why, "no page") : true;
}

QByteArray number(double v) { return QByteArray::number(v, 'f', 2); }

// A PDF string: the bytes of the text, with the backslash and both parentheses escaped.
QByteArray pdfString(const QString &text) {
    // The text goes in as UTF-8 bytes; only the three characters that would end or break the
    // string are escaped.
    QByteArray out = "(";
    for (const char c : text.toUtf8()) {
        if (c == '\\' || c == '(' || c == ')') out += '\\';
        out += c;
    }
    return out + ")";
}

} // namespace

QByteArray addLinks(const QByteArray &pdf, const std::vector<Link> &links, QString *why) {
    // No links give the input back. Every link is checked before anything is written, so a failure
    // returns an empty array with nothing half done.
    if (links.empty()) return pdf;
    if (!pdf.startsWith("%PDF")) return fail(why, "not a PDF"), QByteArray();
    const qsizetype start = pdf.lastIndexOf("startxref");
    const qsizetype trailerAt = pdf.lastIndexOf("trailer");
    if (start < 0 || trailerAt < 0 || trailerAt > start)
        return fail(why, "no cross-reference table"), QByteArray();
    const QByteArray trailer = pdf.mid(trailerAt, start - trailerAt);
    // The number after the last "startxref" is the offset of the previous cross-reference section,
    // which the new trailer names as /Prev.
    const long long previous = pdf.mid(start + 9).trimmed().split('\n').value(0).trimmed().toLongLong();
    static const QRegularExpression sizeRe("/Size\\s+(\\d+)");
    const auto size = sizeRe.match(QString::fromLatin1(trailer));
    if (!size.hasMatch() || previous <= 0) return fail(why, "a trailer without its size"), QByteArray();
    std::vector<PageInfo> pages;
    if (!readPages(pdf, trailer, pages, why)) return {};
    const int count = int(pages.size());
    for (const Link &link : links) {
        if (link.page < 0 || link.page >= count)
            return fail(why, QString("a link on page %1 of %2").arg(link.page + 1).arg(count)), QByteArray();
        if (link.toFile.isEmpty() && (link.toPage < 0 || link.toPage >= count))
            return fail(why, QString("a link to page %1 of %2").arg(link.toPage + 1).arg(count)), QByteArray();
    }

    QByteArray out = pdf;
    // A newline before the new objects makes each "n 0 obj" start a line, which objectBody needs
    // to find them again.
    if (!out.endsWith('\n')) out += '\n';
    QMap<int, qsizetype> offsets;
    // New objects are numbered from the old /Size, the first unused number.
    int next = size.captured(1).toInt();
    QMap<int, QByteArray> added; // page → the references of its new annotations
    for (const Link &link : links) {
        const PageInfo &on = pages[size_t(link.page)];
        const QRectF r = link.area;
        QByteArray target;
        if (link.toFile.isEmpty()) {
            const PageInfo &to = pages[size_t(link.toPage)];
            // PDF y grows upward from the bottom, while link areas measure down from the top:
            // height 842 and toTop 100 give 742.
            target = "/Dest [" + QByteArray::number(to.object) + " 0 R /XYZ null " +
                     number(to.height - link.toTop) + " null]";
        } else {
            // GoToR opens the named file at its first page, fitted to the window.
            target = "/A << /S /GoToR /F " + pdfString(link.toFile) + " /D [0 /Fit] >>";
        }
        const int n = next++;
        offsets[n] = out.size();
        // The rectangle is flipped the same way: an area from top 100 to bottom 120 on a page 842
        // high gives y from 722 to 742. A border of zero draws no frame.
        out += QByteArray::number(n) + " 0 obj\n<< /Type /Annot /Subtype /Link /Rect [" + number(r.left()) + ' ' +
               number(on.height - r.bottom()) + ' ' + number(r.right()) + ' ' + number(on.height - r.top()) +
               "] /Border [0 0 0] " + target + " >>\nendobj\n";
        // Keyed by page, so each page's list is written once, with all its new links.
        added[link.page] += ' ' + QByteArray::number(n) + " 0 R";
    }
    for (auto it = added.cbegin(); it != added.cend(); ++it) {
        const PageInfo &page = pages[size_t(it.key())];
        offsets[page.annots] = out.size();
        // The list keeps its old number, so the page's /Annots reference now leads to this newer
        // copy: old references first, then the new ones.
        out += QByteArray::number(page.annots) + " 0 obj\n[" +
               (page.oldAnnots.isEmpty() ? QByteArray() : ' ' + page.oldAnnots) + it.value() + " ]\nendobj\n";
    }
    const qsizetype xref = out.size();
    out += "xref\n";
    // One subsection per object, in ascending order (QMap). Each entry is 20 bytes: a 10-digit
    // offset, generation 00000, "n", a blank and a newline.
    for (auto it = offsets.cbegin(); it != offsets.cend(); ++it)
        out += QByteArray::number(it.key()) + " 1\n" + QByteArray::number(it.value()).rightJustified(10, '0') +
               " 00000 n \n";
    QByteArray keep; // what the new trailer repeats of the old: the catalogue and the document's information
    for (const char *key : {"Root", "Info"})
        if (const int n = reference(trailer, key)) keep += QByteArray(" /") + key + ' ' + QByteArray::number(n) + " 0 R";
    // /Size is one past the highest new number, and /Prev keeps the earlier sections, and the
    // objects they list, in reach of readers.
    out += "trailer\n<< /Size " + QByteArray::number(next) + keep + " /Prev " + QByteArray::number(previous) +
           " >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return out;
}

} // namespace pdfLinks
