// zunRecord.cpp — a card and its fields: loading, saving the field list, copies and templates.
#include "docframe/zunRecord.h"

#include "base/trace.h"
#include "docframe/zunFieldFactory.h"
#include "docframe/zunView.h"

const QString zunRecord::contentProperty = QStringLiteral("CONTENT");

// Category 2 puts records on layer 2 of a layered content list.
zunRecord::zunRecord() { category = 2; }

std::shared_ptr<pClassID> zunRecord::myKind() {
    if (!kind) kind = std::make_shared<pClassID>(QStringLiteral("mREC"));
    return kind;
}

zunFieldPtr zunRecord::field(int i) const { return std::dynamic_pointer_cast<zunField>(content->getObj(i)); }

void zunRecord::addField(const zunFieldPtr &f) {
    if (!f) return;
    // shared_from_this needs the record to be owned by a shared_ptr already, so fields can only be
    // added after it is made that way.
    f->setContainer(std::static_pointer_cast<zunObject>(shared_from_this()));
    content->add(f);
}

void zunRecord::setContainer(const std::shared_ptr<zunObject> &obj) { zunObject::setContainer(obj); }

void zunRecord::linkStuff() {
    // The base call sets kind and, for an unbound record, leaves stuff empty, so the rest is
    // skipped.
    zunObject::linkStuff();
    if (!stuff()) return;
    ddStuff &rows = *stuff();
    // When CONTENT is missing or not an array, an empty array is stored, so the record always has
    // a list to write its fields into.
    contentID = rows.at(contentProperty).as<ddArray>();
    if (!contentID) {
        contentID = std::make_shared<ddArray>();
        rows.setAt(contentProperty, contentID);
    }
    // The array is tied to this record, so prepareSerialize below can refill it from content.
    contentID->setOups(std::dynamic_pointer_cast<zunRecord>(shared_from_this()));
    const auto view = myView.lock();
    if (contentID->isNotEmpty()) {
        const ddDepotPtr depot = pID()->dd();
        for (qint32 n : contentID->a) {
            // Numbers the depot cannot resolve are skipped, and so are rows without a class code.
            // Only class codes the factory cannot build are traced.
            const ddIDPtr id = depot ? depot->toID(n) : nullptr;
            if (!id) continue;
            auto rowsOf = std::make_shared<ddStuff>(id);
            const auto code = rowsOf->at(classProperty).as<pClassID>();
            if (!code || code->k4().isEmpty()) continue;
            const zunFieldPtr f = zunFieldFactory::newField(code->k4());
            if (!f) {
                trace::put(myName() + QStringLiteral(" skips a field of class ") + code->k4());
                continue;
            }
            f->active();
            f->myView = myView;
            // The field is added, which sets its container, and given its view before pSTUFF runs
            // its linkStuff, so that call already sees both.
            addField(f);
            f->pSTUFF(rowsOf);
        }
    } else {
        // With an empty stored list, the fields already in content were built in memory. Those
        // that already have a non-zero number keep their binding.
        for (int i = 0; i < fieldCount(); ++i) {
            const zunFieldPtr f = field(i);
            if (!f) continue;
            f->active();
            f->myView = myView;
            if (f->pID() && f->pID()->no() != 0) continue;
            // A field made in memory is stored beside its card: through the view when there is one.
            if (view) view->newIDforObject(f);
            else if (const ddDepotPtr depot = pID()->dd()) f->setPID(depot->asIDsystem());
        }
    }
    recalcBounds();
}

void zunRecord::prepareSerialize(ddSerializable &object) {
    // Only the content array is refreshed, from the identifiers of the fields currently in
    // content. Other serializables are left as they are.
    if (contentID && &object == contentID.get()) zun::fillIDlist(*contentID, *content, false);
}

void zunRecord::becomes(const zunObject &other) {
    beZunObject(other);
    // Bounds are copied only from another record; other objects give just the framework state.
    if (const auto *r = dynamic_cast<const zunRecord *>(&other)) bounds = r->bounds;
}

std::shared_ptr<zunObject> zunRecord::clone() {
    auto copy = std::make_shared<zunRecord>();
    copy->becomes(*this);
    // becomes copies no fields. Each field's clone is added here instead, and addField makes the
    // copy its container.
    for (int i = 0; i < fieldCount(); ++i)
        if (const zunFieldPtr f = field(i)) copy->addField(std::static_pointer_cast<zunField>(f->clone()));
    return copy;
}

std::shared_ptr<zunRecord> zunRecord::cloneTemplate() {
    auto copy = std::make_shared<zunRecord>();
    copy->becomes(*this);
    for (int i = 0; i < fieldCount(); ++i)
        if (const zunFieldPtr f = field(i))
            if (const zunFieldPtr t = f->cloneTemplate()) copy->addField(t);
    return copy;
}

void zunRecord::startSession(uiEvent &event) {
    for (int i = 0; i < fieldCount(); ++i) {
        const zunFieldPtr f = field(i);
        // Only the first field that has a value editor and is not hidden opens a session; hidden
        // fields are passed over.
        if (f && f->valueEditor() && !f->hidden) {
            f->startSession(event);
            return;
        }
    }
}

void zunRecord::dump(const QString &indent) {
    trace::put(indent + myName() + QStringLiteral(" record"));
    for (int i = 0; i < fieldCount(); ++i)
        if (const zunFieldPtr f = field(i)) f->dump(indent + indent);
}

zunFieldPtr zunRecord::findField(const QString &label) const {
    // Most callers name a field by its tag: that needs no look-up of texts in either language.
    for (int i = 0; i < fieldCount(); ++i) {
        const zunFieldPtr f = field(i);
        // An empty label never matches by tag, but it is still offered to isLabel in the second
        // pass.
        if (f && !label.isEmpty() && f->tag() == label) return f;
    }
    for (int i = 0; i < fieldCount(); ++i) {
        const zunFieldPtr f = field(i);
        if (f && f->isLabel(label)) return f;
    }
    return nullptr;
}

QString zunRecord::value(const QString &label) const {
    const zunFieldPtr f = findField(label);
    // An unknown label and an empty field both give an empty string.
    return f ? f->value() : QString();
}

void zunRecord::setValue(uiEvent &event, const QString &label, const QString &text) {
    // An unknown label changes nothing.
    if (const zunFieldPtr f = findField(label)) f->setValue(event, text);
}
