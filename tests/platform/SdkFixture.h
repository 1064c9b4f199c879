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

#include "engine/assets/BuiltInResources.h"
#include "engine/device/DeviceActions.h"
#include "engine/http/HttpClient.h"
#include "engine/scene/World.h"
#include "engine/schema/References.h"
#include "engine/storage/InMemoryStoredSettings.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Application.h"
#include "engine/time/Time.h"
#include "platform/sdk/BuiltInTexts.h"
#include "platform/sdk/DeviceFacts.h"
#include "platform/sdk/GameConfigFiles.h"
#include "platform/sdk/LocalAdMediation.h"
#include "platform/sdk/LocalAttributionSdk.h"
#include "platform/sdk/RecordingVantrelPlugin.h"
#include "platform/sdk/Vantrel.h"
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
    PersistentFolder();
    ~PersistentFolder();
    PersistentFolder(const PersistentFolder&) = delete;
    PersistentFolder& operator=(const PersistentFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    bool Has(const std::string& name) const;
    std::string Read(const std::string& name) const;
    void Write(const std::string& name, const std::string& text) const;

private:
    std::filesystem::path path_;
    std::string previous_;
};

// Everything a device keeps between runs, and what it reports.
struct Device {
    Device();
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
    SdkRun(Device& device, engine::IHttpClient& http, VantrelConfig config,
           LocalAdScript adScript = {});
    ~SdkRun();

    VantrelConfig config;
    RecordingVantrelPlugin plugin;
    LocalAdMediation mediation;
    LocalAttributionSdk attribution;
    VantrelManager manager;
};

// The SDK's facade over a run: its popup templates come from "templates" in the device's
// persistent folder, links go to a recording device.
struct FacadeRun {
    FacadeRun(Device& device, SdkRun& run);
    ~FacadeRun();

    struct NoResolver final : engine::IAssetResolver {
        std::shared_ptr<const void> ResolveAsset(std::string_view, std::type_index) override {
            return nullptr;
        }
    };
    engine::World world;
    engine::RecordingDeviceActions deviceActions;
    NoResolver resolver;
    engine::BuiltInResources resources;
    Vantrel vantrel;
};

// A running local server with the maker's routes.
class SdkServerTest : public ::testing::Test {
protected:
    SdkServerTest();
    ~SdkServerTest() override;

    VantrelConfig Config() const;

    // Starts a run and steps the loop until its start-up has ended.
    std::unique_ptr<SdkRun> Start(Device& device);

    localserver::LocalServer server{{.dataFolder = {}, .recordedRequests = 256}};
    localserver::MakerConfigRoutes& maker = server.AddModule<localserver::MakerConfigRoutes>();
    engine::HttpClient http;
};

}  // namespace game::testing
