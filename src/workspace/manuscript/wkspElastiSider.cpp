// wkspElastiSider.cpp — an elasticker's label.
#include "workspace/manuscript/wkspElastiSider.h"

#include "base/theCursorUTILS.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "geometry/bGraphics.h"
#include "geometry/mathAndGraphics.h"
#include "workspace/manuscript/globElastikers.h"
#include "workspace/manuscript/wkspEditView.h"
#include "workspace/manuscript/wkspElasticker.h"
#include "workspace/wkspPlanLabelSource.h"

// The border colour is set before the fill colour and extract are computed.
wkspElastiSider::wkspElastiSider(const std::shared_ptr<wkspElasticker> &elasticker)
    : resp(elasticker), myDarkColor(globElastikers::borderColor()) {
    recalcColors();
    recalcExtract();
}

void wkspElastiSider::reset(double x, double y, double w, double h) {
    position = bPoint(x, y);
    dimension = bPoint(w, h);
}

void wkspElastiSider::recalcColors() {
    const auto e = resp.lock();
    double h = 210, s = 0, b = 0;
    if (e) mathAndGraphics::toHSB(e->myColor(), h, s, b);
    // Keeps only the elasticker's hue, at saturation 12 and brightness 100, a pale tint; hue 210
    // when it is gone.
    myColor = mathAndGraphics::HSB(h, 12, 100);
}

void wkspElastiSider::recalcExtract() {
    const auto e = resp.lock();
    // Only blank elastickers show an extract; without a text object extract keeps its last value.
    if (!e || !e->isBlank()) return;
    const auto text = std::dynamic_pointer_cast<textObj>(e->attach.src.lock());
    if (!text) return;
    const int at = std::max(1, e->anchor());
    const auto piece = text->copy(at, 50);
    // copy(at, 50) is taken from the anchor, at least 1, and its data joined with spaces; extract
    // is empty when copy gives nothing.
    extract = piece ? piece->xtractData(QStringLiteral(" ")) : QString();
}

void wkspElastiSider::drawAt(uiEvent &event, bGraphics &g, bGraphics *finder, double x, double y,
                             bool asMenuItem) {
    const auto e = resp.lock();
    if (!e) return;
    using namespace globElastikers;
    const double w = dimension.x, h = dimension.y;
    // Linked: the plan label it stands for is still in the plan.
    const wkspPlanLabel *label = nullptr;
    const auto view = std::dynamic_pointer_cast<wkspEditView>(e->myView.lock());
    // Only a non-blank elasticker whose plan label is still in planLabelsNow is drawn as linked.
    if (!e->isBlank() && view) label = view->planLabelFor(e->elastiPlanID);
    double textX = x + marg;
    QString text;
    if (label) {
        const QColor stage = stageColor(label->stage);
        g.setForeColor(Qt::white);
        g.fillRect(x, y, w, h);
        // A quiet label fills the whole box with its stage colour and shows its text in bold;
        // otherwise a stage-coloured number box and divider come first, and the text follows.
        if (label->quiet) {
            g.setForeColor(stage);
            g.fillRect(x, y, w, h);
            g.textSettings(fontName(), fontSize, true, false, false);
            g.setForeColor(Qt::black);
            g.drawStringCropped(label->text, x + marg, y + h * 2 / 3, w - marg - 2, h);
        } else {
            g.textSettings(fontName(), fontSize, true, false, false);
            // The number box is the number's width plus 6: a 20-wide number gives 26.
            const double numberWidth = g.stringWidth(label->number) + 6;
            g.setForeColor(stage);
            g.fillRect(x, y, numberWidth, h);
            g.setForeColor(Qt::black);
            g.drawString(label->number, x + 3, y + h * 2 / 3);
            g.setForeColor(myDarkColor);
            g.drawLine(x + numberWidth, y, x + numberWidth, y + h);
            textX = x + marg + numberWidth + 2;
            text = label->text;
        }
        g.setPen(1);
        g.setForeColor(myDarkColor);
        g.drawRect(x, y, w, h);
    } else {
        // Unlinked: pale body, with a white square on the right holding the elasticker's own
        // colour inset by 3.
        g.setForeColor(myColor);
        g.fillRect(x, y, w - h, h);
        g.setForeColor(Qt::white);
        g.fillRect(x + w - h, y, h, h);
        g.setForeColor(e->myColor());
        g.fillRect(x + w - h + 3, y + 3, h - 6, h - 6);
        g.setPen(1);
        g.setForeColor(myDarkColor);
        g.drawRect(x, y, w, h);
        // Only column labels, not menu items, show the extract, recomputed at each draw.
        if (!asMenuItem && e->isBlank()) {
            recalcExtract();
            text = extract;
        }
    }
    if (finder) {
        // A menu item paints the elasticker's id colour into finder, a column label its own.
        const auto &id = asMenuItem ? e->CLKID : CLKID;
        if (id) {
            finder->setForeColor(id->c);
            finder->fillRect(x, y, w, h);
        }
    }
    if (!text.isEmpty()) {
        // Carriage returns and form feeds become spaces so the text stays on one line.
        text.replace(QChar('\r'), QChar(' ')).replace(QChar('\f'), QChar(' '));
        g.textSettings(fontName(), fontSize, false, false, false);
        g.setForeColor(Qt::black);
        // Unlinked labels stop the text before the colour square.
        const double right = label ? x + w : x + w - h;
        g.drawStringCropped(text, textX, y + h * 2 / 3 + 1, right - textX - 2, h);
    }
    (void)event;
}

void wkspElastiSider::draw(uiEvent &event, bGraphics &g, bGraphics *finder) {
    drawAt(event, g, finder, position.x, position.y, false);
}

bool wkspElastiSider::mouseDown(uiEvent &event) {
    const auto e = resp.lock();
    // A click moves the page to the elasticker; false only when it is gone.
    if (!e) return false;
    e->movePage(event);
    return true;
}

void wkspElastiSider::mouseEnter(uiEvent &event) {
    if (const auto canvas = event.canvas()) canvas->cursor(theCursorUTILS::cursDoigt);
}
