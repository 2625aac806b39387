// ddSerializable.h — the protocol every value object kept in a store implements, so that the store
// can write it to a file and make it again when reading, and the listener protocol of objects that
// copy their live state into a value just before it is written.
#pragma once
#include <QString>
#include <QtGlobal>

class ddDepot;
class ddStreamReader;
class ddStreamWriter;

class ddSerializable {
public:
    virtual ~ddSerializable() = default;

    // One-line developer text.
    virtual QString serializeDUMP() = 0;
    // The type code (see ddFactory.h for the table). Identifiers (-1) and row references (-2) are
    // written as one number; every other code is written as a block.
    virtual qint32 serializTYP() const = 0;
    // Fills the object. For negative codes n is the stored number and stream is null. For positive
    // codes n is the block length and stream stands at the block's first byte, limited to the block:
    // a read past its end fails the stream (reads then answer 0 or empty). Answer false when the block
    // does not hold a value of this class; the reader then keeps the block's raw bytes instead.
    virtual bool serializeREAD(ddDepot &depot, qint32 n, ddStreamReader *stream) = 0;
    // Writes the object's block (positive codes only; negative codes write nothing). Answer false when
    // the value cannot be written as it is: the save then fails rather than write wrong bytes.
    virtual bool serializeWRITE(ddDepot &depot, ddStreamWriter &stream) = 0;
    // The number that stands for the object in the file when its code is negative; 0 for the others.
    virtual qint32 serializeVALUE() const { return 0; }

    // For the developer dump: every field of the value, numbers in full precision
    // (QString::number(v, 'g', 17)), on one line. Defaults to serializeDUMP().
    virtual QString serializeFIELDS() { return serializeDUMP(); }
};

// Objects that keep state outside a stored value (documents, views, layout pages, text fields)
// listen to it: prepareSerialize is called just before the value is written or dumped.
class ddSerialNoticable {
public:
    virtual ~ddSerialNoticable() = default;
    virtual void prepareSerialize(ddSerializable &object) = 0;
};
