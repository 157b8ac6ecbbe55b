// SPDX-License-Identifier: GPL-3.0-or-later
#include "binding/translations.h"
#include "calculator/tavrin.h"
#include "catalogue/yeast_catalogue_file.h"
#include "own_yeasts/own_yeasts_screen.h"
#include "platform/panel.h"
#include "platform/routes.h"
#include "platform/screen_page.h"
#include "theme/theme.h"
#include "platform/yeast_product_chooser.h"
#include "report/section_view.h"
#include "support/cut_texts.h"
#include "support/running_app.h"
#include "support/real_app_fixture.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QUrl>

using test_support::RunningApp;

// The screens as the window's size arranges them: on a desktop window every
// input of the calculator beside every result, so nothing scrolls; on a
// narrow one the report reflows its tables rather than cutting them.
class WorkspaceLayoutTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { fixture_.initTestCase(); }
    void init() { fixture_.init(); }
    void cleanupTestCase() { fixture_.cleanupTestCase(); }

    void everyCalculatorFieldIsInView_data();
    void everyCalculatorFieldIsInView();
    void narrowWindowsKeepOneColumn();
    void tabsReadTheColumns_data();
    void tabsReadTheColumns();
    void narrowReportReadsWhole_data();
    void narrowReportReadsWhole();
    void aLongUnitNeverCoversTheTypedText_data();
    void aLongUnitNeverCoversTheTypedText();
    void screenshots();

private:
    test_support::RealAppFixture fixture_;
};

namespace {

void languages() {
    QTest::addColumn<QString>("language");
    for (const char* language : {"en", "de", "cs", "es"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

QScrollArea* scrollOf(QWidget* screen) { return screen->findChild<ScreenPage*>()->scrollArea(); }

} // namespace

void WorkspaceLayoutTest::everyCalculatorFieldIsInView_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QSize>("size");
    for (const char* language : {"en", "de", "cs", "es"})
        for (const QSize& size : {QSize(1280, 800), QSize(1920, 1080)})
            QTest::addRow("%s at %dx%d", language, size.width(), size.height())
                << QString::fromLatin1(language) << size;
}

void WorkspaceLayoutTest::everyCalculatorFieldIsInView() {
    QFETCH(QString, language);
    QFETCH(QSize, size);
    const test_support::InLanguage speaking(language);
    RunningApp run;
    run.app().resize(size);
    QScrollArea* scroll = scrollOf(run.top());
    // The columns follow the resize once its layout requests have run; a slow
    // build (the sanitizers') needs more than one turn of the loop for them.
    // The panels whole, so the page has nothing further to scroll to.
    QTRY_COMPARE_WITH_TIMEOUT(scroll->verticalScrollBar()->maximum(), 0, 5000);
    // In view as the window opens, without scrolling, and so is the credit
    // line that names whose formulas the results are.
    QCOMPARE(scroll->verticalScrollBar()->value(), 0);
    const QRect view = scroll->viewport()->rect();
    auto* credit = run.top()->findChild<QLabel*>(QStringLiteral("creditLine"));
    QVERIFY(credit && credit->isVisibleTo(run.top()));
    const QRect creditBox(credit->mapTo(scroll->viewport(), QPoint(0, 0)), credit->size());
    QVERIFY2(view.contains(creditBox), qPrintable(QStringLiteral("credit line at %1,%2 %3x%4 in a view %5 high")
                                                      .arg(creditBox.x())
                                                      .arg(creditBox.y())
                                                      .arg(creditBox.width())
                                                      .arg(creditBox.height())
                                                      .arg(view.height())));
    // Whole: as tall as its wrapped lines need at the width it has.
    QVERIFY(credit->height() >= credit->heightForWidth(credit->width()));
    // The panels whole as well, so the page has nothing further to scroll to.
    QVERIFY2(scroll->verticalScrollBar()->maximum() == 0,
             qPrintable(QStringLiteral("%1 pixels further").arg(scroll->verticalScrollBar()->maximum())));
    int fields = 0;
    for (QWidget* field : run.top()->findChildren<QWidget*>()) {
        if (!(qobject_cast<SuffixLineEdit*>(field) || qobject_cast<QComboBox*>(field) ||
              qobject_cast<DateBox*>(field) || qobject_cast<QCheckBox*>(field)) ||
            !field->isVisibleTo(run.top()))
            continue;
        ++fields;
        const QRect box(field->mapTo(scroll->viewport(), QPoint(0, 0)), field->size());
        QVERIFY2(view.contains(box), qPrintable(field->accessibleName()));
    }
    // The wort's, the yeast's and the DME's fields and six in each step.
    QVERIFY(fields >= 30);
    const QStringList cut = test_support::cutTexts(scroll->widget());
    QVERIFY2(cut.isEmpty(), qPrintable("cut off: " + cut.join(" | ")));
}

void WorkspaceLayoutTest::narrowWindowsKeepOneColumn() {
    RunningApp run;
    for (const QSize& size : {QSize(1000, 900), QSize(480, 420), QSize(1280, 800), QSize(1100, 800)}) {
        run.app().resize(size);
        QTest::qWait(20);
        const bool wide = size.width() >= Tavrin::kWideFrom;
        QCOMPARE(run.top()->findChild<ScreenPage*>()->wide(), wide);
        QWidget* wort = run.top()->findChild<QWidget*>("wortProperties");
        QWidget* growth = run.top()->findChild<QWidget*>("growth");
        // Side by side or one under the other, never overlapping.
        if (wide)
            QVERIFY(growth->geometry().left() > wort->geometry().right());
        else
            QVERIFY(growth->geometry().top() > wort->geometry().bottom());
        QVERIFY(!scrollOf(run.top())->horizontalScrollBar()->isVisible());
    }
}

void WorkspaceLayoutTest::tabsReadTheColumns_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QStringList>("panels");
    const QStringList calculator{"wortProperties", "liquidYeastProperties", "dmeCalculator", "yeastProduct", "growth"};
    const QStringList planner{"plannerStart", "plannerPitchRate", "plannerYeast", "plannerLimits", "plannerPlan"};
    for (const QSize& size : {QSize(1280, 800), QSize(800, 800)}) {
        QTest::addRow("calculator at %d", size.width()) << Routes::name(Route::Calculator) << size << calculator;
        QTest::addRow("planner at %d", size.width()) << Routes::name(Route::Planner) << size << planner;
    }
}

// Tab goes down the first column, then the next, as the panels are read;
// screen readers meet the panels in the same order.
void WorkspaceLayoutTest::tabsReadTheColumns() {
    QFETCH(QString, name);
    const Route route = *Routes::named(name);
    QFETCH(QSize, size);
    QFETCH(QStringList, panels);
    RunningApp run;
    run.app().resize(size);
    if (route != Route::Calculator)
        run.app().navigator().push(route);
    QTest::qWait(30);
    QWidget* screen = run.top();
    const auto panelOf = [screen](QWidget* widget) {
        for (; widget && widget != screen; widget = widget->parentWidget())
            if (auto* panel = qobject_cast<Panel*>(widget))
                return panel->objectName();
        return QString();
    };
    QStringList tabbed;
    QWidget* first = screen->findChild<Panel*>(panels.front())->findChildren<QWidget*>().front();
    QWidget* at = first;
    do {
        if (at->isVisibleTo(screen) && (at->focusPolicy() & Qt::TabFocus)) {
            const QString panel = panelOf(at);
            if (!panel.isEmpty() && (tabbed.isEmpty() || tabbed.back() != panel) && !tabbed.contains(panel))
                tabbed << panel;
        }
        at = at->nextInFocusChain();
    } while (at != first);
    // The planner's first panel only shows the calculator's figures: none
    // of them takes the focus.
    QStringList reached = panels;
    reached.removeAll(QStringLiteral("plannerStart"));
    QCOMPARE(tabbed.mid(0, reached.size()), reached);

    QStringList heard;
    QAccessibleInterface* content = QAccessible::queryAccessibleInterface(scrollOf(screen)->widget());
    for (int i = 0; i < content->childCount(); ++i)
        if (auto* panel = qobject_cast<Panel*>(content->child(i)->object()))
            heard << panel->objectName();
    QCOMPARE(heard.mid(0, panels.size()), panels);
}

namespace {

// Each image a part shows: how wide it stands in the text and how wide the
// picture behind it was drawn, in the view's pixels.
struct ShownImage {
    qreal shown = 0;
    qreal drawn = 0;
    QImage image;
};

QList<ShownImage> imagesShown(const SectionView& part) {
    QList<ShownImage> images;
    const QTextDocument& text = *part.document();
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (const QTextCharFormat format = it.fragment().charFormat(); format.isImageFormat()) {
                const QTextImageFormat image = format.toImageFormat();
                const QImage drawn = text.resource(QTextDocument::ImageResource, QUrl(image.name())).value<QImage>();
                images.append({image.width(), drawn.deviceIndependentSize().width(), drawn});
            }
    return images;
}

} // namespace

void WorkspaceLayoutTest::narrowReportReadsWhole_data() { languages(); }

void WorkspaceLayoutTest::narrowReportReadsWhole() {
    QFETCH(QString, language);
    const test_support::InLanguage speaking(language);
    RunningApp run;
    run.app().resize(480, 420);
    run.app().navigator().push(Route::Report);
    QTest::qWait(50);
    QScrollArea* scroll = scrollOf(run.top());
    QVERIFY2(!scroll->horizontalScrollBar()->isVisible(), "nothing scrolls sideways");
    const QStringList cut = test_support::cutTexts(scroll->widget());
    QVERIFY2(cut.isEmpty(), qPrintable("cut off: " + cut.join(" | ")));
    const QList<SectionView*> parts = run.top()->findChildren<SectionView*>();
    QVERIFY(!parts.isEmpty());
    const auto readWhole = [&parts] {
        for (SectionView* part : parts) {
            QVERIFY(part->showsNarrowForm() || part->document()->toPlainText().size() < 400);
            QVERIFY2(!part->horizontalScrollBar()->isVisible(), qPrintable(part->accessibleName()));
            QVERIFY(part->document()->size().width() <= part->viewport()->width() + 1);
            const QStringList broken = test_support::brokenLines(*part->document());
            QVERIFY2(broken.isEmpty(), qPrintable(part->accessibleName() + ": " + broken.join(" | ")));
            // Whole, and the page scrolls past it rather than cutting it.
            QCOMPARE(part->height(), qCeil(part->document()->size().height()));
        }
    };
    // The plan's chart drawn for the width it stands at, not a sheet's
    // picture shrunk until its words are specks.
    const auto chartFits = [&parts](QImage& chart) {
        QList<QImage> charts;
        for (SectionView* part : parts)
            for (const ShownImage& image : imagesShown(*part)) {
                QVERIFY2(!image.image.isNull(), qPrintable(part->accessibleName()));
                QVERIFY2(image.shown <= part->viewport()->width(),
                         qPrintable(QStringLiteral("%1 of %2").arg(image.shown).arg(part->viewport()->width())));
                QVERIFY2(image.shown >= 0.9 * image.drawn && image.shown <= 1.1 * image.drawn,
                         qPrintable(QStringLiteral("drawn %1, shown %2").arg(image.drawn).arg(image.shown)));
                QVERIFY2(image.shown >= 0.9 * (part->viewport()->width() - 2 * part->document()->documentMargin() - 8),
                         qPrintable(QStringLiteral("%1 of %2").arg(image.shown).arg(part->viewport()->width())));
                charts << image.image;
            }
        QCOMPARE(charts.size(), 1);
        chart = charts.front();
    };
    readWhole();
    QImage lightChart;
    chartFits(lightChart);
    if (QTest::currentTestFailed())
        return;
    // Turned dark while open: the parts take their dark page's form, which
    // reads whole too, and what Copy gives stays the white sheet's.
    auto* report = qobject_cast<ReportScreen*>(run.top());
    QVERIFY(report);
    const auto copied = [report] {
        report->copyReport();
        return QApplication::clipboard()->mimeData()->html();
    };
    const QString copiedLight = copied();
    const auto light = qScopeGuard([] { QApplication::setPalette(Theme::palette(false)); });
    QApplication::setPalette(Theme::palette(true));
    QTest::qWait(50);
    for (const SectionView* part : parts)
        QVERIFY2(part->showsDarkForm(), qPrintable(part->accessibleName()));
    readWhole();
    // Drawn again in the dark page's colours.
    QImage darkChart;
    chartFits(darkChart);
    QVERIFY(!darkChart.isNull() && darkChart != lightChart);
    const QString copiedDark = copied();
    QApplication::setPalette(Theme::palette(false));
    QTest::qWait(50);
    QVERIFY(!parts.front()->showsDarkForm());
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(copiedDark, copiedLight);
    QVERIFY(copiedLight.contains(QStringLiteral("background-color:#ffffff")));
    // On a desktop window the same part is the sheet's table again.
    run.app().resize(1280, 800);
    QTest::qWait(50);
    QVERIFY(!parts.front()->showsNarrowForm());
}

void WorkspaceLayoutTest::aLongUnitNeverCoversTheTypedText_data() {
    QTest::addColumn<QString>("unit"); // as long as a stored unit may be
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QSize>("size");
    const QString words = QStringLiteral("Litres of wort as the kettle gauge shows");
    const QString wide(40, QLatin1Char('W'));
    QTest::newRow("words, narrowest") << words << "2.0" << QSize(480, 420);
    QTest::newRow("the widest letters, narrowest") << wide << "0.0" << QSize(480, 420);
    QTest::newRow("a long number, narrowest") << words << "1234.56789" << QSize(480, 420);
    QTest::newRow("nothing typed, narrowest") << wide << "" << QSize(480, 420);
    QTest::newRow("words, desktop") << words << "2.0" << QSize(1280, 800);
}

// A unit as long as the preferences may hold gives way to the typed text in
// the narrow fields of the growth steps: cut short, or left out, but never
// drawn over a digit.
void WorkspaceLayoutTest::aLongUnitNeverCoversTheTypedText() {
    QFETCH(QString, unit);
    QFETCH(QString, typed);
    QFETCH(QSize, size);
    QCOMPARE(unit.size(), 40);
    fixture_.storage().writeFile(QByteArray(R"({"tavrin.starterVolUnit":")") + unit.toUtf8() + QByteArray(R"("})"));
    RunningApp run;
    run.app().resize(size);
    QTest::qWait(50);
    QList<SuffixLineEdit*> fields;
    for (SuffixLineEdit* field : run.top()->findChildren<SuffixLineEdit*>())
        if (field->suffix() == unit && field->isVisibleTo(run.top()))
            fields << field;
    // The DME panel's starter and the three steps.
    QCOMPARE(fields.size(), 4);
    for (SuffixLineEdit* field : fields) {
        if (!field->isReadOnly())
            field->setText(typed);
        QCoreApplication::processEvents();
        // Where the text runs, from its first character to after its last.
        const auto cursorAt = [field](int position) {
            field->setCursorPosition(position);
            return field->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        };
        const QRect first = cursorAt(0);
        const QRect last = cursorAt(int(field->text().size()));
        const QRect text(QPoint(first.left(), 0), QPoint(last.right(), field->height() - 1));
        const QRect suffix = field->suffixRect();
        const QString where = QStringLiteral("%1 \"%2\": text %3..%4, unit %5..%6 of %7")
                                  .arg(field->accessibleName(), field->text())
                                  .arg(text.left())
                                  .arg(text.right())
                                  .arg(suffix.left())
                                  .arg(suffix.right())
                                  .arg(field->width());
        QVERIFY2(!text.intersects(suffix), qPrintable(where));
        QVERIFY2(field->rect().contains(text), qPrintable(where));
        // Whatever of the unit is drawn lies inside the field.
        QVERIFY2(suffix.isEmpty() || field->rect().contains(suffix), qPrintable(where));
        // Cut short, the unit is still read whole, in the tooltip and by screen readers.
        if (field->shownSuffix() != unit) {
            QVERIFY2(field->toolTip().contains(unit), qPrintable(field->toolTip()));
            QVERIFY(field->accessibleDescription().contains(unit));
        }
    }
    const QStringList cut = test_support::cutTexts(scrollOf(run.top())->widget());
    QVERIFY2(cut.isEmpty(), qPrintable("cut off: " + cut.join(" | ")));
}

// Not a check: the screens as pictures, when TAVRIN_SCREENSHOT_DIR names a
// folder to put them in.
void WorkspaceLayoutTest::screenshots() {
    const QString folder = qEnvironmentVariable("TAVRIN_SCREENSHOT_DIR");
    if (folder.isEmpty())
        QSKIP("TAVRIN_SCREENSHOT_DIR not set");
    const QString language = qEnvironmentVariable("TAVRIN_SCREENSHOT_LANGUAGE", QStringLiteral("en"));
    const test_support::InLanguage speaking(language);
    RunningApp run;
    for (const bool dark : {false, true}) {
        QApplication::setPalette(Theme::palette(dark));
        for (const QSize& size : {QSize(1280, 800), QSize(1600, 1000), QSize(1920, 1080), QSize(480, 420)})
            for (const Route route : {Route::Calculator, Route::Planner, Route::Report}) {
                run.app().resize(size);
                while (run.app().navigator().depth() > 1)
                    run.app().navigator().pop();
                if (route != Route::Calculator)
                    run.app().navigator().push(route);
                QTest::qWait(80);
                const QString name = QStringLiteral("%1-%2-%3x%4-%5.png")
                                         .arg(route == Route::Calculator ? QStringLiteral("calculator") : Routes::name(route).mid(1),
                                              language)
                                         .arg(size.width())
                                         .arg(size.height())
                                         .arg(dark ? QStringLiteral("dark") : QStringLiteral("light"));
                QVERIFY(run.app().grab().save(QDir(folder).filePath(name)));
                // And the report's further part, scrolled to.
                if (auto* part = run.top()->findChild<SectionView*>()) {
                    scrollOf(run.top())->ensureWidgetVisible(part, 0, 0);
                    QTest::qWait(20);
                    QVERIFY(run.app().grab().save(QDir(folder).filePath(QStringLiteral("part-") + name)));
                    // And the page's end, where the last of them is.
                    QScrollBar* bar = scrollOf(run.top())->verticalScrollBar();
                    bar->setValue(bar->maximum());
                    QTest::qWait(20);
                    QVERIFY(run.app().grab().save(QDir(folder).filePath(QStringLiteral("end-") + name)));
                }
            }
    }
    // The calculator's product field with its list open, and the brewer's
    // own products with one of them open to change.
    tavrin::YeastProduct own;
    own.laboratory = "Escarpment Labs";
    own.productId = "ESC-99";
    own.name = "Microscope Ale";
    own.fermentationType = "Ale";
    own.cells = 180.0;
    own.cellsSource = "My own count under the microscope, 2 January 2027";
    QString error;
    QVERIFY2(YeastCatalogueFile::writeOwn({own}, &error), qPrintable(error));
    YeastCatalogueFile::reload();
    for (const bool dark : {false, true}) {
        QApplication::setPalette(Theme::palette(dark));
        for (const QSize& size : {QSize(1600, 1000), QSize(480, 420)}) {
            const QString suffix = QStringLiteral("%1-%2x%3-%4.png")
                                       .arg(language)
                                       .arg(size.width())
                                       .arg(size.height())
                                       .arg(dark ? QStringLiteral("dark") : QStringLiteral("light"));
            run.app().resize(size);
            while (run.app().navigator().depth() > 1)
                run.app().navigator().pop();
            QTest::qWait(40);
            YeastProductChooser* chooser = run.app().findChild<Tavrin*>()->packProduct();
            scrollOf(run.top())->ensureWidgetVisible(chooser, 0, 200);
            chooser->edit()->setFocus();
            QTest::keyClicks(chooser->edit(), QStringLiteral("lager"));
            QTest::qWait(80);
            scrollOf(run.top())->ensureWidgetVisible(chooser->list(), 0, 0);
            QTest::qWait(20);
            QVERIFY(run.app().grab().save(QDir(folder).filePath(QStringLiteral("chooser-") + suffix)));
            QTest::keyClick(chooser->edit(), Qt::Key_Escape);
            run.app().navigator().push(Route::OwnYeasts);
            QTest::qWait(40);
            QVERIFY(run.app().grab().save(QDir(folder).filePath(QStringLiteral("own-yeasts-") + suffix)));
            auto* screen = qobject_cast<OwnYeastsScreen*>(run.top());
            screen->state().startEditing(0);
            QTest::qWait(80);
            QVERIFY(run.app().grab().save(QDir(folder).filePath(QStringLiteral("own-yeast-edit-") + suffix)));
            scrollOf(run.top())->ensureWidgetVisible(screen->saveButton(), 0, 0);
            QTest::qWait(20);
            QVERIFY(run.app().grab().save(QDir(folder).filePath(QStringLiteral("own-yeast-edit-end-") + suffix)));
        }
    }
    QVERIFY(YeastCatalogueFile::writeOwn({}, &error));
    YeastCatalogueFile::reload();
    QApplication::setPalette(Theme::palette(false));
}

QTEST_MAIN(WorkspaceLayoutTest)
#include "tst_workspace_layout.moc"
