#pragma once
// Small factories for the controls every window uses, so that names, frames and colours are
// set the same way everywhere. A control's objectName is its given name.
#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPalette>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QStyle>

class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace Colors {
inline const QColor Aqua{0x00, 0xFF, 0xFF};
inline const QColor Navy{0x00, 0x00, 0x80};
inline const QColor Purple{0x80, 0x00, 0x80};
inline const QColor Green{0x00, 0x80, 0x00};
inline const QColor White{0xFF, 0xFF, 0xFF};
inline const QColor Red{0xFF, 0x00, 0x00};
inline const QColor Blue{0x00, 0x00, 0xFF};
}

QLabel* newLabel(QWidget* parent, const QString& name, const QString& text);
// A panel with a caption: a framed label that paints its own background.
QLabel* newPanel(QWidget* parent, const QString& name, const QString& caption,
                 const QColor& background = Colors::White);
// A panel that holds other controls.
QFrame* newFrame(QWidget* parent, const QString& name);
QPushButton* newButton(QWidget* parent, const QString& name, const QString& caption);
// A button that may be narrower than its caption, down to the caption's first `kept` characters:
// what does not fit is cut with an ellipsis (the whole caption stays its text and its tip).
QPushButton* newShrinkingButton(QWidget* parent, const QString& name, const QString& caption, int kept);
QLineEdit* newEdit(QWidget* parent, const QString& name, int maxLength, const QString& text = {});
// Gives an edit box the width of `characters` digits in its own font, so typed text is never cut.
void fitToCharacters(QLineEdit* edit, int characters);
// Return in the edit box presses `button` (when it is enabled).
void returnPresses(QLineEdit* edit, class QAbstractButton* button);
// A read-only multi-line text box.
QPlainTextEdit* newMemo(QWidget* parent, const QString& name, const QStringList& lines);
// Gives a memo the height of its lines in its own font, so it shows them without scrolling.
void fitToLines(QPlainTextEdit* memo);
// A help text: a read-only memo on aqua with a vertical scroll bar, hidden until asked for.
QPlainTextEdit* newHelpMemo(QWidget* parent, const QString& name, const QStringList& lines);

// The widget's font made bold, its size scaled by `scale`.
QFont boldFont(const QWidget* widget, double scale = 1.0);
// Gives the widget that bold font.
void setBold(QWidget* widget, double scale = 1.0);
// `base` at a size of `pixels` pixels, bold or not.
QFont pixelFont(const QFont& base, int pixels, bool bold);

// One of the style's standard icons, read from the style only when first drawn: loading them
// decodes several images each, which would otherwise slow the start-up for windows not yet shown.
QIcon standardIcon(QStyle::StandardPixmap which);
// An icon drawn from an SVG file at whatever size it is asked for; null when the file cannot be read.
QIcon vectorIcon(const QString& svgFile);

// A cell of the view whose text is cut shows it whole as a tip under the mouse.
void tipCutCells(class QAbstractItemView* view);

// Spares the start-up the style's pictures that nobody needs yet: the month calendar's two arrows
// are drawn, and the menu bar's overflow button looks its picture up when first drawn. Decoding
// them went through a search of the icon theme and the image plugins, which took longer than
// building the rest of the main window. Wraps the application's style once.
void useQuickStandardIcons();

// A dark system palette (for Fusion), as a dark desktop theme gives: the windows must read on it.
QPalette darkPalette();

// Background colour kept in the palette (QPalette::Window) so code and tests read it back.
// Unless the widget was given a text colour of its own, its text becomes black or white,
// whichever reads better on the new background, so it reads under a light or a dark palette.
void setBackground(QWidget* widget, const QColor& color);
QColor background(const QWidget* widget);
void setTextColor(QWidget* widget, const QColor& color);
QColor textColor(const QWidget* widget);
// Black or white, whichever contrasts more with `background`.
QColor contrastingText(const QColor& background);
// The contrast ratio of two colours by their relative luminance: 1 (same) to 21 (black on white).
double contrastRatio(const QColor& a, const QColor& b);

// Sizes a top-level window from its content within `available` (a screen's available area) and
// centres it there: the size hint, no larger than the area, no smaller than the minimum.
// `share` (0 to 1) asks for at least that part of the area, for windows that show more the more
// room they have (charts).
void fitAndCentre(QWidget* window, const QRect& available, double share = 0);
// The height of the window manager's title bar over `window`, or the style's before it is shown.
int titleBarRoom(const QWidget* window);
// A window of `size` at `topLeft` moved (and if need be shrunk) so that it lies wholly within
// `available`: a place remembered on another screen or a larger one.
QRect keptWithin(QSize size, QPoint topLeft, const QRect& available);
// The window manager's frame is known only once a window is shown. Call on a window's first
// show: as soon as the frame is there, the window is moved (and if need be shrunk, down to its
// minimum size) so that the frame, title bar included, lies within its screen's available area.
void keepFrameInWorkArea(QWidget* window);
