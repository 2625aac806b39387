// ddFactory.h — the table of type codes: which class makes a value of each code when a store is read.
//
//   code  class            code  class
//    -2   ddIndiRef          10  pShape
//    -1   ddID               11  pBitmap
//     1   ddArray            13  pTextPresenter
//     2   pPoint             14  pColor
//     4   pGContext          15  pTextStyle
//     5   pClassID           16  pParagStyle
//     6   pPlainString      102  pLayoutInfo
//                           103  pTextLocator
//
// The store's own classes (-2 … 14 and 103 but 13, 15, 16: the identifiers, lists, points, contexts,
// plain texts, shapes, pictures, colours and text positions) are always known. A library above that
// defines value classes registers them with registerClass from one registration function of its
// own: the text's (13, 15, 16) by every workspace document and at start-up, the booklet's (102) by
// booklet::install. A block whose code has no class is kept as its raw bytes (ddRawBlock) and
// written back unchanged, so a store read before a class is registered loses nothing.
#pragma once
#include "store/ddSerializable.h"

#include <QString>
#include <functional>
#include <memory>

namespace ddFactory {

using Maker = std::function<std::shared_ptr<ddSerializable>()>;

// Registers the class of a code. Registering the same class name again replaces its maker (true);
// a code already held by another class is refused (false, traced).
bool registerClass(qint32 code, const QString &className, Maker maker);
// Convenience for default-constructible classes: ddFactory::registerClass<pPoint>(2, "pPoint").
template <class T> bool registerClass(qint32 code, const QString &className) {
    return registerClass(code, className, [] { return std::make_shared<T>(); });
}

bool isKnown(qint32 code);
// A fresh, empty instance of the code's class, or none when the code has no class.
std::shared_ptr<ddSerializable> make(qint32 code);
// The class name of a code ("ddArray"), or empty.
QString className(qint32 code);

} // namespace ddFactory
