// pageSetup.cpp — a story's page setup as stored text. A text taken gives a valid page with
// finite, non-negative margins that leave room on the paper, and written again it reads back as
// the same page.
#include "fuzzTargets.h"

#include "docframe/viewPrinting.h"

#include <cmath>

namespace fuzzTargets {

QString pageSetup(const uint8_t *data, size_t size) {
    const QString text = QString::fromUtf8(bytesOf(data, size));
    const auto layout = viewPrinting::pageLayoutFromText(text);
    if (!layout) return {};
    if (!layout->isValid()) return QStringLiteral("an invalid page was taken");
    const QMarginsF m = layout->margins();
    for (double v : {m.left(), m.top(), m.right(), m.bottom()})
        if (!std::isfinite(v) || v < 0) return QStringLiteral("a margin of %1").arg(v);
    const QRectF paint = layout->paintRect(QPageLayout::Point);
    if (!(paint.width() > 0) || !(paint.height() > 0) || !std::isfinite(paint.width()) ||
        !std::isfinite(paint.height()))
        return QStringLiteral("the margins leave %1 × %2 points").arg(paint.width()).arg(paint.height());
    const QString written = viewPrinting::pageLayoutText(*layout);
    const auto back = viewPrinting::pageLayoutFromText(written);
    if (!back || !back->isEquivalentTo(*layout))
        return QStringLiteral("\"%1\" does not read back as the same page").arg(written);
    return {};
}

} // namespace fuzzTargets
