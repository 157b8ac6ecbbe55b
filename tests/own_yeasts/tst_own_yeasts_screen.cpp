// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/batch_files.h"
#include "calculator/tavrin.h"
#include "catalogue/yeast_catalogue_file.h"
#include "own_yeasts/own_yeasts_screen.h"
#include "platform/routes.h"
#include "platform/suffix_line_edit.h"
#include "platform/transient_message.h"
#include "platform/yeast_product_chooser.h"
#include "support/running_app.h"
#include "support/temporary_storage.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using test_support::RunningApp;
using tavrin::ProductField;

namespace {

// Maker, product number and form joined by '|'. The texts typeProduct types, with the form left at
// Liquid pack, give exactly this key, so the two have to change together.
const QString kKey = QStringLiteral("Escarpment Labs|ESC-99|liquidPack");

// Where no path is given this yields an empty string, so the helpers below can hand the result to
// QFile and QFileInfo without a check of their own.
QString ownPath() { return YeastCatalogueFile::ownPath().value_or(QString()); }

// A file that can't be opened reads as no bytes, so a missing file and an empty one look alike to
// the callers.
QByteArray ownBytes() {
    QFile file(ownPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Puts bytes on disk behind the screen's back. The catalogue in memory is not told, so a test that
// wants them loaded calls YeastCatalogueFile::reload() afterwards, and one that wants the file
// changed under an open screen leaves that out.
void writeOwn(const QByteArray& bytes) {
    // QFile creates a file but not the folders above it, and in an emptied storage the data folder
    // may not be there yet.
    QDir().mkpath(QFileInfo(ownPath()).absolutePath());
    QFile file(ownPath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The file closes as this function returns, which flushes the bytes before a caller reads or
    // reloads them.
    file.write(bytes);
}

// Parses the file on disk rather than asking shared(), so the tests see what was really written.
// No readable catalogue gives an empty list, just as a catalogue without products does.
std::vector<tavrin::YeastProduct> saved() {
    const YeastCatalogueFile::ReadResult read = YeastCatalogueFile::parseOwn(ownBytes());
    return read.catalogue ? read.catalogue->products : std::vector<tavrin::YeastProduct>{};
}

} // namespace

// The brewer's own yeast products: typed on their screen, checked field by
// field, kept in their data folder, and offered beside the shipped products
// in the calculator once the app starts again.
class OwnYeastsScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once, before the first test. Qt Test has already made the application by then, so qApp
    // can be configured here.
    void initTestCase() {
        storage_ = std::make_unique<TemporaryStorage>();
        TavrinApp::configure(*qApp);
    }
    // Runs before each test and also before each row of a data-driven one, so no row sees the
    // products another row saved.
    void init() {
        storage_->reset();
        QFile::remove(ownPath());
        // aFolderInTheFilesPlaceIsRefused leaves a folder at the file's path, and QFile::remove
        // does not delete folders.
        QDir(ownPath()).removeRecursively();
        // The catalogue is held for the whole process. Reloading after the deletions, not before,
        // drops the products of the previous test from memory too.
        YeastCatalogueFile::reload();
    }
    void cleanupTestCase() {
        QFile::remove(ownPath());
        YeastCatalogueFile::reload();
    }

    void addsChangesAndRemovesAProduct();
    void aShippedProductWithTheBrewersOwnCount();
    // Qt Test calls the slot ending in _data first and then runs the slot of the same name once
    // for each row it made.
    void fieldsAreCheckedBeforeSaving_data();
    void fieldsAreCheckedBeforeSaving();
    void aMakersRangesAreCheckedBeforeSaving_data();
    void aMakersRangesAreCheckedBeforeSaving();
    void aMakersRangesSurviveARestartAndDescribeTheProduct();
    void aProductKeptWithoutRangesOpensWithTheirFieldsEmpty();
    void aDamagedFileIsRefusedInOneLine_data();
    void aDamagedFileIsRefusedInOneLine();
    void aFolderInTheFilesPlaceIsRefused();
    void aFileDamagedWhileOpenIsLeftAsItIs();
    void ownProductsSurviveARestartAndCountInTheCalculator();
    void aRemovedProductIsStillTheBatchs();

private:
    // Goes to the screen through the navigator and returns whatever is then on top, or null if
    // that is another kind of screen. Pending events are handled before the top is read.
    static OwnYeastsScreen* openScreen(RunningApp& run) {
        run.app().navigator().push(Route::OwnYeasts);
        QCoreApplication::processEvents();
        return qobject_cast<OwnYeastsScreen*>(run.top());
    }
    // A new product with every field as a brewer would fill it.
    static void typeProduct(RunningApp& run, OwnYeastsScreen& screen) {
        // The click opens the draft that the typing below fills, so it has to come first. Form and
        // fermentation are not touched: callers count on them starting as Liquid pack and Ale. The
        // 180 lies inside the 10 to 1000 allowed for a pack.
        QTest::mouseClick(screen.addButton(), Qt::LeftButton);
        run.type("Maker:", "Escarpment Labs");
        run.type("Product Number:", "ESC-99");
        run.type("Name:", "Microscope Ale");
        run.type("Cells per Pack [billions]:", "180");
        run.type("Source of the Count:", "My own count under the microscope, 2 January 2027");
    }

    // A save refused with nothing written, the field named saying why.
    static void refusedSaying(const RunningApp& run, OwnYeastsScreen& screen, const QString& field,
                              const QString& problem) {
        // A refused save keeps the draft open. A failed check in this helper returns from the
        // helper only; the calling test is marked failed but runs on.
        QVERIFY(screen.state().editing());
        // Asks that there be no file at all, not merely an unchanged one, so this helper suits
        // only tests that have saved nothing before.
        QVERIFY(!QFileInfo::exists(ownPath()));
        SuffixLineEdit* edit = run.named(field);
        QVERIFY(edit);
        QString shown;
        // Works back from the label's edit to its ProductField by comparing each field's widget,
        // which needs the enum's values to run from 0 to kFieldCount - 1. If no field matches,
        // shown stays empty and the comparison with the expected problem fails.
        for (std::size_t i = 0; i < OwnYeastsState::kFieldCount; ++i)
            if (screen.field(ProductField(i)) == edit)
                shown = screen.state().draftProblem(ProductField(i));
        QCOMPARE(shown, problem);
        // Said where a screen reader hears it too.
        QCOMPARE(edit->accessibleDescription().contains(problem), true);
    }
    // The maker's attenuation and temperatures, and where they were read.
    static void typeRanges(RunningApp& run, const QStringList& typed) {
        // The order is that of the lists passed in: attenuation lowest and highest, temperature
        // lowest and highest, then the source.
        const QStringList fields{"Lowest Attenuation [%]:", "Highest Attenuation [%]:",
                                 "Lowest Fermentation Temperature [\u00B0C]:",
                                 "Highest Fermentation Temperature [\u00B0C]:", "Source of Attenuation and Temperatures:"};
        // QStringList::value gives an empty string past the end, so a list shorter than five types
        // empty text into the remaining fields.
        for (qsizetype i = 0; i < fields.size(); ++i)
            run.type(fields[i], typed.value(i));
    }
    // Removes the only own product, answering the question as the brewer.
    static void removeOnly(RunningApp& run) {
        // Opens the screen itself and steps back at the end, so the caller finds itself on the
        // screen it came from.
        OwnYeastsScreen* screen = openScreen(run);
        QVERIFY(screen);
        // Row 0 is enough because the caller has saved just one product.
        screen->list()->setCurrentIndex(screen->list()->model()->index(0, 0));
        QTest::mouseClick(screen->removeButton(), Qt::LeftButton);
        QMessageBox* box = nullptr;
        // The box is searched for after the click has returned, so the question must be shown
        // without blocking. A modal exec() inside the click would never let this line be reached.
        QTRY_VERIFY((box = screen->findChild<QMessageBox*>()) && box->isVisible());
        // The button is found by its role, so a change in its wording does not break the test.
        for (QAbstractButton* button : box->buttons())
            if (box->buttonRole(button) == QMessageBox::DestructiveRole)
                button->click();
        // Waits for the file itself to lose the product, so going back happens only after the
        // removal is on disk.
        QTRY_VERIFY(saved().empty());
        run.back();
    }

    // Created in initTestCase, reset before each test, and destroyed with the test object.
    std::unique_ptr<TemporaryStorage> storage_;
};

// One product is taken through its whole life on one screen: added, changed, refused as a
// duplicate, kept after Cancel, and removed. Each stage starts from what the one before left, so
// the stages can't be reordered.
void OwnYeastsScreenTest::addsChangesAndRemovesAProduct() {
    RunningApp run;
    OwnYeastsScreen* screen = openScreen(run);
    QVERIFY(screen);
    // With no row chosen there is nothing to edit or remove.
    QVERIFY(!screen->editButton()->isEnabled() && !screen->removeButton()->isEnabled());
    typeProduct(run, *screen);
    // Lager differs from the Ale a new draft starts with, so finding it in the file shows that the
    // choice itself was saved.
    run.choose("Type of Fermentation:", "Lager");
    QTest::mouseClick(screen->saveButton(), Qt::LeftButton);
    QVERIFY(!screen->state().editing());

    std::vector<tavrin::YeastProduct> products = saved();
    QCOMPARE(products.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(tavrin::productKey(products[0])), kKey);
    QCOMPARE(products[0].cells, 180.0);
    QCOMPARE(products[0].fermentationType, std::string("Lager"));
    // The ageing model is not typed anywhere; it follows from the form.
    QCOMPARE(products[0].ageing, tavrin::AgeingModel::LiquidPack);
    // Every product field offers it at once, beside the shipped ones.
    const tavrin::YeastProduct* shared = YeastCatalogueFile::shared().find(kKey.toStdString());
    // The own flag is what tells the brewer's product from a shipped one in the shared catalogue.
    QVERIFY(shared && shared->own);
    QVERIFY(YeastCatalogueFile::shared().find("Wyeast|2124|liquidPack"));
    // No temporary file is left beside it.
    QCOMPARE(QDir(QFileInfo(ownPath()).absolutePath()).entryList({"own-yeasts*"}, QDir::Files),
             QStringList{"own-yeasts.json"});

    // Changed: the draft opens with the product's fields, and the product
    // keeps its place rather than being listed twice.
    QCOMPARE(screen->list()->model()->rowCount(), 1);
    screen->list()->setCurrentIndex(screen->list()->model()->index(0, 0));
    QVERIFY(screen->editButton()->isEnabled());
    QTest::mouseClick(screen->editButton(), Qt::LeftButton);
    QCOMPARE(run.text("Name:"), QStringLiteral("Microscope Ale"));
    QCOMPARE(screen->fermentationList()->currentData().toString(), QStringLiteral("Lager"));
    run.type("Cells per Pack [billions]:", "195");
    QTest::mouseClick(screen->saveButton(), Qt::LeftButton);
    products = saved();
    QCOMPARE(products.size(), std::size_t(1));
    QCOMPARE(products[0].cells, 195.0);
    // The product is looked up again by its key instead of through the pointer taken before this
    // save.
    QCOMPARE(YeastCatalogueFile::shared().find(kKey.toStdString())->cells, 195.0);

    // A second product under the same maker, number and form is refused.
    typeProduct(run, *screen);
    // Maker, number and form repeat the saved product's key, and the different count, 180 against
    // 195, does not make it another product. The problem is reported at the product number.
    QTest::mouseClick(screen->saveButton(), Qt::LeftButton);
    QVERIFY(screen->state().editing());
    QVERIFY(!screen->state().draftProblem(ProductField::ProductId).isEmpty());
    QCOMPARE(saved().size(), std::size_t(1));
    QTest::mouseClick(screen->cancelButton(), Qt::LeftButton);

    // Removing asks first; Cancel keeps it.
    const auto answer = [&](QMessageBox::ButtonRole role) {
        // Clicks Remove, waits for the question, checks that it names the product in full, and
        // presses the button with the given role.
        QTest::mouseClick(screen->removeButton(), Qt::LeftButton);
        QMessageBox* box = nullptr;
        QTRY_VERIFY((box = screen->findChild<QMessageBox*>()) && box->isVisible());
        QVERIFY(box->text().contains("Escarpment Labs ESC-99 Microscope Ale"));
        for (QAbstractButton* button : box->buttons())
            if (box->buttonRole(button) == role)
                button->click();
        // Waits until the box is gone, not just hidden. Otherwise the next call could find this
        // old box and answer it instead of the new one.
        QTRY_VERIFY(!screen->findChild<QMessageBox*>());
    };
    answer(QMessageBox::RejectRole);
    QCOMPARE(saved().size(), std::size_t(1));
    answer(QMessageBox::DestructiveRole);
    QVERIFY(saved().empty());
    QVERIFY(!YeastCatalogueFile::shared().find(kKey.toStdString()));
    // With its last product removed the list is hidden, not shown empty.
    QCOMPARE(screen->list()->isVisible(), false);
}

// The brewer's own count of a shipped product: started from its row, found
// by keyboard as in every product field, it keeps the maker's sachet and
// rehydration and takes the shipped row's place.
void OwnYeastsScreenTest::aShippedProductWithTheBrewersOwnCount() {
    RunningApp run;
    OwnYeastsScreen* screen = openScreen(run);
    YeastProductChooser* from = screen->startFrom();
    from->edit()->setFocus();
    // The search ignores case: s-04 in small letters has to find S-04.
    QTest::keyClicks(from->edit(), "s-04");
    QTRY_VERIFY(from->list()->isVisible());
    // Down takes the keyboard from the edit into the list of matches, which is why Return is sent
    // to the list and not to the edit.
    QTest::keyClick(from->edit(), Qt::Key_Down);
    QTest::keyClick(from->list(), Qt::Key_Return);
    run.settle();
    QVERIFY(screen->state().editing());
    QCOMPARE(run.text("Maker:"), QStringLiteral("Fermentis"));
    QCOMPARE(run.text("Product Number:"), QStringLiteral("S-04"));
    QCOMPARE(screen->formList()->currentData().toString(), QStringLiteral("dry"));
    QCOMPARE(run.text("Sachet [g]:"), QStringLiteral("11.5"));
    // The count is the one to type: the focus waits on it.
    QCOMPARE(QApplication::focusWidget(), screen->field(ProductField::Cells));
    // The label has changed with the form: dry yeast is counted per gram, so asking for Cells per
    // Pack here would look for a field that is not shown. 9.5 lies inside the 1 to 30 allowed for
    // a gram.
    run.type("Cells per Gram [billions]:", "9.5");
    run.type("Source of the Count:", "Counted in my hemocytometer, 3 January 2027");
    QTest::mouseClick(screen->saveButton(), Qt::LeftButton);
    QVERIFY(!screen->state().editing());

    // Own and shipped product share this key, so the lookup can return only one of them, and the
    // own flag shows which.
    const tavrin::YeastProduct* own = YeastCatalogueFile::shared().find("Fermentis|S-04|dry");
    QVERIFY(own && own->own);
    QCOMPARE(own->cells, 9.5);
    QCOMPARE(own->sachetGrams, std::optional<double>(11.5));
    // Rehydration was never typed; it can only have come from the shipped row the draft was
    // started from.
    QVERIFY(own->rehydration && own->rehydration->minutes == 30.0);
    QCOMPARE(own->ageing, tavrin::AgeingModel::DryYeast);
    // In its place, not beside it.
    QCOMPARE(std::count_if(YeastCatalogueFile::shared().products.begin(), YeastCatalogueFile::shared().products.end(),
                           [](const tavrin::YeastProduct& p) { return tavrin::productKey(p) == "Fermentis|S-04|dry"; }),
             1);
}

// Each row spoils one field of an otherwise complete product and names the message expected at
// that field. The bounds for the count depend on the form.
void OwnYeastsScreenTest::fieldsAreCheckedBeforeSaving_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("problem");
    QTest::newRow("no maker") << "Liquid pack" << "Maker:" << "" << "Required.";
    // Two spaces count as empty, so the text is trimmed before it is judged.
    QTest::newRow("no name") << "Vial" << "Name:" << "  " << "Required.";
    QTest::newRow("no count") << "Liquid pack" << "Cells per Pack [billions]:" << "" << "Required.";
    QTest::newRow("a count that is no number") << "Pouch" << "Cells per Pack [billions]:" << "lots"
                                               << "Not a number.";
    // Just past the upper end: 1000 is the most a pack may hold.
    QTest::newRow("a pack's count a decimal point out") << "Liquid pack" << "Cells per Pack [billions]:" << "1000.5"
                                                       << "Must be from 10 to 1000.";
    QTest::newRow("a pack counted per gram") << "Liquid pack" << "Cells per Pack [billions]:" << "6"
                                             << "Must be from 10 to 1000.";
    QTest::newRow("dry yeast counted per pack") << "Dry" << "Cells per Gram [billions]:" << "100"
                                                << "Must be from 1 to 30.";
    QTest::newRow("slurry too thick") << "Slurry" << "Cells per ml [billions]:" << "12" << "Must be from 0.1 to 10.";
    QTest::newRow("a negative sachet") << "Dry" << "Sachet [g]:" << "-11.5" << "Must be from 5 to 500.";
    // 500 g is within the sachet's own 5 to 500, so it is the product that fails: at the 30
    // billion per gram the test types first, 500 g would hold 15000 billion, above the limit of
    // 10000.
    QTest::newRow("a sachet beyond any source") << "Dry" << "Sachet [g]:" << "500"
                                                << "Holds more than 10000 billion cells at this count.";
    QTest::newRow("a count without its source") << "Liquid pack" << "Source of the Count:" << ""
                                                << "Say where the count comes from: a maker's page, your own count.";
}

void OwnYeastsScreenTest::fieldsAreCheckedBeforeSaving() {
    QFETCH(QString, form);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, problem);
    RunningApp run;
    OwnYeastsScreen* screen = openScreen(run);
    typeProduct(run, *screen);
    // The form is chosen before the row's field is typed because the count's label depends on it;
    // Cells per ml, for one, belongs to Slurry.
    run.choose("Form:", form);
    // Dry yeast at the most a gram holds, so only the sachet can overflow.
    if (form == "Dry")
        run.type("Cells per Gram [billions]:", "30");
    // Comes after the 30 above, so the row that types its own count per gram replaces it and is
    // judged at 100.
    run.type(field, typed);
    QTest::mouseClick(screen->saveButton(), Qt::LeftButton);
    refusedSaying(run, *screen, field, problem);
}

// The one rule the shipped catalogue and the brewer's file are read with:
// each end of a range inside its bounds, the lowest first, and a source
// beside them; a range is both ends or none.
void OwnYeastsScreenTest::aMakersRangesAreCheckedBeforeSaving_data() {
    QTest::addColumn<QStringList>("typed"); // attenuation lowest, highest; temperature lowest, highest; source
    QTest::addColumn<QString>("field");     // the field that says what it needs; none when it is saved
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("described"); // the saved product's ranges, as its description names them
    const QString read = QStringLiteral("Fermentis' page, read 3 January 2027");
    // Ranges are optional: a product without them is saved and its description of them is empty.
    QTest::newRow("none given") << QStringList{"", "", "", "", ""} << "" << "" << "";
    QTest::newRow("the maker's ranges") << QStringList{"74", "82", "15", "20", read} << "" << ""
                                        << "attenuation 74 to 82 %, ferments at 15 to 20 \u00B0C";
    // Either range may stand without the other. The description drops a needless decimal, 80 and
    // not 80.0, but keeps the half in 72.5.
    QTest::newRow("attenuation alone, in halves") << QStringList{"72.5", "80", "", "", read} << "" << ""
                                                  << "attenuation 72.5 to 80 %";
    // Both ends are inclusive, so 0 and 45 are still accepted.
    QTest::newRow("temperatures at their bounds") << QStringList{"", "", "0", "45", read} << "" << ""
                                                  << "ferments at 0 to 45 \u00B0C";
    // The highest has only to be no lower than the lowest, so equal ends make a valid range.
    QTest::newRow("ends alike") << QStringList{"100", "100", "18", "18", read} << "" << ""
                                << "attenuation 100 to 100 %, ferments at 18 to 18 \u00B0C";
    QTest::newRow("a source without a range is not kept") << QStringList{"", "", "", "", read} << "" << "" << "";

    QTest::newRow("attenuation past all sugar") << QStringList{"74", "120", "", "", read} << "Highest Attenuation [%]:"
                                                << "Must be from 40 to 100." << "";
    QTest::newRow("attenuation a decimal point out") << QStringList{"7.4", "82", "", "", read}
                                                     << "Lowest Attenuation [%]:" << "Must be from 40 to 100." << "";
    QTest::newRow("attenuation that is no number") << QStringList{"74", "lots", "", "", read}
                                                   << "Highest Attenuation [%]:" << "Not a number." << "";
    // Both figures are within 40 to 100, so only their order is wrong. The highest field reports
    // it and quotes the lowest, 82.
    QTest::newRow("attenuation the wrong way round") << QStringList{"82", "74", "", "", read}
                                                     << "Highest Attenuation [%]:" << "Must be at least the lowest, 82."
                                                     << "";
    // The empty end carries the message, not the one that was filled in. The row with only a
    // highest temperature shows the same from the other side.
    QTest::newRow("attenuation with one end") << QStringList{"74", "", "", "", read} << "Highest Attenuation [%]:"
                                              << "Give both ends of the range, or leave both empty." << "";
    QTest::newRow("a temperature below freezing") << QStringList{"", "", "-2", "20", read}
                                                  << "Lowest Fermentation Temperature [\u00B0C]:"
                                                  << "Must be from 0 to 45." << "";
    // 59 and 68 °F are 15 and 20 °C, a usual range in the wrong unit. As Celsius both lie above
    // 45, and the row checks the message at the lowest.
    QTest::newRow("temperatures in Fahrenheit") << QStringList{"", "", "59", "68", read}
                                                << "Lowest Fermentation Temperature [\u00B0C]:"
                                                << "Must be from 0 to 45." << "";
    QTest::newRow("temperatures the wrong way round") << QStringList{"", "", "20", "15.5", read}
                                                      << "Highest Fermentation Temperature [\u00B0C]:"
                                                      << "Must be at least the lowest, 20." << "";
    QTest::newRow("a temperature with one end") << QStringList{"", "", "", "20", read}
                                                << "Lowest Fermentation Temperature [\u00B0C]:"
                                                << "Give both ends of the range, or leave both empty." << "";
    // This is the largest finite double. It still parses, so it is refused by the bounds, while
    // 1e999 in the next row overflows and is refused as not a number.
    QTest::newRow("the largest number") << QStringList{"1.7976931348623157e308", "82", "", "", read}
                                        << "Lowest Attenuation [%]:" << "Must be from 40 to 100." << "";
    QTest::newRow("past the largest number") << QStringList{"74", "1e999", "", "", read} << "Highest Attenuation [%]:"
                                             << "Not a number." << "";
    // Two blanks do not pass for a source. With ranges given the source is required; without them
    // it may be left out.
    QTest::newRow("ranges without their source")
        << QStringList{"74", "82", "15", "20", "  "} << "Source of Attenuation and Temperatures:"
        << "Say where these figures come from: a maker's page and the day you read it." << "";
}

void OwnYeastsScreenTest::aMakersRangesAreCheckedBeforeSaving() {
    QFETCH(QStringList, typed);
    QFETCH(QString, field);
    QFETCH(QString, problem);
    QFETCH(QString, described);
    RunningApp run;
    OwnYeastsScreen* screen = openScreen(run);
    typeProduct(run, *screen);
    // All five fields are typed, the empty ones too, before the single save that is judged.
    typeRanges(run, typed);
    QTest::mouseClick(screen->saveButton(), Qt::LeftButton);
    // An empty field name marks a row that must be saved; the save problem is printed if it was
    // refused after all.
    if (field.isEmpty()) {
        QVERIFY2(!screen->state().editing(), qPrintable(screen->state().saveProblem()));
        const std::vector<tavrin::YeastProduct> products = saved();
        QCOMPARE(products.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(tavrin::productProfile(products[0])), described);
        // A source is kept with the ranges it speaks for, and only then.
        QCOMPARE(QString::fromStdString(products[0].profileSource), described.isEmpty() ? QString() : typed[4]);
        // refusedSaying demands that no file exists, so a row that was saved has to stop here.
        return;
    }
    refusedSaying(run, *screen, field, problem);
}

// Saved, read back by the next start, described in every product field, and
// taken out again.
void OwnYeastsScreenTest::aMakersRangesSurviveARestartAndDescribeTheProduct() {
    const QString read = QStringLiteral("Escarpment Labs' data sheet, read 2 January 2027");
    {
        // The inner block ends the first app before the reload below. Together they stand in for a
        // restart within one process.
        RunningApp run;
        OwnYeastsScreen* screen = openScreen(run);
        typeProduct(run, *screen);
        typeRanges(run, {"76", "80", "18", "22", read});
        QTest::mouseClick(screen->saveButton(), Qt::LeftButton);
        QVERIFY(!screen->state().editing());
        run.back();
    }
    // Without this the second app would see the catalogue left in memory by the save, and reading
    // the file back would go untested.
    YeastCatalogueFile::reload();
    std::vector<tavrin::YeastProduct> products = saved();
    QCOMPARE(products.size(), std::size_t(1));
    QCOMPARE(products[0].attenuation, std::optional(tavrin::Range{76, 80}));
    QCOMPARE(products[0].temperature, std::optional(tavrin::Range{18, 22}));
    QCOMPARE(QString::fromStdString(products[0].profileSource), read);

    RunningApp run;
    auto* calculator = qobject_cast<Tavrin*>(run.top());
    calculator->packProduct()->showProduct(kKey);
    QCOMPARE(calculator->packProduct()->edit()->accessibleDescription(),
             QStringLiteral("Liquid pack, Ale, attenuation 76 to 80 %, ferments at 18 to 22 \u00B0C, one of your own"));
    OwnYeastsScreen* screen = openScreen(run);
    screen->list()->setCurrentIndex(screen->list()->model()->index(0, 0));
    QTest::mouseClick(screen->editButton(), Qt::LeftButton);
    // The fields show one decimal, 76.0, while the description above writes the same figure as 76.
    QCOMPARE(run.text("Lowest Attenuation [%]:"), QStringLiteral("76.0"));
    QCOMPARE(run.text("Highest Fermentation Temperature [\u00B0C]:"), QStringLiteral("22.0"));
    QCOMPARE(run.text("Source of Attenuation and Temperatures:"), read);
    // Emptied, the product keeps neither the ranges nor their source.
    typeRanges(run, {"", "", "", "", read});
    QTest::mouseClick(screen->saveButton(), Qt::LeftButton);
    QVERIFY(!screen->state().editing());
    // The raw JSON is examined here rather than saved(), because the point is that the keys are
    // missing from the file, not just that parsing finds no ranges. The source typed again above
    // goes with them.
    const QJsonObject row = QJsonDocument::fromJson(ownBytes()).object().value("products").toArray().at(0).toObject();
    QVERIFY(!row.contains("attenuation") && !row.contains("temperatureCelsius"));
    // Clearing the ranges leaves the rest of the product alone: the count is still the 180 first
    // typed.
    QCOMPARE(row.value("cells").toObject().value("value").toDouble(), 180.0);
}

// A file written before the ranges were asked for still reads, and its
// product opens with their fields empty and saves as it was.
void OwnYeastsScreenTest::aProductKeptWithoutRangesOpensWithTheirFieldsEmpty() {
    // Written by hand with neither attenuation nor temperatureCelsius, and loaded before the app
    // starts, so the screen opens on it as on a file already there.
    writeOwn("{\"format\": \"orvanel-tavrin-own-yeasts\", \"version\": 1, \"products\": [{\"laboratory\": "
             "\"Escarpment Labs\", \"productId\": \"ESC-99\", \"name\": \"Microscope Ale\", \"form\": "
             "\"liquidPack\", \"fermentationType\": \"Ale\", \"cells\": {\"value\": 180, \"source\": \"mine\"}, "
             "\"ageing\": {\"model\": \"liquidPack\"}}]}");
    YeastCatalogueFile::reload();
    // Missing ranges are not a problem with the file; no line about it may appear on the screen
    // either.
    QVERIFY(YeastCatalogueFile::problems().isEmpty());
    RunningApp run;
    OwnYeastsScreen* screen = openScreen(run);
    QVERIFY(!screen->loadProblemLine()->isVisibleTo(screen));
    screen->list()->setCurrentIndex(screen->list()->model()->index(0, 0));
    QTest::mouseClick(screen->editButton(), Qt::LeftButton);
    for (const ProductField field : {ProductField::AttenuationLowest, ProductField::AttenuationHighest,
                                     ProductField::TemperatureLowest, ProductField::TemperatureHighest,
                                     ProductField::ProfileSource})
        QVERIFY(screen->field(field)->text().isEmpty());
    // Saved with nothing changed, so the draft has the key of a product already in the list. It
    // must not be refused as a duplicate of itself.
    QTest::mouseClick(screen->saveButton(), Qt::LeftButton);
    QVERIFY(!screen->state().editing());
    const std::vector<tavrin::YeastProduct> products = saved();
    QCOMPARE(products.size(), std::size_t(1));
    QVERIFY(!products[0].attenuation && !products[0].temperature);
}

// Each row pairs the file's bytes with a phrase the screen's line must contain, so the line has to
// say what is wrong and not merely that something is.
void OwnYeastsScreenTest::aDamagedFileIsRefusedInOneLine_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("says");
    QTest::newRow("cut short") << QByteArray("{\"format\": \"orvanel-tavrin-own-yeasts\", \"version\": 1, \"prod")
                               << "not JSON";
    // Neither this file nor the one with version 7 has a product list, yet the line must speak of
    // the format and the version, not of the missing products.
    QTest::newRow("another program's file") << QByteArray("{\"format\": \"something-else\", \"version\": 1}")
                                            << "not a yeast catalogue";
    QTest::newRow("a newer version") << QByteArray("{\"format\": \"orvanel-tavrin-own-yeasts\", \"version\": 7}")
                                     << "its version is not 1";
    // 1800 is ten times 180 and falls outside the 10 to 1000 the screen allows for a pack. The
    // file is held to the same bounds as typing.
    QTest::newRow("a count a decimal point out")
        << QByteArray("{\"format\": \"orvanel-tavrin-own-yeasts\", \"version\": 1, \"products\": [{\"laboratory\": "
                      "\"Escarpment Labs\", \"name\": \"Microscope Ale\", \"form\": \"liquidPack\", "
                      "\"fermentationType\": \"Ale\", \"cells\": {\"value\": 1800, \"source\": \"mine\"}, "
                      "\"ageing\": {\"model\": \"liquidPack\"}}]}")
        << "outside 10 to 1000";
}

void OwnYeastsScreenTest::aDamagedFileIsRefusedInOneLine() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, says);
    // The damaged file is written and loaded before the app starts, so the problem is already
    // known when the window opens and its message is chosen.
    writeOwn(bytes);
    YeastCatalogueFile::reload();
    // The shipped products still stand; the problem is kept, once.
    QVERIFY(YeastCatalogueFile::shared().find("Wyeast|2124|liquidPack"));
    QCOMPARE(YeastCatalogueFile::problems().size(), 1);

    RunningApp run;
    // Said as the window opens.
    QVERIFY2(run.app().message().text().contains("own-yeasts.json"), qPrintable(run.app().message().text()));
    OwnYeastsScreen* screen = openScreen(run);
    const QString line = screen->loadProblemLine()->text();
    QVERIFY(screen->loadProblemLine()->isVisibleTo(screen));
    QVERIFY2(line.contains("own-yeasts.json") && line.contains(says), qPrintable(line));
    // Problems can come from several places in a file, but the screen has room for one line.
    QVERIFY(!line.contains('\n'));
    // Nothing can change it, so nothing in it is lost.
    QVERIFY(!screen->addButton()->isEnabled());
    // Goes past the disabled button to the state itself, which must refuse a new draft and a save
    // on its own. The bytes compared afterwards have to be exactly those written.
    screen->state().startNew();
    QVERIFY(!screen->state().editing());
    QVERIFY(!screen->state().saveDraft());
    QCOMPARE(ownBytes(), bytes);
}

void OwnYeastsScreenTest::aFolderInTheFilesPlaceIsRefused() {
    // mkpath treats the whole path as folders, so this makes a folder bearing the file's own name.
    QVERIFY(QDir().mkpath(ownPath()));
    YeastCatalogueFile::reload();
    QCOMPARE(YeastCatalogueFile::problems().size(), 1);
    RunningApp run;
    OwnYeastsScreen* screen = openScreen(run);
    QVERIFY2(screen->loadProblemLine()->text().contains("own-yeasts.json"), qPrintable(screen->loadProblemLine()->text()));
    QVERIFY(!screen->addButton()->isEnabled());
    // The folder is neither deleted nor replaced by a file. init() clears it away before the next
    // test.
    QVERIFY(QFileInfo(ownPath()).isDir());
}

// Here the file was fine when the screen opened and goes bad while a draft is being typed. There
// is no reload, so the save itself has to look at the file again before writing over it.
void OwnYeastsScreenTest::aFileDamagedWhileOpenIsLeftAsItIs() {
    RunningApp run;
    OwnYeastsScreen* screen = openScreen(run);
    typeProduct(run, *screen);
    const QByteArray damaged("{\"format\": \"orvanel-tavrin-own-yeasts\", \"version\": 1, \"products\": [");
    writeOwn(damaged);
    QTest::mouseClick(screen->saveButton(), Qt::LeftButton);
    QCOMPARE(ownBytes(), damaged);
    QVERIFY(screen->loadProblemLine()->isVisibleTo(screen));
    // From now on the screen behaves as if it had opened on a damaged file, with Save disabled as
    // well because the draft is still open.
    QVERIFY(!screen->addButton()->isEnabled() && !screen->saveButton()->isEnabled());
    // What was typed stays on the screen.
    QVERIFY(screen->state().editing());
    QCOMPARE(run.text("Name:"), QStringLiteral("Microscope Ale"));
}

void OwnYeastsScreenTest::ownProductsSurviveARestartAndCountInTheCalculator() {
    {
        RunningApp run;
        // Reached from the calculator's own product field.
        auto* calculator = run.app().findChild<Tavrin*>();
        // The product field's own button leads to the same screen that openScreen reaches by its
        // route.
        QTest::mouseClick(calculator->packProduct()->ownButton(), Qt::LeftButton);
        auto* screen = qobject_cast<OwnYeastsScreen*>(run.top());
        QVERIFY(screen);
        typeProduct(run, *screen);
        QTest::mouseClick(screen->saveButton(), Qt::LeftButton);
        QVERIFY(!screen->state().editing());
        run.back();
    }
    // As the next start reads it.
    YeastCatalogueFile::reload();
    // Declared before the app so that it is destroyed after it, and the saved batch stays readable
    // throughout the test.
    QTemporaryDir folder;
    const QString batchPath = folder.filePath(QStringLiteral("microscope.tavrin"));
    // Replaces the question of where to save with a fixed path, answered at once. The path is
    // captured by value because the inner function is called long after the outer one has
    // returned.
    RunningApp run({}, [batchPath](TavrinApp::Options& options) {
        options.batchSavePath = [batchPath](QWidget*, const QString&, const ReportDialogs::PathPicked& done) {
            done(batchPath);
        };
    });
    auto* calculator = qobject_cast<Tavrin*>(run.top());
    QVERIFY(calculator);
    YeastProductChooser* chooser = calculator->packProduct();
    chooser->edit()->setFocus();
    QTest::keyClicks(chooser->edit(), "microscope");
    QTRY_VERIFY(chooser->list()->isVisible());
    QCOMPARE(chooser->list()->model()->rowCount(), 2); // "Custom" and the brewer's own
    QCOMPARE(chooser->list()->model()->index(1, 0).data().toString(),
             QStringLiteral("Escarpment Labs ESC-99 Microscope Ale"));
    // One Down lands on the brewer's product in row 1, not on Custom above it.
    QTest::keyClick(chooser->edit(), Qt::Key_Down);
    QTest::keyClick(chooser->list(), Qt::Key_Return);
    // Lets the choice reach the batch and its figures before they are read.
    run.settle();
    QCOMPARE(QString::fromStdString(run.batch().batch().packProduct), kKey);
    QCOMPARE(chooser->edit()->text(), QStringLiteral("Escarpment Labs ESC-99 Microscope Ale"));
    // The brewer's count, aged on the day it was made: 97 % of 180 billion.
    QCOMPARE(run.text("Initial Cell Count [billions]:"), QStringLiteral("180.0"));
    QCOMPARE(run.text("Viable Cell Count [billions]:"), QStringLiteral("174.60"));

    // The choice is the batch's: its file keeps the product and its ageing,
    // and opened again the calculator names it.
    run.app().files().save();
    run.settle();
    QFile file(batchPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // This local hides the helper saved() for the rest of the method. It holds the batch's file,
    // not the own products.
    const QJsonObject saved = QJsonDocument::fromJson(file.readAll()).object();
    QCOMPARE(saved.value("packProduct").toString(), kKey);
    QCOMPARE(saved.value("packAgeingModel").toString(), QStringLiteral("liquidPack"));
    // A second app opens the file while the first still runs. It starts with a batch of its own,
    // so the product it shows can only come from the file.
    RunningApp again;
    again.app().files().openFile(batchPath);
    again.settle();
    QCOMPARE(QString::fromStdString(again.batch().batch().packProduct), kKey);
    QCOMPARE(qobject_cast<Tavrin*>(again.top())->packProduct()->edit()->text(),
             QStringLiteral("Escarpment Labs ESC-99 Microscope Ale"));
    QCOMPARE(again.text("Initial Cell Count [billions]:"), QStringLiteral("180.0"));
}

// A batch that names an own product the brewer has since removed still names
// it, by what the batch holds, with the figures it had; another product can
// still be picked, and until then saving keeps it.
void OwnYeastsScreenTest::aRemovedProductIsStillTheBatchs() {
    QTemporaryDir folder;
    const QString batchPath = folder.filePath(QStringLiteral("microscope.tavrin"));
    RunningApp run({}, [batchPath](TavrinApp::Options& options) {
        options.batchSavePath = [batchPath](QWidget*, const QString&, const ReportDialogs::PathPicked& done) {
            done(batchPath);
        };
    });
    OwnYeastsScreen* screen = openScreen(run);
    QVERIFY(screen);
    typeProduct(run, *screen);
    QTest::mouseClick(screen->saveButton(), Qt::LeftButton);
    QVERIFY(!screen->state().editing());
    // Returns to the calculator, whose fields are read by label below.
    run.back();
    // The calculator's pack and a second source on the planner are it.
    run.batch().setSourceProduct(0, kKey);
    // The source has to be added before it can be given a product. Source 0 is the calculator's
    // pack, and source 1 is the first entry of extraSources, hence at(0) below.
    run.batch().addSource();
    QCOMPARE(run.batch().batch().extraSources.size(), std::size_t(1));
    run.batch().setSourceProduct(1, kKey);
    run.settle();
    QCOMPARE(QString::fromStdString(run.batch().batch().packProduct), kKey);
    QCOMPARE(QString::fromStdString(run.batch().batch().extraSources.at(0).product), kKey);
    const QString cells = run.text("Viable Cell Count [billions]:");
    QCOMPARE(run.text("Initial Cell Count [billions]:"), QStringLiteral("180.0"));
    // A copy, so the figures from before the removal can be compared with those worked out
    // afterwards.
    const tavrin::BatchFigures before = run.batch().figures();
    // Saved while the product still exists; this is the file opened again once it has been
    // removed.
    run.app().files().save();
    run.settle();

    removeOnly(run);
    QVERIFY(!YeastCatalogueFile::shared().find(kKey.toStdString()));
    // Only the maker and number remain, since those are in the key the batch holds. The name,
    // Microscope Ale, went with the product.
    const QString removed = QStringLiteral("Escarpment Labs ESC-99 (removed)");
    auto* calculator = qobject_cast<Tavrin*>(run.top());
    QVERIFY(calculator);
    YeastProductChooser* pack = calculator->packProduct();
    // Back on the calculator, before anything else changes.
    QCOMPARE(pack->edit()->text(), removed);
    // The field is checked twice: above, in the batch that was open during the removal, and here,
    // after loading the file from before it.
    run.app().files().openFile(batchPath);
    run.settle();
    QCOMPARE(pack->edit()->text(), removed);
    QVERIFY(pack->edit()->toolTip().contains(QStringLiteral("keeps its figures")));
    QCOMPARE(QString::fromStdString(run.batch().batch().packProduct), kKey);
    QCOMPARE(run.text("Initial Cell Count [billions]:"), QStringLiteral("180.0"));
    QCOMPARE(run.text("Viable Cell Count [billions]:"), cells);
    // The displayed text is rounded, so the calculated values are compared as well, for the whole
    // batch and for the second source.
    QCOMPARE(run.batch().figures().cellsOnHand.value, before.cellsOnHand.value);
    QCOMPARE(run.batch().figures().sourceCells.at(1).value, before.sourceCells.at(1).value);

    // The planner names both sources so, in its product fields and notes.
    run.app().navigator().push(Route::Planner);
    run.settle();
    QStringList shown;
    // A screen may hold product fields it does not show at the moment. isVisibleTo leaves those
    // out, so just the pack and the second source are expected.
    for (const YeastProductChooser* chooser : run.top()->findChildren<YeastProductChooser*>())
        if (chooser->isVisibleTo(run.top()))
            shown << chooser->edit()->text();
    QCOMPARE(shown, (QStringList{removed, removed}));
    QStringList notes;
    // The notes are recognised by the text they contain, as labels have no other mark here. Joined
    // with '|', they are all printed if the check below fails.
    for (const QLabel* label : run.top()->findChildren<QLabel*>())
        if (label->isVisibleTo(run.top()) && label->text().contains(QStringLiteral("Yeast: ")))
            notes << label->text();
    QVERIFY2(notes.join('|').contains(QStringLiteral("is ") + removed), qPrintable(notes.join('|')));
    run.back();

    // Saved untouched, the batch still names it.
    run.app().files().save();
    run.settle();
    QFile file(batchPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject kept = QJsonDocument::fromJson(file.readAll()).object();
    // The pack is stored under packProduct, while the further sources are in the yeastOnHand list,
    // whose entry 0 is source 1 of the batch.
    QCOMPARE(kept.value("packProduct").toString(), kKey);
    QCOMPARE(kept.value("yeastOnHand").toArray().at(0).toObject().value("product").toString(), kKey);

    // Another product is picked as ever.
    pack->edit()->setFocus();
    // The field still holds the removed product's label. Selecting it all lets the typing replace
    // it instead of adding to it.
    pack->edit()->selectAll();
    QTest::keyClicks(pack->edit(), "2124");
    QTRY_VERIFY(pack->list()->isVisible());
    QTest::keyClick(pack->edit(), Qt::Key_Down);
    QTest::keyClick(pack->list(), Qt::Key_Return);
    run.settle();
    // The batch takes the shipped product's key, and the field goes back to a full name without
    // the removed mark.
    QCOMPARE(QString::fromStdString(run.batch().batch().packProduct), QStringLiteral("Wyeast|2124|liquidPack"));
    QCOMPARE(pack->edit()->text(), QStringLiteral("Wyeast 2124 Bohemian Lager"));
}

// Makes a main() that creates the QApplication these widgets need. The moc file is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(OwnYeastsScreenTest)
#include "tst_own_yeasts_screen.moc"
