// textStore.h — the stored forms of styles, runs and paragraphs, written inside the blocks of the
// stored style classes and of the stored text presenter. Numbers are big-endian.
//
//   character style:  font (long byte count + UTF-8), size (short), colour (3 bytes r g b),
//                     bold, italic, underline (1 byte each);
//                     version 101 adds ID (long) and the attached object: its type code (long)
//                     followed by its own block bytes, or a long 0 when there is none.
//   paragraph style:  name (long count + UTF-8), pageFeed (byte), align (long), six doubles
//                     dxFirst dxLeft dxRight dyBefore dyAfter dyLine, tabsI (long count + bytes),
//                     tabsX (long count + longs); version 101 adds ID (long).
//   run:              text (long count + UTF-8), has-style (byte), [character style]
//   paragraph:        index of the last run (long, -1 for none), the runs, has-style (byte),
//                     [paragraph style]
#pragma once
#include <QtGlobal>
#include <memory>

class ddDepot;
class ddStreamReader;
class ddStreamWriter;
class textStyle;
class paragStyle;
class paragObj;

namespace textUtils {

bool writeTextStyle(ddDepot &depot, ddStreamWriter &stream, const textStyle &style, int version);
// Fills style; false when the stream failed or the attached object could not be made.
bool readTextStyle(ddDepot &depot, ddStreamReader &stream, textStyle &style, int version);
bool writeParagStyle(ddStreamWriter &stream, const paragStyle &style, int version);
bool readParagStyle(ddStreamReader &stream, paragStyle &style, int version);

bool writeParag(ddDepot &depot, ddStreamWriter &stream, const paragObj &paragraph, int version);
std::shared_ptr<paragObj> readParag(ddDepot &depot, ddStreamReader &stream, int version);

// Registers the stored text presenter (13) and the stored styles (15, 16) with the store's factory.
bool registerValueClasses();

} // namespace textUtils
