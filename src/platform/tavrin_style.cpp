// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tavrin_style.h"

#include "platform/panel.h"
#include "platform/suffix_line_edit.h"
#include "theme/theme.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDynamicPropertyChangeEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QCache>
#include <QImage>
#include <QPushButton>
#include <QStyleOption>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <array>
#include <functional>
#include <span>

namespace {
constexpr qreal kRadius = 4.0;
constexpr int kFieldHeight = 34;
constexpr int kFieldPadding = 8;
constexpr int kComboArrowWidth = 30;
constexpr int kIndicator = 22; // the 16 px box plus room for its focus ring
constexpr qreal kBox = 16.0;

QColor withAlpha(QColor colour, int alpha) {
    colour.setAlpha(alpha);
    return colour;
}

// Plain amber is too faint a ring on white, so the ring leans towards the
// text colour: darker amber on the light page, paler amber on the dark one.
QColor focusColour(const QPalette& palette) {
    return Theme::mix(palette.color(QPalette::Active, QPalette::Highlight), palette.color(QPalette::Active, QPalette::Text),
               0.4);
}

// The outline of unticked boxes and radio rings: a little softer than text.
QColor indicatorOutline(const QPalette& palette, QStyle::State state) {
    const QColor text = palette.color(QPalette::Text);
    if (!(state & QStyle::State_Enabled) || (state & QStyle::State_MouseOver))
        return text;
    return Theme::mix(text, palette.color(QPalette::Window), 0.3);
}

bool enabled(QStyle::State state) { return state & QStyle::State_Enabled; }

bool keyboardFocus(QStyle::State state) {
    return (state & QStyle::State_HasFocus) && (state & QStyle::State_KeyboardFocusChange) && enabled(state);
}

// Fusion paints scroll bars, sliders and the like in the button colour,
// which would turn them amber; they get a quiet grey instead.
QPalette neutralised(QPalette palette) {
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor window = palette.color(group, QPalette::Window);
        const QColor text = palette.color(group, QPalette::Text);
        palette.setColor(group, QPalette::Button, Theme::mix(window, text, window.lightnessF() < 0.5 ? 0.2 : 0.16));
        palette.setColor(group, QPalette::ButtonText, text);
    }
    return palette;
}

QPalette withTextAsButtonText(QPalette palette) {
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::ButtonText, palette.color(group, QPalette::Text));
    return palette;
}

// The outlined field shared by line edits and drop-downs, so forms look
// uniform: a thin outline that turns into a thicker ring on focus. Results
// (`outlined` false) have no outline, which is what sets them apart from
// inputs at a glance; they still show the focus ring.
//
// A field in error keeps a thick outline in the error red whatever its state,
// and shows focus as a thin ring just inside it.
void paintField(QPainter* painter, const QRectF& rect, const QPalette& palette, QStyle::State state,
                const QBrush& fill, bool outlined, bool error) {
    const bool on = enabled(state);
    const bool focus = on && (state & QStyle::State_HasFocus);
    if (error) {
        const QRectF box = QRectF(rect).adjusted(1, 1, -1, -1);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(Theme::error(palette), 2.0));
        painter->setBrush(fill);
        painter->drawRoundedRect(box, kRadius, kRadius);
        if (focus) {
            painter->setPen(QPen(focusColour(palette), 1.0));
            painter->setBrush(Qt::NoBrush);
            painter->drawRoundedRect(box.adjusted(2, 2, -2, -2), kRadius - 2, kRadius - 2);
        }
        painter->restore();
        return;
    }
    const qreal width = focus ? 2.0 : 1.0;
    const QRectF box = QRectF(rect).adjusted(width / 2, width / 2, -width / 2, -width / 2);
    QColor border = palette.color(QPalette::Shadow);
    if (focus)
        border = focusColour(palette);
    else if (on && (state & QStyle::State_MouseOver))
        border = palette.color(QPalette::Text);

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(fill);
    painter->drawRoundedRect(box, kRadius, kRadius);
    if (outlined || focus) {
        painter->setPen(QPen(border, width));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(box, kRadius, kRadius);
    }
    painter->restore();
}

// A field repaints on every keystroke, and painting its rounded outline
// anew costs the path and its antialiasing each time; the few sizes and
// looks a form has are drawn once each and copied from then on.
// What a drawn field looks like, as the cache of drawn fields knows it.
struct FieldLook {
    int width = 0;
    int height = 0;
    uint state = 0;
    QRgb fill = 0;
    uint fillStyle = 0;
    QRgb shadow = 0;
    QRgb text = 0;
    QRgb focus = 0;
    QRgb error = 0;
    bool outlined = false;
    bool inError = false;
    qreal ratio = 1.0;
    bool operator==(const FieldLook&) const = default;
};

size_t qHash(const FieldLook& look, size_t seed = 0) {
    return qHashMulti(seed, look.width, look.height, look.state, look.fill, look.fillStyle, look.shadow, look.text,
                      look.focus, look.error, look.outlined, look.inError, look.ratio);
}

// A field as drawn once, and the part of it inside the outline that is one
// opaque colour: that part is filled rather than copied, which is most of
// the field and most of the cost of copying a wide one.
struct DrawnField {
    QImage picture;
    QRect flat;
    QColor flatColour;
};

// The largest band across the middle of `picture`, clear of its rounded
// corners, in which every pixel is the one opaque colour at its centre.
QRect flatMiddle(const QImage& picture) {
    const int width = picture.width();
    const int height = picture.height();
    const int corner = int(std::ceil(kRadius)) + 2;
    if (picture.format() != QImage::Format_ARGB32_Premultiplied || width <= 2 * corner || height < 3)
        return {};
    const QRgb colour = picture.pixel(width / 2, height / 2);
    if (qAlpha(colour) != 255)
        return {};
    const auto flatRow = [&](int y, int from, int to) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        return std::all_of(line + from, line + to + 1, [colour](QRgb pixel) { return pixel == colour; });
    };
    const auto* middle = reinterpret_cast<const QRgb*>(picture.constScanLine(height / 2));
    int left = width / 2;
    int right = width / 2;
    while (left > 0 && middle[left - 1] == colour)
        --left;
    while (right + 1 < width && middle[right + 1] == colour)
        ++right;
    left = std::max(left, corner);
    right = std::min(right, width - 1 - corner);
    if (left > right)
        return {};
    int top = height / 2;
    int bottom = height / 2;
    while (top > 0 && flatRow(top - 1, left, right))
        --top;
    while (bottom + 1 < height && flatRow(bottom + 1, left, right))
        ++bottom;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// What a field lets through is painted by `beneath`, when given, in the
// parts of `rect` that need it: the whole field, or only what lies around
// its flat middle, which the field covers itself.
using Beneath = std::function<void(std::span<const QRect> parts)>;

void drawField(QPainter* painter, const QRect& rect, const QPalette& palette, QStyle::State state,
               const QBrush& fill, bool outlined = true, bool error = false, const Beneath& beneath = {}) {
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    const bool plainFill = fill.style() == Qt::NoBrush || fill.style() == Qt::SolidPattern;
    const bool plainPainter = painter->transform().type() <= QTransform::TxTranslate;
    // Taller than any field: a box that size is no field, drawn as it is.
    constexpr int kTallestKept = 64;
    if (!plainFill || !plainPainter || rect.height() > kTallestKept || rect.isEmpty()) {
        if (beneath)
            beneath({&rect, 1});
        paintField(painter, rect, palette, state, fill, outlined, error);
        return;
    }
    const QStyle::State kept = state & (QStyle::State_Enabled | QStyle::State_HasFocus | QStyle::State_MouseOver);
    const FieldLook look{rect.width(),
                         rect.height(),
                         uint(kept),
                         fill.style() == Qt::NoBrush ? QRgb(0) : fill.color().rgba(),
                         uint(fill.style()),
                         palette.color(QPalette::Shadow).rgba(),
                         palette.color(QPalette::Text).rgba(),
                         focusColour(palette).rgba(),
                         Theme::error(palette).rgba(),
                         outlined,
                         error,
                         ratio};
    // A cache of its own, at most a mebibyte: a window dragged wider makes
    // fields of ever new widths, which must not fill the memory the
    // application's pixmap cache allows.
    // Images rather than pixmaps, which need the application to be freed.
    static QCache<FieldLook, DrawnField> drawn(1024);
    const DrawnField* field = drawn.object(look);
    if (!field) {
        auto* made = new DrawnField;
        made->picture = QImage((QSizeF(rect.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        made->picture.setDevicePixelRatio(ratio);
        made->picture.fill(Qt::transparent);
        QPainter onPicture(&made->picture);
        paintField(&onPicture, QRectF(QPointF(0, 0), QSizeF(rect.size())), palette, state, fill, outlined, error);
        onPicture.end();
        if (ratio == 1.0) {
            made->flat = flatMiddle(made->picture);
            if (!made->flat.isEmpty())
                made->flatColour = QColor::fromRgb(made->picture.pixel(made->flat.topLeft()));
        }
        const qsizetype kibibytes = qsizetype(made->picture.width()) * made->picture.height() * 4 / 1024 + 1;
        if (!drawn.insert(look, made, kibibytes)) {
            if (beneath)
                beneath({&rect, 1});
            paintField(painter, rect, palette, state, fill, outlined, error);
            return;
        }
        field = drawn.object(look);
    }
    const QTransform& transform = painter->transform();
    // Filling gives the very pixels copying would only where both land on
    // whole pixels and the copy covers what is under it.
    const bool split = !field->flat.isEmpty() && painter->opacity() == 1.0 &&
                       painter->compositionMode() == QPainter::CompositionMode_SourceOver &&
                       transform.dx() == std::floor(transform.dx()) && transform.dy() == std::floor(transform.dy());
    if (!split) {
        if (beneath)
            beneath({&rect, 1});
        painter->drawImage(rect.topLeft(), field->picture);
        return;
    }
    const QRect whole = field->picture.rect();
    const QRect& flat = field->flat;
    std::array<QRect, 4> around{
        QRect(QPoint(0, 0), QPoint(whole.right(), flat.top() - 1)),
        QRect(QPoint(0, flat.bottom() + 1), whole.bottomRight()),
        QRect(QPoint(0, flat.top()), QPoint(flat.left() - 1, flat.bottom())),
        QRect(QPoint(flat.right() + 1, flat.top()), QPoint(whole.right(), flat.bottom())),
    };
    for (QRect& part : around)
        part.translate(rect.topLeft());
    if (beneath)
        beneath(around);
    for (const QRect& part : around)
        if (part.isValid())
            painter->drawImage(part.topLeft(), field->picture, part.translated(-rect.topLeft()));
    painter->fillRect(flat.translated(rect.topLeft()), field->flatColour);
}

void drawChevronDown(QPainter* painter, const QRectF& rect, const QColor& colour) {
    const QPointF c = rect.center();
    QPainterPath path;
    path.moveTo(c.x() - 5, c.y() - 2.5);
    path.lineTo(c.x(), c.y() + 2.5);
    path.lineTo(c.x() + 5, c.y() - 2.5);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(colour, 1.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(path);
    painter->restore();
}

QRectF indicatorBox(const QRect& rect) {
    const QPointF c = QRectF(rect).center();
    return QRectF(c.x() - kBox / 2, c.y() - kBox / 2, kBox, kBox);
}

void drawCheckBox(QPainter* painter, const QStyleOption* option) {
    const QPalette& palette = option->palette;
    const QStyle::State state = option->state;
    const QRectF box = indicatorBox(option->rect);
    const bool ticked = state & (QStyle::State_On | QStyle::State_NoChange);

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (keyboardFocus(state)) {
        painter->setPen(QPen(focusColour(palette), 2));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(box.adjusted(-2, -2, 2, 2), 4, 4);
    }
    if (ticked) {
        const QColor fill = enabled(state) ? palette.color(QPalette::Highlight) : palette.color(QPalette::Text);
        painter->setPen(enabled(state) ? QPen(focusColour(palette), 1) : Qt::NoPen);
        painter->setBrush(fill);
        painter->drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
        const QColor mark = enabled(state) ? palette.color(QPalette::HighlightedText) : palette.color(QPalette::Window);
        painter->setPen(QPen(mark, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->setBrush(Qt::NoBrush);
        const QPointF o = box.topLeft();
        if (state & QStyle::State_NoChange) {
            painter->drawLine(o + QPointF(4, 8), o + QPointF(12, 8));
        } else {
            QPainterPath tick;
            tick.moveTo(o + QPointF(3.8, 8.3));
            tick.lineTo(o + QPointF(6.6, 11.1));
            tick.lineTo(o + QPointF(12.2, 5.2));
            painter->drawPath(tick);
        }
    } else {
        painter->setPen(QPen(indicatorOutline(palette, state), 2));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(box.adjusted(1, 1, -1, -1), 2, 2);
    }
    painter->restore();
}

void drawPushButtonPanel(QPainter* painter, const QStyleOption* option) {
    const QPalette& palette = option->palette;
    const QStyle::State state = option->state;
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    const bool flat = button && (button->features & QStyleOptionButton::Flat);
    const bool down = state & (QStyle::State_Sunken | QStyle::State_On);
    const bool hover = enabled(state) && (state & QStyle::State_MouseOver);
    // Leave a pixel at the bottom for the raised edge.
    const QRectF box = QRectF(option->rect).adjusted(1, 1, -1, -2);

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    if (flat) {
        const QColor text = palette.color(QPalette::Text);
        if (down || hover) {
            painter->setBrush(withAlpha(text, down ? 46 : 22));
            painter->drawRoundedRect(box, kRadius, kRadius);
        }
    } else {
        if (enabled(state) && !down) {
            painter->setBrush(QColor(0, 0, 0, 46));
            painter->drawRoundedRect(box.translated(0, 1), kRadius, kRadius);
        }
        QColor fill = palette.color(QPalette::Button);
        if (down)
            fill = fill.darker(118);
        else if (hover)
            fill = fill.darker(107);
        painter->setBrush(fill);
        painter->drawRoundedRect(box, kRadius, kRadius);
    }
    if (keyboardFocus(state)) {
        const QColor ring = flat ? focusColour(palette) : palette.color(QPalette::ButtonText);
        painter->setPen(QPen(ring, 2));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(box.adjusted(1, 1, -1, -1), kRadius - 1, kRadius - 1);
    }
    painter->restore();
}

void drawToolButtonPanel(QPainter* painter, const QStyleOption* option) {
    const QStyle::State state = option->state;
    const bool down = state & (QStyle::State_Sunken | QStyle::State_On);
    const bool hover = state & QStyle::State_MouseOver;
    if (!enabled(state) || !(down || hover))
        return;
    // Tool buttons sit on the amber bar: a dark wash in the button text colour
    // reads on amber in both themes.
    const QRectF box = QRectF(option->rect).adjusted(2, 2, -2, -2);
    const qreal radius = qMin(box.width(), box.height()) / 2;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(withAlpha(option->palette.color(QPalette::ButtonText), down ? 56 : 28));
    painter->drawRoundedRect(box, radius, radius);
    painter->restore();
}

void drawFocusRect(QPainter* painter, const QStyleOption* option, const QWidget* widget) {
    if (!keyboardFocus(option->state | QStyle::State_HasFocus))
        return;
    // These draw their own ring around the panel or the indicator.
    if (qobject_cast<const QPushButton*>(widget) || qobject_cast<const QCheckBox*>(widget))
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(Qt::NoBrush);
    const QRectF box = QRectF(option->rect).adjusted(1, 1, -1, -1);
    if (qobject_cast<const QToolButton*>(widget)) {
        const qreal radius = qMin(box.width(), box.height()) / 2;
        painter->setPen(QPen(option->palette.color(QPalette::ButtonText), 2));
        painter->drawRoundedRect(box, radius, radius);
    } else {
        painter->setPen(QPen(focusColour(option->palette), 2));
        painter->drawRoundedRect(box, 3, 3);
    }
    painter->restore();
}

bool isReadOnly(const QStyleOption* option, const QWidget* widget) {
    if (option->state & QStyle::State_ReadOnly)
        return true;
    const auto* edit = qobject_cast<const QLineEdit*>(widget);
    return edit && edit->isReadOnly();
}

// The room the base style gives the entry's text inside the edit field.
constexpr int kEntryInset = 1;

QString elidedEntry(const QStyleOptionComboBox& option, const QRect& editField) {
    const int room = editField.width() - 2 * kEntryInset;
    return option.fontMetrics.elidedText(option.currentText, Qt::ElideMiddle, room);
}

bool hasProblem(const QWidget* widget) {
    const auto* field = qobject_cast<const SuffixLineEdit*>(widget);
    return field && !field->problem().isEmpty();
}

QBrush lineEditFill(const QStyleOption* option, const QWidget* widget) {
    const QPalette& palette = option->palette;
    if (!enabled(option->state))
        return palette.brush(QPalette::AlternateBase);
    if (const auto* field = qobject_cast<const SuffixLineEdit*>(widget); field && field->fill().isValid())
        return Theme::tintFill(field->fill(), Theme::darkness(palette));
    return palette.brush(isReadOnly(option, widget) ? QPalette::AlternateBase : QPalette::Base);
}

// A tinted result says so by more than its faint fill (Theme::tintOutline);
// focus and problems keep their own rings.
void drawTintOutline(QPainter* painter, const QStyleOption* option, const QWidget* widget) {
    const auto* field = qobject_cast<const SuffixLineEdit*>(widget);
    if (!field || !field->fill().isValid() || !enabled(option->state) || (option->state & QStyle::State_HasFocus) ||
        hasProblem(widget))
        return;
    const QColor outline = Theme::tintOutline(field->fill(), Theme::darkness(option->palette));
    if (outline.alpha() == 0)
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(outline, 2.0));
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(QRectF(option->rect).adjusted(1, 1, -1, -1), kRadius, kRadius);
    painter->restore();
}
} // namespace

TavrinStyle::TavrinStyle()
    : QProxyStyle(QStringLiteral("Fusion")) {}

QString TavrinStyle::shownEntry(const QComboBox* comboBox) {
    QStyleOptionComboBox option;
    option.initFrom(comboBox);
    option.editable = comboBox->isEditable();
    option.frame = comboBox->hasFrame();
    option.currentText = comboBox->currentText();
    const QRect field =
        comboBox->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, comboBox);
    return elidedEntry(option, field);
}

QPalette TavrinStyle::standardPalette() const { return Theme::palette(false); }

namespace {
// Lists, numbers and dates that a wheel turn would change.
bool turnsWithTheWheel(const QObject* object) {
    return qobject_cast<const QComboBox*>(object) || qobject_cast<const QAbstractSpinBox*>(object);
}

// Set once the brewer has clicked, opened or worked a control with keys,
// cleared when the keyboard leaves it: only then does the wheel change it.
constexpr const char* kWheelTaken = "tavrinWheelTaken";

// A spin box's own line takes its clicks.
bool lineOfASpinBox(const QObject* object) {
    return qobject_cast<const QLineEdit*>(object) && qobject_cast<const QAbstractSpinBox*>(object->parent());
}

bool watched(const QWidget* widget) {
    return turnsWithTheWheel(widget) || lineOfASpinBox(widget) ||
           qobject_cast<const QPushButton*>(widget) || qobject_cast<const QToolButton*>(widget);
}

bool isEnter(const QKeyEvent* key) {
    const auto modifiers = key->modifiers() & ~Qt::KeypadModifier;
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && modifiers == Qt::NoModifier;
}
} // namespace

void TavrinStyle::polish(QWidget* widget) {
    QProxyStyle::polish(widget);
    if (qobject_cast<QLineEdit*>(widget))
        widget->setAttribute(Qt::WA_Hover, true);
    // A list, number or date on a scrolling page takes the wheel only once
    // the brewer has chosen it; a pointer passing over it, or the keyboard
    // landing on it as a screen opens, must not change a value.
    if (turnsWithTheWheel(widget) && widget->focusPolicy() == Qt::WheelFocus)
        widget->setFocusPolicy(Qt::StrongFocus);
    if (watched(widget))
        widget->installEventFilter(this);
}

void TavrinStyle::unpolish(QWidget* widget) {
    if (watched(widget))
        widget->removeEventFilter(this);
    QProxyStyle::unpolish(widget);
}

bool TavrinStyle::eventFilter(QObject* object, QEvent* event) {
    switch (event->type()) {
    case QEvent::Wheel:
        // Ignored and filtered, the wheel goes on to the parents, so the
        // page scrolls under the pointer.
        if (auto* control = qobject_cast<QWidget*>(object);
            turnsWithTheWheel(control) && !(control->hasFocus() && control->property(kWheelTaken).toBool())) {
            event->ignore();
            return true;
        }
        break;
    case QEvent::FocusIn:
        // Focus from a click is a choice of the control; from Tab or a
        // screen opening it is not, until a key works it.
        if (turnsWithTheWheel(object) && static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason)
            object->setProperty(kWheelTaken, true);
        break;
    case QEvent::FocusOut:
        if (turnsWithTheWheel(object))
            object->setProperty(kWheelTaken, false);
        break;
    case QEvent::MouseButtonPress:
        if (turnsWithTheWheel(object))
            object->setProperty(kWheelTaken, true);
        else if (lineOfASpinBox(object))
            object->parent()->setProperty(kWheelTaken, true);
        break;
    case QEvent::KeyPress:
        if (turnsWithTheWheel(object))
            object->setProperty(kWheelTaken, true);
        // Enter presses a focused button as Space does; outside dialogs Qt
        // gives Enter only to default buttons.
        if (auto* button = qobject_cast<QAbstractButton*>(object);
            button && (qobject_cast<QPushButton*>(button) || qobject_cast<QToolButton*>(button))) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (isEnter(key)) {
                if (!key->isAutoRepeat() && button->isEnabled())
                    button->animateClick();
                return true;
            }
        }
        break;
    default:
        break;
    }
    return QProxyStyle::eventFilter(object, event);
}

void TavrinStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const {
    switch (element) {
    case PE_PanelLineEdit:
        if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option)) {
            // A field on a card is opaque (SuffixLineEdit): the card its
            // corners let through is painted here, not beneath it.
            Beneath beneath;
            if (widget && widget->testAttribute(Qt::WA_OpaquePaintEvent))
                if (const auto* card = qobject_cast<const Panel*>(widget->parentWidget()))
                    beneath = [=](std::span<const QRect> parts) { card->paintBeneath(painter, widget, parts); };
            if (frame->lineWidth > 0) {
                const bool result = enabled(option->state) && isReadOnly(option, widget);
                drawField(painter, option->rect, option->palette, option->state, lineEditFill(option, widget),
                          !result, hasProblem(widget), beneath);
                drawTintOutline(painter, option, widget);
            } else {
                if (beneath)
                    beneath({&option->rect, 1});
                // Frameless editors live inside another control that draws the outline.
                painter->fillRect(option->rect, lineEditFill(option, widget));
            }
            return;
        }
        break;
    case PE_FrameLineEdit:
        drawField(painter, option->rect, option->palette, option->state, Qt::NoBrush,
                  !(enabled(option->state) && isReadOnly(option, widget)), hasProblem(widget));
        return;
    case PE_PanelButtonCommand:
        drawPushButtonPanel(painter, option);
        return;
    case PE_PanelButtonTool:
        if (option->state & State_AutoRaise) {
            drawToolButtonPanel(painter, option);
            return;
        }
        break;
    case PE_FrameFocusRect:
        drawFocusRect(painter, option, widget);
        return;
    case PE_IndicatorCheckBox:
        drawCheckBox(painter, option);
        return;
    default:
        break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void TavrinStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
    switch (element) {
    case CE_PushButtonLabel:
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
            button && (button->features & QStyleOptionButton::Flat)) {
            // A flat button sits on the page, not on amber.
            QStyleOptionButton copy = *button;
            copy.palette = withTextAsButtonText(copy.palette);
            QProxyStyle::drawControl(element, &copy, painter, widget);
            return;
        }
        break;
    case CE_ComboBoxLabel:
        // The label is drawn in the button text colour, meant for amber; a
        // drop-down here is an outlined field, so it takes the field's text.
        if (const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option)) {
            QStyleOptionComboBox copy = *combo;
            copy.palette = withTextAsButtonText(copy.palette);
            // The base style clips a long entry at its end; elided in the
            // middle it keeps both its beginning and its distinct end.
            if (!copy.editable)
                copy.currentText = elidedEntry(copy, subControlRect(CC_ComboBox, combo, SC_ComboBoxEditField, widget));
            QProxyStyle::drawControl(element, &copy, painter, widget);
            return;
        }
        break;
    default:
        break;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void TavrinStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                     const QWidget* widget) const {
    switch (control) {
    case CC_ComboBox:
        if (const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option)) {
            const QBrush fill = option->palette.brush(enabled(option->state) ? QPalette::Base : QPalette::AlternateBase);
            if (combo->frame)
                drawField(painter, option->rect, option->palette, option->state, fill);
            else
                painter->fillRect(option->rect, fill);
            const QRect arrow = subControlRect(CC_ComboBox, combo, SC_ComboBoxArrow, widget);
            drawChevronDown(painter, arrow, option->palette.color(QPalette::Text));
            return;
        }
        break;
    case CC_ScrollBar:
        if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option)) {
            QStyleOptionSlider copy = *bar;
            copy.palette = neutralised(copy.palette);
            QProxyStyle::drawComplexControl(control, &copy, painter, widget);
            return;
        }
        break;
    case CC_SpinBox:
        if (const auto* spin = qstyleoption_cast<const QStyleOptionSpinBox*>(option)) {
            QStyleOptionSpinBox copy = *spin;
            copy.palette = neutralised(copy.palette);
            QProxyStyle::drawComplexControl(control, &copy, painter, widget);
            return;
        }
        break;
    default:
        break;
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

QRect TavrinStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                                  const QWidget* widget) const {
    if (control == CC_ComboBox) {
        const QRect r = option->rect;
        switch (subControl) {
        case SC_ComboBoxArrow:
            return visualRect(option->direction, r,
                              QRect(r.right() - kComboArrowWidth + 1, r.top(), kComboArrowWidth, r.height()));
        case SC_ComboBoxEditField:
            return visualRect(option->direction, r, r.adjusted(kFieldPadding + 1, 2, -kComboArrowWidth, -2));
        default:
            break;
        }
    }
    return QProxyStyle::subControlRect(control, option, subControl, widget);
}

QRect TavrinStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const {
    if (element == SE_LineEditContents) {
        if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option); frame && frame->lineWidth > 0) {
            const int w = frame->lineWidth;
            return option->rect.adjusted(w + kFieldPadding, w, -(w + kFieldPadding), -w);
        }
    }
    return QProxyStyle::subElementRect(element, option, widget);
}

QSize TavrinStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contentsSize,
                                    const QWidget* widget) const {
    switch (type) {
    case CT_LineEdit:
        if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option); frame && frame->lineWidth > 0) {
            const int w = frame->lineWidth;
            return QSize(contentsSize.width() + 2 * (w + kFieldPadding),
                         qMax(contentsSize.height() + 2 * w + 8, kFieldHeight));
        }
        break;
    case CT_ComboBox:
        return QSize(contentsSize.width() + kFieldPadding + kComboArrowWidth + 4,
                     qMax(contentsSize.height() + 12, kFieldHeight));
    case CT_MenuItem:
        // Roomier rows in drop-down lists, closer to the height of the field.
        if (qobject_cast<const QComboBox*>(widget)) {
            const QSize size = QProxyStyle::sizeFromContents(type, option, contentsSize, widget);
            return QSize(size.width(), qMax(size.height(), 30));
        }
        break;
    case CT_PushButton: {
        const QSize size = QProxyStyle::sizeFromContents(type, option, contentsSize, widget);
        return QSize(qMax(size.width() + 12, 88), qMax(size.height(), 36));
    }
    default:
        break;
    }
    return QProxyStyle::sizeFromContents(type, option, contentsSize, widget);
}

int TavrinStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
        return kIndicator;
    case PM_CheckBoxLabelSpacing:
        return 6;
    default:
        break;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}
