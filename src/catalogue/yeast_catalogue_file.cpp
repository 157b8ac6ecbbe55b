// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/yeast_catalogue_file.h"

#include "recipe/recipe_file.h"
#include "recipe/recipe_text.h"
#include "settings/folder_locator.h"
#include "settings/store_back_end.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QStringList>

#include <cmath>
#include <string>
#include <unordered_set>

namespace {

using tavrin::YeastProduct;

constexpr qsizetype kMaxText = 300;

using Bounds = tavrin::ProductBounds;
constexpr const Bounds& kSachetGrams = tavrin::kSachetGramBounds;
constexpr const Bounds& kAttenuation = tavrin::kAttenuationBounds;
constexpr const Bounds& kCelsius = tavrin::kCelsiusBounds;
constexpr const Bounds& kWaterPerGram = tavrin::kWaterPerGramBounds;
constexpr const Bounds& kMinutes = tavrin::kRehydrationMinuteBounds;

QString number(double value) { return QString::number(value, 'g', 10); }

// Reads one row; an empty answer when it is complete, else its problem.
class RowReader {
public:
    RowReader(const QJsonObject& row, const QJsonObject* sources)
        : row_(row)
        , sources_(sources) {}

    QString text(const char* key, std::string& into, bool required) {
        const QJsonValue value = row_.value(QLatin1String(key));
        if (value.isUndefined() && !required)
            return {};
        if (!value.isString() || value.toString().size() > kMaxText || (required && value.toString().trimmed().isEmpty()))
            return QCoreApplication::translate("YeastCatalogueFile", "\"%1\" is not a text of 1 to %2 characters").arg(QLatin1String(key)).arg(kMaxText);
        into = RecipeText::oneLine(value.toString(), kMaxText).toStdString();
        return {};
    }

    // A source is a key of the file's "sources" in the shipped file, the
    // brewer's own words in theirs.
    QString source(const QJsonObject& object, const QString& what, std::string& into) {
        const QJsonValue value = object.value(QLatin1String("source"));
        if (!value.isString() || value.toString().trimmed().isEmpty() || value.toString().size() > kMaxText)
            return QCoreApplication::translate("YeastCatalogueFile", "%1 has no source").arg(what);
        if (sources_) {
            const QJsonObject cited = sources_->value(value.toString()).toObject();
            if (cited.isEmpty())
                return QCoreApplication::translate("YeastCatalogueFile", "%1 names the source \"%2\", which the file does not list").arg(what, value.toString());
            into = (cited.value(QLatin1String("publisher")).toString() + QStringLiteral(", ") +
                    cited.value(QLatin1String("url")).toString() + QStringLiteral(" (read ") +
                    cited.value(QLatin1String("read")).toString() + QStringLiteral(")"))
                       .toStdString();
        } else {
            into = RecipeText::oneLine(value.toString(), kMaxText).toStdString();
        }
        return {};
    }

    QString value(const QJsonObject& object, const QString& what, Bounds bounds, double& into) {
        const QJsonValue value = object.value(QLatin1String("value"));
        const double read = value.toDouble(std::nan(""));
        if (!value.isDouble() || !std::isfinite(read))
            return QCoreApplication::translate("YeastCatalogueFile", "%1 is not a number").arg(what);
        if (read < bounds.least || read > bounds.most)
            return QCoreApplication::translate("YeastCatalogueFile", "%1 is %2, outside %3 to %4").arg(what, number(read), number(bounds.least), number(bounds.most));
        into = read;
        return {};
    }

    QString range(const char* key, const QString& what, Bounds bounds, std::optional<tavrin::Range>& into,
                  std::string& sourceInto) {
        const QJsonValue value = row_.value(QLatin1String(key));
        if (value.isUndefined())
            return {};
        const QJsonObject object = value.toObject();
        const double lowest = object.value(QLatin1String("lowest")).toDouble(std::nan(""));
        const double highest = object.value(QLatin1String("highest")).toDouble(std::nan(""));
        if (!tavrin::rangeWithin({lowest, highest}, bounds))
            return QCoreApplication::translate("YeastCatalogueFile", "%1 is not a range within %2 to %3").arg(what, number(bounds.least), number(bounds.most));
        into = tavrin::Range{lowest, highest};
        return source(object, what, sourceInto);
    }

    const QJsonObject& row() const { return row_; }

private:
    QJsonObject row_;
    const QJsonObject* sources_;
};

QString readProduct(const QJsonValue& value, const QJsonObject* sources, YeastProduct& product) {
    if (!value.isObject())
        return QCoreApplication::translate("YeastCatalogueFile", "is not an object");
    RowReader reader(value.toObject(), sources);
    const QJsonObject& row = reader.row();
    std::string form;
    for (QString problem : {reader.text("laboratory", product.laboratory, true),
                            reader.text("productId", product.productId, false),
                            reader.text("name", product.name, true), reader.text("form", form, true),
                            reader.text("fermentationType", product.fermentationType, true)})
        if (!problem.isEmpty())
            return problem;
    const tavrin::YeastFormRow* formRow = tavrin::findYeastForm(form);
    if (!formRow)
        return QCoreApplication::translate("YeastCatalogueFile", "has the form \"%1\", which is not one of liquidPack, vial, pouch, dry, slurry")
            .arg(QString::fromStdString(form));
    product.form = formRow->form;
    if (!tavrin::findFermentationType(product.fermentationType))
        return QCoreApplication::translate("YeastCatalogueFile", "has the fermentation type \"%1\", which is not Ale, Hybrid or Lager")
            .arg(QString::fromStdString(product.fermentationType));

    const QJsonObject cells = row.value(QLatin1String("cells")).toObject();
    if (cells.isEmpty())
        return QCoreApplication::translate("YeastCatalogueFile", "has no \"cells\"");
    if (QString problem = reader.value(cells, QCoreApplication::translate("YeastCatalogueFile", "its cell count"), tavrin::cellBounds(product.form), product.cells); !problem.isEmpty())
        return problem;
    product.cellsFromDefault = cells.value(QLatin1String("default")).toBool(false);
    if (product.cellsFromDefault) {
        // A default says so, and is the form's own.
        const QString note = cells.value(QLatin1String("note")).toString();
        if (note.trimmed().isEmpty() || note.size() > kMaxText)
            return QCoreApplication::translate("YeastCatalogueFile", "takes its form's default count without a note saying so");
        if (product.cells != formRow->defaultCells)
            return QCoreApplication::translate("YeastCatalogueFile", "calls %1 its form's default, which is %2").arg(number(product.cells), number(formRow->defaultCells));
        product.cellsSource = note.toStdString();
    } else if (QString problem = reader.source(cells, QCoreApplication::translate("YeastCatalogueFile", "its cell count"), product.cellsSource); !problem.isEmpty()) {
        return problem;
    }

    const QJsonValue sachet = row.value(QLatin1String("sachetGrams"));
    if (!sachet.isUndefined()) {
        double grams = 0.0;
        if (QString problem = reader.value(sachet.toObject(), QCoreApplication::translate("YeastCatalogueFile", "its sachet"), kSachetGrams, grams); !problem.isEmpty())
            return problem;
        if (QString problem = reader.source(sachet.toObject(), QCoreApplication::translate("YeastCatalogueFile", "its sachet"), product.sachetSource); !problem.isEmpty())
            return problem;
        product.sachetGrams = grams;
    } else if (product.form == tavrin::YeastForm::Dry && sources) {
        return QCoreApplication::translate("YeastCatalogueFile", "is dry yeast without its sachet's size");
    }

    std::string profile;
    if (QString problem = reader.range("attenuation", QCoreApplication::translate("YeastCatalogueFile", "its attenuation"), kAttenuation, product.attenuation, profile);
        !problem.isEmpty())
        return problem;
    if (QString problem =
            reader.range("temperatureCelsius", QCoreApplication::translate("YeastCatalogueFile", "its temperature range"), kCelsius, product.temperature, profile);
        !problem.isEmpty())
        return problem;
    product.profileSource = profile;

    const QJsonObject ageing = row.value(QLatin1String("ageing")).toObject();
    const tavrin::AgeingModelRow* model =
        tavrin::findAgeingModel(ageing.value(QLatin1String("model")).toString().toStdString());
    if (!model)
        return QCoreApplication::translate("YeastCatalogueFile", "has no known ageing model");
    product.ageing = model->model;
    product.ageingNote = RecipeText::oneLine(ageing.value(QLatin1String("note")).toString(), kMaxText).toStdString();

    const QJsonValue rehydration = row.value(QLatin1String("rehydration"));
    if (!rehydration.isUndefined()) {
        const QJsonObject step = rehydration.toObject();
        tavrin::Rehydration read;
        const auto field = [&](const char* key, Bounds bounds, double& into) -> QString {
            const double value = step.value(QLatin1String(key)).toDouble(std::nan(""));
            if (!(value >= bounds.least && value <= bounds.most))
                return QCoreApplication::translate("YeastCatalogueFile", "its rehydration's \"%1\" is not a number from %2 to %3")
                    .arg(QLatin1String(key), number(bounds.least), number(bounds.most));
            into = value;
            return {};
        };
        for (QString problem : {field("waterPerGram", kWaterPerGram, read.waterPerGram),
                                field("lowestCelsius", kCelsius, read.lowestCelsius),
                                field("highestCelsius", kCelsius, read.highestCelsius),
                                field("minutes", kMinutes, read.minutes),
                                reader.source(step, QCoreApplication::translate("YeastCatalogueFile", "its rehydration"), read.source)})
            if (!problem.isEmpty())
                return problem;
        if (read.lowestCelsius > read.highestCelsius)
            return QCoreApplication::translate("YeastCatalogueFile", "its rehydration's temperatures are the wrong way round");
        product.rehydration = read;
    }
    return {};
}

QString couldNotRead(const QString& path, const QString& problem) {
    return QCoreApplication::translate("YeastCatalogueFile", "The yeast catalogue \"%1\" was not read: %2").arg(QFileInfo(path).fileName(), problem);
}

YeastCatalogueFile::ReadResult parse(const QByteArray& bytes, bool shipped, const QString& path) {
    YeastCatalogueFile::ReadResult result;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        result.error = couldNotRead(path, QCoreApplication::translate("YeastCatalogueFile", "not JSON at offset %1: %2").arg(parseError.offset).arg(parseError.errorString()));
        return result;
    }
    const QJsonObject object = document.object();
    const QLatin1String format(shipped ? YeastCatalogueFile::kFormat : YeastCatalogueFile::kOwnFormat);
    if (object.value(QLatin1String("format")).toString() != format) {
        result.error = couldNotRead(path, QCoreApplication::translate("YeastCatalogueFile", "not a yeast catalogue"));
        return result;
    }
    if (object.value(QLatin1String("version")).toInt(-1) != YeastCatalogueFile::kVersion) {
        result.error = couldNotRead(path, QCoreApplication::translate("YeastCatalogueFile", "its version is not %1").arg(YeastCatalogueFile::kVersion));
        return result;
    }
    tavrin::YeastCatalogue catalogue;
    catalogue.version = YeastCatalogueFile::kVersion;
    const QJsonObject sources = object.value(QLatin1String("sources")).toObject();
    if (shipped) {
        for (auto it = sources.begin(); it != sources.end(); ++it) {
            const QJsonObject source = it.value().toObject();
            for (const char* key : {"publisher", "url", "read", "says"})
                if (source.value(QLatin1String(key)).toString().trimmed().isEmpty()) {
                    result.error = couldNotRead(path, QCoreApplication::translate("YeastCatalogueFile", "the source \"%1\" has no \"%2\"").arg(it.key(), QLatin1String(key)));
                    return result;
                }
        }
        for (const QJsonValue lab : object.value(QLatin1String("laboratories")).toArray()) {
            tavrin::YeastCatalogue::Laboratory read;
            read.name = lab.toObject().value(QLatin1String("name")).toString().toStdString();
            for (const QJsonValue alias : lab.toObject().value(QLatin1String("aliases")).toArray())
                read.aliases.push_back(alias.toString().toStdString());
            if (read.name.empty()) {
                result.error = couldNotRead(path, QCoreApplication::translate("YeastCatalogueFile", "a laboratory has no name"));
                return result;
            }
            catalogue.laboratories.push_back(std::move(read));
        }
    }
    const QJsonArray rows = object.value(QLatin1String("products")).toArray();
    if (!shipped && rows.size() > YeastCatalogueFile::kMaxOwnProducts) {
        result.error = couldNotRead(path, QCoreApplication::translate("YeastCatalogueFile", "it holds more than %1 products").arg(YeastCatalogueFile::kMaxOwnProducts));
        return result;
    }
    // Every key seen so far, so a product listed twice is found without
    // going through all the products before it for each one.
    std::unordered_set<std::string> keys;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        YeastProduct product;
        product.own = !shipped;
        if (const QString problem = readProduct(rows.at(i), shipped ? &sources : nullptr, product); !problem.isEmpty()) {
            result.error = couldNotRead(path, QCoreApplication::translate("YeastCatalogueFile", "product %1 %2").arg(i + 1).arg(problem));
            return result;
        }
        if (!keys.insert(tavrin::productKey(product)).second) {
            result.error = couldNotRead(path, QCoreApplication::translate("YeastCatalogueFile", "product %1, %2, is listed twice")
                                                  .arg(i + 1)
                                                  .arg(QString::fromStdString(tavrin::productDisplayName(product))));
            return result;
        }
        if (shipped && !catalogue.laboratories.empty() &&
            std::none_of(catalogue.laboratories.begin(), catalogue.laboratories.end(),
                         [&](const auto& lab) { return lab.name == product.laboratory; })) {
            result.error = couldNotRead(path, QCoreApplication::translate("YeastCatalogueFile", "product %1 names the laboratory \"%2\", which the file does not list")
                                                  .arg(i + 1)
                                                  .arg(QString::fromStdString(product.laboratory)));
            return result;
        }
        catalogue.products.push_back(std::move(product));
    }
    if (shipped && catalogue.products.empty()) {
        result.error = couldNotRead(path, QCoreApplication::translate("YeastCatalogueFile", "it lists no products"));
        return result;
    }
    result.catalogue = std::move(catalogue);
    return result;
}

YeastCatalogueFile::ReadResult readFile(const QString& path, bool shipped, bool missingIsEmpty) {
    if (missingIsEmpty && !QFileInfo::exists(path)) {
        YeastCatalogueFile::ReadResult empty;
        empty.catalogue = tavrin::YeastCatalogue{YeastCatalogueFile::kVersion, {}, {}};
        return empty;
    }
    QString problem;
    const std::optional<QByteArray> bytes = RecipeFile::readRegularFile(
        path, YeastCatalogueFile::kMaxBytes, QCoreApplication::translate("YeastCatalogueFile", "the file is larger than 4 MiB, too large for a yeast catalogue"), &problem);
    if (!bytes)
        return {std::nullopt, couldNotRead(path, problem)};
    return parse(*bytes, shipped, path);
}

QJsonObject productToJson(const YeastProduct& product) {
    QJsonObject row;
    row.insert(QStringLiteral("laboratory"), QString::fromStdString(product.laboratory));
    row.insert(QStringLiteral("productId"), QString::fromStdString(product.productId));
    row.insert(QStringLiteral("name"), QString::fromStdString(product.name));
    row.insert(QStringLiteral("form"), QLatin1String(tavrin::yeastFormRow(product.form).id.data(),
                                                     qsizetype(tavrin::yeastFormRow(product.form).id.size())));
    row.insert(QStringLiteral("fermentationType"), QString::fromStdString(product.fermentationType));
    row.insert(QStringLiteral("cells"), QJsonObject{{QStringLiteral("value"), product.cells},
                                                     {QStringLiteral("source"), QString::fromStdString(product.cellsSource)}});
    if (product.sachetGrams)
        row.insert(QStringLiteral("sachetGrams"),
                   QJsonObject{{QStringLiteral("value"), *product.sachetGrams},
                               {QStringLiteral("source"), QString::fromStdString(product.sachetSource.empty() ? product.cellsSource : product.sachetSource)}});
    const std::string_view model = tavrin::ageingModelRow(product.ageing).id;
    QJsonObject ageing{{QStringLiteral("model"), QString::fromLatin1(model.data(), qsizetype(model.size()))}};
    if (!product.ageingNote.empty())
        ageing.insert(QStringLiteral("note"), QString::fromStdString(product.ageingNote));
    row.insert(QStringLiteral("ageing"), ageing);
    // What a product copied from the shipped file brings along, each with
    // the source it was read from.
    const QString profileSource = QString::fromStdString(product.profileSource);
    const auto range = [&](const char* key, const std::optional<tavrin::Range>& value) {
        if (value && !profileSource.isEmpty())
            row.insert(QLatin1String(key), QJsonObject{{QStringLiteral("lowest"), value->lowest},
                                                       {QStringLiteral("highest"), value->highest},
                                                       {QStringLiteral("source"), profileSource}});
    };
    range("attenuation", product.attenuation);
    range("temperatureCelsius", product.temperature);
    if (product.rehydration && !product.rehydration->source.empty())
        row.insert(QStringLiteral("rehydration"),
                   QJsonObject{{QStringLiteral("waterPerGram"), product.rehydration->waterPerGram},
                               {QStringLiteral("lowestCelsius"), product.rehydration->lowestCelsius},
                               {QStringLiteral("highestCelsius"), product.rehydration->highestCelsius},
                               {QStringLiteral("minutes"), product.rehydration->minutes},
                               {QStringLiteral("source"), QString::fromStdString(product.rehydration->source)}});
    return row;
}

} // namespace

YeastCatalogueFile::ReadResult YeastCatalogueFile::parseShipped(const QByteArray& bytes) {
    return parse(bytes, true, QStringLiteral("yeast-catalogue.json"));
}

YeastCatalogueFile::ReadResult YeastCatalogueFile::parseOwn(const QByteArray& bytes) {
    return parse(bytes, false, QStringLiteral("own-yeasts.json"));
}

QByteArray YeastCatalogueFile::encodeOwn(const std::vector<tavrin::YeastProduct>& products) {
    QJsonArray rows;
    for (const YeastProduct& product : products)
        rows.append(productToJson(product));
    const QJsonObject object{{QStringLiteral("format"), QLatin1String(kOwnFormat)},
                             {QStringLiteral("version"), kVersion},
                             {QStringLiteral("products"), rows}};
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

QString YeastCatalogueFile::shippedPath() {
    return QDir(QCoreApplication::applicationDirPath())
        .absoluteFilePath(QStringLiteral("../share/orvanel-tavrin/yeast-catalogue.json"));
}

std::optional<QString> YeastCatalogueFile::ownPath() {
    const std::optional<QString> folder = FolderLocator::applicationDataFolder();
    if (!folder)
        return std::nullopt;
    return QDir(*folder).filePath(QStringLiteral("own-yeasts.json"));
}

YeastCatalogueFile::ReadResult YeastCatalogueFile::readShipped() { return readFile(shippedPath(), true, false); }

YeastCatalogueFile::ReadResult YeastCatalogueFile::readOwn() {
    const std::optional<QString> path = ownPath();
    if (!path)
        return {tavrin::YeastCatalogue{kVersion, {}, {}}, {}};
    return readFile(*path, false, true);
}

bool YeastCatalogueFile::writeOwn(const std::vector<tavrin::YeastProduct>& products, QString* error) {
    const std::optional<QString> path = ownPath();
    if (!path) {
        *error = QCoreApplication::translate("YeastCatalogueFile", "Your yeasts were not saved: no data folder was found.");
        return false;
    }
    const QByteArray bytes = encodeOwn(products);
    // What would not be read back is never written.
    if (const ReadResult back = parseOwn(bytes); !back.catalogue) {
        *error = back.error;
        return false;
    }
    if (!QDir().mkpath(QFileInfo(*path).absolutePath())) {
        *error = QCoreApplication::translate("YeastCatalogueFile", "Your yeasts were not saved: the data folder could not be made.");
        return false;
    }
    QString problem;
    if (!StoreBackEnd::writeFileAtomically(*path, bytes, &problem)) {
        *error = QCoreApplication::translate("YeastCatalogueFile", "Your yeasts were not saved: %1").arg(problem);
        return false;
    }
    return true;
}

namespace {
struct Shared {
    bool read = false;
    tavrin::YeastCatalogue catalogue;
    QStringList problems;
};
Shared& shared() {
    static Shared state;
    return state;
}
} // namespace

void YeastCatalogueFile::reload() {
    Shared& state = ::shared();
    state = Shared{};
    state.read = true;
    ReadResult shipped = readShipped();
    if (shipped.catalogue)
        state.catalogue = std::move(*shipped.catalogue);
    else
        state.problems << shipped.error;
    ReadResult own = readOwn();
    if (own.catalogue) {
        // The brewer's own stand beside the shipped ones; one of the same key
        // is the brewer's correction and takes its place.
        for (YeastProduct& product : own.catalogue->products) {
            auto& products = state.catalogue.products;
            const std::string key = tavrin::productKey(product);
            auto same = std::find_if(products.begin(), products.end(),
                                     [&](const YeastProduct& p) { return tavrin::productKey(p) == key; });
            if (same != products.end())
                *same = std::move(product);
            else
                products.push_back(std::move(product));
        }
    } else {
        state.problems << own.error;
    }
}

const tavrin::YeastCatalogue& YeastCatalogueFile::shared() {
    if (!::shared().read)
        reload();
    return ::shared().catalogue;
}

const QStringList& YeastCatalogueFile::problems() {
    shared();
    return ::shared().problems;
}
