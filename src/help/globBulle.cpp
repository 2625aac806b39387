// globBulle.cpp — the assistant's state and the choice of a page.
#include "help/globBulle.h"

#include "base/trace.h"
#include "canvas/uiBitmap.h"
#include "docframe/docTexts.h"
#include "help/helpSource.h"

#include <QDir>
#include <QSaveFile>

namespace globBulle {
namespace {
// Maps a project-sheet field tag to its edited-object number. The numbers 11 to 16 are keys in the
// "zon1" table, so "tplSuj" gives 12, which answers "T1-02".
const QHash<QString, int> projectFieldNumbers = {
    {"tplTit", 11}, {"tplSuj", 12}, {"tplTypReci", 13}, {"tplIntent", 14}, {"tplDest", 15}, {"tplMire", 16},
};

// A zone's pages by edited-object number; a non-empty always wins over any number.
struct ZoneTable {
    const char *zone;
    QHash<int, QString> pages;
    QString always; // every edited object gives this page
};
// Searched in order and compared without letter case, so the "Zon3" and "Zon4" keys set by
// contextualizeHelp match "zon3" and "zon4" here. For "zon3", objects 2 and 3 give the same page.
const ZoneTable tables[] = {
    {"zon6",
     {{0, "T0-03"}, {1, "T1-01"}, {2, "T2-01"}, {3, "T3-01"}, {4, "T4-01"}, {5, "T5-01"}, {6, "T6-01"}},
     {}},
    {"zon1",
     {{1, "IG-1"}, {4, "T6-01"}, {11, "T5-02"}, {12, "T1-02"}, {13, "T1-09"}, {14, "T1-06"}, {15, "T1-07"},
      {16, "T1-08"}},
     {}},
    {"zon3", {{1, "T1-24"}, {2, "T2-07"}, {3, "T2-07"}}, {}},
    {"zon4", {{1, "T4-03"}, {2, "T4-02"}}, {}},
    {"zon2", {{0, "T1-25"}, {1, "T1-26"}, {2, "T1-25"}}, {}},
    {"zon5", {{0, "IL-2"}, {1, "IL-2"}, {2, "T2-03"}}, {}},
    {"zon9", {}, "T5-01"},
};
} // namespace

void initBulleLibrary() {
    bulleBackgroundImage = std::make_shared<uiBitmap>(QStringLiteral("fond bulle"));
    bulleBtnIndexImage = std::make_shared<uiBitmap>(QStringLiteral("btn indexbulle"));
    // Without the picture, the width keeps its previous value (400 at start).
    if (bulleBackgroundImage->hasPicture())
        bulleWidthAvailable = bulleBackgroundImage->width() - 32;
    else
        trace::put(QStringLiteral("initBulleLibrary: no picture \"fond bulle\""));
    // Drops the catalogue and every page already built, so that pages() makes a fresh one at the
    // new width.
    bullePages.reset();
    pages(); // a new catalogue at the width just found
}

// Made lazily, with the language and width current at that moment. A later change to
// bulleWidthAvailable reaches only a catalogue made after it.
helpCatalog &pages() {
    if (!bullePages) {
        bullePages = std::make_shared<helpCatalog>();
        bullePages->language = docTexts::interfaceLanguage();
        bullePages->width = bulleWidthAvailable;
    }
    return *bullePages;
}

// Pages already in the catalogue stay in their old language, since pageGet answers them from its
// dictionary.
void setLanguage(int language) { pages().language = language; }

void contextualizeHelp(const Place &place) {
    // Both values are reset on every call. The zone keeps its own letter case here, except for the
    // zon3 and zon4 sub-zones below.
    helpForView = place.zone;
    helpForEditedObject = 0;
    const QString zone = place.zone.toLower();
    if (zone == QLatin1String("zon3a") || zone == QLatin1String("zon3b") || zone == QLatin1String("zon3c")) {
        helpForView = QStringLiteral("Zon3");
        // "zon3a" gives 1, "zon3b" gives 3 and "zon3c" gives 2.
        helpForEditedObject = zone.endsWith('a') ? 1 : zone.endsWith('b') ? 3 : 2;
        return;
    }
    if (zone == QLatin1String("zon4a") || zone == QLatin1String("zon4b")) {
        helpForView = QStringLiteral("Zon4");
        helpForEditedObject = zone.endsWith('a') ? 1 : 2;
        return;
    }
    // Set before the editor check, so the project sheet's card number stands even with no editor
    // active.
    if (zone == QLatin1String("zon1")) helpForEditedObject = place.cardNumber;
    if (!place.editorActive) {
        trace::put(QStringLiteral("<no editor active>"));
        return;
    }
    if (zone == QLatin1String("zon2")) {
        // With no plan part, the object stays 0, which "zon2" maps to "T1-25".
        if (place.planPart == Place::PlanPart::label) helpForEditedObject = 1;
        if (place.planPart == Place::PlanPart::columns) helpForEditedObject = 2;
        return;
    }
    if (zone == QLatin1String("zon5")) {
        if (place.storyPart == Place::StoryPart::page) helpForEditedObject = 1;
        if (place.storyPart == Place::StoryPart::note) helpForEditedObject = 2;
        return;
    }
    // Any other zone keeps object 0.
    if (zone != QLatin1String("zon6") && zone != QLatin1String("zon1")) return;
    if (!place.insideField) {
        trace::put(QStringLiteral("<editor is not inside a zunField>"));
        return;
    }
    if (!place.fieldInCard) {
        trace::put(QStringLiteral("<editor's field is not contained in any field?\?>"));
        return;
    }
    if (zone == QLatin1String("zon6")) helpForEditedObject = place.scheduleStage;
    // Only card 1 has field-specific pages; an unknown tag leaves the card number (1) in place.
    if (zone == QLatin1String("zon1") && place.cardNumber == 1 && projectFieldNumbers.contains(place.fieldTag))
        helpForEditedObject = projectFieldNumbers.value(place.fieldTag);
}

// An unknown zone, or a number missing from its table, answers the index page.
QString getAppropriateHelp(const QString &zone, int editedObject) {
    for (const ZoneTable &table : tables) {
        if (zone.compare(QLatin1String(table.zone), Qt::CaseInsensitive) != 0) continue;
        if (!table.always.isEmpty()) return table.always;
        return table.pages.value(editedObject, helpSource::indexCode);
    }
    return helpSource::indexCode;
}

QString getAppropriateHelp() { return getAppropriateHelp(helpForView, helpForEditedObject); }

int exportAllAsHTML(const QString &folder) {
    // Files already written stay on disk when a later page fails; that failure still answers -1.
    if (!QDir().mkpath(folder)) return -1;
    const QStringList codes = helpSource::codes();
    trace::put(QStringLiteral("ABOUT TO OUTPUT all help bulles; QTY=") + QString::number(codes.size()));
    int written = 0;
    for (const QString &code : codes) {
        // Builds any page not built yet, in the catalogue's current language, and keeps it.
        const auto page = pages().pageGet(code);
        if (!page) continue;
        QSaveFile file(QDir(folder).filePath(code + QStringLiteral(".html")));
        if (!file.open(QIODevice::WriteOnly)) return -1;
        file.write(page->exportAsHTML(webPrefix).toUtf8());
        if (!file.commit()) return -1;
        ++written;
    }
    return written;
}

} // namespace globBulle
