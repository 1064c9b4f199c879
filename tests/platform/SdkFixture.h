#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/http/HttpClient.h"
#include "engine/storage/InMemoryStoredSettings.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Application.h"
#include "engine/time/Time.h"
#include "platform/sdk/BuiltInTexts.h"
#include "platform/sdk/DeviceFacts.h"
#include "platform/sdk/GameConfigFiles.h"
#include "platform/sdk/RecordingVantrelPlugin.h"
#include "platform/sdk/VantrelConfig.h"
#include "platform/sdk/VantrelManager.h"
#include "server/LocalServer.h"
#include "server/maker/MakerConfigRoutes.h"

namespace game::testing {

constexpr const char* kAppToken = "3c6a1f0e-9d2b-4f7a-8e51-7b0c2d9e4f13";
constexpr const char* kGameId = "5f0c9e2a7b3d4e1f8a6c0b9d2e7f4a13";
constexpr const char* kAppVersion = "1.8.0";

// A temporary folder that is the persistent data folder while it lives.
class PersistentFolder {
public:
    PersistentFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "ashcamp-sdk-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot create a temporary folder");
        }
        path_ = pattern;
        previous_ = engine::Application::PersistentDataPath();
        engine::Application::SetPersistentDataPath(path_.string());
    }
    ~PersistentFolder() {
        engine::Application::SetPersistentDataPath(previous_);
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    PersistentFolder(const PersistentFolder&) = delete;
    PersistentFolder& operator=(const PersistentFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    bool Has(const std::string& name) const { return std::filesystem::exists(path_ / name); }
    std::string Read(const std::string& name) const {
        std::ifstream in(path_ / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(path_ / name, std::ios::binary) << text;
    }

private:
    std::filesystem::path path_;
    std::string previous_;
};

// Everything a device keeps between runs, and what it reports.
struct Device {
    Device() {
        facts.model = "Pixel Test";
        facts.operatingSystem = "Android OS 14 / API-34";
        facts.uniqueIdentifier = "device-0001";
        facts.appVersion = kAppVersion;
        facts.bundleId = "com.example.ashcamp";
    }
    PersistentFolder folder;
    engine::InMemoryStoredSettings settings;
    DeviceFacts facts;
    BuiltInTexts builtIn;
};

inline std::string SavedConfigName() {
    return GameConfigFiles::FileName(kGameId, kAppVersion);
}

// Steps the main loop (a hundredth of a second per frame) until `done` holds, for about ten
// seconds of wall time at most.
template <typename F>
bool PumpUntil(F done) {
    for (int i = 0; i < 10000 && !done(); ++i) {
        engine::Time::BeginFrame(0.01f);
        engine::TaskScheduler::Current().RunUpdatePhase();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

// One run of the game's SDK on a device.
struct SdkRun {
    SdkRun(Device& device, engine::IHttpClient& http, VantrelConfig config)
        : config(std::move(config)),
          manager(plugin, device.settings, http, device.facts, this->config, device.builtIn) {}

    VantrelConfig config;
    RecordingVantrelPlugin plugin;
    VantrelManager manager;
};

// A running local server with the maker's routes.
class SdkServerTest : public ::testing::Test {
protected:
    SdkServerTest() {
        maker.SetAppToken(kAppToken);
        if (!server.Start()) {
            throw std::runtime_error("the server did not start");
        }
    }
    ~SdkServerTest() override { engine::TaskScheduler::Current().Reset(); }

    VantrelConfig Config() const {
        VantrelConfig config;
        config.gameId = kGameId;
        config.appToken = kAppToken;
        config.endpoint = server.BaseUrl();
        config.configStageTimeoutSeconds = 2.0;
        return config;
    }

    // Starts a run and steps the loop until its start-up has ended.
    std::unique_ptr<SdkRun> Start(Device& device) {
        auto run = std::make_unique<SdkRun>(device, http, Config());
        run->manager.Init();
        if (!PumpUntil([&] { return run->manager.Initialized(); })) {
            throw std::runtime_error("the SDK did not finish its start-up");
        }
        return run;
    }

    localserver::LocalServer server{{.dataFolder = {}, .recordedRequests = 256}};
    localserver::MakerConfigRoutes& maker = server.AddModule<localserver::MakerConfigRoutes>();
    engine::HttpClient http;
};

}  // namespace game::testing
