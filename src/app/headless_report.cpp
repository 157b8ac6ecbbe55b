// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/headless_report.h"

#include "app/batch_files.h"
#include "app/command_line.h"
#include "app/report_sections.h"
#include "app/schedule_calendar.h"
#include "batch/batch_document.h"
#include "batch/brew_schedule.h"
#include "binding/locale_numbers.h"
#include "core/batch_inputs.h"
#include "core/report_content.h"
#include "core/report_plain_text.h"
#include "recipe/recipe_file.h"
#include "recipe/recipe_text.h"

#include <QFileInfo>

#include <cstdio>

namespace {

int fail(const QString& problem) {
    std::fputs(qPrintable(RecipeText::oneLine(problem, RecipeText::kMaxMessage) + QLatin1Char('\n')), stderr);
    return 1;
}

} // namespace

void HeadlessReport::load(const QString& path, Loaded loaded, TavrinState::Clock clock) {
    auto* batch = new TavrinState(std::move(clock));
    QObject::connect(
        batch, &TavrinState::preferencesAnswered, batch,
        [batch, path, loaded = std::move(loaded)] {
            std::unique_ptr<TavrinState> owned(batch);
            if (BatchFiles::isBatchFile(path)) {
                const BatchDocument::ReadResult read = BatchDocument::read(path, batch->batch().currentDate);
                if (!read.contents)
                    return loaded(nullptr, read.error);
                batch->replaceBatch(*read.contents);
                return loaded(std::move(owned), {});
            }
            const RecipeReadResult read = RecipeFile::read(path);
            if (!read.ok())
                return loaded(nullptr, read.error);
            if (read.recipes.size() != 1)
                return loaded(nullptr, tr("\u201c%1\u201d holds more than one recipe; open it in the window to choose one.")
                                           .arg(RecipeText::oneLine(QFileInfo(path).fileName(), 80)));
            batch->applyRecipe(read.recipes.front());
            loaded(std::move(owned), {});
        },
        Qt::SingleShotConnection);
    batch->start();
}

QString HeadlessReport::reportText(TavrinState& batch) {
    const tavrin::ReportArguments record = batch.reportArguments();
    const char point = LocaleNumbers::decimalPoint();
    return QString::fromStdString(tavrin::reportPlainText(tavrin::buildReportContent(record, point),
                                                          tavrin::batchInputLines(record, point),
                                                          ReportSections::plainText(batch)));
}

QString HeadlessReport::batchName(const TavrinState& batch, const QString& path) {
    if (BatchFiles::isBatchFile(path) || batch.recipeName().isEmpty())
        return QFileInfo(path).completeBaseName();
    return batch.recipeName();
}

void HeadlessReport::run(const CommandLine& commandLine, Finished finished) {
    const QString path = commandLine.filePath().value_or(QString());
    load(path, [commandLine, path, finished = std::move(finished)](std::unique_ptr<TavrinState> batch,
                                                                    const QString& error) {
        if (!batch)
            return finished(fail(error));
        // What the window says above a recipe's batch (a gravity estimated or
        // to be typed in, a pack counted from litres) is said here too, on
        // standard error, so the report on standard output stays the report.
        if (!batch->recipeNote().isEmpty())
            std::fputs(qPrintable(RecipeText::oneLine(batch->recipeLine() + QStringLiteral(" \u2014 ") +
                                                          batch->recipeNote(),
                                                      RecipeText::kMaxMessage) +
                                  QLatin1Char('\n')),
                       stderr);
        if (commandLine.action() == CommandLine::Action::PrintReport) {
            const QByteArray text = reportText(*batch).toUtf8();
            if (std::fwrite(text.constData(), 1, std::size_t(text.size()), stdout) != std::size_t(text.size()) ||
                std::fflush(stdout) != 0)
                return finished(fail(tr("Could not write the report to standard output.")));
            return finished(0);
        }
        QString problem;
        if (!ScheduleCalendar::write(commandLine.schedulePath(), BrewSchedule(*batch), batch->timeZone(),
                                     batchName(*batch, path), batch->now(), &problem))
            return finished(fail(problem));
        finished(0);
    });
}
