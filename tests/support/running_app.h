// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/tavrin_app.h"
#include "calculator/tavrin.h"
#include "planner/starter_planner.h"
#include "platform/date_box.h"
#include "platform/navigator.h"
#include "platform/side_menu.h"
#include "platform/suffix_line_edit.h"
#include "platform/transient_message.h"
#include "report/report_screen.h"
#include "support/pdf_text.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace test_support {

// The real application as a brewer meets it, for tests that follow one batch
// through every screen: started on a fixed day with the store of the test
// run, driven through its controls by the names a screen reader hears, and
// read back from what the screens show, the clipboard and the saved PDF.
class RunningApp {
public:
    // Noon of a fixed day, so viabilities do not move with the calendar.
    static std::int64_t now() { return QDateTime(QDate(2026, 12, 15), QTime(12, 0)).toMSecsSinceEpoch() * 1000; }

    // `adjust` answers the app's dialogs as a test needs.
    explicit RunningApp(std::optional<QString> recipe = {}, std::function<void(TavrinApp::Options&)> adjust = {}) {
        TavrinApp::Options options;
        options.followSystemTheme = false;
        options.clock = [] { return now(); };
        // The date dialog answers with the day a test chose, once.
        options.datePicker = [this](QWidget*, const QString&, QDate, QDate, QDate,
                                    const DatePicker::Picked& done) {
            done(std::exchange(nextDate_, std::nullopt));
        };
        options.fileOnStart = std::move(recipe);
        options.reportSavePath = [this](QWidget*, const QString&, const ReportDialogs::PathPicked& done) {
            done(pdfPath());
        };
        if (adjust)
            adjust(options);
        app_ = std::make_unique<TavrinApp>(options);
        app_->show();
        // What the first screen does not show is built once it is painted.
        QTRY_VERIFY(app_->isReady());
        // The first preference read resets the batch volume; from here on
        // what the test types stays.
        QTRY_VERIFY(app_->batch().preferencesRead());
        QCoreApplication::processEvents();
    }

    TavrinApp& app() const { return *app_; }
    TavrinState& batch() const { return app_->batch(); }
    QWidget* top() const { return app_->navigator().top(); }

    // The control on the screen on top with this accessible name (or a
    // button with this text), visible there.
    template <typename T = SuffixLineEdit> T* named(const QString& name) const {
        for (T* candidate : top()->findChildren<T*>()) {
            QString shown = candidate->accessibleName();
            if (auto* button = qobject_cast<QAbstractButton*>(candidate); button && shown.isEmpty())
                shown = button->text();
            if (shown == name && candidate->isVisibleTo(top()))
                return candidate;
        }
        return nullptr;
    }
    QString text(const QString& field) const {
        const SuffixLineEdit* edit = named(field);
        return edit ? edit->text() : QStringLiteral("<no %1>").arg(field);
    }
    // As if typed over the field's text; drawn before it returns.
    void type(const QString& field, const QString& text) const {
        SuffixLineEdit* edit = named(field);
        QVERIFY2(edit, qPrintable(field));
        edit->selectAll();
        edit->insert(text);
        settle();
    }
    void choose(const QString& list, const QString& entry) const {
        auto* combo = named<QComboBox>(list);
        QVERIFY2(combo, qPrintable(list));
        const int index = combo->findText(entry);
        QVERIFY2(index >= 0, qPrintable(entry));
        combo->setCurrentIndex(index);
        Q_EMIT combo->activated(index);
        settle();
    }
    void press(const QString& button) const {
        auto* found = named<QAbstractButton>(button);
        QVERIFY2(found, qPrintable(button));
        found->click();
        settle();
    }
    // Opens the date box with this name and picks `date` in its dialog.
    void pickDate(const QString& box, QDate date) {
        auto* found = named<DateBox>(box);
        QVERIFY2(found, qPrintable(box));
        nextDate_ = date;
        found->click();
        settle();
    }
    QString dateShown(const QString& box) const {
        const DateBox* found = named<DateBox>(box);
        return found ? found->text() : QStringLiteral("<no %1>").arg(box);
    }
    // A label on the screen on top by its object name.
    QString label(const QString& objectName) const {
        const QLabel* found = top()->findChild<QLabel*>(objectName);
        return found ? found->text() : QString();
    }

    void openFromMenu(const QString& entry) const {
        auto* calculator = app_->findChild<Tavrin*>();
        calculator->sideMenu()->open();
        for (QAbstractButton* button : calculator->sideMenu()->findChildren<QAbstractButton*>())
            if (button->accessibleName() == entry) {
                QTest::mouseClick(button, Qt::LeftButton);
                break;
            }
        settle();
    }
    void back() const {
        app_->navigator().pop();
        settle();
    }

    // Every text the report screen shows, in order.
    QStringList reportTexts() const {
        QStringList texts;
        for (QLabel* label : top()->findChildren<QLabel*>())
            if (label->isVisibleTo(top()) && !label->text().isEmpty())
                texts << label->text();
        return texts;
    }
    QString copiedReport() const {
        auto* report = qobject_cast<ReportScreen*>(top());
        if (!report)
            return {};
        report->copyReport();
        return QApplication::clipboard()->text();
    }
    QString pdfReport() const {
        auto* report = qobject_cast<ReportScreen*>(top());
        if (!report)
            return {};
        report->exportPdf();
        [&] { QTRY_VERIFY(QFile::exists(pdfPath())); }();
        const QString text = pdfText(pdfPath());
        QFile::remove(pdfPath());
        return text;
    }

    static void settle() {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

private:
    QString pdfPath() const { return folder_.filePath(QStringLiteral("report.pdf")); }

    QTemporaryDir folder_;
    std::optional<QDate> nextDate_;
    std::unique_ptr<TavrinApp> app_;
};

} // namespace test_support
