#pragma once
// A panel with a caption that the user clicks like a button: a framed label with a hand cursor
// that reports a click when the left button is pressed and released over it.
#include <QColor>
#include <QLabel>
#include <functional>

class ClickPanel : public QLabel {
    Q_OBJECT
public:
    ClickPanel(QWidget* parent, const QString& name, const QString& caption, const QColor& background);

    // What a screen reader says for the panel, asked again whenever its colours change (the
    // colour may be the state it shows).
    void setSpokenName(std::function<QString(const ClickPanel&)> name);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Space (or Return) on the focused panel clicks it.
    void keyPressEvent(QKeyEvent* event) override;
    // The focused panel shows a dotted frame in its text colour.
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool m_pressed = false;
    std::function<QString(const ClickPanel&)> m_spokenName;
};
