// SPDX-License-Identifier: GPL-3.0-or-later
// One keystroke in the original gravity input, to the recalculated and
// repainted calculator, against the floor: the same keystroke in a bare
// QLineEdit of a window of its own, to its repaint. The two take turns, one
// keystroke each, in one run, so both meet the same machine.
// Run: build/bench/bench_keystroke [iterations]
// (under Xvfb or with QT_QPA_PLATFORM=offscreen). Prints the median and the
// 95th percentile in microseconds of each, and the ratio of the medians.
#include "app/platform_plugins.h"
#include "app/tavrin_app.h"
#include "calculator/tavrin.h"
#include "platform/navigator.h"
#include "platform/suffix_line_edit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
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

// One keystroke into `edit` (backspace and '4' in turn), in microseconds
// until `painted` has painted again; negative when it never does.
double keystroke(QLineEdit* edit, const PaintCounter& painted, int i) {
    const int before = painted.paints;
    QElapsedTimer timer;
    timer.start();
    QTest::keyClick(edit, i % 2 == 0 ? Qt::Key_Backspace : Qt::Key_4);
    while (painted.paints == before) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (timer.elapsed() > 2000)
            return -1;
    }
    return timer.nsecsElapsed() / 1000.0;
}

void report(const char* what, std::vector<double>& micros) {
    std::sort(micros.begin(), micros.end());
    std::printf("%s over %zu keystrokes: median %.1f us, p95 %.1f us, max %.1f us\n", what, micros.size(),
                micros[micros.size() / 2], micros[micros.size() * 95 / 100], micros.back());
}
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

    // The floor: a bare line edit holding the same text, in a window of its
    // own beside the calculator, as wide and high as the calculator's field:
    // a field's repaint costs by its pixels, so a narrower one would be a
    // lower floor than the same keystroke in the same field ever meets.
    QWidget bare;
    auto* edit = new QLineEdit(gravity->text(), &bare);
    edit->resize(gravity->size());
    bare.resize(gravity->width() + 40, gravity->height() + 26);
    bare.show();
    if (!QTest::qWaitForWindowExposed(&bare))
        return 1;
    PaintCounter barePaints;
    edit->installEventFilter(&barePaints);
    edit->setCursorPosition(edit->text().size());
    gravity->setCursorPosition(gravity->text().size());
    QTest::qWait(100);

    std::vector<double> appMicros;
    std::vector<double> bareMicros;
    appMicros.reserve(iterations);
    bareMicros.reserve(iterations);
    for (int i = 0; i < iterations; ++i) {
        // Alternate 1.054 -> 1.05 -> 1.054 so every keystroke changes the
        // cells shown (200 and 196), which then have to be painted again.
        const double floor = keystroke(edit, barePaints, i);
        const double app = keystroke(gravity, counter, i);
        if (floor < 0 || app < 0) {
            std::fprintf(stderr, "no repaint after keystroke %d\n", i);
            return 1;
        }
        bareMicros.push_back(floor);
        appMicros.push_back(app);
    }
    report("bare line edit, keystroke to repaint", bareMicros);
    report("calculator, keystroke to repainted result", appMicros);
    std::printf("ratio of the medians: %.2f (target 1.10)\n", appMicros[appMicros.size() / 2] / bareMicros[bareMicros.size() / 2]);
    return 0;
}
