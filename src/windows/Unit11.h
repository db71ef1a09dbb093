#pragma once
#include "windows/PatternWindow.h"
#include "windows/SecondaryWindow.h"

#include <memory>

class BarChart;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

// Consecutive groups: the delay of duet of every run of 2..9 consecutive numbers over a
// period, as horizontal bars labelled with the group's first number, block by block.
class Tconsecutivi : public SecondaryWindow {
    Q_OBJECT
public:
    explicit Tconsecutivi(TForm1& form1);
    ~Tconsecutivi() override;
    Q_DISABLE_COPY_MOVE(Tconsecutivi)

    void BitBtn1Click(); // "Calculate": groups 1..19
    void Button2Click(); // "Block 1 - 15"
    void Button3Click(); // "Block 16 - 30"
    void Button4Click(); // "Block 31 - 50": up to the last whole group
    void Button1Click(); // "Untill last in archive"
    void BitBtn2Click(); // "Close"

    QGroupBox* RadioGroup1 = nullptr;
    QButtonGroup* RadioGroup1Items = nullptr; // ids 0..7: "2 num" .. "9 num"
    PeriodBox period;
    QLineEdit*& Edit1 = period.Edit1;
    QLineEdit*& Edit2 = period.Edit2;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;
    std::unique_ptr<BarChart> chart;
    // "Fair draw": the dashed line `FairSeries` at each group's expected delay, and tooltips.
    QCheckBox* FairBaseline = nullptr;
    qint64 fairDraws = 0; // draws of the period of the last calculation
    // The chance that a draw holds a duet of the group shown as bar `index`.
    double fairChance(int index) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    static constexpr int LastWholeGroup = 0;
    // Recomputes, then shows groups first..last (LastWholeGroup: up to 50 - span).
    void showGroups(int first, int last);
};
