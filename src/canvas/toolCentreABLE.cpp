// toolCentreABLE.cpp — the tool centre in force.
#include "canvas/toolCentreABLE.h"

namespace {
std::shared_ptr<toolCentreABLE> &current() {
    // A function-local static, made on first use; installed answers null until install has put a
    // centre here.
    static std::shared_ptr<toolCentreABLE> centre;
    return centre;
}
} // namespace

void toolCentreABLE::install(std::shared_ptr<toolCentreABLE> centre) { current() = std::move(centre); }

toolCentreABLE *toolCentreABLE::installed() { return current().get(); }
