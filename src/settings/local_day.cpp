// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/local_day.h"

#include <QDateTime>
#include <QTime>

#include <algorithm>
#include <array>
#include <memory>
#include <mutex>
#include <utility>

std::int64_t LocalDay::midnight(QDate date) {
    return QDateTime(date, QTime(0, 0), Qt::LocalTime).toMSecsSinceEpoch() * 1000;
}

std::int64_t LocalDay::midday(QDate date) {
    return QDateTime(date, QTime(12, 0), Qt::LocalTime).toMSecsSinceEpoch() * 1000;
}

bool LocalDay::pickable(std::int64_t microseconds) {
    const QDate day = of(microseconds);
    return day >= firstPickable() && day <= lastPickable();
}

std::int64_t LocalDay::nearestPickable(std::int64_t microseconds) {
    if (pickable(microseconds))
        return microseconds;
    // The last day of the last year, rather than the picker's very last
    // day, which begins the year after.
    return midday(of(microseconds) < firstPickable() ? firstPickable() : QDate(lastPickable().year() - 1, 12, 31));
}

QDate LocalDay::of(std::int64_t microseconds) {
    // Floor, not truncate: -1 microsecond is the last instant of the day before.
    std::int64_t milliseconds = microseconds / 1000;
    if (microseconds % 1000 < 0)
        --milliseconds;
    return QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::LocalTime).date();
}

tavrin::UtcOffset LocalDay::utcOffset(const QTimeZone& zone) {
    // The few offsets last answered: every evaluation of a batch asks for
    // the same instants around its brew day, at each keystroke, and the
    // zone's rules are otherwise looked up anew for each.
    struct Recent {
        std::mutex lock;
        std::array<std::pair<std::int64_t, std::int64_t>, 4> answers{};
        std::size_t kept = 0;
        std::size_t next = 0;
    };
    auto recent = std::make_shared<Recent>();
    return [zone, recent](std::int64_t utcMicroseconds) -> std::int64_t {
        const std::lock_guard guard(recent->lock);
        for (std::size_t i = 0; i < recent->kept; ++i)
            if (recent->answers[i].first == utcMicroseconds)
                return recent->answers[i].second;
        std::int64_t milliseconds = utcMicroseconds / 1000;
        if (utcMicroseconds % 1000 < 0)
            --milliseconds;
        const std::int64_t offset = zone.offsetFromUtc(QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::UTC));
        recent->answers[recent->next] = {utcMicroseconds, offset};
        recent->next = (recent->next + 1) % recent->answers.size();
        recent->kept = std::min(recent->kept + 1, recent->answers.size());
        return offset;
    };
}

QDate LocalDay::writersDay(std::int64_t microseconds, QTime timeOfDay) {
    const QDateTime utc = QDateTime::fromMSecsSinceEpoch(microseconds / 1000, Qt::UTC);
    // A day picked in any zone falls on a whole quarter hour of UTC.
    const QTime time = utc.time();
    if (microseconds % 60'000'000 != 0 || time.minute() % 15 != 0)
        return of(microseconds);
    constexpr qint64 kHalfDaySeconds = 12 * 60 * 60;
    return utc.addSecs(kHalfDaySeconds - timeOfDay.msecsSinceStartOfDay() / 1000).date();
}
