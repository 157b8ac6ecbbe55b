// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "report/report_document.h"

#include <QTextEdit>

// A further part of the report on the screen as the sheet prints it: its
// rich text, read-only and selectable, on white paper in either theme (the
// part is made for paper), with its own images and nothing fetched from
// elsewhere. It is as tall as its text, so the screen's page scrolls, not
// the part.
class SectionView : public QTextEdit {
    Q_OBJECT
public:
    explicit SectionView(const ReportDocument::Section& section, QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitHeight();
};
