#include "windows/SecondaryWindow.h"
#include "main/Unit1.h"

SecondaryWindow::SecondaryWindow(TForm1& form1, const QString& className, const QString& caption)
    : QWidget(nullptr, Qt::Window), Form1(form1)
{
    setObjectName(className);
    setWindowTitle(caption);
    setAttribute(Qt::WA_QuitOnClose, false);
}
