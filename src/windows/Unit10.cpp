#include "windows/Unit10.h"

Tdistanze::Tdistanze(TForm1& form1)
    : SecondaryWindow(form1, QStringLiteral("Tdistanze"),
                      QStringLiteral("Examine most delayed distances to find the best numbers to play"))
{
}
