// textUtils.h — the text engine's shared helpers: default styles, the paragraph metric names,
// building styles from dictionaries, break and word searches, and the measurer in use.
#pragma once
#include "text/paragStyle.h"
#include "text/textStyle.h"
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

class someParams;
class textMeasurer;
class bGraphics;

namespace textUtils {

// A flag of the presenter; start-up sets it (false).
inline bool AUTOSPLITtrueAUTOMERGEfalse = false;

QString defaultFontName(); // the preferences' default font ("Verdana")

const QStringList &sixParagStyleTag(); // seven names: dxFirst dxLeft dxRight dyBefore dyAfter dyLine align

std::shared_ptr<textStyle> getDefaultTextStyle();
std::shared_ptr<paragStyle> getDefaultParagStyle();

std::shared_ptr<textStyle> someParams2textStyle(const someParams *params, const someParams *exclusions,
                                                std::shared_ptr<textStyle> base,
                                                std::shared_ptr<textStyle> target);
std::shared_ptr<paragStyle> someParams2paragStyle(const someParams *params, const someParams *exclusions,
                                                  std::shared_ptr<paragStyle> base,
                                                  std::shared_ptr<paragStyle> target);

textMetrics getTextMetrics(const QString &text, const QString &font, int size, bool bold, bool italic);

// A graphics over a 1 × 1 picture, for measuring text with the drawing wrapper's own rules.
bGraphics &bGraphicsHelper();

// The measurer every layout uses; tests replace it (nullptr puts back the platform's).
textMeasurer &measurer();
void setMeasurer(std::shared_ptr<textMeasurer> m);

// 1-based position of the last space or hyphen in text, 0 when there is none.
int findWrapChar(QStringView text);
// Word around a 0-based index in a paragraph's text: [first, last) in 0-based indexes;
// only the space separates words.
void findWordLimit(QStringView text, int index, int &first, int &last);

quint32 colorFromVariant(const QVariant &v);

// Whether the last paragraph handled by the layout loop was a "chapitre" one.
extern bool presenterWasChapter;

} // namespace textUtils
