// SPDX-License-Identifier: GPL-3.0-or-later
// Kills a writer of the three unit preferences at random moments and counts
// what each kill left in the data file: the old three units, the new three,
// or anything else (a mix, a cut file, a lost foreign key, no file).
// Run: build/bench/soak_store_kill [runs]   (1000 runs by default)
// Each run writes the old units, then forks a child that opens the store and
// saves the new units the way the preferences screen does, and kills it with
// SIGKILL after a random delay spread over the time a whole save takes.
// Exits non-zero when any run left anything else.
#include "core/vocabulary.h"
#include "settings/folder_locator.h"
#include "settings/key_value_store.h"
#include "settings/store_back_end.h"
#include "settings/unit_preferences_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const tavrin::UnitPreferences kOld{"Gallons", "Quarts", "Ounces"};
const tavrin::UnitPreferences kNew{"Liters", "ml", "Grams"};
const QString kForeignKey = QStringLiteral("other.app");

void writeOld() {
    KeyValueStore::resetForTesting();
    QString error;
    KeyValueStore* store = nullptr;
    if (StoreBackEnd::write(QJsonObject{{kForeignKey, QStringLiteral("keep me")}}, &error))
        store = KeyValueStore::openNow(&error);
    if (!store || !UnitPreferencesStore::write(*store, kOld)) {
        std::fprintf(stderr, "cannot write the old units: %s\n", qPrintable(error));
        std::exit(2);
    }
    KeyValueStore::resetForTesting();
}

// Starts a writer; `delayMicroseconds` < 0 lets it finish.
bool runWriter(qint64 delayMicroseconds) {
    const pid_t child = fork();
    if (child < 0) {
        std::perror("fork");
        std::exit(2);
    }
    if (child == 0) {
        QString error;
        KeyValueStore* store = KeyValueStore::openNow(&error);
        _exit(store && UnitPreferencesStore::write(*store, kNew) ? 0 : 1);
    }
    if (delayMicroseconds >= 0) {
        if (delayMicroseconds > 0)
            usleep(static_cast<useconds_t>(delayMicroseconds));
        kill(child, SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

enum class Outcome { Old, New, Other };

Outcome classify() {
    QString error;
    const auto contents = StoreBackEnd::read(&error);
    if (!contents || contents->value(kForeignKey) != QStringLiteral("keep me"))
        return Outcome::Other;
    KeyValueStore::resetForTesting();
    KeyValueStore* store = KeyValueStore::openNow(&error);
    if (!store)
        return Outcome::Other;
    const tavrin::UnitPreferences units = UnitPreferencesStore::read(*store);
    if (units == kOld)
        return Outcome::Old;
    if (units == kNew)
        return Outcome::New;
    return Outcome::Other;
}

// Temporary files of writers killed before their rename.
int removeStrays(const QString& folder) {
    int strays = 0;
    const QString name = QString::fromLatin1(StoreBackEnd::kFileName);
    for (const QString& entry : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
        if (entry != name) {
            QFile::remove(QDir(folder).filePath(entry));
            ++strays;
        }
    }
    return strays;
}

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir sandbox;
    qputenv("XDG_DATA_HOME", sandbox.filePath(QStringLiteral("data")).toUtf8());
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("soak-store-kill"));
    const int runs = argc > 1 ? std::atoi(argv[1]) : 1000;
    if (runs <= 0) {
        std::fprintf(stderr, "usage: %s [runs]\n", argv[0]);
        return 2;
    }
    FolderLocator::registerPlugin();
    StoreBackEnd::registerPlugin();
    const QString folder = QFileInfo(StoreBackEnd::dataFilePath().value()).absolutePath();

    // How long a whole save takes from fork to exit, so the kills spread
    // over all of it and a little past.
    constexpr int kCalibrationRuns = 20;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < kCalibrationRuns; ++i) {
        writeOld();
        if (!runWriter(-1)) {
            std::fprintf(stderr, "a writer left alone failed\n");
            return 2;
        }
    }
    const qint64 saveMicroseconds = clock.nsecsElapsed() / 1000 / kCalibrationRuns;
    const qint64 window = saveMicroseconds + saveMicroseconds / 5;

    int counts[3] = {0, 0, 0};
    int finished = 0;
    int strays = 0;
    for (int run = 0; run < runs; ++run) {
        writeOld();
        if (runWriter(QRandomGenerator::global()->bounded(window + 1)))
            ++finished;
        ++counts[static_cast<int>(classify())];
        strays += removeStrays(folder);
    }

    std::printf("save from fork to exit: %lld us; kills spread over 0..%lld us\n", saveMicroseconds, window);
    std::printf("runs: %d (writer finished before its kill: %d, killed mid-run: %d)\n", runs, finished,
                runs - finished);
    std::printf("old three units: %d\nnew three units: %d\nanything else: %d\n", counts[0], counts[1], counts[2]);
    std::printf("temporary files left by killed writers (removed): %d\n", strays);
    return counts[2] == 0 ? 0 : 1;
}
