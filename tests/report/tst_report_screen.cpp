// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/navigator.h"
#include "platform/top_bar.h"
#include "report/number_circle.h"
#include "report/report_screen.h"
#include "report/verdict_banner.h"
#include "support/sandbox.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

struct Record {
    double needed = 180.0;
    std::string volUnit = "Liters";
    std::string dmeUnit = "Grams";
    double volume[3] = {0, 0, 0};
    double total[3] = {0, 0, 0};

    tavrin::ReportArguments build() const {
        tavrin::ReportArguments a;
        a.insert("dmeRequired", 96.0);
        a.insert("viableCellCount", 90.0);
        a.insert("batchYeastCellsNeeded", needed);
        a.insert("starterVol", 1.0);
        a.insert("starterVolUnit", volUnit);
        a.insert("starterDmeUnit", dmeUnit);
        for (int i = 0; i < 3; ++i) {
            const std::string n = std::to_string(i + 1);
            a.insert("aerationMethod" + n, std::string("Stirplate (J.Zainasheff)"));
            a.insert("aerationStartVol" + n, volume[i]);
            a.insert("aerationTotalCells" + n, total[i]);
        }
        return a;
    }
};

Record success() {
    Record r;
    r.volume[0] = 1.0;
    r.volume[1] = 2.0;
    r.total[0] = 120.0;
    r.total[1] = 200.0;
    return r;
}

Record shortfallSkippingStep2() {
    Record r;
    r.volume[0] = 1.0;
    r.volume[2] = 2.0;
    r.total[0] = 120.0;
    r.total[2] = 150.0;
    return r;
}

QStringList labelTexts(const QWidget& screen) {
    QStringList texts;
    for (const QLabel* label : screen.findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

QStringList circleNumbers(const QWidget& screen) {
    QStringList numbers;
    for (const NumberCircle* circle : screen.findChildren<NumberCircle*>())
        numbers << circle->text();
    return numbers;
}

QStringList numbers(std::initializer_list<int> values) {
    QStringList list;
    for (int value : values)
        list << QString::number(value);
    return list;
}

enum class Hue { Amber, Green, Red };

// Classifies a painted colour loosely, so tint tweaks do not break the test
// but a swapped or missing colour does.
Hue hueOf(const QColor& c) {
    if (c.green() > c.red())
        return Hue::Green;
    return c.green() > 150 && c.blue() < 100 ? Hue::Amber : Hue::Red;
}

QColor paintedAt(QWidget* widget, QPoint point) {
    return widget->grab().toImage().pixelColor(point * widget->devicePixelRatioF());
}

} // namespace

class TestReportScreen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void showsContentOfRecord();
    void colours_data();
    void colours();
    void outsideTextStaysPlain();
    void screensAreIndependent();
    void backClosesReport();
    void narrowWindowWrapsWithoutClipping();

private:
    QStackedWidget stack_;
};

void TestReportScreen::showsContentOfRecord() {
    Navigator navigator(&stack_);
    ReportScreen screen(success().build(), navigator);

    const QStringList texts = labelTexts(screen);
    for (const char* expected :
         {"Yeast Starter Report", "Yeast Starter Instructions",
          "Your starter will produce enough yeast cells!",
          "Summary:", "\u2022 You need 180 billion cells for your batch.",
          "\u2022 Starting with 90.0 billion viable cells.",
          "\u2022 You will have 200 billion cells after 2 steps.",
          "Step-by-Step Instructions:", "Prepare DME", "Weigh out 96.0 Grams of DME.", "First Starter",
          "Second Starter", "Pitch Your Yeast",
          "Let the starter settle, decant most of the liquid, and pitch the yeast into your main batch.",
          "Notes", "\u2022 Always use sanitized equipment to prevent contamination."})
        QVERIFY2(texts.contains(QString::fromUtf8(expected)), expected);
    QVERIFY(!texts.contains(QStringLiteral("Third Starter")));
    QCOMPARE(circleNumbers(screen), numbers({1, 2, 3, 4}));

    // The number lives only in the circle, so a screen reader hears it with the title.
    const auto titles = screen.findChildren<QLabel*>();
    const auto second = std::find_if(titles.begin(), titles.end(),
                                     [](QLabel* l) { return l->text() == QStringLiteral("Second Starter"); });
    QVERIFY(second != titles.end());
    QCOMPARE((*second)->accessibleName(), QStringLiteral("3. Second Starter"));
    QCOMPARE(screen.findChild<VerdictBanner*>()->accessibleName(),
             QStringLiteral("Your starter will produce enough yeast cells!"));
}

void TestReportScreen::colours_data() {
    QTest::addColumn<bool>("isSuccess");
    QTest::addColumn<bool>("dark");
    QTest::newRow("success light") << true << false;
    QTest::newRow("shortfall light") << false << false;
    QTest::newRow("success dark") << true << true;
    QTest::newRow("shortfall dark") << false << true;
}

void TestReportScreen::colours() {
    QFETCH(bool, isSuccess);
    QFETCH(bool, dark);
    Navigator navigator(&stack_);
    ReportScreen screen((isSuccess ? success() : shortfallSkippingStep2()).build(), navigator);
    QPalette palette = screen.palette();
    palette.setColor(QPalette::Window, dark ? QColor(0x21, 0x21, 0x21) : QColor(Qt::white));
    screen.setPalette(palette);
    screen.resize(700, 900);

    const Hue verdict = isSuccess ? Hue::Green : Hue::Red;
    const auto circles = screen.findChildren<NumberCircle*>();
    QVERIFY(circles.size() >= 2);
    for (NumberCircle* circle : circles) {
        const bool last = circle == circles.last();
        QCOMPARE(hueOf(paintedAt(circle, QPoint(4, NumberCircle::kDiameter / 2))),
                 last ? verdict : Hue::Amber);
    }

    auto* banner = screen.findChild<VerdictBanner*>();
    QCOMPARE(banner->text(),
             isSuccess ? QStringLiteral("Your starter will produce enough yeast cells!")
                       : QStringLiteral("Warning: Your starter will NOT produce enough yeast cells!"));
    const QColor fill = paintedAt(banner, QPoint(banner->width() / 2, 3));
    QCOMPARE(hueOf(fill), verdict);
    // The banner's text has to stand out from its fill in either theme.
    QVERIFY(qAbs(fill.lightness() - banner->foreground().lightness()) > 100);
    QVERIFY(fill.lightness() > 128); // light green or light red, dark text, in both themes
}

void TestReportScreen::outsideTextStaysPlain() {
    Record r = success();
    r.volUnit = "<b>Liters</b>";
    r.dmeUnit = "<i>Grams</i>";
    Navigator navigator(&stack_);
    ReportScreen screen(r.build(), navigator);

    const QStringList texts = labelTexts(screen);
    QVERIFY(texts.contains(QStringLiteral("Weigh out 96.0 <i>Grams</i> of DME.")));
    QVERIFY(texts.filter(QStringLiteral("Add the DME to 1.00 <b>Liters</b> of water.")).size() == 1);
    for (const QLabel* label : screen.findChildren<QLabel*>())
        QVERIFY2(label->textFormat() == Qt::PlainText, qPrintable(label->text()));
}

void TestReportScreen::screensAreIndependent() {
    Navigator navigator(&stack_);
    ReportScreen first(success().build(), navigator);
    const QStringList before = labelTexts(first);
    ReportScreen second(shortfallSkippingStep2().build(), navigator);

    QCOMPARE(labelTexts(first), before);
    QVERIFY(labelTexts(second).contains(
        QStringLiteral("Warning: Your starter will NOT produce enough yeast cells!")));
    QVERIFY(labelTexts(second).contains(QStringLiteral(
        "Your starter will produce only 150 billion cells out of 180 billion needed. Consider using "
        "more starters or a larger volume.")));
    QCOMPARE(circleNumbers(second), numbers({1, 2, 3, 5}));
    QCOMPARE(circleNumbers(first), numbers({1, 2, 3, 4}));
}

void TestReportScreen::backClosesReport() {
    QStackedWidget stack;
    Navigator navigator(&stack);
    navigator.addRoute(QStringLiteral("/"),
                       [](const std::any&) { return new QLabel(QStringLiteral("calculator")); });
    navigator.addRoute(QStringLiteral("/report"), [&navigator](const std::any& arguments) {
        return new ReportScreen(std::any_cast<tavrin::ReportArguments>(arguments), navigator);
    });
    QWidget* bottom = navigator.push(QStringLiteral("/"));
    QPointer<QWidget> report = navigator.push(QStringLiteral("/report"), success().build());
    QVERIFY(qobject_cast<ReportScreen*>(report.data()));
    QCOMPARE(navigator.depth(), 2);

    report->findChild<TopBar*>()->leadingButton()->click();
    QCOMPARE(navigator.depth(), 1);
    QCOMPARE(stack.currentWidget(), bottom);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(report.isNull());
}

void TestReportScreen::narrowWindowWrapsWithoutClipping() {
    Navigator navigator(&stack_);
    ReportScreen screen(shortfallSkippingStep2().build(), navigator);
    screen.resize(400, 700);
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    QApplication::processEvents();

    auto* scroll = screen.findChild<QScrollArea*>();
    QVERIFY(!scroll->horizontalScrollBar()->isVisible());
    QVERIFY(scroll->verticalScrollBar()->isVisible());
    const QWidget* content = scroll->widget();
    for (QLabel* label : screen.findChildren<QLabel*>()) {
        if (!content->isAncestorOf(label))
            continue;
        const QRect onContent(label->mapTo(content, QPoint(0, 0)), label->size());
        QVERIFY2(onContent.right() < scroll->viewport()->width(), qPrintable(label->text()));
        if (label->wordWrap())
            QVERIFY2(label->height() >= label->heightForWidth(label->width()), qPrintable(label->text()));
    }
}

QTEST_MAIN(TestReportScreen)
#include "tst_report_screen.moc"
