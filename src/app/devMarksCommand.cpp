// devMarksCommand.cpp — the developer console's "marks" command.
#include "app/devMarksCommand.h"

#include "app/devSupport.h"
#include "base/DialogService.h"
#include "docframe/zun.h"
#include "workspace/manuscript/wkspEditView.h"
#include "workspace/wkspDocument.h"
#include "workspace/wkspPlanLabelSource.h"

#include <QFileInfo>

namespace devConsole {

// Takes the language from --lang or from the story, opens the story with scripted dialogs and no
// window, then prints the edit view's marks and the plan's labels. When either view is not of the
// expected type, its lines are left out.
int marksCommand(const QStringList &args, QTextStream &out, QTextStream &err) {
    if (args.size() != 1) {
        err << "usage: marks FILE.pim\n";
        return 2;
    }
    useStoryLanguage(args[0]);
    dialogs::install(std::make_shared<ScriptedDialogs>());
    zun::hooks().makeWindow = nullptr;
    auto doc = std::make_shared<wkspDocument>();
    if (!doc->constructOpen(QFileInfo(args[0]).absoluteFilePath())) {
        err << "marks: cannot read " << args[0] << "\n";
        return 1;
    }
    const auto view = std::dynamic_pointer_cast<wkspEditView>(doc->editView());
    const auto plan = std::dynamic_pointer_cast<wkspPlanLabelSource>(doc->planView());
    // Without a plan view the list is empty, so every elasticker that is not blank prints as
    // "unlinked".
    const std::vector<wkspPlanLabel> labels = plan ? plan->planLabelsInOrder() : std::vector<wkspPlanLabel>();
    // Carriage returns become spaces and simplified() squeezes each run of blanks into one, so a
    // note or label prints on a single line.
    const auto oneLine = [](QString text) { return text.replace(QChar('\r'), QChar(' ')).simplified(); };
    if (view) {
        for (const auto &e : view->elastickersInTextOrder()) {
            QString planned = QStringLiteral("blank");
            if (!e->isBlank()) {
                planned = QStringLiteral("unlinked");
                // The loop does not stop at the first match, so the last label with that ID wins.
                // A quiet label prints its stage counted from one: stage 0 gives "stage1".
                for (const auto &label : labels)
                    if (sameID(label.id, e->elastiPlanID))
                        planned = label.quiet ? QStringLiteral("stage%1").arg(label.stage + 1) : label.number;
            }
            out << "elasticker " << e->anchor() << " " << planned << "\n";
        }
        // Notes are numbered from 1, in noteList order.
        for (size_t i = 0; i < view->noteList.size(); ++i) {
            const auto &note = view->noteList[i];
            out << "note " << i + 1 << " " << note->noteLoc.x << " " << note->noteLoc.y << " "
                << oneLine(note->myEditor->text()) << "\n";
        }
    }
    // Labels print even when there is no edit view.
    for (const auto &label : labels)
        out << "label " << (label.quiet ? QStringLiteral("stage") : label.number) << " " << label.x << " "
            << oneLine(label.text) << "\n";
    return 0;
}

} // namespace devConsole
