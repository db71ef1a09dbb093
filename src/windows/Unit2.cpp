#include "windows/Unit2.h"

Tritardi::Tritardi(TForm1& form1)
    : SecondaryWindow(form1, QStringLiteral("Tritardi"),
                      QStringLiteral("Delay and Frequency of Numbers in Vintara Draws"))
{
}
