// wkspCardViews.h — the six card views of the workspace: the narrative project sheet (four cards
// behind tabs, no index), the characters, objects and places (one template each, the three views'
// tabs), the vocabulary and the writing strategies (their cards filled from the text table).
#pragma once
#include "docframe/zunFldText.h"
#include "workspace/cards/wkspLiDBView.h"

class wkspProjView : public wkspLiDBView {
public:
    explicit wkspProjView(ddIDPtr id);
    std::shared_ptr<wkspField> target; // the focus point field, once asked for
    bool hasIndex() const override { return false; }
    void initTemplate() override;
    void loadDefaultContent() override;
    void ConstructorInitNavigators() override;
    void ConstructorInitButtons() override;
    std::shared_ptr<wkspField> findSourceOfTarget() override;
    // The sheet is one whole: its cards are its tabs, its name has no card number.
    QString nameOfView() const override { return wkspView::nameOfView(); }
    // A title, a topic or a beginning after the pupil's text in its field; a cover picture.
    bool takeIdea(uiEvent &event, const dealtIdea &idea) override;
    QImage sheetPicture(const QString &tag) const override;
};

class wkspCharView : public wkspLiDBView {
public:
    enum class kind { characters, objects, places };
    wkspCharView(ddIDPtr id, kind k = kind::characters);
    kind what;
    void initTemplate() override;
    void loadDefaultContent() override;
    QString paperGroup() const override { return QStringLiteral("zon3"); }
    QString singularName() const override;
    void ConstructorInitButtons() override; // the characters' random idea button
    // A new card filled with the idea, shown.
    bool takeIdea(uiEvent &event, const dealtIdea &idea) override;
    QString zone() const; // "zon3a", "zon3c" or "zon3b"
};

class wkspPropView : public wkspCharView {
public:
    explicit wkspPropView(ddIDPtr id) : wkspCharView(std::move(id), kind::objects) {}
};

class wkspPlaceView : public wkspCharView {
public:
    explicit wkspPlaceView(ddIDPtr id) : wkspCharView(std::move(id), kind::places) {}
};

class wkspVocaView : public wkspLiDBView {
public:
    explicit wkspVocaView(ddIDPtr id);
    void initTemplate() override;
    void loadDefaultContent() override;
    QString paperGroup() const override { return QStringLiteral("zon4"); }
    QString singularName() const override;

protected:
    wkspVocaView(ddIDPtr id, const QString &zone, const QString &colKey, const QString &autoKey);
};

class wkspHintView : public wkspVocaView {
public:
    explicit wkspHintView(ddIDPtr id);
    QString colTertiaire, colQuatro;
    void initTemplate() override;
    void loadDefaultContent() override;
    QString singularName() const override;
};
