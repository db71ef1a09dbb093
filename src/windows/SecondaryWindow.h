#pragma once
#include <QWidget>

class TForm1;

// A window other than the main one: a top-level widget created once at start-up, hidden until
// shown. Its close box only hides it, so it keeps its controls' contents until the program ends.
class SecondaryWindow : public QWidget {
    Q_OBJECT
public:
    SecondaryWindow(TForm1& form1, const QString& className, const QString& caption);

protected:
    TForm1& Form1;
};
