#pragma once
class QMenuBar;
class QWidget;

// The main window's Language menu: System, English, Italiano, Deutsch. A choice is remembered and
// takes effect at the next start; the menu says so, or that the program already speaks it.
void addLanguageMenu(QMenuBar* bar, QWidget* owner);
