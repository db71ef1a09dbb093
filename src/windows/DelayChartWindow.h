#pragma once
// What the two delay and frequency chart windows (main numbers and Euronumbers) share: the
// explanation, the chart with its blue delay and red frequency bars, the help text, the
// buttons that change order, colour and print, and the period settings.
#include "stats/FairDraw.h"
#include "windows/SecondaryWindow.h"

#include <QColor>
#include <QStringList>
#include <array>
#include <memory>

class BarChart;
class QButtonGroup;
class QCheckBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The chart's next background colour on "Change background color": white, aqua, the system
// colour of scroll bars, green, black, purple, navy and back to white; any other colour stays.
QColor nextChartBackground(const QColor& current);
// The system colour of scroll bars, as the cycle uses it.
QColor scrollBarColor();

class DelayChartWindow : public SecondaryWindow {
    Q_OBJECT
public:
    struct Texts {
        QString className;
        QString caption;
        QString label1;
        QString chartTitle;
        QStringList help;
    };
    DelayChartWindow(TForm1& form1, const Texts& texts);
    ~DelayChartWindow() override;
    Q_DISABLE_COPY_MOVE(DelayChartWindow)

    // Series 0 is `Series1` (blue, delays), series 1 `Series2` (red, frequencies).
    BarChart* chart = nullptr;

    QFrame* Panel1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* SpeedButton2 = nullptr;
    QPushButton* SpeedButton7 = nullptr;
    QPushButton* SpeedButton3 = nullptr;
    QPushButton* SpeedButton4 = nullptr;
    QPushButton* SpeedButton6 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QGroupBox* RadioGroup1 = nullptr;
    QButtonGroup* RadioGroup1Items = nullptr; // ids are the item indexes
    QFrame* Panel2 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* BitBtn1 = nullptr;

    // "Fair draw": a dashed line `FairSeries` at the frequency a fair draw expects over the period,
    // and tooltips over the bars with a fair draw's figures.
    QCheckBox* FairBaseline = nullptr;
    // The pool the window counts and the draws of the period its bars cover (set by the fill).
    FairDraw::Pool fairPool = FairDraw::MainNumbers;
    qint64 fairDraws = 0;
    // The longest delay of the period among the pool's numbers (set with the fill), and the label
    // beside the "Fair draw" box that judges it among all the pool's delays.
    qint64 fairLongest = 0;
    QLabel* FairLongest = nullptr;
    QPushButton* FairHelp = nullptr; // "What these figures mean"
    void showFairLongest(const std::array<qint16, 91>& delay);
    // The tooltip of a delay (series 0) or frequency (series 1) bar of this value.
    QString fairText(int series, double value) const;

    void SpeedButton2Click(); // background colour
    void SpeedButton3Click(); // Reset
    void SpeedButton4Click(); // Print
    void SpeedButton6Click(); // help
    void SpeedButton7Click(); // change order

protected:
    // Runs this window's calculation (its bars go to `chart`).
    virtual void calculate() = 0;
    // Adds a period item to RadioGroup1 with the next index.
    void addPeriodItem(const QString& caption);
    // The row of buttons, for the windows to add their own.
    QGridLayout* buttonRow = nullptr;
    // The window's main layout, for notes under the controls.
    class QVBoxLayout* mainLayout = nullptr;

private:
    std::unique_ptr<BarChart> m_chart;
    QGridLayout* m_periodItems = nullptr;
};
