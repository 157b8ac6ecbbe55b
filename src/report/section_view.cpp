// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/section_view.h"

#include "theme/theme.h"
#include "report/own_images_document.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QFont>
#include <QImage>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QTextLayout>
#include <QUrl>
#include <QtMath>

#include <algorithm>
#include <utility>

namespace {

// Where an image drawn for the screen keeps the name the part gave it.
constexpr int kPartImageName = QTextFormat::UserProperty + 1;
// The least size of a drawn image's words.
constexpr qreal kLeastPoints = 9;

bool breaksBetween(const QString& text, int at) {
    // A line may end after a blank, a hyphen or a slash, or where the text
    // itself ends; anywhere else a word was split.
    if (at <= 0 || at >= text.size())
        return true;
    const QChar before = text.at(at - 1);
    const QChar after = text.at(at);
    return before.isSpace() || after.isSpace() || before == QLatin1Char('-') || before == QLatin1Char('/') ||
           before == QChar(0x2011) || before.category() == QChar::Punctuation_Dash;
}

// Every image of `document`: where it stands and how it is drawn.
QList<std::pair<int, QTextImageFormat>> imagesOf(const QTextDocument& document) {
    QList<std::pair<int, QTextImageFormat>> images;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                images.append({it.fragment().position(), it.fragment().charFormat().toImageFormat()});
    return images;
}

void setImageFormat(QTextDocument& document, int position, const QTextImageFormat& format) {
    QTextCursor image(&document);
    image.setPosition(position);
    image.setPosition(position + 1, QTextCursor::KeepAnchor);
    image.setCharFormat(format);
}

} // namespace

SectionView::SectionView(const ReportDocument::Section& section, QWidget* parent)
    : QTextEdit(parent)
    , section_(section)
    , paper_{section.html, section.images, section.narrowHtml} {
    setDocument(new OwnImagesDocument(this));
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The narrow form and the shrinking images leave nothing wider than the
    // view; a bar would only hide the last line.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The card shows through, and the text takes the page's colour, as the
    // report's other parts do through a theme change and its fade.
    viewport()->setAutoFillBackground(false);
    setAccessibleName(section.heading);
    dark_ = !section_.onDark.html.isEmpty() && Theme::darkness(palette()) >= 0.5;
    showForm();

    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            &SectionView::fitHeight);
    fitHeight();
}

const ReportDocument::Section::Form& SectionView::form() const { return dark_ ? section_.onDark : paper_; }

void SectionView::changeEvent(QEvent* event) {
    QTextEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        followTheme();
}

void SectionView::followTheme() {
    // Halfway through the fade, where the page's text turns from dark to light.
    const bool dark = !section_.onDark.html.isEmpty() && Theme::darkness(palette()) >= 0.5;
    if (dark == dark_)
        return;
    dark_ = dark;
    showForm();
    // The dark form's tables may read whole where the paper's do not.
    fittedWidth_ = -1;
    fitWidth();
}

void SectionView::showForm() {
    const ReportDocument::Section::Form& shown = form();
    QTextDocument& text = *document();
    for (auto image = shown.images.cbegin(); image != shown.images.cend(); ++image)
        text.addResource(QTextDocument::ImageResource, QUrl(image.key()), image.value());
    imageSizes_.clear();
    text.setHtml(narrow_ && !shown.narrowHtml.isEmpty() ? shown.narrowHtml : shown.html);
}

bool SectionView::readsWhole(const QTextDocument& document) {
    const qreal width = document.textWidth();
    if (width > 0 && document.size().width() > width + 1)
        return false;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        if (!layout)
            continue;
        const QString text = block.text();
        for (int i = 0; i + 1 < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            if (!breaksBetween(text, line.textStart() + line.textLength()))
                return false;
        }
    }
    return true;
}

void SectionView::resizeEvent(QResizeEvent* event) {
    QTextEdit::resizeEvent(event);
    fitWidth();
    fitHeight();
}

void SectionView::fitWidth() {
    const int width = viewport()->width();
    if (width <= 0 || width == fittedWidth_)
        return;
    fittedWidth_ = width;
    const ReportDocument::Section::Form& shown = form();
    bool narrow = false;
    if (!shown.narrowHtml.isEmpty()) {
        // The wide form tried on a document of its own at this width.
        OwnImagesDocument probe;
        for (auto image = shown.images.cbegin(); image != shown.images.cend(); ++image)
            probe.addResource(QTextDocument::ImageResource, QUrl(image.key()), image.value());
        probe.setDefaultFont(document()->defaultFont());
        probe.setDocumentMargin(document()->documentMargin());
        probe.setHtml(shown.html);
        // Images shrink in either form; only the text decides.
        for (auto [position, format] : imagesOf(probe)) {
            format.setWidth(1);
            format.setHeight(1);
            setImageFormat(probe, position, format);
        }
        probe.setTextWidth(width);
        narrow = !readsWhole(probe);
    }
    if (narrow != narrow_) {
        narrow_ = narrow;
        showForm();
    }
    fitImages(width);
}

void SectionView::fitImages(int width) {
    QTextDocument& text = *document();
    const qreal room = std::max<qreal>(1, width - 2 * text.documentMargin() - 8);
    for (auto [position, format] : imagesOf(text)) {
        // The name the part's markup gives it, before a drawing for the
        // screen took its place.
        const QString name = format.hasProperty(kPartImageName) ? format.stringProperty(kPartImageName) : format.name();
        const QSizeF asked = imageSizes_.value(name, QSizeF(format.width(), format.height()));
        imageSizes_.insert(name, asked);
        if (asked.width() <= 0)
            continue;
        const qreal shown = std::min(asked.width(), room);
        if (showDrawn(position, format, name, qFloor(shown)))
            continue;
        if (qFuzzyCompare(format.width(), shown))
            continue;
        format.setWidth(shown);
        format.setHeight(asked.height() * shown / asked.width());
        setImageFormat(text, position, format);
    }
}

bool SectionView::showDrawn(int position, QTextImageFormat format, const QString& name, int width) {
    if (!section_.drawnForScreen || width <= 0)
        return false;
    // Its words at the page's size, never smaller than reads on a screen.
    QFont words = document()->defaultFont();
    if (words.pointSizeF() > 0 && words.pointSizeF() < kLeastPoints)
        words.setPointSizeF(kLeastPoints);
    const QImage drawn = section_.drawnForScreen(name, width, devicePixelRatioF(), dark_, words);
    if (drawn.isNull())
        return false;
    // A name of its own for each drawing, so the layout takes the new one;
    // two in turn, so the old drawings do not pile up as the window is
    // dragged wider and narrower.
    drawings_ = (drawings_ + 1) % 2;
    const QString shownName = QStringLiteral("%1#screen-%2").arg(name).arg(drawings_);
    QTextDocument& text = *document();
    text.addResource(QTextDocument::ImageResource, QUrl(shownName), drawn);
    const QSizeF size = drawn.deviceIndependentSize();
    format.setProperty(kPartImageName, name);
    format.setName(shownName);
    format.setWidth(size.width());
    format.setHeight(size.height());
    setImageFormat(text, position, format);
    return true;
}

void SectionView::fitHeight() {
    const int height = qCeil(document()->size().height()) + 2 * frameWidth();
    if (height != this->height() || minimumHeight() != height)
        setFixedHeight(height);
}
