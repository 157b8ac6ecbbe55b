// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/kept_list_screen.h"

#include "binding/kept_list_state.h"
#include "platform/form_kit.h"
#include "platform/navigator.h"
#include "platform/panel.h"
#include "platform/screen_page.h"
#include "platform/suffix_line_edit.h"
#include "platform/text_binding.h"
#include "platform/top_bar.h"
#include "platform/transient_message.h"

#include <QEvent>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Rows a list shows before it scrolls.
constexpr int kVisibleRows = 6;

} // namespace

KeptListScreen::KeptListScreen(Navigator& navigator, QWidget* parent)
    : QWidget(parent)
    , navigator_(navigator) {}

// The state and the list go with the screen's children, after this class
// has gone: nothing they say on the way may reach it.
KeptListScreen::~KeptListScreen() {
    if (kept_)
        disconnect(kept_, nullptr, this, nullptr);
    if (list_ && list_->selectionModel())
        disconnect(list_->selectionModel(), nullptr, this, nullptr);
}

Panel* KeptListScreen::addList(KeptListState* state, const ListTexts& texts, const ObjectNames& names, Rows rows) {
    kept_ = state;
    rows_ = rows;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    topBar_ = new TopBar(texts.title, TopBar::Leading::Back);
    page_ = new ScreenPage(topBar_, this);
    layout->addWidget(page_);

    Panel* panel = page_->addPanel();
    panel->setObjectName(names.listPanel);
    panel->addHeading(texts.heading, 18);
    panel->addText(texts.intro);
    loadProblem_ = FormKit::problemLine(panel);
    loadProblem_->setObjectName(names.loadProblem);
    panel->body()->addWidget(loadProblem_);
    empty_ = panel->addText(texts.empty);
    model_ = new QStandardItemModel(this);
    list_ = new QListView(panel);
    list_->setModel(model_);
    list_->setAccessibleName(texts.listName);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (rows == Rows::OneLine) {
        list_->setUniformItemSizes(true);
    } else {
        list_->setWordWrap(true);
        list_->setTextElideMode(Qt::ElideNone);
        list_->setSpacing(2);
        list_->viewport()->installEventFilter(this);
    }
    panel->body()->addWidget(list_);
    return panel;
}

void KeptListScreen::addListButtons(Panel* panel, const QString& add, const QString& edit, const QString& remove,
                                    const QString& editName, const QString& removeName) {
    add_ = new QPushButton(add, panel);
    edit_ = new QPushButton(edit, panel);
    remove_ = new QPushButton(remove, panel);
    edit_->setAccessibleName(editName);
    remove_->setAccessibleName(removeName);
}

Panel* KeptListScreen::addDraft(const QString& objectName, const QString& heading) {
    draft_ = page_->addPanel();
    draft_->setObjectName(objectName);
    draftHeading_ = draft_->addHeading(heading);
    return draft_;
}

void KeptListScreen::addTypedField(std::size_t index, QWidget* parent, QBoxLayout* into, const QString& caption,
                                   const QString& accessibleName, bool number, int maxLength, const QString& about) {
    Field shown;
    shown.index = index;
    shown.edit = FormKit::field(parent, into, caption, accessibleName, false);
    shown.edit->setInputMethodHints(number ? Qt::ImhFormattedNumbersOnly : Qt::ImhNone);
    shown.edit->setMaxLength(maxLength);
    if (!about.isEmpty())
        FormKit::describe(shown.edit, about);
    for (QLabel* label : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (label->buddy() == shown.edit)
            shown.caption = label;
    shown.problem = FormKit::problemLine(parent);
    into->insertWidget(into->indexOf(shown.edit) + 1, shown.problem);
    new TextBinding(shown.edit, &kept_->typedText(index));
    fields_.push_back(shown);
}

SuffixLineEdit* KeptListScreen::typedField(std::size_t index) const {
    for (const Field& field : fields_)
        if (field.index == index)
            return field.edit;
    return nullptr;
}

QLabel* KeptListScreen::typedCaption(std::size_t index) const {
    for (const Field& field : fields_)
        if (field.index == index)
            return field.caption;
    return nullptr;
}

void KeptListScreen::addDraftButtons(const QString& save, const QString& cancel) {
    QVBoxLayout* body = draft_->body();
    saveProblem_ = FormKit::problemLine(draft_);
    body->addWidget(saveProblem_);
    save_ = new QPushButton(save, draft_);
    cancel_ = new QPushButton(cancel, draft_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(save_);
    buttons->addWidget(cancel_);
    buttons->addStretch(1);
    body->addSpacing(8);
    body->addLayout(buttons);
}

void KeptListScreen::finish(TransientMessage& message) {
    KeptListState* state = kept_;
    connect(add_, &QPushButton::clicked, state, [this] {
        kept_->startNew();
        firstDraftField()->setFocus(Qt::OtherFocusReason);
    });
    connect(edit_, &QPushButton::clicked, state, [this] {
        if (const std::optional<std::size_t> row = chosenRow()) {
            kept_->startEditing(*row);
            firstDraftField()->setFocus(Qt::OtherFocusReason);
        }
    });
    connect(list_, &QListView::activated, state, [this](const QModelIndex& index) {
        kept_->startEditing(std::size_t(index.row()));
        firstDraftField()->setFocus(Qt::OtherFocusReason);
    });
    connect(remove_, &QPushButton::clicked, state, [this] {
        if (const std::optional<std::size_t> row = chosenRow())
            removeChosen(*row);
    });
    connect(save_, &QPushButton::clicked, state, [this] {
        if (onTop() && kept_->saveDraft())
            list_->setFocus(Qt::OtherFocusReason);
    });
    connect(cancel_, &QPushButton::clicked, state, [this] {
        kept_->cancelDraft();
        add_->setFocus(Qt::OtherFocusReason);
    });
    connect(list_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { _redraw(); });
    connect(topBar_, &TopBar::leadingTriggered, this, &KeptListScreen::_close);
    // The message belongs to the window and outlives this screen.
    connect(state, &KeptListState::messageShown, &message, &TransientMessage::showMessage);
    connect(state, &KeptListState::changed, this, &KeptListScreen::_redraw);
    connect(state, &KeptListState::draftStarted, this, &KeptListScreen::showDraft);

    state->load();
    _redraw();
}

void KeptListScreen::removeChosen(std::size_t row) {
    kept_->remove(row);
    list_->setFocus(Qt::OtherFocusReason);
}

void KeptListScreen::redrawChosen(std::optional<std::size_t>) {}

void KeptListScreen::redrawDraft() {}

bool KeptListScreen::onTop() const { return navigator_.top() == this; }

void KeptListScreen::_close() {
    if (onTop())
        navigator_.pop();
}

std::optional<std::size_t> KeptListScreen::chosenRow() const {
    const QModelIndex current = list_->currentIndex();
    if (!current.isValid() || std::size_t(current.row()) >= kept_->count())
        return std::nullopt;
    return std::size_t(current.row());
}

void KeptListScreen::fitList() {
    if (rows_ == Rows::OneLine) {
        const int rows = std::clamp(model_->rowCount(), 1, kVisibleRows);
        list_->setFixedHeight(std::max(list_->sizeHintForRow(0), 24) * rows + 2 * list_->frameWidth());
        return;
    }
    // The rows wrap to the list's width, so its height follows the width;
    // up to kVisibleRows it shows every row whole, with no bar of its own.
    list_->setVerticalScrollBarPolicy(model_->rowCount() > kVisibleRows ? Qt::ScrollBarAsNeeded
                                                                        : Qt::ScrollBarAlwaysOff);
    const int rows = std::min(model_->rowCount(), kVisibleRows);
    int height = 24;
    if (rows > 0) {
        // Laid out at the width it has now, each row as tall as its lines.
        list_->doItemsLayout();
        height = list_->visualRect(model_->index(rows - 1, 0)).bottom() + list_->verticalScrollBar()->value() +
                 list_->spacing() + 1;
    }
    list_->setFixedHeight(height + 2 * list_->frameWidth());
}

bool KeptListScreen::eventFilter(QObject* watched, QEvent* event) {
    if (list_ && watched == list_->viewport() && event->type() == QEvent::Resize)
        fitList();
    return QWidget::eventFilter(watched, event);
}

void KeptListScreen::_redraw() {
    const std::size_t count = kept_->count();
    const int current = list_->currentIndex().row();
    std::vector<Row> rows;
    rows.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        rows.push_back(row(i));
    // Rows change in place while their number stays, so the brewer's place
    // in the list, and what a screen reader holds of a row, stay while they
    // read it; the list is drawn anew only when rows come or go.
    const auto show = [](QStandardItem* item, const Row& shown) {
        if (item->text() != shown.text)
            item->setText(shown.text);
        if (item->toolTip() != shown.toolTip)
            item->setToolTip(shown.toolTip);
        if (item->data(Qt::AccessibleDescriptionRole).toString() != shown.description)
            item->setData(shown.description.isEmpty() ? QVariant() : QVariant(shown.description),
                          Qt::AccessibleDescriptionRole);
    };
    if (model_->rowCount() == int(count)) {
        for (std::size_t i = 0; i < count; ++i)
            show(model_->item(int(i)), rows[i]);
    } else {
        const QSignalBlocker quiet(list_->selectionModel());
        model_->clear();
        for (const Row& shown : rows) {
            auto* item = new QStandardItem;
            show(item, shown);
            model_->appendRow(item);
        }
        if (count > 0)
            list_->setCurrentIndex(model_->index(std::clamp(current, 0, int(count) - 1), 0));
    }
    fitList();
    list_->setVisible(count > 0);
    empty_->setVisible(count == 0 && kept_->canChange());
    const QString& problem = kept_->loadProblem();
    loadProblem_->setText(problem.isEmpty() ? QString() : loadProblemText(problem));
    loadProblem_->setVisible(!problem.isEmpty());
    const std::optional<std::size_t> chosen = chosenRow();
    add_->setEnabled(kept_->canChange());
    edit_->setEnabled(kept_->canChange() && chosen.has_value());
    remove_->setEnabled(kept_->canChange() && chosen.has_value());
    redrawChosen(chosen);

    draft_->setVisible(kept_->editing());
    save_->setEnabled(kept_->canChange());
    for (const Field& field : fields_)
        FormKit::markProblem(field.edit, field.problem, kept_->typedProblem(field.index));
    redrawDraft();
    saveProblem_->setText(kept_->saveProblem());
    saveProblem_->setVisible(!kept_->saveProblem().isEmpty());
}
