#pragma once
// The group search window: pick numbers out of 1..50 by hand or with one-click presets, then
// list the draws in which enough of them came out, with the group's frequency and delays.
#include "windows/SecondaryWindow.h"

#include <array>
#include <initializer_list>

class BusyAnimation;
class ClickPanel;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class ReportBox;

class Tstat1 : public SecondaryWindow {
    Q_OBJECT
public:
    explicit Tstat1(TForm1& form1);

    // Toggle one number: aqua (not selected) and white (selected) swap; other colours stay.
    void pClick(int number);

    // Presets: each clears the selection first, then selects its numbers.
    void SpeedButton1Click();  // 1..10
    void SpeedButton2Click();  // 11..20
    void SpeedButton3Click();  // 21..30
    void SpeedButton4Click();  // 31..40
    void SpeedButton5Click();  // 41..50
    void SpeedButton10Click(); // numbers ending with 1
    void SpeedButton11Click(); // ... with 2
    void SpeedButton12Click();
    void SpeedButton13Click();
    void SpeedButton14Click();
    void SpeedButton15Click();
    void SpeedButton16Click();
    void SpeedButton17Click();
    void SpeedButton18Click(); // ... with 9
    void SpeedButton19Click(); // ... with 0
    void SpeedButton25Click(); // even
    void SpeedButton26Click(); // odd

    void SpeedButton20Click(); // Reset
    void SpeedButton21Click(); // Start searching
    void SpeedButton22Click(); // Close
    void SpeedButton23Click(); // Help
    void SpeedButton24Click(); // Print

    // Controls (object names as the tests find them).
    std::array<ClickPanel*, 51> p{}; // p[1] .. p[50]; p[0] is unused
    QFrame* Panel1 = nullptr;
    std::array<QToolButton*, 5> RowPresets{};     // SpeedButton1 .. SpeedButton5
    std::array<QToolButton*, 10> ColumnPresets{}; // SpeedButton10 .. SpeedButton19
    QPushButton* SpeedButton20 = nullptr;
    QPushButton* SpeedButton25 = nullptr;
    QPushButton* SpeedButton26 = nullptr;
    QLabel* Label10 = nullptr; // the heading
    QLabel* Label11 = nullptr;
    ReportBox* re1 = nullptr;
    QPushButton* SpeedButton21 = nullptr;
    QPushButton* SpeedButton24 = nullptr;
    QFrame* Panel3 = nullptr;
    QLabel* Label6 = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton4 = nullptr;
    QFrame* Panel2 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label5 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLabel* Label7 = nullptr;
    QLineEdit* Edit5 = nullptr;
    // What a fair draw gives beside them: the expected frequency and the chance of the actual
    // delay or more (%).
    QLabel* LabelExpected = nullptr;
    QLineEdit* EditExpected = nullptr;
    QLabel* LabelChance = nullptr;
    QLineEdit* EditChance = nullptr;
    QPushButton* FairHelp = nullptr; // "What these figures mean"
    BusyAnimation* Animate1 = nullptr;
    QLabel* Label15 = nullptr;
    QPushButton* SpeedButton23 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* SpeedButton22 = nullptr;

    // The whole content, with room for the scroll bar it may need.
    QSize sizeHint() const override;

private:
    class QScrollArea* m_scroll = nullptr;
    // Searching: the start button disabled and the animation playing; ready: the opposite.
    void setSearching(bool searching);
    void buildWindow();
    QFrame* buildNumberGrid();
    QFrame* buildPeriodPanel();
    QFrame* buildMinimumPanel();
    QWidget* buildResults();
    void select(std::initializer_list<int> numbers);
    void selectEvery(int first, int step, int last);
};
