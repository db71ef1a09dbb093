/*
 * Adds a Language menu to the given menu bar with one checkable entry per choice in Entries,
 * grouped by a QActionGroup so that one is checked at a time. The entry matching the remembered
 * choice starts checked. Triggering an entry remembers it, then tells the user either that the
 * program already speaks that language or that it will from its next start.
 */
#include "main/LanguageMenu.h"
#include "platform/Language.h"
#include "platform/Messages.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

namespace {
// Gives tr() the translation context "LanguageMenu" for the strings in this file.
class LanguageMenu {
    Q_DECLARE_TR_FUNCTIONS(LanguageMenu)
};

// Each language by its own name, as its speakers look for it in a list.
QString nameOf(const QString& code)
{
    // Any code other than "it" or "de" is named English.
    if (code == u"it")
        return QStringLiteral("Italiano");
    if (code == u"de")
        return QStringLiteral("Deutsch");
    return QStringLiteral("English");
}

struct Entry {
    LanguageChoice choice;
    const char* objectName;
};
constexpr Entry Entries[] = {{LanguageChoice::System, "LanguageSystem"},
                             {LanguageChoice::English, "LanguageEnglish"},
                             {LanguageChoice::Italian, "LanguageItalian"},
                             {LanguageChoice::German, "LanguageGerman"}};
}

void addLanguageMenu(QMenuBar* bar, QWidget* owner)
{
    QMenu* menu = bar->addMenu(LanguageMenu::tr("&Language"));
    menu->setObjectName(QStringLiteral("LanguageMenu"));
    auto* group = new QActionGroup(menu);
    const LanguageChoice chosen = chosenLanguage();
    for (const Entry& e : Entries) {
        const QString code = languageCode(e.choice);
        // The System entry names the language it resolves to: if languageCode gives "de", the
        // caption reads "&System (Deutsch)".
        const QString caption = e.choice == LanguageChoice::System ? LanguageMenu::tr("&System (%1)").arg(nameOf(code))
                                                                   : QLatin1Char('&') + nameOf(code);
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(e.objectName));
        action->setCheckable(true);
        action->setChecked(e.choice == chosen);
        group->addAction(action);
        QObject::connect(action, &QAction::triggered, owner, [choice = e.choice, code] {
            rememberLanguage(choice);
            // The choice is stored before this check; a code already in use only changes the
            // wording of the message.
            if (code == languageInUse())
                showMessage(LanguageMenu::tr("Sortivo speaks %1 now; the choice is remembered for the next starts.")
                                .arg(nameOf(code)));
            else
                showMessage(LanguageMenu::tr(
                                "Sortivo will speak %1 from its next start; the windows open now keep their language.")
                                .arg(nameOf(code)));
        });
    }
}
