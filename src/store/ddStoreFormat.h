// ddStoreFormat.h — the store file: the writer and the reader of a whole store.
//
// Every number is a 32-bit two's-complement integer, big-endian. A short token is a one-byte count
// and that many bytes; a long token a four-byte count and that many bytes.
//
//   header       short token "XYLUNEddFile 0.3"                      (1 + 16 bytes)
//   name count   N                                                   (4)
//   N names      short token: the stored name in UTF-8 ("•" first     (1 + n + 4)
//                for system names), then the identifier's number
//                The first entry, numbered 0, is the closing mark (below); earlier versions of the
//                program wrote none, and their readers pass over a name numbered 0.
//   rows         one after another up to the end of the file:
//     row number 4 | object number 4 | property number 4 | type code T 4 | value
//   closing      a row numbered 0, object 0, property 0, type code closingCode, block of 8 bytes:
//                the number of rows before it (4), the CRC-32 of every byte before it (4).
//   value by T:
//     T = -1, -2  one number: the identifier's number, the referenced row number
//     T > 0 with a class, or any other T (raw block kept from a file): block length B (4), B bytes
//     T = 0       plain value as a long token: its UTF-8 text (raw bytes as they are)
//
// Dead rows are not written; an empty object or property column is written as 0. The type code of
// a row is the code of the value it holds now. Anonymous identifiers are not in the name table:
// rows carry their (negative) numbers.
//
// Reading never trusts a count: each is bounded by the bytes that remain, a block's reader reads only
// within its block, and the end of the file is tested before each row. A row cut short by the end of
// the file is dropped and reported as damage.
//
// The closing check tells a whole file from one cut at a row boundary or changed on the way. A file
// with the closing mark must end with its closing row, and the row must match; otherwise it is
// damaged. Readers of earlier versions keep the closing row as a block of a class they do not know
// and write it back, but never the mark (a name numbered 0 is not registered): a closing row in a
// file without the mark is such a leftover and is dropped. A file without the mark reads as before.
#pragma once
#include "store/ddDepot.h"
#include "store/ddStream.h"

#include <functional>

namespace ddStoreFormat {

extern const QByteArray header; // "XYLUNEddFile 0.3"
extern const QString closingName; // the closing mark's name, numbered 0 in the name table
constexpr qint32 closingCode = 7001;

// Writes the whole store; flushes the writer at row boundaries. Answers the number of write
// operations, or 0 when a value could not be written (the writer is then failed).
[[nodiscard]] int write(ddDepot &depot, ddStreamWriter &out);
[[nodiscard]] QByteArray toBytes(ddDepot &depot, bool *ok = nullptr);

// Empties the store and reads it from the stream.
ddReadReport read(ddDepot &depot, ddStreamReader &in);
ddReadReport fromBytes(ddDepot &depot, const QByteArray &bytes);

// The progress display of long transfers (the document's progress window): called at most twice a
// second with the rows written out of the last row index, or the bytes read out of the file's size.
// Never stops the transfer. None by default.
using Progress = std::function<void(qint64 done, qint64 goal)>;
void setProgress(Progress progress);
const Progress &progress(); // the one set; empty: none

} // namespace ddStoreFormat
