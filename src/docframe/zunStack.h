// zunStack.h — a pile of file cards: a document object holding records, stored as the list of
// their identifiers. Each card view shows one stack.
#pragma once
#include "docframe/zunRecord.h"

class zunStack : public zunObject, public ddSerialNoticable {
public:
    zunStack();

    std::shared_ptr<zunList> content = std::make_shared<zunList>(); // the records, in order
    std::shared_ptr<ddArray> contentID;

    std::shared_ptr<pClassID> myKind() override;
    // Binds the stored records, each with its fields.
    void linkStuff() override;
    void prepareSerialize(ddSerializable &object) override;
    uiEditorPtr hasEditor(uiEvent &) override { return nullptr; }
    void moveTo(double, double) override {}
    void recalcBounds() override {}
    void indexShow() {}
    virtual void startSession(uiEvent &event);
    // Stacks draw nothing: card views draw their records.
    void draw(uiEvent &, bGraphics &, bGraphics *) override {}
    void dump(const QString &indent) override;

    void addRecord(const zunRecordPtr &record);
    zunRecordPtr record(int i) const;
    int recordCount() const { return content->uBound() + 1; }
    // The first field found by label in the records, in order.
    zunFieldPtr findField(const QString &label) const;
    // The first non-empty value of a field found by label.
    QString value(const QString &label) const;
};
using zunStackPtr = std::shared_ptr<zunStack>;
