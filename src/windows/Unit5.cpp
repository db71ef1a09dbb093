#include "windows/Unit5.h"

Tstat2::Tstat2(TForm1& form1)
    : SecondaryWindow(form1, QStringLiteral("Tstat2"),
                      QStringLiteral("Analytic Sheet showing delay of duet and single numbers"))
{
}
