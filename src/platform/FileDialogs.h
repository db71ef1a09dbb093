#pragma once
#include "base/Scoped.h"
// The file dialogs of import, export and the save actions of charts, grids and reports.
#include <QByteArray>
#include <QString>
#include <functional>

class QWidget;

// The folder a file dialog starts in: the folder of the last file chosen in any of them, also
// after a restart; at first the user's Documents folder where it exists, else the home folder.
QString dialogFolder();

// The file the user picks to read; empty when the dialog is cancelled.
QString chooseFileToOpen(QWidget* parent, const QString& title, const QString& filter);
// The file the user names to write; empty when cancelled. A name given without a suffix gets
// `suffix` ("csv", "png", ...).
QString chooseFileToSave(QWidget* parent, const QString& title, const QString& suggestedName, const QString& filter,
                         const QString& suffix);

// Asks for a file name as chooseFileToSave does and writes `bytes` there in one step; a write
// that fails is reported in the message box. False when nothing was written.
bool saveBytesAs(QWidget* parent, const QString& title, const QString& suggestedName, const QString& filter,
                 const QString& suffix, const QByteArray& bytes);

// Test seam: while one lives, no dialog is shown and every dialog answers with what its chooser
// returns for the dialog's title (empty: cancelled); the one before it (or the dialogs) comes
// back when it ends.
using FileChooser = std::function<QString(const QString& title)>;
class ScopedFileChooser : Scoped<FileChooser> {
public:
    explicit ScopedFileChooser(FileChooser chooser);
};
