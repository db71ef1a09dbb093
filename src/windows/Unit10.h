#pragma once
#include "windows/PatternWindow.h"
#include "windows/SecondaryWindow.h"

#include <memory>

class BarChart;
class QCheckBox;
class QLineEdit;
class QPushButton;

// Cyclometric distances: delay (blue) and frequency (red) of the duets at each distance over a
// period, as paired horizontal bars labelled with the distance.
class Tdistanze : public SecondaryWindow {
    Q_OBJECT
public:
    explicit Tdistanze(TForm1& form1);
    ~Tdistanze() override;
    Q_DISABLE_COPY_MOVE(Tdistanze)

    void BitBtn1Click(); // "Calculate": distances 2..12
    void Button2Click(); // "Group Distance 2 - 12"
    void Button3Click(); // "Group Distance 16 - 25": distances 13..25
    void Button1Click(); // "Untill last in archive"
    void BitBtn2Click(); // "Close"

    PeriodBox period;
    QLineEdit*& Edit1 = period.Edit1;
    QLineEdit*& Edit2 = period.Edit2;
    QCheckBox* CheckBox1 = nullptr; // "Show delay only"
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    std::unique_ptr<BarChart> chart;
    // "Fair draw": dashed lines at each distance's expected delay (`FairSeries`) and frequency
    // (`FairSeries2`), and tooltips.
    QCheckBox* FairBaseline = nullptr;
    qint64 fairDraws = 0; // draws of the period of the last calculation
    // The chance that a draw holds a duet at the distance shown as bar `index`.
    double fairChance(int series, int index) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Recomputes, then shows the distances first..last.
    void showDistances(int first, int last);
};
