// ddArray.h — a stored list of identifier numbers (the sub-objects of an object, a document's
// permanent data), with an optional listener that refreshes the list just before it is written.
#pragma once
#include "store/ddID.h"

#include <QList>
#include <memory>

class ddArray : public ddSerializable {
public:
    static constexpr qint32 typeCode = 1;

    QList<qint32> a;

    void setOups(std::weak_ptr<ddSerialNoticable> listener);

    int uBound() const { return int(a.size()) - 1; }
    qint32 get(int i) const { return i >= 0 && i < a.size() ? a[i] : 0; }
    void append(qint32 n) { a.append(n); }
    void remove(int i);
    void empty() { a.clear(); }
    ddIDPtr get(ddDepot &depot, int i) const; // through toID; none for 0
    void append(const ddIDPtr &id) { a.append(id ? id->no() : 0); }
    bool isNotEmpty() const { return !a.isEmpty(); }
    QString toStr() const; // "ddArray[1,2]" or "ddArray[<empty>]"

    QString serializeDUMP() override;
    qint32 serializTYP() const override { return typeCode; }
    bool serializeREAD(ddDepot &depot, qint32 n, ddStreamReader *stream) override;
    bool serializeWRITE(ddDepot &depot, ddStreamWriter &stream) override;

private:
    void notify();
    // Few lists have a listener: kept apart, so that the many without one are smaller.
    std::unique_ptr<std::weak_ptr<ddSerialNoticable>> oups;
};
