#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace game {

// A text shipped with the game, with the name messages give it.
struct TextAsset {
    std::string name;
    std::string text;
};

// One row of a table: the header name of each column to the row's field.
using CsvRow = std::map<std::string, std::string, std::less<>>;

// Comma-separated tables. Fields may be quoted ("..."), so that they can hold commas, line
// breaks and doubled quotes.
class ICSVService {
public:
    virtual ~ICSVService() = default;

    // One line per row, creating the file or appending to it; fields that need it are quoted.
    // False (logged with the path) when the file cannot be written.
    virtual bool Write(const std::string& filePath,
                       const std::vector<std::vector<std::string>>& data, bool append) = 0;
    // The rows after the header line, their fields cleaned (see CSVService). A malformed row
    // (an unclosed quote, or not as many fields as the header) is logged with the text's name
    // and line; the rows before it are kept and the rest is dropped.
    virtual std::vector<CsvRow> Read(const TextAsset& asset) = 0;
    // The fields of row `index` (0 is the header) as they stand; empty past the end.
    virtual std::vector<std::string> ReadLine(const TextAsset& asset, int index) = 0;
};

}  // namespace game
