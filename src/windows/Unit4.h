#pragma once
#include "windows/SecondaryWindow.h"

class Taggiorna : public SecondaryWindow {
    Q_OBJECT
public:
    explicit Taggiorna(TForm1& form1);
};
