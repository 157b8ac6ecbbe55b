// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/batch_inputs.h"
#include "core/report_content.h"

#include <string>
#include <vector>

namespace tavrin {

// A further part of the report already turned into plain text.
struct PlainTextSection {
    std::string heading;
    std::string text;
};

// The report as plain text for the clipboard, in the order the report
// screen shows it: heading, verdict, summary, numbered instructions with
// their descriptions indented, the notes, then the batch as "label: value"
// lines (left out when there are none) and each further part under its
// heading. Parts are separated by a blank line; lines end in "\n".
std::string reportPlainText(const ReportContent& content, const std::vector<LabelledValue>& batch = {},
                            const std::vector<PlainTextSection>& sections = {});

} // namespace tavrin
