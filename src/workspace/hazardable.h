// hazardable.h — the random idea dialog and the document it serves, as the workspace sees them:
// the document receives a dealt idea (hazardable), and keeps a dialog it can open and release
// (hazardPanelABLE). The dialog itself lives in the ideas library, above the workspace.
#pragma once
#include "store/picFile.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class uiEvent;

// A dealt idea, as the document hands it to the section it belongs to. viewNo: 1 project sheet,
// 5 manuscript, 31, 32, 33 characters, objects, places. fieldTag: the sheet field's tag; "A" or "3"
// for the manuscript; "P", "O", "L" for cards. texts and pictures: the card, one picture slot per
// text (none when that text has no picture). fieldNames: the deck's field names or labels.
struct dealtIdea {
    int viewNo = 0;
    QString fieldTag;
    QStringList texts;
    std::vector<std::shared_ptr<picFile>> pictures;
    QStringList fieldNames;
};

class hazardable {
public:
    virtual ~hazardable() = default;
    // Puts a dealt idea where it belongs (see dealtIdea). Answers whether anything was inserted
    // (nothing inserted: no undo step).
    virtual bool hazardHasHappened(uiEvent &event, int viewNo, const QString &fieldTag,
                                   const QStringList &texts,
                                   const std::vector<std::shared_ptr<picFile>> &pictures,
                                   const QStringList &fieldNames) = 0;
};

class hazardPanelABLE {
public:
    virtual ~hazardPanelABLE() = default;
    // The magic hat was pressed: show the list of ideas (or say why not).
    virtual void openPanel(uiEvent &event) = 0;
    // Puts the canvas back as it was and inserts nothing; nothing when the dialog is not up.
    virtual void releaseAsCancel(uiEvent &event) = 0;
    virtual bool isUp() const = 0;
};
