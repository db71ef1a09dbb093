#include "windows/Unit11.h"

Tconsecutivi::Tconsecutivi(TForm1& form1)
    : SecondaryWindow(form1, QStringLiteral("Tconsecutivi"),
                      QStringLiteral("Consecutive numbers. Delay of duet drawn in the  quintet   (the first 5 numbers drawn in the game)"))
{
}
