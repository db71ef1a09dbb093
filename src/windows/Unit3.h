#pragma once
#include "windows/SecondaryWindow.h"

class Tstat1 : public SecondaryWindow {
    Q_OBJECT
public:
    explicit Tstat1(TForm1& form1);
};
