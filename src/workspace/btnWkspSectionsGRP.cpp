// btnWkspSectionsGRP.cpp — the section buttons of the card view groups.
#include "workspace/btnWkspSectionsGRP.h"

#include "canvas/uiCanvas.h"
#include "workspace/wkspDocument.h"
#include "workspace/wkspView.h"

// The base button is built for the first member, or for 0 when the list is empty.
btnWkspSectionsGRP::btnWkspSectionsGRP(const std::shared_ptr<wkspDocument> &doc, const QString &c,
                                       const QString &shadowCode, const std::vector<qint32> &memberIDs,
                                       const QString &label, std::shared_ptr<rollOverDisplay> ro)
    : btnWkspSections(doc, c, shadowCode, memberIDs.empty() ? 0 : memberIDs.front(), label, std::move(ro)) {
    // Each of the three slots takes a member in order; with fewer members the last one repeats,
    // and with none every slot holds 0. For example, members {5, 7} give 5, 7, 7, and a fourth
    // member is never used.
    for (size_t i = 0; i < grpViews.size(); ++i) {
        const size_t from = memberIDs.empty() ? 0 : std::min(i, memberIDs.size() - 1);
        grpViews[i] = bVContext(memberIDs.empty() ? 0 : memberIDs[from], -999);
    }
    // Until isCurrent runs, the button stands for the first member.
    viewRepresented = grpViews[0];
}

bool btnWkspSectionsGRP::isCurrent(uiEvent &event) {
    bool current = false;
    const auto doc = wkspDoc.lock();
    if (const auto shown = doc ? doc->view() : nullptr) {
        for (int i = 0; i < int(grpViews.size()); ++i)
            if (grpViews[size_t(i)].viewID == shown->pID()) {
                // The first matching slot wins, so with two members the repeated third slot never
                // becomes vCUR.
                vCUR = i;
                current = true;
                break;
            }
    }
    // When no member is on screen, vCUR keeps its last value, so the button still points at the
    // member shown last.
    viewRepresented = grpViews[size_t(vCUR)];
    const auto canvas = event.canvas();
    // An open dialog on the event's canvas also makes the button count as current.
    return current || (canvas && canvas->theDialog());
}
