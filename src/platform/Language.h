#pragma once
// The language the program speaks: the system's (as Qt reads LANG, LC_ALL and LANGUAGE), or the
// one the player chose in the Language menu, which is remembered in the user's settings. The
// program's catalogues (Italian, German) are built into it; Qt's own texts (OK, Cancel, the file
// dialogs) come from Qt's catalogues where the system has them.
#include <QString>

class QCoreApplication;

enum class LanguageChoice { System, English, Italian, German };

// What the player chose last (System until anything was chosen).
LanguageChoice chosenLanguage();
void rememberLanguage(LanguageChoice choice);

// The language `choice` comes to on this system: "en", "it" or "de".
QString languageCode(LanguageChoice choice);

// Installs the catalogues of `code` in place of those installed before ("en" installs none). With
// `forWindows` the windows' numbers also take that language's decimal separator. Called at
// start-up before any text is made; windows built before keep the texts they were built with.
void installLanguage(const QString& code, bool forWindows);

// The language whose catalogues are installed now: "en", "it" or "de".
QString languageInUse();
