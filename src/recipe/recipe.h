// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/vocabulary.h"

#include <QString>

#include <optional>

// What the calculator takes from a recipe planned in another program. Texts
// are kept exactly as the file has them and are shown as plain text only.
struct Recipe {
    struct Yeast {
        QString name;
        QString form; // "Liquid", "Dry", "Slant", "Culture" ... as the file says, first letter raised
        // As the file gives it: a volume or a weight ("l", "kg", "ml", "g")
        // or a count ("pkg"); absent when the file gives none.
        std::optional<double> amount;
        QString amountUnit;

        // "WLP001 California Ale (Liquid, 125 ml)": small litre and kilogram
        // amounts read better as millilitres and grams.
        QString displayText() const;
    };

    QString name;
    double batchSizeLitres = 0.0;
    double originalGravity = 0.0; // specific gravity
    // From the first yeast's type: lager yeasts give Lager, every other Ale.
    // Absent when the recipe names no yeast.
    std::optional<tavrin::FermentationType> fermentationType;
    std::optional<Yeast> yeast; // the first yeast of the recipe
    // Anything the brewer should know about how the recipe was read, such
    // as which of several yeasts was taken. Empty when there is nothing.
    QString note;

    // The batch size in a calculator batch unit ("Liters" or "Gallons";
    // other texts count as the vocabulary's last batch unit).
    double batchSize(const QString& batchVolUnit) const;
};
