// pdfLinks.h — clickable areas added to a finished PDF: a link to a place in the same document or
// to another PDF file beside it. Qt's painter writes text and pictures but no jumps inside a
// document, so the links are appended as an incremental update (new objects, a new cross-reference
// section and a trailer pointing back to the first): the bytes already written stay as they are.
#pragma once
#include <QByteArray>
#include <QRectF>
#include <QString>
#include <vector>

namespace pdfLinks {

struct Link {
    int page = 0;       // the page the area lies on, from 0
    QRectF area;        // in points from the page's top-left corner, y downwards
    int toPage = -1;    // a place in this document: the page, from 0 …
    double toTop = 0;   // … and the height on it, in points from the top, shown at the window's top
    QString toFile;     // or another PDF in the same folder (toPage < 0), opened at its first page
};

// The document with the links added. An empty answer, and why, when the document is not laid out
// as expected (no cross-reference table, a page without its list of annotations, a link to a page
// it does not have).
QByteArray addLinks(const QByteArray &pdf, const std::vector<Link> &links, QString *why = nullptr);

} // namespace pdfLinks
