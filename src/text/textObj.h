// textObj.h — a styled text: paragraphs of runs, 1-based character positions in which each
// paragraph end counts one, and the editing primitives the editor builds on.
#pragma once
#include "text/chopIndex.h"
#include "text/paragObj.h"
#include <QString>
#include <memory>
#include <vector>

class paragStyle;
class textStyle;
class someParams;

class textObj : public std::enable_shared_from_this<textObj> {
public:
    textObj();
    textObj(const textObj &) = delete;
    textObj &operator=(const textObj &) = delete;
    virtual ~textObj();

    bool singleLineOnly = false;
    std::vector<std::shared_ptr<paragObj>> chops;
    std::shared_ptr<paragStyle> defaultParagStyle;
    std::shared_ptr<someParams> styleRestrictions;
    std::shared_ptr<textStyle> defaultTextStyle;

    int length() const;
    // Paragraph index holding pos (pos becomes the position within it); -1 for an empty text.
    int findChop(int &pos) const;
    int chopStart(int i) const; // text position of paragraph i's first character

    // Content replaced by plain text split at returns, every paragraph sharing the given styles.
    void chopInParags(const QString &text, std::shared_ptr<paragStyle> p = nullptr,
                      std::shared_ptr<textStyle> t = nullptr);
    virtual void becomesWith(const QString &text, const someParams *params);
    virtual void becomes(const textObj &other); // a copy of the content, default styles by reference
    void changeData(const QString &text) { becomesWith(text, nullptr); }
    std::shared_ptr<textObj> copy(int at, int n) const;
    std::shared_ptr<textObj> duplicate() const;
    virtual std::shared_ptr<textObj> cut(int at, int n);
    virtual void clear(int at, int n);
    // Replaces n characters from at by text: styled from params when given, else plain.
    virtual void paste(int at, int n, const QString &text, const someParams *params);
    virtual void paste(int at, int n, const textObj &other, bool plain = false); // styled content
    virtual void pasteStyle(int at, int n, const someParams *params);
    virtual void styleApply(int at, int n, const std::shared_ptr<paragStyle> &p,
                            const std::shared_ptr<textStyle> &t);
    // Paragraph i's own style (nil: the text's default), as an undo puts it back.
    virtual void setParagStyle(int i, std::shared_ptr<paragStyle> p);
    someParams styleExtract(int at) const;
    void styleRestrict(const textObj &other, const someParams *params);
    void styleRestrict(const textObj &other) { styleRestrict(other, styleRestrictions.get()); }
    int lockStyle() const;
    void setLockStyle(int n);
    QString xtractData(const QString &separator = QString()) const;
    void absorbContent(textObj &other);
    void addQuick(const QString &text, std::shared_ptr<paragStyle> p, std::shared_ptr<textStyle> t);
    void simplify();
    std::shared_ptr<paragStyle> paragStyleOf(int i) const; // own, else the text's default
    std::shared_ptr<textStyle> textStyleOf(const textString &r) const;
    void dump(const QString &prefix) const;

protected:
    void internPaste(int at, int n, const textObj &other, bool plain);
    void internPastePlain(int at, int n, const QString &text);
    void internPasteReturn(int at, int n);
    void internClear(int at, int n);
    // Bookkeeping every edit reports: one paragraph's content changed, or the list itself.
    virtual void chopTouched(int i);
    virtual void chopsChanged();

private:
    void ensureIndex() const;
    mutable chopIndex lens;
    mutable bool lensValid = false;
};
