// paragObj.h — a paragraph: its runs, its paragraph style and the layout the presenter keeps for it.
#pragma once
#include "text/textString.h"
#include <QString>
#include <memory>
#include <vector>

class paragStyle;
class textStyle;
class paragPresenter;

class paragObj {
public:
    paragObj() = default;
    // One run holding text in tStyle; pStyle attached when given.
    paragObj(const QString &text, std::shared_ptr<paragStyle> pStyle, std::shared_ptr<textStyle> tStyle);

    std::vector<std::shared_ptr<textString>> tString;
    std::shared_ptr<paragStyle> pStyle;
    std::shared_ptr<paragPresenter> presenterData;
    int dirtyAt = 1; // first position changed since the last layout (1: everything)
    // A paragraph of a very long text whose height in the text's running sums is still an
    // estimate: it is laid out for good when shown or in spare time.
    bool layoutWaits = false;

    int length() const; // characters plus the end mark; 0 without runs
    int textLength() const;
    // Locates a 1-based position among the runs: the run index, pos becomes the position in it.
    int findChop(int &pos) const;
    std::shared_ptr<paragObj> copy(int at, int n) const; // characters only, same style objects
    std::shared_ptr<paragObj> duplicate() const;         // runs cloned (styles still shared)
    // Removes n characters from at; an emptied paragraph keeps one empty run with the first style.
    void clear(int at, int n);
    void merge(const paragObj &other);
    void insert(int at, const QString &text);
    void simplify();
    // Makes a run boundary before position at and answers the index of the run starting there.
    int splitAt(int at);
    void textStyleApply(int at, int n, const std::shared_ptr<textStyle> &tStyle);
    void styleApply(int at, int n, const std::shared_ptr<paragStyle> &p, const std::shared_ptr<textStyle> &t);
    QString xtractData() const;
    QString xtractHtml(const QString &cls) const;
    std::shared_ptr<textStyle> styleAt(int pos) const; // the style of the character before pos
    void touch(int at) { dirtyAt = dirtyAt > 0 ? std::min(dirtyAt, std::max(1, at)) : std::max(1, at); }
    void dump(const QString &prefix) const;
};
