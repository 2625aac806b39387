// theTools.cpp — the tool list, the current tool and the tool buttons.
#include "docframe/theTools.h"

#include "base/trace.h"
#include "canvas/toolCentreABLE.h"
#include "docframe/delegateToolChanger.h"
#include "docframe/toolCenter.h"
#include "docframe/toolClick.h"
#include "docframe/toolCreate.h"
#include "docframe/toolPan.h"
#include "docframe/toolSelect.h"
#include "docframe/toolTextedit.h"
#include "docframe/toolZoom.h"
#include "docframe/zunViewTools.h"

namespace theTools {
namespace {

// toolList and names grow in step, so a tool's index is also its name's index. currentTool and
// tempBackup are indexes into toolList, and doneOnce guards initTheTools.
struct centreState {
    std::vector<uiSpritePtr> toolList;
    QStringList names;
    int currentTool = 0;
    int tempBackup = 0;
    bool doneOnce = false;
};

// A function-local static, built by whichever call reaches it first, so every function below works
// on the same state.
centreState &state() {
    static centreState s;
    return s;
}

// What the tool buttons of the canvas library see of the centre.
class installedCentre : public toolCentreABLE {
public:
    // Each override forwards to the namespace function of the same name, so the canvas library's
    // buttons reach this state through toolCentreABLE alone.
    int curToolIndex() const override { return theTools::curToolIndex(); }
    void temporaryNone() override { theTools::temporaryNone(); }
    void temporaryBack() override { theTools::temporaryBack(); }
};

// Registers the tool and hands back the same pointer, so each line below fills a named instance
// and takes the next index.
uiSpritePtr made(uiSpritePtr tool, const QString &name) {
    registerTool(tool, name);
    return tool;
}

} // namespace

void initTheTools() {
    centreState &s = state();
    if (s.doneOnce) {
        trace::put(QStringLiteral("tools ARE ALREADY inited"));
        return;
    }
    s.doneOnce = true;
    // These calls run in toolIndex order: theNULL takes 0, theSelecting 1, and so on to
    // theElasCreator at 12. Moving or inserting a line shifts every later index away from the enum
    // and from the indexes that buttons store.
    theNULL = made(std::make_shared<toolClick>(), QStringLiteral("theNULL"));
    theSelecting = made(std::make_shared<toolSelect>(), QStringLiteral("theSelecting"));
    theEditing = made(std::make_shared<toolTextedit>(), QStringLiteral("theEditing"));
    theBoxEditing = made(std::make_shared<toolClick>(), QStringLiteral("theBoxEditing"));
    theLinking = made(std::make_shared<toolClick>(), QStringLiteral("theLinking"));
    theSpacing = made(std::make_shared<toolClick>(), QStringLiteral("theSpacing"));
    theClicking = made(std::make_shared<toolClick>(), QStringLiteral("theClicking"));
    theCentering = made(std::make_shared<toolCenter>(), QStringLiteral("theCentering"));
    theZooming = made(std::make_shared<toolZoom>(), QStringLiteral("theZooming"));
    thePanning = made(std::make_shared<toolPan>(), QStringLiteral("thePanning"));
    // The notes and plan views replace these three with their own tools, at the same indexes.
    theElasticker = made(std::make_shared<toolClick>(), QStringLiteral("theElasticker"));
    theNotetaking = made(std::make_shared<toolClick>(), QStringLiteral("theNotetaking"));
    theElasCreator = made(std::make_shared<toolClick>(), QStringLiteral("theElasCreator"));
    // Cleared first so that theCreateSet holds exactly the six tools made here; which 1 gets index
    // 13 (indexFirstCreate) and which 6 gets 18.
    theCreateSet.clear();
    for (int which = 1; which <= 6; ++which)
        theCreateSet.push_back(
            made(std::make_shared<toolCreate>(which), QStringLiteral("theCreateSet(%1)").arg(which)));
    delegateChanger = std::make_shared<delegateToolChanger>();
    // tempBackup 0 means no tool is saved, which temporaryBack ignores.
    s.currentTool = indexSelecting;
    s.tempBackup = 0;
    // Installing last means every named instance exists before the lookup below can hand it out.
    install();
}

void install() {
    toolCentreABLE::install(std::make_shared<installedCentre>());
    using zunViewTools::named;
    // zunViewTools receives curTool, a setter that goes through setTool(tool) and so refuses the
    // placeholder, and a lookup by name.
    zunViewTools::install({curTool, [](const uiSpritePtr &tool) { setTool(tool); },
                           [](named which) -> uiSpritePtr {
                               switch (which) {
                               case named::selecting:
                                   return theSelecting;
                               case named::editing:
                                   return theEditing;
                               case named::panning:
                                   return thePanning;
                               case named::zooming:
                                   return theZooming;
                               }
                               // Reached only for a named value not listed in the switch.
                               return nullptr;
                           }});
}

int registerTool(const uiSpritePtr &tool, const QString &name) {
    centreState &s = state();
    s.toolList.push_back(tool);
    s.names << name;
    // Duplicates are not checked: registering a tool twice gives it two indexes, and
    // isToolRegistered finds the first.
    return int(s.toolList.size()) - 1;
}

bool replaceTool(int index, const uiSpritePtr &tool) {
    centreState &s = state();
    // Index 0 is refused, so the placeholder stays the do-nothing tool; the name at that index is
    // kept. After a replacement, isToolRegistered no longer finds the old instance, so
    // newBtnForTool refuses it.
    if (!tool || index <= 0 || index >= int(s.toolList.size())) return false;
    s.toolList[size_t(index)] = tool;
    return true;
}

int toolCount() { return int(state().toolList.size()); }

uiSpritePtr curTool() {
    const centreState &s = state();
    // An index outside the list gives null. For example, before initTheTools the list is empty and
    // currentTool is 0.
    return s.currentTool >= 0 && s.currentTool < int(s.toolList.size()) ? s.toolList[size_t(s.currentTool)]
                                                                        : nullptr;
}

int curToolIndex() { return state().currentTool; }

void setTool(const uiSpritePtr &tool) {
    if (!tool) {
        trace::put(QStringLiteral("WARNING theTools.setTool: no tool"));
        return;
    }
    const int i = isToolRegistered(tool);
    // i is -1 for an unregistered tool and 0 for theNULL; both leave the current tool as it was,
    // without a trace line.
    if (i > 0) state().currentTool = i; // the placeholder is never chosen by its instance
}

void setTool(int index) {
    // Out-of-range indexes are ignored silently. Unlike setTool(tool), this accepts 0, so
    // indexNULL can be chosen directly.
    if (index >= 0 && index < toolCount()) state().currentTool = index;
}

int isToolRegistered(const uiSpritePtr &tool) {
    if (!tool) return -1;
    const auto &list = state().toolList;
    // Compares pointers, and the first match wins; the search is linear over the list, which holds
    // 19 tools after initTheTools.
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == tool) return int(i);
    return -1;
}

btnToolPtr newBtnForTool(const QString &pictureName, const uiSpritePtr &tool,
                         std::shared_ptr<rollOverDisplay> rollOver, const QString &rollOverText) {
    // The button stores the index, not the pointer, so a later replaceTool at that index changes
    // which tool the button chooses.
    const int index = isToolRegistered(tool);
    if (index < 0) {
        trace::put(QStringLiteral("ERREUR :: tool nonexistant ???,  WHEN toolname=") + pictureName);
        return nullptr;
    }
    // Every button shares delegateChanger as responder, whose action reads toolRepresented back.
    auto button = std::make_shared<btnTool>(delegateChanger, QStringLiteral("tool"), pictureName, true, false,
                                            std::nullopt, std::move(rollOver), rollOverText);
    button->toolRepresented = index;
    return button;
}

void temporaryNone() {
    centreState &s = state();
    // A second call before temporaryBack overwrites tempBackup with 0, after which temporaryBack
    // restores nothing.
    s.tempBackup = s.currentTool;
    s.currentTool = indexNULL;
}

void temporaryBack() {
    centreState &s = state();
    // Restores only while the placeholder is still current, so a tool chosen meanwhile stays.
    // Example: backup 9 with currentTool 0 gives 9, but currentTool 2 stays 2.
    if (s.tempBackup > 0 && s.currentTool < 1) s.currentTool = s.tempBackup;
}

} // namespace theTools
