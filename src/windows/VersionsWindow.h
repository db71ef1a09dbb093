#pragma once
// The archive's earlier versions, newest first: when each was kept, the change that followed
// it and its draw count. "Restore" puts the chosen one back in place (a change that can itself
// be undone); damaged version files are named and left out.
#include "windows/SecondaryWindow.h"

#include <QStringList>

class QLabel;
class QPushButton;
class QTableWidget;

class TVersions : public SecondaryWindow {
    Q_OBJECT
public:
    explicit TVersions(TForm1& form1);

    // Reads the versions again and shows them.
    void refresh();
    void RestoreButtonClick();

    QLabel* VersionNotes = nullptr; // nothing kept yet, damaged files
    QTableWidget* VersionList = nullptr;
    QPushButton* RestoreButton = nullptr;
    QPushButton* VersionsClose = nullptr;

private:
    QStringList m_ids; // the version of each row
};
