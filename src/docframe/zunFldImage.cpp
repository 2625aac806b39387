// zunFldImage.cpp — a picture field: its editor's binding, the frame's size, copies and drawing.
#include "docframe/zunFldImage.h"
#include "docframe/zunView.h"

#include "base/fileUtils.h"
#include "base/globWksp.h"
#include "base/trace.h"
#include "canvas/btnLiCircle.h"
#include "canvas/globWkspDisplays.h"
#include "canvas/uiEvent.h"
#include "docframe/docTexts.h"
#include "geometry/bGraphics.h"
#include "store/pPlainString.h"

#include <cmath>

// These are the keys under which the field's data is kept in its object's stuff.
const QString zunFldImage::pictureProperty = QStringLiteral("PICTURE");
const QString zunFldImage::pathProperty = QStringLiteral("ACCESSPATH");
const QString zunFldImage::panProperty = QStringLiteral("PAN");
const QString zunFldImage::modeProperty = QStringLiteral("MODE&ANCHOR");

zunFldImage::zunFldImage() {
    pan = std::make_shared<pPoint>(0, 0);
    // A mode x of 1 means a new field starts squeezed.
    squeezANDsnap = std::make_shared<pPoint>(1, 0);
    makeLabelEditor(someParams());
    myValue = std::make_shared<zunBitmapObjectPart>();
    // With no picture yet, the frame is startWidth wide and max(minHeight, round(startWidth × 5 /
    // 4)) high; viewer then takes the editor's bounds.
    sizeFrame(startWidth, 0);
    viewer = myValue->getBounds();
}

void zunFldImage::attachEditor() {
    // The editor reports to this field and starts with the field's squeeze setting.
    myValue->resp = weak_from_this();
    myValue->squeezed = squeezed();
    myValue->active();
}

std::shared_ptr<pClassID> zunFldImage::myKind() {
    if (!kind) kind = std::make_shared<pClassID>(QStringLiteral("mFDI"));
    return kind;
}

void zunFldImage::active() {
    zunField::active();
    if (myLabel) myLabel->resp = weak_from_this();
    attachEditor();
    // linkStuff calls active on every binding, so the picture button is only created while
    // btnLittle is empty; without this check a button would be added each time.
    if (btnLittle.empty()) {
        // The button that chooses the picture: it shows a picture and says what it does.
        auto choose = std::make_shared<btnLiCircle>(weak_from_this(), 0, 18, QString(), 0, 0);
        choose->isRound = false;
        choose->pictureGlyph = true;
        choose->hint = docTexts::text(QStringLiteral("ro picture"));
        choose->rollover = globWksp::ROfieldDisplay;
        btnLittle.push_back(choose);
    }
}

void zunFldImage::setSqueezed(bool on) {
    squeezANDsnap->x = on ? 1 : 0;
    myValue->squeezed = on;
    myValue->mustRecalcCache = true;
    // The mode point is stored again so the change is saved with the field's data.
    if (stuff()) stuff()->setAt(modeProperty, squeezANDsnap);
}

void zunFldImage::linkStuff() {
    zunObject::linkStuff();
    if (!stuff()) return;
    active();
    ddStuff &rows = *stuff();
    linkLabelAndTag();
    // For path, pan and mode, a stored value wins. When one is missing, the field's current value
    // is stored, so after binding all three are present. Pan and mode then share their point
    // objects with the stored data.
    if (auto p = rows.at(pathProperty).as<pPlainString>()) accessPath = p->text;
    else rows.setAt(pathProperty, std::make_shared<pPlainString>(accessPath));
    if (auto p = rows.at(panProperty).as<pPoint>()) pan = p;
    else rows.setAt(panProperty, pan);
    if (auto p = rows.at(modeProperty).as<pPoint>()) squeezANDsnap = p;
    else rows.setAt(modeProperty, squeezANDsnap);
    myValue->squeezed = squeezed();
    // Anything under "PICTURE" that is no picture (one of a later version kept as bytes) is left as
    // it is; the editor then shows none.
    myValue->linkStuff(pictureProperty, *loc);
    // The current height is passed in, but the width argument 0 keeps the editor's width.
    resizeViewer(0, viewer.h());
}

void zunFldImage::linkDrop() {
    zunObject::linkDrop();
    // Fresh points break the sharing with the other document's stored pan and mode.
    pan = std::make_shared<pPoint>(*pan);
    squeezANDsnap = std::make_shared<pPoint>(*squeezANDsnap);
    // The other document keeps its stored picture; the editor goes on with a copy of its own.
    auto own = std::make_shared<pBitmap>();
    if (hasPicture()) own->setPicture(image(), picture()->hasMask);
    myValue->changeSrc(own);
    // The frame is sized again for the copied picture, keeping the current width.
    sizeFrame(viewer.w(), viewer.h());
    recalcBounds();
}

void zunFldImage::recalcBounds() {
    viewer = myValue->getBounds();
    bounds = viewer;
    joinLabelBounds();
}

void zunFldImage::moveTo(double x, double y) {
    loc->becomes(x, y);
    myValue->moveTo(x, y);
    myValue->recalcIntern();
    if (stuff()) stuff()->setAt(positionProperty, std::make_shared<pPoint>(*loc));
    recalcBounds();
}

void zunFldImage::sizeFrame(double w, double h) {
    if (w <= 0) w = myValue->topW;
    if (hasPicture()) {
        const bPicturePtr &pic = picture()->pic;
        // The h argument is ignored when there is a picture. Example: an 800×600 picture and w 200
        // give round(200 / 800 × 600) = 150.
        h = std::round(w / pic->width() * pic->height());
    } else {
        // Example without a picture: w 200, h 0 and minHeight 0 give max(0, 0, 250) = 250.
        h = std::max({h, minHeight, std::round(w * 5 / 4)});
    }
    myValue->viewerDim = bPoint(w, h);
    myValue->recalcIntern();
}

void zunFldImage::resizeViewer(double w, double h) {
    sizeFrame(w, h);
    recalcBounds();
}

void zunFldImage::internalChange(uiEvent &event, const QVariant &value) {
    // Pasted, cut, cleared, undone or redone: the frame takes the new picture's proportions.
    if (value.value<uiSprite *>() == myValue.get()) sizeFrame(0, 0);
    zunField::internalChange(event, value);
}

double zunFldImage::moveAndResize(double x, double y, double w, double h) {
    // The frame is resized before the move, so moveTo's recalcBounds sees the new size. The
    // returned value is the frame's height.
    resizeViewer(w, h);
    moveTo(x, y);
    for (const auto &b : btnLittle) {
        b->bgColor = {palette.card, palette.cardLight};
        b->foColor = {palette.text, palette.text};
    }
    myValue->backColor = palette.cardLight;
    myValue->foreColor = palette.text;
    return viewer.h();
}

void zunFldImage::setValue(uiEvent &, const QString &path) {
    // Only the path is recorded and stored; no picture is loaded from it.
    accessPath = path;
    if (stuff()) stuff()->setAt(pathProperty, std::make_shared<pPlainString>(path));
}

void zunFldImage::setPicture(uiEvent &event, const QImage &image) {
    myValue->changeSrcData(image);
    const bRect before = bounds;
    resizeViewer(0, 0);
    const auto view = myView.lock();
    // The view hears of the change only when the field's width or height actually changed.
    if (view && (before.w() != bounds.w() || before.h() != bounds.h()))
        view->internalChange(event, QVariant::fromValue<uiSprite *>(this));
}

void zunFldImage::action(uiEvent &event, uiSprite *sender, const QVariant &) {
    int which = 0;
    // Only button number 1 toggles the squeeze. Any other sender, the picture button among them,
    // opens the chooser.
    if (auto *b = dynamic_cast<btnLiCircle *>(sender)) which = b->lequel;
    if (which == 1) {
        setSqueezed(!squeezed());
        mustRedraw(event, 1);
        return;
    }
    // A cancelled chooser or a file that cannot be read (the chooser tells why) changes nothing.
    const std::optional<QImage> chosen = fileUtils::GetPictureDiaBox();
    if (!chosen) return;
    myValue->directInsertReplace(event, *chosen); // undoable; the frame follows the new picture
    myValue->selectOnOpening(event);
    mustRedraw(event, 2);
}

std::shared_ptr<zunObject> zunFldImage::clone() {
    auto copy = std::make_shared<zunFldImage>();
    copy->becomes(*this);
    return copy;
}

void zunFldImage::becomes(const zunObject &other) {
    const auto *f = dynamic_cast<const zunFldImage *>(&other);
    if (!f) {
        // Another kind of object gives only its common object data.
        beZunObject(other);
        return;
    }
    beZunField(*f);
    accessPath = f->accessPath;
    *pan = *f->pan;
    *squeezANDsnap = *f->squeezANDsnap;
    auto editor = std::make_shared<zunBitmapObjectPart>();
    editor->becomes(*f->myValue);
    // The new editor keeps the source editor's history link, so both fields' picture edits reach
    // the same undo history.
    editor->history = f->myValue->history;
    myValue = editor;
    attachEditor();
    viewer = f->viewer;
    minHeight = f->minHeight;
    bounds = f->bounds;
    selectBounds = f->selectBounds;
    myLabel = f->myLabel ? f->myLabel->clone() : nullptr;
    if (myLabel) {
        myLabel->singleLineOnly = true;
        myLabel->resp = weak_from_this();
    }
}

std::shared_ptr<zunField> zunFldImage::cloneTemplate() {
    auto copy = std::static_pointer_cast<zunFldImage>(clone());
    // The template keeps the frame's width but has no picture and no path, so resizeViewer gives
    // it the portrait frame.
    copy->myValue->changeSrcData(QImage());
    copy->accessPath.clear();
    copy->resizeViewer(0, 0);
    return copy;
}

void zunFldImage::prepareNew(const QString &labelKey, const someParams &labelStyle, const QImage &image,
                             double width, bool locked) {
    active();
    dontEdit = locked;
    dontSelect = locked;
    makeLabelEditor(labelStyle);
    uiEvent none(nullptr);
    myLabel->changeSrcData(none, globWksp::MU(labelKey));
    myLabel->minDim.x = startWidthLabel;
    setTag(labelKey);
    // The width is set first; setPicture re-frames with width 0, which keeps it.
    sizeFrame(width > 0 ? width : startWidth, 0);
    setPicture(none, image);
}

void zunFldImage::drawValue(uiEvent &event, bGraphics &g, bGraphics *finder) {
    // doClearUnderneath paints the field's bounds in the card colour before the picture, so
    // anything under the field is hidden.
    if (doClearUnderneath) {
        g.setForeColor(palette.card);
        g.fillRect(bounds);
    }
    myValue->draw(event, g, finder);
}

void zunFldImage::dump(const QString &indent) {
    const QImage img = image();
    trace::put(indent + myName() + QStringLiteral(" ") + tag() + QStringLiteral(": ") +
               (img.isNull() ? QStringLiteral("no picture")
                             : QString::number(img.width()) + QStringLiteral("x") + QString::number(img.height())));
}
