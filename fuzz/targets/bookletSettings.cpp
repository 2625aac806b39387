// bookletSettings.cpp — the booklet's stored settings (type 102) read from a block. Settings that
// are taken hold finite numbers only, with a positive type scale; laid out on a sheet of paper they
// give finite sizes, none below 0; written again they read back as the same settings.
#include "fuzzTargets.h"

#include "booklet/layoutInfo.h"
#include "store/ddDepot.h"
#include "store/ddStream.h"

#include <QPageLayout>
#include <QPageSize>
#include <cmath>

namespace fuzzTargets {

namespace {
QString numbersProblem(const layoutInfo &s, const QString &when) {
    const double numbers[] = {s.editingRes,     s.fontScale,     s.margBetween,    s.margHoriz[0],
                              s.margHoriz[1],   s.margVerti[0],  s.margVerti[1],   s.pageWidth,
                              s.paperPageWidth, s.paperPageHeight, s.pageHeight[0], s.pageHeight[1],
                              s.pageHeight[2],  s.pageHeight[3], s.pageHeight[4]};
    for (double v : numbers)
        if (!std::isfinite(v)) return when + QStringLiteral(": a setting is %1").arg(v);
    if (!(s.fontScale > 0)) return when + QStringLiteral(": the type scale is %1").arg(s.fontScale);
    return {};
}
} // namespace

QString bookletSettings(const uint8_t *data, size_t size) {
    ddDepot depot;
    ddStreamReader in(bytesOf(data, size));
    pLayoutInfo settings;
    if (!settings.serializeREAD(depot, qint32(size), &in)) return {};
    if (QString problem = numbersProblem(settings, QStringLiteral("read")); !problem.isEmpty()) return problem;

    ddStreamWriter out;
    if (!settings.serializeWRITE(depot, out) || !out.ok()) return QStringLiteral("the settings cannot be written");
    ddStreamReader back(out.data());
    pLayoutInfo again;
    if (!again.serializeREAD(depot, qint32(out.data().size()), &back) || !again.sameAs(settings))
        return QStringLiteral("the settings, written, read back otherwise");

    paperInfo paper;
    paper.prepare(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                              QPageLayout::Millimeter),
                  settings.editingRes);
    settings.preparePage(paper);
    if (QString problem = numbersProblem(settings, QStringLiteral("on A4")); !problem.isEmpty()) return problem;
    if (settings.pageWidth < 0 || settings.paperPageWidth < 0 || settings.paperPageHeight < 0)
        return QStringLiteral("on A4: a size below 0");
    for (double h : settings.pageHeight)
        if (h < 0) return QStringLiteral("on A4: a text height below 0");
    return {};
}

} // namespace fuzzTargets
