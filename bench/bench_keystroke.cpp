// SPDX-License-Identifier: GPL-3.0-or-later
// One keystroke in the original gravity input, to the recalculated and
// repainted calculator. Run: build/bench/bench_keystroke [iterations]
// (under Xvfb or with QT_QPA_PLATFORM=offscreen). Prints the median and the
// 95th percentile in microseconds.
#include "app/platform_plugins.h"
#include "app/tavrin_app.h"
#include "calculator/tavrin.h"
#include "platform/navigator.h"
#include "platform/suffix_line_edit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
// Counts paints of the results so each iteration waits for a real repaint.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};
} // namespace

int main(int argc, char** argv) {
    QTemporaryDir storage;
    qputenv("XDG_DATA_HOME", storage.path().toUtf8());
    QApplication application(argc, argv);
    const int iterations = argc > 1 ? std::max(10, atoi(argv[1])) : 1000;
    TavrinApp::configure(application);
    PlatformPlugins::registerAll();
    TavrinApp::Options options;
    options.followSystemTheme = false;
    TavrinApp window(options);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    QTest::qWait(200);

    SuffixLineEdit* gravity = nullptr;
    SuffixLineEdit* cells = nullptr;
    for (auto* edit : window.findChildren<SuffixLineEdit*>()) {
        if (edit->accessibleName() == QLatin1String("Original Gravity [SG]:"))
            gravity = edit;
        if (edit->accessibleName() == QLatin1String("Yeast Cells needed [billions]:"))
            cells = edit;
    }
    if (!gravity || !cells)
        return 1;
    PaintCounter counter;
    cells->installEventFilter(&counter);
    gravity->setFocus();
    gravity->setCursorPosition(gravity->text().size());

    std::vector<double> micros;
    micros.reserve(iterations);
    QElapsedTimer timer;
    for (int i = 0; i < iterations; ++i) {
        // Alternate 1.054 -> 1.05 -> 1.054 so every keystroke changes the
        // cells shown (200 and 196), which then have to be painted again.
        const int before = counter.paints;
        timer.start();
        if (i % 2 == 0)
            QTest::keyClick(gravity, Qt::Key_Backspace);
        else
            QTest::keyClick(gravity, Qt::Key_4);
        QElapsedTimer guard;
        guard.start();
        while (counter.paints == before) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            if (guard.elapsed() > 2000) {
                std::fprintf(stderr, "no repaint after keystroke %d\n", i);
                return 1;
            }
        }
        micros.push_back(timer.nsecsElapsed() / 1000.0);
    }
    std::sort(micros.begin(), micros.end());
    std::printf("keystroke to repaint over %d keystrokes: median %.1f us, p95 %.1f us, max %.1f us\n", iterations,
                micros[micros.size() / 2], micros[micros.size() * 95 / 100], micros.back());
    return 0;
}
