// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/planner_report_section.h"

#include "planner/planner_chart_loader.h"
#include "planner/planner_chart_view.h"
#include "planner/starter_planner_state.h"
#include "theme/theme.h"
#include "report/report_colours.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QPainter>

#include <memory>

namespace {

// The chart as laid out on the sheet, in the document's pixels (a printed
// page's text is about 640 of them wide), and how much finer it is drawn.
constexpr int kChartWidth = 600;
constexpr int kChartHeight = 280;
constexpr int kChartSharpness = 3;
constexpr int kChartPoints = 8;
constexpr int kTablePoints = 9;
const QString kChartName = QStringLiteral("tavrin-planner-chart");

// The colours the part is drawn in: paper's, or the dark page's for the
// screen.
struct Colours {
    // A rule under the headings and a fainter one under each step, as
    // printed tables have them; a grid of boxes reads worse on paper.
    QString headingRule;
    QString stepRule;
    // A step that reaches the target is marked green as on the planner
    // screen.
    QString reachedFill;
    QString reachedText;
};

QString hex(const QColor& colour) { return colour.name(QColor::HexRgb); }

// The report's light green for paper.
Colours paperColours() {
    return {QStringLiteral("border-bottom: 1px solid #9e9e9e"), QStringLiteral("border-bottom: 1px solid #e0e0e0"),
            hex(ReportColours::bannerLight(true)), hex(ReportColours::bannerText(true))};
}

// The bevel greys of the dark page for the rules, and the green a result
// that reaches the target is filled with there, under the page's light text.
Colours darkColours() {
    const QPalette dark = Theme::palette(true);
    return {QStringLiteral("border-bottom: 1px solid %1").arg(hex(dark.color(QPalette::Mid))),
            QStringLiteral("border-bottom: 1px solid %1").arg(hex(dark.color(QPalette::Midlight))),
            hex(Theme::tintFill(Theme::targetTint(), 1.0)), hex(dark.color(QPalette::Text))};
}

QString cell(const QString& html, const QString& attributes = {}) {
    return QStringLiteral("<td %1>%2</td>").arg(attributes, html);
}

QString ruled(const QString& rule) { return QStringLiteral("style=\"%1\"").arg(rule); }

QString withUnit(const QString& text, const QString& unit) {
    return unit.isEmpty() ? text : text + QLatin1Char(' ') + unit;
}

QString stepTable(const StarterPlannerState& state, const Colours& colours) {
    QString html =
        QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"4\" "
                       "style=\"border-collapse:collapse; font-size:%1pt\"><tr>%2")
            .arg(QString::number(kTablePoints), cell(QString(), ruled(colours.headingRule)));
    for (std::size_t c = 0; c < StarterPlannerState::kStepColumnCount; ++c)
        html += cell(StarterPlannerState::stepColumnHeading(c).toHtmlEscaped(),
                     ruled(colours.headingRule) + QStringLiteral(" valign=\"bottom\""));
    html += QStringLiteral("</tr>");
    for (std::size_t i = 0;; ++i) {
        const QStringList texts = state.stepTexts(i);
        if (texts.isEmpty())
            break;
        html += QStringLiteral("<tr>") +
                cell(QStringLiteral("<b>%1</b>").arg(StarterPlannerState::stepName(i).toHtmlEscaped()),
                     ruled(colours.stepRule));
        if (texts.size() == 1) {
            // "Not needed" across the row, as the planner shows it.
            html += cell(texts.front().toHtmlEscaped(),
                         ruled(colours.stepRule) + QStringLiteral(" colspan=\"%1\"").arg(StarterPlannerState::kStepColumnCount)) +
                    QStringLiteral("</tr>");
            continue;
        }
        for (std::size_t c = 0; c < std::size_t(texts.size()); ++c) {
            const bool reached = c == StarterPlannerState::kTotalCellsColumn && state.stepReachesTarget(i);
            const QString shownText = withUnit(texts[qsizetype(c)], state.stepColumnUnit(c)).toHtmlEscaped();
            // The pale fill hardly stands off white paper, so the figure is
            // also set in bold dark green.
            html += cell(reached ? QStringLiteral("<b style=\"color:%1\">%2</b>").arg(colours.reachedText, shownText) : shownText,
                         ruled(colours.stepRule) +
                             (reached ? QStringLiteral(" bgcolor=\"%1\"").arg(colours.reachedFill) : QString()));
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

// The same steps for a narrow screen: each step a block of its own, a line
// per figure, so no heading or number is squeezed into a sliver of a cell.
QString stepBlocks(const StarterPlannerState& state, const Colours& colours) {
    QString html;
    for (std::size_t i = 0;; ++i) {
        const QStringList texts = state.stepTexts(i);
        if (texts.isEmpty())
            break;
        html += QStringLiteral("<p style=\"margin-top:10px; margin-bottom:2px; %1\"><b>%2</b></p>")
                    .arg(colours.stepRule, StarterPlannerState::stepName(i).toHtmlEscaped());
        if (texts.size() == 1) {
            html += QStringLiteral("<p style=\"margin-top:2px; margin-bottom:2px\">%1</p>").arg(texts.front().toHtmlEscaped());
            continue;
        }
        for (std::size_t c = 0; c < std::size_t(texts.size()); ++c) {
            const bool reached = c == StarterPlannerState::kTotalCellsColumn && state.stepReachesTarget(i);
            const QString figure = withUnit(texts[qsizetype(c)], state.stepColumnUnit(c)).toHtmlEscaped();
            const QString line = StarterPlannerState::stepColumnHeading(c).toHtmlEscaped() + QStringLiteral(": ") +
                                 (reached ? QStringLiteral("<b style=\"color:%1; background-color:%2\">%3</b>")
                                                .arg(colours.reachedText, colours.reachedFill, figure)
                                          : figure);
            html += QStringLiteral("<p style=\"margin-top:1px; margin-bottom:1px\">%1</p>").arg(line);
        }
    }
    return html;
}

// What the planner says about the yeast on hand, and under each jar the ml
// of it to pitch.
QStringList yeastNotes(const StarterPlannerState& state) {
    QStringList notes = state.productNotes();
    for (std::size_t i = 0; i < state.sources().size(); ++i)
        if (const QString pitch = state.slurryPitchText(i); !pitch.isEmpty())
            notes << pitch;
    return notes;
}

QString paragraph(const QString& html) {
    return QStringLiteral("<p style=\"margin-top:4px; margin-bottom:4px\">%1</p>").arg(html);
}

} // namespace

QString PlannerReportSection::heading() {
    return QCoreApplication::translate("PlannerReportSection", "Starter Plan");
}

ReportDocument::Section PlannerReportSection::make(TavrinState& batch) {
    const StarterPlannerState state(batch);

    ReportDocument::Section section;
    section.heading = heading();
    // As on the planner: dry yeast's sachets first, the verdict, then what
    // the yeast on hand is, how it ages, and how to rehydrate or measure it.
    if (const QString sachets = state.drySachetsText(); !sachets.isEmpty())
        section.html += paragraph(QStringLiteral("<b>%1</b>").arg(sachets.toHtmlEscaped()));
    section.html += paragraph(QStringLiteral("<b>%1</b>").arg(state.verdict().toHtmlEscaped()));
    for (const QString& note : yeastNotes(state))
        section.html += paragraph(note.toHtmlEscaped());
    if (!state.hasPlan())
        return section;
    const QString before = section.html;
    QString after;
    for (const StarterPlannerState::Total& total : state.totals())
        after += paragraph((total.label + QLatin1Char(' ') + withUnit(total.text, total.unit)).toHtmlEscaped());
    const QImage chart = chartImage(state.chartData());
    if (!chart.isNull()) {
        section.images.insert(kChartName, chart);
        section.onDark.images.insert(kChartName, chartImageOnDark(state.chartData()));
        after += paragraph(QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%3\">")
                               .arg(kChartName, QString::number(kChartWidth), QString::number(kChartHeight)));
        section.drawnForScreen = [data = state.chartData()](const QString& name, int width, qreal ratio, bool dark,
                                                            const QFont& font) {
            return name == kChartName ? chartImageForScreen(data, width, ratio, dark, font) : QImage();
        };
    }
    const Colours paper = paperColours();
    section.html = before + stepTable(state, paper) + after;
    section.narrowHtml = before + stepBlocks(state, paper) + after;
    const Colours dark = darkColours();
    section.onDark.html = before + stepTable(state, dark) + after;
    section.onDark.narrowHtml = before + stepBlocks(state, dark) + after;
    return section;
}

QString PlannerReportSection::plainText(TavrinState& batch) {
    const StarterPlannerState state(batch);
    QStringList lines;
    if (const QString sachets = state.drySachetsText(); !sachets.isEmpty())
        lines << sachets.simplified();
    lines << state.verdict().simplified();
    for (const QString& note : yeastNotes(state))
        lines << note.simplified();
    if (!state.hasPlan())
        return lines.join(QLatin1Char('\n'));
    QStringList headings{QString()};
    for (std::size_t c = 0; c < StarterPlannerState::kStepColumnCount; ++c)
        headings << StarterPlannerState::stepColumnHeading(c).simplified();
    lines << headings.join(QLatin1Char('\t'));
    for (std::size_t i = 0;; ++i) {
        const QStringList texts = state.stepTexts(i);
        if (texts.isEmpty())
            break;
        QStringList cells{StarterPlannerState::stepName(i).simplified()};
        for (std::size_t c = 0; c < std::size_t(texts.size()); ++c)
            cells << (texts.size() == 1 ? texts.front() : withUnit(texts[qsizetype(c)], state.stepColumnUnit(c))).simplified();
        lines << cells.join(QLatin1Char('\t'));
    }
    for (const StarterPlannerState::Total& total : state.totals())
        lines << (total.label + QLatin1Char(' ') + withUnit(total.text, total.unit)).simplified();
    return lines.join(QLatin1Char('\n'));
}

QPalette PlannerReportSection::paperPalette() {
    // White paper behind it, not the light page's grey.
    QPalette paper = Theme::palette(false);
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base})
        paper.setColor(role, Qt::white);
    return paper;
}

QImage PlannerReportSection::chartImage(const PlannerChartData& data) {
    QFont font = QGuiApplication::font();
    font.setPointSize(kChartPoints);
    return drawChart(data, paperPalette(), Qt::white, QSize(kChartWidth, kChartHeight), kChartSharpness, font);
}

QImage PlannerReportSection::chartImageOnDark(const PlannerChartData& data) {
    QFont font = QGuiApplication::font();
    font.setPointSize(kChartPoints);
    return drawChart(data, Theme::palette(true), Qt::transparent, QSize(kChartWidth, kChartHeight), kChartSharpness,
                     font);
}

QImage PlannerReportSection::chartImageForScreen(const PlannerChartData& data, int width, qreal ratio, bool dark,
                                                 const QFont& font) {
    if (width <= 0 || !(ratio > 0))
        return {};
    // As tall as on the sheet: the words keep their size, so a narrower
    // chart still needs the same height for its axis and its legend.
    const QSize size(width, kChartHeight);
    return dark ? drawChart(data, Theme::palette(true), Qt::transparent, size, ratio, font)
                : drawChart(data, paperPalette(), Qt::white, size, ratio, font);
}

QImage PlannerReportSection::drawChart(const PlannerChartData& data, const QPalette& palette, const QColor& behind,
                                       const QSize& size, qreal ratio, const QFont& font) {
    const std::unique_ptr<PlannerChartView> chart(PlannerChartLoader::create(nullptr));
    if (!chart)
        return {};
    // The palette before the drawing: the chart picks its colours from it.
    chart->setPalette(palette);
    chart->setFont(font);
    chart->resize(size);
    if (QLayout* layout = chart->layout())
        layout->activate();
    chart->draw(data);

    QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(behind);
    QPainter painter(&image);
    chart->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    painter.end();
    return image;
}
