// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/vocabulary.h"

#include <QList>
#include <QString>

#include <initializer_list>
#include <optional>

// Judges the fields of one recipe the same way for every format, and words
// the first problem found so the brewer can find it in the file.
class RecipeFields {
public:
    enum Field { BatchSize, OriginalGravity };

    // `index` counts from 0 and names a recipe that has no name.
    RecipeFields(const QString& name, qsizetype index);

    QString name() const { return name_; }
    bool ok() const { return error_.isEmpty(); }
    QString error() const { return error_; }

    // A number with an optional unit behind it ("20", "1.050 SG"), read in
    // the C locale. A unit outside `units` (lower case) is refused; no unit
    // means the format's own.
    std::optional<double> quantity(Field field, const QString& text,
                                   std::initializer_list<QLatin1String> units);
    // A number already read, judged for range; `shown` is how the file put it.
    std::optional<double> checked(Field field, double value, const QString& shown);
    void fail(const QString& problem);
    void missing(Field field);
    void wrongUnit(Field field, const QString& shown);

    // "recipe \"IPA\"", or "recipe 2" when it has no name.
    QString label() const;

    static std::optional<double> optionalNumber(const QString& text);
    static QString formText(const QString& text);
    static tavrin::FermentationType fermentationType(const QString& yeastType);
    static QString severalYeastsNote(qsizetype yeastCount, const QString& firstName);

private:
    QString name_;
    qsizetype index_;
    QString error_;
};
