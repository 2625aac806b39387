// wkspCards.h — what the rest of the program asks of the card views: the project sheet's fields by
// tag (the title, the author, the cover picture, the focus point), a filled card appended to a card
// view as one undo step, and the hooks through which the document imports cards and reads the sheet.
#pragma once
#include "docframe/zunRecord.h"

#include <QImage>
#include <QList>
#include <QPair>
#include <QString>
#include <memory>

class uiEvent;
class wkspDocument;
class wkspLiDBView;

namespace wkspCards {

// Installs the document's card importer and project sheet reader (done by every card view).
void install();
// The card view of a zone key ("zon1", "zon3a", "zon3b", "zon3c", "zon4a", "zon4b", "zon6"); none.
std::shared_ptr<wkspLiDBView> cardView(const wkspDocument &doc, const QString &zone);
// The project sheet's first field with that tag (or label); none.
zunFieldPtr sheetField(const wkspDocument &doc, const QString &tag);
QString sheetValue(const wkspDocument &doc, const QString &tag);
// A picture field's picture of the project sheet ("tplIMA1" the cover, "tplIMA3" the photo); null.
QImage sheetPicture(const wkspDocument &doc, const QString &tag);
// A new card of the zone's template with the values given by tag, appended as one undo step
// ("New File Card"); none when the zone has no card view or no new cards (the project sheet).
zunRecordPtr appendCard(uiEvent &event, wkspDocument &doc, const QString &zone,
                        const QList<QPair<QString, QString>> &valuesByTag);
// Replaces a project sheet text field's value by tag, as typed (the editor's undo takes it back);
// false when the sheet has no such text field.
bool setSheetValue(uiEvent &event, wkspDocument &doc, const QString &tag, const QString &text);

} // namespace wkspCards
