// globVersionUp.h — what the update check learnt (the announced version and what is new in it),
// the comparison with the installed version, the offer made to the user and the installer's
// download. The links to the rest of the program (network state, progress, quitting) are hooks
// the application installs; tests install their own.
#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <memory>

class downloadManager;

namespace globVersionUp {

inline QString recentVersionNo;       // the version the endpoint announced
inline QStringList recentVersionDescr; // its description lines
// What the answer tells of the installer, when it does (lines "size: BYTES" and "sha256: HEX" among
// the description, which are not shown): the download must match them to be kept.
inline qint64 recentInstallerSize = -1;
inline QByteArray recentInstallerSha256;
inline int newMajorVersion = 0;
inline int newMinorVersion = 0;
inline int newBugVersion = 0;

// The installed version, "major.minor.bugfix"; the program's own unless set (console, tests).
QString installedVersion();
void setInstalledVersion(const QString &version); // empty: the program's own again

// A version text is the first line of a good answer: one to three dot-separated numbers.
bool looksLikeVersion(const QString &text);

// True when the installed program needs no update for version (an empty version needs none).
bool isVersionRecent(const QString &version);

// The installer of version for this build's Debian architecture:
// "MAJ-Zuzevuv-v1.2.3_amd64.deb", and the address it is asked from.
QString debianArchitecture();
QString installerFileName(const QString &version, int language);
QUrl installerAddress(const QString &version, int language);

enum class Offer {
    UpToDate,      // nothing newer (told only when interactive)
    AskTechnician, // a school installation: the user is told whom to ask
    Declined,      // "Another time"
    Downloading,   // "Yes": the installer is on its way
};
// Offers recentVersionNo to the user (see Offer). On "Yes" the installer download starts with
// manager; when it is whole the user is told, its folder is opened and the program quits.
Offer askForUpgrade(bool interactive, const std::shared_ptr<downloadManager> &manager);

struct Hooks {
    std::function<bool()> isConnected;      // none: connected
    std::function<bool()> quitApplication;  // the normal quit; false when the user cancelled it
    std::function<void(const QString &text, qint64 received, qint64 total)> showProgress;
    std::function<void()> hideProgress;
};
Hooks &hooks();
bool isConnected();

// Starts the installer download into the desktop folder (the manager's downloadFolder once set);
// false when the file cannot be written there (the user was told).
bool downloadInstaller(const std::shared_ptr<downloadManager> &manager);

} // namespace globVersionUp
