#include "windows/Unit3.h"

Tstat1::Tstat1(TForm1& form1)
    : SecondaryWindow(form1, QStringLiteral("Tstat1"),
                      QStringLiteral("Search for groups of numbers in the past draws. Check if your numbers have been drawn and when"))
{
}
