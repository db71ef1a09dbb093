#pragma once
// A small busy sign: a magnifying glass circling over a sheet, eight frames played in a loop.
#include <QTimer>
#include <QWidget>

class BusyAnimation : public QWidget {
    Q_OBJECT
public:
    static constexpr int FrameCount = 8;

    explicit BusyAnimation(QWidget* parent = nullptr);

    // Starts playing from frame 1 and shows the widget, painting the first frame at once.
    void play();
    // Stops on the current frame and hides the widget.
    void stop();
    bool isPlaying() const { return m_timer.isActive(); }
    // 1..FrameCount.
    int frame() const { return m_frame; }
    // Moves on to the next frame; after the last comes the first.
    void advance();

    QSize sizeHint() const override { return {48, 40}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTimer m_timer;
    int m_frame = 1;
};
