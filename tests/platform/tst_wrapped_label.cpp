// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wrapped_label.h"

#include <QTest>

#include <functional>

// The kept heights must be the ones QLabel would give, before and after
// whatever changes the text's shape.
class WrappedLabelTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void heightsAsQLabelGivesThem_data();
    void heightsAsQLabelGivesThem();
};

using Change = std::function<void(QLabel&)>;
Q_DECLARE_METATYPE(Change)

void WrappedLabelTest::heightsAsQLabelGivesThem_data() {
    QTest::addColumn<Change>("change");
    QTest::newRow("nothing") << Change([](QLabel&) {});
    QTest::newRow("longer text") << Change([](QLabel& label) {
        label.setText(label.text().repeated(4));
    });
    QTest::newRow("shorter text") << Change([](QLabel& label) { label.setText(QStringLiteral("Viability %:")); });
    QTest::newRow("larger font") << Change([](QLabel& label) {
        QFont font = label.font();
        font.setPointSizeF(font.pointSizeF() * 1.8);
        font.setBold(true);
        label.setFont(font);
    });
    QTest::newRow("contents margins") << Change([](QLabel& label) { label.setContentsMargins(40, 16, 40, 0); });
    QTest::newRow("margin and indent") << Change([](QLabel& label) {
        label.setMargin(12);
        label.setIndent(30);
    });
    QTest::newRow("a frame") << Change([](QLabel& label) {
        label.setFrameStyle(QFrame::Box | QFrame::Plain);
        label.setLineWidth(6);
    });
    QTest::newRow("no wrapping") << Change([](QLabel& label) { label.setWordWrap(false); });
}

void WrappedLabelTest::heightsAsQLabelGivesThem() {
    QFETCH(Change, change);
    const QString text = QStringLiteral("Formulas after the yeast pitching and starter work of Chris White, "
                                        "Jamil Zainasheff and Kai Troester");
    WrappedLabel wrapped(text);
    QLabel plain(text);
    plain.setTextFormat(Qt::PlainText);
    plain.setWordWrap(true);
    // As few as are kept, so the second round is answered from what was kept.
    const QList<int> widths{40, 300, 860, 300, 40, 2000};
    // Asked first, so whatever is kept from before the change must go.
    for (const int width : widths)
        QCOMPARE(wrapped.heightForWidth(width), plain.heightForWidth(width));
    change(wrapped);
    change(plain);
    for (const int width : widths)
        QCOMPARE(wrapped.heightForWidth(width), plain.heightForWidth(width));
}

QTEST_MAIN(WrappedLabelTest)
#include "tst_wrapped_label.moc"
