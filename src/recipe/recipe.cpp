// SPDX-License-Identifier: GPL-3.0-or-later
#include "recipe/recipe.h"

#include <QLocale>

namespace {

QString amountText(double amount, const QString& unit) {
    // Small litre and kilogram amounts are what packs and sachets hold.
    double shown = amount;
    QString shownUnit = unit;
    if (unit == QLatin1String("l") && amount < 1.0) {
        shown = amount * 1000.0;
        shownUnit = QStringLiteral("ml");
    } else if (unit == QLatin1String("kg") && amount < 1.0) {
        shown = amount * 1000.0;
        shownUnit = QStringLiteral("g");
    }
    // Four significant digits hide the binary noise of a unit conversion.
    return QLocale::c().toString(shown, 'g', 4) + QLatin1Char(' ') + shownUnit;
}

} // namespace

QString Recipe::Yeast::displayText() const {
    QStringList details;
    if (!form.isEmpty())
        details << form;
    if (amount)
        details << amountText(*amount, amountUnit);
    if (details.isEmpty())
        return name;
    return QStringLiteral("%1 (%2)").arg(name, details.join(QLatin1String(", ")));
}

double Recipe::batchSize(const QString& batchVolUnit) const {
    return batchSizeLitres / tavrin::batchVolumeUnit(batchVolUnit.toStdString()).litres;
}
