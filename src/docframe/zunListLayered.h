// zunListLayered.h — a content list whose objects stack by category: every object is kept in the
// flat list (insertion order, which the view stores) and in the list of its category (0 … 99).
// Drawing goes category by category, so the category decides the stacking and the flat order only
// decides it within a category.
#pragma once
#include "docframe/zunList.h"

#include <vector>

class zunListLayered : public zunList {
public:
    static constexpr int lastCategory = 99;

    std::vector<std::shared_ptr<uiList>> privLayer; // one per category, made on first use

    void draw(uiEvent &event, bGraphics &g, bGraphics *finder) override;
    void nextFrame(uiEvent &event) override;

    // Only document objects; nothing when already present.
    void add(const uiSpritePtr &s) override;
    void addBlindly(const uiSpritePtr &s) override { add(s); }
    void remove(const uiSpritePtr &s) override;
    void removeAll() override;
    void removeAllBut(const uiSpritePtr &s) override;
    // Past the end: add. Otherwise at i in the flat list, and in its category's list after the
    // objects of its category that come before it in the flat list.
    void insert(int i, const uiSpritePtr &s) override;
    void removeBlindly(int i) override;
    void becomes(const uiList &other) override;
    void orderToFrontInList(const std::shared_ptr<zunObject> &obj) override;
    void dump(const QString &indent) override;

    void dumpContent(bool deep);
    // The list of category n (clamped to 0 … 99), made when missing.
    std::shared_ptr<uiList> layer(int n);
    void emptyLayers();

private:
    static int categoryOf(const uiSpritePtr &s);
};
using zunListLayeredPtr = std::shared_ptr<zunListLayered>;
