// SPDX-License-Identifier: GPL-3.0-or-later
// The report's texts from any record: complete records with any numbers
// (NaN, infinities, huge ones) and any texts, and also records with missing,
// repeated or wrongly kinded entries. A missing or wrongly kinded key throws
// std::invalid_argument, which is the report's stated precondition; any other
// exception, crash or undefined behaviour is a finding. For complete records
// the numbering and the verdict are checked against the record.

#include "fuzz_values.h"

#include "core/number_text.h"
#include "core/report_content.h"
#include "core/report_keys.h"

#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace {

constexpr std::array<std::string_view, 19> kKeys{
    "dmeRequired",       "viableCellCount",     "batchYeastCellsNeeded", "starterVol",        "starterVolUnit",
    "starterDmeUnit",    "aerationMethod1",     "aerationStartVol1",     "aerationTotalCells1", "aerationMethod2",
    "aerationStartVol2", "aerationTotalCells2", "aerationMethod3",       "aerationStartVol3", "aerationTotalCells3",
    "aerationDme1",      "aerationDme2",        "aerationDme3",          "betweenSteps"};

bool isTextKey(std::string_view key) {
    return key == "starterVolUnit" || key == "starterDmeUnit" || key == "betweenSteps" ||
           key.starts_with("aerationMethod");
}

tavrin::ReportValue valueFor(FuzzedDataProvider& data, bool text) {
    if (text)
        return fuzz::anyWord(data);
    return fuzz::anyDouble(data);
}

void checkComplete(const tavrin::ReportArguments& record, const tavrin::ReportContent& content) {
    std::vector<int> active;
    for (int step = 1; step <= 3; ++step)
        if (record.number("aerationStartVol" + std::to_string(step)) > 0)
            active.push_back(step);
    const int count = static_cast<int>(active.size());
    FUZZ_CHECK(content.activeSteps == count);
    // The highest active step's total is pitched; without one, the yeast on hand.
    const double finalTotal = active.empty() ? record.number("viableCellCount")
                                             : record.number("aerationTotalCells" + std::to_string(active.back()));
    const double needed = record.number("batchYeastCellsNeeded");
    // A batch with a number outside its range gets no verdict, only what to
    // fix; the first entry of a key is the one read.
    std::string problems;
    if (const tavrin::ReportValue* value = record.find(tavrin::report_keys::kBatchProblems))
        if (const auto* text = std::get_if<std::string>(value))
            problems = *text;
    std::string dryAdvice;
    if (const tavrin::ReportValue* value = record.find(tavrin::report_keys::kDryYeastAdvice))
        if (const auto* text = std::get_if<std::string>(value))
            dryAdvice = *text;
    FUZZ_CHECK(std::bit_cast<std::uint64_t>(content.finalTotalCells) == std::bit_cast<std::uint64_t>(finalTotal));
    FUZZ_CHECK(content.success == (finalTotal >= needed && problems.empty()));

    FUZZ_CHECK(content.summaryLines.size() == (count >= 1 ? 3u : 2u));
    // Without a step there is no DME to weigh, only the pitch.
    FUZZ_CHECK(content.instructions.size() == static_cast<std::size_t>(count == 0 ? 1 : 2 + count));
    for (std::size_t i = 0; i < content.instructions.size(); ++i) {
        FUZZ_CHECK(content.instructions[i].number == static_cast<int>(i) + 1);
        FUZZ_CHECK(content.instructions[i].finalStep == (i + 1 == content.instructions.size()));
    }
    const tavrin::ReportInstruction& pitch = content.instructions.back();
    FUZZ_CHECK(pitch.title == "Pitch Your Yeast" && pitch.isSuccess == content.success);

    // Texts go in unchanged, numbers as the display shows them; the DME is
    // the first active step's own.
    if (count >= 1) {
        FUZZ_CHECK(content.instructions.front().title == "Prepare DME");
        FUZZ_CHECK(content.instructions.front().description ==
                   "Weigh out " +
                       tavrin::displayText(record.number("aerationDme" + std::to_string(active.front())), 1) +
                       " " + record.text("starterDmeUnit") + " of DME.");
    }
    if (!problems.empty())
        FUZZ_CHECK(pitch.description == "Fix the batch first: " + problems + "." && content.verdict == pitch.description);
    else if (!content.success)
        FUZZ_CHECK(pitch.description.find(tavrin::displayText(needed, 0) + " billion needed" +
                                          (count == 0 && !dryAdvice.empty() ? ":" : ".")) != std::string::npos);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    tavrin::ReportArguments record;
    const bool complete = data.ConsumeBool();
    if (complete) {
        for (std::string_view key : kKeys)
            record.insert(std::string(key), valueFor(data, isTextKey(key)));
    }
    // Further entries: a known key (a repeat, which the first entry shadows,
    // or one of the wrong kind) or any key.
    const int extra = data.ConsumeIntegralInRange(0, 20);
    for (int i = 0; i < extra && data.remaining_bytes() > 0; ++i) {
        std::string key = data.ConsumeBool() ? std::string(data.PickValueInArray(kKeys)) : data.ConsumeRandomLengthString(24);
        record.insert(std::move(key), valueFor(data, data.ConsumeBool()));
    }

    try {
        const tavrin::ReportContent content = tavrin::buildReportContent(record);
        if (complete)
            checkComplete(record, content);
    } catch (const std::invalid_argument&) {
        // Only an incomplete record may be refused.
        FUZZ_CHECK(!complete);
    }
    return 0;
}
