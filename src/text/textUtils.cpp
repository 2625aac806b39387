// textUtils.cpp — shared helpers of the text engine.
#include "text/textUtils.h"
#include "base/prefs.h"
#include "base/trace.h"
#include "text/someParams.h"
#include "text/textMeasurer.h"
#include <QColor>

namespace textUtils {

// Starts false.
bool presenterWasChapter = false;

QString defaultFontName() { return prefs::defaultFont; }

// Seven names despite the function's name. Their order is the metric index someParams2paragStyle
// passes to setMetric.
const QStringList &sixParagStyleTag() {
    static const QStringList tags{"dxFirst", "dxLeft", "dxRight", "dyBefore", "dyAfter", "dyLine", "align"};
    return tags;
}

// Made once on the first call. Every call returns the same object, so a change made through one
// pointer is seen by every holder.
std::shared_ptr<textStyle> getDefaultTextStyle() {
    static const auto s = std::make_shared<textStyle>();
    return s;
}

std::shared_ptr<paragStyle> getDefaultParagStyle() {
    static const auto s = std::make_shared<paragStyle>();
    return s;
}

// A QColor loses its alpha byte. Any other variant is read as an integer and masked: 0x80FF0000
// gives 0xFF0000.
quint32 colorFromVariant(const QVariant &v) {
    if (v.typeId() == QMetaType::QColor) return v.value<QColor>().rgb() & 0xFFFFFF;
    return quint32(v.toLongLong()) & 0xFFFFFF;
}

// When nothing is applied, base itself is returned. Otherwise the fields are written into target,
// which is changed in place when given and is a fresh copy of base when not.
std::shared_ptr<textStyle> someParams2textStyle(const someParams *params, const someParams *exclusions,
                                                std::shared_ptr<textStyle> base,
                                                std::shared_ptr<textStyle> target) {
    if (!base) base = target ? target : getDefaultTextStyle();
    // "ALL" in exclusions blocks every change.
    if (exclusions && exclusions->has("ALL")) return base;
    if (!params) return base;
    bool hasFont = params->has("font"), hasSize = params->has("size"), hasColor = params->has("color");
    bool hasB = params->has("bold"), hasI = params->has("italic"), hasU = params->has("underline");
    // An excluded key or a lock removes an attribute. Example: lockStyle 1 with params {font,
    // size, color} applies only the colour.
    if (exclusions) {
        const int lock = exclusions->value("lockStyle").toInt();
        hasFont = hasFont && !exclusions->has("font") && lock < 1;
        hasSize = hasSize && !exclusions->has("size") && lock < 1;
        hasColor = hasColor && !exclusions->has("color");
        hasB = hasB && !exclusions->has("bold") && lock < 2;
        hasI = hasI && !exclusions->has("italic") && lock < 2;
        hasU = hasU && !exclusions->has("underline") && lock < 2;
    }
    // Nothing left to apply: no copy is made.
    if (!(hasFont || hasSize || hasColor || hasB || hasI || hasU)) return base;
    if (!target) target = textStyle::copyOf(base.get());
    if (hasFont) target->tFont = params->value("font").toString();
    if (hasSize) target->tSize = params->value("size").toInt();
    if (hasColor) target->tColor = colorFromVariant(params->value("color"));
    // noBIU still lets bold, italic and underline count toward making the copy. Params {bold,
    // noBIU} therefore return a fresh copy equal to base.
    if (!params->has("noBIU")) {
        if (hasB) target->tBold = params->value("bold").toBool();
        if (hasI) target->tItalic = params->value("italic").toBool();
        if (hasU) target->tUnderline = params->value("underline").toBool();
    }
    return target;
}

// The same pattern as someParams2textStyle, but each metric is excluded only by its own tag.
std::shared_ptr<paragStyle> someParams2paragStyle(const someParams *params, const someParams *exclusions,
                                                  std::shared_ptr<paragStyle> base,
                                                  std::shared_ptr<paragStyle> target) {
    if (!base) base = target ? target : getDefaultParagStyle();
    if (exclusions && exclusions->has("ALL")) return base;
    if (!params) return base;
    const QStringList &tags = sixParagStyleTag();
    bool named[7];
    bool any = false;
    for (int i = 0; i < 7; ++i) {
        named[i] = params->has(tags[i]) && !(exclusions && exclusions->has(tags[i]));
        any = any || named[i];
    }
    // name and pageFeed are never blocked by exclusions.
    const bool hasName = params->has("name"), hasFeed = params->has("pageFeed");
    if (!(any || hasName || hasFeed)) return base;
    if (!target) target = paragStyle::copyOf(base.get());
    for (int i = 0; i < 7; ++i)
        if (named[i]) target->setMetric(i, params->value(tags[i]).toInt());
    if (hasName) target->name = params->value("name").toString();
    if (hasFeed) target->pageFeed = params->value("pageFeed").toBool();
    return target;
}

// The label is measured before it is returned, so its width, height and ascent are ready.
textMetrics getTextMetrics(const QString &text, const QString &font, int size, bool bold, bool italic) {
    textMetrics m;
    m.set(text, font, size, bold, italic);
    m.recalc();
    return m;
}

namespace {
// Empty until the first call to measurer().
std::shared_ptr<textMeasurer> &currentMeasurer() {
    static std::shared_ptr<textMeasurer> m;
    return m;
}
} // namespace

// Made lazily, so after setMeasurer(nullptr) the next call makes a new qtTextMeasurer.
textMeasurer &measurer() {
    auto &m = currentMeasurer();
    if (!m) m = std::make_shared<qtTextMeasurer>();
    return *m;
}

void setMeasurer(std::shared_ptr<textMeasurer> m) { currentMeasurer() = std::move(m); }

// Scans from the end. "ab cd" has its space at 0-based 2 and returns 3; "abc" returns 0.
int findWrapChar(QStringView text) {
    for (qsizetype i = text.size() - 1; i >= 0; --i)
        if (text[i] == QChar(' ') || text[i] == QChar('-')) return int(i) + 1;
    return 0;
}

// The index is clamped to [0, n]. In "ab cd", index 4 gives [3, 5). Index 2, on the space, gives
// [0, 2): the word that ends there.
void findWordLimit(QStringView text, int index, int &first, int &last) {
    const int n = int(text.size());
    index = qBound(0, index, n);
    first = index;
    while (first > 0 && text[first - 1] != QChar(' '))
        --first;
    last = index;
    while (last < n && text[last] != QChar(' '))
        ++last;
}

} // namespace textUtils
