// SPDX-License-Identifier: GPL-3.0-or-later
// Cold start to the first painted calculator, against two floors started the
// same way: an empty QMainWindow, and a text window (a QMainWindow with a menu
// bar and one wrapped QLabel), the least a window that shows words takes; and
// the peak memory of all three at that moment.
// Run: build/bench/bench_startup [rounds]   (under Xvfb or offscreen)
// The driver starts itself as a child in "app", "text" or "empty" mode, in
// turn. Each child, once the event that painted its window's first frame has
// been handled (the frame painted and handed to the platform), writes the
// monotonic clock and its own peak resident memory to a pipe and quits; the
// driver counts from just before the spawn to that moment. What a child does
// after its first frame (work it put off until then, its teardown) is no
// part of any of the three figures.
#include "app/platform_plugins.h"
#include "app/tavrin_app.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Report {
    std::int64_t paintedNs;
    long peakKb;
};

std::int64_t monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

// Sees every event, so it can tell when the outermost one in which the
// window got its first paint event has been handled: then the frame has been
// painted and flushed, in the three modes alike.
class Child : public QApplication {
public:
    Child(int& argc, char** argv, int reportFd)
        : QApplication(argc, argv)
        , reportFd_(reportFd) {}

    void watch(QWidget* window) { window_ = window; }

    bool notify(QObject* receiver, QEvent* event) override {
        if (!reported_ && event->type() == QEvent::Paint && window_) {
            if (auto* widget = qobject_cast<QWidget*>(receiver); widget && widget->window() == window_)
                painted_ = true;
        }
        ++depth_;
        const bool handled = QApplication::notify(receiver, event);
        --depth_;
        if (painted_ && !reported_ && depth_ == 0)
            report();
        return handled;
    }

private:
    void report() {
        reported_ = true;
        Report out{monotonicNs(), 0};
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        out.peakKb = usage.ru_maxrss;
        if (write(reportFd_, &out, sizeof out) != static_cast<ssize_t>(sizeof out))
            std::perror("bench_startup: report");
        close(reportFd_);
        QTimer::singleShot(0, this, &QCoreApplication::quit);
    }

    int reportFd_;
    QWidget* window_ = nullptr;
    int depth_ = 0;
    bool painted_ = false;
    bool reported_ = false;
};

enum class Mode { App, Text, Empty };

int child(int argc, char** argv, Mode mode, int reportFd) {
    Child application(argc, argv, reportFd);
    if (mode == Mode::App) {
        TavrinApp::configure(application);
        PlatformPlugins::registerAll();
        TavrinApp::Options options;
        options.followSystemTheme = false; // no desktop portal to wait for in either mode
        TavrinApp window(options);
        application.watch(&window);
        window.show();
        return application.exec();
    }
    QMainWindow window;
    window.resize(1000, 900);
    if (mode == Mode::Text) {
        for (const char* menu : {"&File", "&Edit", "&Go", "&Help"})
            window.menuBar()->addMenu(QString::fromLatin1(menu))->addAction(QStringLiteral("Quit"));
        auto* text = new QLabel(QStringLiteral("Formulas after the yeast pitching and starter work of Chris White, "
                                               "Jamil Zainasheff and Kai Troester"));
        text->setWordWrap(true);
        window.setCentralWidget(text);
    }
    application.watch(&window);
    window.show();
    return application.exec();
}

struct Run {
    double millis;
    long peakKb;
};

Run spawn(const char* self, const char* mode) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        std::perror("bench_startup: pipe");
        std::exit(1);
    }
    const std::string fd = std::to_string(pipeFds[1]);
    const std::int64_t started = monotonicNs();
    const pid_t pid = fork();
    if (pid == 0) {
        close(pipeFds[0]);
        execl(self, self, mode, fd.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeFds[1]);
    Report report{};
    const ssize_t got = read(pipeFds[0], &report, sizeof report);
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (got != static_cast<ssize_t>(sizeof report) || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "bench_startup: the %s child painted no frame or failed\n", mode);
        std::exit(1);
    }
    return Run{(report.paintedNs - started) / 1e6, report.peakKb};
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 2) {
        const int reportFd = atoi(argv[2]);
        if (std::strcmp(argv[1], "app") == 0)
            return child(argc, argv, Mode::App, reportFd);
        if (std::strcmp(argv[1], "text") == 0)
            return child(argc, argv, Mode::Text, reportFd);
        if (std::strcmp(argv[1], "empty") == 0)
            return child(argc, argv, Mode::Empty, reportFd);
    }

    QTemporaryDir storage;
    qputenv("XDG_DATA_HOME", storage.path().toUtf8());
    const int rounds = argc > 1 ? std::max(3, atoi(argv[1])) : 15;
    std::vector<double> appTimes, textTimes, emptyTimes, appMemory, textMemory, emptyMemory;
    // Warms the file cache for all three.
    for (const char* mode : {"empty", "text", "app"})
        spawn(argv[0], mode);
    for (int i = 0; i < rounds; ++i) {
        const Run empty = spawn(argv[0], "empty");
        const Run text = spawn(argv[0], "text");
        const Run app = spawn(argv[0], "app");
        emptyTimes.push_back(empty.millis);
        textTimes.push_back(text.millis);
        appTimes.push_back(app.millis);
        emptyMemory.push_back(empty.peakKb);
        textMemory.push_back(text.peakKb);
        appMemory.push_back(app.peakKb);
    }
    const double appTime = median(appTimes), textTime = median(textTimes), emptyTime = median(emptyTimes);
    const double appKb = median(appMemory), textKb = median(textMemory), emptyKb = median(emptyMemory);
    std::printf("start to first paint, median of %d: calculator %.1f ms, text window %.1f ms, empty window %.1f ms; "
                "calculator/text %.2f (target 1.15), calculator/empty %.2f\n",
                rounds, appTime, textTime, emptyTime, appTime / textTime, appTime / emptyTime);
    std::printf("peak resident memory at first paint, median: calculator %.0f KiB, text window %.0f KiB, "
                "empty window %.0f KiB; calculator/text %.2f (target 1.10), calculator/empty %.2f\n",
                appKb, textKb, emptyKb, appKb / textKb, appKb / emptyKb);
    return 0;
}
