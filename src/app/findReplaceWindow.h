// findReplaceWindow.h — the small find and replace window: what to look for, what to put instead,
// and the two buttons. It drives the one shared search of the front document (zunFind) and floats
// above the document windows without blocking them; closing it only hides it.
#pragma once
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

class FindReplace : public QWidget {
    Q_OBJECT
public:
    explicit FindReplace(QWidget *parent = nullptr);

    QLabel *forLabel, *withLabel;
    QLineEdit *SearchFor, *ReplaceWith;
    QPushButton *btnSearch, *btnReplace;

    // Find needs something to look for; Replace also needs something to put instead.
    void updateFields();
    // Top 120, its right edge 8 pixels from the right of the available screen.
    void placeOnScreen();
    // At the top right of the front document window, under its tool bar; on the screen as above
    // without one.
    void placeOverFrontWindow();
    // Shown and in front, the search field ready for typing; placed over the front document window
    // when it was hidden.
    void showAndFocus();
    // Where it stands over the front document window's canvas, in the canvas's pixels; empty when
    // hidden or beside it.
    QRect areaOverFrontCanvas() const;

protected:
    void closeEvent(QCloseEvent *event) override;
    // Escape closes it, as it closes a dialog.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void SearchFor_TextChange(const QString &text);
    void ReplaceWith_TextChange(const QString &text);
};

namespace globApp {
FindReplace &findReplaceWindow(); // made when first asked for
bool hasFindReplaceWindow();
void placeFindReplaceWindow();  // start-up
void showFindReplaceWindow();   // Edit ▸ Find…
void releaseFindReplaceWindow(); // the application closes
} // namespace globApp
