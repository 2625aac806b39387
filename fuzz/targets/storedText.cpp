// storedText.cpp — a stored text's block (type 13, with the paragraph and character styles stored in
// it) read as a document's text is, then laid out, drawn, exported as HTML and paginated. A block
// that is refused leaves the text empty; the numbers that reach the layout (width, paragraph tops
// and heights, which a negative spacing may make negative) are finite; pages always move forward;
// and the text, once edited, is written, reads back as the same characters and writes the same
// bytes again.
#include "fuzzTargets.h"

#include "geometry/bGraphics.h"
#include "geometry/bPicture.h"
#include "store/ddDepot.h"
#include "store/ddStream.h"
#include "text/pTextPresenter.h"
#include "text/textLocator.h"
#include "text/textStore.h"

#include <cmath>

namespace fuzzTargets {

namespace {
QString layoutProblem(pTextPresenter &t) {
    if (!std::isfinite(t.width())) return QStringLiteral("the text's width is %1").arg(t.width());
    for (int i = 0; i < int(t.chops.size()); ++i)
        if (!std::isfinite(t.paragTop(i)) || !std::isfinite(t.paragHeight(i)))
            return QStringLiteral("paragraph %1 is laid out at top %2, height %3")
                .arg(i)
                .arg(t.paragTop(i))
                .arg(t.paragHeight(i));
    return {};
}

QString paginationProblem(pTextPresenter &t) {
    textLocator at;
    at.pgiNo = 0;
    at.wrapLine = 0;
    // No page can hold less than one line, and no text here has more lines than characters
    // and paragraphs together.
    const int most = t.length() + int(t.chops.size()) + 2;
    for (int page = 0; page < most; ++page) {
        const int paragraph = at.pgiNo, line = at.wrapLine;
        t.drawInto(nullptr, 0, 0, 400, at);
        if (!at.inactive) return {};
        if (std::make_pair(at.pgiNo, at.wrapLine) <= std::make_pair(paragraph, line))
            return QStringLiteral("page %1 does not move forward from paragraph %2 line %3")
                .arg(page)
                .arg(paragraph)
                .arg(line);
    }
    return QStringLiteral("pagination of %1 characters never ends").arg(t.length());
}
} // namespace

QString storedText(const uint8_t *data, size_t size) {
    static const bool registered = textUtils::registerValueClasses();
    (void)registered;
    auto depot = std::make_shared<ddDepot>();
    ddStreamReader in(bytesOf(data, size));
    pTextPresenter t;
    if (!t.serializeREAD(*depot, qint32(size), &in))
        return t.length() == 0 ? QString() : QStringLiteral("a refused text kept characters");
    if (QString problem = layoutProblem(t); !problem.isEmpty()) return problem;
    auto picture = bPicture::create(300, 200);
    bGraphics g(picture->surface());
    t.draw(g, 5, 5);
    (void)t.exportAsHTML();
    if (QString problem = paginationProblem(t); !problem.isEmpty()) return problem;

    t.paste(0, 0, QStringLiteral("Pim "), nullptr);
    t.paste(t.length(), 0, QStringLiteral("\rend"), nullptr);
    if (QString problem = layoutProblem(t); !problem.isEmpty()) return QStringLiteral("edited: ") + problem;
    ddStreamWriter out;
    if (!t.serializeWRITE(*depot, out) || !out.ok()) return QStringLiteral("the edited text cannot be written");
    const QByteArray written = out.data();
    ddStreamReader back(written);
    pTextPresenter again;
    if (!again.serializeREAD(*depot, qint32(written.size()), &back))
        return QStringLiteral("the edited text, written, does not read back");
    if (again.xtractData(QStringLiteral("\r")) != t.xtractData(QStringLiteral("\r")))
        return QStringLiteral("the edited text reads back with other characters");
    ddStreamWriter twice;
    if (!again.serializeWRITE(*depot, twice) || twice.data() != written)
        return QStringLiteral("the edited text, read back, writes other bytes");
    return {};
}

} // namespace fuzzTargets
