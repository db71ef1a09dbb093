#pragma once
#include "windows/SecondaryWindow.h"

class Tdistanze : public SecondaryWindow {
    Q_OBJECT
public:
    explicit Tdistanze(TForm1& form1);
};
