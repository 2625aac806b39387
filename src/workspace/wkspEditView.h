// wkspEditView.h — the manuscript section's view: one manuscript page on the workspace table,
// holding the story; its exports (the story as a web page, as text and as a picture) and the
// commands that act on the story (paragraph styles, page break, word count).
//
// Of the stored objects of the view only the first page ("mPAG") is shown; the pupil's notes and
// elastickers ("mELS", "mNOT") are kept in the rows as they are until they have objects of their
// own. A view without a page gets a new one.
#pragma once
#include "workspace/wkspPage.h"
#include "workspace/wkspView.h"

#include <memory>

class btnMenuStyles;
class btnRewo;
class rewoDialog;
class stylesDialog;
class zunDocument;

class wkspEditView : public wkspView {
public:
    explicit wkspEditView(ddIDPtr id);

    wkspPagePtr thePage;
    bool veryFirstTime = true;
    std::shared_ptr<btnMenuStyles> btnStyles; // the paragraph style button of the tool bar
    std::shared_ptr<btnRewo> btnLinkingWords;  // the linking words button of the tool bar
    std::shared_ptr<stylesDialog> stylesBox;   // the paragraph styles dialog, made for the page on first use
    std::shared_ptr<rewoDialog> rewoBox;       // the linking words picker, made on first use
    // The document whose story this is (title, author, language); when none, the document of the
    // event's canvas.
    std::weak_ptr<zunDocument> owner;

    void loadContent() override;
    // The tool bar's buttons of the manuscript (made once the view is shared).
    void makeButtons();
    // The content list is written with the notes and elastickers read but not shown yet.
    void prepareSerialize(ddSerializable &what) override;
    // A page for "mPAG"; none for any other class (notes and elastickers come later).
    zunObjectPtr newAnyObject(const QString &classCode);
    void viewEntering(uiEvent &event) override;
    void recalcBounds() override;
    bool toolDoubleClicEdit(uiEvent &event) override;

    // The story as a whole web page; the developer trace also gets the fragment beside path
    // (".php"). The text export: header, story, two line ends.
    QString exportAsHTML(uiEvent &event, const QString &path) override;
    QString exportAsTXT(uiEvent &event) override;
    QString makeExportTXTHeader(uiEvent &event) override;

    // The menu's commands on the page's text.
    void styleApplySpecial(uiEvent &event, int index);
    void styleApplyPageBreak(uiEvent &event);
    // The paragraph styles dialog over the page, as the canvas's dialog.
    void modifyStylesShow(uiEvent &event);
    // The linking words picker as the canvas's dialog; closing it releases the button.
    void marqRelaShow(uiEvent &event);
    void marqRelaSelect(uiEvent &event);

    // The story's title and author (empty fields stay empty) and its language (0 English, 1 French).
    QString storyTitle(uiEvent *event) const;
    QString storyAuthor(uiEvent *event) const;
    int storyLanguage(uiEvent *event) const;

private:
    std::shared_ptr<zunDocument> document(uiEvent *event) const;
    QList<qint32> notesAside; // stored ids of the notes and elastickers, in stored order
    void newPage();
};
using wkspEditViewPtr = std::shared_ptr<wkspEditView>;

namespace wkspEditing {
// The Word Count window for the editor that has the focus in event's canvas: the selection when
// there is one, else the whole text; the chapter count only for the manuscript page.
void showWordCount(uiEvent &event);
// The manuscript page whose editor has the focus in event's canvas; none otherwise.
wkspPagePtr focusedPage(uiEvent &event);
// The menu's style commands on that page: style 0–2 on the selected paragraphs, the page break at
// the caret. Nothing without a focused page.
void applyStyle(uiEvent &event, int index);
void insertPageBreak(uiEvent &event);
// The paragraph styles dialog of that page (Format ▸ Modify Styles).
void modifyStyles(uiEvent &event);
// "bold", "italic" or "underline" in the focused text editor's selection (at the caret when
// nothing is selected): 0 off, 1 on, 2 mixed; -1 without a text editor.
int styleState(uiEvent &event, const QString &key);
} // namespace wkspEditing
