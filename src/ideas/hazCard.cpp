// hazCard.cpp — a dealt idea.
#include "ideas/hazCard.h"

hazCard::hazCard(const QString &text) { add(text); }

hazCard::hazCard(const QString &text, picFilePtr picture) { add(text, std::move(picture)); }

hazCard::hazCard(picFilePtr picture) { add(QString(), std::move(picture)); }

void hazCard::add(const QString &text) { add(text, nullptr); }

void hazCard::add(const QString &text, picFilePtr picture) {
    // Every add appends to txt and pic together, so both stay the same length and the picture of
    // text i is always at index i.
    txt << text;
    pic.push_back(std::move(picture));
}

void hazCard::add(picFilePtr picture) {
    // After add("sun"), a following add(picture) fills the empty slot of "sun"; after a text that
    // already has a picture, it opens a new slot with an empty text.
    if (!pic.empty() && !pic.back()) {
        pic.back() = std::move(picture);
        return;
    }
    add(QString(), std::move(picture));
}

void hazCard::add(const hazCard &other) {
    // Slots are copied one by one, so the other card's empty picture slots stay empty here.
    for (int i = 0; i <= other.uBoundText(); ++i)
        add(other.text(i), other.image(i));
}

QString hazCard::text(int index) const {
    return index >= 0 && index < txt.size() ? txt.at(index) : QString();
}

picFilePtr hazCard::image(int index) const {
    return index >= 0 && index < int(pic.size()) ? pic[size_t(index)] : nullptr;
}

int hazCard::uBoundImage() const {
    // The scan starts from the back, so trailing empty slots do not count.
    for (int i = int(pic.size()) - 1; i >= 0; --i)
        if (pic[size_t(i)]) return i;
    return -1;
}

bool hazCard::empty() const { return txt.isEmpty() && uBoundImage() < 0; }
