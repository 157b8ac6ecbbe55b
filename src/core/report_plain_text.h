// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/report_content.h"

#include <string>

namespace tavrin {

// The report as plain text for the clipboard: heading, verdict, summary,
// numbered instructions with their descriptions indented, and the notes,
// parts separated by a blank line. Lines end in "\n".
std::string reportPlainText(const ReportContent& content);

} // namespace tavrin
