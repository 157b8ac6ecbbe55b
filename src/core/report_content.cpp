// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/report_content.h"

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

} // namespace

std::string aerationInstructions(const std::string& aerationMethod) {
    const AerationMethodRow* row = findAerationMethod(aerationMethod);
    return std::string(row ? row->reportAdvice : kUnknownAerationAdvice);
}

ReportContent buildReportContent(const ReportArguments& arguments) {
    using namespace report_keys;
    const double dme = arguments.number(kDmeRequired);
    const double viableCells = arguments.number(kViableCellCount);
    const double cellsNeeded = arguments.number(kBatchYeastCellsNeeded);
    const std::string& volumeUnit = arguments.text(kStarterVolUnit);
    const std::string& dmeUnit = arguments.text(kStarterDmeUnit);

    std::array<std::string, kGrowthStepCount> methods;
    std::array<double, kGrowthStepCount> volumes{};
    std::array<double, kGrowthStepCount> totals{};
    std::array<bool, kGrowthStepCount> active{};
    for (std::size_t i = 0; i < kGrowthStepCount; ++i) {
        methods[i] = arguments.text(stepKey(StepKey::AerationMethod, i));
        volumes[i] = arguments.number(stepKey(StepKey::StartVolume, i));
        totals[i] = arguments.number(stepKey(StepKey::TotalCells, i));
        // Written as a comparison so that a volume that is not a number
        // leaves its step out, like zero or a negative volume.
        active[i] = volumes[i] > 0.0;
    }

    ReportContent content;
    for (std::size_t step = kGrowthStepCount; step >= 1 && content.lastActiveStep == 0; --step)
        if (active[step - 1])
            content.lastActiveStep = static_cast<int>(step);
    // With no active step the last step's total stands in; it is 0 for a step
    // without volume, so the shortfall line reads "only 0 billion cells".
    content.finalTotalCells =
        totals[content.lastActiveStep == 0 ? kGrowthStepCount - 1 : static_cast<std::size_t>(content.lastActiveStep - 1)];
    content.success = content.lastActiveStep >= 1 && content.finalTotalCells >= cellsNeeded;
    content.verdict = content.success ? "Your starter will produce enough yeast cells!"
                                      : "Warning: Your starter will NOT produce enough yeast cells!";

    const std::string neededText = displayText(cellsNeeded, 0);
    const std::string viableText = displayText(viableCells, 1);
    const std::string finalText = displayText(content.finalTotalCells, 0);

    content.summaryLines.push_back(kBullet + ("You need " + neededText + " billion cells for your batch."));
    content.summaryLines.push_back(kBullet + ("Starting with " + viableText + " billion viable cells."));
    if (content.lastActiveStep >= 1)
        content.summaryLines.push_back(kBullet + ("You will have " + finalText + " billion cells after " +
                                                  std::to_string(content.lastActiveStep) +
                                                  (content.lastActiveStep == 1 ? " step." : " steps.")));

    content.instructions.push_back(
        {1, "Prepare DME", "Weigh out " + displayText(dme, 1) + " " + dmeUnit + " of DME.", false, true});

    // Starters count up from 2 over the active ones only.
    int number = 2;
    const auto volumeText = [&](std::size_t i) { return displayText(volumes[i], 2) + " " + volumeUnit; };
    for (std::size_t i = 0; i < kGrowthStepCount; ++i) {
        if (!active[i])
            continue;
        // The first starter takes the yeast; each later one the whole starter
        // before it, named whether or not that one was active.
        const std::string description =
            i == 0 ? "Add the DME to " + volumeText(i) +
                         " of water. Boil for 10 minutes, then cool to room temperature. Add your yeast with " +
                         viableText + " billion viable cells. Use "
                   : "After the " + std::string(kStepWords[i - 1]) + " starter is complete, prepare " +
                         volumeText(i) + " of wort with the same gravity. Add the entire " +
                         std::string(kStepWords[i - 1]) + " starter to this new wort. Use ";
        content.instructions.push_back({number++, capitalised(kStepWords[i]) + " Starter",
                                        description + aerationInstructions(methods[i]), false, true});
    }

    // Numbered from the last active step rather than by counting, so an
    // inactive step below it leaves a gap before the pitch.
    content.instructions.push_back(
        {content.lastActiveStep + 2, "Pitch Your Yeast",
         content.success
             ? std::string("Let the starter settle, decant most of the liquid, and pitch the yeast "
                           "into your main batch.")
             : "Your starter will produce only " + finalText + " billion cells out of " + neededText +
                   " billion needed. Consider using more starters or a larger volume.",
         true, content.success});

    content.notes = {
        std::string(kBullet) + "Always use sanitized equipment to prevent contamination.",
        std::string(kBullet) + "Keep starter at appropriate temperature for your yeast strain.",
        std::string(kBullet) + "A stirplate will yield better results than intermittent shaking.",
        std::string(kBullet) + "For high gravity beers (OG > 1.070), consider using even more yeast.",
    };
    return content;
}

} // namespace tavrin
