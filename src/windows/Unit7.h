#pragma once
#include "windows/SecondaryWindow.h"

// A short description of the publisher's other programs.
class Taltri : public SecondaryWindow {
    Q_OBJECT
public:
    explicit Taltri(TForm1& form1);
};
