// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace tavrin {

using ReportValue = std::variant<double, std::string>;

// The snapshot handed from the calculator to the report: text keys mapped to
// real numbers or texts, kept in the order they were entered.
class ReportArguments {
public:
    void insert(std::string_view key, ReportValue value) { entries_.emplace_back(std::string(key), std::move(value)); }

    const std::vector<std::pair<std::string, ReportValue>>& entries() const { return entries_; }

    const ReportValue* find(std::string_view key) const {
        for (const auto& [name, value] : entries_)
            if (name == key)
                return &value;
        return nullptr;
    }

    // The report's precondition is a complete record; a missing key or one of
    // the wrong kind is a programming error, reported by throwing.
    double number(std::string_view key) const {
        const ReportValue* value = find(key);
        if (!value || !std::holds_alternative<double>(*value))
            throw std::invalid_argument("report record lacks the number " + std::string(key));
        return std::get<double>(*value);
    }

    const std::string& text(std::string_view key) const {
        const ReportValue* value = find(key);
        if (!value || !std::holds_alternative<std::string>(*value))
            throw std::invalid_argument("report record lacks the text " + std::string(key));
        return std::get<std::string>(*value);
    }

    bool operator==(const ReportArguments&) const = default;

private:
    std::vector<std::pair<std::string, ReportValue>> entries_;
};

} // namespace tavrin
