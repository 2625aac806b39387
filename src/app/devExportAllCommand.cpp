// devExportAllCommand.cpp — "pim --dev export-all": a class folder's stories exported in one run.
#include "app/devExportAllCommand.h"

#include "app/devBookletCommand.h"
#include "app/devConsole.h"
#include "app/devExportCommand.h"
#include "app/startupLinks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <vector>

namespace devConsole {
namespace {
int usage(QTextStream &err) {
    err << "usage: pim --dev export-all FOLDER OUTFOLDER [--html] [--txt] [--pdf] [--booklet]\n";
    return 2;
}

// What one command said on its streams, on one line.
QString oneLine(const QString &text) { return text.simplified(); }

// Makes a story's files in scratch; false with the reason when one of them could not be made.
bool exportStory(const QString &story, const QString &scratch, const QStringList &kinds, QString &why) {
    const QString name = QFileInfo(story).completeBaseName();
    QStringList exportArgs{story};
    for (const QString &kind : kinds)
        if (kind != QLatin1String("booklet"))
            exportArgs << "--" + kind << QDir(scratch).filePath(name + "." + kind);
    QString said, errors;
    QTextStream out(&said), err(&errors);
    if (exportArgs.size() > 1 && exportCommand(exportArgs, out, err) != 0) {
        why = oneLine(errors);
        return false;
    }
    if (kinds.contains(QLatin1String("booklet"))) {
        errors.clear();
        const QStringList bookletArgs{story, QDir(scratch).filePath(name + "-booklet.pdf")};
        if (bookletCommand(bookletArgs, out, err) != 0) {
            // Only the failure's own line: the note about a missing page setup is no reason.
            const QStringList lines = errors.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            why = lines.isEmpty() ? QStringLiteral("booklet not written") : lines.last().simplified();
            return false;
        }
    }
    return true;
}
} // namespace

int exportAllCommand(const QStringList &args, QTextStream &out, QTextStream &err) {
    QStringList folders, kinds;
    for (const QString &a : args) {
        if (a == QLatin1String("--html") || a == QLatin1String("--txt") || a == QLatin1String("--pdf") ||
            a == QLatin1String("--booklet")) {
            if (!kinds.contains(a.mid(2))) kinds << a.mid(2);
        } else if (a.startsWith(QLatin1String("--"))) {
            return usage(err);
        } else {
            folders << a;
        }
    }
    if (folders.size() != 2) return usage(err);
    if (kinds.isEmpty()) kinds = QStringList{"html", "txt", "pdf"};
    const QDir in(folders[0]);
    if (!in.exists()) {
        err << "export-all: no folder " << folders[0] << "\n";
        return 1;
    }
    if (!QDir().mkpath(folders[1])) {
        err << "export-all: cannot make the folder " << folders[1] << "\n";
        return 1;
    }
    const QDir outFolder(QFileInfo(folders[1]).absoluteFilePath());
    const QStringList stories = in.entryList({QStringLiteral("*.pim")}, QDir::Files, QDir::Name);
    if (stories.isEmpty()) {
        err << "export-all: no story (*.pim) in " << folders[0] << "\n";
        return 1;
    }

    // Each story speaks its own language (or the one given); one of none speaks the run's.
    const int runLanguage = globApp::interfaceLanguageIndex();
    int exported = 0, files = 0;
    QStringList skipped;
    for (int i = 0; i < stories.size(); ++i) {
        const QString story = in.absoluteFilePath(stories[i]);
        if (requestedLanguage() < 0) globApp::setInterfaceLanguage(runLanguage);
        err << "export-all: [" << (i + 1) << "/" << stories.size() << "] " << stories[i] << "\n" << Qt::flush;
        // Made beside, in the output folder itself, so that moving them in is a rename.
        QTemporaryDir scratch(outFolder.filePath(QStringLiteral(".export-all-XXXXXX")));
        QString why;
        bool done = scratch.isValid() && exportStory(story, scratch.path(), kinds, why);
        if (!scratch.isValid()) why = QStringLiteral("cannot write in ") + outFolder.path();
        std::vector<QString> moved;
        if (done) {
            const QDir made(scratch.path());
            for (const QString &file : made.entryList(QDir::Files, QDir::Name)) {
                const QString target = outFolder.filePath(file);
                QFile::remove(target); // an earlier run's copy is replaced
                if (!QFile::rename(made.filePath(file), target)) {
                    done = false;
                    why = QStringLiteral("cannot write ") + target;
                    break;
                }
                moved.push_back(target);
            }
        }
        if (!done) {
            for (const QString &target : moved)
                QFile::remove(target); // none of the story's files, rather than some
            err << "export-all: skipped " << stories[i] << ": " << why << "\n" << Qt::flush;
            skipped << stories[i];
            continue;
        }
        for (const QString &target : moved)
            out << "written: " << target << "\n";
        files += int(moved.size());
        ++exported;
    }
    out << "export-all: " << exported << " of " << stories.size() << " stories exported, " << files
        << " files written";
    if (!skipped.isEmpty()) out << "; skipped: " << skipped.join(", ");
    out << "\n";
    return skipped.isEmpty() ? 0 : 1;
}

} // namespace devConsole
