// btnMenuStyles.cpp — the paragraph style button and its menu.
#include "workspace/manuscript/btnMenuStyles.h"

#include "canvas/menuPopupText.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "docframe/docTexts.h"
#include "docframe/zunViewTools.h"
#include "geometry/bGraphics.h"
#include "workspace/manuscript/wkspEditView.h"

// The menu is built once here, and its labels are read from docTexts at that moment.
btnMenuStyles::btnMenuStyles(const std::shared_ptr<wkspEditView> &v,
                             std::shared_ptr<rollOverDisplay> rollover)
    : btnMenuTool(QStringLiteral("ico STYLEMENU"), false, QStringLiteral("ro stylemenu"), std::move(rollover),
                  0, 0),
      view(v) {
    fillMenu();
}

void btnMenuStyles::fillMenu() {
    // The entries are the three paragraph styles, a separator, the page break, a separator, and
    // the styles dialog. Each entry's key is its docTexts key, which choose dispatches on.
    menuStyles->addStart(nullptr, false);
    for (const char *key : {"menuStyl1", "menuStyl2", "menuStyl3"})
        menuStyles->addSimple(docTexts::text(QString::fromLatin1(key)), QString::fromLatin1(key));
    menuStyles->addSection();
    menuStyles->addSimple(docTexts::text(QStringLiteral("menuStyl4")), QStringLiteral("menuStyl4"));
    menuStyles->addSection();
    menuStyles->addSimple(docTexts::text(QStringLiteral("menuStyl5")), QStringLiteral("menuStyl5"));
}

void btnMenuStyles::draw(uiEvent &event, bGraphics &g, bGraphics *finder) {
    const auto canvas = event.canvas();
    // The button is greyed while there is no canvas or a dialog is up.
    setInactif(event, !canvas || canvas->theDialog());
    btnMenuTool::draw(event, g, finder);
}

bool btnMenuStyles::popupShow(uiEvent &event, double x, double y) {
    // The menu reports its selection back to this button. shared_from_this requires the button to
    // be owned by a shared_ptr at this point.
    menuStyles->myResp = std::dynamic_pointer_cast<menuPopupTriggable>(shared_from_this());
    return menuStyles->popupShow(event, x, y);
}

void btnMenuStyles::popupSelect(uiEvent &event, menuPopup *, menuPopupable *item) {
    const auto *entry = dynamic_cast<const menuPopupText *>(item);
    // Separators and greyed entries are ignored.
    if (!entry || entry->inactif) return;
    choose(event, entry->myKey);
}

void btnMenuStyles::choose(uiEvent &event, const QString &key) {
    const auto v = view.lock();
    // Nothing happens without a live view holding a page, since every entry acts on the manuscript
    // page.
    if (!v || !v->thePage) return;
    // The styles dialog entry (menuStyl5) returns before the tool change below, as does an unknown
    // key; only a style or a page break leads back to writing.
    if (key == QLatin1String("menuStyl1"))
        v->styleApplySpecial(event, wkspPage::styleChapter);
    else if (key == QLatin1String("menuStyl2"))
        v->styleApplySpecial(event, wkspPage::styleExcerpt);
    else if (key == QLatin1String("menuStyl3"))
        v->styleApplySpecial(event, wkspPage::styleText);
    else if (key == QLatin1String("menuStyl4"))
        v->styleApplyPageBreak(event);
    else if (key == QLatin1String("menuStyl5"))
        return v->modifyStylesShow(event);
    else
        return;
    // Back to writing: the text tool, and the page's editor keeps the keyboard.
    v->toolForce(event, zunViewTools::tool(zunViewTools::named::editing));
    // The page's editor is activated only when another editor holds the keyboard, so an editor
    // already active is left as it is.
    if (const auto canvas = event.canvas(); canvas && canvas->theEditor() != v->thePage->myEditor)
        canvas->activateEditor(event, v->thePage->myEditor);
    v->mustRedraw(event, 1);
}
