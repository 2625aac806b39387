// wkspNote.h — a note ("mNOT"): a small sheet with its own text floating right of the manuscript's
// text column. Open it shows a header (open/close, previous, next, swap with the story's selection,
// its number "2 / 3") over its text; closed, a small tag with its first words. Stored: "POSITION"
// (the open note's text corner) and "TEXT".
#pragma once
#include "docframe/zunObject.h"
#include "docframe/zunTextObjectPart.h"
#include "store/pPoint.h"

#include <array>
#include <memory>

class btnHandOverToTool;
class btnLiCircle;
class wkspPage;

class wkspNote : public zunObject {
public:
    explicit wkspNote(const std::shared_ptr<zunView> &view = nullptr);

    std::array<bRect, 2> bounds; // 0 the closed tag, 1 the open note
    zunTextObjectPartPtr myEditor;
    bPoint deltaLoc{-20, -20};
    bool maximized = true;
    bPoint miniLoc;  // the closed tag's centre
    bPoint noteLoc;  // the open note's text corner
    std::weak_ptr<zunObject> host;
    bPoint hostDelta, hostLoc;
    std::array<std::shared_ptr<btnLiCircle>, 4> opener; // open/close, next, previous, swap
    bool tempOpened = false; // opened only while it has the keyboard
    int uniqueNote = 0;
    std::shared_ptr<btnHandOverToTool> funkyHeader;
    QString extract; // the first 15 characters

    static const QString positionProperty; // "POSITION"
    static const QString textProperty;     // "TEXT"

    // Placed at (x, y), kept right of the text column in the manuscript; open.
    void prepareNew(double x, double y);
    void recalcBoundsMini();
    void recalcBoundsNote();
    void changeState(bool open);
    void hostHasMoved() {}
    void hostAttach(const std::shared_ptr<zunObject> &object, bool b) { host = object, (void)b; }
    void recalcExtract();
    bRect getBoundsMini() const { return bounds[0]; }
    // The note's text and the story's selection change places (one undo step); the error beep when
    // both are empty.
    void swapTextContent(uiEvent &event, const std::shared_ptr<wkspPage> &page);
    double nxConstraint(double x) const;
    // "2 / 3": its place among the view's notes and their number.
    QString counterText() const;

    std::shared_ptr<pClassID> myKind() override;
    std::shared_ptr<zunObject> clone() override;
    void becomes(const zunObject &other) override;
    void styleApply(uiEvent &event, someParams &params) override;
    someParams styleExtract(uiEvent &event, someParams &params) override;
    void recalcBounds() override;
    void moveTo(double x, double y) override;
    bRectPtr getBounds() override;
    uiEditorPtr hasEditor(uiEvent &) override { return myEditor; }
    void linkStuff() override;
    void internalChange(uiEvent &event, const QVariant &value) override;
    void draw(uiEvent &event, bGraphics &g, bGraphics *finder) override;
    void action(uiEvent &event, uiSprite *sender, const QVariant &value) override;
    bool focusGetting(uiEvent &event) override;
    void focusLoosing(uiEvent &event) override;
    bool keyDown(uiEvent &event, const QString &key) override;

private:
    std::shared_ptr<pPoint> storedPosition;
    void showEditor(uiEvent &event);
    void goToNote(uiEvent &event, int step);
};
using wkspNotePtr = std::shared_ptr<wkspNote>;
