// appLibPacker.cpp — build tool: packs the SVG pictures into the application's picture library.
//   pimAppLib OUT.vPref PICTURE.svg...
//   pimAppLib --png FOLDER PICTURE.svg...   (writes each rendered picture as PNG, for a look by eye)
//   pimAppLib --icon SIZE OUT.png ICON.svg  (the program's icon, square, SIZE pixels wide)
// Exits non-zero with a one-line reason when a picture does not render or the file cannot be written.
#include "base/DialogService.h"
#include "store/appLibraryPacker.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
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
    if (args.first() == "--icon" && args.size() == 4) {
        bool ok = false;
        const int size = args[1].toInt(&ok);
        QSvgRenderer svg(args[3]);
        if (!ok || size < 1 || size > 1024 || !svg.isValid()) {
            err << "pimAppLib: cannot render the icon " << args[3] << " at " << args[1] << "\n";
            return 1;
        }
        QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
        icon.fill(Qt::transparent);
        QPainter painter(&icon);
        painter.setRenderHint(QPainter::Antialiasing);
        svg.render(&painter);
        painter.end();
        if (!icon.save(args[2])) {
            err << "pimAppLib: cannot write " << args[2] << "\n";
            return 1;
        }
        return 0;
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
    QString why;
    if (!appLibraryPacker::pack(args.mid(1), args.first(), &why)) {
        err << "pimAppLib: " << why << "\n";
        return 1;
    }
    return 0;
}
