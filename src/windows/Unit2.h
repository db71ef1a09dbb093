#pragma once
#include "windows/SecondaryWindow.h"

class Tritardi : public SecondaryWindow {
    Q_OBJECT
public:
    explicit Tritardi(TForm1& form1);
};
