// theTools.h — the program's tool centre: one set of tool instances shared by every document and
// view, the one current tool, and the buttons that choose a tool. The registration order fixes the
// indexes that tool buttons store; index 0 is a placeholder that does nothing (no tool).
#pragma once
#include "canvas/btnTool.h"
#include "canvas/uiSprite.h"

#include <QString>
#include <memory>
#include <vector>

class delegateToolChanger;
class rollOverDisplay;

namespace theTools {

// The indexes initTheTools gives.
enum toolIndex : int {
    indexNULL = 0,
    indexSelecting = 1,
    indexEditing = 2,
    indexBoxEditing = 3,
    indexLinking = 4,
    indexSpacing = 5,
    indexClicking = 6,
    indexCentering = 7,
    indexZooming = 8,
    indexPanning = 9,
    indexElasticker = 10, // a placeholder until the notes and plan views bring their tools
    indexNotetaking = 11,
    indexElasCreator = 12,
    indexFirstCreate = 13, // 13 … 18: the creation tools, which 1 … 6
};

// The named instances, made once by initTheTools and kept for the whole program.
inline uiSpritePtr theNULL, theSelecting, theEditing, theBoxEditing, theLinking, theSpacing, theClicking,
    theCentering, theZooming, thePanning, theElasticker, theNotetaking, theElasCreator;
inline std::vector<uiSpritePtr> theCreateSet; // which 1 … 6 at 0 … 5
// The responder of every tool button: makes the button's tool current.
inline std::shared_ptr<delegateToolChanger> delegateChanger;

// Start-up: builds the tools once, in the order of the indexes above, makes the selection tool
// current and installs the centre. A second call only says so in the trace.
void initTheTools();
// Makes this centre the one tool buttons and views ask (initTheTools does it).
void install();
// Appends tool to the list; answers its index.
int registerTool(const uiSpritePtr &tool, const QString &name);
// A tool of a later layer (the workspace's) takes the place of the placeholder at index, keeping
// the index that its buttons store; false when the index is not in the list or is 0.
bool replaceTool(int index, const uiSpritePtr &tool);
int toolCount();
uiSpritePtr curTool(); // none before initTheTools
int curToolIndex();
// A registered tool other than the placeholder becomes current; none is refused (trace warning).
void setTool(const uiSpritePtr &tool);
// Any index of the list, the placeholder's included, becomes current.
void setTool(int index);
// The tool's index, or -1.
int isToolRegistered(const uiSpritePtr &tool);
// A toggling tool button (frame stem "tool") for a registered tool, told to delegateChanger, showing
// text in rollOver while hovered; none, with a trace line, for a tool that is not registered.
btnToolPtr newBtnForTool(const QString &pictureName, const uiSpritePtr &tool,
                         std::shared_ptr<rollOverDisplay> rollOver, const QString &rollOverText);
// While a tool button is held down no tool acts; on its release the saved tool comes back unless
// another one was chosen meanwhile.
void temporaryNone();
void temporaryBack();

} // namespace theTools
