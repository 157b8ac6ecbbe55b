// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/planner_report_section.h"
#include "platform/theme.h"

#include <QApplication>
#include <QTest>

namespace {

bool near(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) < 12 && std::abs(a.green() - b.green()) < 12 &&
           std::abs(a.blue() - b.blue()) < 12;
}

} // namespace

class PlannerReportSectionTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void chartIsLightOnPaper_data();
    void chartIsLightOnPaper();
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

QTEST_MAIN(PlannerReportSectionTest)
#include "tst_planner_report_section.moc"
