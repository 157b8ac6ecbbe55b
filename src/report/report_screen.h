#pragma once

#include "core/report_arguments.h"

#include <QWidget>

class Navigator;

// The brewer's plan built from one report record: the verdict, a summary of
// the numbers and the numbered instructions, then fixed notes. It keeps
// nothing and changes nothing; the back arrow closes it.
class ReportScreen : public QWidget {
    Q_OBJECT
public:
    ReportScreen(tavrin::ReportArguments arguments, Navigator& navigator, QWidget* parent = nullptr);

private:
    QWidget* _buildInstructionStep(int number, const QString& title, const QString& description,
                                   bool finalStep = false, bool isSuccess = true);
};
