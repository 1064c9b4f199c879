/*
 * Splits text into records in one pass, character by character. The outer loop runs once per
 * record and the inner one until a line break outside quotes or the end of the text. Fields own
 * their characters, so the result does not depend on the input staying alive.
 */
#include "config/localization/CsvRecords.h"

#include <utility>

namespace game::csv {
namespace {

// The length of the line break at `at` (CR LF and LF CR count as one), 0 when there is none.
std::size_t LineBreakAt(std::string_view text, std::size_t at) {
    const char c = text[at];
    if (c != '\n' && c != '\r') {
        return 0;
    }
    // Only two different characters form a pair, so LF LF counts as two breaks and a blank line
    // keeps its own record.
    const bool pair =
        at + 1 < text.size() && (text[at + 1] == '\n' || text[at + 1] == '\r') && text[at + 1] != c;
    return pair ? 2 : 1;
}

}  // namespace

Records Parse(std::string_view text) {
    Records out;
    std::size_t at = 0;
    int line = 1;
    while (at < text.size()) {
        Record record{line, {}};
        std::string field;
        bool quoted = false;
        bool inQuotes = false;
        while (true) {
            // The end of the text closes the last field, so "a," gives two fields, the second
            // empty. A final line break adds no record, since the outer loop then stops.
            if (at >= text.size()) {
                if (inQuotes) {
                    // The unfinished record is left out of the result, and the message names the
                    // line on which it starts.
                    out.error =
                        "line " + std::to_string(record.line) + ": a quoted field is not closed";
                    return out;
                }
                record.fields.push_back(std::move(field));
                break;
            }
            const char c = text[at];
            if (const std::size_t lineBreak = LineBreakAt(text, at); lineBreak > 0) {
                // Breaks inside quotes count too, which keeps the line numbers of later records
                // right.
                ++line;
                if (!inQuotes) {
                    at += lineBreak;
                    record.fields.push_back(std::move(field));
                    break;
                }
                field.append(text.substr(at, lineBreak));
                at += lineBreak;
            } else if (inQuotes && c == '"') {
                // A doubled quote adds one quote and the field stays quoted; a single one ends the
                // quoting.
                const bool doubled = at + 1 < text.size() && text[at + 1] == '"';
                if (doubled) {
                    field += '"';
                }
                inQuotes = doubled;
                at += doubled ? 2 : 1;
            } else if (!inQuotes && c == '"' && field.empty() && !quoted) {
                // A quote opens quoting only at the start of a field; in 5"x it is an ordinary
                // character.
                quoted = true;
                inQuotes = true;
                ++at;
            } else if (!inQuotes && c == ',') {
                record.fields.push_back(std::exchange(field, {}));
                quoted = false;
                ++at;
            } else {
                field += c;
                ++at;
            }
        }
        out.records.push_back(std::move(record));
    }
    return out;
}

}  // namespace game::csv
