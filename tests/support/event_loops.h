// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <functional>

// Tests run outside any event loop; the application runs in one, and Qt's own
// dialogs and menus run loops inside it. These stand for both.
namespace test_support {

// Runs `body` from inside a loop standing for the application's main loop,
// then keeps that loop turning until `done()` holds or the time is up. Says
// whether `done()` held.
inline bool runInMainLoop(const std::function<void()>& body, const std::function<bool()>& done,
                          int timeoutMs = 5000) {
    QEventLoop main;
    QElapsedTimer clock;
    clock.start();
    QTimer::singleShot(0, &main, [&] {
        body();
        auto* poll = new QTimer(&main);
        QObject::connect(poll, &QTimer::timeout, &main, [&] {
            if (done() || clock.elapsed() > timeoutMs)
                main.quit();
        });
        poll->start(10);
    });
    main.exec();
    return done();
}

// Runs `body` from inside a loop nested in the current one, the way a dialog's
// exec() inside Qt runs what arrives meanwhile, and returns once `body` has
// run and the nested loop has turned for `turnsMs` more.
inline void runInNestedLoop(const std::function<void()>& body, int turnsMs = 200) {
    QEventLoop nested;
    QTimer::singleShot(0, &nested, [&] {
        body();
        QTimer::singleShot(turnsMs, &nested, &QEventLoop::quit);
    });
    nested.exec();
}

} // namespace test_support
