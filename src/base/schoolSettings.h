// schoolSettings.h — the defaults a school sets for every pupil of a computer, in the system-wide
// file "pim-zuzevuv/school.conf" of the XDG configuration folders (XDG_CONFIG_DIRS, /etc/xdg when
// unset; a folder named earlier wins, key by key). An INI file, every key optional:
//
//   [school]
//   language=fr          ; the interface language when the command line names none: en or fr
//   spelling-en=en_CA    ; the English spell-checker: en_US, en_GB or en_CA
//   spelling-fr=fr_CA    ; the French spell-checker: fr_FR or fr_CA
//   paper=Letter         ; the paper a page setup starts on: A4, Letter or Legal
//   update-check=false   ; false: the program never looks for updates (the package keeps it up to date)
//
// A value that is not one of these is left out, as if the key were absent. What a pupil chose
// (the command line's language, a story's own page setup, the automatic check switched off)
// still wins over the school's defaults.
#pragma once
#include <QPageSize>
#include <QString>
#include <QStringList>
#include <optional>

namespace schoolSettings {

// The folders searched, most important first.
QStringList systemFolders();

// "en" or "fr"; empty when the school sets none.
QString language();
// The spell-checker's dictionary name for language 0 (English) or 1 (French); empty when none.
QString spellingVariant(int language);
// The paper; none when the school sets none.
std::optional<QPageSize::PageSizeId> paper();
// False when the school switched the update check off; true otherwise.
bool updateCheckAllowed();

} // namespace schoolSettings
