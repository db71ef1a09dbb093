#pragma once
// A panel with a caption that the user clicks like a button: a framed label with a hand cursor
// that reports a click when the left button is pressed and released over it. Panels that are
// toggles (a rule says when one is checked) are read by a screen reader as toggle buttons with
// their state, and can be pressed from the accessibility layer. Panels of one grid layout are
// one stop of Tab: the arrow keys move between them as in the grid, Space presses.
#include <QColor>
#include <QLabel>
#include <functional>

class ClickPanel : public QLabel {
    Q_OBJECT
public:
    ClickPanel(QWidget* parent, const QString& name, const QString& caption, const QColor& background);

    // Makes the panel a toggle, checked while `checked` holds; asked again whenever its colours
    // change (the colour may be the state it shows).
    void setCheckedRule(std::function<bool(const ClickPanel&)> checked);
    bool isToggle() const { return bool(m_checked); }
    bool isChecked() const { return m_checked && m_checked(*this); }

    // Reports a click, as the mouse and the keyboard do.
    void press() { emit clicked(); }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Space (or Return) on the focused panel clicks it; the arrows move to the next panel.
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    // The focused panel shows a dotted frame in its text colour.
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The panel beside this one in the parent's grid, in the direction of the arrow key.
    ClickPanel* neighbour(int key) const;

    bool m_pressed = false;
    bool m_wasChecked = false;
    std::function<bool(const ClickPanel&)> m_checked;
};
