// paragStyle.h — the paragraph style: indents, spacing, alignment, page feed, tabs and a name,
// with the same dictionary merge rules as the character style.
#pragma once
#include <QList>
#include <QString>
#include <memory>

class someParams;

class paragStyle {
public:
    paragStyle() { setDefault(); }
    paragStyle(const paragStyle &) = default;
    paragStyle &operator=(const paragStyle &) = default;
    virtual ~paragStyle() = default;
    static std::shared_ptr<paragStyle> copyOf(const paragStyle *other);

    double dxLeft = 0, dxRight = 0, dxFirst = 0, dyBefore = 0, dyAfter = 0, dyLine = 0;
    int align = 1; // 1 left, 2 centred, 3 right
    QString name;
    QList<qint32> tabsX;
    QList<qint32> tabsI; // one small value per tab, stored as a byte
    int ID = 0;
    bool pageFeed = false;

    void setDefault();
    void setAlign(int a) { align = qBound(1, a, 3); }
    void becomes(const paragStyle &other); // every field except pageFeed
    void becomes(const paragStyle *other, const someParams *params);
    void restrict_PERIMEE(const paragStyle *other, const someParams *params);
    static std::shared_ptr<paragStyle> restrict(const std::shared_ptr<paragStyle> &base,
                                                const std::shared_ptr<paragStyle> &override,
                                                const someParams *params);
    void intoSomeParams(someParams *params) const;
    void set(double first, double left, double right, double before, double after, double line, int align,
             bool pageFeed);
    QString toStr() const;
    double metric(int i) const;      // i indexes textUtils::sixParagStyleTag()
    void setMetric(int i, double v); // align is clamped
};
