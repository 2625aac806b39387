// zunStyles.cpp — the style toggles of the Format menu and the front document window.
#include "docframe/zun.h"

#include "docframe/toolSupport.h"
#include "docframe/zunWindowHost.h"
#include "text/someParams.h"

namespace zun {

std::shared_ptr<zunWindowHost> frontDocWindow() {
    return hooks().frontDocWindow ? hooks().frontDocWindow() : nullptr;
}

void createStyleQuery() { styleQuery = std::make_shared<someParams>(); }

namespace {

// The view's styles, emptied then extracted afresh, changed by change, applied again.
void restyle(uiEvent &event, const std::function<void(someParams &)> &change) {
    const zunViewPtr view = toolSupport::documentView(event);
    if (!view) return;
    if (!styleQuery) createStyleQuery();
    someParams &query = *styleQuery;
    query = someParams();
    query = view->styleExtract(event, query);
    change(query);
    view->styleApply(event, query);
}

} // namespace

void toggleSomeStyle(uiEvent &event, const QString &name) {
    restyle(event, [&name](someParams &query) { query.set(name, !query.thisAsBoolean(name)); });
}

void toggleNoStyle(uiEvent &event) {
    restyle(event, [](someParams &query) {
        for (const char *name : {"bold", "italic", "underline"})
            query.set(QLatin1String(name), false);
    });
}

} // namespace zun
