/*
 * Maps each LanguageChoice to the key stored in the user's settings and to a language code, and
 * installs Qt's and the program's translators for a code. The Choices table is the one mapping
 * that every lookup walks. installLanguage records the code it was given, which languageInUse then
 * reports.
 */
#include "platform/Language.h"
#include "base/Shown.h"
#include "platform/Settings.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

#include <memory>
#include <utility>
#include <vector>

namespace {
QString& inUse()
{
    // English until installLanguage first runs.
    static QString code = QStringLiteral("en");
    return code;
}

const QString LanguageKey = QStringLiteral("language");

struct Named {
    LanguageChoice choice;
    const char* key;
};
// The System key is only ever stored, never given out as a language code.
constexpr Named Choices[] = {{LanguageChoice::System, "system"},
                             {LanguageChoice::English, "en"},
                             {LanguageChoice::Italian, "it"},
                             {LanguageChoice::German, "de"}};
}

LanguageChoice chosenLanguage()
{
    const QString key = userSettings()->value(LanguageKey).toString();
    // A missing or unknown stored value falls back to System.
    for (const Named& n : Choices)
        if (key == QLatin1String(n.key))
            return n.choice;
    return LanguageChoice::System;
}

void rememberLanguage(LanguageChoice choice)
{
    for (const Named& n : Choices)
        if (n.choice == choice)
            userSettings()->setValue(LanguageKey, QString::fromLatin1(n.key));
}

QString languageCode(LanguageChoice choice)
{
    for (const Named& n : Choices)
        if (n.choice == choice && choice != LanguageChoice::System)
            return QString::fromLatin1(n.key);
    // The first of the system's languages the program speaks; English when none is.
    for (const QString& name : QLocale::system().uiLanguages()) {
        // Keeps the part before any '-' and then before any '_', lower-cased: "de-CH" gives "de",
        // "it_IT" gives "it".
        QString code = name.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
        for (const Named& n : Choices)
            if (n.choice != LanguageChoice::System && code == QLatin1String(n.key))
                return code;
    }
    return QStringLiteral("en");
}

void installLanguage(const QString& code, bool forWindows)
{
    // The catalogues installed before go first, so that a language replaces the one before it.
    static std::vector<std::unique_ptr<QTranslator>> installed;
    // Each translator is removed from the application before clearing the vector destroys it.
    for (const auto& t : installed)
        QCoreApplication::removeTranslator(t.get());
    installed.clear();
    // Reset first, so that without forWindows the numbers stay in the C locale even after another
    // language.
    setShownLocale(QLocale::c());
    inUse() = code;
    // English is the text in the source, so it needs no catalogue.
    if (code == u"en")
        return;
    // Qt's own texts first, so that the program's catalogue, installed last, is searched first.
    const std::pair<QString, QString> catalogues[] = {
        {QStringLiteral("qt_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)},
        {QStringLiteral("sortivo_") + code, QStringLiteral(":/i18n")}};
    for (const auto& [name, folder] : catalogues) {
        auto t = std::make_unique<QTranslator>();
        // A catalogue that fails to load is skipped without a word: where the system lacks Qt's
        // catalogue, only the program's own texts are translated.
        if (t->load(name, folder) && QCoreApplication::installTranslator(t.get()))
            installed.push_back(std::move(t));
    }
    if (forWindows)
        setShownLocale(QLocale(code));
}

// The code last passed to installLanguage, even when its catalogues failed to load.
QString languageInUse() { return inUse(); }
