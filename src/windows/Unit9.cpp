#include "windows/Unit9.h"
#include "platform/Widgets.h"

#include <QLabel>

Tmigliori::Tmigliori(TForm1& form1)
    : SecondaryWindow(form1, QStringLiteral("Tmigliori"),
                      QStringLiteral("What to play ..let the wizard help you"))
{
    Label7 = newLabel(this, QStringLiteral("Label7"), QString());
}
