// macRoman.h — the Mac OS Roman character set, for the legacy text files that older versions of
// the program and other Macintosh software wrote (Qt has no codec for it).
#pragma once
#include <QByteArray>
#include <QString>

namespace macRoman {

// Every byte is a character: bytes below 128 are ASCII, the others come from the Mac Roman table.
QString decode(const QByteArray &bytes);
// Characters the set cannot hold become '?' (one per character, surrogate pairs included).
QByteArray encode(const QString &text);
// True when every character of text has a place in the set.
bool canEncode(const QString &text);

} // namespace macRoman
