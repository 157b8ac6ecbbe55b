// SPDX-License-Identifier: GPL-3.0-or-later
#include "yeast_bank/yeast_bank_state.h"

#include "bank/jar_text.h"
#include "bank/yeast_bank_file.h"
#include "core/vocabulary.h"
#include "binding/locale_numbers.h"
#include "binding/translations.h"
#include "recipe/recipe_text.h"
#include "settings/local_day.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using tavrin::JarField;

std::size_t at(JarField field) {
    const auto& fields = YeastBankState::kTypedFields;
    return std::size_t(std::find(fields.begin(), fields.end(), field) - fields.begin());
}

QString problemText(JarField field, tavrin::FieldProblem problem) {
    return QString::fromStdString(tavrin::jarProblemText(field, problem));
}

} // namespace

YeastBankState::YeastBankState(TavrinState& batch, QObject* parent)
    : KeptListState(kTypedFields.size(), UnreadFile::GivesWay, parent)
    , batch_(&batch) {
    // The jars count their cells to the batch's today, which a new batch or
    // a new day moves.
    connect(&batch, &TavrinState::changed, this, &YeastBankState::changed);
}

std::int64_t YeastBankState::today() const {
    return LocalDay::startOf(batch_ ? batch_->batch().currentDate : TavrinState::systemClock());
}

QString YeastBankState::dayShown(std::int64_t microseconds) { return TavrinState::shownDay(microseconds); }

void YeastBankState::load() {
    const YeastBankFile::ReadResult read = YeastBankFile::read();
    bank_ = read.bank.value_or(tavrin::YeastBank{});
    setLoadProblem(read.bank ? QString() : read.error);
    cancelDraft();
    Q_EMIT changed();
}

QString YeastBankState::jarHeading(std::size_t index) const {
    if (index >= bank_.jars.size())
        return {};
    const tavrin::YeastJar& jar = bank_.jars[index];
    return JarText::heading(jar, dayShown(jar.date));
}

QString YeastBankState::jarCells(std::size_t index) const {
    if (index >= bank_.jars.size())
        return {};
    return JarText::cells(bank_.jars[index], today(), dayShown(today()));
}

QString YeastBankState::jarWarning(std::size_t index) const {
    if (index >= bank_.jars.size())
        return {};
    return JarText::generationWarning(bank_.jars[index], bank_.mostGenerations);
}

void YeastBankState::fillDraft(const tavrin::YeastJar& jar) {
    fillText(at(JarField::Generation), QLocale().toString(jar.generation));
    fillText(at(JarField::Volume), LocaleNumbers::input(jar.millilitres));
    fillText(at(JarField::Density), LocaleNumbers::input(jar.density));
    fillText(at(JarField::Trub), LocaleNumbers::input(jar.trubPercent));
    fillText(at(JarField::Note), QString::fromStdString(jar.note));
    product_ = QString::fromStdString(jar.product);
    date_ = LocalDay::of(jar.date);
}

void YeastBankState::fillNew() {
    // A jar harvested today from a batch of fresh yeast, at the slurry's
    // defaults; the brewer types what they measured.
    tavrin::YeastJar jar;
    jar.date = today();
    jar.generation = 1;
    jar.millilitres = tavrin::kDefaultSlurryMillilitres;
    fillDraft(jar);
}

void YeastBankState::fillKept(std::size_t index) { fillDraft(bank_.jars.at(index)); }

TextController& YeastBankState::draftText(JarField field) { return typedText(at(field)); }
const TextController& YeastBankState::draftText(JarField field) const { return typedText(at(field)); }

void YeastBankState::setDraftProduct(const QString& key) {
    if (key == product_)
        return;
    product_ = key;
    draftChanged();
}

void YeastBankState::setDraftDate(QDate date) {
    if (!date.isValid() || date == date_)
        return;
    date_ = date;
    touch(int(kTypedFields.size()));
    draftChanged();
}

std::optional<tavrin::YeastJar> YeastBankState::draftJar(std::vector<tavrin::JarProblem>* problems) const {
    tavrin::YeastJar jar;
    std::vector<tavrin::JarProblem> found;
    // Each number on its own, so every field says what it needs at once.
    const auto number = [&](JarField field) {
        const QString typed = typedText(at(field)).text().trimmed();
        std::optional<tavrin::FieldProblem> problem;
        const std::optional<double> read = typed.isEmpty() ? std::nullopt : LocaleNumbers::read(typed);
        if (typed.isEmpty())
            problem = tavrin::FieldProblem::Empty;
        else if (!read)
            problem = tavrin::FieldProblem::NotANumber;
        else
            problem = tavrin::jarNumberProblem(field, *read);
        if (problem) {
            found.push_back({field, *problem});
            return 0.0;
        }
        return *read;
    };
    jar.generation = int(number(JarField::Generation));
    jar.millilitres = number(JarField::Volume);
    jar.density = number(JarField::Density);
    jar.trubPercent = number(JarField::Trub);
    jar.product = product_.toStdString();
    jar.note = RecipeText::oneLine(draftText(JarField::Note).text().trimmed(), YeastBankFile::kMaxNote).toStdString();
    jar.date = LocalDay::midnight(date_);
    if (!date_.isValid())
        found.push_back({JarField::Date, tavrin::FieldProblem::Empty});
    else if (found.empty())
        found = tavrin::jarProblems(jar, today());
    else if (jar.date > today())
        found.push_back({JarField::Date, tavrin::FieldProblem::InFuture});
    if (problems)
        *problems = found;
    if (!found.empty())
        return std::nullopt;
    return jar;
}

QString YeastBankState::draftProblem(JarField field) const {
    const int index = field == JarField::Date ? int(kTypedFields.size()) : int(at(field));
    if (!showsProblem(index))
        return {};
    std::vector<tavrin::JarProblem> problems;
    draftJar(&problems);
    for (const tavrin::JarProblem& problem : problems)
        if (problem.field == field)
            return problemText(field, problem.problem);
    return {};
}

QString YeastBankState::draftCells() const {
    const std::optional<tavrin::YeastJar> jar = draftJar(nullptr);
    if (!jar)
        return tr("Viable cells: none until the fields are right");
    return JarText::cells(*jar, today(), dayShown(today()));
}

bool YeastBankState::write(const tavrin::YeastBank& bank) {
    QString error;
    QString aside;
    if (!YeastBankFile::write(bank, &error, &aside)) {
        setSaveProblem(RecipeText::message(error));
        Q_EMIT messageShown(saveProblem());
        Q_EMIT changed();
        return false;
    }
    bank_ = bank;
    if (!aside.isEmpty()) {
        // Said with what was done, where the brewer finds the jars the
        // unread file held.
        keptAside_ = tr("The unread yeast bank was kept aside as \u201c%1\u201d.").arg(QFileInfo(aside).fileName());
        setLoadProblem(QString());
    }
    return true;
}

QString YeastBankState::withKeptAside(const QString& message) {
    return QStringList{message, std::exchange(keptAside_, QString())}.join(QLatin1Char(' ')).trimmed();
}

void YeastBankState::say(const QString& message) {
    if (const QString said = withKeptAside(message); !said.isEmpty())
        Q_EMIT messageShown(said);
}

QString YeastBankState::refusal() const {
    if (!draftJar(nullptr))
        return tr("Not kept: a field above says what it needs.");
    const std::optional<std::size_t> replacing = editedIndex();
    if ((!replacing || *replacing >= bank_.jars.size()) && bank_.jars.size() >= std::size_t(YeastBankFile::kMaxJars))
        return Translations::counted("YeastBankState", "Not kept: the yeast bank holds %n jars, the most it takes.", "Not kept: the yeast bank holds %n jar, the most it takes.", YeastBankFile::kMaxJars);
    return {};
}

std::optional<QString> YeastBankState::writeDraft(std::optional<std::size_t> replacing) {
    const std::optional<tavrin::YeastJar> jar = draftJar(nullptr);
    if (!jar)
        return std::nullopt;
    tavrin::YeastBank bank = bank_;
    if (replacing && *replacing < bank.jars.size())
        bank.jars[*replacing] = *jar;
    else
        bank.jars.push_back(*jar);
    if (!write(bank))
        return std::nullopt;
    return withKeptAside(tr("Kept in the yeast bank: %1.").arg(JarText::heading(*jar, dayShown(jar->date))));
}

std::optional<QString> YeastBankState::writeWithout(std::size_t index) {
    tavrin::YeastBank bank = bank_;
    const tavrin::YeastJar gone = bank.jars.at(index);
    bank.jars.erase(bank.jars.begin() + std::ptrdiff_t(index));
    if (!write(bank))
        return std::nullopt;
    return withKeptAside(tr("Removed from the yeast bank: %1.").arg(JarText::heading(gone, dayShown(gone.date))));
}

bool YeastBankState::useInBatch(std::size_t index) {
    if (index >= bank_.jars.size() || !batch_)
        return false;
    const tavrin::YeastJar& jar = bank_.jars[index];
    if (!batch_->addSource(tavrin::jarSource(jar, JarText::ageing(jar), bank_.mostGenerations))) {
        Q_EMIT messageShown(tr("The planner holds no more yeast on hand."));
        return false;
    }
    Q_EMIT messageShown(tr("Added to the yeast on hand: %1.").arg(JarText::heading(jar, dayShown(jar.date))));
    return true;
}

void YeastBankState::setMostGenerations(int generations) {
    if (generations == bank_.mostGenerations || tavrin::jarNumberProblem(JarField::MostGenerations, generations))
        return;
    tavrin::YeastBank bank = bank_;
    bank.mostGenerations = generations;
    if (write(bank) && !keptAside_.isEmpty())
        say(QString());
    Q_EMIT changed();
}
