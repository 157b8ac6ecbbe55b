// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/app_actions.h"
#include "help/manual.h"
#include "help/manual_window.h"
#include "platform/routes.h"
#include "support/running_app.h"
#include "support/real_app_fixture.h"
#include "theme/theme.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QTextBrowser>
#include <QWhatsThis>

#include <algorithm>

using test_support::RunningApp;
using Command = AppActions::Command;

// Help as the brewer reaches it: F1 opens the manual at the page of the
// screen in use, its links lead from page to page, and Shift+F1 asks what a
// field is.
class ManualWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { fixture_.initTestCase(); }
    void init() { fixture_.init(); }
    void cleanupTestCase() { fixture_.cleanupTestCase(); }

    void f1OpensThePageOfTheScreenInUse_data();
    void f1OpensThePageOfTheScreenInUse();
    void pagesLeadToEachOther();
    void everyPageInEveryLanguage_data();
    void everyPageInEveryLanguage();
    void everyLinkLandsOnAPageAndAnchor_data();
    void everyLinkLandsOnAPageAndAnchor();
    void everyLanguageHasTheSameSections_data();
    void everyLanguageHasTheSameSections();
    void translatedPagesLeadToEachOther();
    void shiftF1AsksWhatAFieldIs();
    void screenshots();

private:
    test_support::RealAppFixture fixture_;
};

namespace {

const QStringList kLanguages{"en", "de", "cs", "es"};
const QStringList kPages{"index.html", "calculator.html", "planner.html", "report.html",
                         "preferences.html", "models.html", "files.html", "own-yeasts.html", "yeast-bank.html"};

QString pageText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A page's shape without its words: each heading, list, list entry, table
// row and cell and each link, with its id or target, in order.
QStringList outline(const QString& html) {
    static const QRegularExpression element(
        QStringLiteral("<(h[1-6]|dl|dt|ul|ol|li|table|tr|th|td|a)\\b([^>]*)>"));
    QStringList shape;
    for (auto it = element.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        shape << match.captured(1) + match.captured(2).simplified();
    }
    return shape;
}

// The language the manual speaks while the app speaks `language`.
auto speaking(const QString& language) {
    QLocale::setDefault(QLocale(language));
    return qScopeGuard([] { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); });
}

} // namespace

void ManualWindowTest::f1OpensThePageOfTheScreenInUse_data() {
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("heading");
    QTest::newRow("calculator") << Routes::name(Route::Calculator) << "calculator.html" << "The calculator";
    QTest::newRow("planner") << Routes::name(Route::Planner) << "planner.html" << "The starter planner";
    QTest::newRow("report") << Routes::name(Route::Report) << "report.html" << "The report";
    QTest::newRow("preferences") << Routes::name(Route::Preferences) << "preferences.html" << "Preferences";
    QTest::newRow("about") << Routes::name(Route::About) << "preferences.html" << "About";
    QTest::newRow("own yeasts") << Routes::name(Route::OwnYeasts) << "own-yeasts.html" << "Your own yeasts";
    QTest::newRow("yeast bank") << Routes::name(Route::YeastBank) << "yeast-bank.html" << "Keeping a harvest";
}

void ManualWindowTest::f1OpensThePageOfTheScreenInUse() {
    QFETCH(QString, route);
    QFETCH(QString, page);
    QFETCH(QString, heading);
    RunningApp run;
    run.app().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&run.app()));
    if (route != Routes::name(Route::Calculator)) {
        run.app().navigator().push(*Routes::named(route));
        RunningApp::settle();
    }
    QCOMPARE(Routes::name(run.app().navigator().topRoute()), route);
    QTest::keyClick(&run.app(), Qt::Key_F1);
    RunningApp::settle();
    ManualWindow* manual = run.app().manual();
    QVERIFY(manual);
    QTRY_VERIFY(manual->isVisible());
    QCOMPARE(manual->pageShown(), page);
    QVERIFY2(manual->browser()->toPlainText().contains(heading), qPrintable(manual->browser()->toPlainText().left(200)));
    // F1 again on another screen turns the same window to that page.
    run.app().navigator().pop();
    RunningApp::settle();
    run.app().actions().action(Command::Manual)->trigger();
    RunningApp::settle();
    QCOMPARE(run.app().manual(), manual);
    QCOMPARE(manual->pageShown(), QStringLiteral("calculator.html"));
}

void ManualWindowTest::pagesLeadToEachOther() {
    // Every page there is in English, and every link between them lands on
    // a page that is there.
    const QStringList pages{"index.html", "calculator.html", "planner.html", "report.html",
                            "preferences.html", "models.html", "files.html", "own-yeasts.html", "yeast-bank.html"};
    ManualWindow manual;
    for (const QString& page : pages) {
        QVERIFY2(!Manual::pageUrl(page).isEmpty(), qPrintable(page));
        manual.showPage(page);
        QCOMPARE(manual.pageShown(), page);
        const QString html = manual.browser()->toHtml();
        // The contents names every page; every other page leads back to it.
        if (page == QLatin1String("index.html")) {
            for (const QString& other : pages.mid(1))
                QVERIFY2(html.contains(QStringLiteral("href=\"%1\"").arg(other)), qPrintable(other));
        } else {
            QVERIFY2(html.contains(QStringLiteral("href=\"index.html\"")), qPrintable(page));
        }
    }
    manual.showPage(QStringLiteral("calculator.html"));
    Q_EMIT manual.browser()->anchorClicked(QUrl(QStringLiteral("models.html#growth")));
    QCOMPARE(manual.pageShown(), QStringLiteral("models.html"));
    QVERIFY(manual.browser()->toPlainText().contains("Kai Troester's extract model"));
    manual.browser()->backward();
    QCOMPARE(manual.pageShown(), QStringLiteral("calculator.html"));
    manual.close();
}

void ManualWindowTest::everyPageInEveryLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("page");
    for (const QString& language : kLanguages)
        for (const QString& page : kPages)
            QTest::addRow("%s/%s", qPrintable(language), qPrintable(page)) << language << page;
}

void ManualWindowTest::everyPageInEveryLanguage() {
    // F1 on a screen in the brewer's language opens that language's page,
    // which says which language it is in and keeps its licence line.
    QFETCH(QString, language);
    QFETCH(QString, page);
    const auto restore = speaking(language);
    const QUrl url = Manual::pageUrl(page);
    QVERIFY2(url.path().endsWith(QStringLiteral("/%1/%2").arg(language, page)), qPrintable(url.toString()));
    const QString html = pageText(url.toLocalFile());
    QVERIFY(html.contains(QStringLiteral("<html lang=\"%1\">").arg(language)));
    QVERIFY(html.contains(QLatin1String("<!-- SPDX-License-Identifier: GPL-3.0-or-later -->")));
}

void ManualWindowTest::everyLinkLandsOnAPageAndAnchor_data() {
    QTest::addColumn<QString>("language");
    for (const QString& language : kLanguages)
        QTest::newRow(qPrintable(language)) << language;
}

void ManualWindowTest::everyLinkLandsOnAPageAndAnchor() {
    // Within its own language: a link that lands on an English page or on
    // the top of a page whose heading lost its id is a broken link too.
    QFETCH(QString, language);
    const QDir folder(Manual::folder() + QLatin1Char('/') + language);
    const QStringList pages = folder.entryList({QStringLiteral("*.html")}, QDir::Files);
    QVERIFY(!pages.isEmpty());
    static const QRegularExpression href(QStringLiteral("href=\"([^\"]*)\""));
    static const QRegularExpression scheme(QStringLiteral("^[a-z]+:"));
    int links = 0;
    for (const QString& page : pages) {
        const QString html = pageText(folder.filePath(page));
        for (auto it = href.globalMatch(html); it.hasNext();) {
            const QString link = it.next().captured(1);
            if (scheme.match(link).hasMatch())
                continue;
            const QString where = QStringLiteral("%1/%2: %3").arg(language, page, link);
            const QString target = link.section(QLatin1Char('#'), 0, 0);
            const QString anchor = link.section(QLatin1Char('#'), 1);
            const QString targetPage = target.isEmpty() ? page : target;
            QVERIFY2(pages.contains(targetPage), qPrintable(where));
            if (!anchor.isEmpty())
                QVERIFY2(pageText(folder.filePath(targetPage)).contains(QStringLiteral("id=\"%1\"").arg(anchor)),
                         qPrintable(where));
            ++links;
        }
    }
    QVERIFY(links > 0);
}

void ManualWindowTest::everyLanguageHasTheSameSections_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("page");
    for (const QString& language : kLanguages.mid(1))
        for (const QString& page : kPages)
            QTest::addRow("%s/%s", qPrintable(language), qPrintable(page)) << language << page;
}

void ManualWindowTest::everyLanguageHasTheSameSections() {
    // A section written in English and not yet in another language leaves
    // that language's brewer without it, and its anchor leads nowhere from
    // the screens that link to it: every page has the English page's
    // headings, lists, tables and links, in the same order.
    QFETCH(QString, language);
    QFETCH(QString, page);
    const QString folder = Manual::folder();
    const QStringList english = outline(pageText(QStringLiteral("%1/en/%2").arg(folder, page)));
    const QStringList translated = outline(pageText(QStringLiteral("%1/%2/%3").arg(folder, language, page)));
    QVERIFY(!english.isEmpty());
    for (qsizetype i = 0; i < std::min(english.size(), translated.size()); ++i)
        QVERIFY2(english[i] == translated[i], qPrintable(QStringLiteral("element %1: English %2, %3 %4")
                                                              .arg(i)
                                                              .arg(english[i], language, translated[i])));
    QCOMPARE(translated.size(), english.size());
}

void ManualWindowTest::translatedPagesLeadToEachOther() {
    // The language's own contents lead to its own pages and anchors; a
    // language the manual is not written in reads the English one.
    {
        const auto restore = speaking(QStringLiteral("cs"));
        ManualWindow manual;
        manual.showPage(QStringLiteral("index.html"));
        QVERIFY(manual.browser()->source().path().endsWith(QStringLiteral("/cs/index.html")));
        QVERIFY(manual.browser()->toPlainText().contains(QStringLiteral("Za\u010d\u00edn\u00e1me")));
        Q_EMIT manual.browser()->anchorClicked(QUrl(QStringLiteral("models.html#pitch")));
        QVERIFY(manual.browser()->source().path().endsWith(QStringLiteral("/cs/models.html")));
        QCOMPARE(manual.browser()->source().fragment(), QStringLiteral("pitch"));
        QVERIFY(manual.browser()->toPlainText().contains(QStringLiteral("D\u00e1vky kvasnic")));
        Q_EMIT manual.browser()->anchorClicked(QUrl(QStringLiteral("index.html")));
        QVERIFY(manual.browser()->source().path().endsWith(QStringLiteral("/cs/index.html")));
        manual.close();
    }
    const auto restore = speaking(QStringLiteral("fr"));
    QVERIFY(Manual::pageUrl(QStringLiteral("calculator.html")).path().endsWith(QStringLiteral("/en/calculator.html")));
}

void ManualWindowTest::shiftF1AsksWhatAFieldIs() {
    RunningApp run;
    QAction* whatsThis = run.app().actions().action(Command::WhatsThis);
    QVERIFY(whatsThis->shortcuts().contains(QKeySequence(Qt::SHIFT | Qt::Key_F1)));
    whatsThis->trigger();
    QVERIFY(QWhatsThis::inWhatsThisMode());
    QWhatsThis::leaveWhatsThisMode();
    // What it would say over the batch volume.
    QVERIFY(run.named(QStringLiteral("Batch Volume:"))->whatsThis().contains(QStringLiteral("10000 liters")));
}

// Not a check: the manual's pages as pictures, at the sections that tables
// and long quotes make hardest to read, when TAVRIN_SCREENSHOT_DIR names a
// folder to put them in.
void ManualWindowTest::screenshots() {
    const QString folder = qEnvironmentVariable("TAVRIN_SCREENSHOT_DIR");
    if (folder.isEmpty())
        QSKIP("TAVRIN_SCREENSHOT_DIR not set");
    const QString language = qEnvironmentVariable("TAVRIN_SCREENSHOT_LANGUAGE", QStringLiteral("en"));
    const test_support::InLanguage texts(language);
    const auto pages = speaking(language);
    const QStringList places{"index.html#shortcuts", "planner.html#dry-yeast", "planner.html#slurry",
                             "planner.html#schedule", "preferences.html#schedule", "files.html#undo",
                             "files.html#export-schedule", "models.html#slurry", "models.html#rehydration",
                             "models.html#schedule"};
    ManualWindow manual;
    for (const bool dark : {false, true}) {
        QApplication::setPalette(Theme::palette(dark));
        for (const QSize& size : {QSize(1600, 1000), QSize(480, 420)}) {
            manual.resize(size);
            for (const QString& place : places) {
                manual.showPage(place.section(QLatin1Char('#'), 0, 0));
                manual.browser()->scrollToAnchor(place.section(QLatin1Char('#'), 1));
                QTest::qWait(40);
                QString name = place;
                name.replace(QLatin1String(".html#"), QLatin1String("-"));
                QVERIFY(manual.grab().save(QDir(folder).filePath(QStringLiteral("manual-%1-%2-%3x%4-%5.png")
                                                                     .arg(name, language)
                                                                     .arg(size.width())
                                                                     .arg(size.height())
                                                                     .arg(dark ? QStringLiteral("dark")
                                                                               : QStringLiteral("light")))));
            }
        }
    }
    manual.close();
}

QTEST_MAIN(ManualWindowTest)
#include "tst_manual_window.moc"
