// SPDX-License-Identifier: GPL-3.0-or-later
#include "recipe/recipe_fields.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace {

QString fieldWords(RecipeFields::Field field) {
    return field == RecipeFields::BatchSize ? QStringLiteral("batch size")
                                            : QStringLiteral("original gravity");
}

bool inRange(RecipeFields::Field field, double value) {
    if (field == RecipeFields::BatchSize)
        return std::isfinite(value) && value > 0.0;
    // Wide enough for any wort; narrow enough to catch gravity points
    // ("1050") or degrees Plato written where a gravity belongs.
    return value >= 0.9 && value < 2.0;
}

} // namespace

RecipeFields::RecipeFields(const QString& name, qsizetype index)
    : name_(name.trimmed())
    , index_(index) {
    if (name_.isEmpty())
        fail(QStringLiteral("%1 has no name").arg(label()));
}

QString RecipeFields::label() const {
    if (name_.isEmpty())
        return QStringLiteral("recipe %1").arg(index_ + 1);
    return QStringLiteral("recipe \"%1\"").arg(name_);
}

void RecipeFields::fail(const QString& problem) {
    if (error_.isEmpty())
        error_ = problem;
}

void RecipeFields::missing(Field field) {
    fail(QStringLiteral("no %1 in %2").arg(fieldWords(field), label()));
}

void RecipeFields::wrongUnit(Field field, const QString& shown) {
    fail(QStringLiteral("%1 \"%2\" of %3 is not in %4")
             .arg(fieldWords(field), shown, label(),
                  field == BatchSize ? QStringLiteral("litres") : QStringLiteral("specific gravity")));
}

std::optional<double> RecipeFields::quantity(Field field, const QString& text,
                                             std::initializer_list<QLatin1String> units) {
    const QString shown = text.trimmed();
    if (shown.isEmpty()) {
        missing(field);
        return std::nullopt;
    }
    // A unit starts with a letter or a degree sign, so "20,5" stays a
    // malformed number rather than a strange unit.
    static const QRegularExpression pattern(
        QStringLiteral("^([-+]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[eE][-+]?\\d+)?)(?:\\s*([^\\d\\s.,+-].*))?$"));
    const QRegularExpressionMatch match = pattern.match(shown);
    if (!match.hasMatch()) {
        fail(QStringLiteral("%1 \"%2\" of %3 is not a number").arg(fieldWords(field), shown, label()));
        return std::nullopt;
    }
    const QString unit = match.captured(2).trimmed().toLower();
    if (!unit.isEmpty() && std::find(units.begin(), units.end(), unit) == units.end()) {
        wrongUnit(field, shown);
        return std::nullopt;
    }
    return checked(field, QLocale::c().toDouble(match.captured(1)), shown);
}

std::optional<double> RecipeFields::checked(Field field, double value, const QString& shown) {
    if (inRange(field, value))
        return value;
    fail(QStringLiteral("%1 \"%2\" of %3 is not %4")
             .arg(fieldWords(field), shown, label(),
                  field == BatchSize ? QStringLiteral("a usable volume")
                                     : QStringLiteral("a specific gravity")));
    return std::nullopt;
}

std::optional<double> RecipeFields::optionalNumber(const QString& text) {
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value) || value < 0.0)
        return std::nullopt;
    return value;
}

QString RecipeFields::formText(const QString& text) {
    QString form = text.trimmed();
    if (!form.isEmpty())
        form[0] = form[0].toUpper();
    return form;
}

tavrin::FermentationType RecipeFields::fermentationType(const QString& yeastType) {
    return yeastType.trimmed().compare(QLatin1String("lager"), Qt::CaseInsensitive) == 0
               ? tavrin::FermentationType::Lager
               : tavrin::FermentationType::Ale;
}

QString RecipeFields::severalYeastsNote(qsizetype yeastCount, const QString& firstName) {
    if (yeastCount < 2)
        return {};
    return QStringLiteral("The recipe names %1 yeasts; the first, \"%2\", is used.")
        .arg(yeastCount)
        .arg(firstName);
}
