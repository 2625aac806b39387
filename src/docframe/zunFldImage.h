// zunFldImage.h — a card field whose value is a picture, shown and edited in a picture editor
// under the label. The frame keeps the picture's proportions, after every change of picture
// (chosen, pasted, cut, cleared, undone or redone); without a picture it is a portrait frame (5
// high for 4 wide). The picture is stored with the file it came from, its offset and whether it is
// squeezed.
#pragma once
#include "docframe/zunBitmapObjectPart.h"
#include "docframe/zunField.h"
#include "store/pBitmap.h"
#include "store/pPoint.h"

#include <QImage>

class zunFldImage : public zunField {
public:
    static const QString pictureProperty; // "PICTURE"
    static const QString pathProperty;    // "ACCESSPATH"
    static const QString panProperty;     // "PAN"
    static const QString modeProperty;    // "MODE&ANCHOR": x 1 when squeezed into the frame
    static constexpr int largestSide = uiBitmapEditor::largestSide; // a bigger picture is scaled down on entry

    zunFldImage();

    QString accessPath;
    std::shared_ptr<pPoint> pan;
    std::shared_ptr<pPoint> squeezANDsnap;
    zunBitmapObjectPartPtr myValue; // the picture editor; its bitmap is the stored picture
    bRect viewer;                   // the picture's frame, as the editor has it
    double minHeight = 0; // the frame is never lower without a picture

    std::shared_ptr<pClassID> myKind() override;
    void linkStuff() override;
    void linkDrop() override;
    void recalcBounds() override;
    void moveTo(double x, double y) override;
    double moveAndResize(double x, double y, double w, double h) override;
    QString value() const override { return accessPath; }
    void setValue(uiEvent &event, const QString &path) override;
    uiEditorPtr valueEditor() override { return myValue; }
    // A change of picture in the editor re-frames the field before the view hears of it.
    void internalChange(uiEvent &event, const QVariant &value) override;
    void active() override;
    void action(uiEvent &event, uiSprite *sender, const QVariant &value) override;
    std::shared_ptr<zunObject> clone() override;
    std::shared_ptr<zunField> cloneTemplate() override;
    void becomes(const zunObject &other) override;
    void drawValue(uiEvent &event, bGraphics &g, bGraphics *finder) override;
    void dump(const QString &indent) override;

    bool squeezed() const { return squeezANDsnap->x != 0; }
    void setSqueezed(bool on);
    // The picture holder (the stored one once bound); its picture may be none.
    pBitmapPtr picture() const { return myValue->bitmap; }
    // The picture when it has pixels; a zero-size picture counts as none.
    bool hasPicture() const { return myValue->hasPicture(); }
    QImage image() const { return myValue->image(); }
    // Replaces the picture without undo (none: clears it); a picture over largestSide is scaled
    // down. The frame follows.
    void setPicture(uiEvent &event, const QImage &image);
    // The frame takes width w (0: its current width) and the height the picture's proportions give,
    // or without a picture the larger of h, its minimum and w × 5 / 4.
    void resizeViewer(double w, double h);
    // A field for a new card.
    void prepareNew(const QString &labelKey, const someParams &labelStyle, const QImage &image, double width,
                    bool locked);

private:
    // The editor's frame for width w and height h as resizeViewer says; bounds are left to the caller.
    void sizeFrame(double w, double h);
    void attachEditor();
};
using zunFldImagePtr = std::shared_ptr<zunFldImage>;
