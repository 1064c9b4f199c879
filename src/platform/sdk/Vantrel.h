/*
 * Declares the facade that game code calls through IVantrelFacade, while the engine's lifecycle
 * drives the same object through IInitializable and IDisposable. Most calls go straight to the
 * manager; the object's own state is the consent data, the exception reporter, the popup reference
 * and the log registration. Initialize and Dispose form a pair around that registration, and the
 * destructor repeats Dispose for an owner that did not call it.
 */
#pragma once

#include <functional>
#include <string>
#include <thread>

#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"
#include "engine/scene/Ref.h"
#include "platform/sdk/GdprManager.h"
#include "platform/sdk/GdprPopup.h"
#include "platform/sdk/IVantrelFacade.h"
#include "platform/sdk/VantrelDebug.h"

namespace engine {
class BuiltInResources;
class IDeviceActions;
class IStoredSettings;
class World;
}  // namespace engine

namespace game {

class IAdMediation;
class VantrelManager;
struct VantrelConfig;

// The SDK's facade: one instance beside the SDK manager holds what is class-wide state of the
// SDK (the exception reporter, the consent popup). Logged errors of the running game reach
// the exception reporter through the engine's log observers while it is initialized.
class Vantrel final : public IVantrelFacade,
                      public engine::IInitializable,
                      public engine::IDisposable {
public:
    // Used for the resource lookup; the template's root object must carry a GdprPopup component,
    // or getInstance destroys the instance and returns null.
    static constexpr const char* kPopupTemplate = "GdprPopup";
    static constexpr const char* kPopupObjectName = "[GdprPopup]";

    using Deps =
        engine::Deps<VantrelManager, IAdMediation, engine::IStoredSettings, engine::IDeviceActions,
                     VantrelConfig, engine::BuiltInResources, engine::World>;
    using Contracts =
        engine::Contracts<IVantrelFacade, engine::IInitializable, engine::IDisposable>;

    // The parameters stand in the same order as the types in Deps; change both together.
    Vantrel(VantrelManager& manager, IAdMediation& mediation, engine::IStoredSettings& settings,
            engine::IDeviceActions& device, const VantrelConfig& config,
            engine::BuiltInResources& resources, engine::World& world);
    ~Vantrel() override;
    // Not copyable: the reporter's callbacks and the log observer hold this object's address, and
    // a copied logObserver_ would have two owners removing one observer.
    Vantrel(const Vantrel&) = delete;
    Vantrel& operator=(const Vantrel&) = delete;

    void Initialize() override;
    void Dispose() override;

    bool Initialized() const override;
    bool IsNoAds() const override;
    const VantrelInfo* Info() const override;
    int GetServerTime() override;

    void SendEvent(const std::string& eventName, const std::string& context) override;
    void SendEvent(const std::string& eventName, int level, int stage,
                   const std::string& context) override;
    void LogGameLoadTime() override;
    void LevelStart(int level, const std::string& context) override;
    void LevelComplete(int level, const std::string& context) override;

    void NoAds() override;
    void DisableNoAds() override;
    void ShowBanner() override;
    void HideBanner() override;
    bool ShowInterstitial(const std::string& placement, std::function<void()> onClosed) override;
    bool InterstitialAvailable(const std::string& placement) override;
    bool RewardedAvailable(const std::string& placement) override;
    void RewardedButtonActive(const std::string& placement) override;
    void ShowRewarded(const std::string& placement, std::function<void(bool)> onRewarded) override;

    void ShowRatePopup() override;
    void ShowGDPRPopup() override;
    void CrashlyticsCustomKey(const std::string& key, const std::string& value) override;
    void LogException(const std::string& exception, const std::string& stackTrace) override;

    VantrelDebug& Debug() { return debug_; }
    GdprManager& Gdpr() { return gdpr_; }
    // The popup made by the first ShowGDPRPopup, none once accepted.
    GdprPopup* getInstance();

private:
    bool CustomEventsDisabled() const;
    std::string ActiveSceneName() const;

    // These references are not owned, so the objects behind them must outlive the facade.
    VantrelManager& manager_;
    IAdMediation& mediation_;
    engine::IDeviceActions& device_;
    engine::BuiltInResources& resources_;
    engine::World& world_;
    GdprManager gdpr_;
    // Holds callbacks into this object, so it must not be used after the facade is gone.
    VantrelDebug debug_;
    // Does not keep the popup by itself; getInstance asks it each time and builds a new popup when
    // it yields null.
    engine::Ref<GdprPopup> popup_;
    // The id of the registered observer; a negative value means none. Initialize and Dispose both
    // decide by its sign.
    int logObserver_ = -1;
    // The thread that called Initialize; error lines logged on other threads are not reported.
    std::thread::id mainThread_;
};

}  // namespace game
