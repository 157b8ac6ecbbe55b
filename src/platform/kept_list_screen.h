// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

#include <cstddef>
#include <optional>
#include <vector>

class KeptListState;
class Navigator;
class Panel;
class QBoxLayout;
class QLabel;
class QListView;
class QPushButton;
class QStandardItemModel;
class ScreenPage;
class SuffixLineEdit;
class TransientMessage;

// A screen of a list the brewer keeps (their yeast products, their jars):
// the list with its buttons, and a panel for the draft that adds or changes
// one entry, all drawn from a KeptListState. A screen builds its parts in
// the order they are read, with the pieces here for what every such list
// has, so the keyboard and screen readers meet them in that order; what
// its entries are and say is the screen's.
class KeptListScreen : public QWidget {
    Q_OBJECT
public:
    ~KeptListScreen() override;

    ScreenPage* page() const { return page_; }
    QListView* list() const { return list_; }
    QPushButton* addButton() const { return add_; }
    QPushButton* editButton() const { return edit_; }
    QPushButton* removeButton() const { return remove_; }
    QPushButton* saveButton() const { return save_; }
    QPushButton* cancelButton() const { return cancel_; }
    QLabel* loadProblemLine() const { return loadProblem_; }

protected:
    // One line each at one height, or wrapped to the list's width with
    // each entry as tall as its lines.
    enum class Rows { OneLine, Wrapped };
    struct ListTexts {
        QString title;
        QString heading;
        QString intro;
        QString empty;
        QString listName;
    };
    struct ObjectNames {
        QString listPanel;
        QString loadProblem;
    };
    // An entry as the list shows it; the description is read out after it.
    struct Row {
        QString text;
        QString toolTip;
        QString description;
    };

    explicit KeptListScreen(Navigator& navigator, QWidget* parent = nullptr);

    // The top bar, the page and the list's panel as far as the list; the
    // panel is returned for what the screen puts under the list.
    Panel* addList(KeptListState* state, const ListTexts& texts, const ObjectNames& names, Rows rows);
    // The add, edit and remove buttons, in this keyboard order, for the
    // screen to lay out.
    void addListButtons(Panel* panel, const QString& add, const QString& edit, const QString& remove,
                        const QString& editName, const QString& removeName);
    Panel* addDraft(const QString& objectName, const QString& heading);
    Panel* draft() const { return draft_; }
    QLabel* draftHeading() const { return draftHeading_; }
    // A caption over the draft's typed field `index`, bound to the state's
    // text, with its problem said under it.
    void addTypedField(std::size_t index, QWidget* parent, QBoxLayout* into, const QString& caption,
                       const QString& accessibleName, bool number, int maxLength, const QString& about = {});
    SuffixLineEdit* typedField(std::size_t index) const;
    QLabel* typedCaption(std::size_t index) const;
    // The line saying why the draft was not kept, over the save and cancel
    // buttons.
    void addDraftButtons(const QString& save, const QString& cancel);
    // Joins the buttons to the state, reads the list and draws it: the last
    // step of a screen's constructor.
    void finish(TransientMessage& message);

    std::optional<std::size_t> chosenRow() const;
    // Whether the screen is the one shown: a click still on its way when it
    // has gone changes nothing.
    bool onTop() const;

    virtual Row row(std::size_t index) const = 0;
    // Where the keyboard goes when a draft opens.
    virtual QWidget* firstDraftField() const = 0;
    // The chosen entry goes; a screen may ask first.
    virtual void removeChosen(std::size_t row);
    // The screen's own parts of the list's panel and of the draft, drawn
    // with the rest.
    virtual void redrawChosen(std::optional<std::size_t> chosen);
    virtual void redrawDraft();
    // The draft's fields that are not typed texts, shown as it opens.
    virtual void showDraft() = 0;
    // The load problem as the list's panel says it.
    virtual QString loadProblemText(const QString& problem) const = 0;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Field {
        std::size_t index = 0;
        QLabel* caption = nullptr;
        SuffixLineEdit* edit = nullptr;
        QLabel* problem = nullptr;
    };

    void fitList();
    void _close();
    void _redraw();

    Navigator& navigator_;
    KeptListState* kept_ = nullptr;
    Rows rows_ = Rows::OneLine;
    class TopBar* topBar_ = nullptr;
    ScreenPage* page_ = nullptr;
    QLabel* loadProblem_ = nullptr;
    QLabel* empty_ = nullptr;
    QListView* list_ = nullptr;
    QStandardItemModel* model_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* edit_ = nullptr;
    QPushButton* remove_ = nullptr;
    Panel* draft_ = nullptr;
    QLabel* draftHeading_ = nullptr;
    std::vector<Field> fields_;
    QLabel* saveProblem_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* cancel_ = nullptr;
};
