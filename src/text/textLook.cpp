// textLook.cpp — the look on screen and the texts that follow it.
#include "text/textLook.h"
#include "text/textPresenter.h"

#include <vector>

namespace textLooks {
namespace {
struct state {
    textLook screen;
    int styledHolds = 0;
    std::vector<std::weak_ptr<textPresenter>> followers;
};
state &s() {
    static state one;
    return one;
}

void applyToFollowers() {
    const textLook look = current();
    auto &list = s().followers;
    std::erase_if(list, [](const std::weak_ptr<textPresenter> &w) { return w.expired(); });
    for (const auto &w : std::vector<std::weak_ptr<textPresenter>>(list))
        if (const auto text = w.lock()) text->setLook(look);
}
} // namespace

textLook current() { return s().styledHolds > 0 ? textLook() : s().screen; }
textLook onScreen() { return s().screen; }

void setOnScreen(const textLook &look) {
    if (s().screen == look) return;
    s().screen = look;
    applyToFollowers();
}

void follow(const std::shared_ptr<textPresenter> &text) {
    if (!text) return;
    if (!text->followsTheLook()) {
        auto &list = s().followers;
        // Texts that died are swept once every 64 new ones: the list stays near the living ones.
        if (list.size() >= 64 && list.size() % 64 == 0)
            std::erase_if(list, [](const std::weak_ptr<textPresenter> &w) { return w.expired(); });
        list.push_back(text);
        text->markFollowing();
    }
    text->setLook(current());
}

asStyled::asStyled() {
    if (++s().styledHolds == 1 && !s().screen.plain()) applyToFollowers();
}

asStyled::~asStyled() {
    if (--s().styledHolds == 0 && !s().screen.plain()) applyToFollowers();
}

} // namespace textLooks
