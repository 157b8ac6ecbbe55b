// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/schedule_calendar.h"

#include "recipe/recipe_text.h"
#include "settings/store_back_end.h"

#include <QFileInfo>
#include <QList>
#include <QUuid>

#include <libical/ical.h>

#include <memory>

namespace {

// Every task's identifier lies in this namespace; the same batch and task
// give the same identifier.
const QUuid kUidNamespace(0x7f3c2a61, 0x5d0e, 0x4b8f, 0x9a, 0x44, 0x2e, 0x61, 0xc0, 0x3b, 0x7d, 0x19);

struct ComponentFree {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

QByteArray utf8(const QString& text) { return text.toUtf8(); }

// Zones whose clock is UTC's: their times are written in UTC, with no zone.
bool isUtc(const QTimeZone& zone) {
    static const QList<QByteArray> names{"UTC",       "Etc/UTC",  "Etc/UCT", "Etc/GMT", "GMT",
                                         "Etc/Universal", "Universal", "Etc/Zulu", "Zulu"};
    return !zone.isValid() || zone.id().isEmpty() || names.contains(zone.id());
}

// A wall-clock time as the calendar writes it; with a zone it carries the
// zone's TZID.
icaltimetype wallClock(const QDateTime& at) {
    icaltimetype time = icaltime_null_time();
    time.year = at.date().year();
    time.month = at.date().month();
    time.day = at.date().day();
    time.hour = at.time().hour();
    time.minute = at.time().minute();
    time.second = at.time().second();
    time.is_date = 0;
    return time;
}

icaltimetype utcTime(const QDateTime& at) {
    icaltimetype time = wallClock(at.toUTC());
    time.zone = icaltimezone_get_utc_timezone();
    return time;
}

icalproperty* zonedStart(const QDateTime& at, const QTimeZone& zone) {
    if (isUtc(zone))
        return icalproperty_new_dtstart(utcTime(at));
    icalproperty* start = icalproperty_new_dtstart(wallClock(at.toTimeZone(zone)));
    icalproperty_add_parameter(start, icalparameter_new_tzid(zone.id().constData()));
    return start;
}

// The zone's offsets over the schedule as a VTIMEZONE: the observance in
// force a day before the first task, then each clock change up to a day
// after the last, each as an observance of its own. Nothing is left to
// recurrence rules, so every reader finds the very offsets the tasks were
// worked out with, whichever zone database it has.
icalcomponent* zoneRules(const QTimeZone& zone, const QDateTime& first, const QDateTime& last) {
    icalcomponent* rules = icalcomponent_new(ICAL_VTIMEZONE_COMPONENT);
    icalcomponent_add_property(rules, icalproperty_new_tzid(zone.id().constData()));
    const auto observance = [&](const QDateTime& from, int offsetBefore, int offsetAfter, bool daylight,
                                const QString& name) {
        icalcomponent* part =
            icalcomponent_new(daylight ? ICAL_XDAYLIGHT_COMPONENT : ICAL_XSTANDARD_COMPONENT);
        // DTSTART of an observance is the wall-clock time before the change.
        icalcomponent_add_property(part, icalproperty_new_dtstart(wallClock(from.toOffsetFromUtc(offsetBefore))));
        icalcomponent_add_property(part, icalproperty_new_tzoffsetfrom(offsetBefore));
        icalcomponent_add_property(part, icalproperty_new_tzoffsetto(offsetAfter));
        if (!name.isEmpty())
            icalcomponent_add_property(part, icalproperty_new_tzname(name.toUtf8().constData()));
        icalcomponent_add_component(rules, part);
    };
    const QDateTime from = first.toUTC().addDays(-1);
    const int offset = zone.offsetFromUtc(from);
    observance(from, offset, offset, zone.isDaylightTime(from), zone.abbreviation(from));
    int before = offset;
    for (const QTimeZone::OffsetData& change : zone.transitions(from, last.toUTC().addDays(1))) {
        observance(change.atUtc, before, change.offsetFromUtc, change.daylightTimeOffset != 0, change.abbreviation);
        before = change.offsetFromUtc;
    }
    return rules;
}

} // namespace

std::optional<QByteArray> ScheduleCalendar::encode(const BrewSchedule& schedule, const QTimeZone& zone,
                                                   const QString& batchName, const QDateTime& stamp,
                                                   QString* error) {
    // Errors are reported here, never by stopping the program.
    icalerror_set_errors_are_fatal(0);
    Component calendar(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid("-//Orvanel//Orvanel Tavrin//EN"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_calscale("GREGORIAN"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_method(ICAL_METHOD_PUBLISH));
    const QList<BrewSchedule::Entry>& entries = schedule.entries();
    if (!isUtc(zone) && !entries.isEmpty())
        icalcomponent_add_component(calendar.get(), zoneRules(zone, entries.front().at, entries.back().at));

    const QString description = tr("Orvanel Tavrin: the starter for %1").arg(RecipeText::oneLine(batchName, 80));
    const icaltimetype made = utcTime(stamp);
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const BrewSchedule::Entry& entry = entries[i];
        icalcomponent* event = icalcomponent_new(ICAL_VEVENT_COMPONENT);
        const QByteArray uid =
            QUuid::createUuidV5(kUidNamespace, batchName + QLatin1Char('/') + QString::number(i)).toByteArray(QUuid::WithoutBraces) +
            "@orvanel-tavrin";
        icalcomponent_add_property(event, icalproperty_new_uid(uid.constData()));
        icalcomponent_add_property(event, icalproperty_new_dtstamp(made));
        icalcomponent_add_property(event, zonedStart(entry.at, zone));
        icalcomponent_set_duration(event, icaldurationtype_from_int(kEventMinutes * 60));
        icalcomponent_set_summary(event, utf8(entry.title).constData());
        icalcomponent_set_description(event, utf8(description).constData());

        icalcomponent* alarm = icalcomponent_new(ICAL_VALARM_COMPONENT);
        icalcomponent_add_property(alarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
        icalcomponent_add_property(alarm, icalproperty_new_description(utf8(entry.title).constData()));
        icaltriggertype trigger{};
        trigger.time = icaltime_null_time();
        trigger.duration = icaldurationtype_from_int(-kAlarmMinutes * 60);
        icalcomponent_add_property(alarm, icalproperty_new_trigger(trigger));
        icalcomponent_add_component(event, alarm);
        icalcomponent_add_component(calendar.get(), event);
    }

    char* text = icalcomponent_as_ical_string_r(calendar.get());
    const QByteArray bytes = text ? QByteArray(text) : QByteArray();
    icalmemory_free_buffer(text);
    // Read back before it is written: a calendar libical cannot read again
    // would not import anywhere.
    const Component back(icalparser_parse_string(bytes.constData()));
    if (bytes.isEmpty() || !back ||
        icalcomponent_count_components(back.get(), ICAL_VEVENT_COMPONENT) != int(entries.size())) {
        *error = tr("the calendar could not be made (%1)").arg(QString::fromUtf8(icalerror_strerror(icalerrno)));
        return std::nullopt;
    }
    return bytes;
}

bool ScheduleCalendar::write(const QString& path, const BrewSchedule& schedule, const QTimeZone& zone,
                             const QString& batchName, const QDateTime& stamp, QString* error) {
    const QString fileName = RecipeText::oneLine(QFileInfo(path).fileName(), 80);
    QString problem;
    const std::optional<QByteArray> bytes =
        encode(schedule, zone, batchName, stamp, &problem);
    if (!bytes || !StoreBackEnd::writeFileAtomically(path, *bytes, &problem)) {
        *error = tr("Could not export the schedule to \u201c%1\u201d: %2").arg(fileName, problem);
        return false;
    }
    return true;
}
