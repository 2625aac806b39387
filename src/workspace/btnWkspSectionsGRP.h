// btnWkspSectionsGRP.h — the section button of a group of card views: it stands for the member
// shown last (the first one at the start), so pressing it goes back to where the pupil was in
// that group.
#pragma once
#include "workspace/btnWkspSections.h"

class btnWkspSectionsGRP : public btnWkspSections {
public:
    // Two or three members; with two the third slot repeats the second.
    btnWkspSectionsGRP(const std::shared_ptr<wkspDocument> &doc, const QString &code,
                       const QString &shadowCode, const std::vector<qint32> &memberIDs, const QString &label,
                       std::shared_ptr<rollOverDisplay> rollover);

    std::array<bVContext, 3> grpViews;
    int vCUR = 0; // the member shown last

    // Also current while any member is on screen, which becomes the member shown last.
    bool isCurrent(uiEvent &event) override;
};
