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

#include <stdexcept>

namespace {

constexpr std::array<std::string_view, 15> kKeys{
    "dmeRequired",       "viableCellCount",     "batchYeastCellsNeeded", "starterVol",        "starterVolUnit",
    "starterDmeUnit",    "aerationMethod1",     "aerationStartVol1",     "aerationTotalCells1", "aerationMethod2",
    "aerationStartVol2", "aerationTotalCells2", "aerationMethod3",       "aerationStartVol3", "aerationTotalCells3"};

bool isTextKey(std::string_view key) {
    return key == "starterVolUnit" || key == "starterDmeUnit" || key.starts_with("aerationMethod");
}

tavrin::ReportValue valueFor(FuzzedDataProvider& data, bool text) {
    if (text)
        return fuzz::anyWord(data);
    return fuzz::anyDouble(data);
}

void checkComplete(const tavrin::ReportArguments& record, const tavrin::ReportContent& content) {
    std::array<bool, 3> active{};
    int activeCount = 0;
    int last = 0;
    for (int step = 1; step <= 3; ++step) {
        active[step - 1] = record.number("aerationStartVol" + std::to_string(step)) > 0;
        if (active[step - 1]) {
            ++activeCount;
            last = step;
        }
    }
    FUZZ_CHECK(content.lastActiveStep == last);
    const double finalTotal = record.number("aerationTotalCells" + std::to_string(last == 0 ? 3 : last));
    const double needed = record.number("batchYeastCellsNeeded");
    FUZZ_CHECK(std::bit_cast<std::uint64_t>(content.finalTotalCells) == std::bit_cast<std::uint64_t>(finalTotal));
    FUZZ_CHECK(content.success == (last >= 1 && finalTotal >= needed));

    FUZZ_CHECK(content.summaryLines.size() == (last >= 1 ? 3u : 2u));
    FUZZ_CHECK(content.instructions.size() == static_cast<std::size_t>(2 + activeCount));
    FUZZ_CHECK(content.instructions.front().number == 1 && content.instructions.front().title == "Prepare DME");
    for (std::size_t i = 1; i + 1 < content.instructions.size(); ++i) {
        FUZZ_CHECK(content.instructions[i].number == static_cast<int>(i) + 1);
        FUZZ_CHECK(!content.instructions[i].finalStep);
    }
    const tavrin::ReportInstruction& pitch = content.instructions.back();
    FUZZ_CHECK(pitch.number == last + 2 && pitch.finalStep && pitch.isSuccess == content.success);

    // Texts go in unchanged, numbers as the display shows them.
    const std::string& dmeLine = content.instructions.front().description;
    FUZZ_CHECK(dmeLine == "Weigh out " + tavrin::displayText(record.number("dmeRequired"), 1) + " " +
                              record.text("starterDmeUnit") + " of DME.");
    if (!content.success)
        FUZZ_CHECK(pitch.description.find(tavrin::displayText(needed, 0) + " billion needed.") != std::string::npos);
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
