// wkspPlan.h — the storyline plan ("mPLA"): five columns of ruled paper under a band naming the
// stages, one text per stage stored under "PLANSECTION1" … "PLANSECTION5". The plan stands at its
// place for good: it can never be selected, dragged, cut or deleted.
#pragma once
#include "docframe/zunObject.h"
#include "docframe/zunTextObjectPart.h"
#include "workspace/globPlan.h"

#include <array>
#include <memory>

class zunView;

class wkspPlan : public zunObject {
public:
    static const QString sectionProperty; // "PLANSECTION" + stage number 1 … 5

    explicit wkspPlan(const std::shared_ptr<zunView> &view = nullptr);

    std::array<zunTextObjectPartPtr, globPlan::stageCount> myEditor;
    double totWidth = globPlan::planWidth - 40;
    std::array<double, globPlan::stageCount> colWidth{};
    int lastEdited = 0;

    // Binds the five texts; each takes the plan's style and wraps in its column.
    void linkStuff() override;
    std::shared_ptr<pClassID> myKind() override;
    void draw(uiEvent &event, bGraphics &g, bGraphics *finder) override;
    // The top of the stage band; the labels stay above it.
    double yEchelle() const;
    int whichZone(double x) const { return globPlan::whichZone(x, colWidth); }
    double stageLeft(int stage) const { return globPlan::stageLeft(stage, colWidth); }
    double textColWidth(int stage) const;
    // The columns' top, under the band, and their height (the tallest text, never less than 200).
    double columnTop() const;
    double columnHeight() const;
    // The stage whose column editor this is; -1 for none of them.
    int stageOf(const uiSprite *editor) const;
    // Tab in a column: the next column takes the caret (true); from the last one the key goes on.
    bool tabFrom(uiEvent &event, int stage);
    void internalChange(uiEvent &event, const QVariant &value) override;
    bool focusGetting(uiEvent &event) override;
    uiEditorPtr hasEditor(uiEvent &) override;
    // Scrolls the view so that the stage's column, at least as high as the tallest, is in view.
    void scrollToColumn(uiEvent &event, int stage);
    void moveTo(double x, double y) override;
    bRectPtr getBounds() override;
    void recalcBounds() override;
    bool dropAcceptable(const uiList &) override { return false; }
    void active() override;
    void nextFrame(uiEvent &event) override;
    // The stage's text as plain text.
    QString stageText(int stage) const;

private:
    void placeEditors();
    double lineStep() const;
    bRect bounds_;
};
using wkspPlanPtr = std::shared_ptr<wkspPlan>;
