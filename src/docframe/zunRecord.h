// zunRecord.h — a file card: a document object holding its fields, stored as the list of their
// identifiers. Card views lay records out and show them in their index or one at a time.
#pragma once
#include "docframe/zunField.h"
#include "docframe/zunList.h"
#include "store/ddArray.h"

class zunRecord : public zunObject, public ddSerialNoticable {
public:
    static const QString contentProperty; // "CONTENT"

    zunRecord();

    bRect bounds;
    std::shared_ptr<ddArray> contentID;
    std::shared_ptr<zunList> content = std::make_shared<zunList>(); // the fields, in order
    uiEditorPtr indexEditor; // what the card view's index shows for the record

    std::shared_ptr<pClassID> myKind() override;
    uiEditorPtr hasEditor(uiEvent &) override { return indexEditor; }
    // Binds the stored fields (unknown class codes are skipped); a record built in memory gives its
    // fields identity colours and identifiers instead.
    void linkStuff() override;
    void moveTo(double, double) override {}
    void recalcBounds() override {}
    bRectPtr getBounds() override { return std::make_shared<bRect>(bounds); }
    void prepareSerialize(ddSerializable &object) override;
    void becomes(const zunObject &other) override;
    // A copy holding copies of the fields, values included.
    std::shared_ptr<zunObject> clone() override;
    // A new card from this one: the same bounds and each field's template copy (values empty).
    std::shared_ptr<zunRecord> cloneTemplate();
    void mouseUpDouble(uiEvent &, uiEvent &) override {}
    virtual void startSession(uiEvent &event);
    void dump(const QString &indent) override;

    // Adds a field at the end; the field's container becomes this record.
    void addField(const zunFieldPtr &field);
    zunFieldPtr field(int i) const;
    int fieldCount() const { return content->uBound() + 1; }
    // The first field isLabel recognises; none without one.
    zunFieldPtr findField(const QString &label) const;
    QString value(const QString &label) const;
    void setValue(uiEvent &event, const QString &label, const QString &text);
    // The record and its fields.
    void setContainer(const std::shared_ptr<zunObject> &obj) override;
};
using zunRecordPtr = std::shared_ptr<zunRecord>;
