#pragma once
#include <QDialog>

class QLabel;
class QPushButton;
class TForm1;

// The information window, shown modally from the main window's menu (F1): what the program
// does, its version and licence, the archive it works on, and the way to the publisher's
// other programs.
class Tinfo : public QDialog {
    Q_OBJECT
public:
    explicit Tinfo(TForm1* form1);
    QLabel* Label4 = nullptr;       // the archive's full path and draw count
    QPushButton* Button2 = nullptr; // opens Taltri
    QPushButton* closeButton = nullptr;

    // The program's version as the build names it.
    static QString version();

protected:
    void showEvent(QShowEvent* event) override;

private:
    TForm1* m_form1;
};
