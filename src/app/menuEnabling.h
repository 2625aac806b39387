// menuEnabling.h — which menu items are enabled, checked and how some read (Undo and Redo, a
// reason in place of a caption), as a pure function of the program's state, from the rules of the
// command table's rows.
#pragma once
#include <QString>
#include <map>

struct MenuState {
    // The application's part
    bool splashVisible = false;
    bool recentNotEmpty = false;
    bool hasDocumentWindow = false; // a document window is in front
    bool documentChanged = false;
    bool autoUpdateCheck = true;    // the automatic update check is on
    bool spellingUnderlined = true; // misspelled words are underlined
    // Reading comfort on screen: the easy-to-read font, wider lines, the page's tint (0 white, 1 cream,
    // 2 blue, 3 green), and why the font cannot be chosen (not installed).
    bool easyFont = false, wideLines = false;
    int pageTint = 0;
    QString easyFontWhyNot;
    // The front window's part
    bool modalSprite = false; // a dialog sprite has taken over the canvas
    enum class View { None, Other, Layout, StoryText };
    View view = View::None;
    bool isText = false; // the clipable object takes keyboard focus (a text editor)
    bool onPage = false; // it is a text editor on a manuscript page
    bool hasSelection = false;
    bool canSelectAll = false;
    bool clipboardFull = false;
    bool canUndo = false;
    bool canRedo = false;
    QString undoText; // label of the edit Undo would undo
    QString redoText;
    bool canExportText = false; // what the current view can export (none without a view)
    bool canExportPicture = false;
    bool canExportHTML = false;
    bool canExportEbook = false; // a story: its e-book, from any section
    QString spellingWhyNot; // why the front document's words cannot be checked (no dictionary)
    QString readingWhyNot;  // why nothing can be read aloud (no voice on the computer)
    bool canRead = false;   // the text being edited has something to read
    enum class Reading { Idle, Reading, Paused };
    Reading reading = Reading::Idle;
    int readingSpeed = 1; // 0 slow, 1 normal, 2 fast
    bool workspace = false; // checks of bold, italic, underline come from the style button
    int bold = 0, italic = 0, underline = 0; // 0 off, 1 on, 2 mixed
};

struct ItemState {
    bool enabled = false;
    bool checked = false;
    QString caption; // empty: the caption stays as it is
};

// Every named menu and item of the menu bar (separators and the Window menu's entries aside).
// language picks the "Undo " / "Redo " prefix.
std::map<QString, ItemState> menuEnabling(const MenuState &state, int language);
