// commandLine.h — what the command line asks of the program: the console, help, version, the
// interface language, the program folder, the files to open.
#pragma once
#include <QString>
#include <QStringList>

namespace commandLine {

struct Request {
    bool dev = false; // "[OPTION]... --dev COMMAND ...": the developer console, no window
    QStringList devArgs;
    bool help = false;
    bool version = false;
    bool quitWhenShown = false; // "--quit-when-shown": quit once the first document window is drawn
    QString language;      // "--lang en|fr" in any letter case, given in lower case; empty: from the locale
    QString programFolder; // "--program-folder DIR"; empty: PIM_PROGRAM_FOLDER, else beside the program
    QStringList files;
    QString error; // not empty: the command line could not be understood
    // The error is an unknown single-dash option, which may be the platform's own ("-platform"):
    // only the platform, once started, can tell.
    bool maybePlatformOption = false;
};

// args without the program's own name.
Request parse(const QStringList &args);
QString usage();

} // namespace commandLine
