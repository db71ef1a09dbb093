#pragma once
#include "windows/SecondaryWindow.h"

class Tmigliori : public SecondaryWindow {
    Q_OBJECT
public:
    explicit Tmigliori(TForm1& form1);
};
