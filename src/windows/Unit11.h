#pragma once
#include "windows/SecondaryWindow.h"

class Tconsecutivi : public SecondaryWindow {
    Q_OBJECT
public:
    explicit Tconsecutivi(TForm1& form1);
};
