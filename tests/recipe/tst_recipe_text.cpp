// SPDX-License-Identifier: GPL-3.0-or-later
#include "recipe/recipe_text.h"

#include <QTest>

// Checks, row by row, that RecipeText::oneLine turns text into a single line no longer than a
// limit. Qt Test runs oneLine once for each row that oneLine_data adds.
class RecipeTextTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void oneLine_data();
    void oneLine();
};

void RecipeTextTest::oneLine_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("line");
    const QChar ellipsis(0x2026);
    QTest::newRow("as it is") << "Pale Ale" << 10 << "Pale Ale";
    QTest::newRow("breaks, tabs, runs and ends") << " \r\n Pale\t\tAle\n" << 10 << "Pale Ale";
    QTest::newRow("Unicode line and paragraph separators") << "a\u2028b\u2029c\u0085d" << 10 << "a b c d";
    // The two adjacent controls become one blank and the last one is trimmed; the printable "[2J"
    // stays.
    QTest::newRow("controls") << QStringLiteral("a\x01\x1b[2Jb\x7f") << 10 << "a [2Jb";
    QTest::newRow("direction marks") << "abc\u202Efed\u2066x\u2069" << 20 << "abc fed x";
    QTest::newRow("exactly the limit") << "abcdefghij" << 10 << "abcdefghij";
    // The ellipsis counts towards the limit: nine characters plus it make ten.
    QTest::newRow("one over") << "abcdefghijk" << 10 << QString("abcdefghi") + ellipsis;
    QTest::newRow("blanks before the cut go") << "abcdefgh jk" << 10 << QString("abcdefgh") + ellipsis;
    QTest::newRow("trailing blanks do not count") << "abcdefghij \n\t " << 10 << "abcdefghij";
    // Nine units would end on the pair's first half, so only eight precede the ellipsis.
    QTest::newRow("a pair is never split")
        << QString(QStringLiteral("abcdefgh") + QString::fromUcs4(U"\U0001F37A") + QStringLiteral("xyz")) << 10
        << QString("abcdefgh") + ellipsis;
    QTest::newRow("nothing but blanks") << "\n\t \r" << 10 << "";
}

void RecipeTextTest::oneLine() {
    QFETCH(QString, text);
    QFETCH(int, limit);
    QTEST(RecipeText::oneLine(text, limit), "line");
}

QTEST_APPLESS_MAIN(RecipeTextTest)
#include "tst_recipe_text.moc"
