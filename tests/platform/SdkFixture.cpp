/*
 * Builds the surroundings the SDK tests share: a temporary persistent folder, a fake device, one
 * SDK run, a facade over it and a local server. A Device comes first, since its folder redirects
 * the persistent data path, and runs are then built on its settings and facts. Start ties these
 * together by calling Init and stepping the main loop until the manager reports that it is
 * initialized.
 */
#include "tests/platform/SdkFixture.h"

namespace game::testing {

PersistentFolder::PersistentFolder() {
    // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable
    // string.
    std::string pattern = (std::filesystem::temp_directory_path() / "ashcamp-sdk-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary folder");
    }
    path_ = pattern;
    previous_ = engine::Application::PersistentDataPath();
    engine::Application::SetPersistentDataPath(path_.string());
}

PersistentFolder::~PersistentFolder() {
    // The earlier path comes back before the folder goes, so folders can nest as long as the inner
    // one ends first.
    engine::Application::SetPersistentDataPath(previous_);
    // Taking an error code keeps remove_all from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

bool PersistentFolder::Has(const std::string& name) const {
    return std::filesystem::exists(path_ / name);
}

std::string PersistentFolder::Read(const std::string& name) const {
    // A file that cannot be opened reads as empty text; use Has to tell the two apart.
    std::ifstream in(path_ / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void PersistentFolder::Write(const std::string& name, const std::string& text) const {
    // Creates no directories and reports no failure, so the parent folder must already exist.
    std::ofstream(path_ / name, std::ios::binary) << text;
}

Device::Device() {
    facts.model = "Pixel Test";
    facts.operatingSystem = "Android OS 14 / API-34";
    facts.uniqueIdentifier = "device-0001";
    facts.appVersion = kAppVersion;
    facts.bundleId = "com.example.ashcamp";
}

// The manager takes this->config because the parameter of the same name has already been moved
// from.
SdkRun::SdkRun(Device& device, engine::IHttpClient& http, VantrelConfig config,
               LocalAdScript adScript)
    : config(std::move(config)),
      mediation(std::move(adScript)),
      manager(plugin, device.settings, http, device.facts, this->config, device.builtIn, mediation,
              attribution) {}

SdkRun::~SdkRun() = default;

FacadeRun::FacadeRun(Device& device, SdkRun& run)
    : resources(device.folder.Path() / "templates", resolver),
      vantrel(run.manager, run.mediation, device.settings, deviceActions, run.config, resources,
              world) {
    vantrel.Initialize();
}

FacadeRun::~FacadeRun() = default;

SdkServerTest::SdkServerTest() {
    maker.SetAppToken(kAppToken);
    if (!server.Start()) {
        throw std::runtime_error("the server did not start");
    }
}

SdkServerTest::~SdkServerTest() {
    // Runs before the server and the HTTP client are destroyed, so no task left in the shared
    // scheduler outlasts them.
    engine::TaskScheduler::Current().Reset();
}

VantrelConfig SdkServerTest::Config() const {
    VantrelConfig config;
    config.gameId = kGameId;
    config.appToken = kAppToken;
    config.endpoint = server.BaseUrl();
    config.configStageTimeoutSeconds = 2.0;
    return config;
}

std::unique_ptr<SdkRun> SdkServerTest::Start(Device& device) {
    auto run = std::make_unique<SdkRun>(device, http, Config());
    run->manager.Init();
    if (!PumpUntil([&] { return run->manager.Initialized(); })) {
        throw std::runtime_error("the SDK did not finish its start-up");
    }
    return run;
}

}  // namespace game::testing
