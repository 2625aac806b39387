// bClipboard.h — the program-wide internal clipboard. It holds richer content than the system
// clipboard (document objects with their offsets and view, styled text), publishes a plain-text
// and picture version to the system clipboard tagged with a marker of this running program, and
// adopts the system clipboard's text and picture when another program (or another running copy of
// this one) put them there.
#pragma once
#include "geometry/bGContext.h"
#include <QImage>
#include <QString>
#include <any>
#include <memory>
#include <vector>

class textObj;

class bClipboard {
public:
    static bClipboard &theClipboard(); // the one clipboard of the program
    static QString markerFormat();     // the private data type of the marker

    std::vector<std::any> cObj; // copied document objects (clones owned by the clipboard)
    std::vector<qint32> cX, cY; // each object's offset from the centre of the copied selection
    qint32 cViewID = -1;        // the view the content was copied from
    QString cViewCode;          // what kind of view it is
    bGContextPtr cViewCtx;      // that view's zoom and scroll at copy time
    std::shared_ptr<textObj> cText;
    QString cString;
    QImage cPic;
    std::weak_ptr<void> cEditor; // the editor that had the keyboard when the content was copied
    bool closeNeeded = true;

    void clean();
    void open() { clean(); }
    // open(view): clean, then remember the view; open(event) is clean + copyView of the canvas's
    // view when there is one + the canvas's editor, done by the canvas side through these.
    void open(qint32 viewID, const QString &viewCode, const bGContext *viewCtx);
    void copyView(qint32 viewID, const QString &viewCode, const bGContext *viewCtx);
    bool isSomethingAvailable() const;
    bool hasObjects() const { return !cObj.empty(); }
    bool hasText() const;
    bool hasPicture() const { return !cPic.isNull(); }
    bool hasViewContext() const { return bool(cViewCtx); }
    bool isFromEditor(const std::shared_ptr<void> &editor) const;

    void setSystemClipboard();
    void getSystemClipboard();
    void close();

    // The token that marks what this running program put on the system clipboard.
    static QByteArray programToken();
};
