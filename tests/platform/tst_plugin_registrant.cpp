// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/plugin_registrant.h"

#include <QTest>

#include <stdexcept>

class PluginRegistrantTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aFailureCostsOnlyItsOwnPlugin();
};

void PluginRegistrantTest::aFailureCostsOnlyItsOwnPlugin() {
    QStringList console;
    QStringList registered;
    PluginRegistrant::registerAll(
        {
            {"folder_locator", [] { throw std::runtime_error("no home folder"); }},
            {"store_back_end", [&] { registered << "store_back_end"; }},
            {"odd_plugin", [] { throw 42; }},
        },
        [&](const QString& line) { console << line; });
    QCOMPARE(registered, QStringList{"store_back_end"});
    QCOMPARE(console,
             (QStringList{"`folder_locator` threw an error: no home folder. The app may not function as expected "
                          "until you remove this plugin from CMakeLists.txt",
                          "`odd_plugin` threw an error: unknown error. The app may not function as expected until "
                          "you remove this plugin from CMakeLists.txt"}));
}

QTEST_APPLESS_MAIN(PluginRegistrantTest)
#include "tst_plugin_registrant.moc"
