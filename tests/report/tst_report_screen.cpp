// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/navigator.h"
#include "platform/top_bar.h"
#include "core/batch_inputs.h"
#include "platform/panel.h"
#include "platform/screen_page.h"
#include "report/number_circle.h"
#include "report/report_screen.h"
#include "report/section_view.h"
#include "report/verdict_banner.h"
#include "support/sandbox.h"
#include "theme/theme.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QLayout>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

struct Record {
    double viable = 90.0;
    double needed = 180.0;
    std::string volUnit = "Liters";
    std::string dmeUnit = "Grams";
    double volume[3] = {0, 0, 0};
    double total[3] = {0, 0, 0};

    tavrin::ReportArguments build() const {
        tavrin::ReportArguments a;
        a.insert("dmeRequired", 96.0);
        a.insert("viableCellCount", viable);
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
        for (int i = 0; i < 3; ++i)
            a.insert("aerationDme" + std::to_string(i + 1), 100.0 * volume[i]);
        a.insert("betweenSteps", std::string("addWholeStarter"));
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

Record noStarter(double viable) {
    Record r;
    r.viable = viable;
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

qreal contrast(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto channel = [](qreal v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const qreal la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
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
    void showsTheSheetsFurtherParts_data();
    void showsTheSheetsFurtherParts();
    void furtherPartFollowsTheTheme_data();
    void furtherPartFollowsTheTheme();
    void chartDrawnForTheWidthShown_data();
    void chartDrawnForTheWidthShown();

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
          "Step-by-Step Instructions:", "Prepare DME", "Weigh out 100.0 Grams of DME.", "First Starter",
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
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<bool>("isSuccess");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("verdict");
    const QString enough = QStringLiteral("Your starter will produce enough yeast cells!");
    const QString shortfall = QStringLiteral("Warning: Your starter will NOT produce enough yeast cells!");
    QTest::newRow("success light") << "success" << true << false << enough;
    QTest::newRow("shortfall light") << "shortfall" << false << false << shortfall;
    QTest::newRow("success dark") << "success" << true << true << enough;
    QTest::newRow("shortfall dark") << "shortfall" << false << true << shortfall;
    // Without a starter the yeast on hand is judged, in the same colours.
    QTest::newRow("no starter, enough on hand") << "noStarterEnough" << true << false
                                                << "Your yeast on hand is enough without a starter!";
    QTest::newRow("no starter, short on hand dark")
        << "noStarterShort" << false << true << "Warning: Your yeast on hand is NOT enough without a starter!";
}

void TestReportScreen::colours() {
    QFETCH(QString, fixture);
    QFETCH(bool, isSuccess);
    QFETCH(bool, dark);
    QFETCH(QString, verdict);
    Navigator navigator(&stack_);
    const Record record = fixture == QStringLiteral("success")           ? success()
                          : fixture == QStringLiteral("shortfall")       ? shortfallSkippingStep2()
                          : fixture == QStringLiteral("noStarterEnough") ? noStarter(200.0)
                                                                         : noStarter(90.0);
    ReportScreen screen(record.build(), navigator);
    QPalette palette = screen.palette();
    palette.setColor(QPalette::Window, dark ? QColor(0x21, 0x21, 0x21) : QColor(Qt::white));
    screen.setPalette(palette);
    screen.resize(700, 900);

    const Hue verdictHue = isSuccess ? Hue::Green : Hue::Red;
    const auto circles = screen.findChildren<NumberCircle*>();
    QVERIFY(!circles.isEmpty());
    for (NumberCircle* circle : circles) {
        const bool last = circle == circles.last();
        QCOMPARE(hueOf(paintedAt(circle, QPoint(4, NumberCircle::kDiameter / 2))),
                 last ? verdictHue : Hue::Amber);
    }

    auto* banner = screen.findChild<VerdictBanner*>();
    QCOMPARE(banner->text(), verdict);
    const QColor fill = paintedAt(banner, QPoint(banner->width() / 2, 3));
    QCOMPARE(hueOf(fill), verdictHue);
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
    QVERIFY(texts.contains(QStringLiteral("Weigh out 100.0 <i>Grams</i> of DME.")));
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
    QCOMPARE(circleNumbers(second), numbers({1, 2, 3, 4}));
    QCOMPARE(circleNumbers(first), numbers({1, 2, 3, 4}));
}

void TestReportScreen::backClosesReport() {
    QStackedWidget stack;
    Navigator navigator(&stack);
    navigator.addRoute(Route::Calculator,
                       []() { return new QLabel(QStringLiteral("calculator")); });
    navigator.addRoute(Route::Report,
                       [&navigator, record = success().build()] { return new ReportScreen(record, navigator); });
    QWidget* bottom = navigator.push(Route::Calculator);
    QPointer<QWidget> report = navigator.push(Route::Report);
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

void TestReportScreen::showsTheSheetsFurtherParts_data() {
    QTest::addColumn<bool>("batchKeys");
    QTest::addColumn<QString>("sectionHtml");
    QTest::addColumn<QString>("imageName");
    QTest::addColumn<bool>("ownImage");
    QTest::addColumn<QStringList>("panelsAfterNotes");
    QTest::addColumn<QStringList>("batchLines");
    QTest::addColumn<QString>("sectionText");

    const QStringList carried{
        QStringLiteral("Starter volume for the DME=1.00 Liters"), QStringLiteral("DME weight unit=Grams"),
        QStringLiteral("1st step=1.00 Liters, Stirplate (J.Zainasheff): Chris White's power model, aeration factor 1.5"),
        QStringLiteral("2nd step=2.00 Liters, Stirplate (J.Zainasheff): Chris White's power model, aeration factor 1.5"),
        QStringLiteral("Between steps and at pitching=Add the whole starter")};
    const QStringList full =
        QStringList{QStringLiteral("Brew day=<i>19/12/2026</i>"), QStringLiteral("Batch volume=5.5 Gallons"),
                    QStringLiteral("Original gravity=1.062"), QStringLiteral("Type of fermentation=<b>Lager</b>"),
                    QStringLiteral("Pitch rate=Lager: 1.5 million cells/ml/\u00B0P"),
                    QStringLiteral("Liquid pack=1 pack of 100.0 billion cells, made <i>01/12/2026</i>, 87 % viable: "
                                   "87.0 billion viable cells"),
                    QStringLiteral("Starter gravity=1.037")} +
        carried;
    const QString plan = QStringLiteral("<p><b>Enough: 210 billion cells</b></p><table><tr><td>Step</td>"
                                        "<td>Volume</td></tr><tr><td>1st</td><td>1.0 L</td></tr></table>"
                                        "<p><img src=\"%1\" width=\"60\" height=\"30\"></p>");
    // A record from before the batch keys still shows the two it carries.
    QTest::newRow("bare record: the batch only") << false << QString() << QString() << false
                                                 << QStringList{QStringLiteral("Batch")} << carried << QString();
    QTest::newRow("batch and the starter plan with its chart")
        << true << plan.arg(QStringLiteral("chart")) << QStringLiteral("chart") << true
        << QStringList{QStringLiteral("Batch"), QStringLiteral("Starter Plan")} << full
        << QStringLiteral("Enough: 210 billion cells\nStep\tVolume\n1st\t1.0 L");
    // A name that is not one of the part's own images reaches nothing, not
    // even a file that is there.
    QTest::newRow("a part reads no file")
        << true << plan << QStringLiteral("file") << false
        << QStringList{QStringLiteral("Batch"), QStringLiteral("Starter Plan")} << full
        << QStringLiteral("Enough: 210 billion cells\nStep\tVolume\n1st\t1.0 L");
}

void TestReportScreen::showsTheSheetsFurtherParts() {
    QFETCH(bool, batchKeys);
    QFETCH(QString, sectionHtml);
    QFETCH(QString, imageName);
    QFETCH(bool, ownImage);
    QFETCH(QStringList, panelsAfterNotes);
    QFETCH(QStringList, batchLines);
    QFETCH(QString, sectionText);

    tavrin::ReportArguments record = success().build();
    if (batchKeys) {
        tavrin::appendBatchInputs(record, {5.5, "Gallons", 1.062, "<b>Lager</b>", 100.0, 87.0, 1.037, "<i>19/12/2026</i>"});
        tavrin::appendYeastInputs(record, {"calculator",
                                           "1.0",
                                           {{tavrin::YeastSourceKind::LiquidPack, {1.0, 100.0, 0.0}, "<i>01/12/2026</i>",
                                             87.0, 87.0}}});
    }
    QTemporaryDir folder;
    QImage image(60, 30, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    const QString file = folder.filePath(QStringLiteral("chart.png"));
    QVERIFY(image.save(file));
    QString source = imageName;
    ReportScreen::Output output;
    if (!sectionHtml.isEmpty()) {
        if (!ownImage)
            source = file; // a real file, named as the part's image
        ReportDocument::Section section{QStringLiteral("Starter Plan"), sectionHtml.arg(source), {}};
        if (ownImage)
            section.images.insert(imageName, image);
        output.extraSections = [section] { return QList<ReportDocument::Section>{section}; };
    }
    Navigator navigator(&stack_);
    ReportScreen screen(record, navigator, output);

    // The panels in the order shown; each one's first label is its heading.
    QStringList headings;
    QVBoxLayout* column = screen.findChild<ScreenPage*>()->column();
    QList<Panel*> panels;
    for (int i = 0; i < column->count(); ++i)
        if (auto* panel = qobject_cast<Panel*>(column->itemAt(i)->widget()))
            panels << panel;
    for (Panel* panel : panels)
        headings << panel->findChild<QLabel*>()->text();
    QCOMPARE(headings, QStringList({QStringLiteral("Yeast Starter Instructions"), QStringLiteral("Notes")}) +
                           panelsAfterNotes);

    // The batch's labels and values side by side, all plain text.
    Panel* batch = panels.at(2);
    const auto labels = batch->findChildren<QLabel*>();
    QStringList shown;
    for (qsizetype i = 1; i + 1 < labels.size(); i += 2)
        shown << labels[i]->text() + QLatin1Char('=') + labels[i + 1]->text();
    QCOMPARE(shown, batchLines);
    for (const QLabel* label : labels)
        QCOMPARE(label->textFormat(), Qt::PlainText);

    auto* part = screen.findChild<SectionView*>();
    QCOMPARE(part != nullptr, !sectionText.isEmpty());
    if (!part)
        return;
    QVERIFY(part->isReadOnly());
    QCOMPARE(ReportDocument::plainText({QString(), part->toHtml(), {}}), sectionText);
    const QVariant resource = part->document()->resource(QTextDocument::ImageResource, QUrl(source));
    QCOMPARE(resource.isValid(), ownImage);
    // As tall as its text: the page scrolls, the part does not.
    screen.resize(700, 900);
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    QTRY_VERIFY(part->height() >= qCeil(part->document()->size().height()));
}

void TestReportScreen::furtherPartFollowsTheTheme_data() {
    QTest::addColumn<bool>("openedDark");
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false << false;
    QTest::newRow("dark") << true << true;
    QTest::newRow("turned dark while open") << false << true;
    QTest::newRow("turned light while open") << true << false;
}

// On the screen a further part sits on the card in the page's colours, its
// own form for the dark page there; the sheet and Copy keep paper's.
void TestReportScreen::furtherPartFollowsTheTheme() {
    QFETCH(bool, openedDark);
    QFETCH(bool, dark);
    const QString cells = QStringLiteral("<table cellpadding=\"4\"><tr><td style=\"border-bottom: 1px solid %1\">"
                                         "Total cells</td><td bgcolor=\"%2\"><b style=\"color:%3\">%4</b></td>"
                                         "</tr></table>");
    ReportDocument::Section section{QStringLiteral("Starter Plan"),
                                    QStringLiteral("<p>Enough</p>") +
                                        cells.arg(QStringLiteral("#e0e0e0"), QStringLiteral("#e8f5e9"),
                                                  QStringLiteral("#1b5e20"), QStringLiteral("on paper")),
                                    {}};
    section.onDark.html = QStringLiteral("<p>Enough</p>") + cells.arg(QStringLiteral("#4a4a4a"),
                                                                      QStringLiteral("#39823c"),
                                                                      QStringLiteral("#ffffff"),
                                                                      QStringLiteral("on the dark page"));
    ReportScreen::Output output;
    output.extraSections = [section] { return QList<ReportDocument::Section>{section}; };
    output.today = [] { return QDate(2026, 12, 19); };
    Navigator navigator(&stack_);
    ReportScreen screen(success().build(), navigator, output);
    screen.setPalette(Theme::palette(openedDark));
    screen.resize(700, 900);
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    const auto copied = [&screen] {
        screen.copyReport();
        return QGuiApplication::clipboard()->mimeData()->html();
    };
    const QString copiedBefore = copied();
    if (openedDark != dark)
        screen.setPalette(Theme::palette(dark));

    auto* part = screen.findChild<SectionView*>();
    QVERIFY(part);
    QCOMPARE(part->showsDarkForm(), dark);
    QVERIFY(part->toPlainText().contains(dark ? QStringLiteral("on the dark page") : QStringLiteral("on paper")));
    const QColor text = part->palette().color(QPalette::Text);
    QCOMPARE(text, Theme::palette(dark).color(QPalette::Text));
    // Beneath the text is the card, drawn the same as the other parts':
    // sampled right of the short table, where the part shows nothing else.
    auto* panel = qobject_cast<Panel*>(part->parentWidget());
    QVERIFY(panel);
    QTest::qWait(0);
    const QImage drawn = panel->grab().toImage();
    const qreal ratio = panel->devicePixelRatioF();
    const QRect area = part->geometry();
    const QColor beneath = drawn.pixelColor((area.topRight() + QPoint(-6, 6)) * ratio);
    Panel* other = screen.findChildren<Panel*>().constFirst();
    QCOMPARE(beneath, other->grab().toImage().pixelColor(QPoint(other->width() - 20, other->height() - 20) * ratio));
    QCOMPARE(beneath.lightnessF() < 0.5, dark);
    QVERIFY2(contrast(text, beneath) >= 4.5, qPrintable(QString::number(contrast(text, beneath))));
    // No white sheet on the dark page: its brightest pixels are the text's.
    int glaring = 0, inText = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = drawn.pixelColor(QPoint(x, y) * ratio);
            glaring += dark && c.lightness() > 200 && c.saturation() < 30 && c != text;
            inText += c == text;
        }
    QVERIFY(inText > 0);
    QVERIFY2(glaring < area.width() * area.height() / 20, qPrintable(QString::number(glaring)));

    // Copy and the sheet say white paper, in its colours, either way.
    const QString copiedAfter = copied();
    QCOMPARE(copiedAfter, copiedBefore);
    const QString printed = ReportDocument(success().build(), QDate(2026, 12, 19), output.extraSections()).html();
    for (const QString& html : {copiedAfter, printed}) {
        QVERIFY(html.contains(QStringLiteral("background-color:#ffffff")));
        QVERIFY(html.contains(QStringLiteral("color:%1").arg(Theme::palette(false).color(QPalette::Text).name())));
        QVERIFY(html.contains(QStringLiteral("on paper")));
        QVERIFY(!html.contains(QStringLiteral("on the dark page")));
    }
}

void TestReportScreen::chartDrawnForTheWidthShown_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("dark");
    QTest::newRow("narrow, light") << 480 << false;
    QTest::newRow("narrow, dark") << 480 << true;
    QTest::newRow("wide, light") << 1200 << false;
    QTest::newRow("wide, dark") << 1200 << true;
}

// The screen draws the part's chart anew for the width it stands at and in
// the page's colours; the sheet and Copy keep the picture the part gave.
void TestReportScreen::chartDrawnForTheWidthShown() {
    QFETCH(int, width);
    QFETCH(bool, dark);
    QImage sheet(600, 280, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    ReportDocument::Section section{QStringLiteral("Starter Plan"),
                                    QStringLiteral("<p>Enough</p><p><img src=\"chart\" width=\"600\" height=\"280\"></p>"),
                                    {{QStringLiteral("chart"), sheet}}};
    section.onDark.html = section.html;
    section.onDark.images = section.images;
    struct Drawing {
        int width = 0;
        qreal ratio = 0;
        bool dark = false;
        qreal points = 0;
    };
    auto drawings = std::make_shared<QList<Drawing>>();
    section.drawnForScreen = [drawings](const QString& name, int width, qreal ratio, bool dark, const QFont& font) {
        if (name != QStringLiteral("chart"))
            return QImage();
        drawings->append({width, ratio, dark, font.pointSizeF()});
        QImage drawn(QSize(width, 250) * ratio, QImage::Format_RGB32);
        drawn.setDevicePixelRatio(ratio);
        drawn.fill(dark ? Qt::black : Qt::yellow);
        return drawn;
    };
    ReportScreen::Output output;
    output.extraSections = [section] { return QList<ReportDocument::Section>{section}; };
    output.today = [] { return QDate(2026, 12, 19); };
    Navigator navigator(&stack_);
    ReportScreen screen(success().build(), navigator, output);
    screen.setPalette(Theme::palette(!dark));
    screen.resize(width, 900);
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    screen.setPalette(Theme::palette(dark));
    const auto copied = [&screen] {
        screen.copyReport();
        return QGuiApplication::clipboard()->mimeData()->html();
    };

    auto* part = screen.findChild<SectionView*>();
    QVERIFY(part);
    QTRY_VERIFY(!drawings->isEmpty());
    const Drawing last = drawings->constLast();
    QCOMPARE(last.dark, dark);
    QCOMPARE(last.ratio, part->devicePixelRatioF());
    QVERIFY(last.points >= 9);
    const int room = part->viewport()->width() - 2 * qRound(part->document()->documentMargin()) - 8;
    QVERIFY2(last.width == std::min(600, room), qPrintable(QStringLiteral("%1 for %2").arg(last.width).arg(room)));
    // The drawing stands in the text at its own size, within the view.
    const QString html = part->toHtml();
    QVERIFY2(html.contains(QStringLiteral("width=\"%1\" height=\"250\"").arg(last.width)), qPrintable(html));
    QVERIFY(part->document()->size().width() <= part->viewport()->width() + 1);
    // Copy carries the part's own picture, as the sheet prints it.
    QVERIFY(copied().contains(QStringLiteral("width=\"600\" height=\"280\"")));
}

QTEST_MAIN(TestReportScreen)
#include "tst_report_screen.moc"
