#pragma once
#include "windows/SecondaryWindow.h"

class Tstat2 : public SecondaryWindow {
    Q_OBJECT
public:
    explicit Tstat2(TForm1& form1);
};
