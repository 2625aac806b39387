// uiList.h — an ordered list of sprites drawn and animated in order; hit only through its elements.
#pragma once
#include <vector>

#include "canvas/uiSprite.h"

class uiList : public uiSprite {
public:
    std::vector<uiSpritePtr> spList;

    void draw(uiEvent &event, bGraphics &g, bGraphics *finder) override;
    void nextFrame(uiEvent &event) override;

    // The changing operations are virtual: a list that keeps more than one order (the layered
    // content of a view) keeps them all in step.
    virtual void add(const uiSpritePtr &s); // unless already there
    int uBound() const { return int(spList.size()) - 1; }
    virtual void remove(const uiSpritePtr &s); // the first occurrence
    virtual void addBlindly(const uiSpritePtr &s);
    int has(const uiSpritePtr &s) const; // index or -1
    virtual void removeAll() { spList.clear(); }
    virtual void removeAllBut(const uiSpritePtr &s);
    uiSpritePtr get(int i) const; // none outside 0 ... uBound
    virtual void becomes(const uiList &other);
    virtual void insert(int i, const uiSpritePtr &s); // appended when i > uBound
    // The "blindly" forms trust the index less than the name says: outside the list they do nothing.
    virtual void removeBlindly(int i);
    uiSpritePtr getBlindly(int i) const { return get(i); }
    void replaceBlindly(int i, const uiSpritePtr &s);
};
