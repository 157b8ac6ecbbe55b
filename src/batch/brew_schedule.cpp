// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/brew_schedule.h"

#include "batch/dry_yeast_advice.h"
#include "batch/report_record.h"
#include "batch/tavrin_state.h"
#include "binding/locale_numbers.h"
#include "binding/translations.h"
#include "core/batch_inputs.h"
#include "core/number_text.h"
#include "core/report_keys.h"
#include "core/translation.h"
#include "core/vocabulary.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

#include <string>
#include <vector>

namespace {

QString fromStd(const std::string& text) { return QString::fromStdString(text); }

// The ordinal a step is named by in the report's sentences ("first").
QString stepWord(std::size_t index) {
    return fromStd(tavrin::translated("Report", tavrin::kStepWords[std::min(index, tavrin::kStepWords.size() - 1)]));
}

QString volumeSymbol(const std::string& unit) {
    return fromStd(tavrin::translated(tavrin::kVocabularyContext, tavrin::volumeSymbol(unit)));
}

QString weightSymbol(const std::string& unit) {
    return fromStd(tavrin::translated(tavrin::kVocabularyContext, tavrin::weightSymbol(unit)));
}

// A planned volume as a brewer says it: no trailing zeros ("1.4 L", "2 L").
QString roundVolume(double volume, char decimalPoint) {
    std::string text = tavrin::displayText(volume, 2, decimalPoint);
    if (text.find(decimalPoint) != std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == decimalPoint)
            text.pop_back();
    }
    return fromStd(text);
}

// How a step is aerated, as a word before "step".
QString methodWord(const std::string& methodId) {
    switch (tavrin::aerationMethod(methodId).method) {
    case tavrin::AerationMethod::None:
        return BrewSchedule::tr("unstirred");
    case tavrin::AerationMethod::IntermittentShaking:
        return BrewSchedule::tr("shaken");
    case tavrin::AerationMethod::StirplateZainasheff:
    case tavrin::AerationMethod::StirplateTroester:
        return BrewSchedule::tr("stir-plate");
    }
    return {};
}

QDateTime inZone(std::int64_t microseconds, const QTimeZone& zone) {
    std::int64_t milliseconds = microseconds / 1000;
    if (microseconds % 1000 < 0)
        --milliseconds;
    return QDateTime::fromMSecsSinceEpoch(milliseconds, zone);
}

} // namespace

BrewSchedule::BrewSchedule(const TavrinState& state)
    : BrewSchedule(state.batch(), state.figures(), state.reportArguments(), state.timeZone(),
                   LocaleNumbers::decimalPoint()) {}

BrewSchedule BrewSchedule::forPlanner(const TavrinState& state) {
    const std::optional<tavrin::Batch> planned = tavrin::batchWithPlan(state.batch(), state.figures().plan());
    if (!planned) {
        BrewSchedule own(state);
        if (own.starter_)
            own.plannerNote_ = tr("The planner has no starter to hand over, so this schedules the calculator's steps.");
        return own;
    }
    const tavrin::BatchFigures figures = tavrin::evaluateBatch(*planned, state.batchClock());
    return BrewSchedule(*planned, figures,
                        ReportRecord::of(*planned, figures, &TavrinState::shownDay, state.batchProblems()),
                        state.timeZone(), LocaleNumbers::decimalPoint());
}

BrewSchedule::BrewSchedule(const tavrin::Batch& batch, const tavrin::BatchFigures& figures,
                           const tavrin::ReportArguments& record, const QTimeZone& zone, char decimalPoint) {
    using namespace tavrin::report_keys;
    // The calculator's steps that take part, in order, as the schedule
    // numbers them.
    std::vector<std::size_t> active;
    for (std::size_t i = 0; i < batch.steps.size(); ++i)
        if (batch.steps[i].volume > 0.0)
            active.push_back(i);
    starter_ = !active.empty();
    const bool decant = batch.betweenSteps == tavrin::BetweenSteps::Decant;
    const QString gravity = fromStd(tavrin::recordGravityText(record, batch.starterGravity, decimalPoint));
    const auto wort = [&](std::size_t step) {
        const std::size_t i = active[step];
        const double dme = record.number(tavrin::report_keys::stepKey(StepKey::Dme, i));
        return tr("%1 %2 at %3 with %4 %5 of DME")
            .arg(fromStd(tavrin::displayText(batch.steps[i].volume, 2, decimalPoint)),
                 volumeSymbol(batch.units.starterVolUnit), gravity,
                 fromStd(tavrin::displayText(dme, 1, decimalPoint)), weightSymbol(batch.units.starterDmeUnit));
    };

    const std::int64_t now = batch.currentDate;
    for (const tavrin::ScheduleTask& task : figures.schedule.tasks) {
        Entry entry;
        entry.at = inZone(task.at, zone);
        entry.past = task.at < now;
        switch (task.kind) {
        case tavrin::ScheduleTaskKind::WarmPack:
            entry.title = tr("Take the pack out of the fridge");
            break;
        case tavrin::ScheduleTaskKind::StartFirst:
            entry.title = tr("Start the first starter: %1").arg(wort(task.step));
            break;
        case tavrin::ScheduleTaskKind::Chill:
            entry.title = tr("Chill the %1 starter").arg(stepWord(task.step));
            break;
        case tavrin::ScheduleTaskKind::StartNext:
            entry.title = decant ? tr("Decant and start the %1 starter: %2").arg(stepWord(task.step), wort(task.step))
                                 : tr("Start the %1 starter with the whole %2 starter: %3")
                                       .arg(stepWord(task.step), stepWord(task.step - 1), wort(task.step));
            break;
        case tavrin::ScheduleTaskKind::Pitch:
            entry.pitch = true;
            entry.title = !starter_ ? tr("Pitch the yeast")
                          : decant  ? tr("Decant and pitch")
                                    : tr("Pitch the whole starter");
            break;
        }
        entries_.append(entry);
    }

    std::tie(countedTo_, countedToShort_) = countedToLines(countedMoment(batch, figures), zone);

    const tavrin::LateAdvice& late = figures.late;
    if (!late.late)
        return;
    if (late.pitchPassed) {
        late_ = tr("The pitching time, %1, has passed.").arg(shownTime(inZone(figures.schedule.pitchAt, zone)));
        return;
    }
    if (!starter_) {
        late_ = tr("Take the pack out of the fridge now.");
        return;
    }
    if (late.noStarterNeeded) {
        late_ = tr("Too late for the starter, but the yeast on hand is enough without one: pitch it as it is.");
        return;
    }
    QString packs;
    if (figures.dryYeastAlone) {
        // Dry yeast is counted in sachets, as the planner counts it.
        if (late.packs && late.packs->freshPacks > 0)
            packs = DryYeastAdvice::sachetsInstead(batch, figures);
    } else if (late.packs && late.packs->freshPacks > 0) {
        // Whole packs, counted in each language's forms.
        const auto count = qint64(std::llround(std::min(late.packs->freshPacks, 1e15)));
        packs = Translations::counted("BrewSchedule", "add %n fresh packs or %1 g of dry yeast",
                                      "add %n fresh pack or %1 g of dry yeast", count)
                    .arg(fromStd(tavrin::displayText(late.packs->dryGrams, 0, decimalPoint)));
    }
    if (!late.plan) {
        late_ = packs.isEmpty() ? tr("Too late for a starter that is ready in time.")
                                : tr("Too late for a starter that is ready in time: %1 instead.").arg(packs);
        return;
    }
    const tavrin::LatePlan& plan = *late.plan;
    const std::string unit = batch.units.starterVolUnit;
    QStringList volumes;
    for (const tavrin::PlannedStep& step : plan.plan.steps)
        volumes << roundVolume(step.volume, decimalPoint) + QLatin1Char(' ') + volumeSymbol(unit);
    const int steps = int(plan.plan.steps.size());
    QString what = steps == 1 ? tr("one %1 %2 step").arg(volumes.front(), methodWord(plan.aerationMethod))
                              : Translations::counted("BrewSchedule", "%n %1 steps of %2", "%n %1 step of %2", steps)
                                    .arg(methodWord(plan.aerationMethod), volumes.join(tr(" and ")));
    if (decant && plan.betweenSteps != tavrin::BetweenSteps::Decant)
        what = tr("%1, adding the whole starter instead of decanting").arg(what);
    const QString ready = shownTime(inZone(plan.ready, zone));
    const QString start = plan.start <= now
                              ? tr("start %1 now, ready %2").arg(what, ready)
                              : tr("take the pack out now and start %1 at %2, ready %3")
                                    .arg(what, shownTime(inZone(plan.start, zone)), ready);
    const auto activeSteps = qint64(active.size());
    const QString tooLate = Translations::counted("BrewSchedule", "Too late for %n steps", "Too late for one step", activeSteps);
    late_ = packs.isEmpty() ? tr("%1: %2.").arg(tooLate, start) : tr("%1: %2, or %3.").arg(tooLate, start, packs);
}

BrewSchedule::CountedMoment BrewSchedule::countedMoment(const tavrin::Batch& batch,
                                                       const tavrin::BatchFigures& figures) {
    const bool starter = std::any_of(batch.steps.begin(), batch.steps.end(),
                                     [](const tavrin::BatchStep& step) { return step.volume > 0.0; });
    return {starter, figures.yeastCountedTo, figures.schedule.firstStepStart, batch.currentDate};
}

std::pair<QString, QString> BrewSchedule::countedToLines(const CountedMoment& moment, const QTimeZone& zone) {
    const QString day = QLocale().toString(inZone(moment.countedTo, zone).date(), QStringLiteral("ddd d MMM"));
    if (!moment.starter)
        return {tr("Viability counted to the brew day, %1.").arg(day), tr("Viability counted to the brew day")};
    if (moment.firstStepStart >= moment.now)
        return {tr("Viability counted to %1, when the yeast goes into the first starter.").arg(day),
                tr("Viability counted to %1").arg(day)};
    return {tr("Viability counted to now: the first starter was to start %1.")
                .arg(shownTime(inZone(moment.firstStepStart, zone))),
            tr("Viability counted to now")};
}

QString BrewSchedule::heading() { return tr("Schedule"); }

QString BrewSchedule::shownTime(const QDateTime& at) {
    return QLocale().toString(at, QStringLiteral("ddd d MMM HH:mm"));
}

QString BrewSchedule::line(const Entry& entry) {
    return tr("%1 \u2014 %2").arg(entry.title, shownTime(entry.at));
}

QString BrewSchedule::plainText() const {
    QStringList lines;
    if (!late_.isEmpty())
        lines << late_;
    for (const Entry& entry : entries_)
        lines << line(entry);
    return lines.join(QLatin1Char('\n'));
}

QString BrewSchedule::html(const QString& pastColour) const {
    // One paragraph per line of the plain text, so the sheet's text and the
    // plain text say the same.
    const auto paragraph = [](const QString& html) {
        return QStringLiteral("<p style=\"margin-top:2px; margin-bottom:2px\">%1</p>").arg(html);
    };
    QString html;
    if (!late_.isEmpty())
        html += paragraph(QStringLiteral("<b>%1</b>").arg(late_.toHtmlEscaped()));
    for (const Entry& entry : entries_) {
        const QString text = tr("%1 \u2014 %2")
                                 .arg(entry.title.toHtmlEscaped(),
                                      QStringLiteral("<b>%1</b>").arg(shownTime(entry.at).toHtmlEscaped()));
        // Past tasks in grey, as done or missed.
        html += paragraph(entry.past ? QStringLiteral("<span style=\"color:%1\">%2</span>").arg(pastColour, text) : text);
    }
    return html;
}
