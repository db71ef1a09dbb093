/*
 * Gives each caller a new QSettings: in INI format on the file a ScopedSettingsFile set, otherwise
 * the user's native settings for Sortivo. The path is one function-local static shared by both.
 */
#include "platform/Settings.h"

#include <QSettings>

namespace {
QString& redirected()
{
    static QString path;
    return path;
}
}

ScopedSettingsFile::ScopedSettingsFile(const QString& path) : Scoped(redirected(), path) {}

QString settingsFileInUse() { return redirected(); }

std::unique_ptr<QSettings> userSettings()
{
    if (!redirected().isEmpty())
        return std::make_unique<QSettings>(redirected(), QSettings::IniFormat);
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Sortivo"),
                                       QStringLiteral("Sortivo"));
}
