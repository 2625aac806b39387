// wkspHazard.cpp — the document's random idea dialog and what a dealt idea does to the document.
#include "workspace/wkspHazard.h"

#include "base/globWksp.h"
#include "base/trace.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "workspace/wkspDocument.h"

namespace {
wkspDocument::HazPanelMaker &hazPanelMaker() {
    static wkspDocument::HazPanelMaker maker;
    return maker;
}
} // namespace

namespace wkspHazard {

QString ideaText(int viewNo, const QString &tag, const QStringList &texts, const QStringList &labels) {
    const auto is = [&tag](const char *t) { return tag.compare(QLatin1String(t), Qt::CaseInsensitive) == 0; };
    if (viewNo == 1) {
        if (is("tplTit") || is("tplSuj")) return texts.isEmpty() ? QStringLiteral("<ERROR?>") : texts.first();
        if (is("tplAbs")) {
            if (texts.size() == 5) {
                QStringList lines;
                for (int i = 0; i < 5; ++i)
                    lines << labels.value(i) + texts.at(i);
                return lines.join(u'\n');
            }
            return texts.size() == 1 ? texts.first() : QStringLiteral("<ERROR?>");
        }
        return QStringLiteral("<ERROR!?>");
    }
    if (viewNo == 5) {
        if (tag == QLatin1String("A")) return texts.isEmpty() ? QStringLiteral("<ERROR?>") : texts.first();
        if (tag == QLatin1String("3")) return texts.size() == 3 ? texts.join(u'\n') : QStringLiteral("<ERROR?>");
        return QStringLiteral("<ERROR!?>");
    }
    return QStringLiteral("<ERROR!?>");
}

QString separatorBefore(const QString &old, const QString &tag) {
    if (old.isEmpty() || old.back().isSpace()) return QString();
    return tag.compare(QLatin1String("tplAbs"), Qt::CaseInsensitive) == 0 ? QStringLiteral("\n") : QStringLiteral(" ");
}

QString fieldTagOf(const QString &fieldName, int language) {
    const QString key = globWksp::getTagDictionary(fieldName.trimmed(), language);
    return key.isEmpty() ? fieldName.trimmed() : key;
}

} // namespace wkspHazard

void wkspDocument::setHazPanelMaker(HazPanelMaker maker) { hazPanelMaker() = std::move(maker); }

void wkspDocument::makeHazPanel() {
    hazPanel.reset();
    if (hazPanelMaker()) hazPanel = hazPanelMaker()(*this);
}

void wkspDocument::openHazard(uiEvent &event) {
    if (hazPanel) hazPanel->openPanel(event);
}

void wkspDocument::releaseHazard(uiEvent &event) {
    if (hazPanel && hazPanel->isUp()) hazPanel->releaseAsCancel(event);
}

bool wkspDocument::hazardHasHappened(uiEvent &, int viewNo, const QString &fieldTag, const QStringList &,
                                     const std::vector<std::shared_ptr<picFile>> &, const QStringList &) {
    trace::put(QStringLiteral("HAZARD: ") + QString::number(viewNo) + u' ' + fieldTag);
    return false;
}
