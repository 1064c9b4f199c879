/*
 * Stands in for the asset service with nothing to load. A typed or untyped lookup finds no entry,
 * and the ways of failing differ: the asynchronous load carries an error, while the synchronous
 * one and the copy hand back empty values.
 */
#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "assets/IAssets.h"

namespace test_support {

// An asset service with an empty catalog: loads fail, copies are not made. Tests override
// what they watch.
class NoAssets : public game::IAssets {
public:
    engine::Task<void> Initialize() override { return engine::CompletedTask(); }
    engine::GameObject* InstantiateCopy(const engine::Template&, const game::Placement&) override {
        return nullptr;
    }
    engine::Task<engine::LoadedAsset> LoadUntypedAsync(std::string key, std::string,
                                                       engine::CancellationToken) override {
        // The error travels inside the returned task instead of being thrown at the call, so it
        // reaches the caller where the task's result is taken. Its message names the key asked
        // for.
        return engine::Task<engine::LoadedAsset>::FromException(std::make_exception_ptr(
            engine::AssetLoadError("No asset \"" + key + "\" in the test catalog")));
    }
    engine::LoadedAsset LoadUntyped(std::string_view) override { return {}; }
    std::vector<std::string> GetAssetsAddresses(std::string_view,
                                                std::optional<std::type_index>) override {
        return {};
    }
    void CleanUpCategory(const std::string&) override {}
    bool Contains(std::string_view) override { return false; }
};

}  // namespace test_support
