// hyperString.h — a run of a help page that is a link (mode 0, to another page) or a marked span
// (mode n): it remembers where it was last drawn, so that the bubble can light it up under the pointer.
#pragma once
#include "geometry/bRect.h"
#include "text/textString.h"

#include <functional>

class hyperString : public textString {
public:
    hyperString() = default;
    hyperString(int mode, const QString &dest, const QString &text, std::shared_ptr<textStyle> style);

    QString dest; // the destination page's code ("pdf:" and a guide's name for a PDF guide)
    bRect zone;   // where the run was last drawn (graphics units); empty before
    int mode = 0; // 0: a link to a page; other values: a marked span
    bRect zone2;  // where the run was lit up last

    void define(int mode, const QString &dest);
    void define(int mode, const QString &dest, const QString &text, std::shared_ptr<textStyle> style);
    bool overMe(double x, double y) const;

    std::shared_ptr<textString> clone() const override;
    // A link: "<a href='PREFIX+DEST' class='bulleURL'>text</a>"; a span: "<span class='bulleURLn'>".
    // Destination and text are escaped.
    QString toHtml(const QString &prefix) const override;
    void vDraw(bGraphics &g, const textStyle &s, int at, int len, double x, double baseline) override;

    // Told of every piece of a run drawn (a run broken over two lines is two pieces): the run, where
    // the piece lies and its baseline (graphics units). Set by whoever needs the places of all the
    // links drawn, such as a printed guide; empty otherwise.
    using Watcher = std::function<void(const hyperString &run, const bRect &piece, double baseline)>;
    static Watcher &drawnWatcher();
};
using hyperStringPtr = std::shared_ptr<hyperString>;
