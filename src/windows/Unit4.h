#pragma once
#include "windows/SecondaryWindow.h"

#include <QtGlobal>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
namespace ArchiveTransfer {
struct DrawPlan;
}

// The manual editor: appends a new draw to the archive or replaces the draw the main window
// shows. Adding speaks English, modifying Italian. Three modes, shown by which buttons are
// enabled: idle, adding ("Confirm" enabled), modifying ("Confirm change" enabled).
class Taggiorna : public SecondaryWindow {
    Q_OBJECT
public:
    explicit Taggiorna(TForm1& form1);

    // The record the pending modification replaces.
    qint32 ModifyRecNo = 0;

    void BitBtn1Click();      // Add NEW DRAW
    void BitBtn2Click();      // Confirm
    void SpeedButton2Click(); // Cancel
    void SpeedButton1Click(); // MODIFY DRAW that is shawn
    void SpeedButton4Click(); // Confirm change
    void SpeedButton5Click(); // Cancel change
    void BitBtn3Click();      // Close / Back to menu

    // Controls (object names as the tests find them).
    QLineEdit* ed1 = nullptr; // day
    QLineEdit* ed2 = nullptr; // month
    QLineEdit* ed3 = nullptr; // year
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QLineEdit* Edit5 = nullptr;
    QLineEdit* Edit6 = nullptr;
    QLineEdit* Edit7 = nullptr;
    QLineEdit* Edit8 = nullptr; // hidden: the assembled date text
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* SpeedButton2 = nullptr;
    QPushButton* SpeedButton1 = nullptr;
    QPushButton* SpeedButton4 = nullptr;
    QPushButton* SpeedButton5 = nullptr;
    QPushButton* BitBtn3 = nullptr;

    // Edit1..Edit7 by position 1..7 (index 0 = position 1).
    std::array<QLineEdit*, 7> numberFields() const { return {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7}; }

private:
    // The texts and bounds of one confirm action: adding and modifying differ only in these.
    struct ConfirmTexts;
    static const ConfirmTexts Adding;
    static const ConfirmTexts Modifying;

    void FormCreate();
    void buildWindow();
    void buildInstructions(QVBoxLayout* column);
    QWidget* buildInputPanel();
    QWidget* buildNotes();
    void setKeyboardOrder();
    void connectButtons();
    // The ten input fields: ed1, ed2, ed3, Edit1..Edit7.
    std::array<QLineEdit*, 10> inputFields() const;
    void clearFields();
    void setFieldsEnabled(bool enabled);
    void setIdleMode();
    // Runs the checks of one confirm action, each failure with its own message, in order;
    // assembles the date into Edit8 and returns true when the draw may be stored.
    bool confirmChecks(const ConfirmTexts& texts);
    // Where the typed draw goes (`replacing`: the record being modified, or -1). Refused, with
    // the message said, when the archive holds a draw of its date or the user keeps it from
    // moving; InPlace when it goes where the plain store puts it (after the last draw, or over
    // the modified one); Moved when it is to go to its place in date order, the user agreeing.
    enum Placing { Refused, InPlace, Moved };
    int placeTypedDraw(const ConfirmTexts& texts, qint32 replacing, ArchiveTransfer::DrawPlan& plan);
};
