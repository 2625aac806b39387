// zunStyles.cpp — the style toggles of the Format menu and the front document window.
#include "docframe/zun.h"

#include "docframe/toolSupport.h"
#include "docframe/zunWindowHost.h"
#include "text/someParams.h"

#include <QStringList>

namespace zun {

std::shared_ptr<zunWindowHost> frontDocWindow() {
    return hooks().frontDocWindow ? hooks().frontDocWindow() : nullptr;
}

void createStyleQuery() { styleQuery = std::make_shared<someParams>(); }

namespace {

// The view's styles, emptied then extracted afresh, changed by change; only the keys named are
// applied. The rest of the extracted style belongs to the caret's place alone: applied over a
// selection, it would give every paragraph the caret's indents and spacing and every character its
// font and size (a chapter heading turned into body text by a Bold over the whole story).
void restyle(uiEvent &event, const QStringList &keys, const std::function<void(someParams &)> &change) {
    const zunViewPtr view = toolSupport::documentView(event);
    if (!view) return;
    if (!styleQuery) createStyleQuery();
    someParams &query = *styleQuery;
    query = someParams();
    query = view->styleExtract(event, query);
    change(query);
    someParams applied;
    for (const QString &key : keys)
        applied.set(key, query.value(key));
    view->styleApply(event, applied);
}

} // namespace

void toggleSomeStyle(uiEvent &event, const QString &name) {
    restyle(event, {name}, [&name](someParams &query) { query.set(name, !query.thisAsBoolean(name)); });
}

void toggleNoStyle(uiEvent &event) {
    const QStringList keys = {QStringLiteral("bold"), QStringLiteral("italic"), QStringLiteral("underline")};
    restyle(event, keys, [&keys](someParams &query) {
        for (const QString &key : keys)
            query.set(key, false);
    });
}

} // namespace zun
