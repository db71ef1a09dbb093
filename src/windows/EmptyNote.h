#pragma once
// A note over a chart or a grid that says why it shows nothing: the archive holds no draw yet, or
// the period chosen holds none. Hidden while there is something to show.
#include <QtGlobal>

class QWidget;

namespace EmptyNote {
// Puts the hidden note (a label named `EmptyNote`) over `content`, centred however it is resized.
void add(QWidget* content);
// After a count over a period of `periodDraws` draws: the note that says why nothing is shown, or
// none when the period holds draws.
void follow(QWidget* content, qint64 periodDraws);
// When the window opens before it has counted: the note for an empty archive, or none.
void followArchive(QWidget* content);
// The draws the archive holds now (none when it is missing).
qint64 archiveDraws();
}
