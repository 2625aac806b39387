// wkspDocument.h — the writing workspace's document: its object store and file, the format
// version and language kept in the store ("APP_VERSION", "PERM_DATA" under "WKSP_DOCUMENT"),
// the story information of the project sheet, the import of file cards from another document;
// its ten views (one on screen at a time), the seven section buttons that switch between them,
// the tool bar and zone bar panels, the scrollers and the focus point banner.
#pragma once
#include "docframe/bVContext.h"
#include "docframe/zunDocument.h"
#include "store/ddArray.h"
#include "store/ddStuff.h"
#include "store/pPlainString.h"
#include "store/zunFile.h"
#include "workspace/hazardable.h"

#include <QHash>
#include <QImage>
#include <QSize>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class btnGroup;
class btnPanel;
class btnWkspSections;
class uiButton;
class uiLayer;
class uiList;
class uiScroller;
class wkspField;
class wkspTargetSprite;
class wkspView;

class wkspDocument : public zunDocument, public ddSerialNoticable, public hazardable {
public:
    wkspDocument();
    ~wkspDocument() override;

    const ddDepotPtr &depot() const { return depot_; }
    ddStuff &stuff() { return stuff_; }
    int docLang() const { return docLang_; }
    QString docAppVersion() const { return docAppVersion_ ? docAppVersion_->text : QString(); }
    const std::shared_ptr<ddArray> &permData() const { return permData_; }

    // The identifier stored at a system name in the root's row group, made on first use.
    ddIDPtr getMeThisID(const QString &name);

    // The project sheet's field with that label key; when empty and placeholder, "{" + its label + "}".
    QString storyInfo(const QString &key, bool placeholder);
    QString storyTitle(bool placeholder) override { return storyInfo(QStringLiteral("tplTit"), placeholder); }
    QString storyAuthor(bool placeholder) override {
        return storyInfo(QStringLiteral("tplNom"), placeholder);
    }
    QString storyGenre(bool placeholder) { return storyInfo(QStringLiteral("tplTypReci"), placeholder); }
    QImage storyImage(const QString &key);

    bool importRecords(const QString &path, int kind) override;
    // Imported cards are no step of the undo history: the document stays changed until it is saved,
    // even when undo goes back to the save point.
    void undoSetChanged(bool changed) override;
    void close() override;
    // Hands one zone's cards of another document to this document's card view; answers how many
    // cards came in. Installed by the card views.
    using CardImporter =
        std::function<int(wkspDocument &doc, const QString &zone, ddStuff &otherView, int fromLanguage)>;
    static void setCardImporter(CardImporter importer);
    // Reads the project sheet's fields for storyInfo and storyImage; installed by the project view.
    using SheetReader = std::function<QString(wkspDocument &doc, const QString &key)>;
    static void setSheetReader(SheetReader reader);
    static bool hasSheetReader();
    static bool hasCardImporter();
    // The help assistant's button for the zone bar, and what Help ▸ Ask … does with it (topic
    // empty: the page for where the pupil is); both installed by the application, which links
    // the help assistant. Without them the assistant's place stays empty and help does nothing.
    using HelperMaker = std::function<std::shared_ptr<uiButton>(wkspDocument &doc)>;
    static void setHelperMaker(HelperMaker maker);
    using HelpShower = std::function<void(wkspDocument &doc, const QString &topic)>;
    static void setHelpShower(HelpShower shower);
    const std::shared_ptr<uiButton> &helperButton() const { return helperButton_; } // none without a maker
    std::shared_ptr<uiButton> makeHelperButton(); // none without a maker
    void help(const QString &topic) override;

    // ddSerialNoticable: before "PERM_DATA" is written it records the current view and the
    // interface language.
    void prepareSerialize(ddSerializable &object) override;
    using zunDocument::prepareSerialize;

    // The "PERM_DATA" list of a root row group (stored empty on first use) and the language in it.
    std::shared_ptr<ddArray> linkStuffPermData(ddStuff &root, bool listen);
    static int getDocumentLanguage(const ddArray &permData);

    // The random idea dialog: made by linkStuff through the maker the ideas library installs
    // (none without it); the magic hat opens it. While it is up, leaving the view or closing the
    // document first releases it as Cancel does.
    using HazPanelMaker = std::function<std::shared_ptr<hazardPanelABLE>(wkspDocument &doc)>;
    static void setHazPanelMaker(HazPanelMaker maker);
    const std::shared_ptr<hazardPanelABLE> &hazPanel() const { return hazPanel_; }
    void openHazard(uiEvent &event);
    void releaseHazard(uiEvent &event);
    bool hazardHasHappened(uiEvent &event, int viewNo, const QString &fieldTag, const QStringList &texts,
                           const std::vector<std::shared_ptr<picFile>> &pictures,
                           const QStringList &fieldNames) override;

    // ---- Views ----------------------------------------------------------------------------
    // The workspace document of the event's canvas; none on another canvas.
    static std::shared_ptr<wkspDocument> of(uiEvent &event);
    // The canvas of the document's window; none without a window.
    std::shared_ptr<uiCanvas> canvas() const;

    // The ten section views, from 1 in registration order. A view is built the first time anything
    // asks for it (with the other views of its card group): opening a document builds the view on
    // screen only, and the others are built in the canvas's spare time after the window is drawn.
    int viewCount() const { return int(sections_.size()) - 1; }
    // The view at index (from 1), built if need be; none for an index without view.
    std::shared_ptr<wkspView> viewAt(int index);
    bool viewIsBuilt(int index) const;
    // Builds every view not built yet, in registration order (before the store is written, so that
    // every section's rows are as when all views are built at the opening).
    void buildAllViews();
    int currentView() const { return currentView_; } // the index of the view on screen; 0: none
    // The view recorded as on screen, without showing it (a document without a window, saved so).
    void setCurrentView(int index) { currentView_ = index; }
    const QHash<QString, qint32> &viewNamed() const { return viewNamed_; } // zone key → the view's stored id
    std::shared_ptr<wkspView> wriprocView() { return viewAt(wriprocIndex); }
    std::shared_ptr<wkspView> titleView() { return viewAt(titleIndex); }
    std::shared_ptr<wkspView> planView() { return viewAt(planIndex); }
    std::shared_ptr<wkspView> editView() { return viewAt(editIndex); }
    std::shared_ptr<wkspView> layoutView() { return viewAt(layoutIndex); }
    // Characters, objects, places (0 … 2); vocabulary, strategies (0, 1).
    std::shared_ptr<wkspView> charDBView(int member) {
        return member >= 0 && member < 3 ? viewAt(charIndex + member) : nullptr;
    }
    std::shared_ptr<wkspView> vocaDBView(int member) {
        return member >= 0 && member < 2 ? viewAt(vocaIndex + member) : nullptr;
    }
    // Tests: a view of one's own in place of a section's.
    void replaceView(int index, std::shared_ptr<wkspView> view);
    static constexpr int wriprocIndex = 1, titleIndex = 2, planIndex = 3, charIndex = 4, vocaIndex = 7,
                         editIndex = 9, layoutIndex = 10;
    // The section buttons, in zone bar order.
    const std::vector<std::shared_ptr<btnWkspSections>> &zoneBtnAccess() const { return zoneBtnAccess_; }
    const bVContext &savedActive() const { return savedActive_; } // the view shown when the window opens

    // The view is named with its zone key's text and recorded under that key.
    void viewRegister(const std::shared_ptr<wkspView> &view, const QString &zoneKey);
    // The stored id recorded under a zone key; -1 for a key never registered.
    qint32 viewByName(const QString &zoneKey) const;
    // The zone key of the view on screen; empty when none.
    QString viewFindName() const;
    // The index (from 1) of the view with that stored id, built or not; 0 when no view has it.
    int viewID2index(qint32 id) const;
    // The view on screen; none before the first activation.
    std::shared_ptr<wkspView> view() const;
    std::shared_ptr<zunView> viewByID(qint32 id) const override;
    // Leaves the view on screen and shows views(index) (page: -999 leaves the view's page alone);
    // none, and nothing changed, for an index without view.
    std::shared_ptr<wkspView> viewOnlyActivate(uiEvent &event, int index, int page);
    void viewActivate(uiEvent &event, const bVContext *place, const bGContext *ctx = nullptr,
                      const zunList *sel = nullptr, const bEContext *editCtx = nullptr) override;
    // The same with the canvas's current event.
    void viewActivate(const bVContext &place);
    // The view of section index 0 … 6 (the zone bar's order); any other index does nothing.
    void zoneGo(int index);
    void firstViewActivation() override;

    // ---- Panels ---------------------------------------------------------------------------
    // The tool bar (the view's tools on the left, editing on the right) and the zone bar (the
    // sections, then the zoom, the print button and the help assistant).
    const std::shared_ptr<btnPanel> &toolbarPanel() const { return toolbarPanel_; }
    const std::shared_ptr<btnPanel> &zonebarPanel() const { return zonebarPanel_; }
    const std::shared_ptr<btnGroup> &toolboxGroup() const { return toolboxGroup_; }
    const std::shared_ptr<btnGroup> &toolRightGroup() const { return toolRightGroup_; }
    const std::shared_ptr<btnGroup> &zonebarGroup() const { return zonebarGroup_; }
    const std::shared_ptr<btnGroup> &funkyGroup() const { return funkyGroup_; }
    int spaceBetweenTools() const { return spaceBetweenTools_; }
    // The smallest canvas on which both bars show every button whole, none over another; empty
    // before the panels are laid out.
    QSize minimumCanvasSize() const;
    // The scroll bars, horizontal then vertical.
    const std::array<std::shared_ptr<uiScroller>, 2> &viewScroller() const { return viewScroller_; }

    void initInterfaceLayer() override;
    void initToolpanel_variante3(btnGroup &left, btnGroup &right);
    void initZonePanel(btnGroup &zones, btnGroup &right);
    // The tool bar's variable part becomes these buttons (anything else in the list: a gap).
    void installViewButtons(uiEvent &event, const uiList &buttons);
    void adjustViewScrollers(uiEvent &event) override;
    void winMovedOrResized() override;
    void initViewContexts(int width, int height) override;

    // ---- The focus point ------------------------------------------------------------------
    // The project sheet looks its focus point field up when it is not known yet.
    void findTargetField();
    // The text the banner shows (the focus point's, on one line); empty while there is none.
    const QString &theTargetFieldValue() const { return theTargetFieldValue_; }
    const std::shared_ptr<wkspTargetSprite> &targetSprite() const { return targetSprite_; }
    // The banner under the top panel with the focus point's text, when there is one.
    void drawTarget(uiEvent &event, bGraphics &g, bGraphics *finder);
    // The banner's height (its frame included) while the focus point has a text; 0 without.
    int targetBandHeight();

    // ---- Find (wkspFind.cpp): the texts of the view on screen, object after object ---------------
    bool findTextBegin(uiEvent &event, SearchLocator &startedAt, SearchLocator &isThere) override;
    bool findTextSearch(uiEvent &event, const QString &text, SearchLocator &startedAt,
                        SearchLocator &isThere) override;

    // ---- The view on screen's printing and exports ------------------------------------------
    void print() override;
    void printSetup() override;
    QString viewName() const override;
    bool canExportAsTXT() const override;
    bool canExportAsPicture() const override;
    bool canExportAsHTML() const override;
    QString exportAsTXT() override;
    QImage exportAsPicture() override;
    QString exportAsHTML(const QString &path) override;

protected:
    void linkStuff(bool fromFile) override;
    ddReadReport readStore(const QString &path) override;
    ddWriteReport writeStore(const QString &path) override;
    ddWriteReport writeStoreCopy(const QString &path) override;
    int storeMark() const override { return depot_ ? depot_->lastMrk() : 0; }

private:
    std::shared_ptr<uiButton> helperButton_;
    std::shared_ptr<hazardPanelABLE> hazPanel_;
    int currentView_ = 0;
    QHash<QString, qint32> viewNamed_;
    std::vector<std::shared_ptr<btnWkspSections>> zoneBtnAccess_;
    bVContext savedActive_;
    std::shared_ptr<btnGroup> toolboxGroup_, toolRightGroup_, zonebarGroup_, funkyGroup_;
    int spaceBetweenTools_ = 16;
    std::shared_ptr<btnPanel> toolbarPanel_, zonebarPanel_;
    std::array<std::shared_ptr<uiScroller>, 2> viewScroller_;
    std::shared_ptr<uiLayer> interfaceLayer_;
    std::shared_ptr<uiButton> btnBIU_; // bold, italic and underline, when the manuscript brings it
    std::weak_ptr<wkspField> theTargetField_;
    QString theTargetFieldValue_;
    std::shared_ptr<wkspTargetSprite> targetSprite_;

    void linkStuffVersLang(bool fromFile);
    void linkStuffAppVersion(bool fromFile);
    bool importStuff(const QString &zone, ddStuff &otherRoot, int language);
    void linkViews();
    // Builds the views of index's card group (index alone outside a group) with what they take from
    // the document: their names, their content in the interface language, the group's shared zoom,
    // paper and tabs, the window's size.
    void buildViews(int index);
    void translateContent(wkspView &view);
    void linkCardGroup(int first, int count);
    void buildViewsInSpareTime();
    void makeSectionButtons();
    void chooseStartView();
    void makeHazPanel();
    // The canvas's current event, else one of no canvas.
    uiEvent &currentEvent();

    ddDepotPtr depot_;
    zunFile f_;
    ddStuff stuff_;
    std::shared_ptr<ddArray> permData_;
    std::shared_ptr<pPlainString> docAppVersion_;
    int docLang_ = -1;
    std::unique_ptr<uiEvent> noCanvasEvent_;
    // One per section, from 1: its stored name, zone key and stored object; views_ holds its view
    // once built.
    struct section {
        QString storedName, zoneKey;
        ddIDPtr id;
    };
    std::vector<section> sections_{section{}};
    std::vector<std::shared_ptr<wkspView>> views_{nullptr};
    bool buildingViews_ = false;
    bool sheetNeverStored_ = false; // the project sheet had no cards stored at the opening
    int translatedTo_ = -1;         // the interface language the content was translated into at the opening
    QSize contextSize_;             // the canvas size the views were centred for; empty before the window
    std::shared_ptr<const void> spareTimeBuilding_; // while it lives, the canvas builds views in spare time
    bool changedOutsideHistory_ = false;
};
