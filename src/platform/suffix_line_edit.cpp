// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/suffix_line_edit.h"

#include "core/vocabulary.h"
#include "platform/panel.h"
#include "platform/text_binding.h"
#include "theme/theme.h"

#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace {

// The widest unit drawn, in average characters: the longest this app writes
// (a margin in words, "short by less than 1 billion cells", in each of its
// languages) with room to spare. Anything longer, a unit from a hand-edited
// preferences file say, is elided, so no text widens the field and with it
// the page.
constexpr int kMostSuffixCharacters = 44;
// More than any elided suffix shows, so nothing longer is ever measured.
constexpr qsizetype kMostSuffixKept = 4 * kMostSuffixCharacters;
constexpr int kSuffixGap = 12;
// The suffix's right end, in from the field's.
constexpr int kSuffixInset = 10;
// Room kept for the typed text however short it is, in average characters:
// an empty field still takes a number.
constexpr int kLeastTextCharacters = 4;
// QLineEdit keeps this clear on either side of its text, and the cursor's.
constexpr int kTextClearance = 4 + 2;

} // namespace

SuffixLineEdit::SuffixLineEdit(QWidget* parent)
    : QLineEdit(parent) {
    // No more than the batch keeps of a typed text, so whatever a field
    // took can be saved.
    setMaxLength(int(tavrin::kMaxTypedText));
    // The typed text comes first: as it grows the suffix gives way.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!suffix_.isEmpty())
            makeRoomForSuffix();
    });
    followCard();
}

void SuffixLineEdit::followCard() {
    // On a card the app's style paints the card under the field's rounded
    // corners along with the field, so nothing beneath it is painted first
    // when the field changes: it is opaque. Elsewhere it is not.
    setAttribute(Qt::WA_OpaquePaintEvent,
                 qobject_cast<Panel*>(parentWidget()) && style()->inherits("TavrinStyle"));
}

void SuffixLineEdit::setSuffix(const QString& suffix) {
    QString kept = suffix.left(kMostSuffixKept);
    for (QChar& c : kept)
        if (c.isSpace() || c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    if (kept == suffix_)
        return;
    suffix_ = kept;
    describe();
    makeRoomForSuffix();
    composeToolTip();
    updateGeometry();
    update();
}

int SuffixLineEdit::suffixWidth() const {
    if (suffix_.isEmpty())
        return 0;
    const QFontMetrics metrics = fontMetrics();
    return std::min(metrics.horizontalAdvance(suffix_), kMostSuffixCharacters * metrics.averageCharWidth());
}

int SuffixLineEdit::suffixRoom() const {
    if (suffix_.isEmpty())
        return 0;
    const QFontMetrics metrics = fontMetrics();
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const int text = std::max(metrics.horizontalAdvance(displayText()),
                              kLeastTextCharacters * metrics.averageCharWidth()) +
                     kTextClearance;
    const int left = rect().right() - kSuffixInset - (contents.left() + text + kSuffixGap) + 1;
    const int room = std::min(suffixWidth(), left);
    // Less than a letter and its ellipsis says nothing, unless it is the
    // whole of a short unit ("l", "g"); the unit is still said to screen
    // readers and in the tooltip.
    const int least = std::min(metrics.horizontalAdvance(QStringLiteral("m\u2026")), suffixWidth());
    return room >= least ? room : 0;
}

QRect SuffixLineEdit::suffixRect() const {
    const int room = suffixRoom();
    if (room == 0)
        return {};
    return QRect(rect().right() - kSuffixInset - room + 1, 0, room, height());
}

void SuffixLineEdit::makeRoomForSuffix() {
    const int room = suffixRoom();
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    // The text ends a gap before the suffix begins.
    const int margin = room == 0 ? 0 : std::max(0, contents.right() - (rect().right() - kSuffixInset - room) + kSuffixGap);
    const int whole = fontMetrics().horizontalAdvance(suffix_);
    const bool elided = room < whole;
    const bool wasElided = room_ < whole;
    const bool moved = room != room_;
    room_ = room;
    if (textMargins().right() != margin)
        setTextMargins(0, 0, margin, 0);
    if (elided != wasElided)
        composeToolTip();
    if (moved)
        update();
}

void SuffixLineEdit::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    if (!suffix_.isEmpty())
        makeRoomForSuffix();
}

void SuffixLineEdit::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if ((event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) && !suffix_.isEmpty()) {
        makeRoomForSuffix();
        updateGeometry();
        update();
    }
    if (event->type() == QEvent::ParentChange || event->type() == QEvent::StyleChange)
        followCard();
}

void SuffixLineEdit::setProblem(const QString& problem) {
    if (problem == problem_)
        return;
    problem_ = problem;
    composeToolTip();
    describe();
    update();
}

void SuffixLineEdit::setAbout(const QString& about) {
    about_ = about;
    setWhatsThis(about_);
    composeToolTip();
}

void SuffixLineEdit::setNote(const QString& note) {
    if (note == note_)
        return;
    note_ = note;
    composeToolTip();
}

void SuffixLineEdit::composeToolTip() {
    QStringList parts;
    // A unit cut short to leave the typed text its room is read whole here.
    const QString unit = !suffix_.isEmpty() && room_ < fontMetrics().horizontalAdvance(suffix_) ? suffix_ : QString();
    for (const QString& part : {problem_, unit, note_, about_})
        if (!part.isEmpty())
            parts << part;
    setToolTip(parts.join(QLatin1Char('\n')));
}

void SuffixLineEdit::describe() {
    // The unit and the outline are painted, so screen readers need them
    // said: 5.5 what, and was it read at all?
    QStringList parts;
    for (const QString& part : {suffix_, problem_})
        if (!part.isEmpty())
            parts << part;
    setAccessibleDescription(parts.join(QStringLiteral("; ")));
}

void SuffixLineEdit::setFill(const QColor& fill) {
    if (fill == fill_)
        return;
    fill_ = fill;
    update();
}

void SuffixLineEdit::setTextKeepingCursor(const QString& text) { TextBinding::showText(this, text); }

QSize SuffixLineEdit::sizeHint() const {
    QSize size = QLineEdit::sizeHint();
    return QSize(qMax(size.width(), 120), qMax(size.height(), 34));
}

QSize SuffixLineEdit::minimumSizeHint() const {
    QSize size = QLineEdit::minimumSizeHint();
    const int room = suffix_.isEmpty() ? 0 : suffixWidth() + kSuffixGap;
    return QSize(qMax(size.width(), 48 + room), qMax(size.height(), 34));
}

void SuffixLineEdit::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    if (suffix_.isEmpty())
        return;
    QPainter painter(this);
    // Switched off, the grey of the text is quiet enough already.
    painter.setPen(isEnabled() ? Theme::quietText(palette().color(QPalette::Active, QPalette::Text))
                               : palette().color(QPalette::Disabled, QPalette::Text));
    // Clipped to its own room, so not a pixel of it reaches the text.
    const QRect area = suffixRect();
    if (area.isEmpty())
        return;
    painter.setClipRect(area);
    painter.drawText(area, Qt::AlignRight | Qt::AlignVCenter, shownSuffix());
}

QString SuffixLineEdit::shownSuffix() const {
    const int room = suffixRoom();
    if (room == 0)
        return {};
    const QFontMetrics metrics = fontMetrics();
    // Measured whole first: eliding to a text's own width can cut it for
    // rounding.
    if (metrics.horizontalAdvance(suffix_) <= room)
        return suffix_;
    return metrics.elidedText(suffix_, Qt::ElideRight, room);
}

namespace {

bool undoOrRedo(const QKeyEvent& key) {
    // The platform's keys for undo and redo hold for the whole run: looked
    // up once, not at each key pressed into a field, which asks twice.
    static const QList<QKeySequence> platformKeys = [] {
        QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Undo);
        keys += QKeySequence::keyBindings(QKeySequence::Redo);
        return keys;
    }();
    static const QList<QKeySequence> ownKeys{QKeySequence(Qt::CTRL | Qt::Key_Z),
                                             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                             QKeySequence(Qt::CTRL | Qt::Key_Y)};
    const QKeyCombination combination = key.keyCombination();
    // As QKeyEvent::matches() compares: the keypad and group switch do not count.
    const QKeySequence searched(QKeyCombination::fromCombined(combination.toCombined() &
                                                              ~(Qt::KeypadModifier | Qt::GroupSwitchModifier)));
    return platformKeys.contains(searched) || ownKeys.contains(QKeySequence(combination));
}

} // namespace

bool SuffixLineEdit::event(QEvent* event) {
    // Not taken here, so the window's shortcut hears it.
    if (event->type() == QEvent::ShortcutOverride && undoOrRedo(*static_cast<QKeyEvent*>(event))) {
        event->ignore();
        return true;
    }
    return QLineEdit::event(event);
}

void SuffixLineEdit::keyPressEvent(QKeyEvent* event) {
    // Where no window takes the keys (a field on its own), they do nothing
    // rather than undo the text behind the batch's back.
    if (undoOrRedo(*event)) {
        event->ignore();
        return;
    }
    QLineEdit::keyPressEvent(event);
}
