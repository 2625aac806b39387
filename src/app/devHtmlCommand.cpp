// devHtmlCommand.cpp — story-body HTML of a plain text file.
#include "app/devHtmlCommand.h"
#include "text/paragStyle.h"
#include "text/textPresenter.h"
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace devConsole {

// Reads the file whole, checks that it is UTF-8 text, splits it into lines, adds each line to a
// fresh story as a paragraph of one of three named styles, lays the story out and prints the HTML
// export to out.
int htmlCommand(const QStringList &args, QTextStream &out, QTextStream &err) {
    if (args.size() != 1) {
        err << "usage: pim --dev html FILE\n";
        err.flush();
        return 2;
    }
    QFile file(args[0]);
    const QFileInfo info(args[0]);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) { // a pipe would be waited on for ever
        // When the path exists but is not a regular file (a folder, a device), that is the reason
        // given; otherwise QFile's own error string says why, for example that the file does not
        // exist.
        err << "html: cannot read " << args[0] << ": "
            << (info.exists() && !info.isFile() ? QStringLiteral("not a regular file") : file.errorString())
            << "\n";
        err.flush();
        return 1;
    }
    // A document or a picture would pour its bytes into the page: only UTF-8 text is read.
    const QByteArray bytes = file.readAll();
    // The whole buffer goes through one decode call, so hasError afterwards covers every byte of
    // the file.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString content = utf8.decode(bytes);
    // A NUL byte is valid UTF-8 and decodes without error, so it is looked for separately to turn
    // away binary files.
    if (utf8.hasError() || bytes.contains('\0')) {
        err << "html: not a UTF-8 text file: " << args[0] << "\n";
        err.flush();
        return 1;
    }
    // Windows line ends become plain ones first, so that no line keeps a trailing carriage return
    // in its paragraph text.
    content.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QStringList lines = content.split(QChar('\n'));
    // For example "a\nb\n" splits into "a", "b" and "", and only "a" and "b" become paragraphs; an
    // empty file leaves no paragraph at all.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast(); // the file's final line end

    auto styleNamed = [](const QString &name) {
        auto s = std::make_shared<paragStyle>();
        s->name = name;
        return s;
    };
    const auto chapitre = styleNamed("chapitre"), extrait = styleNamed("extrait"),
               texte = styleNamed("texte");
    auto story = std::make_shared<textPresenter>();
    for (const QString &line : lines) {
        // The marker needs its space: "#Title" stays a "texte" paragraph with the "#" kept.
        if (line.startsWith(QLatin1String("# ")))
            story->addQuick(line.mid(2), chapitre, nullptr);
        else if (line.startsWith(QLatin1String("> ")))
            story->addQuick(line.mid(2), extrait, nullptr);
        else
            story->addQuick(line, texte, nullptr);
    }
    // Wrap and width are set before recalcAfter, so the paragraphs are laid out 460 wide by the
    // time they are exported.
    story->setWrapAndWidth(460, true);
    story->recalcAfter(true);
    out << story->exportAsHTML();
    out.flush();
    return 0;
}

} // namespace devConsole
