#pragma once
#include "windows/SecondaryWindow.h"

class TRitardieuro : public SecondaryWindow {
    Q_OBJECT
public:
    explicit TRitardieuro(TForm1& form1);
};
