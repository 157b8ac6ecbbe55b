// SPDX-License-Identifier: GPL-3.0-or-later
#include "planner/schedule_timeline.h"

#include "batch/brew_schedule.h"
#include "batch/tavrin_state.h"
#include "platform/date_box.h"
#include "platform/form_kit.h"
#include "theme/theme.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QSignalBlocker>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {

// A hollow circle, a filled one and a diamond for the pitching.
constexpr char16_t kPast = 0x25CB;
constexpr char16_t kAhead = 0x25CF;
constexpr char16_t kPitch = 0x25C6;

// Captions made here break a long sentence over several lines instead of widening the card, and
// their text can be selected and copied with the mouse. redraw() fills them, so they start empty.
QLabel* wrapped(QWidget* parent) {
    QLabel* label = FormKit::caption(QString(), parent);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

// Builds the fixed widgets once and leaves the task rows to redraw(), which makes them as the
// schedule needs them. `batch` is kept by reference, so it has to outlive this widget.
ScheduleTimeline::ScheduleTimeline(TavrinState& batch, DatePicker::Function datePicker, QWidget* parent)
    : QWidget(parent)
    , batch_(batch)
    , datePicker_(std::move(datePicker)) {
    setObjectName(QStringLiteral("scheduleTimeline"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);

    // The two it is worked back from, side by side while they fit.
    auto* when = new QHBoxLayout;
    when->setSpacing(16);
    const QString brewDayLabel = tr("Brew Day:");
    auto* brewDayBox = new QVBoxLayout;
    QLabel* brewDayCaption = FormKit::caption(brewDayLabel, this);
    brewDay_ = new DateBox(this);
    brewDay_->setObjectName(QStringLiteral("scheduleBrewDay"));
    brewDay_->setAccessibleName(brewDayLabel);
    brewDayCaption->setBuddy(brewDay_);
    // The batch is given this widget as the one to ask, and a callback that puts the focus back on
    // the day box. The callback holds a QPointer because the box may be gone when it runs; the
    // focus is then left alone.
    connect(brewDay_, &DateBox::clicked, &batch_, [this] {
        batch_.selectBrewDay(*this, [box = QPointer<DateBox>(brewDay_)] {
            if (box)
                box->setFocus(Qt::OtherFocusReason);
        });
    });
    brewDayBox->addWidget(brewDayCaption);
    brewDayBox->addWidget(brewDay_);
    when->addLayout(brewDayBox);

    const QString timeLabel = tr("Pitching Time:");
    auto* timeBox = new QVBoxLayout;
    QLabel* timeCaption = FormKit::caption(timeLabel, this);
    pitchingTime_ = new QTimeEdit(this);
    pitchingTime_->setObjectName(QStringLiteral("pitchingTime"));
    pitchingTime_->setDisplayFormat(QStringLiteral("HH:mm"));
    pitchingTime_->setAccessibleName(timeLabel);
    // With keyboard tracking off, timeChanged waits until the typing is done. Otherwise a
    // half-typed hour would reach the batch as a real time.
    pitchingTime_->setKeyboardTracking(false);
    timeCaption->setBuddy(pitchingTime_);
    // Only the brewer's edits arrive: the redraw sets the time with the
    // signals blocked.
    connect(pitchingTime_, &QTimeEdit::timeChanged, &batch_, [this](QTime time) { batch_.setPitchingTime(time); });
    timeBox->addWidget(timeCaption);
    timeBox->addWidget(pitchingTime_, 0, Qt::AlignLeft);
    when->addLayout(timeBox);
    when->addStretch(1);
    // setAlignment looks for the inner layout among the items already added, so these two calls
    // have to follow the addLayout calls above.
    when->setAlignment(brewDayBox, Qt::AlignTop);
    when->setAlignment(timeBox, Qt::AlignTop);
    layout->addLayout(when);

    whose_ = wrapped(this);
    whose_->setObjectName(QStringLiteral("scheduleWhose"));
    layout->addWidget(whose_);
    countedTo_ = wrapped(this);
    countedTo_->setObjectName(QStringLiteral("scheduleCountedTo"));
    layout->addWidget(countedTo_);
    late_ = wrapped(this);
    late_->setObjectName(QStringLiteral("scheduleLate"));
    QFont bold = late_->font();
    bold.setBold(true);
    late_->setFont(bold);
    layout->addWidget(late_);

    rows_ = new QGridLayout;
    rows_->setHorizontalSpacing(10);
    rows_->setVerticalSpacing(8);
    // The title column takes the spare width; the mark and the time stay as narrow as their text.
    rows_->setColumnStretch(2, 1);
    layout->addLayout(rows_);
    redraw();
}

void ScheduleTimeline::askForDay(const QString& name, QDate initial, QDate first, QDate last, Answer answer) {
    DatePicker::askOver(this, datePicker_, name, initial, first, last, std::move(answer));
}

// The labels carry palettes worked out from this widget's own, so they would keep the old colours
// after a theme change. Drawing again works them out anew. The palettes set there go to the
// labels, so this handler is not started again by them.
void ScheduleTimeline::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        redraw();
}

// Works the schedule out from the batch afresh and writes it into the widgets. Rows are added when
// there are too few and hidden when there are too many, but not deleted.
void ScheduleTimeline::redraw() {
    const BrewSchedule schedule = BrewSchedule::forPlanner(batch_);
    const QString brewDay = TavrinState::shownDay(batch_.batch().brewDay);
    brewDay_->setText(brewDay);
    brewDay_->setAccessibleDescription(brewDay);
    {
        const QSignalBlocker quiet(pitchingTime_);
        const int minutes = batch_.batch().pitchingTime;
        // The batch holds the time as minutes since midnight: 1110 gives 1110 / 60 = 18 and 1110 %
        // 60 = 30, so 18:30. From 1440 on the hour would be 24 or more, which QTime does not
        // accept.
        pitchingTime_->setTime(QTime(minutes / 60, minutes % 60));
    }
    whose_->setText(schedule.plannerNote());
    whose_->setVisible(!schedule.plannerNote().isEmpty());
    countedTo_->setText(schedule.countedToText());
    late_->setText(schedule.lateText());
    late_->setVisible(!schedule.lateText().isEmpty());
    QPalette warning = late_->palette();
    warning.setColor(QPalette::WindowText, Theme::error(palette()));
    late_->setPalette(warning);

    const QList<BrewSchedule::Entry>& entries = schedule.entries();
    // Three rows and five entries add rows 3 and 4, counted from 0; two entries after that hide
    // rows 2 to 4. The row's place in the grid is the list's size before it is appended, so grid
    // and list share one index.
    while (shown_.size() < entries.size()) {
        Row row;
        row.mark = FormKit::caption(QString(), this);
        row.mark->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        row.time = FormKit::caption(QString(), this);
        QFont bold = row.time->font();
        bold.setBold(true);
        row.time->setFont(bold);
        row.time->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        row.title = wrapped(this);
        const int at = int(shown_.size());
        rows_->addWidget(row.mark, at, 0);
        rows_->addWidget(row.time, at, 1);
        rows_->addWidget(row.title, at, 2);
        shown_.append(row);
    }
    const QColor quiet = Theme::quietText(palette().color(QPalette::WindowText));
    for (qsizetype i = 0; i < shown_.size(); ++i) {
        const Row& row = shown_[i];
        const bool used = i < entries.size();
        row.mark->setVisible(used);
        row.time->setVisible(used);
        row.title->setVisible(used);
        if (!used)
            continue;
        const BrewSchedule::Entry& entry = entries[i];
        // A filled dot for what is still to come, a hollow one for what has
        // passed; the line between them reads as the timeline.
        const char16_t mark = entry.past ? kPast : entry.pitch ? kPitch : kAhead;
        // Having passed outranks being the pitching: the diamond shows while the pitching is
        // ahead, and turns into the hollow circle afterwards.
        row.mark->setText(QString(QChar(mark)));
        row.time->setText(BrewSchedule::shownTime(entry.at));
        row.title->setText(entry.title);
        row.title->setAccessibleName(BrewSchedule::line(entry));
        for (QLabel* label : {row.mark, row.time, row.title}) {
            // Starts from the widget's palette and not the label's own, so a row that was quiet
            // for a past task gets its full colour back when it is reused for one still to come.
            QPalette shown = palette();
            if (entry.past)
                shown.setColor(QPalette::WindowText, quiet);
            label->setPalette(shown);
        }
    }
}
