#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/storage/SqliteStoredSettings.h"

namespace engine {

// The settings file opened, or a test failure naming why not.
inline std::unique_ptr<SqliteStoredSettings> OpenOrFail(const std::filesystem::path& file,
                                                        SqliteStoredSettingsOptions options = {}) {
    auto opened = SqliteStoredSettings::Open(file, options);
    EXPECT_TRUE(opened.status.Ok()) << opened.status.Error();
    return std::move(opened.settings);
}

}  // namespace engine
