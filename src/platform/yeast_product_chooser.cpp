// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/yeast_product_chooser.h"

#include "platform/form_kit.h"

#include "binding/locale_numbers.h"
#include "binding/translations.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kKeyRole = Qt::UserRole + 1;
// A list longer than this helps nobody find a product; typing narrows it.
constexpr int kMostShown = 60;
constexpr int kVisibleRows = 6;

QString describe(const tavrin::YeastProduct& product) {
    const QString form = Translations::coreText(tavrin::kVocabularyContext, tavrin::yeastFormRow(product.form).displayText);
    QString type = Translations::coreText(tavrin::kVocabularyContext, product.fermentationType);
    // What the maker gives beside the count, where it gives it.
    if (const std::string profile = tavrin::productProfile(product, LocaleNumbers::decimalPoint()); !profile.empty())
        type += QStringLiteral(", ") + QString::fromStdString(profile);
    // The brewer's own say so, since one may stand in for a shipped product.
    if (product.own)
        return YeastProductChooser::tr("%1, %2, one of your own").arg(form, type);
    return QStringLiteral("%1, %2").arg(form, type);
}

bool isEnter(const QKeyEvent* key) { return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter; }

} // namespace

YeastProductChooser::YeastProductChooser(const tavrin::YeastCatalogue& catalogue, QWidget* parent,
                                         std::function<bool(const tavrin::YeastProduct&)> accepts)
    : YeastProductChooser([&catalogue]() -> const tavrin::YeastCatalogue& { return catalogue; }, parent,
                          std::move(accepts)) {}

YeastProductChooser::YeastProductChooser(Catalogue catalogue, QWidget* parent,
                                         std::function<bool(const tavrin::YeastProduct&)> accepts)
    : QWidget(parent)
    , catalogue_(std::move(catalogue))
    , accepts_(std::move(accepts)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    edit_ = new QLineEdit(this);
    edit_->setPlaceholderText(tr("Custom: type a name, maker or number"));
    edit_->setClearButtonEnabled(true);
    edit_->setMinimumHeight(34); // as tall as the lists and fields around it
    own_ = new QPushButton(tr("Own Yeasts\u2026"), this);
    own_->setToolTip(tr("Add or change your own yeast products"));
    own_->setAccessibleName(own_->text());
    own_->setAccessibleDescription(own_->toolTip());
    own_->setMinimumHeight(34);
    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    row->addWidget(edit_, 1);
    row->addWidget(own_);
    layout->addLayout(row);
    setFocusProxy(edit_);

    model_ = new QStandardItemModel(this);
    list_ = new QListView(this);
    list_->setModel(model_);
    list_->setAccessibleName(tr("Yeast products"));
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setUniformItemSizes(true);
    list_->hide();
    layout->addWidget(list_);

    edit_->installEventFilter(this);
    list_->installEventFilter(this);
    connect(edit_, &QLineEdit::textEdited, this, [this](const QString& typed) {
        if (typed.trimmed().isEmpty()) {
            list_->hide();
            return;
        }
        refill(typed);
        // The first product, not "Custom", is where Down lands.
        list_->setCurrentIndex(model_->index(model_->rowCount() > 1 ? 1 : 0, 0));
        list_->setFixedHeight(list_->sizeHintForRow(0) * std::min(model_->rowCount(), kVisibleRows) +
                              2 * list_->frameWidth());
        list_->show();
    });
    connect(own_, &QPushButton::clicked, this, &YeastProductChooser::ownProductsAsked);
    connect(list_, &QListView::clicked, this, [this](const QModelIndex& index) { take(index.data(kKeyRole).toString()); });
    // An emptied field is "Custom" at once.
    connect(edit_, &QLineEdit::editingFinished, this, [this] {
        if (edit_->text().trimmed().isEmpty() && !shownKey_.isEmpty())
            take(QString());
    });
    showProduct(QString());
}

// The field outlives this part of the object while QWidget deletes its
// children, and losing focus then finishes its editing: its signals must no
// longer reach a chooser that is already gone.
YeastProductChooser::~YeastProductChooser() {
    edit_->disconnect(this);
    list_->disconnect(this);
    own_->disconnect(this);
    edit_->removeEventFilter(this);
    list_->removeEventFilter(this);
}

QString YeastProductChooser::shownName(const tavrin::YeastProduct* product) {
    return product ? QString::fromStdString(tavrin::productDisplayName(*product)) : tr("Custom");
}

void YeastProductChooser::setAccessibleName(const QString& name) {
    edit_->setAccessibleName(name);
    QWidget::setAccessibleName(name);
}

bool YeastProductChooser::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (watched == edit_ && list_->isVisible()) {
        if (key->key() == Qt::Key_Down) {
            list_->setFocus(Qt::TabFocusReason);
            return true;
        }
        if (isEnter(key)) {
            take(list_->currentIndex().data(kKeyRole).toString());
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            close();
            return true;
        }
    }
    if (watched == list_) {
        if (isEnter(key)) {
            // Back in the field first, so whoever hears the choice may move
            // the focus on to what it changed.
            edit_->setFocus(Qt::OtherFocusReason);
            take(list_->currentIndex().data(kKeyRole).toString());
            return true;
        }
        if (key->key() == Qt::Key_Escape || (key->key() == Qt::Key_Up && list_->currentIndex().row() <= 0)) {
            edit_->setFocus(Qt::OtherFocusReason);
            if (key->key() == Qt::Key_Escape)
                close();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QString YeastProductChooser::listedName(const tavrin::YeastProduct& product) const {
    const std::string name = tavrin::productDisplayName(product);
    const bool shared = std::any_of(catalogue().products.begin(), catalogue().products.end(),
                                    [&](const tavrin::YeastProduct& other) {
                                        return &other != &product && tavrin::productDisplayName(other) == name;
                                    });
    if (!shared)
        return shownName(&product);
    return QStringLiteral("%1 (%2)").arg(shownName(&product),
                             Translations::coreText(tavrin::kVocabularyContext, tavrin::yeastFormRow(product.form).displayText));
}

void YeastProductChooser::refill(const QString& typed) {
    model_->clear();
    auto* custom = new QStandardItem(tr("Custom"));
    custom->setData(QString(), kKeyRole);
    custom->setToolTip(tr("No product: the fields as you type them"));
    model_->appendRow(custom);
    int shown = 0;
    for (const tavrin::YeastProduct* product : tavrin::filterProducts(catalogue(), typed.toStdString())) {
        if (accepts_ && !accepts_(*product))
            continue;
        if (++shown > kMostShown)
            break;
        auto* item = new QStandardItem(listedName(*product));
        item->setData(QString::fromStdString(tavrin::productKey(*product)), kKeyRole);
        item->setToolTip(describe(*product));
        model_->appendRow(item);
    }
}

void YeastProductChooser::take(const QString& key) {
    list_->hide();
    showProduct(key);
    Q_EMIT productChosen(key);
}

void YeastProductChooser::close() {
    list_->hide();
    showProduct(shownKey_);
}

void YeastProductChooser::showProduct(const QString& key) {
    shownKey_ = key;
    // The brewer's typing is left alone while the list is open.
    if (list_->isVisible())
        return;
    const tavrin::YeastProduct* product = key.isEmpty() ? nullptr : catalogue().find(key.toStdString());
    QString text;
    QString about = tr("No product: the fields as you type them");
    if (product) {
        text = listedName(*product);
        about = describe(*product);
    } else if (!key.isEmpty()) {
        // The batch still names a product the catalogue no longer holds (the
        // brewer's own, since removed): named as the batch has it, not as
        // "Custom", since its figures are still that product's.
        text = QString::fromStdString(tavrin::removedProductName(key.toStdString()));
        about = tr("No longer among the products: the batch keeps its figures. Pick another product, or change them.");
    }
    if (edit_->text() != text)
        edit_->setText(text);
    FormKit::setToolTip(edit_, about);
    FormKit::setDescription(edit_, about);
}
