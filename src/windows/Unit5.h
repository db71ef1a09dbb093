#pragma once
// The analytic sheet: a grid of the single numbers or the duets grouped by delay, with the date
// they last came out, over the whole archive; printable as lines of text.
#include "stats/AnalyticSheet.h"
#include "windows/SecondaryWindow.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class TextGrid;

class Tstat2 : public SecondaryWindow {
    Q_OBJECT
public:
    explicit Tstat2(TForm1& form1);

    void SpeedButton1Click(); // Single numbers
    void SpeedButton2Click(); // Duet
    void SpeedButton3Click(); // Help
    void SpeedButton4Click(); // Close
    void SpeedButton5Click(); // Print
    void Button1Click();      // About the printing
    void StringGrid1MouseUp(int column, int row);
    void FormClose();

    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QPushButton* SpeedButton1 = nullptr;
    QPushButton* SpeedButton2 = nullptr;
    QPushButton* SpeedButton3 = nullptr;
    QPushButton* SpeedButton4 = nullptr;
    QPushButton* FairHelp = nullptr; // "What these figures mean", beside the fair-draw columns
    QPushButton* SpeedButton5 = nullptr;
    QPushButton* Button1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPlainTextEdit* Memo2 = nullptr;
    TextGrid* StringGrid1 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void emptyGrid();
    void setHeader(const QString& middle);
    // Rows 1.. of the grid, in order: the delay, the numbers or duets, the date.
    void fillRows(const std::vector<AnalyticSheet::Row>& rows);
};
