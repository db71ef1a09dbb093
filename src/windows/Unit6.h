#pragma once
#include <QDialog>

class QPushButton;

// The information window, shown modally from the main window's menu (F1).
class Tinfo : public QDialog {
    Q_OBJECT
public:
    explicit Tinfo(QWidget* parent = nullptr);
    QPushButton* closeButton = nullptr;
};
