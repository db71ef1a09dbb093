#include "main/Application.h"
#include "main/Unit1.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Sortivo"));
    SortivoWindows windows;
    TForm1& form1 = windows.Form1();
    form1.adjustSize();
    if (QScreen* screen = form1.screen())
        form1.move(screen->availableGeometry().center() - form1.rect().center());
    form1.show();
    return app.exec();
}
