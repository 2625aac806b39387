// appCommands.h — the menu commands that need no document: about, new, open, quit, the user's
// guide, the web sites, the update and search commands; the command table runs them (and the
// spelling and reading comfort commands) by name.
#pragma once
#include <QString>
#include <QUrl>

namespace globApp {

void AppleAboutMe();   // the splash serves as the about box
bool isAboutEnabled(); // only while the splash is not on screen
void FileNew();
void FileOpen();     // asks for a file
bool HelpOpenPDF();  // the user's guide in the interface language
bool HelpGoWeb();    // the maker's web site
bool HelpGoWebPim(); // the product's web site
void HelpAutoVerifyUpdate(); // the automatic update check on or off (updateLinks)
void HelpUpdateSoftware();   // the update check, asked by the user (updateLinks)
void SearchText();
void SearchTextNext();

QUrl makerWebAddress();
QUrl productWebAddress();

// Runs the application's command of that name (commandTable's rows); false when there is none.
bool runAppCommand(const QString &name);
bool isAppCommand(const QString &name); // whether the name is one of the application's commands

} // namespace globApp
