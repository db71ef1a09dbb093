#pragma once
// Numbers as the windows show them: with the decimal separator of the language the windows
// speak (4,7 in Italian and German), never with a thousands separator. The files the program
// writes, the command line and what the player types keep the point: those go through
// QString::number, not through here.
#include <QLocale>
#include <QString>

// The language whose separators the windows use; until set, the C locale (the point).
void setShownLocale(const QLocale& locale);
QLocale shownLocale();

// `value` in fixed notation with `decimals` digits after the separator.
QString shownDecimal(double value, int decimals);
