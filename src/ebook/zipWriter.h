// zipWriter.h — a ZIP archive made in memory: entries stored as they are or deflated, in the order
// added, each with its checksum and the one date given, then the central directory.
#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <vector>

class zipWriter {
public:
    // The date every entry carries (local time in the archive, as ZIP keeps it); from 1980 on.
    explicit zipWriter(const QDateTime &when);

    void addStored(const QString &name, const QByteArray &data);
    // Deflated; stored instead where deflating would not make it smaller.
    void addDeflated(const QString &name, const QByteArray &data);
    // The whole archive; nothing can be added after.
    QByteArray finish();

private:
    struct entry {
        QByteArray name;
        quint32 crc = 0, packedSize = 0, size = 0, offset = 0;
        quint16 method = 0; // 0 stored, 8 deflated
    };
    void add(const QString &name, const QByteArray &data, const QByteArray &packed, quint16 method);
    void putCommon(const entry &e);

    QByteArray out;
    std::vector<entry> entries;
    quint16 dosTime = 0, dosDate = 0;
    bool finished = false;
};
