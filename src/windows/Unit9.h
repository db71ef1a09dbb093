#pragma once
#include "windows/SecondaryWindow.h"

#include <array>

class QButtonGroup;
class QLineEdit;
class TextGrid;
class QLabel;
class QPushButton;
class QRadioButton;

// The best-numbers wizard: proposes two rows of five numbers from the draws up to a chosen
// calculation draw, for a chosen balance of delay and frequency, and checks the rows against
// the draws, painting the caught numbers red.
class Tmigliori : public SecondaryWindow {
    Q_OBJECT
public:
    explicit Tmigliori(TForm1& form1);

    void SpeedButton2Click(); // "Calculate"
    void SpeedButton5Click(); // "Back": calculation draw one back, not before record 1
    void SpeedButton6Click(); // "Ahead": calculation draw one ahead, not past the last
    void SpeedButton7Click(); // "Last"
    void BitBtn1Click();      // "Go !": check the calculation draw
    void SpeedButton8Click(); // "Ahead --->": check the next draw
    void SpeedButton9Click(); // "<--- Back": check the previous draw
    void SpeedButton3Click(); // "Close"
    void BackTestClick();     // "Test on past draws"

    // Gives Pa1..Pa5 the button-face colour again.
    void azzeracolori();
    // Paints red each of Pa1..Pa5 whose caption equals a caption of the chosen row(s).
    void controlla();

    // The balance position chosen: 0 (RadioButton4, most delay) .. 6 (RadioButton10).
    int balance() const;

    // The number of the draw the wizard calculates on; the delay calculation reads it in its
    // cut-off mode.
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;             // date of the calculation draw
    std::array<QLabel*, 5> FirstRow{};    // Panel3..Panel7
    std::array<QLabel*, 5> SecondRow{};   // Panel9..Panel13
    QLabel* Padata = nullptr;             // date of the checked draw
    std::array<QLabel*, 5> Pa{};          // Pa1..Pa5: the checked draw's main numbers
    QButtonGroup* Balance = nullptr;      // RadioButton4..RadioButton10, ids 0..6
    QRadioButton* RadioButton1 = nullptr; // "Check first quintet"
    QRadioButton* RadioButton2 = nullptr; // "Check second quintet"
    QRadioButton* RadioButton3 = nullptr; // "Check both quintet"
    QPushButton* SpeedButton2 = nullptr;
    QPushButton* SpeedButton3 = nullptr;
    QPushButton* SpeedButton5 = nullptr;
    QPushButton* SpeedButton6 = nullptr;
    QPushButton* SpeedButton7 = nullptr;
    QPushButton* SpeedButton8 = nullptr;
    QPushButton* SpeedButton9 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    // The wizard's whole record: rows proposed from the draws up to r, checked against draw r + 1,
    // for every r from the number in BackTestFrom on.
    QPushButton* BackTest = nullptr;
    QLineEdit* BackTestFrom = nullptr;
    QLabel* BackTestResult = nullptr;
    QLabel* BackTestVerdict = nullptr;   // better than random picks or not, with p
    QPushButton* BackTestHelp = nullptr; // "What these figures mean"
    TextGrid* BackTestGrid = nullptr;    // rows 0..5 hits: rows with that many, what a fair draw expects

protected:
    // Opening the window before any calculation draw was set moves it to the last draw.
    void showEvent(QShowEvent* event) override;

private:
    void setCalculationDraw();
    void showCheckedDraw();

public:
    QSize sizeHint() const override;

private:
    class QScrollArea* m_scroll = nullptr;
};
