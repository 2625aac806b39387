// appLibPacker.cpp — build tool: packs the SVG pictures into the application's picture library.
//   pimAppLib OUT.vPref PICTURE.svg...
//   pimAppLib --png FOLDER PICTURE.svg...   (writes each rendered picture as PNG, for a look by eye)
// Exits non-zero with a one-line reason when a picture does not render or the file cannot be written.
#include "base/DialogService.h"
#include "store/BinaryFile.h"
#include "store/appLibraryPacker.h"

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 2) {
        err << "usage: pimAppLib OUT.vPref PICTURE.svg...\n";
        return 2;
    }
    if (args.first() == "--png" && args.size() >= 3) {
        const QDir folder(args[1]);
        for (const QString &path : args.mid(2)) {
            appLibraryPacker::Rendered r;
            QString why;
            if (!appLibraryPacker::render(path, r, &why) ||
                !r.picture.save(folder.filePath(r.name + ".png"))) {
                err << "pimAppLib: " << (why.isEmpty() ? "cannot write " + r.name : why) << "\n";
                return 1;
            }
        }
        return 0;
    }
    // Nothing modal in a build: failures are reported on the console.
    dialogs::install(std::make_shared<ScriptedDialogs>());
    BinaryFile::setAlertsShown(false);
    QString why;
    if (!appLibraryPacker::pack(args.mid(1), args.first(), &why)) {
        err << "pimAppLib: " << why << "\n";
        return 1;
    }
    return 0;
}
