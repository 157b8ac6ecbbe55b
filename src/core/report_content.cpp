// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/report_content.h"

#include "core/batch_formulas.h"
#include "core/batch_inputs.h"
#include "core/number_text.h"
#include "core/report_keys.h"
#include "core/vocabulary.h"

namespace tavrin {
namespace {

constexpr const char* kBullet = "\u2022 ";

std::string capitalised(std::string_view word) {
    std::string text(word);
    if (!text.empty() && text.front() >= 'a' && text.front() <= 'z')
        text.front() = static_cast<char>(text.front() - 'a' + 'A');
    return text;
}

// The strength from which the notes advise more yeast, named in the unit the
// brewer reads gravity in.
constexpr double kHighGravity = 1.070;

std::array<std::string, 4> notes(const ReportArguments& arguments, char decimalPoint) {
    return {
        std::string(kBullet) + "Always use sanitized equipment to prevent contamination.",
        std::string(kBullet) + "Keep starter at appropriate temperature for your yeast strain.",
        std::string(kBullet) + "A stirplate will yield better results than intermittent shaking.",
        std::string(kBullet) + "For high gravity beers (OG > " + recordGravityText(arguments, kHighGravity, decimalPoint) +
            "), consider using even more yeast.",
    };
}

struct ActiveStep {
    std::string method;
    double volume = 0.0;
    double dme = 0.0;
};

// How the starter before a step goes into that step's wort; `previous` names
// that starter ("first").
std::string carriedStarter(BetweenSteps choice, std::string_view previous, const std::string& newWort) {
    const std::string starter(previous);
    switch (choice) {
    case BetweenSteps::AddWholeStarter:
        return "After the " + starter + " starter is complete, prepare " + newWort +
               ". Add the entire " + starter + " starter to this new wort. ";
    case BetweenSteps::Decant:
        return "After the " + starter +
               " starter is complete, chill it until the yeast settles and pour off the spent wort. Prepare " +
               newWort + " and add the yeast slurry to this new wort. ";
    }
    return {};
}

} // namespace

std::string aerationInstructions(const std::string& aerationMethod) {
    const AerationMethodRow* row = findAerationMethod(aerationMethod);
    return std::string(row ? row->reportAdvice : kUnknownAerationAdvice);
}

ReportContent buildReportContent(const ReportArguments& arguments, char decimalPoint) {
    using namespace report_keys;
    const double viableCells = arguments.number(kViableCellCount);
    const double cellsNeeded = arguments.number(kBatchYeastCellsNeeded);
    const std::string& volumeUnit = arguments.text(kStarterVolUnit);
    const std::string& dmeUnit = arguments.text(kStarterDmeUnit);
    const BetweenSteps between = betweenSteps(arguments.text(kBetweenSteps)).choice;

    ReportContent content;
    std::vector<ActiveStep> active;
    for (std::size_t i = 0; i < kGrowthStepCount; ++i) {
        ActiveStep step{arguments.text(stepKey(StepKey::AerationMethod, i)),
                        arguments.number(stepKey(StepKey::StartVolume, i)), arguments.number(stepKey(StepKey::Dme, i))};
        const double total = arguments.number(stepKey(StepKey::TotalCells, i));
        // Written as a comparison so that a volume that is not a number
        // leaves its step out, like zero or a negative volume.
        if (!(step.volume > 0.0))
            continue;
        // A later step's total includes the cells of every step before it,
        // so the highest active step's total is what gets pitched.
        content.finalTotalCells = total;
        content.totalDme += step.dme;
        active.push_back(std::move(step));
    }
    content.activeSteps = static_cast<int>(active.size());
    const bool starter = !active.empty();
    // Without a starter the yeast on hand is what gets pitched.
    if (!starter)
        content.finalTotalCells = viableCells;
    content.success = content.finalTotalCells >= cellsNeeded;
    if (starter)
        content.verdict = content.success ? "Your starter will produce enough yeast cells!"
                                          : "Warning: Your starter will NOT produce enough yeast cells!";
    else
        content.verdict = content.success ? "Your yeast on hand is enough without a starter!"
                                          : "Warning: Your yeast on hand is NOT enough without a starter!";

    const std::string neededText = displayText(cellsNeeded, 0, decimalPoint);
    const std::string viableText = displayText(viableCells, 1, decimalPoint);
    const std::string finalText = displayText(content.finalTotalCells, 0, decimalPoint);

    content.summaryLines.push_back(kBullet + ("You need " + neededText + " billion cells for your batch."));
    content.summaryLines.push_back(kBullet + ("Starting with " + viableText + " billion viable cells."));
    if (starter)
        content.summaryLines.push_back(kBullet + ("You will have " + finalText + " billion cells after " +
                                                  std::to_string(content.activeSteps) +
                                                  (content.activeSteps == 1 ? " step." : " steps.")));

    int number = 1;
    if (!starter) {
        content.instructions.push_back(
            {number, "Pitch Your Yeast",
             content.success ? "No starter is needed: pitch your yeast with " + viableText +
                                   " billion viable cells directly into your main batch."
                             : "Your yeast on hand has only " + viableText + " billion viable cells out of " +
                                   neededText + " billion needed. Make a starter, or add more yeast, before you pitch.",
             true, content.success});
        content.notes = notes(arguments, decimalPoint);
        return content;
    }

    // The first active step weighs out its DME here and takes the yeast;
    // each later one is named by its place among the active steps and takes
    // the starter before it.
    const auto volumeText = [&](const ActiveStep& step) { return displayText(step.volume, 2, decimalPoint) + " " + volumeUnit; };
    content.instructions.push_back(
        {number++, "Prepare DME", "Weigh out " + displayText(active.front().dme, 1, decimalPoint) + " " + dmeUnit + " of DME.",
         false, true});
    for (std::size_t k = 0; k < active.size(); ++k) {
        const ActiveStep& step = active[k];
        const std::string description =
            k == 0 ? "Add the DME to " + volumeText(step) +
                         " of water. Boil for 10 minutes, then cool to room temperature. Add your yeast with " +
                         viableText + " billion viable cells. "
                   : carriedStarter(between, kStepWords[k - 1],
                                    volumeText(step) + " of wort with the same gravity from " +
                                        displayText(step.dme, 1, decimalPoint) + " " + dmeUnit + " of DME");
        content.instructions.push_back({number++, capitalised(kStepWords[k]) + " Starter",
                                        description + "Use " + aerationInstructions(step.method), false, true});
    }

    content.instructions.push_back(
        {number, "Pitch Your Yeast",
         content.success
             ? std::string("Let the starter settle, decant most of the liquid, and pitch the yeast "
                           "into your main batch.")
             : "Your starter will produce only " + finalText + " billion cells out of " + neededText +
                   " billion needed. Consider using more starters or a larger volume.",
         true, content.success});
    content.notes = notes(arguments, decimalPoint);
    return content;
}

void appendStarterPreparation(ReportArguments& record, BetweenSteps choice) {
    using namespace report_keys;
    const std::string volumeUnit = record.text(kStarterVolUnit);
    const std::string dmeUnit = record.text(kStarterDmeUnit);
    const double gravity = record.number(kStarterGravity);
    std::array<double, kGrowthStepCount> dme{};
    for (std::size_t i = 0; i < kGrowthStepCount; ++i)
        dme[i] = dmeRequired(record.number(stepKey(StepKey::StartVolume, i)), volumeUnit, gravity, dmeUnit);
    for (std::size_t i = 0; i < kGrowthStepCount; ++i)
        record.insert(stepKey(StepKey::Dme, i), dme[i]);
    record.insert(kBetweenSteps, std::string(betweenStepsRow(choice).id));
}

} // namespace tavrin
