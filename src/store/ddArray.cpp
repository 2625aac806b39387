// ddArray.cpp — stored lists of identifier numbers.
#include "store/ddArray.h"

#include "store/ddDepot.h"
#include "store/ddStream.h"

void ddArray::remove(int i) {
    // An index out of range is ignored.
    if (i >= 0 && i < a.size()) a.removeAt(i);
}

ddIDPtr ddArray::get(ddDepot &depot, int i) const {
    // Number 0 stands for no identifier and answers null without asking the depot.
    const qint32 n = get(i);
    return n == 0 ? nullptr : depot.toID(n);
}

QString ddArray::toStr() const {
    if (a.isEmpty()) return QStringLiteral("ddArray[<empty>]");
    QStringList numbers;
    for (const qint32 n : a)
        numbers << QString::number(n);
    return "ddArray[" + numbers.join(',') + "]";
}

void ddArray::setOups(std::weak_ptr<ddSerialNoticable> listener) {
    // The listener is held weakly, so the array does not keep it alive; once it is gone, notify
    // does nothing.
    oups = std::make_unique<std::weak_ptr<ddSerialNoticable>>(std::move(listener));
}

void ddArray::notify() {
    if (!oups) return;
    // Called before a dump or a write, so the listener can bring the list up to date first.
    if (auto listener = oups->lock()) listener->prepareSerialize(*this);
}

QString ddArray::serializeDUMP() {
    notify();
    return toStr();
}

// Block: the highest index (-1 when empty), then every element, each a long.
bool ddArray::serializeREAD(ddDepot &, qint32, ddStreamReader *stream) {
    if (!stream) return false;
    const qint32 highest = stream->readLong();
    // Each element takes four bytes, so highest 9 needs 40 remaining; a count that cannot fit
    // marks the stream failed before anything is reserved. Elements are appended to those already
    // held.
    if (!stream->ok() || highest < -1 || qint64(highest) + 1 > stream->remaining() / 4) {
        stream->fail();
        return false;
    }
    a.reserve(a.size() + highest + 1);
    for (qint32 i = 0; i <= highest; ++i)
        a.append(stream->readLong());
    return stream->ok();
}

bool ddArray::serializeWRITE(ddDepot &, ddStreamWriter &stream) {
    notify();
    // An empty list writes -1 and no elements.
    stream.writeLong(qint32(a.size()) - 1);
    for (const qint32 n : a)
        stream.writeLong(n);
    return true;
}
