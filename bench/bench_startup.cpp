// SPDX-License-Identifier: GPL-3.0-or-later
// Cold start to the first painted calculator, against an empty QMainWindow
// started the same way, and the peak memory of both.
// Run: build/bench/bench_startup [rounds]   (under Xvfb or offscreen)
// The driver starts itself as a child in "app" or "empty" mode, alternating,
// and measures each child's wall time from spawn to exit (a child exits right
// after its first paint) and its peak resident memory.
#include "app/platform_plugins.h"
#include "app/tavrin_app.h"
#include "platform/navigator.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

class FirstPaint : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }

private:
    bool seen_ = false;
};

int child(int argc, char** argv, bool app) {
    QApplication application(argc, argv);
    FirstPaint firstPaint;
    if (app) {
        TavrinApp::configure(application);
        PlatformPlugins::registerAll();
        TavrinApp::Options options;
        options.followSystemTheme = false; // no desktop portal to wait for in either mode
        TavrinApp window(options);
        window.navigator().top()->installEventFilter(&firstPaint);
        window.show();
        return application.exec();
    }
    QMainWindow window;
    window.resize(1000, 900);
    window.installEventFilter(&firstPaint);
    window.show();
    return application.exec();
}

struct Run {
    double millis;
    long peakKb;
};

Run spawn(const char* self, const char* mode) {
    QElapsedTimer timer;
    timer.start();
    const pid_t pid = fork();
    if (pid == 0) {
        execl(self, self, mode, static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    return Run{timer.nsecsElapsed() / 1e6, usage.ru_maxrss};
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && (std::strcmp(argv[1], "app") == 0 || std::strcmp(argv[1], "empty") == 0))
        return child(argc, argv, std::strcmp(argv[1], "app") == 0);

    QTemporaryDir storage;
    qputenv("XDG_DATA_HOME", storage.path().toUtf8());
    const int rounds = argc > 1 ? std::max(3, atoi(argv[1])) : 15;
    std::vector<double> appTimes, emptyTimes, appMemory, emptyMemory;
    spawn(argv[0], "empty"); // warm the file cache for both
    spawn(argv[0], "app");
    for (int i = 0; i < rounds; ++i) {
        const Run empty = spawn(argv[0], "empty");
        const Run app = spawn(argv[0], "app");
        emptyTimes.push_back(empty.millis);
        appTimes.push_back(app.millis);
        emptyMemory.push_back(empty.peakKb);
        appMemory.push_back(app.peakKb);
    }
    const double appTime = median(appTimes), emptyTime = median(emptyTimes);
    const double appKb = median(appMemory), emptyKb = median(emptyMemory);
    std::printf("start to first paint, median of %d: calculator %.1f ms, empty window %.1f ms, ratio %.2f\n", rounds,
                appTime, emptyTime, appTime / emptyTime);
    std::printf("peak resident memory, median: calculator %.0f KiB, empty window %.0f KiB, ratio %.2f\n", appKb,
                emptyKb, appKb / emptyKb);
    return 0;
}
