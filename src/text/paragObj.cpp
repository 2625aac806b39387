// paragObj.cpp — editing primitives of one paragraph.
#include "text/paragObj.h"
#include "base/trace.h"
#include "text/paragStyle.h"
#include "text/textStyle.h"

paragObj::paragObj(const QString &text, std::shared_ptr<paragStyle> p, std::shared_ptr<textStyle> t)
    : pStyle(std::move(p)) {
    tString.push_back(std::make_shared<textString>(text, std::move(t)));
}

int paragObj::textLength() const {
    int n = 0;
    for (const auto &r : tString)
        n += r->length();
    return n;
}

int paragObj::length() const { return tString.empty() ? 0 : textLength() + 1; }

int paragObj::findChop(int &pos) const {
    if (tString.empty()) return -1;
    if (pos < 1) pos = 1;
    for (size_t i = 0; i < tString.size(); ++i) {
        const int l = tString[i]->length();
        if (pos <= l || i + 1 == tString.size()) return int(i);
        pos -= l;
    }
    return int(tString.size()) - 1;
}

std::shared_ptr<paragObj> paragObj::copy(int at, int n) const {
    if (at < 1) {
        trace::put("                ########  at < 1 dans paragObj.COPY()  :: " + QString::number(at));
        at = 1;
    }
    auto p = std::make_shared<paragObj>();
    p->pStyle = pStyle;
    int start = 1;
    const int end = at + n; // exclusive
    for (const auto &r : tString) {
        const int rEnd = start + r->length();
        const int a = std::max(at, start), b = std::min(end, rEnd);
        if (b > a) p->tString.push_back(r->copy(a - start + 1, b - a));
        start = rEnd;
    }
    if (p->tString.empty()) {
        trace::put("                Parag vide (array empty) ??");
        p->tString.push_back(std::make_shared<textString>(QString(), styleAt(at)));
    }
    return p;
}

std::shared_ptr<paragObj> paragObj::duplicate() const {
    auto p = std::make_shared<paragObj>();
    p->pStyle = pStyle;
    for (const auto &r : tString)
        p->tString.push_back(r->clone());
    return p;
}

void paragObj::clear(int at, int n) {
    if (at < 1) {
        trace::put("                ######## at < 1 dans paragObj.CLEAR()");
        at = 1;
    }
    if (n < 1 || tString.empty()) return;
    std::shared_ptr<textStyle> firstStyle;
    bool firstSeen = false;
    int start = 1;
    const int end = at + n;
    std::vector<std::shared_ptr<textString>> kept;
    for (const auto &r : tString) {
        const int len = r->length(), rEnd = start + len;
        const int a = std::max(at, start), b = std::min(end, rEnd);
        if (b > a) {
            if (!firstSeen) firstStyle = r->tStyle, firstSeen = true;
            if (r->clear(a - start + 1, b - a)) kept.push_back(r);
        } else {
            kept.push_back(r);
        }
        start = rEnd;
    }
    // Runs that were already empty stay only if nothing else is left.
    std::vector<std::shared_ptr<textString>> result;
    for (const auto &r : kept)
        if (r->length() > 0) result.push_back(r);
    if (result.empty()) {
        auto keep = !kept.empty() ? kept.front() : std::make_shared<textString>(QString(), firstStyle);
        if (kept.empty() && !firstSeen) keep->tStyle = tString.front()->tStyle;
        result.push_back(keep);
    }
    tString = std::move(result);
    touch(at);
}

void paragObj::merge(const paragObj &other) {
    dirtyAt = 1;
    const bool otherEmpty = other.textLength() == 0;
    if (!otherEmpty && textLength() == 0) tString.clear(); // the empty run gives way to real text
    for (const auto &r : other.tString) {
        if (otherEmpty && !tString.empty()) break;
        if (!tString.empty() && tString.back()->merge(*r, true)) continue;
        tString.push_back(r);
    }
}

void paragObj::insert(int at, const QString &text) {
    if (text.isEmpty()) return;
    if (tString.empty()) {
        tString.push_back(std::make_shared<textString>(text, nullptr));
        touch(1);
        return;
    }
    int pos = std::max(at, 1) - 1; // the character before the insertion point
    int i = 0;
    if (pos > 0) {
        i = findChop(pos);
        tString[i]->insert(pos + 1, text);
    } else {
        tString[0]->insert(1, text);
    }
    touch(at);
}

void paragObj::simplify() {
    if (tString.size() < 2) return;
    std::vector<std::shared_ptr<textString>> out;
    for (const auto &r : tString) {
        // An empty run after another is dropped, even after an empty one: typing goes into the
        // first run, so a second empty run would only vanish at the next reading.
        if (!out.empty() && r->length() == 0) continue;
        if (!out.empty() && out.back()->length() == 0 && r->length() > 0) {
            out.back() = r;
            continue;
        }
        if (!out.empty() && out.back()->merge(*r, true)) continue;
        out.push_back(r);
    }
    tString = std::move(out);
}

int paragObj::splitAt(int at) {
    int start = 1;
    for (size_t i = 0; i < tString.size(); ++i) {
        const int len = tString[i]->length();
        if (at == start) return int(i);
        if (at < start + len) {
            auto tail = tString[i]->copy(at - start + 1, len - (at - start));
            tString[i]->clear(at - start + 1, len);
            tString.insert(tString.begin() + i + 1, tail);
            return int(i) + 1;
        }
        start += len;
    }
    return int(tString.size());
}

void paragObj::textStyleApply(int at, int n, const std::shared_ptr<textStyle> &t) {
    if (n < 1 || tString.empty()) return;
    const int a = splitAt(at);
    const int b = splitAt(at + n);
    for (int i = a; i < b; ++i)
        tString[i]->pasteStyle(t);
    simplify();
    touch(at);
}

void paragObj::styleApply(int at, int n, const std::shared_ptr<paragStyle> &p,
                          const std::shared_ptr<textStyle> &t) {
    if (p) {
        pStyle = p;
        touch(at);
    }
    if (t) textStyleApply(at, std::min(n, textLength() - at + 1), t);
}

QString paragObj::xtractData() const {
    QString s;
    for (const auto &r : tString)
        s += r->tData;
    return s;
}

QString paragObj::xtractHtml(const QString &cls) const {
    QString s;
    for (const auto &r : tString)
        s += r->toHtml(cls);
    return s;
}

std::shared_ptr<textStyle> paragObj::styleAt(int pos) const {
    if (tString.empty()) return nullptr;
    int p = pos - 1;
    if (p < 1) return tString.front()->tStyle;
    return tString[findChop(p)]->tStyle;
}

void paragObj::dump(const QString &prefix) const {
    trace::put(prefix + "PARAG len=" + QString::number(length()));
    for (const auto &r : tString)
        trace::put(prefix + "   " + r->toStr());
}
