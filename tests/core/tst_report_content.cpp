// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/report_content.h"

#include <QTest>

#include <cmath>
#include <limits>

using tavrin::ReportArguments;
using tavrin::ReportContent;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The record the calculator would hand over, with every field adjustable.
struct Record {
    double dme = 96.0;
    double viable = 90.0;
    double needed = 180.0;
    double starterVol = 1.0;
    std::string volUnit = "Liters";
    std::string dmeUnit = "Grams";
    std::string method[3] = {"Stirplate (J.Zainasheff)", "None C.White", "Stirplate (K. Troester)"};
    double volume[3] = {0.0, 0.0, 0.0};
    double total[3] = {0.0, 0.0, 0.0};

    ReportArguments build() const {
        ReportArguments a;
        a.insert("dmeRequired", dme);
        a.insert("viableCellCount", viable);
        a.insert("batchYeastCellsNeeded", needed);
        a.insert("starterVol", starterVol);
        a.insert("starterVolUnit", volUnit);
        a.insert("starterDmeUnit", dmeUnit);
        for (int i = 0; i < 3; ++i) {
            const std::string n = std::to_string(i + 1);
            a.insert("aerationMethod" + n, method[i]);
            a.insert("aerationStartVol" + n, volume[i]);
            a.insert("aerationTotalCells" + n, total[i]);
        }
        return a;
    }
};

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

QStringList numberedTitles(const ReportContent& content) {
    QStringList list;
    for (const auto& step : content.instructions)
        list << QStringLiteral("%1 %2").arg(step.number).arg(q(step.title));
    return list;
}

} // namespace

class TestReportContent : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void numbering_data();
    void numbering();
    void success_data();
    void success();
    void aerationPhrase_data();
    void aerationPhrase();
    void fullTexts();
    void numberFormatsAndUnits();
};

void TestReportContent::numbering_data() {
    QTest::addColumn<bool>("active1");
    QTest::addColumn<bool>("active2");
    QTest::addColumn<bool>("active3");
    QTest::addColumn<QStringList>("instructions");
    QTest::addColumn<QString>("item6Ending");

    const QString dme = QStringLiteral("1 Prepare DME");
    QTest::newRow("none") << false << false << false << QStringList{dme, QStringLiteral("2 Pitch Your Yeast")}
                          << QString();
    QTest::newRow("1") << true << false << false
                       << QStringList{dme, QStringLiteral("2 First Starter"),
                                      QStringLiteral("3 Pitch Your Yeast")}
                       << QStringLiteral("after 1 step.");
    QTest::newRow("2") << false << true << false
                       << QStringList{dme, QStringLiteral("2 Second Starter"),
                                      QStringLiteral("4 Pitch Your Yeast")}
                       << QStringLiteral("after 2 steps.");
    QTest::newRow("3") << false << false << true
                       << QStringList{dme, QStringLiteral("2 Third Starter"),
                                      QStringLiteral("5 Pitch Your Yeast")}
                       << QStringLiteral("after 3 steps.");
    QTest::newRow("1,2") << true << true << false
                         << QStringList{dme, QStringLiteral("2 First Starter"),
                                        QStringLiteral("3 Second Starter"),
                                        QStringLiteral("4 Pitch Your Yeast")}
                         << QStringLiteral("after 2 steps.");
    QTest::newRow("1,3") << true << false << true
                         << QStringList{dme, QStringLiteral("2 First Starter"),
                                        QStringLiteral("3 Third Starter"),
                                        QStringLiteral("5 Pitch Your Yeast")}
                         << QStringLiteral("after 3 steps.");
    QTest::newRow("2,3") << false << true << true
                         << QStringList{dme, QStringLiteral("2 Second Starter"),
                                        QStringLiteral("3 Third Starter"),
                                        QStringLiteral("5 Pitch Your Yeast")}
                         << QStringLiteral("after 3 steps.");
    QTest::newRow("1,2,3") << true << true << true
                           << QStringList{dme, QStringLiteral("2 First Starter"),
                                          QStringLiteral("3 Second Starter"),
                                          QStringLiteral("4 Third Starter"),
                                          QStringLiteral("5 Pitch Your Yeast")}
                           << QStringLiteral("after 3 steps.");
}

void TestReportContent::numbering() {
    QFETCH(bool, active1);
    QFETCH(bool, active2);
    QFETCH(bool, active3);
    QFETCH(QStringList, instructions);
    QFETCH(QString, item6Ending);

    Record r;
    const bool active[3] = {active1, active2, active3};
    for (int i = 0; i < 3; ++i) {
        r.volume[i] = active[i] ? 1.5 : 0.0;
        r.total[i] = active[i] ? 100.0 * (i + 1) : 0.0;
    }
    const ReportContent content = tavrin::buildReportContent(r.build());

    QCOMPARE(numberedTitles(content), instructions);
    for (std::size_t i = 0; i + 1 < content.instructions.size(); ++i)
        QVERIFY(!content.instructions[i].finalStep);
    QVERIFY(content.instructions.back().finalStep);
    if (item6Ending.isEmpty()) {
        QCOMPARE(content.summaryLines.size(), std::size_t(2));
    } else {
        QCOMPARE(content.summaryLines.size(), std::size_t(3));
        QVERIFY2(q(content.summaryLines[2]).endsWith(item6Ending), content.summaryLines[2].c_str());
    }
}

void TestReportContent::success_data() {
    QTest::addColumn<QList<double>>("volumes");
    QTest::addColumn<QList<double>>("totals");
    QTest::addColumn<double>("viable");
    QTest::addColumn<double>("needed");
    QTest::addColumn<bool>("success");
    QTest::addColumn<int>("lastActiveStep");
    QTest::addColumn<QString>("finalShown");

    using L = QList<double>;
    QTest::newRow("equal counts as success")
        << L{1, 0, 0} << L{180, 0, 0} << 90.0 << 180.0 << true << 1 << "180";
    QTest::newRow("just below") << L{1, 0, 0} << L{179.9, 0, 0} << 90.0 << 180.0 << false << 1 << "180";
    QTest::newRow("NaN total") << L{1, 0, 0} << L{kNaN, 0, 0} << 90.0 << 180.0 << false << 1 << "NaN";
    QTest::newRow("NaN need") << L{1, 0, 0} << L{500, 0, 0} << 90.0 << kNaN << false << 1 << "500";
    QTest::newRow("earlier above, last below")
        << L{1, 2, 0} << L{300, 150, 0} << 90.0 << 180.0 << false << 2 << "150";
    QTest::newRow("steps 1 and 3, third counts")
        << L{1, 0, 2} << L{100, 0, 250} << 90.0 << 180.0 << true << 3 << "250";
    QTest::newRow("none active though viable exceeds need")
        << L{0, 0, 0} << L{0, 0, 0} << 500.0 << 180.0 << false << 0 << "0";
    QTest::newRow("none active takes third total")
        << L{0, 0, 0} << L{400, 400, 0} << 90.0 << 180.0 << false << 0 << "0";
    QTest::newRow("negative and NaN volumes inactive")
        << L{-1, kNaN, 0} << L{400, 400, 0} << 90.0 << 180.0 << false << 0 << "0";
}

void TestReportContent::success() {
    QFETCH(QList<double>, volumes);
    QFETCH(QList<double>, totals);
    QFETCH(double, viable);
    QFETCH(double, needed);
    QFETCH(bool, success);
    QFETCH(int, lastActiveStep);
    QFETCH(QString, finalShown);

    Record r;
    r.viable = viable;
    r.needed = needed;
    for (int i = 0; i < 3; ++i) {
        r.volume[i] = volumes[i];
        r.total[i] = totals[i];
    }
    const ReportContent content = tavrin::buildReportContent(r.build());

    QCOMPARE(content.success, success);
    QCOMPARE(content.lastActiveStep, lastActiveStep);
    QCOMPARE(q(content.verdict),
             success ? QStringLiteral("Your starter will produce enough yeast cells!")
                     : QStringLiteral("Warning: Your starter will NOT produce enough yeast cells!"));
    const auto& pitch = content.instructions.back();
    QCOMPARE(pitch.isSuccess, success);
    if (success) {
        QCOMPARE(q(pitch.description),
                 QStringLiteral("Let the starter settle, decant most of the liquid, and pitch "
                                "the yeast into your main batch."));
    } else {
        const QString needText = std::isnan(needed) ? QStringLiteral("NaN") : QString::number(needed, 'f', 0);
        QCOMPARE(q(pitch.description),
                 QStringLiteral("Your starter will produce only %1 billion cells out of %2 "
                                "billion needed. Consider using more starters or a larger "
                                "volume.")
                     .arg(finalShown, needText));
    }
    if (lastActiveStep > 0)
        QVERIFY(q(content.summaryLines[2])
                    .startsWith(QStringLiteral("\u2022 You will have %1 billion").arg(finalShown)));
}

void TestReportContent::aerationPhrase_data() {
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("phrase");
    QTest::newRow("none") << "None C.White"
                          << "no additional aeration. Simply let it ferment.";
    QTest::newRow("shaking")
        << "Intermittent Shaking (J.Zainasheff)"
        << "intermittent shaking throughout the day. Shake the vessel gently every few hours "
           "during the day.";
    QTest::newRow("stirplate JZ") << "Stirplate (J.Zainasheff)"
                                  << "a stir plate set to a moderate speed. Ensure a constant vortex without "
                                     "splashing.";
    QTest::newRow("stirplate KT") << "Stirplate (K. Troester)"
                                  << "a stir plate set to create a deep vortex without splashing.";
    QTest::newRow("unknown") << "Magnetic Wand"
                             << "standard aeration procedures.";
    QTest::newRow("display name is not an identifier") << "Intermittent Shaking"
                                                       << "standard aeration procedures.";
    QTest::newRow("case matters") << "none c.white"
                                  << "standard aeration procedures.";
    QTest::newRow("empty") << ""
                           << "standard aeration procedures.";
}

void TestReportContent::aerationPhrase() {
    QFETCH(QString, method);
    QFETCH(QString, phrase);
    QCOMPARE(q(tavrin::aerationInstructions(method.toStdString())), phrase);

    // The phrase closes a starter's description right after "Use ".
    Record r;
    r.method[1] = method.toStdString();
    r.volume[1] = 2.0;
    const ReportContent content = tavrin::buildReportContent(r.build());
    QVERIFY(q(content.instructions[1].description).endsWith(QStringLiteral("Use ") + phrase));
}

void TestReportContent::fullTexts() {
    Record r;
    r.volume[0] = 0.5;
    r.volume[1] = 2.0;
    r.volume[2] = 4.0;
    r.total[2] = 120.0;
    const ReportContent content = tavrin::buildReportContent(r.build());

    QCOMPARE(content.summaryLines.size(), std::size_t(3));
    QCOMPARE(q(content.summaryLines[0]), QStringLiteral("\u2022 You need 180 billion cells for your batch."));
    QCOMPARE(q(content.summaryLines[1]), QStringLiteral("\u2022 Starting with 90.0 billion viable cells."));
    QCOMPARE(q(content.summaryLines[2]),
             QStringLiteral("\u2022 You will have 120 billion cells after 3 steps."));

    QCOMPARE(content.instructions.size(), std::size_t(5));
    QCOMPARE(q(content.instructions[0].description), QStringLiteral("Weigh out 96.0 Grams of DME."));
    QCOMPARE(q(content.instructions[1].description),
             QStringLiteral(
                 "Add the DME to 0.50 Liters of water. Boil for 10 minutes, then cool to room temperature. "
                 "Add your yeast with 90.0 billion viable cells. Use a stir plate set to a moderate speed. "
                 "Ensure a constant vortex without splashing."));
    QCOMPARE(q(content.instructions[2].description),
             QStringLiteral(
                 "After the first starter is complete, prepare 2.00 Liters of wort with the same gravity. "
                 "Add the entire first starter to this new wort. Use no additional aeration. Simply let "
                 "it ferment."));
    QCOMPARE(q(content.instructions[3].description),
             QStringLiteral(
                 "After the second starter is complete, prepare 4.00 Liters of wort with the same "
                 "gravity. Add the entire second starter to this new wort. Use a stir plate set to create "
                 "a deep vortex without splashing."));
    QCOMPARE(
        q(content.instructions[4].description),
        QStringLiteral("Your starter will produce only 120 billion cells out of 180 billion needed. Consider "
                       "using more starters or a larger volume."));

    QCOMPARE(q(content.notes[0]),
             QStringLiteral("\u2022 Always use sanitized equipment to prevent contamination."));
    QCOMPARE(q(content.notes[1]),
             QStringLiteral("\u2022 Keep starter at appropriate temperature for your yeast strain."));
    QCOMPARE(q(content.notes[2]),
             QStringLiteral("\u2022 A stirplate will yield better results than intermittent shaking."));
    QCOMPARE(q(content.notes[3]),
             QStringLiteral("\u2022 For high gravity beers (OG > 1.070), consider using even more yeast."));
}

void TestReportContent::numberFormatsAndUnits() {
    Record r;
    r.needed = 12.5;
    r.dme = 0.0;
    r.viable = 0.25;
    r.volume[0] = 2.0;
    r.total[0] = 12.5;
    r.volUnit = "<b>Quarts</b>";
    r.dmeUnit = "Ounces ";
    const ReportContent content = tavrin::buildReportContent(r.build());

    QCOMPARE(q(content.summaryLines[0]), QStringLiteral("\u2022 You need 13 billion cells for your batch."));
    QCOMPARE(q(content.summaryLines[1]), QStringLiteral("\u2022 Starting with 0.3 billion viable cells."));
    QCOMPARE(q(content.summaryLines[2]),
             QStringLiteral("\u2022 You will have 13 billion cells after 1 step."));
    QVERIFY(content.success);
    QCOMPARE(q(content.instructions[0].description), QStringLiteral("Weigh out 0.0 Ounces  of DME."));
    QVERIFY(q(content.instructions[1].description)
                .startsWith(QStringLiteral("Add the DME to 2.00 <b>Quarts</b> of water.")));
    QVERIFY(
        q(content.instructions[1].description).contains(QStringLiteral("with 0.3 billion viable cells.")));
}

QTEST_APPLESS_MAIN(TestReportContent)
#include "tst_report_content.moc"
