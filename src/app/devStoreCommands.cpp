// devStoreCommands.cpp — `pim --dev dump FILE` and `pim --dev copy IN OUT`.
//
// Dump format, one item a line, stable so that two dumps can be compared as text:
//   names N
//   name NUMBER "STORED NAME"                 in the file's order
//   rows M
//   row NUMBER obj ID prp ID typ T = VALUE    every live row in store order
// ID is the identifier's stored name quoted, #NUMBER for an anonymous one, - for none. VALUE is
// none, a quoted text, bytes HEX, a number in full precision, true or false, id ID, ref ROW,
// ddArray[...], or a block as CLASS(CODE) {its fields}; raw(CODE) HEX for a block of unknown class.
#include "app/devStoreCommands.h"

#include "store/ddArray.h"
#include "store/ddFactory.h"
#include "store/ddFile.h"
#include "store/ddIndiRef.h"
#include "store/ddRawBlock.h"
#include "text/textStore.h"

namespace devStoreCommands {
namespace {

// Control characters as \n, \r, \t or \xNN, so that every value stays on its line.
QString escaped(const QString &text, bool escapeQuotes) {
    QString out;
    for (const QChar c : text) {
        if (escapeQuotes && (c == '"' || c == '\\'))
            out += '\\', out += c;
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\t')
            out += "\\t";
        else if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QChar('0'));
        else
            out += c;
    }
    return out;
}

QString quoted(const QString &text) { return "\"" + escaped(text, true) + "\""; }

QString idText(const ddIDPtr &id) {
    if (!id) return QStringLiteral("-");
    if (id->isAnonymous()) return QStringLiteral("#%1").arg(id->no());
    return quoted(id->nm());
}

QString valueText(const ddValue &value) {
    if (value.isNone()) return QStringLiteral("none");
    if (const auto &object = value.object()) {
        if (const ddIDPtr id = value.id()) return "id " + idText(id);
        if (const auto ref = value.as<ddIndiRef>()) return QStringLiteral("ref %1").arg(ref->rec);
        if (const auto raw = value.as<ddRawBlock>()) return raw->serializeDUMP();
        if (const auto list = value.as<ddArray>()) return list->toStr();
        const qint32 code = object->serializTYP();
        return QStringLiteral("%1(%2) {%3}")
            .arg(ddFactory::className(code))
            .arg(code)
            .arg(escaped(object->serializeFIELDS(), false));
    }
    const QVariant &v = value.variant();
    switch (v.typeId()) {
    case QMetaType::QString:
        return quoted(v.toString());
    case QMetaType::QByteArray:
        return "bytes " + QString::fromLatin1(v.toByteArray().toHex());
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(v.toDouble(), 'g', 17);
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    default:
        return v.toString();
    }
}

// Reads a store file for the console: a one-line reason on failure.
ddDepotPtr readStore(const QString &path, const QString &command, QTextStream &err) {
    textUtils::registerValueClasses();
    ddFile file;
    file.linkDirect(path);
    const ddReadReport report = file.read();
    if (!report.isRead()) {
        err << "pim --dev " << command << ": " << path << ": " << report.describe();
        if (!report.detail.isEmpty() && report.status != ddReadStatus::ForeignHeader)
            err << " (" << report.detail << ")";
        err << "\n";
        return nullptr;
    }
    return file.depot;
}

} // namespace

int dump(const QStringList &args, QTextStream &out, QTextStream &err) {
    if (args.size() != 1) {
        err << "usage: pim --dev dump FILE\n";
        return 2;
    }
    const ddDepotPtr dd = readStore(args[0], "dump", err);
    if (!dd) return 1;
    out << "names " << dd->namedIDs().size() << "\n";
    for (const ddIDPtr &id : dd->namedIDs())
        out << "name " << id->no() << " " << quoted(id->nm()) << "\n";
    int live = 0;
    for (int row = 1; row <= dd->lastIndex(); ++row)
        if (!dd->isDead(row)) ++live;
    out << "rows " << live << "\n";
    for (int row = 1; row <= dd->lastIndex(); ++row) {
        if (dd->isDead(row)) continue;
        out << "row " << dd->getN(row) << " obj " << idText(dd->getO(row)) << " prp " << idText(dd->getP(row))
            << " typ " << dd->getT(row) << " = " << valueText(dd->getV(row)) << "\n";
    }
    return 0;
}

int copy(const QStringList &args, QTextStream &out, QTextStream &err) {
    if (args.size() != 2) {
        err << "usage: pim --dev copy IN OUT\n";
        return 2;
    }
    const ddDepotPtr dd = readStore(args[0], "copy", err);
    if (!dd) return 1;
    ddFile file(dd);
    file.linkDirect(args[1]);
    const ddWriteReport written = file.write();
    if (!written.isWritten()) {
        err << "pim --dev copy: " << args[1] << ": cannot be written (" << written.errorString() << ")\n";
        return 1;
    }
    out << "copied " << dd->lastIndex() << " rows to " << args[1] << "\n";
    return 0;
}

} // namespace devStoreCommands
