// versionNumbers.h — version texts as integers, and the format version written into documents.
// Every layer compares versions the same way: the program's own at start-up, a document's when
// it opens, and later the one the update check announces.
#pragma once
#include <QString>

namespace versionNumbers {

// major × 10000 + minor × 100 + bug-fix number.
int calcVersion2Integer(int major, int minor, int bugFix);
// The first three dot-separated parts of a version text, by the same formula: "1.2.3" gives 10203.
// A missing part, or one that is not a number, counts as 0, and parts after the third are left
// out, so that a document written by any version can be compared. Each part counts as at most 99.
int calcVersion2Integer(const QString &dotted);

// The format version written into new documents, as text and as an integer.
QString theDocumentFormatVersion(); // "01.00.00"
int docVersionBigInt();             // 10000

} // namespace versionNumbers
