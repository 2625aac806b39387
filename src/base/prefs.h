// prefs.h — fixed interface settings and the folders the program reads and keeps its files in.
#pragma once
#include <QString>

namespace prefs {

// Two presses belong to one double or triple click when they are at most this many pixels apart
// on each axis and at most this many microseconds apart.
inline constexpr int multipleClickMarge = 3;
inline constexpr double multipleClickDelay = 525000.0;
// The font of the default text style.
inline const QString defaultFont = QStringLiteral("Verdana");

// True when the folder "pdf" beside the program exists and holds at least one item;
// set once at start-up by fileUtils::checkFolderPDF.
inline bool PIMhasFolderPDF = false;

// The folder that holds the program's support files (trace markers, picture library, idea banks,
// PDF guides): beside the program in a build tree, else the installed data folder (relative to the
// program, then where it was installed), else beside the program. Tests and the developer console
// point it elsewhere with setProgramFolder.
QString programFolder();
void setProgramFolder(const QString &folder);

// The program's own folder inside the user's configuration folder, named theApplicationName +
// " prefs" (it keeps the recent documents and the update switch). Created the first time it is
// asked for; empty when there is no configuration folder or the folder cannot be made (callers
// then skip what they wanted to keep, without a message). Looked up afresh on every call.
QString myPreferencesFolder();
// Tests put the user's configuration folder elsewhere; an empty folder restores the platform's.
void setUserConfigFolder(const QString &folder);

// The user's desktop (where the installer download goes); empty when the platform has none.
QString desktopFolder();

// Where the Open and Save As dialogs start: the folder the user last chose a file in, kept in the
// preferences folder ("lastFolder.txt") while it still exists; else the user's documents folder
// (else the home folder).
QString dialogFolder();
// Remembers the folder that holds a file the user chose in one of those dialogs.
void rememberDialogFolder(const QString &chosenFile);
// Tests put the documents folder elsewhere, and forget the folder remembered during the run; an
// empty folder restores the platform's.
void setDocumentsFolder(const QString &folder);

} // namespace prefs
