// wkspStoryExport.cpp — the story's web page and text export.
#include "workspace/manuscript/wkspStoryExport.h"

#include <QStringList>

namespace wkspStoryExport {

// Besides the & < > and double quote handled by toHtmlEscaped, a single quote becomes &#39;, so
// the result can also sit inside the single-quoted attributes this file writes.
QString escaped(const QString &text) {
    QString out = text.toHtmlEscaped(); // & < > "
    out.replace(QLatin1Char('\''), QLatin1String("&#39;"));
    return out;
}

// Prepares the editor's story markup for an XHTML page. Characters XML forbids are dropped:
// controls below 0x20 other than tab, newline and carriage return, and U+FFFE and U+FFFF. For
// example "a\x01b" becomes "ab".
QString xhtmlBody(const QString &storyHtml) {
    QString out;
    out.reserve(storyHtml.size());
    for (const QChar c : storyHtml) {
        const ushort u = c.unicode();
        if (u < 0x20 && u != '\t' && u != '\n' && u != '\r') continue;
        if (u == 0xFFFE || u == 0xFFFF) continue;
        out += c;
    }
    // XHTML 1.0 Strict has no u element, so underline becomes a span with an inline style; every
    // closing </u> becomes </span>, which pairs up only when the tags in the input do.
    out.replace(QLatin1String("<u>"), QLatin1String("<span style='text-decoration: underline'>"));
    out.replace(QLatin1String("</u>"), QLatin1String("</span>"));
    return out;
}

// The lines are built once, on the first call, and joined by eol. The trailing eol lets htmlPage
// append the result and go on writing whole lines after it.
QString exportDefaultCSS() {
    static const QStringList lines{
        " #container { width: 612px; margin: auto; background: #FFF; position: relative; border: solid 1px "
        "#000; margin-top: 12px; margin-bottom: 12px; text-align: left; padding: 36px; }",
        " #StoryHeader {",
        "   border: solid 1px #555;",
        "   }",
        ".StoryTitle {",
        "   font-size: 2.3em;",
        "   line-height: 2.7em;",
        "   text-align: center;",
        "   background: #fff;",
        "   margin-top: 0px;",
        "   margin-bottom: 0px;",
        "   padding: 1px 3px 3px 3px;",
        "   }",
        ".StoryAuthor {",
        "   border-top: solid 1px #555;",
        "   background: #F0EDD8;",
        "   font-size: 1.2em;",
        "   line-height: 1.3em;",
        "   text-align: center;",
        "   letter-spacing: 0.3em;",
        "   text-transform: uppercase;",
        "   margin-top: 0px;",
        "   margin-bottom: 0px;",
        "   padding: 3px 3px 3px 3px;",
        "   }",
        ".StoryText {",
        "   background: none;",
        "   text-indent: 3em;",
        "   margin-top: 16px;",
        "   margin-bottom: 16px;",
        "   }",
        ".StoryChap {",
        "   background: none;",
        "   font-size: 1.3em;",
        "   font-weight: bold;",
        "   margin-top: 16px;",
        "   text-indent: 0;",
        "   text-align: center;",
        "   }",
        ".StoryExtra {",
        "   line-height: 1.75em;",
        "   padding: 0 7.2em;",
        "   background: none;",
        "   text-indent: 0;",
        "   margin-top: 16px;",
        "   margin-bottom: 16px;",
        "}"};
    return lines.join(eol) + eol;
}

// Title and author are escaped, but the story is already markup and only passes through xhtmlBody.
// A final eol is added when missing, so the closing tag that htmlPage writes next starts on its
// own line.
QString storyFragment(const QString &title, const QString &author, const QString &storyHtml) {
    QString s;
    s += QStringLiteral("<div id='StoryHeader'>") + eol;
    s += QStringLiteral("    <p class='StoryTitle'>") + escaped(title) + QStringLiteral("</p>") + eol;
    s += QStringLiteral("    <p class='StoryAuthor'>") + escaped(author) + QStringLiteral("</p>") + eol;
    s += QStringLiteral("</div>") + eol;
    s += xhtmlBody(storyHtml);
    if (!s.endsWith(eol)) s += eol;
    return s;
}

QString htmlPage(const QString &title, const QString &author, int language, const QString &storyHtml) {
    // Only language 1 gives French; any other value, 0 or unknown, gives English.
    const QString lang = language == 1 ? QStringLiteral("fr") : QStringLiteral("en");
    QString s;
    // Each call appends its text and one eol. The CSS and the story fragment are appended directly
    // because both already end in eol.
    const auto line = [&s](const QString &text) { s += text + eol; };
    line(QStringLiteral("<!DOCTYPE html PUBLIC '-//W3C//DTD XHTML 1.0 Strict//EN' "
                        "'http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd'>"));
    line(QStringLiteral("<html xmlns='http://www.w3.org/1999/xhtml' xml:lang='") + lang +
         QStringLiteral("' lang='") + lang + QStringLiteral("' >"));
    line(QStringLiteral("<head>"));
    line(QStringLiteral("<meta http-equiv='Content-Type' content='text/html; charset=utf-8' />"));
    line(QStringLiteral("<title>") + escaped(title) + QStringLiteral("</title>"));
    line(QStringLiteral("<script type='text/javascript'></script>"));
    line(QStringLiteral("<style type='text/css'>"));
    line(QStringLiteral(
        " body { font-family: serif; font-size: 12pt; line-height: 1.4em; background: #F0F0F0; "
        "text-align: center; }"));
    line(QStringLiteral(" p { text-align: justify; }"));
    s += exportDefaultCSS();
    line(QStringLiteral("</style>"));
    line(QStringLiteral("</head>"));
    line(QStringLiteral("<body>"));
    line(QStringLiteral("<div id='container'>"));
    s += storyFragment(title, author, storyHtml);
    line(QStringLiteral("</div>"));
    line(QStringLiteral("</body>"));
    line(QStringLiteral("</html>"));
    return s;
}

// For title "Rain", author "Ana" and view "Page" the header reads "Rain", "Ana" followed by a tab,
// "Page", then one empty line. Each line ends in eol.
QString txtHeader(const QString &title, const QString &author, const QString &viewName) {
    return title + eol + author + QLatin1Char('\t') + eol + viewName + eol + eol;
}

QString txtExport(const QString &title, const QString &author, const QString &viewName, const QString &text) {
    // The story is closed by two eols: the end of its last line, then one empty line.
    return txtHeader(title, author, viewName) + text + eol + eol;
}

} // namespace wkspStoryExport
