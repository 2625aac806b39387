// wkspHazard.cpp — the document's random idea dialog, and the section a dealt idea goes to.
#include "workspace/wkspHazard.h"

#include "base/globWksp.h"
#include "workspace/wkspDocument.h"
#include "workspace/wkspView.h"

#include <map>

namespace {
// The maker is a function-local static, so one setting is shared by every document whose panel is
// made after it.
wkspDocument::HazPanelMaker &hazPanelMaker() {
    static wkspDocument::HazPanelMaker maker;
    return maker;
}
} // namespace

namespace wkspHazard {

// Project-sheet tags are matched case-insensitively, manuscript tags exactly. For example, a
// summary card with five texts gives five lines, each its label followed directly by its text; a
// missing label reads as empty through value(i).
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
        if (tag == QLatin1String("3"))
            return texts.size() == 3 ? texts.join(u'\n') : QStringLiteral("<ERROR?>");
        return QStringLiteral("<ERROR!?>");
    }
    return QStringLiteral("<ERROR!?>");
}

QString separatorBefore(const QString &old, const QString &tag) {
    // Example: old "Once" and tag "tplAbs" give "\n", any other tag gives " "; old "Once " or ""
    // gives nothing.
    if (old.isEmpty() || old.back().isSpace()) return QString();
    return tag.compare(QLatin1String("tplAbs"), Qt::CaseInsensitive) == 0 ? QStringLiteral("\n")
                                                                          : QStringLiteral(" ");
}

// The lookup first tries the trimmed name with its typographic apostrophes made plain, then the
// trimmed name unchanged, and falls back to that trimmed name.
QString fieldTagOf(const QString &fieldName, int language) {
    const QString name = fieldName.trimmed();
    // A typographic apostrophe reads as a plain one, as card fields read their labels.
    QString key = globWksp::getTagDictionary(QString(name).replace(QChar(0x2019), u'\''), language);
    if (key.isEmpty()) key = globWksp::getTagDictionary(name, language);
    return key.isEmpty() ? name : key;
}

} // namespace wkspHazard

void wkspDocument::setHazPanelMaker(HazPanelMaker maker) { hazPanelMaker() = std::move(maker); }

void wkspDocument::makeHazPanel() {
    // Reset first, so without a maker the document ends with no panel rather than one from an
    // earlier build.
    hazPanel_.reset();
    if (hazPanelMaker()) hazPanel_ = hazPanelMaker()(*this);
}

void wkspDocument::openHazard(uiEvent &event) {
    if (hazPanel_) hazPanel_->openPanel(event);
}

void wkspDocument::releaseHazard(uiEvent &event) {
    // Only a panel that is up is cancelled; viewOnlyActivate calls this before leaving the view on
    // screen.
    if (hazPanel_ && hazPanel_->isUp()) hazPanel_->releaseAsCancel(event);
}

bool wkspDocument::hazardHasHappened(uiEvent &event, int viewNo, const QString &fieldTag,
                                     const QStringList &texts,
                                     const std::vector<std::shared_ptr<picFile>> &pictures,
                                     const QStringList &fieldNames) {
    // The section each kind of idea goes to (the places' zone is "zon3b", the objects' "zon3c"); the
    // section's view, brought on screen, puts the idea in.
    static const std::map<int, const char *> zones = {
        {1, "zon1"}, {5, "zon5"}, {31, "zon3a"}, {32, "zon3c"}, {33, "zon3b"}};
    const auto zone = zones.find(viewNo);
    // Kinds without a section are refused before any view changes.
    if (zone == zones.end()) return false;
    const int index = viewID2index(viewByName(QLatin1String(zone->second)));
    // The section is brought on screen before takeIdea runs, so it stays shown even when the idea
    // is refused.
    const auto view = index > 0 ? viewOnlyActivate(event, index, -999) : nullptr;
    return view && view->takeIdea(event, {viewNo, fieldTag, texts, pictures, fieldNames});
}
