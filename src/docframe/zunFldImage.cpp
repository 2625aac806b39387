// zunFldImage.cpp — a picture field: binding, the frame's size, copies and drawing.
#include "docframe/zunFldImage.h"

#include "base/fileUtils.h"
#include "base/globWksp.h"
#include "base/trace.h"
#include "canvas/btnLiCircle.h"
#include "canvas/uiEvent.h"
#include "geometry/bGraphics.h"
#include "store/pPlainString.h"

#include <cmath>

const QString zunFldImage::pictureProperty = QStringLiteral("PICTURE");
const QString zunFldImage::pathProperty = QStringLiteral("ACCESSPATH");
const QString zunFldImage::panProperty = QStringLiteral("PAN");
const QString zunFldImage::modeProperty = QStringLiteral("MODE&ANCHOR");

zunFldImage::zunFldImage() {
    pan = std::make_shared<pPoint>(0, 0);
    squeezANDsnap = std::make_shared<pPoint>(1, 0);
    makeLabelEditor(someParams());
    viewer = bRect(0, 0, startWidth, std::round(startWidth * 5 / 4));
}

std::shared_ptr<pClassID> zunFldImage::myKind() {
    if (!kind) kind = std::make_shared<pClassID>(QStringLiteral("mFDI"));
    return kind;
}

void zunFldImage::active() {
    zunField::active();
    if (myLabel) myLabel->resp = weak_from_this();
    if (btnLittle.empty()) {
        auto info = std::make_shared<btnLiCircle>(weak_from_this(), 0, 14, QStringLiteral("i"), 0, 0);
        info->isRound = false;
        btnLittle.push_back(info);
    }
}

bool zunFldImage::hasPicture() const {
    if (!picture) return false;
    const QImage img = picture->image();
    return !img.isNull() && img.width() > 0 && img.height() > 0;
}

void zunFldImage::setSqueezed(bool on) {
    squeezANDsnap->x = on ? 1 : 0;
    if (stuff()) stuff()->setAt(modeProperty, squeezANDsnap);
}

void zunFldImage::linkStuff() {
    zunObject::linkStuff();
    if (!stuff()) return;
    active();
    ddStuff &rows = *stuff();
    linkLabelAndTag();
    if (auto p = rows.at(pathProperty).as<pPlainString>()) accessPath = p->text;
    else rows.setAt(pathProperty, std::make_shared<pPlainString>(accessPath));
    if (auto p = rows.at(panProperty).as<pPoint>()) pan = p;
    else rows.setAt(panProperty, pan);
    if (auto p = rows.at(modeProperty).as<pPoint>()) squeezANDsnap = p;
    else rows.setAt(modeProperty, squeezANDsnap);
    const ddValue stored = rows.at(pictureProperty);
    if (auto p = stored.as<pBitmap>()) picture = p;
    else if (stored.isNone() && picture) rows.setAt(pictureProperty, picture);
    // Anything else there (a picture of a later version kept as bytes) is left as it is.
    viewer.setX(loc->x);
    viewer.setY(loc->y);
    resizeViewer(0, viewer.h());
}

void zunFldImage::linkDrop() {
    zunObject::linkDrop();
    pan = std::make_shared<pPoint>(*pan);
    squeezANDsnap = std::make_shared<pPoint>(*squeezANDsnap);
    if (picture) picture = std::make_shared<pBitmap>(picture->image());
}

void zunFldImage::recalcBounds() {
    bounds = viewer;
    joinLabelBounds();
}

void zunFldImage::moveTo(double x, double y) {
    loc->becomes(x, y);
    viewer.setX(x);
    viewer.setY(y);
    if (stuff()) stuff()->setAt(positionProperty, std::make_shared<pPoint>(*loc));
    recalcBounds();
}

void zunFldImage::resizeViewer(double w, double h) {
    if (w <= 0) w = viewer.w();
    if (hasPicture()) {
        const QImage img = picture->image();
        h = std::round(w / img.width() * img.height());
    } else {
        h = std::max({h, minHeight, std::round(w * 5 / 4)});
    }
    viewer.setW(w);
    viewer.setH(h);
    recalcBounds();
}

double zunFldImage::moveAndResize(double x, double y, double w, double h) {
    resizeViewer(w, h);
    moveTo(x, y);
    for (const auto &b : btnLittle) {
        b->bgColor = {palette.card, palette.cardLight};
        b->foColor = {palette.text, palette.text};
    }
    return viewer.h();
}

void zunFldImage::setValue(uiEvent &, const QString &path) {
    accessPath = path;
    if (stuff()) stuff()->setAt(pathProperty, std::make_shared<pPlainString>(path));
}

void zunFldImage::setPicture(uiEvent &event, const QImage &image) {
    QImage img = image;
    if (!img.isNull() && (img.width() > largestSide || img.height() > largestSide))
        img = img.scaled(largestSide, largestSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (img.isNull() || img.width() == 0 || img.height() == 0) {
        picture.reset();
        if (stuff()) stuff()->remove(pictureProperty);
    } else {
        picture = std::make_shared<pBitmap>(img);
        if (stuff()) stuff()->setAt(pictureProperty, picture);
    }
    resizeViewer(0, 0);
    internalChange(event, QVariant());
}

void zunFldImage::action(uiEvent &event, uiSprite *sender, const QVariant &) {
    int which = 0;
    if (auto *b = dynamic_cast<btnLiCircle *>(sender)) which = b->lequel;
    if (which == 1) {
        setSqueezed(!squeezed());
        mustRedraw(event, 1);
        return;
    }
    // A cancelled chooser or a file that cannot be read (the chooser tells why) changes nothing.
    const std::optional<QImage> chosen = fileUtils::GetPictureDiaBox();
    if (!chosen) return;
    setPicture(event, *chosen);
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
        beZunObject(other);
        return;
    }
    beZunField(*f);
    accessPath = f->accessPath;
    *pan = *f->pan;
    *squeezANDsnap = *f->squeezANDsnap;
    picture = f->hasPicture() ? std::make_shared<pBitmap>(f->picture->image()) : nullptr;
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
    copy->picture.reset();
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
    viewer.setW(width > 0 ? width : startWidth);
    setPicture(none, image);
}

void zunFldImage::drawValue(uiEvent &, bGraphics &g, bGraphics *finder) {
    if (doClearUnderneath) {
        g.setForeColor(palette.card);
        g.fillRect(viewer);
    }
    if (finder && CLKID) {
        finder->setForeColor(CLKID->c);
        finder->fillRect(viewer);
    }
    if (!hasPicture()) {
        g.setForeColor(palette.cardLight);
        g.fillRect(viewer);
        return;
    }
    const QImage img = picture->image();
    const int vw = int(viewer.w()), vh = int(viewer.h());
    if (squeezed()) {
        g.drawBitmap(*picture, int(viewer.x()), int(viewer.y()), vw, vh, 0, 0, img.width(), img.height());
        return;
    }
    // Actual size, shifted by the pan and cut to the frame.
    const int sx = std::max(0, int(-pan->x)), sy = std::max(0, int(-pan->y));
    const int sw = std::min(vw, img.width() - sx), sh = std::min(vh, img.height() - sy);
    if (sw > 0 && sh > 0)
        g.drawBitmap(*picture, int(viewer.x()), int(viewer.y()), sw, sh, sx, sy, sw, sh);
}

void zunFldImage::dump(const QString &indent) {
    const QImage img = image();
    trace::put(indent + myName() + QStringLiteral(" ") + tag() + QStringLiteral(": ") +
               (img.isNull() ? QStringLiteral("no picture")
                             : QString::number(img.width()) + QStringLiteral("x") + QString::number(img.height())));
}
