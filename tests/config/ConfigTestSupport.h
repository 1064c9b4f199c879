/*
 * Supplies the collaborators for tests of the configuration service: recording fakes, an editable
 * copy of the shipped data and a rig that wires them together. Diagnosis scopes and asset loads
 * write to one shared journal, so their relative order can be compared as a single list. A test
 * that needs broken data edits a DataCopy first and then builds a ServiceRig on its root. The rig
 * does not load the configs itself; the test calls Load when it is ready.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "config/ConfigsService.h"
#include "config/RegistryConfigAssets.h"
#include "engine/assets/AssetRegistry.h"
#include "support/FakeSceneService.h"
#include "tests/engine/storage/TempFolder.h"

namespace config_test {

using namespace game;

using FakeSceneService = test_support::FakeSceneService;

// Keeps one journal of scope starts and asset loads, so a test sees their order.
struct Journal {
    // Three forms of entry: "scope Configs load" for a scope, the bare address for a synchronous
    // load, and "async <address> in <category>" for an asynchronous one.
    std::vector<std::string> entries;
};

class RecordingDiagnosis : public IDiagnosisService {
public:
    explicit RecordingDiagnosis(Journal& journal) : journal_(journal) {}
    // Only the start of a scope is recorded; its end leaves no entry.
    DiagnosisBlock Start(std::string_view name) override {
        journal_.entries.push_back("scope " + std::string(name));
        return {};
    }
    void TrackLoadingTime() override {}
    void StopTracking() override {}
    engine::TimeSpan GetLoadingTime() const override { return {}; }

private:
    Journal& journal_;
};

class RecordingAssets : public IConfigAssets {
public:
    RecordingAssets(engine::AssetRegistry& registry, Journal& journal)
        : inner_(registry), journal_(journal) {}
    std::shared_ptr<void> LoadAsset(std::string_view address, std::type_index type) override {
        // Written before the load is forwarded, so an asset that fails to load still appears in
        // the journal.
        journal_.entries.push_back(std::string(address));
        return inner_.LoadAsset(address, type);
    }
    engine::Task<std::shared_ptr<void>> LoadAssetAsync(std::string address, std::type_index type,
                                                       std::string category,
                                                       engine::CancellationToken token) override {
        // Has to come before the return below, which moves address and category away.
        journal_.entries.push_back("async " + address + " in " + category);
        return inner_.LoadAssetAsync(std::move(address), type, std::move(category), token);
    }

private:
    RegistryConfigAssets inner_;
    Journal& journal_;
};

class FixedRemote : public IRemoteGameConfigSource {
public:
    // Hands out a reference to the public member, so a test can change the remote values through
    // either.
    RemoteGameConfig& CurrentRemoteGameConfig() override { return config; }
    RemoteGameConfig config;
};

inline std::filesystem::path ShippedData() {
    return std::filesystem::path(ASHCAMP_SOURCE_DIR) / "data";
}

// A copy of the shipped data that a test may break, in a fresh folder: a folder left by a killed
// run whose process id came round again must not stop the copy.
class DataCopy {
public:
    // folder_ is a member and so exists before this body runs, which gives the copy a destination.
    DataCopy() {
        std::filesystem::copy(ShippedData(), Root(), std::filesystem::copy_options::recursive);
    }
    DataCopy(const DataCopy&) = delete;
    DataCopy& operator=(const DataCopy&) = delete;

    const std::filesystem::path& Root() const { return folder_.Path(); }
    // Replaces the whole content. Binary mode here and in Read keeps the bytes unchanged, so text
    // that is read and written back restores the original.
    void Write(const std::string& relative, const std::string& text) const {
        std::ofstream(Root() / relative, std::ios::binary | std::ios::trunc) << text;
    }
    std::string Read(const std::string& relative) const {
        std::ifstream file(Root() / relative, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }
    // Replaces the first occurrence of `from` in a file.
    void Edit(const std::string& relative, const std::string& from, const std::string& to) const {
        std::string text = Read(relative);
        const auto at = text.find(from);
        // Throwing keeps a test from running on data it failed to break, for instance after the
        // shipped text has been reworded.
        if (at == std::string::npos) {
            throw std::runtime_error("no \"" + from + "\" in " + relative);
        }
        text.replace(at, from.size(), to);
        Write(relative, text);
    }

private:
    TempFolder folder_;
};

// A configuration service over a data folder, with recording collaborators.
class ServiceRig {
public:
    explicit ServiceRig(const std::filesystem::path& data = ShippedData())
        : registry(data),
          assets(registry, journal),
          diagnosis(journal),
          service(assets, scenes, diagnosis, remote) {
        // Runs for every rig, so registering the types must tolerate being repeated within one
        // process.
        RegisterConfigTypes();
        registry.Initialize();
    }

    // Members are constructed in the order of declaration. The journal and registry must precede
    // the recorders that refer to them, and the service comes last because it takes the others; it
    // is also destroyed first.
    Journal journal;
    engine::AssetRegistry registry;
    RecordingAssets assets;
    FakeSceneService scenes;
    RecordingDiagnosis diagnosis;
    FixedRemote remote;
    ConfigsService service;
};

}  // namespace config_test
