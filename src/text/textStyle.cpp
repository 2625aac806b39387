// textStyle.cpp — character styles and their dictionary merge rules.
#include "text/textStyle.h"
#include "text/someParams.h"
#include "text/textMeasurer.h"
#include "text/textUtils.h"
#include <cmath>

// Pre-incrementing from 0 means the first number handed out is 1, so 0 is never a generation and
// can stand for "measured in no style yet".
quint64 styleGeneration::next() {
    static quint64 last = 0; // the layout runs on one thread
    return ++last;
}

// A null other gives a default-constructed style (setDefault). Either way the copy takes a fresh
// generation through styleGeneration's copy constructor, and it shares other's tSpecial object.
std::shared_ptr<textStyle> textStyle::copyOf(const textStyle *other) {
    return other ? std::make_shared<textStyle>(*other) : std::make_shared<textStyle>();
}

// Resets every identity field, ID included, but leaves the measured width, height and ascent as
// they were.
void textStyle::setDefault() {
    tFont = textUtils::defaultFontName();
    tSize = 14;
    tBold = tItalic = tUnderline = false;
    tColor = 0;
    tSpecial.reset();
    ID = 0;
    generation.renew();
}

// Only the low 24 bits of the colour are kept: 0xFF112233 becomes 0x112233. tSpecial and ID are
// left untouched.
void textStyle::set(const QString &font, int size, bool bold, bool italic, bool underline, quint32 colour) {
    tFont = font;
    tSize = size;
    tBold = bold;
    tItalic = italic;
    tUnderline = underline;
    tColor = colour & 0xFFFFFF;
    generation.renew();
}

// Skipping self-assignment keeps the style's generation; assigning would renew it through
// styleGeneration's operator=.
void textStyle::becomes(const textStyle &other) {
    if (&other != this) *this = other;
}

namespace {
// Which of the six attributes a dictionary names.
struct named {
    bool font, size, color, bold, italic, underline;
    bool any() const { return font || size || color || bold || italic || underline; }
};
// lockStyle 1 also names font and size; 2 and above also names bold, italic and underline. Colour
// is named only by its own key. For example, lockStyle 2 plus "color" names all six.
named namedBy(const someParams &p) {
    const int lock = p.value("lockStyle").toInt();
    return {p.has("font") || lock >= 1, p.has("size") || lock >= 1,   p.has("color"),
            p.has("bold") || lock >= 2, p.has("italic") || lock >= 2, p.has("underline") || lock >= 2};
}
// Copies each attribute whose named flag equals when: false copies the unnamed ones (exclusion),
// true copies the named ones (inclusion).
void take(textStyle &t, const textStyle &o, const named &n, bool when) {
    if (n.font == when) t.tFont = o.tFont;
    if (n.size == when) t.tSize = o.tSize;
    if (n.color == when) t.tColor = o.tColor;
    if (n.bold == when) t.tBold = o.tBold;
    if (n.italic == when) t.tItalic = o.tItalic;
    if (n.underline == when) t.tUnderline = o.tUnderline;
}
} // namespace

// Example: params naming only "font" keeps the font and takes size, colour, bold, italic,
// underline and tSpecial from other. The generation is renewed even when nothing was copied.
void textStyle::becomes(const textStyle *other, const someParams *params) {
    if (!other) return;
    if (!params) return becomes(*other);
    if (params->has("ALL")) return;
    const named n = namedBy(*params);
    const bool allKept = n.font && n.size && n.color && n.bold && n.italic && n.underline;
    take(*this, *other, n, false);
    if (!allKept) tSpecial = other->tSpecial;
    generation.renew();
}

// A null other or null params changes nothing. tSpecial is taken only when at least one attribute
// is named.
void textStyle::restrict_PERIMEE(const textStyle *other, const someParams *params) {
    if (!other || !params) return;
    if (params->has("ALL")) return becomes(*other);
    const named n = namedBy(*params);
    take(*this, *other, n, true);
    if (n.any()) tSpecial = other->tSpecial;
    generation.renew();
}

// Neither argument is ever modified. The new copy already has a fresh generation from the copy
// constructor. Example: params naming "size" gives a copy of base with override's size and
// override's tSpecial.
std::shared_ptr<textStyle> textStyle::restrict(const std::shared_ptr<textStyle> &base,
                                               const std::shared_ptr<textStyle> &override,
                                               const someParams *params) {
    if (!override || !params) return base;
    if (params->has("ALL")) return override;
    const named n = namedBy(*params);
    if (!n.any()) return base;
    auto s = copyOf(base.get());
    take(*s, *override, n, true);
    s->tSpecial = override->tSpecial;
    return s;
}

// tSpecial and ID are not written.
void textStyle::intoSomeParams(someParams *params) const {
    if (!params) return;
    params->set("font", tFont);
    params->set("size", tSize);
    params->set("color", uint(tColor));
    params->set("bold", tBold);
    params->set("italic", tItalic);
    params->set("underline", tUnderline);
}

// Measured at zoom 1.0 with the shared measurer, each metric rounded to the nearest integer.
void textStyle::recalc(const QString &text) {
    textMeasurer &m = textUtils::measurer();
    width = int(std::lround(m.width(*this, text, 1.0)));
    height = int(std::lround(m.lineHeight(*this)));
    ascent = int(std::lround(m.ascent(*this)));
}

// Colour 0xFF prints as "&h0000FF". The ID part is appended only when ID is non-zero, with no
// space before its bracket.
QString textStyle::toStr() const {
    auto b = [](bool v) { return v ? QStringLiteral("True") : QStringLiteral("False"); };
    QString s = tFont + ", " + QString::number(tSize) + ", &h" +
                QString::number(tColor, 16).rightJustified(6, '0').toUpper() + ", B:" + b(tBold) +
                " I:" + b(tItalic) + " U:" + b(tUnderline);
    if (ID != 0) s += "[ ID = " + QString::number(ID) + " ]";
    return s;
}

// The font name is compared without case. tSpecial, ID, the metrics and the generation are not
// compared. A null other is never the same.
bool textStyle::isSameAs(const textStyle *other) const {
    return other && tSize == other->tSize && tColor == other->tColor && tBold == other->tBold &&
           tItalic == other->tItalic && tUnderline == other->tUnderline &&
           tFont.compare(other->tFont, Qt::CaseInsensitive) == 0;
}

// Without a style the label takes the defaults. Either way its textStyle part gets a fresh
// generation.
textMetrics::textMetrics(const QString &text, const textStyle *style)
    : textStyle(style ? *style : textStyle()) {
    tData = text;
}

// Always plain black and not underlined.
void textMetrics::set(const QString &text, const QString &font, int size, bool bold, bool italic) {
    tData = text;
    textStyle::set(font, size, bold, italic, false, 0);
}
