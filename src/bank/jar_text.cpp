// SPDX-License-Identifier: GPL-3.0-or-later
#include "bank/jar_text.h"

#include "binding/locale_numbers.h"
#include "binding/translations.h"
#include "catalogue/yeast_catalogue_file.h"
#include "core/number_text.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

QString shown(double value, int decimals) { return LocaleNumbers::shown(value, decimals); }

} // namespace

const tavrin::YeastProduct* JarText::product(const tavrin::YeastJar& jar) {
    return jar.product.empty() ? nullptr : YeastCatalogueFile::shared().find(jar.product);
}

tavrin::AgeingModel JarText::ageing(const tavrin::YeastJar& jar) { return tavrin::jarAgeing(jar, product(jar)); }

QString JarText::productName(const tavrin::YeastJar& jar) {
    if (jar.product.empty())
        return QCoreApplication::translate("JarText", "Custom yeast");
    if (const tavrin::YeastProduct* found = product(jar))
        return QString::fromStdString(tavrin::productDisplayName(*found));
    return QCoreApplication::translate("JarText", "%1 (not in the catalogue)")
        .arg(QString::fromStdString(jar.product).section(QLatin1Char('|'), 0, 1).replace(QLatin1Char('|'), QLatin1Char(' ')));
}

QString JarText::heading(const tavrin::YeastJar& jar, const QString& day) {
    const QString dated = jar.generation == 0 ? QCoreApplication::translate("JarText", "made %1").arg(day)
                                              : QCoreApplication::translate("JarText", "harvested %1").arg(day);
    return QCoreApplication::translate("JarText", "%1, generation %2, %3 ml, %4")
        .arg(productName(jar), QLocale().toString(jar.generation), shown(jar.millilitres, 0), dated);
}

QString JarText::cells(const tavrin::YeastJar& jar, std::int64_t countedTo, const QString& countedDay) {
    const tavrin::AgeingModel model = ageing(jar);
    const QString modelName = Translations::coreText(tavrin::kVocabularyContext, tavrin::ageingModelRow(model).displayText);
    return QCoreApplication::translate("JarText", "%1 billion viable cells on %2 (%3 % viable; ages as %4).")
        .arg(shown(tavrin::jarViableCells(jar, model, countedTo), 0), countedDay,
             QLocale().toString(qint64(tavrin::jarViability(jar, model, countedTo))), modelName);
}

QString JarText::generationWarning(const tavrin::YeastJar& jar, int mostGenerations) {
    return QString::fromStdString(tavrin::generationWarning(jar.generation, mostGenerations));
}
