// uiList.cpp — an ordered list of sprites.
#include "canvas/uiList.h"

#include <algorithm>

// Draws every element in list order, from the front of the list to the back; null entries are
// skipped.
void uiList::draw(uiEvent &event, bGraphics &g, bGraphics *finder) {
    // A copy: a sprite may change the list while it draws.
    const auto items = spList;
    for (const auto &s : items)
        if (s) s->draw(event, g, finder);
}

void uiList::nextFrame(uiEvent &event) {
    // This loop works on the same kind of copy as draw, so an element's nextFrame may add or
    // remove elements without breaking the iteration.
    const auto items = spList;
    for (const auto &s : items)
        if (s) s->nextFrame(event);
}

void uiList::add(const uiSpritePtr &s) {
    // Because has() scans the whole list, add costs one linear search, and a sprite already
    // present is ignored; addBlindly appends even a duplicate.
    if (has(s) < 0) spList.push_back(s);
}

void uiList::remove(const uiSpritePtr &s) {
    auto it = std::find(spList.begin(), spList.end(), s);
    if (it != spList.end()) spList.erase(it);
}

void uiList::addBlindly(const uiSpritePtr &s) { spList.push_back(s); }

int uiList::has(const uiSpritePtr &s) const {
    auto it = std::find(spList.begin(), spList.end(), s);
    return it == spList.end() ? -1 : int(it - spList.begin());
}

// Afterwards the list holds exactly one element, s, even when s was not in it before or is null.
void uiList::removeAllBut(const uiSpritePtr &s) { spList = {s}; }

// Returns null for any index outside 0..uBound; on an empty list uBound is -1, so every index
// gives null.
uiSpritePtr uiList::get(int i) const { return i >= 0 && i <= uBound() ? spList[size_t(i)] : nullptr; }

void uiList::becomes(const uiList &other) { spList = other.spList; }

// A negative index inserts at the front; on a 3-element list, insert(7, s) appends and insert(-2,
// s) puts s at index 0.
void uiList::insert(int i, const uiSpritePtr &s) {
    if (i > uBound())
        spList.push_back(s);
    else
        spList.insert(spList.begin() + std::max(0, i), s);
}

void uiList::removeBlindly(int i) {
    if (i >= 0 && i <= uBound()) spList.erase(spList.begin() + i);
}

void uiList::replaceBlindly(int i, const uiSpritePtr &s) {
    if (i >= 0 && i <= uBound()) spList[size_t(i)] = s;
}
