#include "windows/Unit4.h"

Taggiorna::Taggiorna(TForm1& form1)
    : SecondaryWindow(form1, QStringLiteral("Taggiorna"),
                      QStringLiteral("Update archive by hand"))
{
}
