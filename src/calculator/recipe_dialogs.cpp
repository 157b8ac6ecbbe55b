// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/recipe_dialogs.h"

#include "platform/modal_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

void RecipeDialogs::askPath(QWidget* over, PathPicked done) {
    auto* dialog = new QFileDialog(over, QObject::tr("Open Recipe"),
                                   QStandardPaths::writableLocation(QStandardPaths::HomeLocation),
                                   QObject::tr(kFilter));
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    ModalDialog::openForFile(dialog, std::move(done));
}

void RecipeDialogs::askRecipe(QWidget* over, const QStringList& names, RecipePicked done) {
    auto* dialog = new QDialog(over);
    dialog->setWindowTitle(QObject::tr("Open Recipe"));
    auto* layout = new QVBoxLayout(dialog);
    auto* caption = new QLabel(QObject::tr("The file holds several recipes. Which one?"), dialog);
    caption->setTextFormat(Qt::PlainText);
    caption->setWordWrap(true);
    auto* list = new QListWidget(dialog);
    list->setAccessibleName(QObject::tr("Recipes in the file"));
    // List items draw their text as it is; a name can never become markup.
    list->addItems(names);
    list->setCurrentRow(0);
    caption->setBuddy(list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Open | QDialogButtonBox::Cancel, dialog);
    layout->addWidget(caption);
    layout->addWidget(list);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    QObject::connect(list, &QListWidget::itemActivated, dialog, &QDialog::accept);
    ModalDialog::open(dialog, [list, done = std::move(done)](int result) {
        if (!done)
            return;
        if (result == QDialog::Accepted && list->currentRow() >= 0)
            done(list->currentRow());
        else
            done(std::nullopt);
    });
}
