// zun.h — program-wide helpers of the document framework: the document file's dialog filter,
// the format version, and the hooks by which documents reach the layer that
// creates their windows and keeps the list of open documents.
#pragma once
#include "base/appIdentity.h" // zun::duringApplicationQuitting, documentFileExtension, documentFileType

#include <QString>
#include <functional>
#include <memory>

class zunDocument;
class zunWindowHost;

namespace zun {

QString docFileFilter(); // for the open and save dialogs

// The format version written into documents, as text and as an integer (major×10000+minor×100+fix).
QString theDocumentFormatVersion(); // "01.00.00"
int docVersionBigInt();             // 10000
// "1.2.3" → 10203; missing or non-numeric parts count as 0.
int versionToInt(const QString &version);

// Two paths name the same file the way this platform's file system compares names.
bool samePath(const QString &a, const QString &b);

// Hooks the application layer installs; with none installed documents have no window and
// nothing else is open.
struct Hooks {
    // Makes the window of a document (and attaches the document to it).
    std::function<std::shared_ptr<zunWindowHost>(const std::shared_ptr<zunDocument> &)> makeWindow;
    // Another open document than doc is linked to path.
    std::function<bool(const QString &path, const zunDocument *doc)> fileOpenElsewhere;
    // After Save As: the registry records the new file and renames the Window menu entry.
    std::function<void(zunDocument &doc)> documentChangeName;
    // How many documents are open (for the default window position).
    std::function<int()> openDocumentCount;
    // Shows (true) or hides (false) the progress window while a document is read or written.
    std::function<void(bool show)> showProgressWindow;
};

Hooks &hooks();

// Shows the progress window for as long as it lives.
class progressWindowShown {
public:
    progressWindowShown() {
        if (hooks().showProgressWindow) hooks().showProgressWindow(true);
    }
    ~progressWindowShown() {
        if (hooks().showProgressWindow) hooks().showProgressWindow(false);
    }
    progressWindowShown(const progressWindowShown &) = delete;
    progressWindowShown &operator=(const progressWindowShown &) = delete;
};

} // namespace zun
