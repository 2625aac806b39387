// rewoPage.cpp — the linking words of the interface language.
#include "workspace/linking/rewoPage.h"

#include "docframe/docTexts.h"
#include "workspace/linking/linkingWordsTable.h"

namespace globWksp {
namespace {
// Filled only by initRelationWords; readIn stays -1 until the first fill and then holds 0 or 1.
rewoSections sections;
int readIn = -1;

// The pictures are tied to the section's position and are set even when the table gives fewer
// sections or none.
const char *const pictures[12] = {"ico MRlieux", "ico MRt1",  "ico MRt2",   "ico MRt3",   "ico MRt4",   "ico MRac1",
                                  "ico MRac2",   "ico MRce1", "ico MRce2", "ico MRdet1", "ico MRdet2", "ico MRdet3"};
} // namespace

void initRelationWords(int language) {
    // Normalised so readIn only ever holds 0 or 1, the value rewoDialog::open compares with the
    // interface language.
    const int lang = language == 1 ? 1 : 0;
    const auto table = linkingWords::load(lang);
    for (size_t i = 0; i < sections.size(); ++i) {
        rewoSection s;
        s.image = QString::fromLatin1(pictures[i]);
        // A section the table left empty keeps only its picture: no title, purpose or words.
        if (i < table.size()) {
            s.title = table[i].title;
            s.nameExamp = table[i].purpose;
            for (const auto &e : table[i].entries) {
                s.choices << e.word;
                s.choicesExamp << e.example;
            }
        }
        sections[i] = s;
    }
    readIn = lang;
}

const rewoSections &rewoPage() {
    // The first caller triggers the read when start-up has not called initRelationWords.
    if (readIn < 0) initRelationWords(docTexts::interfaceLanguage());
    return sections;
}

int rewoLanguage() { return readIn; }

} // namespace globWksp
