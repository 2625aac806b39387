// storyEbook.cpp — a story as an EPUB 3 e-book.
#include "ebook/storyEbook.h"

#include "ebook/zipWriter.h"

#include <QBuffer>
#include <QStringList>

namespace storyEbook {
namespace {

// The body is inserted as it is, so callers pass markup they have already built and escaped. The
// language fills both xml:lang and lang. The style sheet is linked by a bare name because every
// page sits beside style.css under OEBPS/.
QString xhtmlPage(const story &s, const QString &title, const QString &body, const QString &bodyClass = {}) {
    QString page;
    page += QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE html>\n");
    page += QStringLiteral("<html xmlns=\"http://www.w3.org/1999/xhtml\" xmlns:epub=\"http://www.idpf.org/2007/ops\" "
                           "xml:lang=\"%1\" lang=\"%1\">\n")
                .arg(s.language);
    page += QStringLiteral("<head>\n<meta charset=\"UTF-8\"/>\n<title>") + xmlEscaped(title) +
            QStringLiteral("</title>\n<link rel=\"stylesheet\" type=\"text/css\" href=\"style.css\"/>\n</head>\n");
    page += bodyClass.isEmpty() ? QStringLiteral("<body>\n")
                                : QStringLiteral("<body class=\"") + bodyClass + QStringLiteral("\">\n");
    page += body;
    page += QStringLiteral("</body>\n</html>\n");
    return page;
}

// Returns empty when saving fails, and callers take an empty result as "no picture".
QByteArray pngOf(const QImage &image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) return {};
    return bytes;
}

QString paragraphMarkup(const paragraph &p) {
    // A blank or whitespace-only paragraph becomes a non-breaking space, so its element is never
    // empty.
    const QString content = p.xhtml.trimmed().isEmpty() ? QStringLiteral("&#160;") : p.xhtml;
    switch (p.kind) {
    case paragraphKind::chapter:
        return QStringLiteral("<h1 class=\"chapter\">") + content + QStringLiteral("</h1>\n");
    case paragraphKind::excerpt:
        return QStringLiteral("<p class=\"excerpt\">") + content + QStringLiteral("</p>\n");
    case paragraphKind::text:
        break;
    }
    // Text paragraphs, and any kind not listed in the switch, end up here.
    return QStringLiteral("<p class=\"text\">") + content + QStringLiteral("</p>\n");
}

// The story's own css is appended after these rules, so at equal specificity its rules come later
// in the cascade and win.
const char *baseCss = R"(body { font-family: serif; line-height: 1.4; margin: 0 1em; }
.cover, .back { text-align: center; }
.cover img { max-width: 100%; max-height: 60vh; }
.cover .title { font-size: 2em; font-weight: bold; margin: 0.6em 0 0.3em 0; }
.cover .author { font-size: 1.2em; letter-spacing: 0.2em; text-transform: uppercase; margin: 0.3em 0; }
.cover .genre { font-style: italic; margin: 0.3em 0; }
.back .summary { text-align: justify; margin: 1em 0; }
.back img { max-width: 40%; }
.back .biography { font-style: italic; text-align: justify; }
div.picture { text-align: center; margin: 1em 0; page-break-inside: avoid; }
div.picture img { max-width: 100%; }
nav ol { list-style: none; padding-left: 0; }
)";

struct manifestItem {
    // Becomes one item in the package manifest; an empty properties value writes no properties
    // attribute.
    QString id, href, type, properties;
};

} // namespace

QString xmlEscaped(const QString &text) {
    QString out = text.toHtmlEscaped(); // & < > "
    // toHtmlEscaped leaves the apostrophe alone, so it is added here. This lets the text stand in
    // attributes quoted either way; for example, "it's <b>" becomes "it&#39;s &lt;b&gt;".
    out.replace(QLatin1Char('\''), QLatin1String("&#39;"));
    return out;
}

std::vector<chapterCut> chaptersOf(const story &s) {
    std::vector<chapterCut> cuts;
    const int n = int(s.paragraphs.size());
    int start = 0;
    QString title = s.title;
    // The loop runs to n inclusive, and i == n acts as a final heading that closes the last
    // chapter.
    for (int i = 0; i <= n; ++i) {
        const bool heading = i < n && s.paragraphs[size_t(i)].kind == paragraphKind::chapter;
        if (!heading && i < n) continue;
        // A range is kept only when it is non-empty, except that a story with no cuts still gets
        // one. For example, paragraphs [text, chapter "One", text] give {story title, 0, 1} and
        // {"One", 1, 3}; with no paragraphs at all the result is {story title, 0, 0}.
        if (i > start || (i == n && cuts.empty())) cuts.push_back({title, start, i});
        if (heading) {
            start = i;
            // The heading paragraph opens its own chapter, and a heading with no text falls back
            // to the story's title.
            title = s.paragraphs[size_t(i)].plain.simplified();
            if (title.isEmpty()) title = s.title;
        }
    }
    return cuts;
}

QByteArray epub(const story &s) {
    zipWriter zip(s.modified);
    // The type first and stored as it is, so that the file says what it is in its first bytes.
    zip.addStored(QStringLiteral("mimetype"), QByteArrayLiteral("application/epub+zip"));
    // The container points to OEBPS/content.opf, which is written last, once the whole manifest
    // and spine are known.
    zip.addDeflated(QStringLiteral("META-INF/container.xml"),
                    QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                      "<container version=\"1.0\" xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\">\n"
                                      "<rootfiles>\n"
                                      "<rootfile full-path=\"OEBPS/content.opf\" media-type=\"application/oebps-package+xml\"/>\n"
                                      "</rootfiles>\n</container>\n"));
    std::vector<manifestItem> manifest;
    QStringList spine;
    const auto addFile = [&](const QString &id, const QString &href, const QString &type, const QByteArray &bytes,
                             const QString &properties = {}) {
        // PNG data is stored as it is. For other files, addDeflated itself falls back to storing
        // them when packing does not make them smaller.
        if (type.startsWith(QLatin1String("image/")))
            zip.addStored(QStringLiteral("OEBPS/") + href, bytes); // already packed
        else
            zip.addDeflated(QStringLiteral("OEBPS/") + href, bytes);
        // The manifest keeps the order in which files are added, and the package lists them in
        // that order.
        manifest.push_back({id, href, type, properties});
    };
    const QString xhtml = QStringLiteral("application/xhtml+xml");

    addFile(QStringLiteral("css"), QStringLiteral("style.css"), QStringLiteral("text/css"),
            (QString::fromUtf8(baseCss) + s.css).toUtf8());

    // The cover.
    QString cover = QStringLiteral("<section class=\"cover\" epub:type=\"cover\">\n");
    // The cover image, and its cover-image property, appear only when the PNG encoding succeeds.
    if (const QByteArray png = pngOf(s.cover); !png.isEmpty()) {
        addFile(QStringLiteral("cover-image"), QStringLiteral("images/cover.png"), QStringLiteral("image/png"), png,
                QStringLiteral("cover-image"));
        cover += QStringLiteral("<p><img src=\"images/cover.png\" alt=\"") + xmlEscaped(s.words.cover) +
                 QStringLiteral("\"/></p>\n");
    }
    cover += QStringLiteral("<h1 class=\"title\">") + xmlEscaped(s.title) + QStringLiteral("</h1>\n");
    if (!s.author.isEmpty()) cover += QStringLiteral("<p class=\"author\">") + xmlEscaped(s.author) + QStringLiteral("</p>\n");
    if (!s.genre.isEmpty()) cover += QStringLiteral("<p class=\"genre\">") + xmlEscaped(s.genre) + QStringLiteral("</p>\n");
    cover += QStringLiteral("</section>\n");
    addFile(QStringLiteral("cover"), QStringLiteral("cover.xhtml"), xhtml, xhtmlPage(s, s.title, cover).toUtf8());
    // The spine is the reading order: the cover, then the chapters, then the back cover when there
    // is one.
    spine << QStringLiteral("cover");

    // The pictures, numbered in the story's order, each before its paragraph (after a heading).
    std::vector<std::vector<QString>> before(s.paragraphs.size() + 1), after(s.paragraphs.size() + 1);
    // Only pictures that encode are counted, so the file names and alt numbers run on without
    // gaps.
    int pictureNumber = 0;
    for (const picture &p : s.pictures) {
        const QByteArray png = pngOf(p.image);
        if (png.isEmpty()) continue;
        ++pictureNumber;
        const QString href = QStringLiteral("images/picture%1.png").arg(pictureNumber);
        addFile(QStringLiteral("picture%1").arg(pictureNumber), href, QStringLiteral("image/png"), png);
        const QString markup = QStringLiteral("<div class=\"picture\"><img src=\"") + href + QStringLiteral("\" alt=\"") +
                               xmlEscaped(s.words.picture + QLatin1Char(' ') + QString::number(pictureNumber)) +
                               QStringLiteral("\"/></div>\n");
        // An out-of-range position is clamped. With 5 paragraphs, -3 becomes 0 and 99 becomes 5,
        // the end of the story.
        const int at = std::clamp(p.beforeParagraph, 0, int(s.paragraphs.size()));
        // A picture aimed at a heading goes after it, so its chapter still opens with the heading.
        // Pictures in the same slot keep the story's order.
        const bool heading = at < int(s.paragraphs.size()) && s.paragraphs[size_t(at)].kind == paragraphKind::chapter;
        (heading ? after : before)[size_t(at)].push_back(markup);
    }

    // The chapters.
    const std::vector<chapterCut> cuts = chaptersOf(s);
    QString toc;
    for (size_t c = 0; c < cuts.size(); ++c) {
        const chapterCut &cut = cuts[c];
        QString body;
        for (int i = cut.first; i < cut.last; ++i) {
            for (const QString &m : before[size_t(i)]) body += m;
            body += paragraphMarkup(s.paragraphs[size_t(i)]);
            for (const QString &m : after[size_t(i)]) body += m;
        }
        // The end slot is emitted only once, in the last chapter.
        if (c + 1 == cuts.size())
            for (const QString &m : before[s.paragraphs.size()]) body += m; // a picture after the last words
        // An empty cut, such as that of a story without paragraphs, still gets a one-paragraph
        // page.
        if (body.isEmpty()) body = QStringLiteral("<p class=\"text\">&#160;</p>\n");
        // Chapter ids count from 1, and each id doubles as its file name, as in "chapter2.xhtml".
        const QString id = QStringLiteral("chapter%1").arg(c + 1);
        addFile(id, id + QStringLiteral(".xhtml"), xhtml, xhtmlPage(s, cut.title, body).toUtf8());
        spine << id;
        toc += QStringLiteral("<li><a href=\"") + id + QStringLiteral(".xhtml\">") + xmlEscaped(cut.title) +
               QStringLiteral("</a></li>\n");
    }

    // The back cover.
    const QByteArray photo = pngOf(s.authorPhoto);
    // The back cover is made only when at least one of the summary, the biography or the photo
    // exists.
    if (!s.summary.isEmpty() || !s.biography.isEmpty() || !photo.isEmpty()) {
        QString back = QStringLiteral("<section class=\"back\" epub:type=\"backmatter\">\n");
        // Each non-blank line becomes its own escaped paragraph, so "A\n\nB" gives two paragraphs.
        const auto paragraphs = [](const QString &text, const QString &cls) {
            QString out;
            for (const QString &line : text.split(QLatin1Char('\n')))
                if (!line.trimmed().isEmpty())
                    out += QStringLiteral("<p class=\"") + cls + QStringLiteral("\">") + xmlEscaped(line) +
                           QStringLiteral("</p>\n");
            return out;
        };
        back += paragraphs(s.summary, QStringLiteral("summary"));
        // The author heading appears only when there is something about the author under it.
        if (!photo.isEmpty() || !s.biography.isEmpty())
            back += QStringLiteral("<h2>") + xmlEscaped(s.words.author) + QStringLiteral("</h2>\n");
        if (!photo.isEmpty()) {
            addFile(QStringLiteral("author-photo"), QStringLiteral("images/author.png"), QStringLiteral("image/png"), photo);
            // The alt text uses the author's name, or the book's word for the author when the name
            // is empty.
            back += QStringLiteral("<p><img src=\"images/author.png\" alt=\"") + xmlEscaped(s.author.isEmpty() ? s.words.author : s.author) +
                    QStringLiteral("\"/></p>\n");
        }
        back += paragraphs(s.biography, QStringLiteral("biography"));
        back += QStringLiteral("</section>\n");
        addFile(QStringLiteral("back"), QStringLiteral("back.xhtml"), xhtml,
                xhtmlPage(s, s.words.backCover, back).toUtf8());
        spine << QStringLiteral("back");
        toc += QStringLiteral("<li><a href=\"back.xhtml\">") + xmlEscaped(s.words.backCover) + QStringLiteral("</a></li>\n");
    }

    const QString nav = QStringLiteral("<nav epub:type=\"toc\" id=\"toc\">\n<h1>") + xmlEscaped(s.words.contents) +
                        QStringLiteral("</h1>\n<ol>\n") + toc + QStringLiteral("</ol>\n</nav>\n");
    // The "nav" property marks this page as the book's navigation. It is never added to the spine.
    addFile(QStringLiteral("nav"), QStringLiteral("nav.xhtml"), xhtml, xhtmlPage(s, s.words.contents, nav).toUtf8(),
            QStringLiteral("nav"));

    // The package: what the book is, what it holds, in what order it is read.
    QString opf;
    opf += QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    opf += QStringLiteral("<package xmlns=\"http://www.idpf.org/2007/opf\" version=\"3.0\" unique-identifier=\"bookid\" "
                          "xml:lang=\"%1\">\n")
               .arg(s.language);
    opf += QStringLiteral("<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\">\n");
    // The id matches the package's unique-identifier attribute, which names this element as the
    // book's identifier.
    opf += QStringLiteral("<dc:identifier id=\"bookid\">") + xmlEscaped(s.identifier) + QStringLiteral("</dc:identifier>\n");
    opf += QStringLiteral("<dc:title>") + xmlEscaped(s.title) + QStringLiteral("</dc:title>\n");
    if (!s.author.isEmpty()) opf += QStringLiteral("<dc:creator>") + xmlEscaped(s.author) + QStringLiteral("</dc:creator>\n");
    opf += QStringLiteral("<dc:language>") + s.language + QStringLiteral("</dc:language>\n");
    if (!s.genre.isEmpty()) opf += QStringLiteral("<dc:subject>") + xmlEscaped(s.genre) + QStringLiteral("</dc:subject>\n");
    if (!s.summary.isEmpty())
        opf += QStringLiteral("<dc:description>") + xmlEscaped(s.summary.simplified()) + QStringLiteral("</dc:description>\n");
    opf += QStringLiteral("<meta property=\"dcterms:modified\">") +
           s.modified.toUTC().toString(QStringLiteral("yyyy-MM-ddThh:mm:ssZ")) + QStringLiteral("</meta>\n");
    opf += QStringLiteral("</metadata>\n<manifest>\n");
    for (const manifestItem &m : manifest) {
        opf += QStringLiteral("<item id=\"") + m.id + QStringLiteral("\" href=\"") + m.href +
               QStringLiteral("\" media-type=\"") + m.type + QLatin1Char('"');
        if (!m.properties.isEmpty()) opf += QStringLiteral(" properties=\"") + m.properties + QLatin1Char('"');
        opf += QStringLiteral("/>\n");
    }
    opf += QStringLiteral("</manifest>\n<spine>\n");
    for (const QString &id : spine)
        opf += QStringLiteral("<itemref idref=\"") + id + QStringLiteral("\"/>\n");
    opf += QStringLiteral("</spine>\n</package>\n");
    // The package goes in last, and finish() then writes the central directory.
    zip.addDeflated(QStringLiteral("OEBPS/content.opf"), opf.toUtf8());
    return zip.finish();
}

} // namespace storyEbook
