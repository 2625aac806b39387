// docTexts.cpp — the document layer's texts, English and French.
#include "docframe/docTexts.h"

#include <QHash>

namespace docTexts {
namespace {
struct Pair {
    const char *en;
    const char *fr;
};

const QHash<QString, Pair> &table() {
    static const QHash<QString, Pair> texts = [] {
        QHash<QString, Pair> t;
        auto def = [&t](const char *key, const char *en, const char *fr) {
            t.insert(QString::fromUtf8(key).toLower(), Pair{en, fr});
        };
        def("appName", "Pim! Zuzevuv", "Pim! Zuzevuv");
        def("Untitled-", "Untitled-", "Sans titre ");
        def("MESSshouldsave", " has been modified. Do you want to save?",
            " a été modifié. Voulez-vous l'enregistrer?");
        def("revert1", " is already open. Do you wish to open previous version?",
            " est déjà ouvert. Voulez-vous revenir à l'ancienne version?");
        def("closeDocNoSave", "You may also close the document without saving.",
            "Vous pouvez aussi fermer le document sans enregistrer.");
        def("docOpen", "Opening [", "Ouverture de [");
        def("docRead", "Reading", "Lecture");
        def("docRebuild", "Rebuilding", "Reconstruction");
        def("docWrite", "Zuzevuv", "Écriture");
        def("docSave", "Saving [", "Sauvegarde de [");
        def("dlogNotFound", " not found. (May have been moved, renamed or deleted)",
            " est introuvable. (Il a pu être déplacé, renommé ou effacé)");
        def("dlogNotPIMDoc", " is not a PIM document(?)", " n'est pas un document PIM (?)");
        def("ERRORSAVE", "Problem while saving. Try another name or destination folder...",
            "Problème lors de la sauvegarde. Essayez un autre nom ou un autre dossier...");
        def("docV>appV", "This document was ceated by a newer version!",
            "Ce document a été créé par une version plus récente!");
        def("docV<appV", "This document was ceated by a older version.",
            "Ce document a été créé par une version plus ancienne.");
        def("currentVersion", "The version of your software is ", "La version de votre logiciel est ");
        def("prob&instab", "Reading this document may cause problems and instability.",
            "La lecture du document pourrait causer problèmes et instabilités.");
        def("asTemplate", "This document will be opened as a template.",
            "Ce document sera ouvert en tant que modèle.");
        def("noDocMenu", "No Document", "(aucun document)");
        def("noRecentMenu", "None", "(aucun)");
        def("docScreen", "Untitled", "Untitled");
        def("bClose", "Close", "Fermer");
        def("bOpen", "Open...", "Ouvrir...");
        def("bRevert", "Revert", "Revenir");
        def("bCancel", "Cancel", "Annuler");
        def("bSave", "Save", "Enregistrer");
        def("bContinue", "Continue", "Continuer");
        def("undo", "Undo ", "Annuler ");
        def("redo", "Redo ", "Rétablir ");
        def("exHtml", "Exporting to HTML format", "Exporter au format HTML");
        def("exTxt", "Exporting to TXT format", "Exporter au format TXT");
        def("exPNG", "Exporting to PNG image format", "Exporter au format d'image PNG");
        def("exportProgress01", "Zuzevuv", "Écriture");
        def("tplTit", "TITLE", "TITRE");
        def("tplNom", "Name", "Nom");
        def("tplTypReci", "Type of narrative", "Type de récit");
        def("docOpenElsewhere", " is open in another window. Close it first or choose another name.",
            " est ouvert dans une autre fenêtre. Fermez-le d'abord ou choisissez un autre nom.");
        return t;
    }();
    return texts;
}

int &language() {
    static int lang = 0;
    return lang;
}
} // namespace

int interfaceLanguage() { return language(); }
void setInterfaceLanguage(int lang) { language() = lang <= 0 ? 0 : 1; }

QString text(const QString &key) { return text(key, interfaceLanguage()); }

QString text(const QString &key, int lang) {
    const auto it = table().constFind(key.toLower());
    if (it == table().constEnd()) return key;
    return QString::fromUtf8(lang <= 0 ? it->en : it->fr);
}

bool languageExists(int lang) { return lang >= 0 && lang <= 1; }

} // namespace docTexts
