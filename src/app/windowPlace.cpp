// windowPlace.cpp — where a document window opens.
#include "app/windowPlace.h"

#include "base/trace.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSysInfo>

#include <algorithm>

namespace windowPlace {
namespace {
QString fileIn(const QString &folder) {
    // One file per computer: its name, less anything a file name cannot hold.
    QString host = QSysInfo::machineHostName();
    host.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]")), QStringLiteral("_"));
    if (host.isEmpty()) host = QStringLiteral("this computer");
    return QDir(folder).filePath(QStringLiteral("window ") + host + QStringLiteral(".txt"));
}
} // namespace

Place choose(const QRect &available, const std::optional<Place> &kept, const QSize &minimum) {
    if (available.isEmpty()) return kept.value_or(Place{QRect(QPoint(0, 0), minimum), false});
    Place place;
    if (kept && kept->frame.width() > 0 && kept->frame.height() > 0) {
        place = *kept;
    } else {
        place.frame = QRect(0, 0, available.width() * 9 / 10, available.height() * 9 / 10);
        place.frame.moveCenter(available.center());
        place.maximized = true;
    }
    // No larger than the screen, no smaller than the minimum (a screen smaller than that is the
    // one case where the window goes beyond it), and wholly on the screen.
    QRect &f = place.frame;
    f.setWidth(std::max(minimum.width(), std::min(f.width(), available.width())));
    f.setHeight(std::max(minimum.height(), std::min(f.height(), available.height())));
    f.moveLeft(std::clamp(f.left(), available.left(),
                          std::max(available.left(), available.right() + 1 - f.width())));
    f.moveTop(
        std::clamp(f.top(), available.top(), std::max(available.top(), available.bottom() + 1 - f.height())));
    return place;
}

std::optional<Place> kept(const QString &folder) {
    if (folder.isEmpty()) return std::nullopt;
    QFile file(fileIn(folder));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QStringList parts = QString::fromUtf8(file.read(200)).simplified().split(QLatin1Char(' '));
    if (parts.size() != 5) return std::nullopt;
    int n[5];
    for (int i = 0; i < 5; ++i) {
        bool ok = false;
        n[i] = parts[i].toInt(&ok);
        if (!ok) return std::nullopt;
    }
    if (n[2] <= 0 || n[3] <= 0) return std::nullopt;
    return Place{QRect(n[0], n[1], n[2], n[3]), n[4] != 0};
}

void remember(const QString &folder, const Place &place) {
    if (folder.isEmpty() || place.frame.isEmpty()) return;
    QSaveFile file(fileIn(folder));
    const QRect &f = place.frame;
    const QByteArray line = QStringLiteral("%1 %2 %3 %4 %5\n")
                                .arg(f.x())
                                .arg(f.y())
                                .arg(f.width())
                                .arg(f.height())
                                .arg(place.maximized ? 1 : 0)
                                .toUtf8();
    // A place that cannot be kept is a small loss: the next window opens on most of the screen.
    if (!file.open(QIODevice::WriteOnly) || file.write(line) < 0 || !file.commit())
        trace::put(QStringLiteral("window place not kept: ") + file.fileName());
}

} // namespace windowPlace
