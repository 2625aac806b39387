// pTextPresenter.cpp — the stored text.
#include "text/pTextPresenter.h"

#include "base/trace.h"
#include "store/ddStream.h"
#include "text/paragStyle.h"
#include "text/textStore.h"
#include "text/textStyle.h"

#include <algorithm>
#include <cmath>

std::shared_ptr<pTextPresenter> pTextPresenter::copyOf(const textPresenter &text) {
    auto c = std::make_shared<pTextPresenter>();
    c->becomes(text); // duplicates the paragraphs
    c->setCtx(text.ctx());
    c->setWrapAndWidth(text.width(), text.wrap());
    c->recalcAfter(true);
    return c;
}

QString pTextPresenter::serializeDUMP() {
    const QString t = xtractData(" / ");
    return "pTextPresenter[" + QString::number(chops.size()) + " parags] " + t.left(60);
}

bool pTextPresenter::serializeWRITE(ddDepot &depot, ddStreamWriter &stream) {
    const int v = 101;
    stream.writeLong(v);
    stream.writeBool(wrap());
    stream.writeBool(singleLineOnly);
    stream.writeDouble(width());
    stream.writeLong(qint32(chops.size()) - 1);
    for (const auto &p : chops)
        if (!textUtils::writeParag(depot, stream, *p, v)) return false;
    stream.writeBool(bool(defaultParagStyle));
    if (defaultParagStyle && !textUtils::writeParagStyle(stream, *defaultParagStyle, v)) return false;
    stream.writeBool(bool(defaultTextStyle));
    if (defaultTextStyle && !textUtils::writeTextStyle(depot, stream, *defaultTextStyle, v)) return false;
    return stream.ok();
}

namespace {
constexpr double largestStoredWidth = 10000;
} // namespace

bool pTextPresenter::serializeREAD(ddDepot &depot, qint32, ddStreamReader *stream) {
    chops.clear();
    chopsChanged();
    if (!stream) return false;
    const qint32 v = stream->readLong();
    if (v != 100 && v != 101) {
        trace::put("pTextPresenter: unknown version " + QString::number(v));
        recalcAfter(true);
        return false;
    }
    const bool w = stream->readBool();
    singleLineOnly = stream->readBool();
    // A width no view makes (not a number, infinite, negative or past any page) reads as no width
    // or the bound, so that what layout, printing and pictures compute from it stays in range.
    const double stored = stream->readDouble();
    const double wd = std::isfinite(stored) ? std::clamp(stored, 0.0, largestStoredWidth) : 0.0;
    // Each paragraph takes at least five bytes (its run index and its style flag).
    const qint32 last = stream->readLong();
    if (!stream->ok() || last < -1 || qint64(last) + 1 > stream->remaining() / 5) {
        recalcAfter(true);
        return false;
    }
    std::vector<std::shared_ptr<paragObj>> read;
    for (qint32 i = 0; i <= last; ++i) {
        auto p = textUtils::readParag(depot, *stream, v);
        if (!p) {
            recalcAfter(true);
            return false;
        }
        read.push_back(p);
    }
    std::shared_ptr<paragStyle> dp;
    if (stream->readBool()) {
        dp = std::make_shared<paragStyle>();
        if (!textUtils::readParagStyle(*stream, *dp, v)) return false;
    }
    std::shared_ptr<textStyle> dt;
    if (stream->readBool()) {
        dt = std::make_shared<textStyle>();
        if (!textUtils::readTextStyle(depot, *stream, *dt, v)) return false;
    }
    if (!stream->ok()) return false;
    setWrapAndWidth(wd, w); // while the text is still empty: nothing to lay out yet
    chops = std::move(read);
    if (dp) defaultParagStyle = dp;
    if (dt) defaultTextStyle = dt;
    version = 101;
    chopsChanged();
    simplify();
    setLayOutWhenNeeded(true); // a very long story shows its first page without laying out the rest
    recalcAfter(false);
    return true;
}
