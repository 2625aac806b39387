// zun.h — program-wide helpers of the document framework: the document file's dialog filter
// and the hooks by which documents reach the layer that
// creates their windows and keeps the list of open documents.
#pragma once
#include <QString>
#include <functional>
#include <memory>

class someParams;
class uiEvent;
class zunDocument;
class zunWindowHost;

namespace zun {

// The document file's extension and type; start-up hands them to the store's files.
inline const QString documentFileExtension = QStringLiteral(".pim");
inline const QString documentFileType = QStringLiteral("document/pim");

// Set when the application is asked to quit; cleared again when the user cancels the quit in a
// document's save question. Windows that normally hide instead of closing close for real while set.
inline bool duringApplicationQuitting = false;

QString docFileFilter(); // for the open and save dialogs, in the interface language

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
    // The document was written to its own file.
    std::function<void(zunDocument &doc)> documentSaved;
    // The window of the front document, of those whose window is shown.
    std::function<std::shared_ptr<zunWindowHost>()> frontDocWindow;
};

Hooks &hooks();

// The first open document window in the platform's window order; none when no window is open.
std::shared_ptr<zunWindowHost> frontDocWindow();

// The scratch style query the style commands fill and apply (made at start-up, or when first used).
inline std::shared_ptr<someParams> styleQuery;
void createStyleQuery();
// Format menu: on the view shown in event's canvas (which hands it to its focused editor), turns the
// style name ("bold", "italic", "underline") on when it is off and off when it is on; the plain
// text command turns all three off. Nothing happens when no view is shown.
void toggleSomeStyle(uiEvent &event, const QString &name);
void toggleNoStyle(uiEvent &event);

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
