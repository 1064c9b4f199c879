/*
 * Runs CSVService over in-memory tables and one temporary file, checking parsing, error reports,
 * single-row access and writing. Read turns the text into rows addressed by header name, and
 * Column reduces those rows to plain lists that can be compared in one expectation. Each log
 * capture is created before the call it watches, because problems with the input show up as log
 * entries beside a shortened or empty result.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "config/localization/CSVService.h"
#include "engine/core/Log.h"

namespace game {
namespace {

using Fields = std::vector<std::string>;

// Picks the named columns from each row, in the order of names, so the comparison does not depend
// on how a row stores its fields.
std::vector<Fields> Column(const std::vector<CsvRow>& rows, const Fields& names) {
    std::vector<Fields> values;
    for (const CsvRow& row : rows) {
        Fields fields;
        for (const std::string& name : names) {
            fields.push_back(row.at(name));
        }
        values.push_back(fields);
    }
    return values;
}

TEST(CSVService, ReadsQuotedFieldsLineBreaksAndNumbers) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<Fields> rows;  // code, en
    };
    // Unquoted numbers are rewritten in their shortest form, 12.50 as 12.5 and 007 as 7, while nan
    // stays text. The backslash case holds a real backslash followed by n, and only the backslash
    // is dropped, leaving anb. A row whose first field is empty is skipped without a log entry.
    const Case cases[] = {
        {"plain", "code,en\nA,one\nB,two", {{"A", "one"}, {"B", "two"}}},
        {"comma in quotes", "code,en\nA,\"Hello, world\"\n", {{"A", "Hello, world"}}},
        {"line break in quotes",
         "code,en\r\nA,\"two\nlines\"\r\nB,x",
         {{"A", "two\nlines"}, {"B", "x"}}},
        {"doubled quote", "code,en\nA,\"say \"\"hi\"\"\"", {{"A", "say \"hi\""}}},
        {"every line ending",
         "code,en\r\nA,1x\n\rB,2x\rC,3x\nD,4x",
         {{"A", "1x"}, {"B", "2x"}, {"C", "3x"}, {"D", "4x"}}},
        {"numbers",
         "code,en\nA,12.50\nB,007\nC,-3\nD,nan\nE,1.0",
         {{"A", "12.5"}, {"B", "7"}, {"C", "-3"}, {"D", "nan"}, {"E", "1"}}},
        {"backslashes removed", "code,en\nA,a\\nb", {{"A", "anb"}}},
        {"empty first field skipped", "code,en\n,orphan\n\nA,kept\n", {{"A", "kept"}}},
        {"header only", "code,en", {}},
        {"empty", "", {}},
    };
    CSVService csv;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        EXPECT_EQ(Column(csv.Read({"table", c.text}), {"code", "en"}), c.rows);
        EXPECT_TRUE(log.Entries().empty());
    }
}

TEST(CSVService, MalformedRowIsReportedWithFileAndLineAndEarlierRowsKept) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<Fields> kept;
        std::string message;
    };
    const Case cases[] = {
        {"unclosed quote",
         "code,en\nA,one\n\"B,two\nC,three\n",
         {{"A", "one"}},
         "\"Languages/DEFAULT\" line 3: a quoted field is not closed"},
        {"unclosed quote after a multi-line field",
         "code,en\nA,\"x\ny\"\nB,\"open\n",
         {{"A", "x\ny"}},
         "\"Languages/DEFAULT\" line 4: a quoted field is not closed"},
        {"too few fields",
         "code,en\nA,one\nB\nC,three\n",
         {{"A", "one"}},
         "\"Languages/DEFAULT\" line 3: 1 fields where the header has 2"},
        {"too many fields",
         "code,en\nA,one\nB,two\nC,3,x\n",
         {{"A", "one"}, {"B", "two"}},
         "\"Languages/DEFAULT\" line 4: 3 fields where the header has 2"},
    };
    CSVService csv;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        EXPECT_EQ(Column(csv.Read({"Languages/DEFAULT", c.text}), {"code", "en"}), c.kept);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.message));
    }
}

TEST(CSVService, OversizedTextIsRefused) {
    engine::LogCapture log;
    CSVService csv;
    // The header adds 8 bytes to MaxTextBytes, so the text is just over the limit.
    const std::string text = "code,en\n" + std::string(CSVService::MaxTextBytes, 'a');
    EXPECT_TRUE(csv.Read({"huge", text}).empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"huge\" is larger than"));
}

TEST(CSVService, ReadLineGivesTheFieldsOfOneRow) {
    CSVService csv;
    // Index 0 is the header and 1 the first data row. The final line break starts no further row,
    // so index 2 is already past the end and gives an empty list, as a negative index does.
    const TextAsset asset{"table", "code,English,German\r\nA,\"a, b\",c\r\n"};
    EXPECT_EQ(csv.ReadLine(asset, 0), (Fields{"code", "English", "German"}));
    EXPECT_EQ(csv.ReadLine(asset, 1), (Fields{"A", "a, b", "c"}));
    EXPECT_TRUE(csv.ReadLine(asset, 2).empty());
    EXPECT_TRUE(csv.ReadLine(asset, -1).empty());
}

TEST(CSVService, WrittenRowsReadBackUnchanged) {
    const auto path =
        std::filesystem::temp_directory_path() /
        ("csv_write_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".csv");
    CSVService csv;
    ASSERT_TRUE(csv.Write(path.string(), {{"code", "en"}, {"A", "Hello, \"world\""}}, false));
    // The last argument selects appending: the first call starts the file with the header, and
    // this one must leave those rows in place.
    ASSERT_TRUE(csv.Write(path.string(), {{"B", "two\nlines"}}, true));
    std::string text;
    {
        // Binary mode hands over the bytes as they were written, with no line ending translation
        // that could hide a difference.
        std::FILE* file = std::fopen(path.string().c_str(), "rb");
        ASSERT_NE(file, nullptr);
        char buffer[256];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) {
            text.append(buffer, n);
        }
        std::fclose(file);
    }
    std::filesystem::remove(path);
    EXPECT_EQ(Column(csv.Read({"written", text}), {"code", "en"}),
              (std::vector<Fields>{{"A", "Hello, \"world\""}, {"B", "two\nlines"}}));

    engine::LogCapture log;
    // The file at path has just been removed, so the folder this name needs does not exist and the
    // write has to fail.
    EXPECT_FALSE(csv.Write((path / "missing" / "x.csv").string(), {{"a"}}, false));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Could not write"));
}

}  // namespace
}  // namespace game
