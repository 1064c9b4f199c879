#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/schema/References.h"
#include "engine/schema/Schema.h"
#include "foundation/frame/IUpdatable.h"
#include "ui/popups/ModularPopupHandler.h"

namespace game {

class CisternPumpModularPopup;
class IConfigsService;
class ICustomProgressService;
class ILocalizationService;
class IObjectiveIdEvents;
class IObjectivesInitialization;
class IPaidSkipDialogs;
class ISceneObjectives;
class IUIManager;
class IUpdateService;

// A timed pumping between two cisterns, driven from the pump popup on the same object. The timer
// is kept under the pump's GUID by the custom progress service, so it runs on while the player
// is away; the update service ticks the pump while it is enabled. The pump restores its state
// from the timer once per load, when the scene's objectives have started.
class CisternPump : public ModularPopupHandler, public IUpdatable {
public:
    static constexpr const char* NOTIFICATION_TITLE = "FUEL_PUMPING";
    static constexpr const char* NOTIFICATION_BODY = "COMPLETED";
    static constexpr const char* SKIP_AD_IDENTIFIER = "cisternPump";
    static constexpr const char* SKIP_ANALYTICS_KEY = "AD_REWARDED_GENERIC_SKIP";
    static constexpr const char* SKIP_SOURCE = "skip_progress:CisternPump";

    std::string objectiveGuid;
    std::string guid;
    engine::AssetRef<engine::Sprite> notificationIcon;
    float duration = 10.0F;
    // The right (source) cistern's fill when pumping starts; the left one starts at 1 - it.
    float startValue = 0.0F;
    engine::Ref<engine::Transform> hoseToEnable;
    engine::Ref<engine::Transform> hoseToDisable;
    // Each liquid's local height: x when empty, y when full.
    engine::Ref<engine::Transform> rightLiquid;
    engine::Vector2 rightLiquidHeight;
    engine::Ref<engine::Transform> leftLiquid;
    engine::Vector2 leftLiquidHeight;

    static void Describe(engine::Schema<CisternPump>& s);

    void InjectFrom(engine::IInstantiator& from) override;
    void Construct(ILocalizationService& localizationService, ISceneObjectives& objectives,
                   IObjectiveIdEvents& objectiveIds, IObjectivesInitialization& initialization,
                   IUIManager& uiManager, IConfigsService& configsService,
                   ICustomProgressService& customProgressService, IPaidSkipDialogs& paidDialogs,
                   IUpdateService& updates);

    void Tick() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class Stage { Ready, Pumping, Claimable, Claimed };

    void CheckSavedProgress();
    // The primary button's action for the stage: start, claim or nothing.
    void BindPrimaryButton();
    // Claimed: nothing is offered again.
    void EndForGood();
    void StartAction();
    void StartPumping();
    void CompletePumping();
    void ShowClaimed();
    void QueueNotification();
    void Claim();
    void Skip();
    void OnStartTimeUpdated(const std::string& startTime);
    void RefreshPopupProgress();
    void RefreshLiquids();
    void PlaceLiquids(float leftLevel, float rightLevel);
    Button* PopupPrimaryButton() const;
    Button* PopupSkipButton() const;

    ILocalizationService* localizationService_ = nullptr;
    ISceneObjectives* objectives_ = nullptr;
    IObjectiveIdEvents* objectiveIds_ = nullptr;
    IObjectivesInitialization* initialization_ = nullptr;
    IUIManager* uiManager_ = nullptr;
    IConfigsService* configsService_ = nullptr;
    ICustomProgressService* customProgressService_ = nullptr;
    IPaidSkipDialogs* paidDialogs_ = nullptr;
    IUpdateService* updates_ = nullptr;
    engine::Ref<CisternPumpModularPopup> cisternPopup_;
    bool isPumping_ = false;
    Stage stage_ = Stage::Ready;
    bool restored_ = false;
    engine::ScopedSubscription primaryClick_;
    engine::ScopedSubscription skipClick_;
    engine::ScopedSubscription initialized_;
    engine::ScopedSubscription popupShown_;
};

}  // namespace game
