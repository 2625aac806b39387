// wkspElastiPlan.h — a label pinned above the plan ("mELP"): a numbered event of the story whose
// stage is the column under it; a manuscript elasticker can be linked to it. A quiet one is one of
// the five invisible stage markers, at the left side of its stage, that can never be selected.
// Stored: "ZONE&QUIET" (stage, quiet as 0/1); a label also "TEXT" and "POSITION" (its foot, where
// the number box meets the text).
#pragma once
#include "canvas/btnRemoteRef.h"
#include "docframe/btnHandOverToTool.h"
#include "docframe/zunObject.h"
#include "docframe/zunTextObjectPart.h"
#include "store/ddArray.h"
#include "store/pPoint.h"

#include <memory>
#include <optional>

class wkspPlan;
class zunView;

class wkspElastiPlan : public zunObject, public ddSerialNoticable {
public:
    static const QString zoneProperty;     // "ZONE&QUIET"
    static const QString textProperty;     // "TEXT"
    static const QString positionProperty; // "POSITION"
    static constexpr double minWidth = 100;

    wkspElastiPlan(const std::shared_ptr<zunView> &view = nullptr, bool quiet = false);

    std::weak_ptr<wkspPlan> thePlan;
    int zone = 0;
    bool quiet = false;
    int placedOnPage = -1; // the linked manuscript elasticker; -1 when none
    std::shared_ptr<btnRemoteRef> placedSP;
    std::shared_ptr<ddArray> dataID;
    QString number;
    double widthNum = 18;
    std::shared_ptr<btnHandOverToTool> funkyHeader;
    std::optional<bPoint> cloneLoc; // a copy's source position, until it is placed
    zunTextObjectPartPtr myEditor;  // a label's text

    // A new label at (x, y), clamped into the plan.
    void prepareNew(double x, double y);
    void linkStuff() override;
    void linkDrop() override;
    void prepareSerialize(ddSerializable &what) override;
    std::shared_ptr<pClassID> myKind() override;
    QString myName() const override;
    // A label stays over the plan, above the band; its stage follows x. A marker goes where it is put.
    void moveTo(double x, double y) override;
    void recalcBounds() override;
    bRectPtr getBounds() override;
    void draw(uiEvent &event, bGraphics &g, bGraphics *finder) override;
    void drawDecor(uiEvent &event, bGraphics &g, bGraphics *finder);
    // A linked label's click jumps to its place in the manuscript; an unlinked one takes none.
    bool mouseDown(uiEvent &event) override;
    void mouseEnter(uiEvent &event) override;
    // Linked to manuscript elasticker index, which where jumps to; no place unlinks it.
    void prepareJumper(int index, jumpABLEPtr where);
    void prepareJumper() { prepareJumper(-1, nullptr); }
    bool linked() const { return placedOnPage >= 0; }
    std::shared_ptr<zunObject> clone() override;
    void becomes(const zunObject &other) override;
    void internalChange(uiEvent &event, const QVariant &value) override;
    uiEditorPtr hasEditor(uiEvent &) override { return quiet ? nullptr : myEditor; }
    bool focusGetting(uiEvent &event) override;
    void active() override;
    void nextFrame(uiEvent &event) override;

    double x() const { return loc->x; }
    double y() const { return loc->y; }
    // The label's text; a marker's is its stage's name.
    QString text() const;
    double textWidth() const;

private:
    void placeEditor();
    std::shared_ptr<wkspPlan> plan() const { return thePlan.lock(); }
    std::shared_ptr<pPoint> position_;
    bRect bounds_;
};
using wkspElastiPlanPtr = std::shared_ptr<wkspElastiPlan>;
