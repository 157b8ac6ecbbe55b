// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/planner_report_section.h"
#include "app/report_sections.h"
#include "batch/tavrin_state.h"
#include "core/report_keys.h"
#include "core/yeast_sources.h"
#include "planner/starter_planner_state.h"
#include "theme/theme.h"
#include "support/temporary_storage.h"

#include <QApplication>
#include <QDateTime>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

bool near(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) < 12 && std::abs(a.green() - b.green()) < 12 &&
           std::abs(a.blue() - b.blue()) < 12;
}

const std::int64_t kNow = QDateTime(QDate(2026, 12, 15), QTime(11, 0)).toMSecsSinceEpoch() * 1000;

// The field's place among a source's typed fields.
std::size_t fieldIndex(tavrin::PlannerField field) {
    for (std::size_t i = 0; i < tavrin::kYeastSourceTextFields.size(); ++i)
        if (tavrin::kYeastSourceTextFields[i].field == field)
            return i;
    return 0;
}

// A batch of 20 litres at 1.095 (340 billion cells for an ale) whose only
// yeast is one source of `kind`, no pack of the calculator's.
std::unique_ptr<TavrinState> onlySource(tavrin::YeastSourceKind kind) {
    auto batch = std::make_unique<TavrinState>([] { return kNow; });
    batch->start();
    bool answered = false;
    batch->_loadPreferences([&](bool) { answered = true; });
    [&] { QTRY_VERIFY(answered); }();
    batch->_batchVolumeController.setText(QStringLiteral("20"));
    batch->_originalGravityController.setText(QStringLiteral("1.095"));
    batch->plannerForm().packCount().setText(QStringLiteral("0"));
    batch->addSource();
    batch->setSource(1, tavrin::defaultYeastSource(kind));
    return batch;
}

} // namespace

class PlannerReportSectionTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void chartIsLightOnPaper_data();
    void chartIsLightOnPaper();
    void darkPageGetsItsOwnFormThePaperStays();
    void dryYeastAloneGetsSachetsAndRehydrationNotAStarter();
    void slurrySaysTheMillilitresToPitch_data();
    void slurrySaysTheMillilitresToPitch();

private:
    TemporaryStorage storage_;
};

void PlannerReportSectionTest::chartIsLightOnPaper_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("light app") << false;
    QTest::newRow("dark app") << true;
}

// The sheet is white whatever the app's theme, and so is the chart on it: its
// line is the deep amber drawn on white, never the bright one of the dark page.
void PlannerReportSectionTest::chartIsLightOnPaper() {
    QFETCH(bool, dark);
    QApplication::setPalette(Theme::palette(dark));
    PlannerChartData data;
    data.cells = {97.0, 190.0, 401.0};
    data.labels = QStringList{"On hand", "1st Step", "2nd Step"};
    data.target = 400.0;
    data.cellsName = "Cells";
    data.targetName = "Target";
    const QImage image = PlannerReportSection::chartImage(data).convertToFormat(QImage::Format_RGB32);
    QVERIFY2(!image.isNull(), "the chart module loads in the build tree");
    QCOMPARE(image.pixelColor(1, 1), QColor(Qt::white));
    bool deepAmber = false, brightAmber = false, darkText = false;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            deepAmber |= near(c, QColor(0xC6, 0x69, 0x00));
            brightAmber |= near(c, QColor(0xFF, 0xC1, 0x07));
            darkText |= c.lightness() < 60;
        }
    QVERIFY(deepAmber);
    QVERIFY(!brightAmber);
    QVERIFY(darkText);
}

// The screen's dark page has the plan in its own colours: the rules in the
// dark bevel greys, a step that reaches the target in the calculator's dark
// green under light text, the chart on nothing in the dark page's colours.
// What the sheet and Copy take stays the paper's, whatever the theme.
void PlannerReportSectionTest::darkPageGetsItsOwnFormThePaperStays() {
    storage_.reset();
    const std::unique_ptr<TavrinState> batch = onlySource(tavrin::YeastSourceKind::LiquidPack);
    // Within reach of the first step, so one step is marked.
    batch->_originalGravityController.setText(QStringLiteral("1.050"));
    QApplication::setPalette(Theme::palette(false));
    const QList<ReportDocument::Section> light = ReportSections::make(*batch);
    const QString sheetLight = ReportDocument(batch->reportArguments(), QDate(2026, 12, 15), light).html();
    QApplication::setPalette(Theme::palette(true));
    const QList<ReportDocument::Section> dark = ReportSections::make(*batch);
    const QString sheetDark = ReportDocument(batch->reportArguments(), QDate(2026, 12, 15), dark).html();
    QApplication::setPalette(Theme::palette(false));
    QCOMPARE(sheetDark, sheetLight);
    QVERIFY(sheetLight.contains(QStringLiteral("background-color:#ffffff")));
    QCOMPARE(dark.size(), light.size());
    for (qsizetype i = 0; i < light.size(); ++i) {
        QCOMPARE(dark[i].html, light[i].html);
        QCOMPARE(dark[i].narrowHtml, light[i].narrowHtml);
        QCOMPARE(dark[i].images.keys(), light[i].images.keys());
        for (const QString& name : light[i].images.keys())
            QCOMPARE(dark[i].images.value(name), light[i].images.value(name));
    }

    const ReportDocument::Section& plan = light.constFirst();
    const QString reached = QStringLiteral("bgcolor=\"%1\"");
    const QString paperGreen = QColor(0xE8, 0xF5, 0xE9).name();
    const QString darkGreen = Theme::tintFill(Theme::targetTint(), 1.0).name();
    QVERIFY2(plan.html.contains(reached.arg(paperGreen)), qPrintable(plan.html));
    QVERIFY(plan.html.contains(QStringLiteral("#e0e0e0")));
    for (const QString& html : {plan.onDark.html, plan.onDark.narrowHtml}) {
        QVERIFY(!html.isEmpty());
        QVERIFY(!html.contains(paperGreen));
        QVERIFY(!html.contains(QStringLiteral("#e0e0e0")));
        QVERIFY(!html.contains(QStringLiteral("#9e9e9e")));
        QVERIFY(!html.contains(QStringLiteral("#1b5e20")));
        QVERIFY2(html.contains(darkGreen), qPrintable(html));
    }
    QVERIFY(plan.onDark.html.contains(reached.arg(darkGreen)));

    const QImage chart = plan.onDark.images.value(plan.images.keys().value(0)).convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(!chart.isNull(), "the chart module loads in the build tree");
    QCOMPARE(chart.pixelColor(1, 1).alpha(), 0);
    bool deepAmber = false, brightAmber = false;
    for (int y = 0; y < chart.height(); ++y)
        for (int x = 0; x < chart.width(); ++x) {
            const QColor c = chart.pixelColor(x, y);
            if (c.alpha() < 250)
                continue;
            deepAmber |= near(c, QColor(0xC6, 0x69, 0x00));
            brightAmber |= near(c, QColor(0xFF, 0xC1, 0x07));
        }
    QVERIFY(brightAmber);
    QVERIFY(!deepAmber);
}

// Two sachets of S-04 for a 1.095 stout: the report's answer is the sachets
// to pitch and the maker's rehydration, not a starter, until one is asked for.
void PlannerReportSectionTest::dryYeastAloneGetsSachetsAndRehydrationNotAStarter() {
    storage_.reset();
    const std::unique_ptr<TavrinState> batch = onlySource(tavrin::YeastSourceKind::DryYeast);
    batch->setSourceProduct(1, QStringLiteral("Fermentis|S-04|dry"));
    QCOMPARE(batch->batch().extraSources.front().product, std::string("Fermentis|S-04|dry"));
    batch->plannerForm().sourceController(1, fieldIndex(tavrin::PlannerField::DryGrams)).setText(QStringLiteral("23"));
    QCOMPARE(QString::number(*batch->figures().targetCells.value, 'f', 0), QStringLiteral("340"));

    QStringList lines = PlannerReportSection::plainText(*batch).split(QLatin1Char('\n'));
    // 340 billion at 5 billion a gram in sachets of 11.5 g: 57.5 a sachet, so 6.
    QCOMPARE(lines.value(0), QStringLiteral("Without a starter, pitch 6 sachets of Fermentis S-04 SafAle English Ale "
                                           "(69.0 g, 345 billion cells) for the 340 billion needed."));
    QCOMPARE(lines.value(1), QStringLiteral("No starter for dry yeast: the 115 billion cells on hand fall short of the "
                                           "340 billion needed, so pitch more sachets; a starter from dry yeast is "
                                           "planned only when you ask for one."));
    QVERIFY2(lines.contains(QStringLiteral("Yeast: the 2nd source is Fermentis S-04 SafAle English Ale, 115 billion "
                                           "living cells, counted whole without the date on the sachet.")),
             qPrintable(lines.join('\n')));
    // S-04's count is the form's default, and the note says so.
    QVERIFY2(lines.contains(QStringLiteral("Its maker publishes no count: it is counted at the least dry yeast makers "
                                           "guarantee, 5 billion living cells per gram. 23.0 g is 2.0 sachets of 11.5 g.")),
             qPrintable(lines.join('\n')));
    const QString rehydration = lines.filter(QStringLiteral("Rehydrate before pitching")).value(0);
    QVERIFY2(rehydration.startsWith(QStringLiteral("Rehydrate before pitching: sprinkle the 23.0 g onto 230 ml of water "
                                                   "at 25 to 29 \u00B0C, leave it 30 minutes")),
             qPrintable(rehydration));
    QVERIFY(rehydration.contains(QStringLiteral("brewwithfermentis.com")));
    QVERIFY(lines.filter(QStringLiteral("Total wort")).isEmpty());
    QVERIFY(!StarterPlannerState(*batch).hasPlan());
    // The report's own record carries the same sachets and rehydration.
    const tavrin::ReportArguments record = batch->reportArguments();
    const tavrin::ReportValue* advice = record.find(tavrin::report_keys::kDryYeastAdvice);
    QVERIFY(advice);
    QCOMPARE(QString::fromStdString(std::get<std::string>(*advice)), lines.value(0) + QLatin1Char(' ') + rehydration);

    // Dated by its best-before day a year gone, it ages by the dry model.
    tavrin::YeastSource dated = batch->batch().extraSources.front();
    dated.viabilityFromDate = true;
    dated.bestBefore = true;
    dated.date = kNow - 365 * tavrin::kMicrosecondsPerDay;
    batch->setSource(1, dated);
    lines = PlannerReportSection::plainText(*batch).split(QLatin1Char('\n'));
    // 23 g at 5 billion, 95 % alive a year past the guaranteed count.
    QVERIFY2(lines.contains(QStringLiteral("Yeast: the 2nd source is Fermentis S-04 SafAle English Ale, 109 billion "
                                           "viable cells; its viability follows the model Dry yeast (guaranteed count "
                                           "for 2 years, then 5 % a year).")),
             qPrintable(lines.join('\n')));

    // Asked for, the starter is planned and the report gives it.
    batch->setStarterFromDryYeast(true);
    QVERIFY(StarterPlannerState(*batch).hasPlan());
    lines = PlannerReportSection::plainText(*batch).split(QLatin1Char('\n'));
    QVERIFY(!lines.filter(QStringLiteral("Total wort")).isEmpty());
    QVERIFY(!lines.value(1).startsWith(QStringLiteral("No starter for dry yeast")));
    QVERIFY(!batch->reportArguments().find(tavrin::report_keys::kDryYeastAdvice));

    // A product with its maker's own count says it is the maker's.
    batch->setStarterFromDryYeast(false);
    batch->setSourceProduct(1, QStringLiteral("Fermentis|US-05|dry"));
    const QString notes = StarterPlannerState(*batch).productNotes().join(QLatin1Char('\n'));
    QVERIFY2(notes.contains(QStringLiteral("It is counted at its maker's 6 billion living cells per gram.")), qPrintable(notes));
    QVERIFY(!notes.contains(QStringLiteral("publishes no count")));
}

void PlannerReportSectionTest::slurrySaysTheMillilitresToPitch_data() {
    QTest::addColumn<QString>("thickness");
    QTest::addColumn<QString>("onHand");
    QTest::addColumn<double>("perMl"); // by hand: density x (1 - not yeast) x 97 % alive
    QTest::addColumn<QString>("pitch");
    QTest::addColumn<QString>("starter");

    // 340 / (1.0 x 0.75 x 0.97) = 467.4, so 468 ml.
    QTest::newRow("thin") << "thin" << "200" << 1.0 * 0.75 * 0.97 << "Pitch 468 ml of this slurry for the 340 billion cells needed."
                          << "With 200 ml on hand a starter is needed, or more slurry.";
    // 340 / (3.0 x 0.5 x 0.97) = 233.7, so 234 ml.
    QTest::newRow("medium") << "medium" << "250" << 3.0 * 0.5 * 0.97 << "Pitch 234 ml of this slurry for the 340 billion cells needed."
                            << "The 250 ml on hand are enough: no starter is needed.";
    // 340 / (4.5 x 0.9 x 0.97) = 86.6, so 87 ml.
    QTest::newRow("thick") << "thick" << "87" << 4.5 * 0.9 * 0.97 << "Pitch 87 ml of this slurry for the 340 billion cells needed."
                           << "The 87 ml on hand are enough: no starter is needed.";
}

void PlannerReportSectionTest::slurrySaysTheMillilitresToPitch() {
    QFETCH(QString, thickness);
    QFETCH(QString, onHand);
    QFETCH(double, perMl);
    QFETCH(QString, pitch);
    QFETCH(QString, starter);
    storage_.reset();
    const std::unique_ptr<TavrinState> batch = onlySource(tavrin::YeastSourceKind::Slurry);
    batch->setSlurryThickness(1, thickness);
    batch->plannerForm().sourceController(1, fieldIndex(tavrin::PlannerField::SlurryVolume)).setText(onHand);
    const double needed = *batch->figures().targetCells.value;
    QCOMPARE(QString::number(needed, 'f', 0), QStringLiteral("340"));
    // The hand calculation, to the whole ml, is what is said.
    QVERIFY(pitch.contains(QStringLiteral("Pitch %1 ml").arg(std::ceil(needed / perMl))));
    const StarterPlannerState state(*batch);
    QCOMPARE(state.slurryPitchText(1), pitch + QLatin1Char(' ') + starter);
    QCOMPARE(state.slurryPitchText(0), QString());
    const QStringList lines = PlannerReportSection::plainText(*batch).split(QLatin1Char('\n'));
    QVERIFY2(lines.contains(pitch + QLatin1Char(' ') + starter), qPrintable(lines.join('\n')));
    // Whether a starter is needed agrees with the plan.
    QCOMPARE(state.result().outcome == tavrin::PlanOutcome::NoStarterNeeded,
             starter.startsWith(QStringLiteral("The ")));
}

QTEST_MAIN(PlannerReportSectionTest)
#include "tst_planner_report_section.moc"
