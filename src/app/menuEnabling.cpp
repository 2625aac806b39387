// menuEnabling.cpp — the two-stage enabling of the menu bar.
#include "app/menuEnabling.h"

#include "app/menuTable.h"
#include "docframe/docTexts.h"

#include <QSet>

namespace {
// Commands the application handles: they need no document.
const QSet<QString> &applicationCommands() {
    static const QSet<QString> names = {"FileMenu",
                                        "EditMenu",
                                        "FormatMenu",
                                        "viewMenu",
                                        "WindowMenu",
                                        "HelpMenu",
                                        "FileNew",
                                        "FileOpen",
                                        "FileQuit",
                                        "AppleAboutMe",
                                        "HelpOpenPDF",
                                        "HelpGoWeb",
                                        "HelpGoWebPim",
                                        "HelpAutoVerifyUpdate",
                                        "HelpUpdateSoftware",
                                        "SearchText",
                                        "SearchTextNext",
                                        "SpellUnderline",
                                        "ReadingComfort",
                                        "ComfortFont",
                                        "ComfortSpacing",
                                        "ComfortPageWhite",
                                        "ComfortPageCream",
                                        "ComfortPageBlue",
                                        "ComfortPageGreen",
                                        "FileOpenRecent"};
    return names;
}
} // namespace

std::map<QString, ItemState> menuEnabling(const MenuState &s, int language) {
    std::map<QString, ItemState> items;
    // An item enables itself when someone handles it: the application always, the window when there is one.
    for (const auto &row : menuTable::rows()) {
        if (menuTable::isSeparator(row) || row.parent == QLatin1String("WindowMenu") ||
            row.name == QLatin1String("RecentMenuList"))
            continue;
        items[row.name].enabled = applicationCommands().contains(row.name) || s.hasDocumentWindow;
    }
    auto set = [&items](const char *name, bool enabled) {
        items[QString::fromLatin1(name)].enabled = enabled;
    };

    // The application's rules.
    set("AppleAboutMe", !s.splashVisible);
    set("HelpAutoVerifyUpdate", true);
    items["HelpAutoVerifyUpdate"].checked = s.autoUpdateCheck;
    set("HelpUpdateSoftware", true);
    set("SpellUnderline", true);
    items["SpellUnderline"].checked = s.spellingUnderlined;
    items["SpellUnderline"].caption = menuTable::caption(QStringLiteral("SpellUnderline"), 0, language);
    items["ComfortFont"].checked = s.easyFont && s.easyFontWhyNot.isEmpty();
    if (!s.easyFontWhyNot.isEmpty()) { // the item says why the font cannot be had
        set("ComfortFont", false);
        items["ComfortFont"].caption =
            QString(s.easyFontWhyNot).replace(QLatin1Char('&'), QLatin1String("&&"));
    }
    items["ComfortSpacing"].checked = s.wideLines;
    const char *tints[] = {"ComfortPageWhite", "ComfortPageCream", "ComfortPageBlue", "ComfortPageGreen"};
    for (int i = 0; i < 4; ++i)
        items[QString::fromLatin1(tints[i])].checked = s.pageTint == i;
    set("FileOpenRecent", s.recentNotEmpty);
    set("FileSave", s.hasDocumentWindow && s.documentChanged);
    for (const char *name : {"FileImport", "FileClose", "FileSaveas", "FilePageSetup", "FilePrint",
                             "SearchText", "SearchTextNext"})
        set(name, s.hasDocumentWindow);
    for (const char *name : {"EditMenu", "FormatMenu", "viewMenu"})
        set(name, s.hasDocumentWindow);
    if (!s.hasDocumentWindow) return items;

    // The front window's rules.
    for (const char *name : {"EditMenu", "FormatMenu", "viewMenu", "FilePageSetup", "FilePrint"})
        set(name, !s.modalSprite);
    if (s.modalSprite) return items;

    // An export the view cannot make is not offered: it would ask for a file name and then fail.
    const bool textAndPicture = s.view != MenuState::View::Layout;
    set("ExporterSousPNG", textAndPicture && s.canExportPicture);
    set("ExporterSousTXT", textAndPicture && s.canExportText);
    set("ExporterSousHTML", s.view == MenuState::View::StoryText && s.canExportHTML);
    set("ExporterSousEPUB", s.canExportEbook);
    set("EditCopySpecialText", textAndPicture && s.canExportText);
    set("EditCopySpecialImage", textAndPicture && s.canExportPicture);
    set("CompterLesMots", s.isText);
    if (!s.spellingWhyNot.isEmpty()) { // the item says why nothing is underlined
        set("SpellUnderline", false);
        items["SpellUnderline"].checked = false;
        items["SpellUnderline"].caption =
            QString(s.spellingWhyNot).replace(QLatin1Char('&'), QLatin1String("&&"));
    }

    // Reading aloud: started from the text being edited, or going on after a pause.
    const bool voice = s.readingWhyNot.isEmpty();
    set("ReadAloud", voice && (s.reading == MenuState::Reading::Paused ||
                               (s.reading == MenuState::Reading::Idle && s.canRead)));
    if (!voice)
        items["ReadAloud"].caption = QString(s.readingWhyNot).replace(QLatin1Char('&'), QLatin1String("&&"));
    set("ReadAloudPause", s.reading == MenuState::Reading::Reading);
    set("ReadAloudStop", s.reading != MenuState::Reading::Idle);
    set("ReadAloudSpeed", voice);
    const char *speeds[] = {"ReadAloudSlow", "ReadAloudNormal", "ReadAloudFast"};
    for (int i = 0; i < 3; ++i) {
        set(speeds[i], voice);
        items[QString::fromLatin1(speeds[i])].checked = s.readingSpeed == i;
    }

    // The labels keep the items' mnemonic; an "&" of their own ("Delete & Insert Text") is shown as such.
    const auto labelled = [language](const char *key, QString label) {
        return QLatin1Char('&') + docTexts::text(QString::fromLatin1(key), language) +
               label.replace(QLatin1Char('&'), QLatin1String("&&"));
    };
    // Greyed, they read plainly "Undo" and "Redo": the step they name is no longer there to take.
    set("EditUndo", s.canUndo);
    items["EditUndo"].caption = s.canUndo ? labelled("Undo", s.undoText)
                                          : menuTable::caption(QStringLiteral("EditUndo"), 0, language);
    set("EditRedo", s.canRedo);
    items["EditRedo"].caption = s.canRedo ? labelled("Redo", s.redoText)
                                          : menuTable::caption(QStringLiteral("EditRedo"), 0, language);

    set("EditPaste", s.clipboardFull);
    for (const char *name : {"EditCopy", "EditCut", "EditClear", "EditDeselect"})
        set(name, s.hasSelection);
    set("EditDuplicate", s.hasSelection && !s.isText);

    const std::pair<const char *, int> styles[] = {
        {"StyleBold", s.bold}, {"StyleItalic", s.italic}, {"StyleUnderline", s.underline}};
    for (const auto &[name, state] : styles) {
        set(name, s.isText);
        items[QString::fromLatin1(name)].checked = s.workspace && state == 1;
    }
    for (const char *name : {"EditInsertPageBreak", "EditApplyStyleChapter", "EditApplyStyleCitation",
                             "EditApplyStyleMainText", "FormatModifyStyles"})
        set(name, s.onPage);
    set("EditSelectAll", s.canSelectAll);
    return items;
}
