// wkspView.h — the base of every workspace view: the tool bar buttons it brings while on screen,
// the space bar and command key tools, the focus point banner drawn over it, what it does with a
// dealt idea, and the look of a stand-in section (its name in the title style, a text export of the
// header only, its stored rows left exactly as they were read).
#pragma once
#include "canvas/uiList.h"
#include "docframe/zunView.h"
#include "workspace/hazardable.h"

#include <QImage>
#include <QString>
#include <memory>
#include <vector>

// A field of a card that the workspace can point at (the project sheet's focus point).
class wkspField {
public:
    virtual ~wkspField() = default;
    virtual QString fieldText() const = 0;
};

class wkspView : public zunView {
public:
    explicit wkspView(ddIDPtr id);

    // The tool bar buttons this view adds after the shared tools while it is on screen (anything
    // that is not a button there is a gap).
    std::shared_ptr<uiList> myButtons = std::make_shared<uiList>();
    // A stand-in section: nothing of its stored rows is rewritten.
    bool keepsStoredRows = false;
    // Puts a dealt idea into this section, the view on screen; false when nothing was inserted
    // (the base takes none: only the sections the idea decks name do).
    virtual bool takeIdea(uiEvent &event, const dealtIdea &idea) {
        (void)event, (void)idea;
        return false;
    }
    // The project sheet's picture of that tag ("tplIMA1" the cover); none for the other sections.
    virtual QImage sheetPicture(const QString &tag) const {
        (void)tag;
        return {};
    }
    // The views of one group of sections (the characters, objects and places; the vocabulary and the
    // strategies) are linked once they are all made: their tabs, their sheet of paper. The first
    // view of the group leads; the base has nothing to share.
    virtual void joinGroup(const std::vector<std::shared_ptr<wkspView>> &group) { (void)group; }

    void viewEntering(uiEvent &event) override;
    // The document's tool bar takes this view's buttons after its fixed part.
    virtual void installMyButtons(uiEvent &event);
    uiSpritePtr toolWhileModifiers(uiEvent &event, const uiSpritePtr &tool) override;
    // The view's own tool while keys are held; none leaves the choice to the common rules.
    virtual uiSpritePtr toolWhileModSpecific(uiEvent &, const uiSpritePtr &) { return nullptr; }

    // Under the top panel and, while it shows, the focus point banner: nothing the pupil works on
    // is brought under it.
    int topInset(uiEvent &event) const override;
    void draw(uiEvent &event, bGraphics &g, bGraphics *finder) override;
    void drawVisible(uiEvent &event, bGraphics &g, bGraphics *finder) override;
    void prepareSerialize(ddSerializable &what) override;
    void recalcBounds() override;
    QString exportAsTXT(uiEvent &event) override;
    // The window opens at this canvas size: the view is centred on it and stays so.
    void initContext(int width, int height);
    // The top of the content, its heading, just under the tool bar when centring hid it there.
    void showTopOfContent();
    // This view takes the zoom and scroll of the first view of its card group.
    void shareContextOf(wkspView &first);
    // The views of a card group share one zoom and scroll, and with it the canvas size it was
    // centred for, so a resize moves the group's views once whichever of them is told.
    void adjustCentered(uiEvent *event) override;

    // The focus point: the project sheet finds its field; any view may open the editor on one of
    // its fields by name on a card. The base has no fields.
    virtual std::shared_ptr<wkspField> findSourceOfTarget() { return nullptr; }
    virtual bool hasField(const QString &fieldName) const { return (void)fieldName, false; }
    // Shows the card and opens the editor on the field with its whole text selected.
    virtual void openFieldEditor(uiEvent &, const QString &fieldName, int card) {
        (void)fieldName, (void)card;
    }

protected:
    std::shared_ptr<pGContext> groupCtx; // the first view's, when this view shares it
    // The section's name above the origin in the workspace's title style.
    void drawSectionTitle(bGraphics &g);
};
using wkspViewPtr = std::shared_ptr<wkspView>;
