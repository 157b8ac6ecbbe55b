// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Every key of the record the calculator hands to the report, each spelt
// once: the report's own, then the batch's (batch_inputs.h).
namespace tavrin::report_keys {

inline constexpr std::string_view kDmeRequired = "dmeRequired";
inline constexpr std::string_view kViableCellCount = "viableCellCount";
inline constexpr std::string_view kBatchYeastCellsNeeded = "batchYeastCellsNeeded";
inline constexpr std::string_view kStarterVol = "starterVol";
inline constexpr std::string_view kStarterVolUnit = "starterVolUnit";
inline constexpr std::string_view kStarterDmeUnit = "starterDmeUnit";
// What becomes of a starter before the next step: a BetweenSteps id
// (vocabulary.h).
inline constexpr std::string_view kBetweenSteps = "betweenSteps";

// The batch the report was written for; the report screen does not read these.
inline constexpr std::string_view kBatchVol = "batchVol";
inline constexpr std::string_view kBatchVolUnit = "batchVolUnit";
inline constexpr std::string_view kOriginalGravity = "originalGravity";
inline constexpr std::string_view kFermentationType = "fermentationType";
inline constexpr std::string_view kInitialCellCount = "initialCellCount";
inline constexpr std::string_view kViability = "viability";
inline constexpr std::string_view kStarterGravity = "starterGravity";
inline constexpr std::string_view kBrewDay = "brewDay";
// The pitch rate the cells needed are worked out with: a kPitchRatePresets
// id and the typed custom rate.
inline constexpr std::string_view kPitchRatePreset = "pitchRate";
inline constexpr std::string_view kCustomPitchRate = "customPitchRate";
// What to fix before the report can judge the batch, one line; absent while
// every number of the batch is plausible.
inline constexpr std::string_view kBatchProblems = "batchProblems";
// With dry yeast alone and no starter asked for, what to do instead, one
// line as the brewer reads it (the sachets to pitch, the maker's
// rehydration); absent otherwise.
inline constexpr std::string_view kDryYeastAdvice = "dryYeastAdvice";
// The gravity unit the brewer reads gravities in (a GravityUnitRow text) and
// the refractometer's factor; the gravities themselves stay specific
// gravity. A record without them shows specific gravity.
inline constexpr std::string_view kGravityUnit = "gravityUnit";
inline constexpr std::string_view kWortCorrection = "wortCorrectionFactor";

// Each growth step has these, numbered from 1: "aerationMethod2" is the
// second step's method. A step's DME is for its own volume at the starter
// gravity, in the DME unit.
enum class StepKey { AerationMethod, StartVolume, TotalCells, Dme };

inline std::string stepKey(StepKey key, std::size_t index) {
    std::string_view prefix;
    switch (key) {
    case StepKey::AerationMethod: prefix = "aerationMethod"; break;
    case StepKey::StartVolume: prefix = "aerationStartVol"; break;
    case StepKey::TotalCells: prefix = "aerationTotalCells"; break;
    case StepKey::Dme: prefix = "aerationDme"; break;
    }
    return std::string(prefix) + std::to_string(index + 1);
}

// Each source of yeast on hand has these, numbered from 1, the calculator's
// pack first: its kind (a YeastSourceKindRow id), its amount fields as
// counted (packs and billions per pack; grams and billions per gram;
// millilitres, billions per ml and percent of trub), the day its viability
// is counted from as the calculator shows it (only when it is; a dry
// yeast's best-before day has BestBefore beside it, at 1), its
// viability in percent (only for a kind that has one) and its viable cells
// in billions. NaN stands for a number that cannot be known. A jar from the
// yeast bank also has its generation, the generations the bank warned after
// and, when it names one, its product's name.
enum class SourceKey { Kind, Amount, PerUnit, Trub, Date, BestBefore, Viability, ViableCells, JarGeneration,
                       JarMostGenerations, JarProduct };

inline std::string sourceKey(SourceKey key, std::size_t index) {
    std::string_view prefix;
    switch (key) {
    case SourceKey::Kind: prefix = "yeastKind"; break;
    case SourceKey::Amount: prefix = "yeastAmount"; break;
    case SourceKey::PerUnit: prefix = "yeastPerUnit"; break;
    case SourceKey::Trub: prefix = "yeastTrub"; break;
    case SourceKey::Date: prefix = "yeastDate"; break;
    case SourceKey::BestBefore: prefix = "yeastBestBefore"; break;
    case SourceKey::Viability: prefix = "yeastViability"; break;
    case SourceKey::ViableCells: prefix = "yeastViableCells"; break;
    case SourceKey::JarGeneration: prefix = "yeastJarGeneration"; break;
    case SourceKey::JarMostGenerations: prefix = "yeastJarMostGenerations"; break;
    case SourceKey::JarProduct: prefix = "yeastJarProduct"; break;
    }
    return std::string(prefix) + std::to_string(index + 1);
}

} // namespace tavrin::report_keys
