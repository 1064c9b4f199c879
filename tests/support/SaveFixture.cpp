/*
 * Reads a JSON save file and turns each top-level entry into one string record of a write batch.
 */
#include "tests/support/SaveFixture.h"

#include <fstream>
#include <sstream>

#include "engine/schema/JsonInterop.h"

namespace test_support {

SaveFixture ReadSaveFixture(const std::filesystem::path& file) {
    SaveFixture fixture;
    std::ifstream in(file);
    if (!in) {
        fixture.error = file.string() + ": cannot be read";
        return fixture;
    }
    std::ostringstream text;
    text << in.rdbuf();
    const nlohmann::json save = engine::ParseBoundedJson(text.str(), &fixture.error);
    if (!save.is_object()) {
        // The right side is built first, so the parser's own message is kept at the end.
        fixture.error = file.string() + " is not a JSON object " + fixture.error;
        return fixture;
    }
    for (const auto& [key, record] : save.items()) {
        // Each record is stored as serialised JSON, so a string value keeps its quotes.
        fixture.batch.SetString(key, record.dump());
    }
    return fixture;
}

}  // namespace test_support
