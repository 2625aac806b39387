// textStore.cpp — reading and writing styles, runs and paragraphs.
#include "text/textStore.h"

#include "base/trace.h"
#include "store/ddFactory.h"
#include "store/ddStream.h"
#include "store/fileUtilsStreams.h"
#include "text/pParagStyle.h"
#include "text/pTextPresenter.h"
#include "text/pTextStyle.h"
#include "text/paragObj.h"
#include "text/paragStyle.h"
#include "text/textString.h"
#include "text/textStyle.h"

#include <algorithm>
#include <cmath>

namespace textUtils {

bool writeTextStyle(ddDepot &depot, ddStreamWriter &stream, const textStyle &s, int version) {
    fileUtils::writeUTF8(stream, s.tFont);
    stream.writeShort(qint16(qBound(-32768, s.tSize, 32767)));
    fileUtils::writeColor(stream, QColor::fromRgb(QRgb(s.tColor)));
    stream.writeBool(s.tBold);
    stream.writeBool(s.tItalic);
    stream.writeBool(s.tUnderline);
    if (version >= 101) {
        stream.writeLong(s.ID);
        const qint32 code = s.tSpecial ? s.tSpecial->serializTYP() : 0;
        if (code > 0) {
            stream.writeLong(code);
            if (!s.tSpecial->serializeWRITE(depot, stream)) return false;
        } else {
            stream.writeLong(0);
        }
    }
    return stream.ok();
}

namespace {
// Indents and spacing, in points, as far as a file may take them: the program makes none beyond a
// page's width. A value not a number or infinite (a damaged file) reads as 0, a larger one as the
// bound, so that no page count or drawing position overflows.
constexpr double maxStoredDistance = 1000;
double storedDistance(double v) {
    return std::isfinite(v) ? std::clamp(v, -maxStoredDistance, maxStoredDistance) : 0.0;
}
// Type sizes, in points: a size of 0 or less, or one that fills many pages with a letter, is bounded.
constexpr int minStoredSize = 1, maxStoredSize = 500;
} // namespace

bool readTextStyle(ddDepot &depot, ddStreamReader &stream, textStyle &s, int version) {
    s.tFont = fileUtils::readUTF8(stream);
    s.tSize = std::clamp<int>(stream.readShort(), minStoredSize, maxStoredSize);
    s.tColor = fileUtils::readColor(stream).rgb() & 0xFFFFFF;
    s.tBold = stream.readBool();
    s.tItalic = stream.readBool();
    s.tUnderline = stream.readBool();
    s.tSpecial.reset();
    s.ID = 0;
    if (version >= 101) {
        s.ID = stream.readLong();
        const qint32 code = stream.readLong();
        if (code != 0 && stream.ok()) {
            // An attached object may hold styled text with attached objects again: a damaged file
            // must not nest them deeper than the stack allows.
            static int depth = 0;
            if (depth >= 8) {
                trace::put("readTextStyle: attached objects nested too deep");
                stream.fail();
                return false;
            }
            auto obj = ddFactory::make(code);
            if (!obj) {
                trace::put("readTextStyle: attached object of unknown type " + QString::number(code));
                stream.fail();
                return false;
            }
            ++depth;
            const bool read = obj->serializeREAD(depot, qint32(stream.remaining()), &stream);
            --depth;
            if (!read) return false;
            s.tSpecial = obj;
        }
    }
    return stream.ok();
}

bool writeParagStyle(ddStreamWriter &stream, const paragStyle &s, int version) {
    fileUtils::writeUTF8(stream, s.name);
    stream.writeBool(s.pageFeed);
    stream.writeLong(s.align);
    for (double v : {s.dxFirst, s.dxLeft, s.dxRight, s.dyBefore, s.dyAfter, s.dyLine})
        stream.writeDouble(v);
    if (!fileUtils::writeIntegerArray(stream, s.tabsI, 1)) return false;
    if (!fileUtils::writeIntegerArray(stream, s.tabsX, 4)) return false;
    if (version >= 101) stream.writeLong(s.ID);
    return stream.ok();
}

bool readParagStyle(ddStreamReader &stream, paragStyle &s, int version) {
    s.name = fileUtils::readUTF8(stream);
    s.pageFeed = stream.readBool();
    s.setAlign(stream.readLong());
    s.dxFirst = storedDistance(stream.readDouble());
    s.dxLeft = storedDistance(stream.readDouble());
    s.dxRight = storedDistance(stream.readDouble());
    s.dyBefore = storedDistance(stream.readDouble());
    s.dyAfter = storedDistance(stream.readDouble());
    s.dyLine = storedDistance(stream.readDouble());
    s.tabsI.clear();
    s.tabsX.clear();
    fileUtils::readIntegerArray(stream, s.tabsI, 1);
    fileUtils::readIntegerArray(stream, s.tabsX, 4);
    s.ID = version >= 101 ? stream.readLong() : 0;
    return stream.ok();
}

bool writeParag(ddDepot &depot, ddStreamWriter &stream, const paragObj &p, int version) {
    stream.writeLong(qint32(p.tString.size()) - 1);
    for (const auto &r : p.tString) {
        fileUtils::writeUTF8(stream, r->tData);
        stream.writeBool(bool(r->tStyle));
        if (r->tStyle && !writeTextStyle(depot, stream, *r->tStyle, version)) return false;
    }
    stream.writeBool(bool(p.pStyle));
    if (p.pStyle && !writeParagStyle(stream, *p.pStyle, version)) return false;
    return stream.ok();
}

std::shared_ptr<paragObj> readParag(ddDepot &depot, ddStreamReader &stream, int version) {
    // Each run takes at least five bytes (its text count and its style flag).
    const qint32 last = stream.readLong();
    if (!stream.ok() || last < -1 || qint64(last) + 1 > stream.remaining() / 5) {
        stream.fail();
        return nullptr;
    }
    auto p = std::make_shared<paragObj>();
    for (qint32 i = 0; i <= last; ++i) {
        auto r = std::make_shared<textString>(fileUtils::readUTF8(stream), nullptr);
        if (stream.readBool()) {
            auto s = std::make_shared<textStyle>();
            if (!readTextStyle(depot, stream, *s, version)) return nullptr;
            r->tStyle = s;
        }
        if (!stream.ok()) return nullptr;
        p->tString.push_back(r);
    }
    if (stream.readBool()) {
        auto s = std::make_shared<paragStyle>();
        if (!readParagStyle(stream, *s, version)) return nullptr;
        p->pStyle = s;
    }
    if (!stream.ok()) return nullptr;
    if (p->tString.empty()) p->tString.push_back(std::make_shared<textString>(QString(), nullptr));
    return p;
}

bool registerValueClasses() {
    bool ok = ddFactory::registerClass<pTextPresenter>(pTextPresenter::typeCode, "pTextPresenter");
    ok = ddFactory::registerClass<pTextStyle>(pTextStyle::typeCode, "pTextStyle") && ok;
    ok = ddFactory::registerClass<pParagStyle>(pParagStyle::typeCode, "pParagStyle") && ok;
    return ok;
}

} // namespace textUtils
