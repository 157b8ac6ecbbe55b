// SPDX-License-Identifier: GPL-3.0-or-later
#include "recipe/beer_xml_reader.h"

#include "recipe/recipe_fields.h"

#include <QXmlStreamReader>

namespace {

struct RawYeast {
    QString name, type, form, amount, amountIsWeight;
};

// A recipe's texts as found, before any of them is judged.
struct RawRecipe {
    QString name, batchSize, og, estOg;
    QList<RawYeast> yeasts;
};

bool is(QStringView name, QLatin1String expected) {
    return name.compare(expected, Qt::CaseInsensitive) == 0;
}

// Keeps the first occurrence: a repeated field is more likely an exporter's
// slip than a correction.
void keep(QString& field, const QString& text) {
    if (field.isEmpty())
        field = text.trimmed();
}

RecipeReadResult toRecipes(const QList<RawRecipe>& raws) {
    RecipeReadResult result;
    for (qsizetype index = 0; index < raws.size(); ++index) {
        const RawRecipe& raw = raws[index];
        RecipeFields fields(raw.name, index);
        Recipe recipe;
        recipe.name = fields.name();
        const auto batch = fields.quantity(RecipeFields::BatchSize, raw.batchSize, {QLatin1String("l")});
        // The measured gravity when the brewer has one, else the planned.
        const bool measured = !raw.og.trimmed().isEmpty();
        const auto gravity = fields.quantity(RecipeFields::OriginalGravity, measured ? raw.og : raw.estOg,
                                             {QLatin1String("sg")});
        if (!fields.ok())
            return RecipeReadResult::failure(fields.error());
        recipe.batchSizeLitres = *batch;
        recipe.originalGravity = *gravity;
        if (!raw.yeasts.isEmpty()) {
            const RawYeast& first = raw.yeasts.front();
            Recipe::Yeast yeast;
            yeast.name = first.name.trimmed();
            yeast.form = RecipeFields::formText(first.form);
            yeast.amount = RecipeFields::optionalNumber(first.amount);
            yeast.amountUnit = is(first.amountIsWeight.trimmed(), QLatin1String("true"))
                                   ? QStringLiteral("kg")
                                   : QStringLiteral("l");
            recipe.fermentationType = RecipeFields::fermentationType(first.type);
            recipe.note = RecipeFields::severalYeastsNote(raw.yeasts.size(), yeast.name);
            recipe.yeast = yeast;
        }
        result.recipes << recipe;
    }
    if (result.recipes.isEmpty())
        return RecipeReadResult::failure(QStringLiteral("no recipe in the file"));
    return result;
}

} // namespace

RecipeReadResult BeerXmlReader::read(const QByteArray& document) {
    QXmlStreamReader xml(document);
    // Belt and braces: entity declarations are refused below before any
    // could be used, but the reader should not expand much either way.
    xml.setEntityExpansionLimit(0);

    QList<RawRecipe> recipes;
    RawRecipe* recipe = nullptr;
    RawYeast* yeast = nullptr;
    int depth = 0;
    int recipeDepth = 0;
    int yeastDepth = 0;
    bool inYeasts = false;

    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::DTD:
            if (!xml.entityDeclarations().isEmpty() ||
                xml.text().contains(QLatin1String("<!ENTITY"), Qt::CaseInsensitive))
                return RecipeReadResult::failure(
                    QStringLiteral("the file declares XML entities, which recipes never use"));
            break;
        case QXmlStreamReader::EntityReference:
            return RecipeReadResult::failure(
                QStringLiteral("the file uses XML entities, which recipes never use"));
        case QXmlStreamReader::StartElement: {
            ++depth;
            if (depth > kMaxDepth)
                return RecipeReadResult::failure(
                    QStringLiteral("elements are nested deeper than %1 levels").arg(kMaxDepth));
            const QStringView name = xml.name();
            if (depth == 1 && !is(name, QLatin1String("RECIPES")) && !is(name, QLatin1String("RECIPE")))
                return RecipeReadResult::failure(QStringLiteral("not a BeerXML recipe file"));
            // A recipe is the root or a child of the root RECIPES.
            if (!recipe && depth <= 2 && is(name, QLatin1String("RECIPE"))) {
                recipes.append(RawRecipe{});
                recipe = &recipes.back();
                recipeDepth = depth;
                break;
            }
            if (!recipe)
                break;
            if (yeast && depth == yeastDepth + 1) {
                QString* field = is(name, QLatin1String("NAME"))               ? &yeast->name
                                 : is(name, QLatin1String("TYPE"))             ? &yeast->type
                                 : is(name, QLatin1String("FORM"))             ? &yeast->form
                                 : is(name, QLatin1String("AMOUNT"))           ? &yeast->amount
                                 : is(name, QLatin1String("AMOUNT_IS_WEIGHT")) ? &yeast->amountIsWeight
                                                                               : nullptr;
                if (field) {
                    keep(*field, xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement));
                    --depth;
                }
            } else if (depth == recipeDepth + 1) {
                QString* field = is(name, QLatin1String("NAME"))         ? &recipe->name
                                 : is(name, QLatin1String("BATCH_SIZE")) ? &recipe->batchSize
                                 : is(name, QLatin1String("OG"))         ? &recipe->og
                                 : is(name, QLatin1String("EST_OG"))     ? &recipe->estOg
                                                                         : nullptr;
                if (field) {
                    keep(*field, xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement));
                    --depth;
                } else {
                    inYeasts = is(name, QLatin1String("YEASTS"));
                }
            } else if (inYeasts && depth == recipeDepth + 2 && is(name, QLatin1String("YEAST"))) {
                recipe->yeasts.append(RawYeast{});
                yeast = &recipe->yeasts.back();
                yeastDepth = depth;
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            if (yeast && depth == yeastDepth)
                yeast = nullptr;
            else if (recipe && depth == recipeDepth + 1)
                inYeasts = false;
            else if (recipe && depth == recipeDepth)
                recipe = nullptr;
            --depth;
            break;
        default:
            break;
        }
    }

    switch (xml.error()) {
    case QXmlStreamReader::NoError:
        break;
    case QXmlStreamReader::PrematureEndOfDocumentError:
        return RecipeReadResult::failure(recipes.isEmpty() && depth == 0
                                             ? QStringLiteral("not a BeerXML recipe file")
                                             : QStringLiteral("the file ends early; it may be cut short"));
    default:
        return RecipeReadResult::failure(
            QStringLiteral("not well-formed XML (line %1: %2)").arg(xml.lineNumber()).arg(xml.errorString()));
    }
    return toRecipes(recipes);
}
