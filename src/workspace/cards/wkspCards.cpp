// wkspCards.cpp — the card views as the rest of the program reaches them.
#include "workspace/cards/wkspCards.h"

#include "canvas/uiEvent.h"
#include "textedit/uiTextEditor.h"
#include "workspace/cards/wkspLiDBView.h"
#include "workspace/wkspDocument.h"

namespace wkspCards {

// Each hook is set only when none is installed yet, so every card view can call this from its
// constructor and a hook set earlier is kept.
void install() {
    // Hooks someone else installed (tests) stay.
    if (!wkspDocument::hasCardImporter())
        wkspDocument::setCardImporter(
            [](wkspDocument &doc, const QString &zone, ddStuff &otherView, int fromLanguage) {
                // A zone with no card view imports nothing, and the importer then reports 0 cards.
                const auto view = cardView(doc, zone);
                if (!view) return 0;
                // The cards are read from a new ddStuff built from the other view's stuff, and the
                // count returned is the number of cards appended.
                const int n = view->importCards(std::make_shared<ddStuff>(otherView), fromLanguage);
                // The view is marked for redrawing because the imported cards were added outside
                // any drawing pass.
                view->redrawNeeded = true;
                return n;
            });
    if (!wkspDocument::hasSheetReader())
        wkspDocument::setSheetReader(
            [](wkspDocument &doc, const QString &key) { return sheetValue(doc, key); });
}

// The name is checked first so an unknown zone never reaches viewByName; a view that is not a card
// view also gives none through the dynamic cast.
std::shared_ptr<wkspLiDBView> cardView(const wkspDocument &doc, const QString &zone) {
    if (!doc.viewNamed().contains(zone)) return nullptr;
    return std::dynamic_pointer_cast<wkspLiDBView>(doc.viewByID(doc.viewByName(zone)));
}

zunFieldPtr sheetField(const wkspDocument &doc, const QString &tag) {
    const auto sheet = cardView(doc, QStringLiteral("zon1"));
    return sheet ? sheet->findField(tag) : nullptr;
}

QString sheetValue(const wkspDocument &doc, const QString &tag) {
    const zunFieldPtr f = sheetField(doc, tag);
    return f ? f->value() : QString();
}

QImage sheetPicture(const wkspDocument &doc, const QString &tag) {
    const auto sheet = cardView(doc, QStringLiteral("zon1"));
    return sheet ? sheet->sheetPicture(tag) : QImage();
}

zunRecordPtr appendCard(uiEvent &event, wkspDocument &doc, const QString &zone,
                        const QList<QPair<QString, QString>> &valuesByTag) {
    const auto view = cardView(doc, zone);
    // A view without an index, such as the project sheet, takes no new cards, so none is returned.
    if (!view || !view->hasIndex()) return nullptr;
    return view->appendCard(event, valuesByTag);
}

bool setSheetValue(uiEvent &event, wkspDocument &doc, const QString &tag, const QString &text) {
    const zunFieldPtr f = sheetField(doc, tag);
    // Only a field whose value editor is a text editor can be written this way; picture fields and
    // missing tags give false.
    const auto ed = f ? std::dynamic_pointer_cast<uiTextEditor>(f->valueEditor()) : nullptr;
    if (!ed) return false;
    // Selecting everything first makes the insertion replace the whole value, as if the pupil had
    // retyped it.
    ed->selectAll(event);
    ed->directInsertReplace(event, text);
    return true;
}

} // namespace wkspCards
