// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/screen_page.h"

#include "accessibility/accessible_combo_box.h"
#include "accessibility/accessible_heading.h"
#include "accessibility/accessible_scroll_area.h"
#include "platform/centred_column_layout.h"
#include "platform/accessible_shown_text.h"
#include "platform/panel.h"
#include "platform/top_bar.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

ScreenPage::ScreenPage(TopBar* topBar, QWidget* parent)
    : QWidget(parent)
    , topBar_(topBar) {
    AccessibleComboBox::install();
    AccessibleScrollArea::install();
    AccessibleShownText::install();
    AccessibleHeading::install();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    topBar_->setParent(this);
    layout->addWidget(topBar_);

    scroll_ = new QScrollArea(this);
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* content = new QWidget(scroll_);
    content->setObjectName(QStringLiteral("pageContent"));
    column_ = new CentredColumnLayout(kReadableWidth, content);
    column_->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    column_->setSpacing(16);
    column_->addStretch(1);
    scroll_->setWidget(content);
    layout->addWidget(scroll_, 1);
}

void ScreenPage::centreColumn() {
    column_->setWidest(wide_ ? wideWidth_ : kReadableWidth);
    // Side by side, the columns take a little less room above and below, so
    // a laptop's window holds them whole.
    const int edge = wide_ ? kWideEdge : kMargin;
    if (column_->contentsMargins().top() != edge)
        column_->setContentsMargins(kMargin, edge, kMargin, edge);
    // And so do the panels: two stacked in a column of a 800 pixel window
    // would otherwise end just below it.
    const int inside = wide_ ? kWidePanelEdge : kMargin;
    for (Panel* panel : std::as_const(panels_)) {
        const QMargins margins = panel->body()->contentsMargins();
        if (margins.top() != inside)
            panel->body()->setContentsMargins(margins.left(), inside, margins.right(), inside);
    }
}

QVBoxLayout* ScreenPage::column() const { return column_; }

Panel* ScreenPage::addPanel() {
    auto* panel = new Panel(scroll_->widget());
    // Into the one column after the panels already there; an arrangement in
    // columns is made again with it.
    const bool wasWide = wide_;
    if (wasWide)
        intoOneColumn();
    const int at = panels_.isEmpty() ? column_->count() - 1 : column_->indexOf(panels_.back()) + 1;
    column_->insertWidget(at, panel);
    panels_.append(panel);
    if (wasWide)
        arrange();
    return panel;
}

void ScreenPage::arrangeInColumns(int wideFrom, int wideWidth, QList<Column> columns) {
    wideFrom_ = wideFrom;
    wideWidth_ = wideWidth;
    columns_ = std::move(columns);
    arrange();
}

void ScreenPage::setFootnote(QWidget* note) {
    footnote_ = note;
    note->setParent(scroll_->widget());
    if (wide_) {
        intoOneColumn();
        arrange();
    } else {
        footnoteUnderPanels();
    }
}

void ScreenPage::footnoteUnderPanels() {
    if (!footnote_)
        return;
    column_->removeWidget(footnote_);
    // Before the stretch that keeps the panels at the top.
    column_->insertWidget(column_->count() - 1, footnote_);
}

void ScreenPage::showAdded() {
    QWidget* content = scroll_->widget();
    for (QWidget* child : content->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->testAttribute(Qt::WA_WState_ExplicitShowHide))
            child->show();
    column_->activate();
    // Sizes the page to the column it now holds, and the scroll bar to it.
    scroll_->setWidgetResizable(true);
}

void ScreenPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The window's width, not the page's: a scroll bar that comes and goes
    // with the arrangement must not switch it back.
    arrange();
}

void ScreenPage::arrange() {
    qsizetype placed = 0;
    for (const Column& column : std::as_const(columns_))
        placed += column.panels;
    const bool wide = !columns_.isEmpty() && width() >= wideFrom_ && placed <= panels_.size();
    if (wide == wide_)
        return;
    if (!wide) {
        intoOneColumn();
        centreColumn();
        return;
    }
    wide_ = true;
    const int at = column_->indexOf(panels_.front());
    row_ = new QHBoxLayout;
    row_->setSpacing(kWideGap);
    qsizetype next = 0;
    QVBoxLayout* roomiest = nullptr;
    int shortest = 0;
    for (const Column& column : std::as_const(columns_)) {
        auto* stack = new QVBoxLayout;
        stack->setSpacing(kWideGap);
        int height = 0;
        for (int i = 0; i < column.panels; ++i) {
            Panel* panel = panels_[next++];
            column_->removeWidget(panel);
            stack->addWidget(panel);
            height += panel->sizeHint().height();
        }
        if (!roomiest || height < shortest) {
            roomiest = stack;
            shortest = height;
        }
        row_->addLayout(stack, column.stretch);
    }
    if (footnote_ && roomiest) {
        column_->removeWidget(footnote_);
        roomiest->addWidget(footnote_);
    }
    for (int i = 0; i < row_->count(); ++i)
        if (auto* stack = qobject_cast<QVBoxLayout*>(row_->itemAt(i)->layout()))
            stack->addStretch(1);
    column_->insertLayout(at, row_);
    centreColumn();
}

void ScreenPage::intoOneColumn() {
    if (!row_)
        return;
    wide_ = false;
    int at = column_->indexOf(row_);
    // Deleting the row lets go of the panels, not the panels themselves.
    column_->removeItem(row_);
    delete std::exchange(row_, nullptr);
    for (Panel* panel : std::as_const(panels_))
        if (column_->indexOf(panel) < 0)
            column_->insertWidget(at++, panel);
    footnoteUnderPanels();
}
