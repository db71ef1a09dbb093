// Where the archive comes from: the first-start panel shown while the working folder holds no
// archive, the status line with the archive's path and draw count, and the main menu's import
// and export of draws.
#include "archive/ArchiveLock.h"
#include "archive/SimulatedDraws.h"
#include "archive/Versions.h"
#include "base/Files.h"
#include "main/ArchiveTransfer.h"
#include "main/Unit1.h"
#include "platform/FileDialogs.h"
#include "platform/Guard.h"
#include "platform/Messages.h"
#include "platform/Widgets.h"
#include "windows/ImportWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>
#include <algorithm>

// Wraps whatever central widget is set when this runs in a new one, with the hidden first-start
// panel above it. It also adds the status line's label and puts the Archive menu before the first
// menu already on the bar. Every later call to centralWidget() gets the wrapper, not the old
// content.
void TForm1::buildArchiveTools()
{
    // The first-start panel goes above everything else the window shows.
    QWidget* centre = takeCentralWidget();
    auto* outer = new QWidget(this);
    outer->setObjectName(QStringLiteral("Outer"));
    auto* stack = new QVBoxLayout(outer);
    stack->setContentsMargins(0, 0, 0, 0);

    FirstStart = newFrame(outer, QStringLiteral("FirstStart"));
    FirstStart->setFrameShape(QFrame::StyledPanel);
    auto* panel = new QVBoxLayout(FirstStart);
    auto* title =
        newLabel(FirstStart, QStringLiteral("FirstStartTitle"), tr("There is no archive of draws in this folder yet"));
    setBold(title, 1.2);
    panel->addWidget(title);
    FirstStartText = newLabel(FirstStart, QStringLiteral("FirstStartText"), QString());
    FirstStartText->setWordWrap(true);
    FirstStartText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    panel->addWidget(FirstStartText);
    auto* actions = new QHBoxLayout;
    NewArchive = newButton(FirstStart, QStringLiteral("NewArchive"), tr("Start an empty archive here"));
    ImportFirst = newButton(FirstStart, QStringLiteral("ImportFirst"), tr("Import draws from a file…"));
    DemoArchive = newButton(
        FirstStart, QStringLiteral("DemoArchive"),
        tr("Put the demo archive here (%1 simulated draws, not real results)").arg(SimulatedDraws::DemoCount));
    actions->addWidget(NewArchive);
    actions->addWidget(ImportFirst);
    actions->addWidget(DemoArchive);
    actions->addStretch();
    panel->addLayout(actions);
    // The panel stays hidden until showArchiveStatus finds no archive.
    FirstStart->hide();
    stack->addWidget(FirstStart);
    // A stretch of 1 gives all extra height to the old content, so the panel keeps only the height
    // its own layout asks for.
    stack->addWidget(centre, 1);
    setCentralWidget(outer);

    ArchiveStatus = newLabel(this, QStringLiteral("ArchiveStatus"), QString());
    ArchiveStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->addWidget(ArchiveStatus, 1);

    auto* archiveMenu = new QMenu(tr("&Archive"), menuBar());
    archiveMenu->setObjectName(QStringLiteral("ArchiveMenu"));
    QAction* importDraws = archiveMenu->addAction(tr("&Import draws…"));
    importDraws->setObjectName(QStringLiteral("ImportDraws"));
    importDraws->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    QAction* exportDraws = archiveMenu->addAction(tr("&Export draws…"));
    exportDraws->setObjectName(QStringLiteral("ExportDraws"));
    exportDraws->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    archiveMenu->addSeparator();
    // Every change can be undone; deleting and starting over keep what they replace.
    auto item = [&](const char* name, const QString& caption, void (TForm1::*handler)()) {
        QAction* action = archiveMenu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, guarded([this, handler] { (this->*handler)(); }));
        return action;
    };
    item("UndoLastChange", tr("&Undo last change"), &TForm1::UndoLastChangeClick)->setShortcut(QKeySequence::Undo);
    item("RestoreVersion", tr("&Restore an earlier version…"), &TForm1::RestoreVersionClick);
    item("DeleteDraw", tr("&Delete the draw shown…"), &TForm1::DeleteDrawClick);
    item("StartOver", tr("&Start a new empty archive…"), &TForm1::StartOverClick);
    const QList<QAction*> items = menuBar()->actions();
    // Before the first menu already on the bar; when the bar has none, a null action makes the
    // menu the last one.
    menuBar()->insertMenu(items.isEmpty() ? nullptr : items.constFirst(), archiveMenu);
    connect(importDraws, &QAction::triggered, this, guarded([this] { ImportDrawsClick(); }));
    connect(exportDraws, &QAction::triggered, this, guarded([this] { ExportDrawsClick(); }));

    onClick(NewArchive, this, &TForm1::NewArchiveClick);
    onClick(ImportFirst, this, &TForm1::ImportDrawsClick);
    onClick(DemoArchive, this, &TForm1::DemoArchiveClick);
}

// Looks at the file system again on each call. A missing archive name shows the first-start panel
// with its explanation. Otherwise the status line gives the absolute path, the draw count and,
// when there are any, how many of the draws are simulated demo ones.
void TForm1::showArchiveStatus()
{
    const QFileInfo archive(Game::archiveFile());
    const QString path = archive.absoluteFilePath();
    const bool missing = !archive.exists();
    if (missing) {
        ArchiveStatus->setText(tr("No archive: %1 does not exist").arg(path));
        //: %1 is a folder, %2 the number of simulated draws, %3 the archive's file name.
        FirstStartText->setText(
            tr("%1 holds no %3. Start an empty archive and add draws by hand, import draws from a "
               "results file, or try the program on the demo archive of %2 simulated draws (made up, "
               "not real results).")
                .arg(QDir::toNativeSeparators(archive.absolutePath()), QString::number(SimulatedDraws::DemoCount),
                     Game::archiveFile()));
    } else {
        // Draws are counted from the size alone, so a trailing part of a record is not counted:
        // with records of S bytes, a file of 10·S+3 bytes counts 10.
        const qint64 draws = archive.size() / RawRecord::Size;
        // The demo's simulated draws are never taken for real ones.
        const qint64 demo =
            archive.isFile() && draws <= Game::MaxArchiveDraws ? SimulatedDraws::demoDrawsInFile(path).value_or(0) : 0;
        // One whole sentence for each count and note: %1 is the path, %2 the draws, %3 the demo draws.
        // Filled in one pass, so that a path holding "%2" stays as it is.
        const QString drawsText = QString::number(draws);
        // The demo count is asked only of a regular file within the archive's limit; no answer
        // counts as 0. An archive that is all demo draws and one that is partly demo draws get
        // different sentences.
        if (demo > 0 && demo == draws)
            ArchiveStatus->setText(
                (draws == 1 ? tr("Archive: %1, %2 draw — all simulated: the demo archive, not real results")
                            : tr("Archive: %1, %2 draws — all simulated: the demo archive, not real results"))
                    .arg(path, drawsText));
        else if (demo > 0)
            ArchiveStatus->setText(
                (draws == 1 ? tr("Archive: %1, %2 draw — %3 of them simulated demo draws, not real results")
                            : tr("Archive: %1, %2 draws — %3 of them simulated demo draws, not real results"))
                    .arg(path, drawsText, QString::number(demo)));
        else
            ArchiveStatus->setText(
                (draws == 1 ? tr("Archive: %1, %2 draw") : tr("Archive: %1, %2 draws")).arg(path, drawsText));
    }
    // Read before the panel's visibility changes, since the height it took is what is given back
    // below.
    const bool wasShown = FirstStart->isVisible();
    const int panelHeight = FirstStart->height();
    FirstStart->setVisible(missing);
    keepContentRoom();
    // Once an archive is there, the room the panel took is given back.
    if (wasShown && !missing) {
        // Recomputes the layout now, so that minimumHeight() below is already the one without the
        // panel and not the one still counting it.
        layout()->activate(); // the window's least height without the panel
        // For example, a window 600 high losing a panel 120 high becomes 480 high, or the new
        // least height when that is larger.
        resize(width(), std::max(minimumHeight(), height() - panelHeight));
    }
}

// A change of width changes how tall the wrapped content must be, so its least height is set again
// after each resize.
void TForm1::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    keepContentRoom();
}

// Sets the content's least height to what it needs at the window's present width, so that wrapped
// text is not squeezed. A height of 0 or less, as heightForWidth gives when the height does not
// depend on the width, changes nothing. An equal value is not set again.
void TForm1::keepContentRoom()
{
    QWidget* content = centralWidget();
    const int needed = content->heightForWidth(width()); // the content spans the window
    if (needed > 0 && needed != content->minimumHeight())
        content->setMinimumHeight(needed);
}

// Only opens a preview in the import window, which reaching importer builds on first use. An empty
// path, as from a cancelled dialog, does nothing.
void TForm1::ImportDrawsClick()
{
    const QString path =
        chooseFileToOpen(this, tr("Import draws"), tr("Results files (*.csv *.txt *.tsv);;All files (*)"));
    if (!path.isEmpty())
        importer->preview(path);
}

void TForm1::ExportDrawsClick()
{
    // The suggested name is the archive's name with .csv in place of its suffix: estrazioni.dat
    // gives estrazioni.csv.
    const QString path = chooseFileToSave(this, tr("Export draws"),
                                          QFileInfo(Game::archiveFile()).completeBaseName() + QStringLiteral(".csv"),
                                          tr("CSV files (*.csv)"), QStringLiteral("csv"));
    if (path.isEmpty())
        return;
    qint64 draws = 0;
    QString why;
    // On success, draws holds how many draws were written.
    if (ArchiveTransfer::exportCsv(Game::archiveFile(), path, draws, why))
        showMessage(tr("Exported %1 draws to %2").arg(QString::number(draws), path));
    else
        showMessage(tr("Nothing exported: %1").arg(why));
}

// Both first-start archives are made under the archive lock and never over an archive that
// appeared meanwhile (another copy may have made one). The missing archive is kept as a
// version first, so that undoing brings back the first start.
namespace {
void createFirstArchive(const QByteArray& bytes, const QString& change, const QString& failure)
{
    ArchiveLock lock(Game::archiveFile());
    QString why;
    // When another holder has the lock, its reason is shown and nothing is written.
    if (!lock.tryLock(why)) {
        showMessage(why);
        return;
    }
    // A link counts as taken even when it leads nowhere, since exists() follows it and then says
    // false. Either way another copy made an archive meanwhile: this returns without a message,
    // and the caller's reload shows that archive.
    if (QFileInfo::exists(Game::archiveFile()) || QFileInfo(Game::archiveFile()).isSymLink())
        return;
    Versions::Store versions(Game::archiveFile());
    QString kept;
    bool exists = false;
    // The missing archive is kept before anything is written. The kept entry is dropped when the
    // write fails and committed only after it succeeds.
    if (!versions.keep(change, kept, why)) {
        showMessage(QCoreApplication::translate("TForm1", "%1: the archive could not be kept as a version: %2")
                        .arg(failure, why));
    } else if (!Files::writeNew(Game::archiveFile(), bytes, why, &exists)) {
        versions.drop(kept);
        // A name taken between the check above and the write means another copy made the archive,
        // so that is not told as a failure.
        if (!exists)
            showMessage(QStringLiteral("%1: %2").arg(failure, why));
    } else {
        versions.commit(kept);
    }
}
}

void TForm1::NewArchiveClick()
{
    // Empty bytes make an archive of zero draws. The archive is loaded again whether or not this
    // call made the file.
    createFirstArchive({}, QStringLiteral("new empty archive"), tr("The archive could not be created"));
    carica();
}

void TForm1::DemoArchiveClick()
{
    QByteArray bytes;
    // Each simulated draw is appended as its raw record, so the file holds DemoCount records of
    // RawRecord::Size bytes each.
    for (const TDrawRecord& draw : SimulatedDraws::make(SimulatedDraws::DemoCount)) {
        const RawRecord raw = draw.toRaw();
        bytes.append(reinterpret_cast<const char*>(raw.bytes), RawRecord::Size);
    }
    createFirstArchive(bytes, QStringLiteral("demo archive of %1 simulated draws").arg(SimulatedDraws::DemoCount),
                       tr("The demo archive could not be written"));
    carica();
}
