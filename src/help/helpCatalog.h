// helpCatalog.h — the help pages built so far, by code: a page is built from the compiled-in page
// texts, in the interface language, the first time it is asked for, and kept.
#pragma once
#include "help/hyperPresenter.h"

#include <QHash>
#include <QStringList>
#include <vector>

class paragStyle;
class textStyle;

class helpCatalog {
public:
    helpCatalog();

    QHash<QString, hyperPresenterPtr> pageDict;
    std::vector<std::shared_ptr<paragStyle>> ps; // the eleven help paragraph styles, "bulle TITRE" first
    std::vector<std::shared_ptr<textStyle>> ts;  // their character styles, then the link style last
    int language = 0;                            // of the pages built from now on
    double width = 400;                          // pages are wrapped to it
    int pagesBuilt = 0;

    // The page of code (letter case ignored), built on the first request; none for an empty or
    // unknown code.
    hyperPresenterPtr pageGet(const QString &code);
    // Creates and registers an empty page.
    hyperPresenterPtr pageNew(const QString &code, int group, const QString &parentCode);
    // The code of the i-th registered page (from 0); empty past the end.
    QString pageGetNo(int i) const;
    int pageCount() const { return int(order.size()); }

    // The paragraph and character style of a help style name; the text style for an unknown one.
    std::shared_ptr<paragStyle> paragraphStyle(const QString &name) const;
    std::shared_ptr<textStyle> characterStyle(const QString &name) const;
    std::shared_ptr<textStyle> linkStyle() const { return ts.back(); }

private:
    QStringList order;
    hyperPresenterPtr build(const QString &code);
};
