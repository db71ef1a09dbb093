#pragma once
// The fair-draw check: every number's frequency and delay over the whole archive beside what a
// fair draw gives, the fairness of the frequencies, the gaps between appearances against the
// geometric law, the longest delays judged among all numbers, the duets never drawn, and a
// verdict that weighs these tests together.
#include "stats/FairnessFigures.h"
#include "windows/SecondaryWindow.h"

class QChartView;
class QLabel;
class QPushButton;
class TextGrid;

class TFairness : public SecondaryWindow {
    Q_OBJECT
public:
    explicit TFairness(TForm1& form1);

    // Rows of FairGrid: the main numbers from row 1, a heading row, then the Euronumbers.
    static int mainRow(int number);
    static int euroRow(int number);

    // Writes the figures into the controls.
    void showFigures(const FairnessFigures::Figures& figures);

    void CloseButtonClick();

    TextGrid* FairGrid = nullptr;
    QLabel* ChiSquareMain = nullptr;
    QLabel* ChiSquareEuro = nullptr;
    QLabel* GapTest = nullptr;
    QLabel* LongestDelayMain = nullptr;
    QLabel* LongestDelayEuro = nullptr;
    QLabel* DuetsNeverDrawn = nullptr;
    QLabel* Verdict = nullptr;
    QLabel* FalseAlarmRate = nullptr;
    QLabel* FairGridCaption = nullptr;
    QPushButton* HelpButton = nullptr;
    QLabel* NoPrediction = nullptr;
    QLabel* DrawsChecked = nullptr;
    QChartView* GapChart = nullptr;
    QPushButton* CloseButton = nullptr;

private:
    void showGaps(const FairnessFigures::PoolFigures& main);
};

// "X² = 51.23, 49 degrees of freedom, p = 0.386"
QString chiSquareText(const FairDraw::Fairness& fairness);
// "Longest delay: 40 draws (number 17). In a fair draw the longest of the 50 delays reaches 40 or
// more in 53.7 % of archives this long."
QString longestDelayText(const FairnessFigures::Longest& longest, FairDraw::Pool pool);
// The verdict's plain words for one failed test.
QString findingText(FairnessFigures::Finding finding);
