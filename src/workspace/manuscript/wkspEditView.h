// wkspEditView.h — the manuscript section's view: one manuscript page on the workspace table,
// holding the story; its exports (the story as a web page, as text and as a picture) and the
// commands that act on the story (paragraph styles, page break, word count).
//
// Of the stored objects of the view the first page ("mPAG") is shown, with the pupil's elastickers
// ("mELS") and notes ("mNOT") beside it; other classes and further pages are left out. A view
// without a page gets a new one.
//
// Elastickers keep their anchors on the story: every edit of the page's text moves them once, a
// style change moves none, and the edit's undo record keeps where the anchors it moved stood
// before and after, so undo and redo put every anchor back exactly. Deleting a stretch of more than
// one character that holds an anchor removes its elasticker in the same undo step (wkspEditViewMarks.cpp).
#pragma once
#include "workspace/manuscript/wkspElasticker.h"
#include "workspace/manuscript/wkspNote.h"
#include "workspace/manuscript/wkspPage.h"
#include "workspace/wkspPlanLabelSource.h"
#include "workspace/wkspPlanMarks.h"
#include "workspace/wkspView.h"

#include <memory>
#include <vector>

class btnMenuElastickers;
class btnMenuStyles;
class btnTool;
class menuAnchor;
class menuPopup;
class menuPopupSection;
class menuPopupable;
class undoContext;
class undoTextEdit;
class btnRewo;
class rewoDialog;
class stylesDialog;
class zunDocument;

class wkspEditView : public wkspView, public wkspPlanMarks {
public:
    explicit wkspEditView(ddIDPtr id);

    wkspPagePtr thePage;
    bool veryFirstTime = true;
    std::shared_ptr<btnMenuStyles> btnStyles; // the paragraph style button of the tool bar
    std::shared_ptr<btnRewo> btnLinkingWords; // the linking words button of the tool bar
    std::shared_ptr<stylesDialog> stylesBox;  // the paragraph styles dialog, made for the page on first use
    std::shared_ptr<rewoDialog> rewoBox;      // the linking words picker, made on first use

    void loadContent() override;
    // The tool bar's buttons of the manuscript (made once the view is shared).
    void makeButtons();
    // A page, an elasticker or a note by class code; none for any other class.
    zunObjectPtr newAnyObject(const QString &classCode);
    void viewEntering(uiEvent &event) override;
    // A new story opens with the section's title and the top of the page just under the tool bar.
    void showTopOfPage(uiEvent &event);
    // The page's, every note's, and the label column's width (never its height: the labels follow
    // the visible middle, so counting them would grow the range at every scroll).
    void recalcBounds() override;
    bool toolDoubleClicEdit(uiEvent &event) override;
    // The page holds the whole story: the object commands (delete, cut, copy, duplicate) leave it
    // out of the selection and act on the notes selected with it; only the page: nothing selected.
    bool isSomethingSelected() override;
    void clipCut(uiEvent &event) override;
    void clipCopy(uiEvent &event) override;
    void clipClear(uiEvent &event) override;
    void clipDuplicate(uiEvent &event) override;
    void draw(uiEvent &event, bGraphics &g, bGraphics *finder) override;

    // ---- Elastickers (wkspEditViewMarks.cpp) ----------------------------------------------------
    std::vector<wkspElastickerPtr> elasLIST; // placed, in placing order
    std::vector<int> elasOrder;              // elasLIST indexes in text order, ties in placing order
    std::shared_ptr<menuAnchor> menuElas;    // the elasticker menu
    std::vector<wkspElastickerPtr> userList; // blank elastickers the menu offers
    std::vector<wkspElastickerPtr> planList; // elastickers of plan labels not placed yet
    std::shared_ptr<menuPopupSection> sectionList;
    bool prepMenuNeeded = true;
    double deltaElastickers = 0;
    std::shared_ptr<btnMenuElastickers> btnMenu;
    std::shared_ptr<btnTool> btnNote;

    // A blank elasticker on the page, anchored at `at` when given; not in the content yet.
    wkspElastickerPtr newElastickerObject(uiEvent &event, const textLocator *at);
    void sortElastickers();
    int elasticK(int k) const; // the elasLIST index of the k-th elasticker in text order
    std::vector<wkspElastickerPtr> elastickersInTextOrder() const;
    // The label column beside the page: each label beside its place in the story, in text order,
    // one under another where places are close.
    void placeElastickers(uiEvent *event);
    wkspElastickerPtr floatSticker() const { return privfloatSticker; }
    void setFloatSticker(const wkspElastickerPtr &e) { privfloatSticker = e; }
    // The menu: two blank elastickers, the separator, then the plan's labels not placed yet.
    void prepareElasMenu(uiEvent &event);
    void preparePlanList(uiEvent &event);
    bool popupShowElas(uiEvent &event, double x, double y);
    void popupSelectElas(uiEvent &event, menuPopup *popup, menuPopupable *item);
    // The floating elasticker (or a new blank one) anchored at ch and placed as one undoable step;
    // answers it.
    wkspElastickerPtr placeElastickerAt(uiEvent &event, int ch);
    // A press on a tab: the elasticker leaves the text (undoable) and floats with the tool.
    void pickUp(uiEvent &event, const wkspElastickerPtr &elasticker);
    // The index in elasLIST of the placed elasticker standing for that plan label; -1 when none.
    int elasIndexOfPlan(const ddIDPtr &planLabel) const;
    // wkspPlanMarks: the elastickers by their index in elasLIST.
    int markOfPlanLabel(const ddIDPtr &planLabel) const override { return elasIndexOfPlan(planLabel); }
    jumpABLEPtr jumpToMark(int index) override;
    // The plan's labels changed: the menu is built again before it next shows.
    void planChanged() override { prepMenuNeeded = true; }
    // The document's plan, when it has one.
    std::shared_ptr<wkspPlanLabelSource> planSource(uiEvent *event) const;
    // The plan's labels as read at the last draw or menu; the one with that identifier, or none.
    std::vector<wkspPlanLabel> planLabelsNow;
    const wkspPlanLabel *planLabelFor(const ddIDPtr &id) const;

    // The page's editor tells every edit of the story (after it is recorded) and every undo or
    // redo of one (redo: the record that reverses it).
    void textEdited(uiEvent &event, int kind, int at, int removed, int inserted,
                    const std::shared_ptr<undoTextEdit> &record);
    void textUndone(uiEvent &event, const std::shared_ptr<undoContext> &undone,
                    const std::shared_ptr<undoContext> &redo);

    // ---- Notes (wkspEditViewMarks.cpp) ----------------------------------------------------------
    std::vector<wkspNotePtr> noteList; // in order of making
    wkspNotePtr newNoteObject(uiEvent &event, double x, double y);
    void placeNewNote(uiEvent &event); // at the mouse
    wkspNotePtr placeNewNoteThere(uiEvent &event, double x, double y);
    // A story beginning or a word trio on a new note at the top of the page, one undo step.
    bool takeIdea(uiEvent &event, const dealtIdea &idea) override;
    void sortNotes();
    int noteIndex(const wkspNote *note) const; // -1 when not listed
    int noteUBound() const { return int(noteList.size()) - 1; }

    // Content hooks.
    void contentObjectInsertPostProcessing(const zunObjectPtr &obj, int index) override;
    void contentObjectRemovePreProcessing(const zunObjectPtr &obj) override;
    void contentPostProcessing(const zunObjects &objs, bool inserted) override;
    zunObjectPtr getNextObject(uiEvent &event, const zunObjectPtr &from) override;
    undoInsertPtr undoINS(uiEvent &event, const undoInsertPtr &rec) override;
    void toolSelectPick(uiEvent &event, bool b) override;
    void toolSelectDrop(uiEvent &event, bool b) override;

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
    void newPage();
    void leavePageOut(); // the page out of the selection
    wkspElastickerPtr privfloatSticker;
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
} // namespace wkspEditing
