#include "core/vocabulary.h"

#include <algorithm>

namespace tavrin {
namespace {

template <typename Rows, typename Key, typename Projection>
const typename Rows::value_type* findRow(const Rows& rows, const Key& key, Projection projection) {
    const auto found = std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return projection(row) == key; });
    return found == rows.end() ? nullptr : &*found;
}

} // namespace

const VolumeUnitRow& volumeUnitRow(VolumeUnit unit) {
    return *findRow(kVolumeUnits, unit, [](const VolumeUnitRow& row) { return row.unit; });
}

const VolumeUnitRow* findVolumeUnit(std::string_view text) {
    return findRow(kVolumeUnits, text, [](const VolumeUnitRow& row) { return row.text; });
}

const VolumeUnitRow& starterVolumeUnit(std::string_view text) {
    const VolumeUnitRow* row = findVolumeUnit(text);
    return row ? *row : kVolumeUnits.back();
}

const VolumeUnitRow& batchVolumeUnit(std::string_view text) {
    const VolumeUnitRow* row = findVolumeUnit(text);
    if (row && row->batchUnit)
        return *row;
    const auto last = std::find_if(kVolumeUnits.rbegin(), kVolumeUnits.rend(),
                                   [](const VolumeUnitRow& candidate) { return candidate.batchUnit; });
    return *last;
}

const WeightUnitRow& weightUnitRow(WeightUnit unit) {
    return *findRow(kWeightUnits, unit, [](const WeightUnitRow& row) { return row.unit; });
}

const WeightUnitRow* findWeightUnit(std::string_view text) {
    return findRow(kWeightUnits, text, [](const WeightUnitRow& row) { return row.text; });
}

const WeightUnitRow& dmeWeightUnit(std::string_view text) {
    const WeightUnitRow* row = findWeightUnit(text);
    return row ? *row : kWeightUnits.back();
}

const FermentationTypeRow& fermentationTypeRow(FermentationType type) {
    return *findRow(kFermentationTypes, type, [](const FermentationTypeRow& row) { return row.type; });
}

const FermentationTypeRow* findFermentationType(std::string_view text) {
    return findRow(kFermentationTypes, text, [](const FermentationTypeRow& row) { return row.text; });
}

const FermentationTypeRow& fermentationType(std::string_view text) {
    const FermentationTypeRow* row = findFermentationType(text);
    return row ? *row : kFermentationTypes.back();
}

const PitchRatePresetRow& pitchRatePresetRow(PitchRatePreset preset) {
    return *findRow(kPitchRatePresets, preset, [](const PitchRatePresetRow& row) { return row.preset; });
}

const PitchRatePresetRow* findPitchRatePreset(std::string_view id) {
    return findRow(kPitchRatePresets, id, [](const PitchRatePresetRow& row) { return row.id; });
}

const YeastSourceKindRow& yeastSourceKindRow(YeastSourceKind kind) {
    return *findRow(kYeastSourceKinds, kind, [](const YeastSourceKindRow& row) { return row.kind; });
}

const YeastSourceKindRow* findYeastSourceKind(std::string_view id) {
    return findRow(kYeastSourceKinds, id, [](const YeastSourceKindRow& row) { return row.id; });
}

const AerationMethodRow& aerationMethodRow(AerationMethod method) {
    return *findRow(kAerationMethods, method, [](const AerationMethodRow& row) { return row.method; });
}

const AerationMethodRow* findAerationMethod(std::string_view id) {
    return findRow(kAerationMethods, id, [](const AerationMethodRow& row) { return row.id; });
}

const AerationMethodRow& aerationMethod(std::string_view id) {
    const AerationMethodRow* row = findAerationMethod(id);
    return row ? *row : kAerationMethods.front();
}

std::string stepOrdinal(std::size_t index) {
    const std::size_t number = index + 1;
    const char* suffix = "th";
    if (number % 100 < 11 || number % 100 > 13) {
        switch (number % 10) {
        case 1: suffix = "st"; break;
        case 2: suffix = "nd"; break;
        case 3: suffix = "rd"; break;
        default: break;
        }
    }
    return std::to_string(number) + suffix;
}

} // namespace tavrin
