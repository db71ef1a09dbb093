/*
 * Keeps one locale for the whole process, built on first use, which setShownLocale replaces and
 * shownDecimal formats with.
 */
#include "base/Shown.h"

namespace {
QLocale& current()
{
    static QLocale locale = [] {
        QLocale c = QLocale::c();
        c.setNumberOptions(QLocale::OmitGroupSeparator);
        return c;
    }();
    return locale;
}
}

void setShownLocale(const QLocale& locale)
{
    QLocale shown = locale;
    // The given locale's own number options are replaced, not added to, so a thousands separator
    // never comes back with it.
    shown.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::OmitLeadingZeroInExponent);
    current() = shown;
}

QLocale shownLocale() { return current(); }

QString shownDecimal(double value, int decimals) { return current().toString(value, 'f', decimals); }
