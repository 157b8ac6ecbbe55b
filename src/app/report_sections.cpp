// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/report_sections.h"

#include "app/planner_report_section.h"
#include "batch/brew_schedule.h"
#include "batch/tavrin_state.h"
#include "theme/theme.h"

QList<ReportDocument::Section> ReportSections::make(TavrinState& batch) {
    const BrewSchedule schedule(batch);
    ReportDocument::Section plan{BrewSchedule::heading(), schedule.html(), {}};
    // Past tasks in the dark page's grey for switched-off text, which still
    // reads on its cards; paper's grey would fade there.
    plan.onDark.html =
        schedule.html(Theme::palette(true).color(QPalette::Disabled, QPalette::Text).name(QColor::HexRgb));
    return {PlannerReportSection::make(batch), plan};
}

std::vector<tavrin::PlainTextSection> ReportSections::plainText(TavrinState& batch) {
    return {{PlannerReportSection::heading().toStdString(), PlannerReportSection::plainText(batch).toStdString()},
            {BrewSchedule::heading().toStdString(), BrewSchedule(batch).plainText().toStdString()}};
}
