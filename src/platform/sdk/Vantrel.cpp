/*
 * Forwards the game's calls to the SDK manager, and adds a remote switch for custom events, the
 * reporting of logged errors and the consent popup. Initialize hooks an observer into the engine's
 * log; error lines from the thread that called it go to the exception reporter, which sends its
 * events back through SendEvent and so obeys the same switch. Dispose unhooks the observer. The
 * popup is built from a built-in template when first asked for and then kept through a scene
 * reference, so later requests show the same object while it exists.
 */
#include "platform/sdk/Vantrel.h"

#include <memory>
#include <thread>
#include <utility>

#include "engine/assets/BuiltInResources.h"
#include "engine/core/Log.h"
#include "engine/device/DeviceActions.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/scenefile/Instantiate.h"
#include "engine/time/Time.h"
#include "platform/sdk/GdprPopup.h"
#include "platform/sdk/IAdMediation.h"
#include "platform/sdk/VantrelConfig.h"
#include "platform/sdk/VantrelManager.h"

namespace game {

// The reporter is given callbacks instead of values, so the scene name and the time are those of
// the moment it asks. The first two capture this, which ties the reporter to this very object.
Vantrel::Vantrel(VantrelManager& manager, IAdMediation& mediation,
                 engine::IStoredSettings& settings, engine::IDeviceActions& device,
                 const VantrelConfig& config, engine::BuiltInResources& resources,
                 engine::World& world)
    : manager_(manager),
      mediation_(mediation),
      device_(device),
      resources_(resources),
      world_(world),
      gdpr_(settings, config.gdprTermOfUseLink, config.gdprPrivacyPolicyLink),
      debug_(
          [this](const std::string& name, const std::string& context) { SendEvent(name, context); },
          [this] { return ActiveSceneName(); }, [] { return engine::Time::UnscaledTime(); }) {}

// The observer captures this, so it has to be gone from the log before the members are destroyed.
// Dispose may already have run; the second call then finds logObserver_ at -1 and does nothing.
Vantrel::~Vantrel() {
    Dispose();
}

// Logged errors are the running game's exceptions; warnings and plain lines are not reported.
void Vantrel::Initialize() {
    // A second registration would report each error twice and overwrite the first id, which
    // Dispose needs to remove that observer.
    if (logObserver_ >= 0) {
        return;
    }
    // Set before the observer is added, because the observer compares against it. Initialize
    // therefore has to be called on the game's own thread.
    mainThread_ = std::this_thread::get_id();
    logObserver_ = engine::log::AddObserver([this](engine::LogLevel level, std::string_view line) {
        // Lines of worker threads (requests, storage) are not the running game's.
        if (level == engine::LogLevel::Error && std::this_thread::get_id() == mainThread_) {
            debug_.LogCallback(std::string(line), "", VantrelDebug::LogType::Exception);
        }
    });
}

void Vantrel::Dispose() {
    if (logObserver_ >= 0) {
        engine::log::RemoveObserver(logObserver_);
        // Back to -1, so that a later Initialize can register again.
        logObserver_ = -1;
    }
}

std::string Vantrel::ActiveSceneName() const {
    const engine::Scene* scene = world_.ActiveScene();
    // Without an active scene the name is empty.
    return scene != nullptr ? scene->Name() : std::string();
}

// Read from the remote configuration at each send, so the answer follows the settings held at that
// moment. Only the two SendEvent overloads ask it; level, load-time and ad calls go to the manager
// regardless.
bool Vantrel::CustomEventsDisabled() const {
    return manager_.RemoteConfig().GameInternalSettings().events_disable_custom;
}

bool Vantrel::Initialized() const {
    return manager_.Initialized();
}

bool Vantrel::IsNoAds() const {
    return manager_.State().noAds;
}

const VantrelInfo* Vantrel::Info() const {
    return manager_.Info();
}

int Vantrel::GetServerTime() {
    return manager_.GetServerTime();
}

void Vantrel::SendEvent(const std::string& eventName, const std::string& context) {
    if (!CustomEventsDisabled()) {
        manager_.SendEvent(eventName, context);
    }
}

void Vantrel::SendEvent(const std::string& eventName, int level, int stage,
                        const std::string& context) {
    if (!CustomEventsDisabled()) {
        manager_.SendEvent(eventName, level, stage, context);
    }
}

void Vantrel::LogGameLoadTime() {
    manager_.LogGameLoadTime();
}

void Vantrel::LevelStart(int level, const std::string& context) {
    manager_.LevelStart(level, context);
}

void Vantrel::LevelComplete(int level, const std::string& context) {
    manager_.LevelComplete(level, context);
}

void Vantrel::NoAds() {
    manager_.NoAds();
}

void Vantrel::DisableNoAds() {
    manager_.DisableNoAds();
}

void Vantrel::ShowBanner() {
    manager_.ShowBanner();
}

void Vantrel::HideBanner() {
    manager_.HideBanner();
}

bool Vantrel::ShowInterstitial(const std::string& placement, std::function<void()> onClosed) {
    return manager_.ShowInterstitial(placement, std::move(onClosed));
}

bool Vantrel::InterstitialAvailable(const std::string& placement) {
    return manager_.InterstitialAvailable(placement);
}

bool Vantrel::RewardedAvailable(const std::string& placement) {
    return manager_.RewardedAvailable(placement);
}

void Vantrel::RewardedButtonActive(const std::string& placement) {
    manager_.RewardedButtonActive(placement);
}

void Vantrel::ShowRewarded(const std::string& placement, std::function<void(bool)> onRewarded) {
    manager_.ShowRewarded(placement, std::move(onRewarded));
}

void Vantrel::ShowRatePopup() {
    manager_.ShowRatePopup();
}

void Vantrel::CrashlyticsCustomKey(const std::string& key, const std::string& value) {
    manager_.CrashlyticsCustomKey(key, value);
}

// Enters the reporter directly, without the thread check of the log observer, and can carry a
// stack trace, which the observer leaves empty.
void Vantrel::LogException(const std::string& exception, const std::string& stackTrace) {
    debug_.LogCallback(exception, stackTrace, VantrelDebug::LogType::Exception);
}

// In the GDPR region the mediation's own consent flow stands in for the popup.
void Vantrel::ShowGDPRPopup() {
    if (mediation_.ConsentGeographyIsGdpr()) {
        mediation_.ShowConsentFlowForExistingUser();
        return;
    }
    if (GdprPopup* popup = getInstance()) {
        popup->ShowPopupInternal();
    }
}

GdprPopup* Vantrel::getInstance() {
    // An empty reference means that no popup was made yet or that the last one is gone; both lead
    // to a new one.
    if (GdprPopup* kept = popup_.Get()) {
        return kept;
    }
    const std::shared_ptr<const engine::Template> source = resources_.LoadTemplate(kPopupTemplate);
    if (source == nullptr) {
        engine::log::Error("[Vantrel] the consent popup is not shown: no template \"" +
                           std::string(kPopupTemplate) + "\"");
        return nullptr;
    }
    engine::GameObject* object = engine::Instantiate(world_, *source);
    GdprPopup* popup = object != nullptr ? object->GetComponent<GdprPopup>() : nullptr;
    if (popup == nullptr) {
        engine::log::Error("[Vantrel] the consent popup is not shown: \"" +
                           std::string(kPopupTemplate) + "\" holds no GdprPopup");
        // The template was already instantiated into the world, so an object without the component
        // has to be removed or it would stay there unused.
        if (object != nullptr) {
            object->Destroy();
        }
        return nullptr;
    }
    object->SetName(kPopupObjectName);
    // Keeps the popup across scene loads, since popup_ serves later calls from other scenes too.
    world_.DontDestroyOnLoad(*object);
    popup->Setup(
        gdpr_, mediation_, device_,
        {[this](const std::string& key) { return manager_.HasText(key); },
         [this](const std::string& key) { return manager_.GetLocalizedText(key, TextValues{}); }});
    // Kept only after the setup, so a failed attempt leaves popup_ empty and the next call tries
    // again.
    popup_ = popup;
    return popup;
}

}  // namespace game
