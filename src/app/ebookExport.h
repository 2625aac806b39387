// ebookExport.h — a story's e-book (EPUB): what the project sheet, the manuscript and the booklet's
// pages hold, gathered for the book, and the book made from a story file on its own.
#pragma once
#include "ebook/storyEbook.h"

#include <QString>

class wkspDocument;
class zunDocument;
class wkspLayoutView;
class uiEvent;

namespace ebookExport {

// The book of an opened story: the project sheet's title, author, genre, summary, biography, cover
// picture and author's photo; the manuscript's paragraphs and its styles; the pictures of the
// booklet's pages (layout: its pages laid out, or none), each where its page's text begins.
storyEbook::story of(wkspDocument &doc, const wkspLayoutView *layout);

// The style sheet of the three kinds of paragraph from the story's styles (sizes in em of the
// text's size).
QString cssOf(wkspDocument &doc);

struct result {
    bool written = false;
    QString error; // why not, in one line (for the console and the trace)
};
// Opens the story file apart from any window, lays its booklet out (US Letter when it has no page
// setup) and writes the book to path, whole or not at all.
result writeFromFile(const QString &storyFile, const QString &path);

// The book of an open story, written to path: a copy of the story is written apart and the
// program, started again for the console's export, makes the book from it, so that the open story,
// its windows and its booklet are left exactly as they were. program: this program unless given.
result writeFromOpenStory(zunDocument &doc, const QString &path, const QString &program = {});

} // namespace ebookExport
