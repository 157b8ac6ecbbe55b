// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculator/recipe_dialogs.h"
#include "recipe/recipe.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <optional>

class QSortFilterProxyModel;
class QStandardItemModel;
class QTreeView;

// Which of the recipes in one file to brew: a table of each recipe's name,
// style, batch size, gravity and yeast, sortable by any column, the file's
// order until a column is chosen. Enter or a double click opens the recipe
// under the cursor, Escape cancels. Every text from the file is shown as
// plain text.
class RecipeChooser : public QDialog {
    Q_OBJECT
public:
    // Columns, left to right.
    enum Column { Name, Style, BatchSize, Gravity, Yeast, ColumnCount };

    // The batch sizes are shown in the choice's volume unit and the gravities
    // in its gravity unit, the calculator's.
    RecipeChooser(const RecipeDialogs::Choice& choice, QWidget* parent);

    // The recipe under the cursor, as its index in the file; none when the
    // table is empty.
    std::optional<int> chosen() const;

    QTreeView* table() const { return table_; }

    QSize sizeHint() const override;

private:
    QStandardItemModel* model_;
    QSortFilterProxyModel* sorted_;
    QTreeView* table_;
};
