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

} // namespace

SuffixLineEdit::SuffixLineEdit(QWidget* parent)
    : QLineEdit(parent) {
    // No more than the batch keeps of a typed text, so whatever a field
    // took can be saved.
    setMaxLength(int(tavrin::kMaxTypedText));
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
}

int SuffixLineEdit::suffixWidth() const {
    if (suffix_.isEmpty())
        return 0;
    const QFontMetrics metrics = fontMetrics();
    return std::min(metrics.horizontalAdvance(suffix_), kMostSuffixCharacters * metrics.averageCharWidth());
}

void SuffixLineEdit::makeRoomForSuffix() {
    setTextMargins(0, 0, suffix_.isEmpty() ? 0 : suffixWidth() + kSuffixGap, 0);
    updateGeometry();
    update();
}

void SuffixLineEdit::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange && !suffix_.isEmpty())
        makeRoomForSuffix();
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
    for (const QString& part : {problem_, note_, about_})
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
    const QRect area = rect().adjusted(0, 0, -10, 0);
    painter.drawText(area, Qt::AlignRight | Qt::AlignVCenter, shownSuffix());
}

QString SuffixLineEdit::shownSuffix() const {
    const QFontMetrics metrics = fontMetrics();
    const int most = kMostSuffixCharacters * metrics.averageCharWidth();
    // Measured whole first: eliding to a text's own width can cut it for
    // rounding.
    if (metrics.horizontalAdvance(suffix_) <= most)
        return suffix_;
    return metrics.elidedText(suffix_, Qt::ElideRight, most);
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
