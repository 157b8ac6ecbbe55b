// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/vocabulary.h"
#include "core/yeast_sources.h"

#include <QString>

#include <optional>

// What the calculator takes from a recipe planned in another program. Texts
// are one line of at most RecipeText::kMaxShown characters (longer ones end
// in an ellipsis) and are shown as plain text only; numbers lie within
// their tavrin::kRecipeRanges row.
struct Recipe {
    struct Yeast {
        // How the file measures the yeast; each reader turns the format's
        // units into one of these.
        enum class Measure { Grams, Millilitres, Packs };

        QString name;
        QString form; // "Liquid", "Dry", "Slurry", "Slant", "Culture" ... as the file says, first letter raised
        // In `measure`; absent when the file gives none, gives 0 (what
        // exporters write when the brewer entered nothing) or gives it in a
        // unit the calculator does not know.
        std::optional<double> amount;
        Measure measure = Measure::Packs;
        // The maker and its number for the yeast, as the file spells them
        // ("Wyeast Labs", "1084"); empty when the file gives none.
        QString laboratory;
        QString productId;

        // "WLP001 California Ale (Liquid, 125 ml)", "Safale US-05 (Dry, 22 g)":
        // shown in the measure the file uses, a litre or kilogram and more
        // in L and kg, each by the symbol the brewer's language writes.
        QString displayText() const;
        // Says how an amount the planner cannot take as it is was counted
        // (a liquid yeast in millilitres as packs, dry yeast in sachets as
        // grams); empty when it is taken as it is or not at all.
        QString amountNote() const;
    };

    QString name;
    QString style; // the style's name as the file gives it; empty when none
    double batchSizeLitres = 0.0;
    double originalGravity = 0.0; // specific gravity; 0 when Missing
    // Whether the file gave the gravity, it was estimated from the
    // fermentables (the note says how), or the brewer has to type it.
    enum class GravityOrigin { Given, Estimated, Missing };
    GravityOrigin gravityOrigin = GravityOrigin::Given;
    // From the first yeast's type: lager yeasts give Lager, every other Ale.
    // Absent when the recipe names no yeast.
    std::optional<tavrin::FermentationType> fermentationType;
    std::optional<Yeast> yeast; // the first yeast of the recipe
    // Anything the brewer should know about how the recipe was read, such
    // as which of several yeasts was taken. One line; empty when there is
    // nothing.
    QString note;

    // The batch size in a calculator batch unit ("Liters" or "Gallons";
    // other texts count as the vocabulary's last batch unit).
    double batchSize(const QString& batchVolUnit) const;

    // The yeast as the planner's source, every other field at its default:
    // dry yeast as grams (sachets at tavrin::kDefaultDryGrams each), a
    // liquid yeast as whole packs (a volume as the nearest whole number of
    // kLiquidPackMillilitres packs, at least one), slurry as millilitres. Nothing
    // when there is no yeast, no amount, a form the planner has no kind
    // for (slant, culture, dregs) or a measure the kind cannot take (liquid
    // yeast by weight, slurry in packs).
    std::optional<tavrin::YeastSource> yeastSource() const;

    // The common pack of liquid yeast, the 125 ml smack pack (vials and
    // pouches hold 35 to 70 ml), which recipe programs write one pack as.
    static constexpr double kLiquidPackMillilitres = 125.0;
};
