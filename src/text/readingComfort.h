// readingComfort.h — the pupil's choices for reading comfort on screen: a font made for readers
// with dyslexia, wider line spacing and a tinted page. They are kept in the preferences and touch
// neither the story's styles nor what is printed or exported.
#pragma once
#include <QColor>
#include <QString>

namespace readingComfort {

enum class tint { white, cream, blue, green };

struct choices {
    bool easyFont = false;
    bool wideLines = false;
    tint page = tint::white;
    bool operator==(const choices &other) const = default;
};

inline const QString easyFontFamily = QStringLiteral("OpenDyslexic");
inline constexpr double wideLineGap = 0.6; // of the text's size, between two lines

choices current();
// Kept in the preferences, and shown at once by every text pupils write in.
void set(const choices &chosen);
// Reads the kept choices (at start-up); none kept, or unreadable: the plain look.
void load();
// The choices as the preferences file holds them, and back (unknown words are left out).
QByteArray toText(const choices &chosen);
choices fromText(const QByteArray &text);

// A page on screen: its own colour, or the chosen tint. Print and exports keep their own colour.
QColor paper(const QColor &plain);
// Whether the easy-to-read font is installed (asked of the font database once).
bool easyFontInstalled();

} // namespace readingComfort
