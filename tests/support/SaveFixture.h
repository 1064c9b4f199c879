#pragma once

#include <filesystem>
#include <string>

#include "engine/storage/WriteBatch.h"

namespace test_support {

// The records of a save fixture in tests/data/saves, a JSON object from record key to the
// record's document, as one batch for the stored settings, so a device holds exactly what the
// file says; no batch and the reason when the file does not read.
struct SaveFixture {
    engine::WriteBatch batch;
    std::string error;
};

SaveFixture ReadSaveFixture(const std::filesystem::path& file);

}  // namespace test_support
