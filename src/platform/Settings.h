#pragma once
// The user's settings: the folder file dialogs start in and where the windows were left. They
// live in the user's configuration folder (Sortivo/Sortivo.conf under XDG_CONFIG_HOME).
#include "base/Scoped.h"

#include <QString>
#include <memory>

class QSettings;

std::unique_ptr<QSettings> userSettings();

// Test seam: while one lives, the settings are kept in the INI file `path` instead of the
// user's; the one before it (or the user's) comes back when it ends.
class ScopedSettingsFile : Scoped<QString> {
public:
    explicit ScopedSettingsFile(const QString& path);
};
// The file a ScopedSettingsFile put in place; empty while the user's settings are used.
QString settingsFileInUse();
