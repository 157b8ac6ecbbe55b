// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/batch_inputs.h"
#include "core/report_content.h"
#include "core/report_plain_text.h"

#include <QTest>

using tavrin::ReportArguments;

namespace {

ReportArguments record(double needed, double total1, double volume3, double total3) {
    ReportArguments a;
    a.insert("dmeRequired", 96.0);
    a.insert("viableCellCount", 90.0);
    a.insert("batchYeastCellsNeeded", needed);
    a.insert("starterVol", 1.0);
    a.insert("starterVolUnit", std::string("Liters"));
    a.insert("starterDmeUnit", std::string("Grams"));
    a.insert("aerationMethod1", std::string("Stirplate (J.Zainasheff)"));
    a.insert("aerationStartVol1", 1.0);
    a.insert("aerationTotalCells1", total1);
    a.insert("aerationMethod2", std::string("None C.White"));
    a.insert("aerationStartVol2", 0.0);
    a.insert("aerationTotalCells2", 0.0);
    a.insert("aerationMethod3", std::string("Other"));
    a.insert("aerationStartVol3", volume3);
    a.insert("aerationTotalCells3", total3);
    return a;
}

} // namespace

class TestReportPlainText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void wholeReport_data();
    void wholeReport();
    void batchLines();
};

void TestReportPlainText::wholeReport_data() {
    QTest::addColumn<double>("volume3");
    QTest::addColumn<double>("total3");
    QTest::addColumn<QString>("expected");

    const QString notes = QStringLiteral(
        "Notes\n"
        "\u2022 Always use sanitized equipment to prevent contamination.\n"
        "\u2022 Keep starter at appropriate temperature for your yeast strain.\n"
        "\u2022 A stirplate will yield better results than intermittent shaking.\n"
        "\u2022 For high gravity beers (OG > 1.070), consider using even more yeast.\n");
    const QString first = QStringLiteral(
        "1. Prepare DME\n"
        "   Weigh out 96.0 Grams of DME.\n"
        "2. First Starter\n"
        "   Add the DME to 1.00 Liters of water. Boil for 10 minutes, then cool to room temperature. Add "
        "your yeast with 90.0 billion viable cells. Use a stir plate set to a moderate speed. Ensure a "
        "constant vortex without splashing.\n");

    QTest::newRow("enough after one step")
        << 0.0 << 0.0
        << QStringLiteral("Yeast Starter Instructions\n\n"
                          "Your starter will produce enough yeast cells!\n\n"
                          "Summary:\n"
                          "\u2022 You need 180 billion cells for your batch.\n"
                          "\u2022 Starting with 90.0 billion viable cells.\n"
                          "\u2022 You will have 200 billion cells after 1 step.\n\n"
                          "Step-by-Step Instructions:\n") +
               first +
               QStringLiteral("3. Pitch Your Yeast\n"
                              "   Let the starter settle, decant most of the liquid, and pitch the yeast into "
                              "your main batch.\n\n") +
               notes;
    // The third step is last, so its total decides and the pitch skips a number.
    QTest::newRow("shortfall with a gap")
        << 0.5 << 150.0
        << QStringLiteral("Yeast Starter Instructions\n\n"
                          "Warning: Your starter will NOT produce enough yeast cells!\n\n"
                          "Summary:\n"
                          "\u2022 You need 180 billion cells for your batch.\n"
                          "\u2022 Starting with 90.0 billion viable cells.\n"
                          "\u2022 You will have 150 billion cells after 3 steps.\n\n"
                          "Step-by-Step Instructions:\n") +
               first +
               QStringLiteral("3. Third Starter\n"
                              "   After the second starter is complete, prepare 0.50 Liters of wort with the same "
                              "gravity. Add the entire second starter to this new wort. Use standard aeration "
                              "procedures.\n"
                              "5. Pitch Your Yeast\n"
                              "   Your starter will produce only 150 billion cells out of 180 billion needed. "
                              "Consider using more starters or a larger volume.\n\n") +
               notes;
}

void TestReportPlainText::wholeReport() {
    QFETCH(double, volume3);
    QFETCH(double, total3);
    QFETCH(QString, expected);
    const auto content = tavrin::buildReportContent(record(180.0, 200.0, volume3, total3));
    QCOMPARE(QString::fromStdString(tavrin::reportPlainText(content)), expected);
}

void TestReportPlainText::batchLines() {
    ReportArguments a = record(180.0, 200.0, 0.0, 0.0);
    // A record without the batch keys still has the two it always carries.
    QCOMPARE(tavrin::batchInputLines(a),
             (std::vector<tavrin::LabelledValue>{{"Starter volume for the DME", "1.00 Liters"},
                                                 {"DME weight unit", "Grams"}}));

    tavrin::appendBatchInputs(a, {5.5, "Gallons", 1.0548, "<Lager>", 100.0, 87.0, 1.04});
    QCOMPARE(tavrin::batchInputLines(a),
             (std::vector<tavrin::LabelledValue>{{"Batch volume", "5.5 Gallons"},
                                                 {"Original gravity", "1.055"},
                                                 {"Type of fermentation", "<Lager>"},
                                                 {"Initial cell count", "100.0 billion"},
                                                 {"Viability", "87 %"},
                                                 {"Starter gravity", "1.040"},
                                                 {"Starter volume for the DME", "1.00 Liters"},
                                                 {"DME weight unit", "Grams"}}));
}

QTEST_APPLESS_MAIN(TestReportPlainText)
#include "tst_report_plain_text.moc"
