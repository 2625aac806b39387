// menuTable.cpp — the menu bar's names, captions and shortcuts.
#include "app/menuTable.h"

#include "base/webAddresses.h"

#include <QSet>

namespace menuTable {

// Used only for the HelpGoWeb captions below. When it is empty those captions fall back to the
// generic "Visit the &Web Site" / "Visiter le site &Web" wording.
QString makerWebAddress() { return webAddresses::makerHost(); }
// Used for the HelpGoWebPim captions. Unlike the maker's address, it has no fallback for an empty
// value.
QString productWebAddress() { return webAddresses::productHost(); }

// Builds the table once, on the first call, through a function-local static that the lambda
// initialises. C++ guarantees that initialisation runs once even when several threads call first.
// The returned reference stays valid for the whole program. The two web addresses are read at that
// moment, so a later change to them never reaches the captions.
const std::vector<MenuRow> &rows() {
    static const std::vector<MenuRow> table = [] {
        // These are the shared prefixes of the two Visit rows. HelpGoWeb puts the "&" before the
        // address, so its mnemonic is the address's first letter. HelpGoWebPim puts the "&" before
        // the prefix, so its mnemonic is V.
        const QString visit = QStringLiteral("Visit ");
        const QString visiter = QStringLiteral("Visiter ");
        // Each row reads parent, name, index, English, French, shortcut, as in MenuRow, and the
        // vector's order is the order of the menu bar. Top menus have an empty parent, and a row's
        // parent always names a row listed earlier. Every separator has "-" in both captions and
        // its own name (fx1, ez5, UntitledItem…). Rows that share a name are told apart by index:
        // FileImportRecords uses 0 and 1, and ZoneGo uses 0 to 6, one per zone.
        std::vector<MenuRow> t = {
            {"", "FileMenu", 0, "&File", "&Fichier", ""},
            {"FileMenu", "FileNew", 0, "&New", "&Nouveau", "Ctrl+N"},
            {"FileMenu", "FileOpen", 0, "&Open", "&Ouvrir", "Ctrl+O"},
            {"FileMenu", "FileOpenRecent", 0, "Open &Recent", "Ouvrir un document &récent", ""},
            {"FileOpenRecent", "RecentMenuList", 0, "(none)", "(aucun)", ""},
            {"FileMenu", "fx1", 0, "-", "-", ""},
            {"FileMenu", "FileClose", 0, "&Close", "&Fermer", "Ctrl+W"},
            {"FileMenu", "FileSave", 0, "&Save", "&Enregistrer", "Ctrl+S"},
            {"FileMenu", "FileSaveas", 0, "Save &as...", "Enregistrer &sous…", ""},
            {"FileMenu", "fx3", 0, "-", "-", ""},
            {"FileMenu", "FileImport", 0, "&Import", "Im&porter", ""},
            {"FileImport", "FileImportRecords", 0, "&Characters, Objects and Places",
             "&Personnages, objets et lieux", ""},
            {"FileImport", "FileImportRecords", 1, "&Vocabulary and Strategies", "&Lexique et stratégies",
             ""},
            {"FileMenu", "FichierExporter", 0, "&Export", "E&xporter", ""},
            {"FichierExporter", "ExporterSousTXT", 0, "In &Text Format (.TXT)", "En format &texte (.TXT)",
             ""},
            {"FichierExporter", "ExporterSousPNG", 0, "In &Image Format (.PNG)", "En format &image (.PNG)",
             ""},
            {"FichierExporter", "ExporterSousHTML", 0, "In &Web Format (.HTML)", "En format &Web (.HTML)",
             ""},
            {"FichierExporter", "ExporterSousEPUB", 0, "As an &E-book (.EPUB)", "En livre &numérique (.EPUB)",
             ""},
            {"FileMenu", "fx2", 0, "-", "-", ""},
            {"FileMenu", "FilePageSetup", 0, "Page Set&up...", "Forma&t d’impression…", ""},
            {"FileMenu", "FilePrint", 0, "&Print...", "&Imprimer…", "Ctrl+P"},
            {"FileMenu", "FileQuit", 0, "&Quit", "&Quitter", "Ctrl+Q"},

            {"", "EditMenu", 0, "&Edit", "É&dition", ""},
            {"EditMenu", "EditUndo", 0, "&Undo", "&Annuler", "Ctrl+Z"},
            {"EditMenu", "EditRedo", 0, "&Redo", "&Rétablir", "Ctrl+Shift+Z"},
            {"EditMenu", "ez1", 0, "-", "-", ""},
            {"EditMenu", "EditCut", 0, "&Cut", "&Couper", "Ctrl+X"},
            {"EditMenu", "EditCopy", 0, "Cop&y", "Cop&ier", "Ctrl+C"},
            {"EditMenu", "EditPaste", 0, "&Paste", "C&oller", "Ctrl+V"},
            {"EditMenu", "EditDuplicate", 0, "&Duplicate", "&Dupliquer", "Ctrl+D"},
            {"EditMenu", "EditClear", 0, "De&lete", "&Supprimer", ""},
            {"EditMenu", "ez5", 0, "-", "-", ""},
            {"EditMenu", "EditCopySpecial", 0, "Copy All, Con&verted to", "Tout copier, con&verti en", ""},
            {"EditCopySpecial", "EditCopySpecialImage", 0, "&Image format", "Format &image", ""},
            {"EditCopySpecial", "EditCopySpecialText", 0, "&Text Format", "Format &texte", ""},
            {"EditMenu", "ez2", 0, "-", "-", ""},
            {"EditMenu", "EditSelectAll", 0, "Select &All", "&Tout sélectionner", "Ctrl+A"},
            {"EditMenu", "EditDeselect", 0, "Deselec&t", "Désélectio&nner", "Ctrl+Shift+A"},
            {"EditMenu", "ez3", 0, "-", "-", ""},
            {"EditMenu", "SearchText", 0, "&Find...", "Rec&hercher…", "Ctrl+F"},
            {"EditMenu", "SearchTextNext", 0, "Find &Next", "Rechercher le s&uivant", "Ctrl+G"},
            {"EditMenu", "ez4", 0, "-", "-", ""},
            {"EditMenu", "CompterLesMots", 0, "&Word Count...", "Compter les &mots…", "Ctrl+M"},
            {"EditMenu", "SpellUnderline", 0, "Underline Spelling &Mistakes",
             "Souligner les &fautes d’orthographe", ""},
            {"EditMenu", "ez6", 0, "-", "-", ""},
            {"EditMenu", "ReadAloud", 0, "R&ead Aloud", "&Lire à voix haute", "Ctrl+R"},
            {"EditMenu", "ReadAloudPause", 0, "Pau&se Reading", "Mettre la lecture en &pause", ""},
            {"EditMenu", "ReadAloudStop", 0, "St&op Reading", "Arrêt&er la lecture", ""},
            {"EditMenu", "ReadAloudSpeed", 0, "Readin&g Speed", "Vitesse de la voi&x", ""},
            {"ReadAloudSpeed", "ReadAloudSlow", 0, "&Slow", "&Lente", ""},
            {"ReadAloudSpeed", "ReadAloudNormal", 0, "&Normal", "&Normale", ""},
            {"ReadAloudSpeed", "ReadAloudFast", 0, "&Fast", "&Rapide", ""},

            {"", "FormatMenu", 0, "F&ormat", "F&ormat", ""},
            {"FormatMenu", "StylePlaintext", 0, "&Standard", "&Standard", "Ctrl+T"},
            {"FormatMenu", "StyleBold", 0, "&Bold", "&Gras", "Ctrl+B"},
            {"FormatMenu", "StyleItalic", 0, "&Italic", "&Italique", "Ctrl+I"},
            {"FormatMenu", "StyleUnderline", 0, "&Underline", "So&uligné", "Ctrl+U"},
            {"FormatMenu", "fz2", 0, "-", "-", ""},
            {"FormatMenu", "EditInsertPageBreak", 0, "Insert &Page Break", "Insérer un saut de &page",
             "Ctrl+/"},
            {"FormatMenu", "fz1", 0, "-", "-", ""},
            {"FormatMenu", "EditApplyStyleChapter", 0, "Apply &Chapter Style", "Appliquer le style &Chapitre",
             ""},
            {"FormatMenu", "EditApplyStyleCitation", 0, "Apply &Excerpt Style", "Appliquer le style &Extrait",
             ""},
            {"FormatMenu", "EditApplyStyleMainText", 0, "Apply &Text Style", "Appliquer le style &Texte", ""},
            {"FormatMenu", "fz", 0, "-", "-", ""},
            {"FormatMenu", "FormatModifyStyles", 0, "&Modify Styles...", "&Modifier les styles…", ""},

            {"", "viewMenu", 0, "E&nvironment", "E&nvironnement", ""},
            {"viewMenu", "ZoneGo", 0, "&Work Schedule", "&Agenda de travail", ""},
            {"viewMenu", "ZoneGo", 1, "&Narrative Project", "&Projet de récit", ""},
            {"viewMenu", "ZoneGo", 2, "&Characters, Places and Objects", "Personnages, &objets et lieux", ""},
            {"viewMenu", "ZoneGo", 3, "&Vocabulary and Strategies", "&Lexique et stratégies", ""},
            {"viewMenu", "ZoneGo", 4, "&Storyline", "Plan de l’&histoire", ""},
            {"viewMenu", "ZoneGo", 5, "&Manuscript", "&Manuscrit", ""},
            {"viewMenu", "ZoneGo", 6, "&Page Setup and Publishing", "Mise en pages et p&ublication", ""},
            {"viewMenu", "vz1", 0, "-", "-", ""},
            {"viewMenu", "ReadingComfort", 0, "&Reading Comfort", "&Confort de lecture", ""},
            {"ReadingComfort", "ComfortFont", 0, "Easy-to-Read &Font", "&Police facile à lire", ""},
            {"ReadingComfort", "ComfortSpacing", 0, "Wider &Line Spacing", "&Lignes plus espacées", ""},
            {"ReadingComfort", "cz1", 0, "-", "-", ""},
            {"ReadingComfort", "ComfortPageWhite", 0, "&White Page", "Page &blanche", ""},
            {"ReadingComfort", "ComfortPageCream", 0, "&Cream Page", "Page &crème", ""},
            {"ReadingComfort", "ComfortPageBlue", 0, "&Blue Page", "Page ble&ue", ""},
            {"ReadingComfort", "ComfortPageGreen", 0, "&Green Page", "Page &verte", ""},

            {"", "WindowMenu", 0, "&Window", "Fenê&tre", ""},
            {"WindowMenu", "WindowMenuList", 0, "(none)", "(aucun)", ""},

            {"", "HelpMenu", 0, "&Help", "&Aide", ""},
            {"HelpMenu", "HelpAskTip", 0, "Ask &Tadou for Advice", "Demander conseil à &Tadou", "Ctrl+H"},
            {"HelpMenu", "helpAskPDFlist", 0, "Consult &PDF Index", "Consulter l’index des &PDF", ""},
            {"HelpMenu", "helpAskIndex", 0, "Consult &Index of Useful Tips",
             "Consulter l’&index des astuces", ""},
            {"HelpMenu", "az1", 0, "-", "-", ""},
            {"HelpMenu", "HelpOpenPDF", 0, "Open User &Manual (PDF)", "Ouvrir le guide d’&utilisation (PDF)",
             ""},
            {"HelpMenu", "UntitledItem", 0, "-", "-", ""},
            {"HelpMenu", "AppleAboutMe", 0, "&About Pim! Zuzevuv... ", "À pr&opos de Pim! Zuzevuv…", ""},
            // Without a web address the entry is taken out at start-up; its caption still has a mnemonic.
            {"HelpMenu", "HelpGoWeb", 0,
             makerWebAddress().isEmpty() ? QStringLiteral("Visit the &Web Site") : visit + "&" + makerWebAddress(),
             makerWebAddress().isEmpty() ? QStringLiteral("Visiter le site &Web") : visiter + "&" + makerWebAddress(),
             ""},
            {"HelpMenu", "HelpGoWebPim", 0, "&" + visit + productWebAddress(),
             "&" + visiter + productWebAddress(), ""},
            {"HelpMenu", "UntitledSeparator", 0, "-", "-", ""},
            {"HelpMenu", "HelpAutoVerifyUpdate", 0, "Auto ve&rify for update",
             "Vérifier &automatiquement les mises à jour", ""},
            {"HelpMenu", "HelpUpdateSoftware", 0, "&Update Software Now...",
             "&Mettre à jour le logiciel maintenant…", ""},
        };
        // The finished vector becomes the static table that every later call returns.
        return t;
    }();
    return table;
}

// Scans every row in order and answers the first one whose name and index both match. Language 1
// gives French, and any other value (0, 2, -1) gives English. Separators answer "-".
QString caption(const QString &name, int index, int language) {
    for (const auto &row : rows())
        if (row.name == name && row.index == index) return language == 1 ? row.french : row.english;
    // When no row matches, the name itself comes back, not an empty string. For example,
    // caption("ZoneGo", 7, 0) answers "ZoneGo", since ZoneGo only has indices 0 to 6.
    return name;
}

// Only the English caption is tested, so the name does not matter: "UntitledItem" and
// "UntitledSeparator" both count as separators.
bool isSeparator(const MenuRow &row) { return row.english == QLatin1String("-"); }

// A name counts as a menu only if some row gives it as its parent. FileImport, ReadAloudSpeed and
// WindowMenu qualify, while RecentMenuList and FileQuit do not. A top menu or submenu with no rows
// under it would answer false.
bool isMenu(const QString &name) {
    // The set is built once from rows(), on the first call, and then reused. Rows with an empty
    // parent are skipped, so the empty name is never a menu.
    static const QSet<QString> menus = [] {
        QSet<QString> s;
        for (const auto &row : rows())
            if (!row.parent.isEmpty()) s.insert(row.parent);
        return s;
    }();
    return menus.contains(name);
}

} // namespace menuTable
