// paragStyle.cpp — paragraph styles and their dictionary merge rules.
#include "text/paragStyle.h"
#include "base/trace.h"
#include "text/someParams.h"
#include "text/textUtils.h"

std::shared_ptr<paragStyle> paragStyle::copyOf(const paragStyle *other) {
    return other ? std::make_shared<paragStyle>(*other) : std::make_shared<paragStyle>();
}

void paragStyle::setDefault() {
    dxLeft = dxRight = dxFirst = dyBefore = dyAfter = dyLine = 0;
    align = 1;
    name.clear();
    tabsX.clear();
    tabsI.clear();
    ID = 0;
    pageFeed = false;
}

void paragStyle::becomes(const paragStyle &other) {
    if (&other == this) return;
    const bool feed = pageFeed;
    *this = other;
    pageFeed = feed;
}

double paragStyle::metric(int i) const {
    switch (i) {
    case 0:
        return dxFirst;
    case 1:
        return dxLeft;
    case 2:
        return dxRight;
    case 3:
        return dyBefore;
    case 4:
        return dyAfter;
    case 5:
        return dyLine;
    default:
        return align;
    }
}

void paragStyle::setMetric(int i, double v) {
    switch (i) {
    case 0:
        dxFirst = v;
        break;
    case 1:
        dxLeft = v;
        break;
    case 2:
        dxRight = v;
        break;
    case 3:
        dyBefore = v;
        break;
    case 4:
        dyAfter = v;
        break;
    case 5:
        dyLine = v;
        break;
    default:
        setAlign(int(v));
        break;
    }
}

namespace {
void takeRest(paragStyle &t, const paragStyle &o) {
    t.name = o.name;
    t.pageFeed = o.pageFeed;
    t.tabsX = o.tabsX;
    t.tabsI = o.tabsI;
}
} // namespace

void paragStyle::becomes(const paragStyle *other, const someParams *params) {
    if (!other) return;
    if (!params) return becomes(*other);
    if (params->has("ALL")) return;
    const QStringList &tags = textUtils::sixParagStyleTag();
    bool copied = false;
    for (int i = 0; i < 7; ++i)
        if (!params->has(tags[i])) {
            setMetric(i, other->metric(i));
            copied = true;
        }
    if (copied) takeRest(*this, *other);
}

void paragStyle::restrict_PERIMEE(const paragStyle *other, const someParams *params) {
    if (!other || !params) return;
    if (params->has("ALL")) return becomes(*other);
    const QStringList &tags = textUtils::sixParagStyleTag();
    bool copied = false;
    for (int i = 0; i < 7; ++i)
        if (params->has(tags[i])) {
            setMetric(i, other->metric(i));
            copied = true;
        }
    if (copied) takeRest(*this, *other);
}

std::shared_ptr<paragStyle> paragStyle::restrict(const std::shared_ptr<paragStyle> &base,
                                                 const std::shared_ptr<paragStyle> &override,
                                                 const someParams *params) {
    if (!override || !params) return base;
    if (params->has("ALL")) return override;
    const QStringList &tags = textUtils::sixParagStyleTag();
    std::shared_ptr<paragStyle> s;
    for (int i = 0; i < 7; ++i)
        if (params->has(tags[i])) {
            if (!s) s = copyOf(base.get());
            s->setMetric(i, override->metric(i));
        }
    if (!s) return base;
    takeRest(*s, *override);
    trace::put(s->toStr());
    return s;
}

void paragStyle::intoSomeParams(someParams *params) const {
    if (!params) return;
    const QStringList &tags = textUtils::sixParagStyleTag();
    for (int i = 0; i < 6; ++i)
        params->set(tags[i], metric(i));
    params->set("align", align);
    params->set("name", name);
}

void paragStyle::set(double first, double left, double right, double before, double after, double line, int a,
                     bool feed) {
    dxFirst = first;
    dxLeft = left;
    dxRight = right;
    dyBefore = before;
    dyAfter = after;
    dyLine = line;
    setAlign(a);
    pageFeed = feed;
}

QString paragStyle::toStr() const {
    auto n = [](double v) { return QString::number(v); };
    QString s = "<" + name + "> DX.1LR:" + n(dxFirst) + "," + n(dxLeft) + "," + n(dxRight) +
                " DY.BAL:" + n(dyBefore) + "," + n(dyAfter) + "," + n(dyLine) + " ALIGN=" + n(align) +
                " PF=" + (pageFeed ? "True" : "False");
    if (ID != 0) s += "[ ID = " + QString::number(ID) + " ]";
    return s;
}
