#pragma once
// A panel with a caption that the user clicks like a button: a framed label with a hand cursor
// that reports a click when the left button is pressed and released over it.
#include <QColor>
#include <QLabel>

class ClickPanel : public QLabel {
    Q_OBJECT
public:
    ClickPanel(QWidget* parent, const QString& name, const QString& caption, const QColor& background);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Space (or Return) on the focused panel clicks it.
    void keyPressEvent(QKeyEvent* event) override;
    // The focused panel shows a dotted frame in its text colour.
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_pressed = false;
};
