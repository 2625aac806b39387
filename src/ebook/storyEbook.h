// storyEbook.h — a story as an EPUB 3 e-book: a cover page (the cover picture, the title, the
// author, the genre), the story cut into chapters at its chapter headings with a table of contents,
// the pictures where they stand in the story, the back cover (the summary, the author's photo and
// biography), a style sheet for the three kinds of paragraph, and the story's language.
#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QString>
#include <vector>

namespace storyEbook {

enum class paragraphKind { text, chapter, excerpt };

struct paragraph {
    paragraphKind kind = paragraphKind::text;
    QString xhtml; // its content as XHTML inline markup (escaped text, b, i, span)
    QString plain; // its text alone (a chapter's entry in the table of contents)
};

struct picture {
    int beforeParagraph = 0; // after it when that paragraph is a chapter heading (the picture opens the chapter)
    QImage image;
};

// The few words of the book itself, in the story's language.
struct wording {
    QString contents = QStringLiteral("Contents");
    QString cover = QStringLiteral("Cover");
    QString picture = QStringLiteral("Picture");
    QString backCover = QStringLiteral("Back cover");
    QString author = QStringLiteral("The author");
};

struct story {
    QString title, author, genre, summary, biography;
    QString language = QStringLiteral("en");
    QImage cover, authorPhoto;
    std::vector<paragraph> paragraphs;
    std::vector<picture> pictures;
    QString css;        // the paragraph classes: p.text, h1.chapter, p.excerpt
    QString identifier; // urn:uuid:…
    QDateTime modified; // the date of the book and of its files
    wording words;
};

// A chapter file of the book: its title for the table of contents and its paragraphs [first, last).
struct chapterCut {
    QString title;
    int first = 0, last = 0;
};
// Where the story is cut: a chapter heading starts a chapter; what comes before the first one is a
// chapter of its own titled with the story's title (none when there is nothing before it).
std::vector<chapterCut> chaptersOf(const story &s);

// The whole book, ready to be written as an .epub file.
QByteArray epub(const story &s);

// "&", "<", ">" and quotes as XML wants them.
QString xmlEscaped(const QString &text);

} // namespace storyEbook
