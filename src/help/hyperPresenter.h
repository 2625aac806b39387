// hyperPresenter.h — one help page: a laid-out styled text whose link runs are hyperStrings, with its
// own code, its parent page's code and its group.
#pragma once
#include "help/hyperString.h"
#include "text/textPresenter.h"

class paragStyle;

class hyperPresenter : public textPresenter {
public:
    qint32 subGroup = 0;
    QString indexCode; // the parent page's code
    QString pageCode;

    // The link run under a point where the page was last drawn (the graphics' units); none elsewhere.
    hyperStringPtr Loc2Url(double x, double y);
    // Building: a new paragraph in style p, then runs appended to the last paragraph.
    void addPrep(const std::shared_ptr<paragStyle> &p);
    void addQuickStr(const QString &text, const std::shared_ptr<textStyle> &t);
    void addQuickTxt(const hyperStringPtr &link);
    // A whole paragraph of one plain run.
    void addQuick(const QString &text, const std::shared_ptr<paragStyle> &p, const std::shared_ptr<textStyle> &t);
    void recalcWrapOrWidth(double width);

    // Every paragraph as <p class='STYLE'> (the style's name without blanks, "bulle0000" without
    // one), link runs with prefix before their destination; an empty page gives one empty paragraph.
    QString exportAsHTML(const QString &prefix) const;
    // Every link run, in reading order.
    std::vector<hyperStringPtr> links() const;
};
using hyperPresenterPtr = std::shared_ptr<hyperPresenter>;
