// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/yeast_product_chooser.h"

#include <QApplication>
#include <QListView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace tavrin;

namespace {

YeastProduct product(std::string lab, std::string id, std::string name, YeastForm form) {
    YeastProduct made;
    made.laboratory = std::move(lab);
    made.productId = std::move(id);
    made.name = std::move(name);
    made.form = form;
    made.fermentationType = "Lager";
    return made;
}

YeastCatalogue catalogue() {
    YeastCatalogue made;
    made.laboratories = {{"Wyeast", {}}, {"White Labs", {}}, {"Fermentis", {}}};
    made.products = {product("Wyeast", "2124", "Bohemian Lager", YeastForm::LiquidPack),
                     product("Wyeast", "2206", "Bavarian Lager", YeastForm::LiquidPack),
                     product("White Labs", "WLP830", "German Lager", YeastForm::Pouch),
                     product("Fermentis", "S-04", "SafAle English Ale", YeastForm::Dry)};
    return made;
}

QStringList offered(const YeastProductChooser& chooser) {
    QStringList names;
    const QAbstractItemModel* model = chooser.list()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        names << model->index(row, 0).data().toString();
    return names;
}

} // namespace

class YeastProductChooserTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void typingFiltersAndEnterTakes();
    void packsOnlyWhereAPackIsAsked();
    void emptiedIsCustom();
};

void YeastProductChooserTest::typingFiltersAndEnterTakes() {
    const YeastCatalogue known = catalogue();
    YeastProductChooser chooser(known);
    chooser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chooser));
    QSignalSpy chosen(&chooser, &YeastProductChooser::productChosen);
    chooser.edit()->setFocus();
    QTest::keyClicks(chooser.edit(), "s-0");
    QCOMPARE(offered(chooser), (QStringList{"Custom", "Fermentis S-04 SafAle English Ale"}));
    QVERIFY(chooser.list()->isVisible());
    // Down walks into the list at its first product; Up at the top goes back.
    QTest::keyClick(chooser.edit(), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), chooser.list());
    QCOMPARE(chooser.list()->currentIndex().row(), 1);
    QTest::keyClick(chooser.list(), Qt::Key_Up);
    QTest::keyClick(chooser.list(), Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), chooser.edit());
    QTest::keyClick(chooser.edit(), Qt::Key_Down);
    QTest::keyClick(chooser.list(), Qt::Key_Down);
    QTest::keyClick(chooser.list(), Qt::Key_Return);
    QCOMPARE(chosen.size(), 1);
    QVERIFY(!chooser.list()->isVisible());
    QCOMPARE(QApplication::focusWidget(), chooser.edit());
    QCOMPARE(chosen.front().front().toString(), QStringLiteral("Fermentis|S-04|dry"));
    QCOMPARE(chooser.edit()->text(), QStringLiteral("Fermentis S-04 SafAle English Ale"));

    chooser.edit()->selectAll();
    QTest::keyClicks(chooser.edit(), "lager");
    QCOMPARE(offered(chooser).size(), 4); // Custom and three lagers
    // Escape closes the list and shows the product chosen before.
    QTest::keyClick(chooser.edit(), Qt::Key_Escape);
    QVERIFY(!chooser.list()->isVisible());
    QCOMPARE(chooser.edit()->text(), QStringLiteral("Fermentis S-04 SafAle English Ale"));
    QCOMPARE(chosen.size(), 1);
}

void YeastProductChooserTest::packsOnlyWhereAPackIsAsked() {
    const YeastCatalogue known = catalogue();
    YeastProductChooser chooser(known, nullptr, [](const YeastProduct& p) { return p.form != YeastForm::Dry; });
    chooser.show();
    chooser.edit()->setFocus();
    QTest::keyClicks(chooser.edit(), "e");
    QVERIFY(!offered(chooser).contains("Fermentis S-04 SafAle English Ale"));
    QVERIFY(offered(chooser).contains("Wyeast 2124 Bohemian Lager"));
}

void YeastProductChooserTest::emptiedIsCustom() {
    const YeastCatalogue known = catalogue();
    YeastProductChooser chooser(known);
    chooser.show();
    chooser.showProduct("Wyeast|2124|liquidPack");
    QCOMPARE(chooser.edit()->text(), QStringLiteral("Wyeast 2124 Bohemian Lager"));
    QSignalSpy chosen(&chooser, &YeastProductChooser::productChosen);
    chooser.edit()->setFocus();
    chooser.edit()->selectAll();
    QTest::keyClick(chooser.edit(), Qt::Key_Backspace);
    QTest::keyClick(chooser.edit(), Qt::Key_Return);
    QVERIFY(!chosen.isEmpty());
    QCOMPARE(chosen.back().front().toString(), QString());
    // An unknown key is no "Custom": it is a product the batch names that
    // the catalogue holds no more, named by what the key says.
    chooser.showProduct("Nobody|1|vial");
    QCOMPARE(chooser.edit()->text(), QStringLiteral("Nobody 1 (removed)"));
    chooser.showProduct(QString());
    QCOMPARE(chooser.edit()->text(), QString());
}

QTEST_MAIN(YeastProductChooserTest)
#include "tst_yeast_product_chooser.moc"
