// wkspPlanView.h — the storyline section's view: the plan ("mPLA") under the labels pinned above
// it ("mELP"), numbered by stage from left to right, with the five quiet stage markers. The plan
// and its markers always exist: a stored view without a plan gets a new one that keeps the stored
// labels, and missing markers are made again.
#pragma once
#include "workspace/plan/wkspElastiPlan.h"
#include "workspace/plan/wkspPlan.h"
#include "workspace/wkspPlanLabelSource.h"
#include "workspace/wkspPlanMarks.h"
#include "workspace/wkspView.h"

#include <memory>
#include <vector>

class btnTool;
class wkspDocument;

class wkspPlanView : public wkspView, public wkspPlanLabelSource {
public:
    explicit wkspPlanView(ddIDPtr id);

    // The plan view of a document; none when it has none.
    static std::shared_ptr<wkspPlanView> of(const wkspDocument &doc);

    wkspPlanPtr thePlan;
    bRect boundsOfElastis;

    void loadContent() override;
    zunObjectPtr newAnyObject(const QString &classCode);
    // A new label at (x, y) in world units, inserted as one undoable step, its editor open.
    wkspElastiPlanPtr newElasPlanObject(uiEvent &event, double x, double y);
    // The same at the mouse.
    wkspElastiPlanPtr placeNewElastiPlan(uiEvent &event);
    // The five markers, one per stage, made new (a new plan) or only the missing ones.
    void addSilentFive();
    // Each marker back at the left side of its stage.
    void placeSilentFive();
    // Orders and numbers the labels (markers included).
    void sortElastiPlan();
    // The content index of the rank-th label in plan order; -1 out of range.
    int elasticK(int rank) const;
    // Every label and marker in plan order, as last sorted.
    std::vector<wkspElastiPlanPtr> sortedLabels() const;
    std::vector<wkspPlanLabel> planLabelsInOrder() override;
    // The labels alone (no markers) in plan order.
    std::vector<wkspElastiPlanPtr> labels() const;
    // Links each label to the manuscript elasticker that names it, unlinks the others.
    void updateElastiPlaced(uiEvent &event);
    // The manuscript's elasticker menu is built again (labels made, removed, moved or renamed).
    void tellManuscript();
    // The content index of the object with that stored id number; -1 when none.
    int findThisElasID(qint32 idNo) const;
    wkspElastiPlanPtr findLabel(qint32 idNo) const;

    void viewEntering(uiEvent &event) override;
    bool toolDoubleClicEdit(uiEvent &event) override;
    void toolSelectDragDuring(uiEvent &event, const bPoint &p1, const bPoint &p2, double dx, double dy,
                              const zunObjectPtr &objUnder) override;
    undoDragPtr undoDRG(uiEvent &event, const undoDragPtr &rec) override;
    void contentPostProcessing(const zunObjects &objs, bool inserted) override;
    // Labels keep their place in the content list when pressed: two labels at the same place are
    // numbered in that order, which must not change under the pupil's clicks.
    void selectionToFront(const uiList &) override {}
    // The plan and its markers are never taken out.
    void contentObjectRemove(const zunObjectPtr &obj) override;
    void contentObjectInsertPostProcessing(const zunObjectPtr &obj, int index) override;
    void recalcBounds() override;
    zunObjectPtr getNextObject(uiEvent &event, const zunObjectPtr &obj) override;
    // Header, then each stage's name and column text, and the labels of the stage with their numbers.
    QString exportAsTXT(uiEvent &event) override;

private:
    void makeButtons();
    wkspPlanPtr newPlan();
    std::vector<wkspElastiPlanPtr> allLabels() const; // content order, markers included
    std::vector<int> order_;                           // content indexes in plan order
    std::shared_ptr<btnTool> btnNewLabel;
    std::weak_ptr<wkspPlanMarks> manuscript_; // as found on entering
};
using wkspPlanViewPtr = std::shared_ptr<wkspPlanView>;
