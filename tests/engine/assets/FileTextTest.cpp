#include "engine/assets/FileText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/engine/storage/TempFolder.h"

namespace engine {
namespace {

void Write(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// One kept buffer reads files shorter, longer and much longer than any before it (the buffer
// grows past what it held), and an empty one: each read gives that file's bytes only.
TEST(FileTextTest, AKeptBufferReadsEachFileAsItIsWhateverItReadBefore) {
    const TempFolder folder;
    const std::vector<std::string> files = {
        "medium sized text",     "short", std::string(70'000, 'x') + "end", "",
        std::string(5'000, 'y'), "tail"};
    ReadBuffer buffer;
    for (std::size_t i = 0; i < files.size(); ++i) {
        SCOPED_TRACE("file " + std::to_string(i));
        const std::filesystem::path path = folder / ("file" + std::to_string(i));
        Write(path, files[i]);
        const std::optional<std::string_view> read = ReadWholeFileInto(path.c_str(), buffer);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(*read, files[i]);
        EXPECT_EQ(ReadWholeFile(path), files[i]);
    }
}

TEST(FileTextTest, AMissingFileOrAFolderReadsAsNothing) {
    const TempFolder folder;
    ReadBuffer buffer;
    for (const std::filesystem::path& path : {folder / "missing", folder.Path()}) {
        SCOPED_TRACE(path.string());
        EXPECT_FALSE(ReadWholeFileInto(path.c_str(), buffer).has_value());
        EXPECT_FALSE(ReadWholeFile(path).has_value());
    }
}

}  // namespace
}  // namespace engine
