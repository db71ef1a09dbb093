#pragma once
// The import preview: a results file read, checked and merged with the archive as it is now,
// shown before anything is written. "Import" writes the merged archive in one step and reloads
// it in the main window; "Cancel" (or closing the window) writes nothing. The update shows the
// merge of the publisher's archive here too, when it may not simply replace the archive.
#include "main/ArchiveTransfer.h"
#include "windows/SecondaryWindow.h"

class QLabel;
class QPushButton;
class QTableView;
class ImportRows;

class TImport : public SecondaryWindow {
    Q_OBJECT
public:
    explicit TImport(TForm1& form1);

    // Reads `path` and shows what an import would do. A file that cannot be read at all is
    // reported in a message instead, and the window stays hidden.
    void preview(const QString& path);
    // Shows what merging the publisher's archive (the update's download) would do. Nothing is
    // read again from the download: the plan holds it.
    void previewUpdate(const ArchiveTransfer::ImportPlan& plan, const QByteArray& published);
    void ImportConfirmClick();
    void ImportCancelClick();
    void ImportReplaceClick(); // the file's draws in place of the demo's simulated ones

    QLabel* Reading = nullptr;       // the file and how it was read
    QLabel* NewCount = nullptr;      // draws the archive does not hold yet
    QLabel* PresentCount = nullptr;  // draws it holds already
    QLabel* ConflictCount = nullptr; // dates the archive, or the file itself, gives other numbers
    QLabel* RejectedCount = nullptr; // rows that are no draw
    QLabel* Outcome = nullptr;       // what Import would do
    QTableView* Rows = nullptr;      // every row of the file with what becomes of it
    QPushButton* ImportConfirm = nullptr;
    QPushButton* ImportCancel = nullptr;
    QPushButton* ImportReplace = nullptr; // shown while the archive holds demo draws

private:
    void showPlan();
    void fitColumns();
    ArchiveTransfer::ImportPlan m_plan;
    QByteArray m_published; // the update's download, while its merge is shown
    ImportRows* m_rows = nullptr;
};
