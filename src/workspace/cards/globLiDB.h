// globLiDB.h — what every card view shares: the field styles (labels, values, titles, the focus
// point), the placement of a field's editors on a card, and the helpers that build the card
// templates. Start-up sets them once; views and tests that come first make them on demand.
#pragma once
#include "docframe/zunFldImage.h"
#include "docframe/zunFldText.h"
#include "docframe/zunRecord.h"
#include "text/someParams.h"

#include <QColor>

class uiEditor;

namespace globLiDB {

struct fieldStyles {
    someParams styLabel, styLabelLocked, styTitle, styOthers, styLocked, styTarget, styTargetLabel;
};

// The card placement constants of the fields (stage "initGlobCharsAndLiDB") and the four palettes.
void initGlobCharsAndLiDB();
// The field styles (stage "initGlobWkspStyles"), in the program's fonts at that moment.
void initGlobWkspStyles();
// Both stages when start-up has not run them (tests, the console).
void ensureInit();
fieldStyles &styles();

// A style with its "color" set.
void setColour(someParams &style, const QColor &c);
// Lays an editor out at (x, y), wrapping at width w, never lower than minH; answers its height.
double placeEditor(uiEditor &editor, double x, double y, double w, double minH);

// Template fields: a text field or a picture with the label of key (locked: its label uses
// styLabelLocked and the field cannot be selected). minH is remembered as the value's minimum height.
zunFldTextPtr addText(zunRecord &card, const QString &key, const someParams &labelStyle,
                      const someParams &valueStyle, double minH, bool locked, const QString &value = {});
zunFldImagePtr addImage(zunRecord &card, const QString &key, const someParams &labelStyle, bool locked);
// The minimum height a field was built with (template fields and the fields copied from them).
double minHeightOf(const zunField &field);
void setMinHeight(zunField &field, double h);

// A field's value as the text exports write it: each line end followed by a tab.
QString exportValue(QString v);

} // namespace globLiDB
