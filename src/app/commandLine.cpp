// commandLine.cpp — reading the command line.
#include "app/commandLine.h"

namespace commandLine {

Request parse(const QStringList &args) {
    Request request;
    bool onlyFiles = false;
    // Options are read from left to right. The first error returns at once, and later arguments
    // are never looked at.
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        // After "--", every argument is a file even if it starts with a dash. A lone "-" is always
        // taken as a file.
        if (onlyFiles || !arg.startsWith("-") || arg == "-") {
            request.files << arg;
        } else if (arg == "--") {
            onlyFiles = true;
        } else if (arg == "--dev") {
            // The options before it still count ("pim --lang fr --dev ..."); the rest is the console's.
            request.dev = true;
            // Everything after "--dev" belongs to the console, while the options before it still
            // count. For example, "--lang FR --dev export a" gives dev true, devArgs ["export",
            // "a"] and language "fr", because the lower-casing and check below still run after the
            // break.
            request.devArgs = args.mid(i + 1);
            break;
        } else if (arg == "--help" || arg == "-h") {
            request.help = true;
        } else if (arg == "--version" || arg == "-v") {
            request.version = true;
        } else if (arg == "--quit-when-shown") {
            request.quitWhenShown = true;
        } else if (arg == "--lang" || arg == "--program-folder") {
            // A value option as the last argument has nothing to take, so parsing stops with the
            // error.
            if (i + 1 >= args.size()) {
                request.error = arg + " needs a value";
                return request;
            }
            (arg == "--lang" ? request.language : request.programFolder) = args[++i];
        } else if (arg.startsWith("--lang=")) {
            // 7 is the length of "--lang=", so "--lang=FR" gives "FR", which becomes "fr" below.
            request.language = arg.mid(7);
        } else if (arg.startsWith("--program-folder=")) {
            // 17 is the length of "--program-folder=", so everything after the equals sign is the
            // folder.
            request.programFolder = arg.mid(17);
        } else {
            request.error = "unknown option " + arg;
            // Only a single-dash option, such as "-platform", is marked as possibly the platform's
            // own; an unknown "--name" is always an error.
            request.maybePlatformOption = !arg.startsWith("--");
            return request;
        }
    }
    // An empty language stays empty, which means the locale decides.
    request.language = request.language.toLower(); // "FR" as well as "fr"
    // Earlier errors have already returned, so this check can only add an error and never
    // overwrites one.
    if (!request.language.isEmpty() && request.language != "en" && request.language != "fr")
        request.error = "--lang takes en or fr";
    return request;
}

QString usage() {
    // The help text states the locale default and the environment variable, but parse itself reads
    // neither of them.
    return "usage: pim [OPTION]... [FILE]...\n"
           "Pim! Zuzevuv, a writing workspace for pupils: opens each FILE, or a new document.\n"
           "\n"
           "  --lang en|fr            interface language (default: French when the system\n"
           "                          locale begins with \"fr\", else English)\n"
           "  --program-folder DIR    where the program's data folders and markers are\n"
           "                          (also the environment variable PIM_PROGRAM_FOLDER)\n"
           "  --dev COMMAND [ARG]...  run a developer console command, without a window\n"
           "  --quit-when-shown       quit once the first document window has been drawn\n"
           "  -h, --help              show this help and exit\n"
           "  -v, --version           show the version and exit\n";
}

} // namespace commandLine
