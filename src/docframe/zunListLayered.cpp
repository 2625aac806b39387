// zunListLayered.cpp — a content list stacked by category.
#include "docframe/zunListLayered.h"

#include "base/trace.h"
#include "docframe/zunObject.h"

#include <algorithm>

int zunListLayered::categoryOf(const uiSpritePtr &s) {
    const auto obj = std::dynamic_pointer_cast<zunObject>(s);
    // An object that is not a document object goes to layer 0, and an out-of-range category is
    // clamped to 0 or lastCategory.
    return obj ? std::clamp(obj->category, 0, lastCategory) : 0;
}

std::shared_ptr<uiList> zunListLayered::layer(int n) {
    n = std::clamp(n, 0, lastCategory);
    // Layers are created on first use. The list grows to hold index n, and the new slots stay
    // empty until they are asked for.
    if (int(privLayer.size()) <= n) privLayer.resize(size_t(n) + 1);
    auto &l = privLayer[size_t(n)];
    if (!l) l = std::make_shared<uiList>();
    return l;
}

void zunListLayered::emptyLayers() {
    for (auto &l : privLayer)
        if (l) l->removeAll();
}

void zunListLayered::draw(uiEvent &event, bGraphics &g, bGraphics *finder) {
    const auto layers = privLayer; // a sprite may change the lists while it draws
    // Layers are drawn in index order, so a higher category is drawn over a lower one whatever the
    // flat order says.
    for (const auto &l : layers)
        if (l) l->draw(event, g, finder);
}

void zunListLayered::nextFrame(uiEvent &event) {
    const auto layers = privLayer;
    for (const auto &l : layers)
        if (l) l->nextFrame(event);
}

void zunListLayered::add(const uiSpritePtr &s) {
    // Other sprites and objects already in the list are ignored. A new object goes to the end of
    // both the flat list and its layer.
    if (!std::dynamic_pointer_cast<zunObject>(s) || has(s) >= 0) return;
    zunList::addBlindly(s);
    layer(categoryOf(s))->addBlindly(s);
}

void zunListLayered::remove(const uiSpritePtr &s) {
    zunList::remove(s);
    // The category may have changed since the object came in: look everywhere.
    for (auto &l : privLayer)
        if (l) l->remove(s);
}

void zunListLayered::removeAll() {
    emptyLayers();
    zunList::removeAll();
}

void zunListLayered::removeAllBut(const uiSpritePtr &s) {
    removeAll();
    add(s);
}

void zunListLayered::insert(int i, const uiSpritePtr &s) {
    // An index past the end appends instead.
    if (i > uBound()) {
        add(s);
        return;
    }
    if (!std::dynamic_pointer_cast<zunObject>(s) || has(s) >= 0) return;
    zunList::insert(i, s);
    // Within its category it takes the place the flat order gives it, so that putting objects back
    // at their indexes (undo) gives back their stacking too.
    const int n = categoryOf(s);
    auto l = layer(n);
    int at = 0;
    for (int k = 0; k < has(s); ++k)
        if (categoryOf(get(k)) == n && l->has(get(k)) >= 0) ++at;
    l->insert(at, s);
}

void zunListLayered::removeBlindly(int i) {
    const uiSpritePtr s = get(i);
    if (!s) return;
    zunList::removeBlindly(i);
    for (auto &l : privLayer)
        if (l) l->remove(s);
}

void zunListLayered::becomes(const uiList &other) {
    zunList::becomes(other);
    if (const auto *layered = dynamic_cast<const zunListLayered *>(&other)) {
        privLayer.clear();
        for (const auto &l : layered->privLayer) {
            auto copy = std::make_shared<uiList>();
            // The layers are copied as new lists holding the same sprites, so later changes to one
            // list's layers do not touch the other's.
            if (l) copy->becomes(*l);
            privLayer.push_back(copy);
        }
        return;
    }
    emptyLayers();
    // Without layers in the source, each layer is rebuilt from the flat order by category.
    for (const auto &s : spList)
        layer(categoryOf(s))->addBlindly(s);
}

void zunListLayered::orderToFrontInList(const std::shared_ptr<zunObject> &obj) {
    const uiSpritePtr s = obj;
    const int i = has(s);
    if (i < 0) return;
    zunList::removeBlindly(i);
    zunList::addBlindly(s);
    for (auto &l : privLayer)
        if (l) l->remove(s);
    // The object moves to the end of its current category's layer, so it comes to the front only
    // within that category.
    layer(categoryOf(s))->addBlindly(s);
}

void zunListLayered::dump(const QString &indent) {
    zunList::dump(indent);
    dumpContent(false);
}

void zunListLayered::dumpContent(bool deep) {
    for (size_t n = 0; n < privLayer.size(); ++n) {
        const auto &l = privLayer[n];
        if (!l || l->spList.empty()) continue;
        trace::put(QStringLiteral("  layer ") + QString::number(n) + QStringLiteral(": ") +
                   QString::number(l->spList.size()) + QStringLiteral(" object(s)"));
        // Without deep, only each layer's count is written to the trace.
        if (!deep) continue;
        for (const auto &s : l->spList)
            if (auto obj = std::dynamic_pointer_cast<zunObject>(s)) obj->dump(QStringLiteral("    "));
    }
}
