// ebookExport.cpp — a story's e-book gathered from its project sheet, manuscript and booklet.
#include "app/ebookExport.h"

#include "app/devSupport.h"
#include "base/fileUtils.h"
#include "booklet/booklet.h"
#include "booklet/layoutCover.h"
#include "booklet/layoutPage.h"
#include "booklet/wkspLayoutView.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "docframe/docTexts.h"
#include "docframe/zun.h"
#include "text/paragObj.h"
#include "text/paragStyle.h"
#include "text/textPresenter.h"
#include "workspace/cards/wkspCards.h"
#include "workspace/manuscript/wkspEditView.h"
#include "workspace/manuscript/wkspPage.h"
#include "workspace/manuscript/wkspStoryExport.h"
#include "workspace/sections/wkspSections.h"
#include "workspace/wkspDocument.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QUuid>

namespace ebookExport {
namespace {

// Follows edit view, page, editor and source; any missing link, or a source that is not a
// textPresenter, gives null and the book then has no paragraphs.
std::shared_ptr<textPresenter> manuscriptOf(wkspDocument &doc) {
    const auto view = std::dynamic_pointer_cast<wkspEditView>(doc.editView());
    if (!view || !view->thePage || !view->thePage->myEditor) return nullptr;
    return std::dynamic_pointer_cast<textPresenter>(view->thePage->myEditor->src);
}

// Style names are compared ignoring case, so "Chapitre" gives chapter; no style or any other name
// gives text.
storyEbook::paragraphKind kindOf(const paragObj &p) {
    const QString name = p.pStyle ? p.pStyle->name : QString();
    if (name.compare(QLatin1String("chapitre"), Qt::CaseInsensitive) == 0) return storyEbook::paragraphKind::chapter;
    if (name.compare(QLatin1String("extrait"), Qt::CaseInsensitive) == 0) return storyEbook::paragraphKind::excerpt;
    return storyEbook::paragraphKind::text;
}

QString plainOf(const paragObj &p) {
    QString text = p.xtractData();
    QString out;
    out.reserve(text.size());
    for (const QChar c : text)
        if (c.unicode() >= 0x20 || c == QLatin1Char('\t')) out += c;
    return out;
}

// The same identifier for every export of the same story: made from its title and author.
QString identifierOf(const QString &title, const QString &author) {
    // A version 5 UUID is a hash of the namespace and the name, so the same title and author
    // always give the same identifier, while changing either gives a new one. The newline keeps
    // "ab"+"c" apart from "a"+"bc".
    const QUuid space = QUuid::fromString(QStringLiteral("{6f6e0d5e-3c1b-4f0a-9f2e-70696d2d626b}"));
    return QStringLiteral("urn:uuid:") +
           QUuid::createUuidV5(space, title + QLatin1Char('\n') + author).toString(QUuid::WithoutBraces);
}

// A missing or non-numeric value gives fallback, which is 0 unless a caller passes one.
double number(const someParams &p, const char *key, double fallback = 0) {
    bool ok = false;
    const double v = p.value(QLatin1String(key)).toDouble(&ok);
    return ok ? v : fallback;
}

// Example: em(18, 12) gives "1.50em".
QString em(double points, double base) { return QString::number(points / base, 'f', 2) + QStringLiteral("em"); }

QString rule(const QString &selector, const someParams &p, double base) {
    const double size = number(p, "size", base);
    // 2 centres, 3 aligns right, and anything else, including a missing value (fallback 1),
    // justifies.
    const int align = int(number(p, "align", 1));
    QString css = selector + QStringLiteral(" {");
    css += QStringLiteral(" font-size: ") + em(size, base) + QLatin1Char(';');
    css += QStringLiteral(" text-align: ") +
           (align == 2 ? QStringLiteral("center") : align == 3 ? QStringLiteral("right") : QStringLiteral("justify")) +
           QLatin1Char(';');
    // Indent and margins are divided by the style's own size, not the base, because in CSS an em
    // in these properties is the element's own font size; dyBefore 24 with size 12 gives "2.00em".
    css += QStringLiteral(" text-indent: ") + em(number(p, "dxFirst"), size) + QLatin1Char(';');
    css += QStringLiteral(" margin: ") + em(number(p, "dyBefore"), size) + QLatin1Char(' ') +
           em(number(p, "dxRight"), size) + QLatin1Char(' ') + em(number(p, "dyAfter"), size) + QLatin1Char(' ') +
           em(number(p, "dxLeft"), size) + QLatin1Char(';');
    if (p.value(QStringLiteral("bold")).toBool()) css += QStringLiteral(" font-weight: bold;");
    else if (selector.startsWith(QLatin1String("h1"))) css += QStringLiteral(" font-weight: normal;");
    if (p.value(QStringLiteral("italic")).toBool()) css += QStringLiteral(" font-style: italic;");
    return css + QStringLiteral(" }\n");
}

} // namespace

QString cssOf(wkspDocument &doc) {
    const auto view = std::dynamic_pointer_cast<wkspEditView>(doc.editView());
    // The defaults apply only when there is no edit view or page; otherwise the page's styles
    // replace them.
    std::array<someParams, 4> styles = wkspPage::defaultStyles(12, 0, 6, 24, QString());
    if (view && view->thePage) styles = view->thePage->styles;
    // max keeps the base at least 1, so a text size of 0 cannot divide by zero in em.
    const double base = std::max(1.0, number(styles[wkspPage::styleText], "size", 12));
    return rule(QStringLiteral("p.text"), styles[wkspPage::styleText], base) +
           rule(QStringLiteral("p.excerpt"), styles[wkspPage::styleExcerpt], base) +
           rule(QStringLiteral("h1.chapter"), styles[wkspPage::styleChapter], base);
}

storyEbook::story of(wkspDocument &doc, const wkspLayoutView *layout) {
    storyEbook::story s;
    const coverTexts sheet = coverTexts::of(doc);
    s.title = doc.storyInfo(QStringLiteral("tplTit"), false).simplified();
    // The title comes from the story info, else the document name, else the "Manuscript" text.
    if (s.title.isEmpty()) s.title = doc.docName().isEmpty() ? docTexts::text("zon5") : doc.docName();
    s.author = doc.storyInfo(QStringLiteral("tplNom"), false).simplified();
    s.genre = sheet.genre.simplified();
    s.summary = sheet.summary.trimmed();
    s.biography = sheet.biography.trimmed();
    s.cover = sheet.coverImage;
    s.authorPhoto = sheet.authorPhoto;
    // The sign of docLang is ignored: 1 or -1 gives French, any other value English.
    const int language = std::abs(doc.docLang());
    s.language = language == 1 ? QStringLiteral("fr") : QStringLiteral("en");
    // The book's own headings use the story's language, not the interface language.
    const auto word = [language](const char *key) { return docTexts::text(QLatin1String(key), language == 1 ? 1 : 0); };
    s.words = {word("epubContents"), word("epubCover"), word("epubPicture"), word("epubBackCover"), word("epubAuthor")};
    s.identifier = identifierOf(s.title, s.author);
    s.modified = QDateTime::currentDateTimeUtc();
    s.css = cssOf(doc);

    if (const auto text = manuscriptOf(doc))
        for (const auto &p : text->chops) {
            if (!p) continue;
            QString xhtml = wkspStoryExport::xhtmlBody(p->xtractHtml(QString()));
            // &nbsp; is an HTML entity that XML does not define, so the numeric form is used,
            // which XHTML readers accept.
            xhtml.replace(QLatin1String("&nbsp;"), QLatin1String("&#160;"));
            s.paragraphs.push_back({kindOf(*p), xhtml, plainOf(*p)});
        }

    // A page's picture goes where its text begins: before that paragraph, or after it when the
    // page begins inside it; a page after the story's end puts its picture at the end.
    if (layout)
        for (int i = 0; i <= layout->pagesCount(); ++i) {
            const layoutPagePtr page = layout->pages(i);
            const bPicturePtr picture = page ? page->picture() : nullptr;
            if (!picture || !page->myStartKnown) continue;
            const textLocator &start = page->myStart;
            int at = int(s.paragraphs.size());
            // Example: a page beginning at paragraph 4 with wrapLine 2 puts its picture at 5,
            // after paragraph 4; clamp keeps the place within 0 to the paragraph count.
            if (start.inactive) at = std::clamp(start.pgiNo + (start.wrapLine > 0 ? 1 : 0), 0, at);
            s.pictures.push_back({at, picture->image()});
        }
    return s;
}

result writeFromFile(const QString &storyFile, const QString &path) {
    // With the window hook cleared, the document opened here makes no window; the installs
    // register what reading the story and its sheet needs.
    zun::hooks().makeWindow = nullptr;
    wkspSections::install();
    booklet::install();
    wkspCards::install(); // the project sheet read for the covers
    auto doc = std::make_shared<wkspDocument>();
    if (!doc->constructOpen(QFileInfo(storyFile).absoluteFilePath()))
        return {false, QStringLiteral("cannot read ") + storyFile};
    std::shared_ptr<wkspLayoutView> layout;
    // Only a story with a view under that name is given a layout; without it, layout stays null
    // and the book has no page pictures.
    if (doc->viewNamed().contains(QStringLiteral("zon9")))
        layout = std::dynamic_pointer_cast<wkspLayoutView>(doc->viewByID(doc->viewByName(QStringLiteral("zon9"))));
    std::shared_ptr<uiCanvas> canvas;
    if (layout) {
        canvas = devConsole::offscreenCanvas(doc, layout);
        uiEvent event(canvas);
        // A story without printer settings gets US Letter portrait with 36-point margins, so its
        // pages can still be computed.
        if (!layout->printerSettings)
            layout->printerSettings = std::make_shared<QPageLayout>(
                QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(36, 36, 36, 36), QPageLayout::Point);
        // Pages must be computed before of() runs, because it reads each page's start and picture.
        layout->computeNow(event);
    }
    const QByteArray book = storyEbook::epub(of(*doc, layout.get()));
    QSaveFile file(path);
    // With QSaveFile, path is replaced only when every byte was written and commit succeeded.
    if (!file.open(QIODevice::WriteOnly) || file.write(book) != book.size() || !file.commit())
        return {false, QStringLiteral("cannot write ") + path};
    return {true, {}};
}

result writeFromOpenStory(zunDocument &doc, const QString &path, const QString &program) {
    // QTemporaryDir removes the folder and the copy when it goes out of scope, which is after the
    // child process has ended.
    QTemporaryDir scratch;
    if (!scratch.isValid()) return {false, QStringLiteral("no scratch folder")};
    // Named as the story, whose name titles a book without a title of its own.
    const QString copy = scratch.filePath(fileUtils::safeFileName(doc.docName(), QStringLiteral("story"), 60) +
                                          QStringLiteral(".pim"));
    // The child process reads this copy, not the story's own file.
    if (!doc.writeCopy(copy)) return {false, QStringLiteral("the story could not be copied")};
    QProcess maker;
    auto env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the child run with no display and show no windows.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    maker.setProcessEnvironment(env);
    // Merged channels make readAll return both normal and error output, which becomes the failure
    // message.
    maker.setProcessChannelMode(QProcess::MergedChannels);
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    maker.start(program.isEmpty() ? QCoreApplication::applicationFilePath() : program,
                {QStringLiteral("--dev"), QStringLiteral("export"), copy, QStringLiteral("--epub"), path});
    // Blocks for up to 300000 ms (300 s) while the busy cursor shows.
    const bool finished = maker.waitForFinished(300000);
    QGuiApplication::restoreOverrideCursor();
    if (!finished) {
        maker.kill();
        // After kill, waits up to 5 s more so the process has ended before the scratch folder is
        // removed.
        maker.waitForFinished(5000);
        return {false, QStringLiteral("the book took too long")};
    }
    if (maker.exitStatus() != QProcess::NormalExit || maker.exitCode() != 0)
        return {false, QString::fromUtf8(maker.readAll()).simplified()};
    return {true, {}};
}

} // namespace ebookExport
