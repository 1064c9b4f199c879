#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game::csv {

// One row as written: its fields, unquoted, and the line it starts on (from 1).
struct Record {
    int line = 0;
    std::vector<std::string> fields;
};

// The rows up to the end or up to the first unclosed quote, which is the error.
struct Records {
    std::vector<Record> records;
    std::optional<std::string> error;
};

Records Parse(std::string_view text);

}  // namespace game::csv
