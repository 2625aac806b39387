// zunFldText.h — a card field whose value is a styled text, stored with its five flags.
#pragma once
#include "docframe/zunField.h"
#include "store/ddArray.h"

#include <QList>
#include <QPair>

class uiTextEditor;

class zunFldText : public zunField, public ddSerialNoticable {
public:
    static const QString valueProperty; // "VALUE"
    static const QString flagsProperty; // "TXTFLDBOOLEANS": dontEdit, dontSelect, clear, hidden, autoSearch

    zunFldText();

    zunTextObjectPartPtr myValue;
    bRect decoBounds;
    bool ISHOULDACTIVATE = false; // the field itself takes a click, not only its editors
    std::shared_ptr<ddArray> dataID;

    std::shared_ptr<pClassID> myKind() override;
    void linkStuff() override;
    void linkDrop() override;
    void prepareSerialize(ddSerializable &object) override;
    uiEditorPtr valueEditor() override { return myValue; }
    void recalcBounds() override;
    void moveTo(double x, double y) override;
    double moveAndResize(double x, double y, double w, double h) override;
    QString value() const override;
    void setValue(uiEvent &event, const QString &text) override;
    void active() override;
    void nextFrame(uiEvent &event) override;
    std::shared_ptr<zunObject> clone() override;
    std::shared_ptr<zunField> cloneTemplate() override;
    void becomes(const zunObject &other) override;
    void beZunFldText(const zunFldText &other);
    void startSession(uiEvent &event) override;
    void action(uiEvent &event, uiSprite *sender, const QVariant &value) override;
    void dump(const QString &indent) override;
    void styleApply(uiEvent &, someParams &) override {}
    someParams styleExtract(uiEvent &, someParams &params) override { return params; }

    // A field for a new card: label from labelKey's text, value valueText; locked fields cannot be
    // selected and their label cannot be edited.
    void prepareNew(const QString &labelKey, const someParams &labelStyle, const QString &valueText,
                    const someParams &valueStyle, double width, bool locked);

    // Where the value's comma-separated items occur in story (case ignored, from the start, never
    // overlapping), as [start, end) character ranges; the walk ends at the first empty item.
    static QList<QPair<int, int>> autoSearchHits(const QString &value, const QString &story);
    // Replaces the small buttons by one reference button per occurrence in the story editor's text.
    void startAutoSearch(uiEvent &event, const std::shared_ptr<uiTextEditor> &story);

protected:
    // Builds both editors in the given styles (the constructor's, and a template's).
    void makeEditors(const someParams &labelStyle, const someParams &valueStyle);
    // Copies into a fresh field of the same class.
    virtual std::shared_ptr<zunFldText> blank() const { return std::make_shared<zunFldText>(); }
};
using zunFldTextPtr = std::shared_ptr<zunFldText>;
