// pColor.h — a colour kept in a store (type code 14) as hue, saturation and value between 0 and 1.
#pragma once
#include "store/ddSerializable.h"

#include <QColor>

class pColor : public ddSerializable {
public:
    static constexpr qint32 typeCode = 14;

    QColor c = QColor(0, 0, 0);

    pColor() = default;
    explicit pColor(const QColor &colour) : c(colour.toRgb()) {}

    // "HSL:" hue " ; " saturation " ; " value.
    QString serializeDUMP() override;
    QString serializeFIELDS() override;
    qint32 serializTYP() const override { return typeCode; }
    // Values outside 0...1 in a damaged block are clamped, so the colour is always valid.
    bool serializeREAD(ddDepot &depot, qint32 n, ddStreamReader *stream) override;
    bool serializeWRITE(ddDepot &depot, ddStreamWriter &stream) override;

private:
    void hsv(double &h, double &s, double &v) const;

    // The three values as they were read, written back unchanged while c is still the colour read
    // from them: a file copied through the store keeps its bytes.
    double readH = 0, readS = 0, readV = 0;
    QColor readAs;
};
