// qtTranslations.h — Qt's own texts (the file dialogs' labels and buttons, "… already exists. Do
// you want to replace it?", the print dialogs) in the interface language, so that a French pupil
// never meets an English dialog: Qt's translation of its base module, installed while the interface
// is French and removed again for English, and the default locale that Qt's widgets write dates
// and sizes with.
#pragma once

namespace qtTranslations {

// Puts Qt's texts and the default locale in that language (0 English, 1 French). Answers whether they are in
// it now: false when Qt's translation files are missing (Qt then speaks English) or there is no application
// yet.
bool follow(int language);

} // namespace qtTranslations
