#pragma once
#include "windows/SecondaryWindow.h"

class QLabel;

class Tmigliori : public SecondaryWindow {
    Q_OBJECT
public:
    explicit Tmigliori(TForm1& form1);

    // The number of the draw the wizard calculates on; the delay calculation reads it in its
    // cut-off mode.
    QLabel* Label7 = nullptr;
};
