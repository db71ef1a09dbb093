#include "windows/Unit9.h"

Tmigliori::Tmigliori(TForm1& form1)
    : SecondaryWindow(form1, QStringLiteral("Tmigliori"),
                      QStringLiteral("What to play ..let the wizard help you"))
{
}
