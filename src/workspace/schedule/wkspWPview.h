// wkspWPview.h — the work schedule: the pupil's tasks grouped under the six stages of writing
// (prewriting, drafting, revising, editing, publishing, assessing), each with a date and a check box.
// A card view that only ever shows its index, its rows laid out stage by stage beside a coloured
// block with the stage's number and name; a tool bar menu adds a task to a stage.
#pragma once
#include "canvas/menuAnchor.h"
#include "workspace/btnMenuTool.h"
#include "workspace/cards/wkspLiDBView.h"

#include <array>

class wkspWPview;

// One stage: its tasks laid out together, the block beside them and the rule above them.
class wkspWPstep {
public:
    wkspWPstep(int stage, const QString &name, LiDBcolorPalettePtr palette);

    int stage;                        // 1 … 6
    QString number;                   // the stage as text
    QString name;                     // localised
    LiDBcolorPalettePtr palette;
    std::vector<zunRecordPtr> tasks;  // in stack order
    std::vector<bRect> rows;          // one per task
    bRect block, rule;

    void draw(uiEvent &event, bGraphics &g);
};
using wkspWPstepPtr = std::shared_ptr<wkspWPstep>;

// The schedule's paper: header, column headings, the stage blocks and the rows under the fields.
class wkspWPdecorator : public wkspLiDBdecorator {
public:
    wkspWPdecorator(std::weak_ptr<wkspLiDBView> view, const LiDBcolorPalettePtr &palette);

    // Slot 0 unused; slots 1 … 6 the stages.
    std::array<wkspWPstepPtr, 7> steps;
    QString groupingTag;

    // Each task of records goes to the stage its stage field names (1 … 6); others are not shown.
    void arrangeClasser(const std::vector<zunRecordPtr> &records);
    void draw(uiEvent &event, bGraphics &g, bGraphics *finder) override;
};
using wkspWPdecoratorPtr = std::shared_ptr<wkspWPdecorator>;

// The tool bar button that opens the task menu.
class btnMenuTask : public btnMenuTool {
public:
    btnMenuTask(const std::shared_ptr<wkspWPview> &view, std::shared_ptr<rollOverDisplay> rollover);

    bool popupShow(uiEvent &event, double x, double y) override;
    void popupSelect(uiEvent &event, menuPopup *popup, menuPopupable *item) override;

private:
    std::weak_ptr<wkspWPview> view;
};

class wkspWPview : public wkspLiDBView {
public:
    static const QString STEPTAG; // "z6 phase"
    static const QString TASKTAG; // "z6 tache"
    static const QString DATETAG; // "z6 date"
    static const QString DONETAG; // "z6 fait"

    explicit wkspWPview(ddIDPtr id);

    std::shared_ptr<menuAnchor> menuTask = std::make_shared<menuAnchor>();
    std::shared_ptr<btnMenuTask> btnMenu;
    std::shared_ptr<zunList> taskFields = std::make_shared<zunList>(); // what the page shows, in screen order

    void loadContent() override;
    void initTemplate() override;
    void loadDefaultContent() override;
    // A task of stage with text (empty: an empty task), appended to the stack.
    void loadDefaultRecord(int stage, const QString &text);
    void ConstructorInitNavigators() override;
    void ConstructorInitButtons() override;
    void showIndex() override;
    void showRecord(const zunRecordPtr &) override { showIndex(); }
    void showRecord(int) override { showIndex(); }
    void arrangeIndex() override;
    zunFieldPtr addNewField(uiEvent &) override { return nullptr; }
    // A new empty task at the end of stage (1 … 6), one undo step; the caret goes into its task.
    zunRecordPtr addTask(uiEvent &event, int stage);
    void drawHeader(bGraphics &g) override;
    QString exportAsTXT(uiEvent &event) override;
    // Tab: the fields of the tasks as the page shows them, stage by stage; after the last, the first.
    zunObjectPtr getNextObject(uiEvent &event, const zunObjectPtr &obj) override;
    undoInsertPtr undoINS(uiEvent &event, const undoInsertPtr &rec) override;

    wkspWPdecoratorPtr stages() const { return std::dynamic_pointer_cast<wkspWPdecorator>(stkDecorator); }
    // The stage of a task: 1 … 6, or 0 when its stage field holds anything else.
    static int stageOf(const zunRecord &task);
};
using wkspWPviewPtr = std::shared_ptr<wkspWPview>;
