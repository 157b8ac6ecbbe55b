// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "report/report_document.h"

#include <QHash>
#include <QSize>
#include <QTextEdit>
#include <QTextImageFormat>

class QTextDocument;

// A further part of the report on the screen as the sheet prints it: its
// rich text, read-only and selectable, on the card like the report's other
// parts and in the page's colours: its dark form on the dark page, so no
// white sheet glares there. Its own images and nothing fetched from
// elsewhere. It is as tall as its text, so the screen's page scrolls, not
// the part. Where its tables would break words or run past the screen's
// edge it shows the part's narrow form, and its images shrink to the width
// there is: a narrow window never scrolls it sideways. An image the part can
// draw afresh, a chart, is drawn for the width it is shown at, so its words
// keep the page's size rather than shrinking with it.
class SectionView : public QTextEdit {
    Q_OBJECT
public:
    explicit SectionView(const ReportDocument::Section& section, QWidget* parent = nullptr);

    bool showsNarrowForm() const { return narrow_; }
    bool showsDarkForm() const { return dark_; }

    // Whether every line of `document`, laid out as it is, stays within its
    // width and breaks only between words.
    static bool readsWhole(const QTextDocument& document);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The paper's form or the dark page's, whichever the palette asks for.
    const ReportDocument::Section::Form& form() const;
    void followTheme();
    void showForm();
    void fitHeight();
    // The form that reads whole at the width there is, and the images
    // within that width.
    void fitWidth();
    void fitImages(int width);
    // Shows at `position` the part's image `name` drawn afresh `width`
    // pixels wide, where the part can draw it; false where it cannot.
    bool showDrawn(int position, QTextImageFormat format, const QString& name, int width);

    ReportDocument::Section section_;
    // The paper's form as a form of its own, beside the dark page's.
    ReportDocument::Section::Form paper_;
    bool dark_ = false;
    bool narrow_ = false;
    int fittedWidth_ = -1;
    // Each image's width and height as the part asks for them.
    QHash<QString, QSizeF> imageSizes_;
    int drawings_ = 0;
};
