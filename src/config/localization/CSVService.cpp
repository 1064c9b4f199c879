/*
 * Writes rows as comma-separated text and reads such text back, either as rows keyed by header
 * name or as the plain fields of one row. Both reading paths go through RecordsOf, which applies
 * the size limit and logs parse errors, while csv::Parse does the splitting. Only Read cleans the
 * fields; ReadLine returns them as parsed. No state is kept between calls, so each read parses the
 * whole text again.
 */
#include "config/localization/CSVService.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <fstream>
#include <optional>
#include <string_view>

#include "config/localization/CsvRecords.h"
#include "engine/core/Log.h"

namespace game {
namespace {

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Accepts a value only if the entire trimmed text is a number within the range of int; "12a" and
// "3.0" give nullopt.
std::optional<long long> WholeNumber(std::string_view text) {
    text = Trimmed(text);
    // std::from_chars accepts a minus sign but no plus sign, so a leading plus is dropped first.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
        value < INT_MIN || value > INT_MAX) {
        return std::nullopt;
    }
    return value;
}

// std::from_chars also reads "inf" and "nan" as doubles; the isfinite test turns them down, so
// such words stay text.
std::optional<double> DecimalNumber(std::string_view text) {
    text = Trimmed(text);
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
        !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// Backslashes go first, so they cannot keep a number from being recognized. Whole numbers are
// tried before decimals. A number loses its surrounding blanks (" 7 " becomes "7"), while other
// text keeps them.
std::string Cleaned(std::string field) {
    std::erase(field, '\\');
    if (const auto whole = WholeNumber(field)) {
        return std::to_string(*whole);
    }
    if (const auto decimal = DecimalNumber(field)) {
        // The shortest form that reads back as the same double takes at most 24 characters, so the
        // buffer always suffices.
        char buffer[32];
        const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, *decimal);
        return std::string(buffer, end);
    }
    return field;
}

// A field holding a comma, quote or line break is wrapped in quotes and its inner quotes are
// doubled: a"b becomes "a""b", which csv::Parse turns back into a"b.
std::string Quoted(const std::string& field) {
    if (field.find_first_of(",\"\r\n") == std::string::npos) {
        return field;
    }
    std::string quoted = "\"";
    for (char c : field) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + "\"";
}

// The text's rows as written; an oversized text or an unclosed quote is logged.
std::vector<csv::Record> RecordsOf(const TextAsset& asset) {
    if (asset.text.size() > CSVService::MaxTextBytes) {
        engine::log::Error("[CSV] \"" + asset.name + "\" is larger than " +
                           std::to_string(CSVService::MaxTextBytes) + " bytes and is not read");
        return {};
    }
    csv::Records parsed = csv::Parse(asset.text);
    if (parsed.error) {
        engine::log::Error("[CSV] \"" + asset.name + "\" " + *parsed.error +
                           "; the rows before it are kept");
    }
    // The move is explicit because a member of a local variable is not moved implicitly on return.
    return std::move(parsed.records);
}

}  // namespace

bool CSVService::Write(const std::string& filePath,
                       const std::vector<std::vector<std::string>>& data, bool append) {
    std::ofstream file(filePath, append ? std::ios::app : std::ios::trunc);
    for (const auto& row : data) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            file << (i > 0 ? "," : "") << Quoted(row[i]);
        }
        file << '\n';
    }
    // Stream errors stick, so this one test after the flush covers a failed open as well as any
    // failed write.
    file.flush();
    if (!file) {
        engine::log::Error("[CSV] Could not write \"" + filePath + "\"");
        return false;
    }
    return true;
}

std::vector<CsvRow> CSVService::Read(const TextAsset& asset) {
    std::vector<csv::Record> records = RecordsOf(asset);
    std::vector<CsvRow> rows;
    if (records.empty()) {
        return rows;
    }
    // Refers into records, which therefore must not be resized while the loop runs; the loop moves
    // fields only out of later records.
    const std::vector<std::string>& header = records.front().fields;
    for (std::size_t r = 1; r < records.size(); ++r) {
        csv::Record& record = records[r];
        // Parse gives every record at least one field, so front() is valid. This test comes before
        // the field count, so a blank line is skipped instead of ending the table.
        if (record.fields.front().empty()) {
            continue;
        }
        if (record.fields.size() != header.size()) {
            engine::log::Error("[CSV] \"" + asset.name + "\" line " + std::to_string(record.line) +
                               ": " + std::to_string(record.fields.size()) +
                               " fields where the header has " + std::to_string(header.size()) +
                               "; the rows before it are kept");
            break;
        }
        CsvRow row;
        for (std::size_t i = 0; i < header.size(); ++i) {
            // If two columns share a header name, the later column's field wins.
            row.insert_or_assign(header[i], Cleaned(std::move(record.fields[i])));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<std::string> CSVService::ReadLine(const TextAsset& asset, int index) {
    std::vector<csv::Record> records = RecordsOf(asset);
    // Blank lines count as rows here, unlike in Read.
    if (index < 0 || index >= static_cast<int>(records.size())) {
        return {};
    }
    return std::move(records[static_cast<std::size_t>(index)].fields);
}

}  // namespace game
