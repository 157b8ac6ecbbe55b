#pragma once

#include <QFrame>

class QLabel;
class QVBoxLayout;

// A raised card that groups related fields on a page.
class Panel : public QFrame {
    Q_OBJECT
public:
    explicit Panel(QWidget* parent = nullptr);

    QVBoxLayout* body() const { return body_; }

    // A bold heading as the panel's first line; `pointSize` 0 keeps the
    // default heading size.
    QLabel* addHeading(const QString& text, qreal pointSize = 0);
    // A plain-text label; outside text never turns into markup.
    QLabel* addText(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVBoxLayout* body_;
};
