// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/batch_inputs.h"
#include "core/report_arguments.h"
#include "core/report_content.h"

#include <QDate>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPageSize>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QFont;
class QLocale;
class QPrinter;
class QTextDocument;

// The report as a printable sheet: the same texts the screen shows, the date
// and the batch they were written for, in the light colours on white paper
// whatever the app's theme. The PDF and the printout are both laid out here.
class ReportDocument {
public:
    // A further part of the sheet, after the instructions and before the
    // notes, for whatever later plans add (a table, a chart); the report
    // screen shows it below the notes. Its maker escapes any outside text in
    // `html`; `images` are named by `<img src>` and are the only images it
    // can show besides those written into it as data URLs.
    struct Section {
        QString heading;
        QString html;
        QHash<QString, QImage> images;
        // The same part for a screen too narrow for its tables: each row as
        // a block of its own. Empty when the part has no such tables; the
        // sheet always prints `html`.
        QString narrowHtml = {};

        // The part as the dark page shows it, where the paper's own colours
        // (a rule, a pale mark, a chart on white) would glare or fade there:
        // the same text with those drawn for the dark page. Empty `html`:
        // the paper form reads on either page, as its text takes the page's
        // colour. Never printed nor copied.
        struct Form {
            QString html;
            QHash<QString, QImage> images;
            QString narrowHtml = {};
        };
        Form onDark = {};

        // Draws the named image afresh for the screen, `width` of the
        // document's pixels wide at `ratio` device pixels each, in the dark
        // page's colours or the paper's, its words in `font`: a chart drawn
        // for the sheet and shrunk into a narrow view would shrink its words
        // past reading. A null image, or no drawer: the image shrinks.
        // Never printed nor copied.
        std::function<QImage(const QString& name, int width, qreal ratio, bool dark, const QFont& font)> drawnForScreen =
            {};
    };

    ReportDocument(const tavrin::ReportArguments& record, QDate date, QList<Section> extraSections = {});

    // The report as the screen shows it, heading to notes, then the batch and
    // the further parts, for the clipboard. The HTML carries every image
    // inside it (the numbered circles, the parts' own), so it pastes whole
    // into other programs; the plain text gives each table row as one line
    // of tab-separated cells.
    QString clipboardHtml() const;
    QString clipboardText() const;

    // A further part's text without its markup, as clipboardText has it.
    static QString plainText(const Section& section);

    // The whole sheet as HTML.
    QString html() const;
    // A new document holding the sheet, with its images.
    std::unique_ptr<QTextDocument> build() const;

    // Writes the sheet as a PDF of `pageSize`, atomically: the file is only
    // replaced once the whole document is written. The problem, if any.
    std::optional<QString> writePdf(const QString& path, const QPageSize& pageSize) const;
    // Prints the sheet on a printer already set up; false if the printer failed.
    bool print(QPrinter& printer) const;

    // Letter where US customary measures are the norm, A4 elsewhere.
    static QPageSize pageSizeFor(const QLocale& locale);

private:
    tavrin::ReportContent content_;
    std::vector<tavrin::LabelledValue> inputs_;
    QDate date_;
    QList<Section> extraSections_;
};
