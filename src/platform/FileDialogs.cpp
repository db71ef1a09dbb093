#include "platform/FileDialogs.h"
#include "platform/Messages.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <utility>

namespace {
FileChooser& chooser()
{
    static FileChooser c;
    return c;
}
}

ScopedFileChooser::ScopedFileChooser(FileChooser c) : Scoped(chooser(), std::move(c)) {}

QString chooseFileToOpen(QWidget* parent, const QString& title, const QString& filter)
{
    if (chooser())
        return chooser()(title);
    return QFileDialog::getOpenFileName(parent, title, QDir::currentPath(), filter);
}

QString chooseFileToSave(QWidget* parent, const QString& title, const QString& suggestedName, const QString& filter,
                         const QString& suffix)
{
    QString name = chooser()
                       ? chooser()(title)
                       : QFileDialog::getSaveFileName(parent, title, QDir::current().filePath(suggestedName), filter);
    if (!name.isEmpty() && QFileInfo(name).suffix().isEmpty())
        name += u'.' + suffix;
    return name;
}

bool saveBytesAs(QWidget* parent, const QString& title, const QString& suggestedName, const QString& filter,
                 const QString& suffix, const QByteArray& bytes)
{
    const QString path = chooseFileToSave(parent, title, suggestedName, filter, suffix);
    if (path.isEmpty())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        showMessage(QStringLiteral("%1 was not written: %2").arg(path, file.errorString()));
        return false;
    }
    return true;
}
