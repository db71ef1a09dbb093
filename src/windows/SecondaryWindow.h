#pragma once
#include <QWidget>

class QAbstractButton;
class TForm1;

// A window other than the main one: a top-level widget built the first time anything reaches it
// (WindowSlot), then kept, hidden until shown. A screen reader announces it as a window. Its close box only hides it,
// so it keeps its controls' contents until the program ends. The first time it is shown it takes a size from its
// content and the screen's available area and stands in the centre of it; later it opens where the user left it, also
// after a restart (kept within the screen it opens on now). Escape presses the window's own close button, so it closes
// as that button does.
class SecondaryWindow : public QWidget {
    Q_OBJECT
public:
    SecondaryWindow(TForm1& form1, const QString& className, const QString& caption);
    ~SecondaryWindow() override;
    Q_DISABLE_COPY_MOVE(SecondaryWindow)

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The button Escape presses (the window's "Close"); without one Escape hides the window.
    QAbstractButton* escapeButton = nullptr;
    // The part of the screen the window asks for at least when first shown (charts: most of it).
    double screenShare = 0;

    TForm1& Form1;

private:
    void keepPlace();
    bool m_placed = false;
};
