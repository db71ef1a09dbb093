#pragma once
// "What these figures mean": the help page behind every fair-draw figure, written for a player,
// shown in a browser over the page the program carries as a resource.
#include "windows/SecondaryWindow.h"

#include <QUrl>

class QLocale;
class QPushButton;
class QTextBrowser;

class TFiguresHelp : public SecondaryWindow {
    Q_OBJECT
public:
    explicit TFiguresHelp(TForm1& form1);

    // Shows the page at the section named `anchor` ("delay", "longest", "verdict", "wizard", ...).
    void showSection(const QString& anchor);

    QTextBrowser* HelpText = nullptr;
    QPushButton* CloseButton = nullptr;
};

// The page in `language`: Italian and German have their own, every other language reads English.
QUrl figuresHelpPage(const QLocale& language);

// A "What these figures mean" button that opens the help page at `anchor`.
QPushButton* newFiguresHelpButton(QWidget* parent, TForm1& form1, const QString& name, const QString& anchor);
