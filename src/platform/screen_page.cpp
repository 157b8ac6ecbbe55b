// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/screen_page.h"

#include "platform/accessible_combo_box.h"
#include "platform/accessible_scroll_area.h"
#include "platform/panel.h"
#include "platform/top_bar.h"

#include <QScrollArea>
#include <QVBoxLayout>

ScreenPage::ScreenPage(TopBar* topBar, QWidget* parent)
    : QWidget(parent)
    , topBar_(topBar) {
    AccessibleComboBox::install();
    AccessibleScrollArea::install();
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
    column_ = new QVBoxLayout(content);
    column_->setContentsMargins(16, 16, 16, 16);
    column_->setSpacing(16);
    column_->addStretch(1);
    scroll_->setWidget(content);
    layout->addWidget(scroll_, 1);
}

Panel* ScreenPage::addPanel() {
    auto* panel = new Panel(scroll_->widget());
    // Keep the trailing stretch last so panels stay packed at the top.
    column_->insertWidget(column_->count() - 1, panel);
    return panel;
}
