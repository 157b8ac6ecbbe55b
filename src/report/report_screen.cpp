#include "report/report_screen.h"

#include "core/report_content.h"
#include "platform/navigator.h"
#include "platform/panel.h"
#include "platform/screen_page.h"
#include "platform/theme.h"
#include "platform/top_bar.h"
#include "report/number_circle.h"
#include "report/verdict_banner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QString fromStd(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QColor successColour() {
    return QColor(0x4C, 0xAF, 0x50);
}
QColor shortfallColour() {
    return QColor(0xF4, 0x43, 0x36);
}

QLabel* plainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

} // namespace

ReportScreen::ReportScreen(tavrin::ReportArguments arguments, Navigator& navigator, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("reportScreen"));
    const tavrin::ReportContent content = tavrin::buildReportContent(arguments);

    auto* topBar = new TopBar(QStringLiteral("Yeast Starter Report"), TopBar::Leading::Back);
    auto* page = new ScreenPage(topBar, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page);
    connect(topBar, &TopBar::leadingTriggered, &navigator, &Navigator::pop);

    Panel* plan = page->addPanel();
    plan->addHeading(fromStd(tavrin::kReportHeading), 20);
    plan->body()->addSpacing(6);
    auto* banner = new VerdictBanner(fromStd(content.verdict), content.success, plan);
    banner->setAccessibleName(banner->text());
    plan->body()->addWidget(banner);

    plan->body()->addSpacing(10);
    plan->addHeading(fromStd(tavrin::kSummaryHeading), 18);
    for (const std::string& line : content.summaryLines)
        plan->addText(fromStd(line));

    plan->body()->addSpacing(10);
    plan->addHeading(fromStd(tavrin::kInstructionsHeading), 18);
    for (const tavrin::ReportInstruction& step : content.instructions)
        plan->body()->addWidget(_buildInstructionStep(
            step.number, fromStd(step.title), fromStd(step.description), step.finalStep, step.isSuccess));

    Panel* notes = page->addPanel();
    notes->addHeading(fromStd(tavrin::kNotesHeading), 18);
    for (const std::string& line : content.notes)
        notes->addText(fromStd(line));
}

QWidget* ReportScreen::_buildInstructionStep(int number, const QString& title, const QString& description,
                                             bool finalStep, bool isSuccess) {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 6, 0, 6);
    layout->setSpacing(12);

    const QColor fill = !finalStep ? Theme::amber() : isSuccess ? successColour() : shortfallColour();
    auto* circle = new NumberCircle(number, fill, row);
    circle->setAccessibleName(QStringLiteral("Step %1").arg(number));
    layout->addWidget(circle, 0, Qt::AlignTop);

    auto* text = new QVBoxLayout;
    text->setSpacing(2);
    QLabel* titleLabel = plainLabel(title, row);
    QFont bold = titleLabel->font();
    bold.setBold(true);
    bold.setPointSizeF(Panel::scaledPointSize(font(), 16));
    titleLabel->setFont(bold);
    // Read out with its number, since the number is only drawn in the circle.
    titleLabel->setAccessibleName(QStringLiteral("%1. %2").arg(number).arg(title));
    text->addWidget(titleLabel);

    QLabel* descriptionLabel = plainLabel(description, row);
    descriptionLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    text->addWidget(descriptionLabel);
    layout->addLayout(text, 1);

    row->setAccessibleName(QStringLiteral("%1. %2: %3").arg(number).arg(title, description));
    return row;
}
