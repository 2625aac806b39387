// layoutInfo.h — the booklet's settings (margins, pages per sheet, sides, covers) and the sizes they
// give on the printer's paper; the paper itself as the page setup describes it; the stored form of
// the settings. Lengths are in pixels of the editing resolution (pixels per inch, 96 by default).
#pragma once
#include "store/ddSerializable.h"

#include <QPageLayout>
#include <QString>
#include <array>

// The printer's paper in pixels of the editing resolution.
class paperInfo {
public:
    double paperWidth = 0, paperHeight = 0;
    double printableWidth = 0, printableHeight = 0;
    std::array<double, 2> limX{0, 0}; // the unprintable margins on the left and the right
    std::array<double, 2> limY{0, 0}; // at the top and the bottom
    bool alertOutsideH = false, alertOutsideV = false;

    // From a page setup: the paper is its full page, the printable area its page less its margins.
    void prepare(const QPageLayout &layout, double resolution);
    bool marginAlert() const { return alertOutsideH || alertOutsideV; }
};

class layoutInfo {
public:
    explicit layoutInfo(double resolution = 96);
    virtual ~layoutInfo() = default;
    layoutInfo(const layoutInfo &) = default;
    layoutInfo &operator=(const layoutInfo &) = default;

    bool rectoVerso = false;
    std::array<double, 2> margHoriz{0, 0}; // 0: a recto page's left margin, 1: a verso page's
    std::array<double, 2> margVerti{0, 0}; // top, bottom
    qint32 pagesBySheet = 1;
    double fontScale = 1;
    double pageWidth = 0;
    std::array<double, 5> pageHeight{0, 0, 0, 0, 0}; // the text height of each arrangement
    double margBetween = 0;
    double editingRes = 96;
    double paperPageWidth = 0, paperPageHeight = 0;
    qint32 whichSheetsToPrint = 0; // 0 all, 1 fronts, 2 backs
    bool withCover = false, withBack = false;
    // Set by preparePage: the margins leave no room for text (a margin alert).
    bool noTextArea = false;

    // The sizes on that paper. Sizes never go below 0; settings that leave no text area set
    // noTextArea and count as a margin alert of the paper.
    void preparePage(paperInfo &paper);
    double inch2pix(double inches) const;
    double pt2pix(double points) const;
    void becomes(const layoutInfo &other) { *this = other; }
    bool sameAs(const layoutInfo &other) const;
};

// The settings as kept in a store (type code 102): the doubles, pages per sheet as one byte, then
// the sides, back cover and cover flags.
class pLayoutInfo : public layoutInfo, public ddSerializable {
public:
    static constexpr qint32 typeCode = 102;
    explicit pLayoutInfo(double resolution = 96) : layoutInfo(resolution) {}
    QString serializeDUMP() override;
    qint32 serializTYP() const override { return typeCode; }
    bool serializeREAD(ddDepot &depot, qint32 n, ddStreamReader *stream) override;
    bool serializeWRITE(ddDepot &depot, ddStreamWriter &stream) override;
};

namespace booklet {
// Registers the booklet's stored classes with the store's factory (safe to call again).
bool registerValueClasses();
} // namespace booklet
