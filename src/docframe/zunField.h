// zunField.h — one field of a file card: a label above a value. The label remembers the dictionary
// key it was made from (its tag), so the program finds a field by that key whatever the interface
// language and whatever the pupil typed since. Concrete fields hold a text, a check box or a picture.
#pragma once
#include "docframe/zunObject.h"
#include "docframe/zunTextObjectPart.h"

#include <QColor>
#include <vector>

class btnLiCircle;

// The colours a field draws with; card views give each stack its own.
struct zunFieldColors {
    QColor card = QColor(QRgb(0xFFFFFF));      // under the label and value when clearing underneath
    QColor cardLight = QColor(QRgb(0xFAF6EE)); // under an editor in edition
    QColor block = QColor(QRgb(0x4A6FA5));     // check box frame
    QColor text = QColor(QRgb(0x000000));      // tick
    QColor halo = QColor(QRgb(0x2244BB));      // selection halo
};

class zunField : public zunObject {
public:
    // Placement shared by every field; card views may change them before building cards.
    static inline double fontSize = 12;
    static inline double margeXY = 4;
    static inline double startWidth = 200;
    static inline double startWidthLabel = 100;

    static const QString positionProperty; // "POSITION"
    static const QString labelProperty;    // "LABEL"
    static const QString tagProperty;      // "LABELTAG"

    zunField();

    bool dontShowLabel = false;
    bool dontEdit = false; // the label cannot be edited
    bool doClearUnderneath = false;
    bool hidden = false;
    bool autoSearch = false; // the value lists words to look up in the story
    bRect selectBounds;
    bRect bounds; // the value's rectangle
    std::vector<std::shared_ptr<btnLiCircle>> btnLittle; // drawn along the top edge, from the right
    zunTextObjectPartPtr myLabel;
    zunFieldColors palette;

    // The dictionary key of the label; empty for a label the pupil typed.
    const QString &tag() const { return myTag; }
    void setTag(const QString &key); // also in the stored rows when bound

    // The label's text; empty without a label editor.
    virtual QString label() const;
    // A fresh copy for a new card: same layout and label, empty value. None for a plain field.
    virtual std::shared_ptr<zunField> cloneTemplate() { return nullptr; }
    virtual uiEditorPtr labelEditor() { return myLabel; }
    virtual uiEditorPtr valueEditor() { return nullptr; }
    // Places the field; answers the value's new height (0 here).
    virtual double moveAndResize(double, double, double, double) { return 0; }
    bool withLabel() const { return myLabel && !dontShowLabel; }
    virtual QString value() const { return {}; }
    virtual void setValue(uiEvent &, const QString &) {}
    virtual void startSession(uiEvent &) {}
    virtual double headerSpace() const { return 0; }
    // Moves the label editor; answers its height.
    virtual double moveAndResizeLabel(double x, double y, double w, double h);
    double labelTopY() const { return myLabel ? myLabel->topY : 0; }
    double topA() const;

    // True when text names this field: its tag, its label (’ read as '), the text of key text in the
    // interface language, or the key whose text is text when that key is the tag.
    bool isLabel(const QString &text) const;

    void beZunField(const zunField &other);
    bRectPtr getBounds() override { return std::make_shared<bRect>(bounds); }
    uiEditorPtr hasEditor(uiEvent &) override { return valueEditor(); }
    // The label as it reads now becomes the field's name: the tag follows a changed label (never a
    // label that still reads as its tag in either language). Done when an editor of the field
    // loses the keyboard, and before the document is written with the label still being edited.
    void commitLabel();
    void focusLoosing(uiEvent &event) override;
    // An editor of the field changed: bounds again, the view told when the size changed.
    void internalChange(uiEvent &event, const QVariant &value) override;
    void draw(uiEvent &event, bGraphics &g, bGraphics *finder) override;
    virtual void drawLabel(uiEvent &event, bGraphics &g, bGraphics *finder);
    virtual void drawValue(uiEvent &event, bGraphics &g, bGraphics *finder);
    virtual void drawLiButtons(uiEvent &event, double right, double top, double gap, bGraphics &g,
                               bGraphics *finder);
    // The label editor's own bounds joined with the value's, as selectBounds.
    void joinLabelBounds();

protected:
    // Binds position, label and tag; the label editor sits above loc.
    void linkLabelAndTag();
    // A label editor in the label style, one line.
    void makeLabelEditor(const someParams &style);
    // Texts of the label when the tag was last set: leaving the label re-tags only when it changed.
    QString labelAtTag;

private:
    QString myTag;
};
using zunFieldPtr = std::shared_ptr<zunField>;
