/*
 * Shows the open and save dialogs, or asks the test chooser in their place while one is installed.
 * Every chosen file's folder is stored under one settings key, so the next dialog of either kind
 * starts there. saveBytesAs chains chooseFileToSave with the write and reports a failed write in
 * the message box.
 */
#include "platform/FileDialogs.h"
#include "base/Files.h"
#include "platform/Messages.h"
#include "platform/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <utility>

namespace {
FileChooser& chooser()
{
    // Empty until a ScopedFileChooser puts its function here; empty means the real dialogs are
    // shown.
    static FileChooser c;
    return c;
}

const QString FolderKey = QStringLiteral("dialogs/folder");

// The next dialog starts where this file was chosen.
QString remembered(const QString& path)
{
    // A cancelled dialog gives an empty path, which keeps the folder stored before.
    if (!path.isEmpty())
        userSettings()->setValue(FolderKey, QFileInfo(path).absolutePath());
    return path;
}
}

ScopedFileChooser::ScopedFileChooser(FileChooser c) : Scoped(chooser(), std::move(c)) {}

QString dialogFolder()
{
    QString last = userSettings()->value(FolderKey).toString();
    // A remembered folder that no longer exists is skipped.
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

QString chooseFileToOpen(QWidget* parent, const QString& title, const QString& filter)
{
    // The chooser is given only the title; parent and filter go unused.
    if (chooser())
        return remembered(chooser()(title));
    return remembered(QFileDialog::getOpenFileName(parent, title, dialogFolder(), filter));
}

QString chooseFileToSave(QWidget* parent, const QString& title, const QString& suggestedName, const QString& filter,
                         const QString& suffix)
{
    QString name =
        chooser() ? chooser()(title)
                  : QFileDialog::getSaveFileName(parent, title, QDir(dialogFolder()).filePath(suggestedName), filter);
    remembered(name);
    // Only a name with no suffix at all is changed: "report" with suffix "csv" becomes
    // "report.csv", "report.txt" stays.
    if (!name.isEmpty() && QFileInfo(name).suffix().isEmpty())
        name += u'.' + suffix;
    return name;
}

bool saveBytesAs(QWidget* parent, const QString& title, const QString& suggestedName, const QString& filter,
                 const QString& suffix, const QByteArray& bytes)
{
    const QString path = chooseFileToSave(parent, title, suggestedName, filter, suffix);
    // Cancelled: nothing written and no message.
    if (path.isEmpty())
        return false;
    QString why;
    if (!Files::writeInto(path, bytes, why)) {
        //: %1 is the file, %2 the reason
        showMessage(QCoreApplication::translate("FileDialogs", "%1 was not written: %2").arg(path, why));
        return false;
    }
    return true;
}
