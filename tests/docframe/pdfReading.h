// pdfReading.h — what a printed PDF holds, read with poppler's own tools (pdfinfo, pdftotext):
// the page count, the text of a page, and each word with its box on its page, in points from the
// paper's top-left corner.
#pragma once
#include <QList>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace pdfReading {

// The tool's standard output; empty (and ok false) when it could not run or failed.
inline QString run(const QString &tool, const QStringList &arguments, bool *ok = nullptr) {
    QProcess p;
    p.start(tool, arguments);
    const bool done = p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (ok) *ok = done;
    return done ? QString::fromUtf8(p.readAllStandardOutput()) : QString();
}

// -1 when pdfinfo could not read the file.
inline int pageCount(const QString &path) {
    static const QRegularExpression pages(QStringLiteral(R"(^Pages:\s+(\d+)\s*$)"),
                                          QRegularExpression::MultilineOption);
    const auto m = pages.match(run(QStringLiteral("pdfinfo"), {path}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The text of one page (1-based), as pdftotext reads it.
inline QString pageText(const QString &path, int page) {
    return run(QStringLiteral("pdftotext"),
               {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page),
                QStringLiteral("-layout"), path, QStringLiteral("-")});
}

struct word {
    QString text;
    QRectF box; // points, from the top-left of the paper
};
struct page {
    QSizeF size; // points
    QList<word> words;
};

inline QList<page> words(const QString &path) {
    const QString html =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    static const QRegularExpression pageTag(
        QStringLiteral(R"re(<page width="([\d.]+)" height="([\d.]+)">)re"));
    static const QRegularExpression wordTag(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    QList<page> pages;
    qsizetype at = 0;
    while (true) {
        const auto p = pageTag.match(html, at);
        if (!p.hasMatch()) break;
        const auto next = pageTag.match(html, p.capturedEnd());
        const qsizetype end = next.hasMatch() ? next.capturedStart() : html.size();
        page pg{QSizeF(p.captured(1).toDouble(), p.captured(2).toDouble()), {}};
        auto it = wordTag.globalMatch(html.mid(p.capturedEnd(), end - p.capturedEnd()));
        while (it.hasNext()) {
            const auto w = it.next();
            pg.words.push_back(
                {w.captured(5), QRectF(QPointF(w.captured(1).toDouble(), w.captured(2).toDouble()),
                                       QPointF(w.captured(3).toDouble(), w.captured(4).toDouble()))});
        }
        pages.push_back(pg);
        at = end;
    }
    return pages;
}

} // namespace pdfReading
