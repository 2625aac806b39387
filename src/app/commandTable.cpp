// commandTable.cpp — the menu bar's commands, row by row.
#include "app/commandTable.h"

#include "app/DocumentWindow.h"
#include "app/appCommands.h"
#include "app/comfortLinks.h"
#include "app/documentExports.h"
#include "app/ebookExport.h"
#include "app/globApp.h"
#include "app/spellLinks.h"
#include "app/updateLinks.h"
#include "base/trace.h"
#include "base/webAddresses.h"
#include "canvas/clipABLE.h"
#include "docframe/docTexts.h"
#include "docframe/zunDocument.h"
#include "speech/readAloudSession.h"
#include "workspace/manuscript/wkspEditView.h"
#include "workspace/wkspDocument.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QSet>

namespace commandTable {

// Host names used in the Help menu's visit captions. An empty maker host gives that item a generic
// caption.
QString makerWebAddress() { return webAddresses::makerHost(); }
QString productWebAddress() { return webAddresses::productHost(); }

namespace {
using Scope = MenuCommand::Scope;
using View = MenuState::View;
using Reading = MenuState::Reading;

// The base row: a parent name, a name and the two captions. The other builders below start from it
// and only change the scope.
MenuCommand row(const char *parent, const char *name, const QString &english, const QString &french) {
    MenuCommand r;
    r.parent = QString::fromLatin1(parent);
    r.name = QString::fromLatin1(name);
    r.english = english;
    r.french = french;
    return r;
}
// Menu rows carry the Menu scope, which isMenu looks for.
MenuCommand menu(const char *parent, const char *name, const QString &english, const QString &french) {
    MenuCommand r = row(parent, name, english, french);
    r.scope = Scope::Menu;
    return r;
}
MenuCommand separator(const char *parent, const char *name) {
    // Every separator reads "-" in both languages. Each one still needs its own name, because find
    // keys rows by name and index, and two equal keys would leave only the last one findable.
    MenuCommand r = row(parent, name, QStringLiteral("-"), QStringLiteral("-"));
    r.scope = Scope::Separator;
    return r;
}
// A row that stands for a list filled elsewhere, such as the recent files or the windows. Its
// caption, "(none)", is what shows when the list is empty.
MenuCommand list(const char *parent, const char *name, const QString &english, const QString &french) {
    MenuCommand r = row(parent, name, english, french);
    r.scope = Scope::List;
    return r;
}

// ---- When ------------------------------------------------------------------------------------
bool withWindow(const MenuState &s) { return s.hasDocumentWindow; }
// The front window's own rules hold while no dialog has taken its canvas.
bool inFront(const MenuState &s) { return s.hasDocumentWindow && !s.modalSprite; }
// A window command under a rule of the front window: without a window it is off; while a dialog has
// the canvas (its menus are closed then) the rule is not asked and the command stays as it is.
MenuCommand::Rule frontRule(std::function<bool(const MenuState &)> rule) {
    // For example, with no window the rule gives false. With a window while a dialog holds the
    // canvas it gives true without asking the rule. With a window and no dialog, it gives the
    // rule's own answer.
    return [rule = std::move(rule)](const MenuState &s) {
        return s.hasDocumentWindow && (s.modalSprite || rule(s));
    };
}
// Every view except Layout can be exported as text or picture.
bool textAndPicture(const MenuState &s) { return s.view != View::Layout; }
// An empty reason means a voice is available.
bool voice(const MenuState &s) { return s.readingWhyNot.isEmpty(); }
// A reason shown as a caption keeps its own "&".
QString shown(const QString &reason) {
    // Doubling turns "Q&A" into "Q&&A", so the ampersand is drawn as a character instead of
    // underlining the next letter as a mnemonic.
    return QString(reason).replace(QLatin1Char('&'), QLatin1String("&&"));
}
// "Undo Typing": the item's mnemonic, then the step it names.
QString labelled(const char *key, const QString &step, int language) {
    // The ampersand goes before the translated key text, so that text's first letter is the
    // mnemonic. The step's own ampersands are doubled by shown.
    return QLatin1Char('&') + docTexts::text(QString::fromLatin1(key), language) + shown(step);
}

// ---- What --------------------------------------------------------------------------------------
// A save the pupil asked for that did not happen has been told already (the write-error alert) or
// was cancelled; the trace keeps it.
bool traceUnsaved(bool saved, const zunDocument &doc, const char *command) {
    // Gives true whether or not the document was saved: the command counts as run, and only the
    // trace records that the save did not happen.
    if (!saved) trace::put(QLatin1String(command) + QStringLiteral(": not saved: ") + doc.docName());
    return true;
}
QString storyTitle(zunDocument &d) {
    // Only a workspace document has a story title; any other document gives an empty one to the
    // export.
    auto *workspace = dynamic_cast<wkspDocument *>(&d);
    return workspace ? workspace->storyTitle(false) : QString();
}
MenuCommand::WindowRun clip(void (clipABLE::*command)(uiEvent &)) {
    // Wraps a clipABLE member, so the window's clipCommand picks the object it acts on.
    return [command](DocumentWindow &w, zunDocument &, int) { return w.clipCommand(command); };
}
MenuCommand::WindowRun style(const char *name) {
    // The style name is turned into a QString once, when the row is made, not on each run.
    return
        [s = QString::fromLatin1(name)](DocumentWindow &w, zunDocument &, int) { return w.styleCommand(s); };
}
MenuCommand::WindowRun onCanvas(void (*command)(uiEvent &)) {
    // Wraps a free function that acts on the canvas's current event.
    return [command](DocumentWindow &w, zunDocument &, int) { return w.onCanvas(command); };
}
// The manuscript's paragraph styles.
void styleMainText(uiEvent &e) { wkspEditing::applyStyle(e, 0); }
// The style numbers used by these three rows: 0 for main text, 1 for excerpt, 2 for chapter.
void styleExcerpt(uiEvent &e) { wkspEditing::applyStyle(e, 1); }
void styleChapter(uiEvent &e) { wkspEditing::applyStyle(e, 2); }
// Tadou's advice on a topic; none: what fits where the pupil is.
MenuCommand::WindowRun help(const QString &topic) {
    // The comma operator runs help and then gives true, so the command always counts as run. An
    // empty topic is passed through unchanged.
    return [topic](DocumentWindow &, zunDocument &d, int) { return d.help(topic), true; };
}
MenuCommand::WindowRun speed(readAloud::speed s) {
    // Sets the session's reading speed and always reports the command as run.
    return [s](DocumentWindow &, zunDocument &, int) { return readAloudSession::setSpeed(s), true; };
}

// Each row names its parent by that parent's row name, and "" is the top level. The captions are
// given in English and French; caption chooses between them by language.
std::vector<MenuCommand> makeRows() {
    // The visit prefixes used in the Help menu's two web site captions.
    const QString visit = QStringLiteral("Visit ");
    const QString visiter = QStringLiteral("Visiter ");
    // Two rules shared by several rows: the insertion point is on a manuscript page, or something
    // is selected. Both are off without a window and left unchanged while a dialog is open.
    const MenuCommand::Rule onPage = frontRule([](const MenuState &s) { return s.onPage; });
    const MenuCommand::Rule selection = frontRule([](const MenuState &s) { return s.hasSelection; });
    // Takes a pointer to one of MenuState's int members. The mark shows only with a front window
    // in a workspace, and only when that value is exactly 1; any other value leaves the item
    // unchecked.
    const auto styleChecked = [](int MenuState::*state) {
        return [state](const MenuState &s) { return inFront(s) && s.workspace && s.*state == 1; };
    };
    // The speed numbers the rows below use: 0 for slow, 1 for normal, 2 for fast.
    const auto speedChecked = [](int speed) {
        return [speed](const MenuState &s) { return inFront(s) && s.readingSpeed == speed; };
    };
    // Passes the run's index on to zoneCommand. The seven ZoneGo rows below differ only by that
    // index, from 0 to 6.
    const MenuCommand::WindowRun zone = [](DocumentWindow &w, zunDocument &, int i) {
        return w.zoneCommand(i);
    };
    // Tints 0 to 3 are white, cream, blue and green. The check mark is not tied to a window,
    // because reading comfort applies even with no document open.
    const auto tintChecked = [](int tint) {
        return [tint](const MenuState &s) { return s.pageTint == tint; };
    };
    const auto undoCaption = [](const char *name, const char *key, bool MenuState::*can,
                                QString MenuState::*step) {
        // Without a front window, or while a dialog is open, the caption function gives an empty
        // string.
        return [name, key, can, step](const MenuState &s, int language) {
            if (!inFront(s)) return QString();
            // Greyed, it reads plainly "Undo": the step it named is no longer there to take.
            return s.*can ? labelled(key, s.*step, language)
                          : caption(QString::fromLatin1(name), 0, language);
        };
    };

    // Each row chains its extras: the shortcut, the application or window action, the enabling
    // rule, the check rule, the caption function, the index, and whether it is one choice of a
    // group.
    return {
        menu("", "FileMenu", "&File", "&Fichier"),
        row("FileMenu", "FileNew", "&New", "&Nouveau").key("Ctrl+N").app(globApp::FileNew),
        row("FileMenu", "FileOpen", "&Open", "&Ouvrir").key("Ctrl+O").app(globApp::FileOpen),
        menu("FileMenu", "FileOpenRecent", "Open &Recent", "Ouvrir un document &récent")
            .when([](const MenuState &s) { return s.recentNotEmpty; }),
        list("FileOpenRecent", "RecentMenuList", "(none)", "(aucun)"),
        separator("FileMenu", "fx1"),
        row("FileMenu", "FileClose", "&Close", "&Fermer")
            .key("Ctrl+W")
            .window([](DocumentWindow &w, zunDocument &, int) { return w.closeWindow(); }),
        row("FileMenu", "FileSave", "&Save", "&Enregistrer")
            .key("Ctrl+S")
            .window(
                [](DocumentWindow &, zunDocument &d, int) { return traceUnsaved(d.save(), d, "FileSave"); })
            .when([](const MenuState &s) { return s.hasDocumentWindow && s.documentChanged; }),
        row("FileMenu", "FileSaveas", "Save &as...", "Enregistrer &sous…")
            .window([](DocumentWindow &, zunDocument &d, int) {
                // Traced in the same way as Save. Unlike Save, Save As has no rule here that needs
                // a changed document.
                return traceUnsaved(d.saveAs(), d, "FileSaveas");
            }),
        separator("FileMenu", "fx3"),
        menu("FileMenu", "FileImport", "&Import", "Im&porter").when(withWindow),
        row("FileImport", "FileImportRecords", "&Characters, Objects and Places",
            "&Personnages, objets et lieux")
            .window([](DocumentWindow &w, zunDocument &, int i) { return w.importRecords(i); }),
        row("FileImport", "FileImportRecords", "&Vocabulary and Strategies", "&Lexique et stratégies")
            .at(1)
            .window([](DocumentWindow &w, zunDocument &, int i) { return w.importRecords(i); }),
        // An export the view cannot make is not offered: it would ask for a file name and then fail.
        menu("FileMenu", "FichierExporter", "&Export", "E&xporter").when(withWindow),
        row("FichierExporter", "ExporterSousTXT", "In &Text Format (.TXT)", "En format &texte (.TXT)")
            .window([](DocumentWindow &, zunDocument &d, int) {
                // The exporter gets the view's name and a function that makes the text on demand.
                // The comma makes the command report true whatever the export does.
                return documentExports::exportText(d.viewName(), [&d] { return d.exportAsTXT(); }), true;
            })
            .when(frontRule([](const MenuState &s) { return textAndPicture(s) && s.canExportText; })),
        row("FichierExporter", "ExporterSousPNG", "In &Image Format (.PNG)", "En format &image (.PNG)")
            .window([](DocumentWindow &, zunDocument &d, int) {
                // The same pattern as the text export, with the picture made only when the
                // exporter asks for it.
                return documentExports::exportPicture(d.viewName(), [&d] { return d.exportAsPicture(); }),
                       true;
            })
            .when(frontRule([](const MenuState &s) { return textAndPicture(s) && s.canExportPicture; })),
        row("FichierExporter", "ExporterSousHTML", "In &Web Format (.HTML)", "En format &Web (.HTML)")
            .window([](DocumentWindow &, zunDocument &d, int) {
                // For a document that is not a workspace, the story title passed here is empty.
                // The writer function gets the path the exporter chose.
                documentExports::exportHTML(storyTitle(d),
                                            [&d](const QString &path) { return d.exportAsHTML(path); });
                // Always true: a cancelled or failed export still counts as a command that ran.
                return true;
            })
            .when(frontRule([](const MenuState &s) { return s.view == View::StoryText && s.canExportHTML; })),
        row("FichierExporter", "ExporterSousEPUB", "As an &E-book (.EPUB)", "En livre &numérique (.EPUB)")
            .window([](DocumentWindow &, zunDocument &d, int) {
                documentExports::exportEbook(storyTitle(d), [&d](const QString &path) {
                    // The e-book is written from the story that is open. A failure goes to the
                    // trace with its error text, and false goes back to exportEbook.
                    const ebookExport::result made = ebookExport::writeFromOpenStory(d, path);
                    if (!made.written) trace::put(QStringLiteral("e-book not made: ") + made.error);
                    return made.written;
                });
                // The command itself always reports true, whatever became of the file.
                return true;
            })
            .when(frontRule([](const MenuState &s) { return s.canExportEbook; })),
        separator("FileMenu", "fx2"),
        row("FileMenu", "FilePageSetup", "Page Set&up...", "Forma&t d’impression…")
            .window([](DocumentWindow &, zunDocument &d, int) { return d.printSetup(), true; })
            .when(inFront),
        row("FileMenu", "FilePrint", "&Print...", "&Imprimer…")
            .key("Ctrl+P")
            .window([](DocumentWindow &, zunDocument &d, int) { return d.print(), true; })
            .when(inFront),
        row("FileMenu", "FileQuit", "&Quit", "&Quitter")
            .key("Ctrl+Q")
            .app([] { globApp::quitApplication(); })
            .withRole(QAction::QuitRole),

        menu("", "EditMenu", "&Edit", "É&dition").when(inFront),
        row("EditMenu", "EditUndo", "&Undo", "&Annuler")
            .key("Ctrl+Z")
            .window([](DocumentWindow &w, zunDocument &, int) { return w.undoCommand(false); })
            .when(frontRule([](const MenuState &s) { return s.canUndo; }))
            .reads(undoCaption("EditUndo", "Undo", &MenuState::canUndo, &MenuState::undoText)),
        row("EditMenu", "EditRedo", "&Redo", "&Rétablir")
            .key("Ctrl+Shift+Z")
            .window([](DocumentWindow &w, zunDocument &, int) { return w.undoCommand(true); })
            .when(frontRule([](const MenuState &s) { return s.canRedo; }))
            .reads(undoCaption("EditRedo", "Redo", &MenuState::canRedo, &MenuState::redoText)),
        separator("EditMenu", "ez1"),
        row("EditMenu", "EditCut", "&Cut", "&Couper")
            .key("Ctrl+X")
            .window(clip(&clipABLE::clipCut))
            .when(selection),
        row("EditMenu", "EditCopy", "Cop&y", "Cop&ier")
            .key("Ctrl+C")
            .window(clip(&clipABLE::clipCopy))
            .when(selection),
        row("EditMenu", "EditPaste", "&Paste", "C&oller")
            .key("Ctrl+V")
            .window(clip(&clipABLE::clipPaste))
            .when(frontRule([](const MenuState &s) { return s.clipboardFull; })),
        row("EditMenu", "EditDuplicate", "&Duplicate", "&Dupliquer")
            .key("Ctrl+D")
            .window(clip(&clipABLE::clipDuplicate))
            .when(frontRule([](const MenuState &s) { return s.hasSelection && !s.isText; })),
        row("EditMenu", "EditClear", "De&lete", "&Supprimer")
            .window(clip(&clipABLE::clipClear))
            .when(selection),
        separator("EditMenu", "ez5"),
        menu("EditMenu", "EditCopySpecial", "Copy All, Con&verted to", "Tout copier, con&verti en")
            .when(withWindow),
        row("EditCopySpecial", "EditCopySpecialImage", "&Image format", "Format &image")
            .window([](DocumentWindow &, zunDocument &d, int) {
                // A null picture means nothing could be made, so the clipboard is left as it was.
                const QImage picture = d.exportAsPicture();
                if (!picture.isNull()) QGuiApplication::clipboard()->setImage(picture);
                return true;
            })
            .when(frontRule([](const MenuState &s) { return textAndPicture(s) && s.canExportPicture; })),
        row("EditCopySpecial", "EditCopySpecialText", "&Text Format", "Format &texte")
            .window([](DocumentWindow &, zunDocument &d, int) {
                // Empty text leaves the clipboard untouched instead of clearing it.
                const QString text = d.exportAsTXT();
                if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
                return true;
            })
            .when(frontRule([](const MenuState &s) { return textAndPicture(s) && s.canExportText; })),
        separator("EditMenu", "ez2"),
        row("EditMenu", "EditSelectAll", "Select &All", "&Tout sélectionner")
            .key("Ctrl+A")
            .window(clip(&clipABLE::selectAll))
            .when(frontRule([](const MenuState &s) { return s.canSelectAll; })),
        row("EditMenu", "EditDeselect", "Deselec&t", "Désélectio&nner")
            .key("Ctrl+Shift+A")
            .window(clip(&clipABLE::selectClear))
            .when(selection),
        separator("EditMenu", "ez3"),
        row("EditMenu", "SearchText", "&Find...", "Rec&hercher…")
            .key("Ctrl+F")
            .app(globApp::SearchText)
            .when(withWindow),
        row("EditMenu", "SearchTextNext", "Find &Next", "Rechercher le s&uivant")
            .key("Ctrl+G")
            .app(globApp::SearchTextNext)
            .when(withWindow),
        separator("EditMenu", "ez4"),
        row("EditMenu", "CompterLesMots", "&Word Count...", "Compter les &mots…")
            .key("Ctrl+M")
            .window(onCanvas(wkspEditing::showWordCount))
            .when(frontRule([](const MenuState &s) { return s.isText; })),
        // Without a dictionary for the front story, the item says why nothing is underlined.
        row("EditMenu", "SpellUnderline", "Underline Spelling &Mistakes",
            "Souligner les &fautes d’orthographe")
            .app(globApp::SpellUnderline)
            .when([](const MenuState &s) { return !inFront(s) || s.spellingWhyNot.isEmpty(); })
            .checks([](const MenuState &s) {
                // The mark follows the underlining setting. When the front story has no dictionary
                // the mark is hidden, even though the setting may still be on.
                return s.spellingUnderlined && (!inFront(s) || s.spellingWhyNot.isEmpty());
            })
            .reads([](const MenuState &s, int language) {
                // The reason replaces the caption only for a front window that lacks a dictionary.
                // Otherwise the item keeps its table caption in the menu's language.
                return inFront(s) && !s.spellingWhyNot.isEmpty()
                           ? shown(s.spellingWhyNot)
                           : caption(QStringLiteral("SpellUnderline"), 0, language);
            }),
        separator("EditMenu", "ez6"),
        // Reading aloud: started from the text being edited, or going on after a pause; without a
        // voice on the computer the item says so.
        row("EditMenu", "ReadAloud", "R&ead Aloud", "&Lire à voix haute")
            .key("Ctrl+R")
            .window([](DocumentWindow &w, zunDocument &d, int) { return w.readAloud(d); })
            .when(frontRule([](const MenuState &s) {
                // Enabled with a voice either while paused, when it resumes, or while idle with
                // something readable. While reading it is off, and the Pause and Stop items act
                // instead.
                return voice(s) &&
                       (s.reading == Reading::Paused || (s.reading == Reading::Idle && s.canRead));
            }))
            .reads([](const MenuState &s, int) {
                // With a voice available, or with no front window, the function gives an empty
                // string.
                return inFront(s) && !voice(s) ? shown(s.readingWhyNot) : QString();
            }),
        row("EditMenu", "ReadAloudPause", "Pau&se Reading", "Mettre la lecture en &pause")
            .window(
                [](DocumentWindow &, zunDocument &, int) { return readAloudSession::pauseOrResume(), true; })
            .when(frontRule([](const MenuState &s) { return s.reading == Reading::Reading; })),
        row("EditMenu", "ReadAloudStop", "St&op Reading", "Arrêt&er la lecture")
            .window([](DocumentWindow &, zunDocument &, int) { return readAloudSession::stop(), true; })
            .when(frontRule([](const MenuState &s) { return s.reading != Reading::Idle; })),
        menu("EditMenu", "ReadAloudSpeed", "Readin&g Speed", "Vitesse de la voi&x").when(frontRule(voice)),
        row("ReadAloudSpeed", "ReadAloudSlow", "&Slow", "&Lente")
            .window(speed(readAloud::speed::slow))
            .when(frontRule(voice))
            .checks(speedChecked(0))
            .choice(),
        row("ReadAloudSpeed", "ReadAloudNormal", "&Normal", "&Normale")
            .window(speed(readAloud::speed::normal))
            .when(frontRule(voice))
            .checks(speedChecked(1))
            .choice(),
        row("ReadAloudSpeed", "ReadAloudFast", "&Fast", "&Rapide")
            .window(speed(readAloud::speed::fast))
            .when(frontRule(voice))
            .checks(speedChecked(2))
            .choice(),

        menu("", "FormatMenu", "F&ormat", "F&ormat").when(inFront),
        row("FormatMenu", "StylePlaintext", "&Standard", "&Standard")
            .key("Ctrl+T")
            .window([](DocumentWindow &w, zunDocument &, int) { return w.styleCommand(QString()); }),
        row("FormatMenu", "StyleBold", "&Bold", "&Gras")
            .key("Ctrl+B")
            .window(style("bold"))
            .when(frontRule([](const MenuState &s) { return s.isText; }))
            .checks(styleChecked(&MenuState::bold)),
        row("FormatMenu", "StyleItalic", "&Italic", "&Italique")
            .key("Ctrl+I")
            .window(style("italic"))
            .when(frontRule([](const MenuState &s) { return s.isText; }))
            .checks(styleChecked(&MenuState::italic)),
        row("FormatMenu", "StyleUnderline", "&Underline", "So&uligné")
            .key("Ctrl+U")
            .window(style("underline"))
            .when(frontRule([](const MenuState &s) { return s.isText; }))
            .checks(styleChecked(&MenuState::underline)),
        separator("FormatMenu", "fz2"),
        row("FormatMenu", "EditInsertPageBreak", "Insert &Page Break", "Insérer un saut de &page")
            .key("Ctrl+/")
            .window(onCanvas(wkspEditing::insertPageBreak))
            .when(onPage),
        separator("FormatMenu", "fz1"),
        row("FormatMenu", "EditApplyStyleChapter", "Apply &Chapter Style", "Appliquer le style &Chapitre")
            .window(onCanvas(styleChapter))
            .when(onPage),
        row("FormatMenu", "EditApplyStyleCitation", "Apply &Excerpt Style", "Appliquer le style &Extrait")
            .window(onCanvas(styleExcerpt))
            .when(onPage),
        row("FormatMenu", "EditApplyStyleMainText", "Apply &Text Style", "Appliquer le style &Texte")
            .window(onCanvas(styleMainText))
            .when(onPage),
        separator("FormatMenu", "fz"),
        row("FormatMenu", "FormatModifyStyles", "&Modify Styles...", "&Modifier les styles…")
            .window(onCanvas(wkspEditing::modifyStyles))
            .when(onPage),

        menu("", "viewMenu", "E&nvironment", "E&nvironnement").when(inFront),
        row("viewMenu", "ZoneGo", "&Work Schedule", "&Agenda de travail").window(zone).at(0),
        row("viewMenu", "ZoneGo", "&Narrative Project", "&Projet de récit").window(zone).at(1),
        row("viewMenu", "ZoneGo", "&Characters, Places and Objects", "Personnages, &objets et lieux")
            .window(zone)
            .at(2),
        row("viewMenu", "ZoneGo", "&Vocabulary and Strategies", "&Lexique et stratégies").window(zone).at(3),
        row("viewMenu", "ZoneGo", "&Storyline", "Plan de l’&histoire").window(zone).at(4),
        row("viewMenu", "ZoneGo", "&Manuscript", "&Manuscrit").window(zone).at(5),
        row("viewMenu", "ZoneGo", "&Page Setup and Publishing", "Mise en pages et p&ublication")
            .window(zone)
            .at(6),
        separator("viewMenu", "vz1"),
        menu("viewMenu", "ReadingComfort", "&Reading Comfort", "&Confort de lecture"),
        // Without the font installed the item says why it cannot be chosen.
        row("ReadingComfort", "ComfortFont", "Easy-to-Read &Font", "&Police facile à lire")
            .app(globApp::ComfortFont)
            .when([](const MenuState &s) { return s.easyFontWhyNot.isEmpty(); })
            .checks([](const MenuState &s) { return s.easyFont && s.easyFontWhyNot.isEmpty(); })
            .reads([](const MenuState &s, int) {
                // With the font missing, the caption becomes the reason and the item is off and
                // unchecked.
                return s.easyFontWhyNot.isEmpty() ? QString() : shown(s.easyFontWhyNot);
            }),
        row("ReadingComfort", "ComfortSpacing", "Wider &Line Spacing", "&Lignes plus espacées")
            .app(globApp::ComfortSpacing)
            .checks([](const MenuState &s) { return s.wideLines; }),
        separator("ReadingComfort", "cz1"),
        row("ReadingComfort", "ComfortPageWhite", "&White Page", "Page &blanche")
            .app(globApp::ComfortPageWhite)
            .checks(tintChecked(0))
            .choice(),
        row("ReadingComfort", "ComfortPageCream", "&Cream Page", "Page &crème")
            .app(globApp::ComfortPageCream)
            .checks(tintChecked(1))
            .choice(),
        row("ReadingComfort", "ComfortPageBlue", "&Blue Page", "Page ble&ue")
            .app(globApp::ComfortPageBlue)
            .checks(tintChecked(2))
            .choice(),
        row("ReadingComfort", "ComfortPageGreen", "&Green Page", "Page &verte")
            .app(globApp::ComfortPageGreen)
            .checks(tintChecked(3))
            .choice(),

        menu("", "WindowMenu", "&Window", "Fenê&tre"),
        list("WindowMenu", "WindowMenuList", "(none)", "(aucun)"),

        menu("", "HelpMenu", "&Help", "&Aide"),
        row("HelpMenu", "HelpAskTip", "Ask &Tadou for Advice", "Demander conseil à &Tadou")
            .key("Ctrl+H")
            .window(help(QString())),
        row("HelpMenu", "helpAskPDFlist", "Consult &PDF Index", "Consulter l’index des &PDF")
            .window(help(QStringLiteral("PI-0"))),
        row("HelpMenu", "helpAskIndex", "Consult &Index of Useful Tips", "Consulter l’&index des astuces")
            .window(help(QStringLiteral("I00"))),
        separator("HelpMenu", "az1"),
        row("HelpMenu", "HelpOpenPDF", "Open User &Manual (PDF)", "Ouvrir le guide d’&utilisation (PDF)")
            .app([] { globApp::HelpOpenPDF(); }),
        separator("HelpMenu", "UntitledItem"),
        // The splash serves as the about box: not while it is on screen.
        row("HelpMenu", "AppleAboutMe", "&About Pim! Zuzevuv... ", "À pr&opos de Pim! Zuzevuv…")
            .app(globApp::AppleAboutMe)
            .when([](const MenuState &s) { return !s.splashVisible; })
            .withRole(QAction::AboutRole),
        // Without a web address the entry is taken out at start-up; its caption still has a mnemonic.
        row("HelpMenu", "HelpGoWeb",
            makerWebAddress().isEmpty() ? QStringLiteral("Visit the &Web Site")
                                        : visit + "&" + makerWebAddress(),
            makerWebAddress().isEmpty() ? QStringLiteral("Visiter le site &Web")
                                        : visiter + "&" + makerWebAddress())
            .app([] { globApp::HelpGoWeb(); }),
        row("HelpMenu", "HelpGoWebPim", "&" + visit + productWebAddress(),
            "&" + visiter + productWebAddress())
            .app([] { globApp::HelpGoWebPim(); }),
        separator("HelpMenu", "UntitledSeparator"),
        row("HelpMenu", "HelpAutoVerifyUpdate", "Auto ve&rify for update",
            "Vérifier &automatiquement les mises à jour")
            .app(globApp::HelpAutoVerifyUpdate)
            .checks([](const MenuState &s) { return s.autoUpdateCheck; }),
        row("HelpMenu", "HelpUpdateSoftware", "&Update Software Now...",
            "&Mettre à jour le logiciel maintenant…")
            .app(globApp::HelpUpdateSoftware),
    };
}
} // namespace

const std::vector<MenuCommand> &rows() {
    // Built once, on first use, and never changed afterwards. This is what keeps valid the row
    // pointers that find stores.
    static const std::vector<MenuCommand> table = makeRows();
    return table;
}

const MenuCommand *find(const QString &name, int index) {
    // The lookup table is built once, on the first call, from the rows. Each key is the name, "#",
    // then the index, as in "FileImportRecords#1".
    static const QHash<QString, const MenuCommand *> byName = [] {
        QHash<QString, const MenuCommand *> h;
        for (const auto &r : rows())
            h.insert(r.name + QLatin1Char('#') + QString::number(r.index), &r);
        return h;
    }();
    // An unknown name or index gives a null pointer.
    return byName.value(name + QLatin1Char('#') + QString::number(index));
}

QString caption(const QString &name, int index, int language) {
    const MenuCommand *r = find(name, index);
    // An unknown name gives back the name itself as the caption.
    if (!r) return name;
    // Language 1 chooses French; any other value chooses English.
    return language == 1 ? r->french : r->english;
}

bool isSeparator(const MenuCommand &r) { return r.scope == Scope::Separator; }

bool isMenu(const QString &name) {
    // Looks up the row with find's default index, so a menu is recognised only under that index.
    const MenuCommand *r = find(name);
    return r && r->scope == Scope::Menu;
}

} // namespace commandTable
