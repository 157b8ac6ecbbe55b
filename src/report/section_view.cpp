// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/section_view.h"

#include "platform/theme.h"
#include "report/own_images_document.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QUrl>
#include <QtMath>

SectionView::SectionView(const ReportDocument::Section& section, QWidget* parent)
    : QTextEdit(parent) {
    auto* document = new OwnImagesDocument(this);
    setDocument(document);
    for (auto image = section.images.cbegin(); image != section.images.cend(); ++image)
        document->addResource(QTextDocument::ImageResource, QUrl(image.key()), image.value());
    document->setHtml(section.html);

    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A chart wider than a narrow window scrolls within the part.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QPalette paper = Theme::palette(false);
    paper.setColor(QPalette::Base, Qt::white);
    setPalette(paper);
    setAccessibleName(section.heading);

    connect(document->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            &SectionView::fitHeight);
    fitHeight();
}

void SectionView::resizeEvent(QResizeEvent* event) {
    QTextEdit::resizeEvent(event);
    fitHeight();
}

void SectionView::fitHeight() {
    const QScrollBar* across = horizontalScrollBar();
    const int height = qCeil(document()->size().height()) + 2 * frameWidth() +
                       (across->isVisibleTo(this) ? across->sizeHint().height() : 0);
    if (height != this->height() || minimumHeight() != height)
        setFixedHeight(height);
}
