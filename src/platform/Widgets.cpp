#include "platform/Widgets.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCalendarWidget>
#include <QFrame>
#include <QHelpEvent>
#include <QIconEngine>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QSvgRenderer>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

QLabel* newLabel(QWidget* parent, const QString& name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

QLabel* newPanel(QWidget* parent, const QString& name, const QString& caption, const QColor& background)
{
    auto* panel = newLabel(parent, name, caption);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setAlignment(Qt::AlignCenter);
    setBackground(panel, background);
    return panel;
}

QFrame* newFrame(QWidget* parent, const QString& name)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    return frame;
}

QPushButton* newButton(QWidget* parent, const QString& name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // Return presses the button that has the focus, as Space does.
    button->setAutoDefault(true);
    return button;
}

namespace {
class ShrinkingButton final : public QPushButton {
public:
    ShrinkingButton(const QString& caption, QWidget* parent, int kept) : QPushButton(caption, parent), m_kept(kept)
    {
        setSizePolicy(QSizePolicy::Preferred, sizePolicy().verticalPolicy());
    }

    QSize minimumSizeHint() const override
    {
        QSize hint = sizeHint();
        const QString caption = text();
        if (caption.size() > m_kept) {
            const int cut = fontMetrics().horizontalAdvance(caption) -
                            fontMetrics().horizontalAdvance(caption.simplified().left(m_kept) + QChar(0x2026));
            hint.setWidth(hint.width() - std::max(0, cut));
        }
        return hint;
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        const int room = textRoom(option);
        if (option.fontMetrics.horizontalAdvance(option.text) > room)
            option.text =
                option.fontMetrics.elidedText(option.text.simplified(), Qt::ElideRight, room, Qt::TextShowMnemonic);
        painter.drawControl(QStyle::CE_PushButton, option);
    }

    // A cut caption is read whole in the tip.
    void resizeEvent(QResizeEvent* event) override
    {
        QPushButton::resizeEvent(event);
        QStyleOptionButton option;
        initStyleOption(&option);
        const bool cut = option.fontMetrics.horizontalAdvance(option.text) > textRoom(option);
        setToolTip(cut ? text().simplified() : QString());
    }

private:
    int textRoom(const QStyleOptionButton& option) const
    {
        const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
        return contents.width() - style()->pixelMetric(QStyle::PM_ButtonMargin, &option, this);
    }

    int m_kept;
};
}

QPushButton* newShrinkingButton(QWidget* parent, const QString& name, const QString& caption, int kept)
{
    auto* button = new ShrinkingButton(caption, parent, kept);
    button->setObjectName(name);
    button->setAutoDefault(true);
    return button;
}

QLineEdit* newEdit(QWidget* parent, const QString& name, int maxLength, const QString& text)
{
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(name);
    edit->setMaxLength(maxLength);
    return edit;
}

void fitToCharacters(QLineEdit* edit, int characters)
{
    const QFontMetrics metrics(edit->font());
    const QMargins margins = edit->textMargins();
    const int width = metrics.horizontalAdvance(QString(characters + 1, u'0')) + margins.left() + margins.right() +
                      2 * edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 8;
    edit->setMinimumWidth(width);
    edit->setMaximumWidth(width * 2);
}

void returnPresses(QLineEdit* edit, QAbstractButton* button)
{
    QObject::connect(edit, &QLineEdit::returnPressed, button, [button] {
        if (button->isEnabled())
            button->click();
    });
}

QPlainTextEdit* newMemo(QWidget* parent, const QString& name, const QStringList& lines)
{
    auto* memo = new QPlainTextEdit(lines.join(u'\n'), parent);
    memo->setObjectName(name);
    memo->setReadOnly(true);
    return memo;
}

void fitToLines(QPlainTextEdit* memo)
{
    const int lines = memo->document()->blockCount();
    const QMargins margins = memo->contentsMargins();
    memo->setMinimumHeight(lines * memo->fontMetrics().lineSpacing() + margins.top() + margins.bottom() +
                           int(2 * memo->document()->documentMargin()) + 4);
}

QPlainTextEdit* newHelpMemo(QWidget* parent, const QString& name, const QStringList& lines)
{
    QPlainTextEdit* memo = newMemo(parent, name, lines);
    setBackground(memo, Colors::Aqua);
    QPalette palette = memo->palette();
    palette.setColor(QPalette::Base, Colors::Aqua);
    memo->setPalette(palette);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    fitToLines(memo);
    memo->hide();
    return memo;
}

QFont boldFont(const QWidget* widget, double scale)
{
    QFont f = widget->font();
    f.setBold(true);
    if (scale != 1.0)
        f.setPointSizeF(f.pointSizeF() * scale);
    return f;
}

void setBold(QWidget* widget, double scale) { widget->setFont(boldFont(widget, scale)); }

QFont pixelFont(const QFont& base, int pixels, bool bold)
{
    QFont f = base;
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

namespace {
const char* const OwnTextColor = "sortivoOwnTextColor";

void paintText(QWidget* widget, const QColor& color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::ButtonText, color);
    palette.setColor(QPalette::Text, color);
    widget->setPalette(palette);
}

double luminance(const QColor& c)
{
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    const QColor rgb = c.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
}
}

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor contrastingText(const QColor& background)
{
    const QColor black(0, 0, 0);
    const QColor white(0xFF, 0xFF, 0xFF);
    return contrastRatio(background, black) >= contrastRatio(background, white) ? black : white;
}

void setBackground(QWidget* widget, const QColor& color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
    if (widget->property(OwnTextColor).toBool())
        return;
    // Only the text drawn on this background follows it: buttons and edit boxes inside a coloured
    // panel keep their own faces, and with them their own text colours.
    const QColor text = contrastingText(color);
    palette.setColor(QPalette::WindowText, text);
    if (qobject_cast<QAbstractScrollArea*>(widget))
        palette.setColor(QPalette::Text, text);
    widget->setPalette(palette);
}

QColor background(const QWidget* widget) { return widget->palette().color(QPalette::Window); }

void setTextColor(QWidget* widget, const QColor& color)
{
    widget->setProperty(OwnTextColor, true);
    paintText(widget, color);
    // A text box paints its own base: the system's where the colour reads on it (red on white, say),
    // else one the text reads on, whatever the system palette.
    if (qobject_cast<QAbstractScrollArea*>(widget) || qobject_cast<QLineEdit*>(widget)) {
        if (contrastRatio(color, widget->palette().color(QPalette::Base)) < 3.0) {
            QPalette palette = widget->palette();
            palette.setColor(QPalette::Base, contrastingText(color));
            widget->setPalette(palette);
        }
        return;
    }
    // Coloured text on a system background it cannot be read on (dark blue under a dark theme):
    // the control gets a background of its own that the colour reads on.
    if (!widget->autoFillBackground() && contrastRatio(color, widget->palette().color(QPalette::Window)) < 3.0) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, contrastingText(color));
        widget->setPalette(palette);
        widget->setAutoFillBackground(true);
    }
}

QColor textColor(const QWidget* widget) { return widget->palette().color(QPalette::WindowText); }

int titleBarRoom(const QWidget* window)
{
    const int frame = window->frameGeometry().height() - window->geometry().height();
    return frame > 0 ? frame : window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
}

void fitAndCentre(QWidget* window, const QRect& available, double share)
{
    window->ensurePolished();
    const QSize wanted = window->sizeHint()
                             .expandedTo(window->minimumSizeHint())
                             .expandedTo(QSize(int(available.width() * share), int(available.height() * share)));
    // The window with its title bar within the area (before the first show the window manager's
    // frame is not known yet: the style's title bar stands for it).
    const int title = titleBarRoom(window);
    const QSize size = wanted.boundedTo(available.size() - QSize(0, title)).expandedTo(window->minimumSize());
    window->resize(size);
    QRect placed(QPoint(), size + QSize(0, title));
    placed.moveCenter(available.center());
    window->move(std::max(placed.left(), available.left()), std::max(placed.top(), available.top()));
}

QRect keptWithin(QSize size, QPoint topLeft, const QRect& available)
{
    QRect placed(topLeft, size.boundedTo(available.size()));
    placed.moveLeft(std::clamp(placed.left(), available.left(), available.right() + 1 - placed.width()));
    placed.moveTop(std::clamp(placed.top(), available.top(), available.bottom() + 1 - placed.height()));
    return placed;
}

namespace {
// Moves the window so that its frame lies within the work area; false while there is no frame yet.
bool frameKeptWithin(QWidget* window)
{
    // The window's own frame rectangle is refreshed only when the window moves; the platform
    // window's margins are known as soon as the manager has framed it.
    const QWindow* handle = window->windowHandle();
    const QMargins margins = handle ? handle->frameMargins() : QMargins();
    if (!window->isVisible() || margins.isNull() || !window->screen())
        return false;
    const QRect client = window->geometry();
    const QRect frame = client.marginsAdded(margins);
    const QRect available = window->screen()->availableGeometry();
    const QSize edges = frame.size() - client.size();
    const QSize size = client.size().boundedTo(available.size() - edges).expandedTo(window->minimumSize());
    if (size != client.size())
        window->resize(size);
    const QRect placed = keptWithin(size + edges, frame.topLeft(), available);
    if (placed.topLeft() != frame.topLeft())
        window->move(placed.topLeft()); // a window's position is its frame's
    return true;
}
}

void keepFrameInWorkArea(QWidget* window)
{
    // The manager frames the window a moment after it is mapped: looked at over three seconds.
    auto* timer = new QTimer(window);
    timer->setInterval(50);
    auto tries = std::make_shared<int>(60);
    QObject::connect(timer, &QTimer::timeout, window, [window, timer, tries] {
        if (frameKeptWithin(window) || --*tries <= 0) {
            timer->stop();
            timer->deleteLater();
        } else if (*tries % 8 == 0 && window->isVisible()) {
            // Framed between two notes of the platform: a move of one pixel brings the frame's news.
            window->move(window->pos() + QPoint(1, 0));
        }
    });
    timer->start();
}

namespace {
class DeferredStandardIcon final : public QIconEngine {
public:
    explicit DeferredStandardIcon(QStyle::StandardPixmap which) : m_which(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return icon().isNull(); }
    QIconEngine* clone() const override { return new DeferredStandardIcon(m_which); }

private:
    const QIcon& icon()
    {
        if (!m_loaded) {
            // Asked of the style underneath this program's own, which would only defer it again.
            QStyle* style = QApplication::style();
            if (auto* proxy = qobject_cast<QProxyStyle*>(style))
                style = proxy->baseStyle();
            m_icon = style->standardIcon(m_which);
            m_loaded = true;
        }
        return m_icon;
    }

    QStyle::StandardPixmap m_which;
    QIcon m_icon;
    bool m_loaded = false;
};
}

QIcon standardIcon(QStyle::StandardPixmap which) { return QIcon(new DeferredStandardIcon(which)); }

namespace {
// An icon engine that draws itself: its pictures start transparent, where the toolkit's default
// leaves them uninitialised around what is drawn.
class PaintedIcon : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        if (size.isEmpty())
            return {};
        QPixmap picture(size);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        paint(&painter, QRect(QPoint(), size), mode, state);
        return picture;
    }
};

// A drawing read once and drawn at each size asked for. The toolkit's own SVG icons come from a
// plugin looked up and loaded at start-up, and read their file again for every size the window
// manager is given.
class VectorIcon final : public PaintedIcon {
public:
    explicit VectorIcon(QString file) : m_file(std::move(file)) {}
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        renderer().render(painter, QRectF(rect));
    }
    bool isNull() override { return !renderer().isValid(); }
    QIconEngine* clone() const override { return new VectorIcon(m_file); }

private:
    QSvgRenderer& renderer()
    {
        if (!m_renderer)
            m_renderer = std::make_unique<QSvgRenderer>(m_file);
        return *m_renderer;
    }
    QString m_file;
    std::unique_ptr<QSvgRenderer> m_renderer;
};
}

QIcon vectorIcon(const QString& svgFile) { return QIcon(new VectorIcon(svgFile)); }

namespace {
class CutCellTips final : public QObject {
public:
    explicit CutCellTips(QAbstractItemView* view) : QObject(view), m_view(view)
    {
        view->viewport()->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ToolTip || watched != m_view->viewport())
            return false;
        const auto* help = dynamic_cast<const QHelpEvent*>(event);
        if (!help)
            return false;
        const QModelIndex index = m_view->indexAt(help->pos());
        if (!index.isValid() || index.data(Qt::ToolTipRole).isValid())
            return false; // the cell's own tip
        const QString text = index.data(Qt::DisplayRole).toString();
        const QVariant font = index.data(Qt::FontRole);
        const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : m_view->font());
        // The item delegate leaves this margin on either side of a cell's text.
        const int margins = 2 * (m_view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_view) + 1);
        const QRect cell = m_view->visualRect(index);
        if (text.isEmpty() || metrics.horizontalAdvance(text) + margins <= cell.width())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, m_view->viewport(), cell);
        return true;
    }

private:
    QAbstractItemView* m_view;
};
}

void tipCutCells(QAbstractItemView* view) { new CutCellTips(view); }

namespace {
// An arrow drawn as a triangle in the navigation bar's text colour, at whatever size and scale it
// is asked for: nothing to decode, and as sharp on a high-density screen as on any other.
class ArrowIcon final : public PaintedIcon {
public:
    explicit ArrowIcon(Qt::ArrowType direction) : m_direction(direction) {}
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        const QPalette palette = QGuiApplication::palette();
        QColor colour = palette.color(QPalette::HighlightedText);
        if (mode == QIcon::Disabled)
            colour.setAlphaF(0.4F);
        const qreal side = std::min(rect.width(), rect.height()) * 0.5;
        const QPointF centre = QRectF(rect).center();
        const qreal tip = m_direction == Qt::LeftArrow ? -side / 2 : side / 2;
        const QPointF triangle[3] = {centre + QPointF(tip, 0), centre + QPointF(-tip, -side / 2),
                                     centre + QPointF(-tip, side / 2)};
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(colour);
        painter->drawPolygon(triangle, 3);
        painter->restore();
    }
    QIconEngine* clone() const override { return new ArrowIcon(m_direction); }

private:
    Qt::ArrowType m_direction;
};

// The style's own pictures are decoded through a search of the image plugins, which cost the
// start-up more than the rest of the main window. So the month calendar's arrows are drawn rather
// than looked up, and the menu bar's overflow button, shown only on a window too narrow for its
// menus, looks its picture up when it is first drawn.
class QuickStandardIcons final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        if (qobject_cast<const QCalendarWidget*>(widget) && (which == SP_ArrowLeft || which == SP_ArrowRight))
            return QIcon(new ArrowIcon(which == SP_ArrowLeft ? Qt::LeftArrow : Qt::RightArrow));
        if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton)
            return ::standardIcon(which);
        return QProxyStyle::standardIcon(which, option, widget);
    }
};
}

void useQuickStandardIcons()
{
    QStyle* current = QApplication::style();
    if (dynamic_cast<QuickStandardIcons*>(current))
        return;
    // A style of its own to wrap: the application deletes the style it replaces.
    if (QStyle* base = QStyleFactory::create(current->name()))
        QApplication::setStyle(new QuickStandardIcons(base));
}

QPalette darkPalette()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(45, 45, 45));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::AlternateBase, QColor(53, 53, 53));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::Button, QColor(60, 60, 60));
    dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, QColor(0, 0, 0));
    return dark;
}
