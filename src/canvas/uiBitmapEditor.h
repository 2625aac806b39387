// uiBitmapEditor.h — a framed picture shown and edited in place. Squeezed, the picture is stretched
// to the area inside the frame and its scale is written in the bottom margin; otherwise it is shown
// at natural size, centred and cut by the frame. The editor takes the keyboard focus (typed keys
// change nothing), answers cut, copy, paste and clear through the internal clipboard, and asks its
// owner for a new picture on a double click. Here changes are not undoable: the document editor
// built on it records them.
#pragma once
#include "canvas/uiEditor.h"
#include "geometry/bRect.h"
#include "store/pBitmap.h"
#include "text/textLocator.h"

#include <QColor>
#include <QImage>

class uiBitmapEditor : public uiEditor {
public:
    // A picture bigger than this on a side is scaled down to it when it comes in.
    static constexpr int largestSide = 2000;
    // What a picture coming in becomes: none for a null or zero-size picture, else at most
    // largestSide on a side, proportions kept.
    static QImage fitForEntry(const QImage &picture);

    // An empty picture at (0, 0).
    uiBitmapEditor();
    // Shows bitmap (shared, not copied) with its frame at loc.
    uiBitmapEditor(pBitmapPtr bitmap, const bPoint &loc);

    pBitmapPtr bitmap;         // never none; its picture may be
    bPoint loc;                // the frame's top-left corner
    bPoint viewerDim;          // the frame size the owner asks for; never smaller than minDim
    qint32 margFrame = 9;      // between the frame and the picture area
    bool squeezed = true;      // stretched to the picture area, not at natural size
    QColor backColor = QColor(Qt::white), foreColor = QColor(Qt::black);
    bPicturePtr cache;         // the stretched copy drawn while squeezed
    bool mustRecalcCache = true;
    textLocator bidon;         // the caret asked of any editor; there is none here

    // A picture with pixels: a zero-size picture counts as none.
    bool hasPicture() const;
    QImage image() const { return hasPicture() ? bitmap->image() : QImage(); }
    // Where the picture is shown: the frame less margFrame on every side.
    bRect pictureArea() const;
    // round(area width × 100 / picture width) as squeezed; 0 without a picture.
    int scalePercent() const;

    // Frame.
    virtual void recalcIntern();
    // recalcIntern, then resp is told of the change.
    virtual void recalc(uiEvent &event);
    virtual void moveTo(double x, double y) { loc = bPoint(x, y); }
    bRect getBounds() const { return bRect(topX, topY, topW, topH); }

    // Sprite.
    void draw(uiEvent &event, bGraphics &g, bGraphics *finder) override;
    bool mouseDown(uiEvent &event) override;
    void mouseUp(uiEvent &click, uiEvent &over) override;
    void mouseUpDouble(uiEvent &click, uiEvent &over) override;
    void mouseEnter(uiEvent &event) override;
    void mouseLeave(uiEvent &event) override;
    // While focused, typed keys are taken and change nothing; Tab and Escape go on to the view, so
    // the keyboard can leave the picture for the next field or end the editing.
    bool keyDown(uiEvent &event, const QString &key) override;

    // Focus: refused when the owner refuses it.
    bool focusGetting(uiEvent &event) override;
    void focusLoosing(uiEvent &event) override;

    // Edit commands.
    void clipCopy(uiEvent &event) override;
    void clipCut(uiEvent &event) override { clipCutOrClear(event, false); }
    void clipClear(uiEvent &event) override { clipCutOrClear(event, true); }
    void clipPaste(uiEvent &event) override;
    bool isSomethingSelected() override { return hasPicture(); }
    bool isSomethingThere() override { return hasPicture(); }
    void selectAll(uiEvent &) override {}
    void selectClear(uiEvent &) override {}
    void clipDuplicate(uiEvent &) override {}
    bool isMine(const QVariant &value) override;
    const textLocator *caret() const override { return &bidon; }
    void moveCaret(uiEvent &, const textLocator &) override {}
    virtual void selectOnOpening(uiEvent &event) { selectAll(event); }
    virtual void selectCaretAtEnd(uiEvent &event) { selectAll(event); }
    virtual void caretHasMoved(uiEvent &event);

    // Picture changes. directInsertReplace is undoable in a document; changeSrcData and changeSrc
    // are program changes, without undo.
    virtual void directInsertReplace(uiEvent &event, const QImage &picture);
    virtual void changeSrcData(const QImage &picture);
    virtual void changeSrc(const pBitmapPtr &other);

    // Copies: the other's look and place with a copy of its picture in this editor's own bitmap.
    virtual void becomes(const uiBitmapEditor &other);
    virtual std::shared_ptr<uiBitmapEditor> clone() const;
    void dumpTOP(const QString &label) const;

protected:
    // Undo hooks: nothing here.
    virtual void cancelPrepare(uiEvent &) {}
    virtual void cancelSetDeleted(uiEvent &, const QImage &) {}
    virtual void cancelSetInserted(uiEvent &, const QImage &) {}
    virtual void cancelClose(uiEvent &, int) {}
    void clipCutOrClear(uiEvent &event, bool clear);
    // Puts picture (none: empties) into the bitmap, as it comes in.
    void putPicture(const QImage &picture);
    void resetBlink();

private:
    void constructorInit();
};
using uiBitmapEditorPtr = std::shared_ptr<uiBitmapEditor>;
