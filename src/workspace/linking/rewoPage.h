// rewoPage.h — the linking words the picker offers: twelve kinds of linking word in the interface
// language, each with its title, its purpose sentence, its picture and its words with one example
// sentence each.
#pragma once
#include <QString>
#include <QStringList>
#include <array>

struct rewoSection {
    QStringList choices;      // the words, in display order
    QString title;
    QString image;            // the name of the section's picture
    QStringList choicesExamp; // one example sentence per word, same order
    QString nameExamp;        // what the kind of word is for
};

namespace globWksp {
using rewoSections = std::array<rewoSection, 12>;

// The twelve sections; read in the interface language on first use when start-up has not.
const rewoSections &rewoPage();
// Fills the sections from the table compiled in: language 1 French, any other English.
void initRelationWords(int language);
// The language the sections were read in; -1 before.
int rewoLanguage();
} // namespace globWksp
