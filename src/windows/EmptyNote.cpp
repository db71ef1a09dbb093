/*
 * Puts a hidden, bold, framed label over a content widget and shows it, centred, only when there
 * is a reason to explain why the content is empty. add creates the label as a child of the content
 * and has it watch the content's resizes. follow and followArchive find the label again by its
 * object name among the content's direct children and give it a text, or an empty text to hide it.
 * The archive's draw count comes from the file size alone.
 */
#include "windows/EmptyNote.h"
#include "archive/DrawRecord.h"
#include "base/Game.h"
#include "platform/Widgets.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>

namespace {
// noteOver finds the label by this name, so add and the lookup must agree on it.
const QString NoteName = QStringLiteral("EmptyNote");

class Note final : public QLabel {
public:
    // The content widget is the label's parent and owner; the event filter lets the label follow
    // the content's resizes.
    explicit Note(QWidget* content) : QLabel(content)
    {
        setObjectName(NoteName);
        setAlignment(Qt::AlignCenter);
        setWordWrap(true);
        setFont(boldFont(this, 1.3));
        setFrameShape(QFrame::StyledPanel);
        setMargin(16);
        // Its own face, so that it reads over any chart colour.
        setBackground(this, Colors::White);
        hide();
        content->installEventFilter(this);
    }

    // An empty text hides the note and keeps the old text; any other text shows it, centres it
    // again for the new text and lifts it above the content's other children.
    void say(const QString& text)
    {
        setVisible(!text.isEmpty());
        if (text.isEmpty())
            return;
        setText(text);
        place();
        raise();
    }

protected:
    // A hidden note is not moved here, because say places it again when it next shows. The base
    // result is passed on, so the content still gets its resize.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize && isVisible())
            place();
        return QLabel::eventFilter(watched, event);
    }

private:
    // The width is the one-line text width plus margin and frame on both sides plus 8, at least
    // 260 and at most the content width less 16. For example, content 200 wide gives a width of
    // 184, and the text wraps.
    void place()
    {
        const QRect area = parentWidget()->rect();
        // On one line where the content is wide enough, wrapped where it is not.
        const int line = fontMetrics().horizontalAdvance(text()) + 2 * (margin() + frameWidth()) + 8;
        const int width = std::min(area.width() - 16, std::max(line, 260));
        const int height = heightForWidth(width);
        setGeometry(QRect(area.center().x() - width / 2, area.center().y() - height / 2, width, height));
    }
};

// This is null when add was never called for the content, and then follow and followArchive do
// nothing.
Note* noteOver(QWidget* content) { return content->findChild<Note*>(NoteName, Qt::FindDirectChildrenOnly); }
}

namespace EmptyNote {
void add(QWidget* content) { new Note(content); }

qint64 archiveDraws()
{
    const QFileInfo archive(Game::archiveFile());
    // The integer division drops a partial trailing record; a missing file, or a path that is not
    // a file, counts as zero.
    return archive.isFile() ? archive.size() / RawRecord::Size : 0;
}

// The archive is measured only when the period is empty, to tell an empty archive apart from a
// period that holds no draws.
void follow(QWidget* content, qint64 periodDraws)
{
    if (Note* note = noteOver(content))
        note->say(periodDraws > 0       ? QString()
                  : archiveDraws() == 0 ? QCoreApplication::translate("EmptyNote", "The archive holds no draws yet")
                                        : QCoreApplication::translate("EmptyNote", "No draws in this period"));
}

void followArchive(QWidget* content)
{
    if (Note* note = noteOver(content))
        note->say(archiveDraws() == 0 ? QCoreApplication::translate("EmptyNote", "The archive holds no draws yet")
                                      : QString());
}
}
