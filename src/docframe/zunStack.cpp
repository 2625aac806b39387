// zunStack.cpp — a stack of cards: loading its records, saving their list, finding fields.
#include "docframe/zunStack.h"

#include "base/trace.h"
#include "docframe/zunView.h"

// Stacks share category 2 with records.
zunStack::zunStack() { category = 2; }

std::shared_ptr<pClassID> zunStack::myKind() {
    if (!kind) kind = std::make_shared<pClassID>(QStringLiteral("mSTK"));
    return kind;
}

zunRecordPtr zunStack::record(int i) const { return std::dynamic_pointer_cast<zunRecord>(content->getObj(i)); }

void zunStack::addRecord(const zunRecordPtr &r) {
    if (!r) return;
    r->setContainer(std::static_pointer_cast<zunObject>(shared_from_this()));
    content->add(r);
}

void zunStack::linkStuff() {
    zunObject::linkStuff();
    if (!stuff()) return;
    ddStuff &rows = *stuff();
    // Stacks use the same CONTENT key as records for their list of identifiers.
    contentID = rows.at(zunRecord::contentProperty).as<ddArray>();
    if (!contentID) {
        contentID = std::make_shared<ddArray>();
        rows.setAt(zunRecord::contentProperty, contentID);
    }
    contentID->setOups(std::dynamic_pointer_cast<zunStack>(shared_from_this()));
    // The depot is read once; without one, no stored record can be resolved and no memory-built
    // record gets one from the depot.
    const ddDepotPtr depot = pID()->dd();
    // An empty stored list means the records were built in memory: they get identifiers and
    // nothing is loaded.
    if (!contentID->isNotEmpty()) {
        // Cards made in memory are stored beside their stack.
        for (int i = 0; i < recordCount(); ++i) {
            const zunRecordPtr r = record(i);
            // Records that already have a non-zero number are skipped, and their view is not set.
            if (!r || (r->pID() && r->pID()->no() != 0)) continue;
            r->myView = myView;
            if (const auto view = myView.lock()) view->newIDforObject(r);
            else if (depot) r->setPID(depot->asIDsystem());
        }
        return;
    }
    for (qint32 n : contentID->a) {
        const ddIDPtr id = depot ? depot->toID(n) : nullptr;
        if (!id) continue;
        // Each stored entry becomes a plain zunRecord; there is no class lookup here, unlike for
        // fields.
        auto r = std::make_shared<zunRecord>();
        r->active();
        r->myView = myView;
        // The record is added, which sets its container, before pSTUFF runs its linkStuff, so its
        // fields take the view set just above.
        addRecord(r);
        r->pSTUFF(std::make_shared<ddStuff>(id));
    }
}

void zunStack::prepareSerialize(ddSerializable &object) {
    if (contentID && &object == contentID.get()) zun::fillIDlist(*contentID, *content, false);
}

void zunStack::startSession(uiEvent &event) {
    // Only the first record starts a session; an empty stack does nothing.
    if (const zunRecordPtr r = record(0)) r->startSession(event);
}

void zunStack::dump(const QString &indent) {
    trace::put(indent + myName() + QStringLiteral(" stack"));
    for (int i = 0; i < recordCount(); ++i)
        if (const zunRecordPtr r = record(i)) r->dump(indent + indent);
}

zunFieldPtr zunStack::findField(const QString &label) const {
    for (int i = 0; i < recordCount(); ++i)
        if (const zunRecordPtr r = record(i))
            if (const zunFieldPtr f = r->findField(label)) return f;
    return nullptr;
}

QString zunStack::value(const QString &label) const {
    for (int i = 0; i < recordCount(); ++i)
        if (const zunRecordPtr r = record(i)) {
            const QString v = r->value(label);
            // Empty values are passed over: if the first card's field is empty, the next card's
            // non-empty value is returned. If all are empty, the result is empty.
            if (!v.isEmpty()) return v;
        }
    return {};
}
