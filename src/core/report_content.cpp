#include "core/report_content.h"

#include "core/number_text.h"

namespace tavrin {
namespace {

constexpr const char* kBullet = "\u2022 ";

struct StepKeys {
    const char* method;
    const char* volume;
    const char* totalCells;
};

constexpr std::array<StepKeys, 3> kStepKeys{{
    {"aerationMethod1", "aerationStartVol1", "aerationTotalCells1"},
    {"aerationMethod2", "aerationStartVol2", "aerationTotalCells2"},
    {"aerationMethod3", "aerationStartVol3", "aerationTotalCells3"},
}};

} // namespace

std::string aerationInstructions(const std::string& aerationMethod) {
    if (aerationMethod == "None C.White")
        return "no additional aeration. Simply let it ferment.";
    if (aerationMethod == "Intermittent Shaking (J.Zainasheff)")
        return "intermittent shaking throughout the day. Shake the vessel gently every few hours during the "
               "day.";
    if (aerationMethod == "Stirplate (J.Zainasheff)")
        return "a stir plate set to a moderate speed. Ensure a constant vortex without splashing.";
    if (aerationMethod == "Stirplate (K. Troester)")
        return "a stir plate set to create a deep vortex without splashing.";
    return "standard aeration procedures.";
}

ReportContent buildReportContent(const ReportArguments& arguments) {
    const double dme = arguments.number("dmeRequired");
    const double viableCells = arguments.number("viableCellCount");
    const double cellsNeeded = arguments.number("batchYeastCellsNeeded");
    const std::string& volumeUnit = arguments.text("starterVolUnit");
    const std::string& dmeUnit = arguments.text("starterDmeUnit");

    std::array<std::string, 3> methods;
    std::array<double, 3> volumes{};
    std::array<double, 3> totals{};
    std::array<bool, 3> active{};
    for (std::size_t i = 0; i < kStepKeys.size(); ++i) {
        methods[i] = arguments.text(kStepKeys[i].method);
        volumes[i] = arguments.number(kStepKeys[i].volume);
        totals[i] = arguments.number(kStepKeys[i].totalCells);
        // Written as a comparison so that a volume that is not a number
        // leaves its step out, like zero or a negative volume.
        active[i] = volumes[i] > 0.0;
    }

    ReportContent content;
    for (int step = 3; step >= 1 && content.lastActiveStep == 0; --step)
        if (active[step - 1])
            content.lastActiveStep = step;
    // With no active step the third total stands in; it is 0 for a step
    // without volume, so the shortfall line reads "only 0 billion cells".
    content.finalTotalCells = totals[content.lastActiveStep == 0 ? 2 : content.lastActiveStep - 1];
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
    if (active[0])
        content.instructions.push_back(
            {number++, "First Starter",
             "Add the DME to " + volumeText(0) +
                 " of water. Boil for 10 minutes, then cool to room temperature. Add your yeast with " +
                 viableText + " billion viable cells. Use " + aerationInstructions(methods[0]),
             false, true});
    if (active[1])
        content.instructions.push_back(
            {number++, "Second Starter",
             "After the first starter is complete, prepare " + volumeText(1) +
                 " of wort with the same gravity. Add the entire first starter to this new wort. Use " +
                 aerationInstructions(methods[1]),
             false, true});
    if (active[2])
        content.instructions.push_back(
            {number++, "Third Starter",
             "After the second starter is complete, prepare " + volumeText(2) +
                 " of wort with the same gravity. Add the entire second starter to this new wort. Use " +
                 aerationInstructions(methods[2]),
             false, true});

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
