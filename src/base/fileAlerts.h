// fileAlerts.h — the two standard alerts the program shows when a file cannot be read or written:
// the file's name, the reason in a word or a code, and what to do. Lower layers never show them:
// they answer why a file failed, and the layer that talks to the user tells it with these.
#pragma once
#include <QString>

class QFileDevice;

namespace fileAlerts {

// french: the interface language is French. detail: the caller's own code ("UTF8-101"), or the
// system's reason; when empty, the file's last error code in decimal.
void readError(const QString &filePath, bool french, const QString &detail, int lastErrorCode = 0);
void writeError(const QString &filePath, bool french, const QString &detail, int lastErrorCode = 0);
void readError(const QFileDevice &file, bool french, const QString &detail = {});
void writeError(const QFileDevice &file, bool french, const QString &detail = {});

// A write whose detail (or, for a file, whose error) is the system's "no space left on device" tells
// that the disk is full and what to do, rather than the reasons of other write failures; so does
// this, for a caller that already knows it was one.
void diskFull(const QString &filePath, bool french);

} // namespace fileAlerts
