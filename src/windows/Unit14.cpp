#include "windows/Unit14.h"

TRitardieuro::TRitardieuro(TForm1& form1)
    : SecondaryWindow(form1, QStringLiteral("TRitardieuro"),
                      QStringLiteral("Delay and Frequency in Euro Numbers...last two numbers in draw"))
{
}
