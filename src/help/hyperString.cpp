// hyperString.cpp — link runs of the help pages.
#include "help/hyperString.h"

#include "geometry/bGraphics.h"
#include "text/textMeasurer.h"
#include "text/textStyle.h"
#include "text/textUtils.h"

hyperString::hyperString(int m, const QString &d, const QString &text, std::shared_ptr<textStyle> style)
    : textString(text, std::move(style)), dest(d), mode(m) {}

void hyperString::define(int m, const QString &d) {
    mode = m;
    dest = d;
}

void hyperString::define(int m, const QString &d, const QString &text, std::shared_ptr<textStyle> style) {
    define(m, d);
    tData = text;
    pasteStyle(std::move(style));
}

bool hyperString::overMe(double x, double y) const {
    // The zone is half-open, and a zero width (before any drawing) matches no point.
    return zone.w() > 0 && x >= zone.x() && x < zone.x() + zone.w() && y >= zone.y() && y < zone.y() + zone.h();
}

std::shared_ptr<textString> hyperString::clone() const {
    // The zones are copied too, so the copy answers overMe where the original was drawn.
    auto copy = std::make_shared<hyperString>(mode, dest, tData, tStyle);
    copy->zone = zone;
    copy->zone2 = zone2;
    return copy;
}

QString hyperString::toHtml(const QString &prefix) const {
    const QString text = tData.toHtmlEscaped();
    // The prefix is joined to the destination before escaping. Other modes name their class by
    // number: mode 2 gives "bulleURL2".
    if (mode == 0)
        return QStringLiteral("<a href='") + QString(prefix + dest).toHtmlEscaped() +
               QStringLiteral("' class='bulleURL'>") + text + QStringLiteral("</a>");
    return QStringLiteral("<span class='bulleURL%1'>").arg(mode) + text + QStringLiteral("</span>");
}

void hyperString::vDraw(bGraphics &g, const textStyle &s, int at, int len, double x, double baseline) {
    textString::vDraw(g, s, at, len, x, baseline);
    textMeasurer &m = textUtils::measurer();
    // at counts from 1. Only the drawn piece is measured, so for a run broken over lines the zone
    // holds the last piece drawn, while the watcher hears of each piece.
    const double w = m.width(s, QStringView(tData).mid(at - 1, len), g.z());
    zone = bRect(x, baseline - m.ascent(s), w, m.lineHeight(s));
    if (const Watcher &watcher = drawnWatcher()) watcher(*this, zone, baseline);
}

hyperString::Watcher &hyperString::drawnWatcher() {
    // One watcher for every run, empty until someone sets it.
    static Watcher watcher;
    return watcher;
}
