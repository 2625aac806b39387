// wkspLiDBView.h — a card view of the workspace: one stack of cards (records of fields) shown as
// an index, one row per card in columns, or one card at a time on a sheet of coloured paper, with
// tabs above the paper, new cards and new fields, the translation of labels between the two
// languages, the text export and the import of another document's cards. The project sheet,
// characters, objects, places, vocabulary, strategies and the work schedule derive from it.
#pragma once
#include "docframe/zunDecorator.h"
#include "docframe/zunRecordOpener.h"
#include "docframe/zunStack.h"
#include "text/someParams.h"
#include "workspace/cards/LiDBcolorPalette.h"
#include "workspace/wkspView.h"

#include <QStringList>
#include <functional>
#include <vector>

class btnTool;
class wkspLiDBView;

// A tab above the paper: a card of the view (index 0, 1, …), its index (-1), or another view of
// the same group (swapView, shown on its index).
class wkspLiDBnavigator : public uiSprite {
public:
    static constexpr double navigHeight = 23;
    wkspLiDBnavigator(std::weak_ptr<wkspLiDBView> view, int index, const QString &text, qint32 swapView = 0);

    int navigator;                    // the card's index; -1 the index
    std::weak_ptr<wkspLiDBView> resp; // the view it belongs to
    qint32 swapView = 0;              // a view tab: the stored id of the view it shows
    QString text;
    bRect frame;

    bool isCurrent(uiEvent &event) const;
    // Its width for the writing font at 16 points bold, + 22.
    double tabWidth(bGraphics *g) const;
    void draw(uiEvent &event, bGraphics &g, bGraphics *finder) override;
    bool mouseDown(uiEvent &event) override;
    void mouseUp(uiEvent &click, uiEvent &over) override;
    void mouseEnter(uiEvent &event) override;
    void mouseLeave(uiEvent &event) override;
};
using wkspLiDBnavigatorPtr = std::shared_ptr<wkspLiDBnavigator>;

// The paper under a card or the index: draws the sheet, its header text, the rules above the card's
// labels, and in index mode the rows (their fields and the hit areas that open the cards).
class wkspLiDBdecorator : public zunDecorator {
public:
    wkspLiDBdecorator(std::weak_ptr<wkspLiDBView> view, bool index);
    std::weak_ptr<wkspLiDBView> view;
    bool isIndex;
    double margeX = 20, margeY = 40, minContentHeight = 10;
    // Index: rows and their rectangles (same order as the stack).
    double rowHeight = 22, spacing = 6;
    std::vector<bRect> rows;
    bRect headerRect, groupRect;
    void draw(uiEvent &event, bGraphics &g, bGraphics *finder) override;
};
using wkspLiDBdecoratorPtr = std::shared_ptr<wkspLiDBdecorator>;

class wkspLiDBView : public wkspView {
public:
    // id, the index's first column heading key, the prefix key of new cards' names, the palette key,
    // the header text.
    wkspLiDBView(ddIDPtr id, const QString &colPrincipaleKey, const QString &autoTagKey,
                 const QString &paletteKey, const QString &header);

    // ---- State ---------------------------------------------------------------------------------
    bRectPtr paperZone = std::make_shared<bRect>(-290, -240, 580, 480);
    std::vector<zunRecordPtr> templates; // template 0 makes the new cards
    zunStackPtr stack;
    wkspLiDBdecoratorPtr recDecorator, stkDecorator, decorator;
    bool needDecoration = true;
    QString colPrincipale, colSecondaire, colAutoTag0;
    zunRecordPtr currentRecord;
    int currentTemplate = 0;
    std::shared_ptr<uiList> navigators = std::make_shared<uiList>();
    int currentRecIndex = -1;
    bool withTraces = false;
    int headerSpace = 0;
    double decoCorrX = 0, decoCorrY = 0;
    QString headerText;
    zunRecordPtr lastRecordAdded;
    std::vector<double> cols{200, 1};
    QStringList heads;
    QStringList headKeys; // the keys of the headings, when known: the columns' fields by tag
    std::shared_ptr<btnTool> btnAddField, btnAddRecord;
    LiDBcolorPalettePtr myPalette;
    QString paletteKey;
    zunRecordOpenerPtr opener;

    // ---- Construction (after the framework's) --------------------------------------------------
    // Called by create(): builds templates, loads or fills the stack, shows the first page.
    void loadContent() override;
    virtual void initTemplate() {}
    virtual void loadDefaultContent() {}
    // The card decorator only (the project sheet), or both.
    virtual bool hasIndex() const { return true; }
    virtual void ConstructorInitNavigators();
    virtual void ConstructorInitButtons();
    virtual void ConstructorShowFirst();
    // The paper shared by a group of views: the characters, objects and places share one, the
    // vocabulary and strategies another (per document; none: the view's own).
    virtual QString paperGroup() const { return {}; }
    void sharePaperWith(wkspLiDBView &first);
    // One sheet of paper with the group's first view, and one tab per view of the group.
    void joinGroup(const std::vector<std::shared_ptr<wkspView>> &group) override;

    // ---- Showing --------------------------------------------------------------------------------
    virtual void showIndex();
    virtual void showRecord(const zunRecordPtr &record);
    virtual void showRecord(int index);
    // The paper, the content and the tabs as the layers, with the index's decorator or the card's.
    void showLayers(bool index);
    int currentPage() const override { return currentRecIndex; }
    void setCurrentPage(int page) override;
    // Lays out the current mode now when it was asked for.
    void decorate();
    void arrangeCard();
    virtual void arrangeIndex();
    // Tabs along the paper's top edge (widths measured in g when given).
    void placeTabs(bGraphics *g);
    // The width of index column c (the flexible one takes what the others leave).
    double columnWidth(int c) const;
    // The card's field shown in index column c: the field answering to its heading.
    zunFieldPtr columnField(const zunRecord &card, int c) const;

    // ---- Cards and fields -----------------------------------------------------------------------
    // A new card: a template copy (template 0 unless one is given), or a copy of record.
    zunRecordPtr recordNew(const zunRecordPtr &record, bool asTemplate);
    // "ico NEWRECORD": a new card, its name numbered when numbered; one undo step.
    zunRecordPtr addNewRecord(uiEvent &event, bool numbered);
    // "ico NEWFIELD": a free field on the card shown (nothing in index mode); one undo step.
    virtual zunFieldPtr addNewField(uiEvent &event);
    // A new card filled with values by tag (missing tags ignored), appended as one undo step
    // labelled like a new card; answers it.
    zunRecordPtr appendCard(uiEvent &event, const QList<QPair<QString, QString>> &valuesByTag);
    // A card just made goes into the stack as one undo step "New File Card" and is shown when a card
    // was shown, else the index.
    void insertNewCard(uiEvent &event, const zunRecordPtr &card, bool cardShown);
    void action(uiEvent &event, uiSprite *sender, const QVariant &value) override;
    void actionNavig(uiEvent &event, int index);
    // The first field of the stack found by tag (or label), its value as text.
    zunFieldPtr findField(const QString &tag) const;
    QString findFieldValue(const QString &tag) const;
    zunRecordPtr findRecord(const zunFieldPtr &field) const;
    int findRecordIndex(const zunFieldPtr &field) const;
    // Another document's view rows: its cards, copied and appended (not undoable); answers how many.
    int importCards(const std::shared_ptr<ddStuff> &otherView, int fromLanguage);
    void importStuff(const std::shared_ptr<ddStuff> &otherView) override;
    void translateContent(int from, int to) override;
    // Translation of one field's label (see translateContent).
    static void translateField(zunField &field, int from, int to);

    // ---- Framework ----------------------------------------------------------------------------
    void viewEntering(uiEvent &event) override;
    // Scrolls down, when needed, so that the tabs and the top of the paper are in view.
    void showTopOfPaper(uiEvent &event);
    void draw(uiEvent &event, bGraphics &g, bGraphics *finder) override;
    void drawVisible(uiEvent &event, bGraphics &g, bGraphics *finder) override;
    virtual void drawHeader(bGraphics &g);
    // The header's size and the box its letters take (base line at box.y() + its ascent) when drawn
    // from room's top left corner at size points at most: smaller when it would not fit in room.
    struct headerPlacement {
        double size = 0;
        bRect box;
    };
    static headerPlacement placeHeader(bGraphics &g, const QString &text, double size, const bRect &room);
    // The paper's free room at its top from left on: above the first label, field or index heading,
    // left of the buttons of the fields beside it.
    bRect headerRoom(double left) const;
    headerPlacement headerDrawn; // where the header was drawn last
    // The coloured sheet of paper with its frame, then the header (needs the palette).
    void drawPaper(bGraphics &g);
    QString exportAsTXT(uiEvent &event) override;
    QString nameOfView() const override;
    // The name of one card: the singular of the view's name and its number from 1.
    virtual QString singularName() const;
    void prepareSerialize(ddSerializable &what) override;
    void recalcBounds() override;
    zunObjectPtr getNextObject(uiEvent &event, const zunObjectPtr &obj) override;
    // Tab: from a field's name to its value, from a value to the next field, the caret after what the
    // field holds; Shift+Tab: to the field before.
    bool keyDown09tab(uiEvent &event, const QString &key, int code) override;
    // Text typed while a picture field has the keyboard goes on to the next field.
    bool keyDown(uiEvent &event, const QString &key) override;
    // The keyboard to the next field (back: the one before), as Tab and Shift+Tab move it; false
    // when it has nowhere to go (past the last field, the editor then dropped).
    bool moveKeyboard(uiEvent &event, bool back);
    // The object whose next in the Tab order is obj; none for the first.
    zunObjectPtr previousObject(uiEvent &event, const zunObjectPtr &obj);
    void selectionToFront(const uiList &list) override;
    void internalChange(uiEvent &event, const QVariant &value) override;
    uiSpritePtr toolSensible(uiEvent &event, const uiSpritePtr &tool) override;
    undoInsertPtr undoINS(uiEvent &event, const undoInsertPtr &rec) override;
    void contentObjectInsertPostProcessing(const zunObjectPtr &obj, int index) override;
    bool hasField(const QString &fieldName) const override;
    void openFieldEditor(uiEvent &event, const QString &fieldName, int card) override;

    // Colours, fields' colours and label colours from the palette.
    void applyPalette(zunField &field) const;
    someParams labelStyle(bool locked) const;

protected:
    // Gives a loaded or new card's fields the palette and the template's minimum heights.
    void prepareCard(const zunRecord &card);
    // Fills the stack from templates/defaults: appended with new ids.
    void appendDefault(const zunRecordPtr &card);
    // The template field answering to tag in template 0 … n.
    zunFieldPtr templateField(const QString &tag) const;
    std::shared_ptr<wkspLiDBView> self();
    void dropSelection();
};
using wkspLiDBViewPtr = std::shared_ptr<wkspLiDBView>;
