// devCardsCommand.cpp — "pim --dev cards" and "pim --dev import".
#include "app/devCardsCommand.h"

#include "app/devSupport.h"

#include "base/DialogService.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "docframe/zun.h"
#include "docframe/zunFldChoice.h"
#include "docframe/zunFldImage.h"
#include "docframe/zunFldText.h"
#include "workspace/cards/wkspCards.h"
#include "workspace/cards/wkspLiDBView.h"
#include "workspace/wkspDocument.h"

#include <QFileInfo>

namespace devConsole {
namespace {
// Dialogs go to err, and each question takes its action. The hook is cleared so that opening makes
// no window. Answers null when constructOpen fails.
std::shared_ptr<wkspDocument> openQuietly(const QString &file, QTextStream &err) {
    useStoryLanguage(file);
    dialogs::install(std::make_shared<consoleDialogs>(err, 1)); // questions take their action
    zun::hooks().makeWindow = nullptr;
    auto doc = std::make_shared<wkspDocument>();
    if (!doc->constructOpen(QFileInfo(file).absoluteFilePath())) return nullptr;
    return doc;
}

// A field that is neither a choice field nor an image field is reported as "mFDT".
QString kindOf(const zunField &f) {
    if (dynamic_cast<const zunFldChoice *>(&f)) return QStringLiteral("mFDC");
    if (dynamic_cast<const zunFldImage *>(&f)) return QStringLiteral("mFDI");
    return QStringLiteral("mFDT");
}

// Five characters in a fixed order: dontEdit, dontSelect, doClearUnderneath, hidden, autoSearch. A
// field that is only hidden gives "00010".
QString flagsOf(const zunField &f) {
    QString s;
    for (bool b : {f.dontEdit, f.dontSelect, f.doClearUnderneath, f.hidden, f.autoSearch})
        s += b ? QLatin1Char('1') : QLatin1Char('0');
    return s;
}

QString valueOf(const zunField &f) {
    if (const auto *img = dynamic_cast<const zunFldImage *>(&f)) {
        // The image is converted to ARGB32 first, so that the 16-bit checksum is taken over the
        // same pixel layout whatever the stored format. A null image gives "none" followed by the
        // mode.
        const QImage pic = img->image().convertToFormat(QImage::Format_ARGB32);
        const QString mode = img->squeezed() ? QStringLiteral("squeezed") : QStringLiteral("actual size");
        if (pic.isNull()) return QStringLiteral("none ") + mode;
        const auto sum =
            qChecksum(QByteArrayView(reinterpret_cast<const char *>(pic.constBits()), pic.sizeInBytes()));
        return QStringLiteral("%1x%2 %3 %4").arg(pic.width()).arg(pic.height()).arg(sum).arg(mode);
    }
    QString v = f.value();
    // CR and LF each become a literal backslash-n, so "a\r\nb" prints as a, two backslash-n pairs,
    // then b, and each field stays on one line.
    v.replace(QLatin1Char('\r'), QLatin1String("\\n"));
    v.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return v;
}
} // namespace

// The "cannot read" line is written only when no dialog has already told err something during the
// open.
int cardsCommand(const QStringList &args, QTextStream &out, QTextStream &err) {
    if (args.size() != 2) {
        err << "usage: pim --dev cards FILE.pim KEY\n";
        return 2;
    }
    const int toldBefore = consoleDialogs::toldCount();
    const auto doc = openQuietly(args[0], err);
    if (!doc) {
        if (consoleDialogs::toldCount() == toldBefore) err << "cards: cannot read " << args[0] << "\n";
        return 1;
    }
    const auto view = wkspCards::cardView(*doc, args[1]);
    if (!view) {
        err << "cards: no card view " << args[1] << " in " << args[0] << "\n";
        return 1;
    }
    // One tab-separated line per field: the card number counting from 1, the tag, the kind, the
    // flags and the value. Null fields are skipped. The last line gives the current page and the
    // tags of the selected items that are fields, joined by commas.
    for (int i = 0; i < view->stack->recordCount(); ++i) {
        const auto card = view->stack->record(i);
        for (int j = 0; j < card->fieldCount(); ++j)
            if (const auto f = card->field(j))
                out << (i + 1) << '\t' << f->tag() << '\t' << kindOf(*f) << '\t' << flagsOf(*f) << '\t'
                    << valueOf(*f) << '\n';
    }
    QStringList selected;
    for (const auto &s : view->selection->spList)
        if (const auto f = std::dynamic_pointer_cast<zunField>(s)) selected << f->tag();
    out << "page\t" << view->currentPage() << "\tselection\t" << selected.join(QLatin1Char(',')) << '\n';
    return 0;
}

// The third argument picks the import kind passed to importRecords: "cards" is 3 and "words" is 4.
// Any other word gets the usage line and 2.
int importCommand(const QStringList &args, QTextStream &out, QTextStream &err) {
    if (args.size() != 4 || (args[2] != QLatin1String("cards") && args[2] != QLatin1String("words"))) {
        err << "usage: pim --dev import FILE.pim OTHER.pim cards|words OUT.pim\n";
        return 2;
    }
    const int toldBefore = consoleDialogs::toldCount();
    // Gives 1, and writes its line only when no dialog has already told err something since the
    // command began.
    const auto failed = [&](const QString &line) {
        if (consoleDialogs::toldCount() == toldBefore) err << "import: " << line << "\n";
        return 1;
    };
    const auto doc = openQuietly(args[0], err);
    if (!doc) return failed("cannot read " + args[0]);
    const auto canvas = offscreenCanvas(doc);
    if (!doc->importRecords(QFileInfo(args[1]).absoluteFilePath(), args[2] == QLatin1String("cards") ? 3 : 4))
        return failed("nothing imported from " + args[1]);
    const QString path = QFileInfo(args[3]).absoluteFilePath();
    if (!doc->saveAsPath(path)) return failed("not written: " + path);
    // After the save, prints the record count of each listed zone that has a card view, in this
    // order; zones without one are skipped.
    for (const char *zone : {"zon3a", "zon3c", "zon3b", "zon4a", "zon4b"})
        if (const auto v = wkspCards::cardView(*doc, zone))
            out << zone << '\t' << v->stack->recordCount() << '\n';
    out << "written: " << path << '\n';
    return 0;
}

} // namespace devConsole
