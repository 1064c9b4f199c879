#pragma once

#include <cstdint>

#include "config/records/SpriteAddress.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/ClipTransition.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"
#include "ui/core/AppearingButton.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace game {

class IBossFacade;
class ICheckpointService;
class ICompletedObjectives;
class IConfigsService;
class IEnterHubObjective;
class IFeatureUnlockDialog;
class IFeatureUnlocks;
class IInventory;
class IObjectiveIdEvents;
class IPlayerCalculatorFacade;
class ISaveDataService;
class IZonesFacade;

// The hub's road to the expeditions: opens the expedition map once the feature is unlocked
// (until then it offers the feature-unlock dialog, forced once and followed by a fly-in), and
// shows a notice when a new level can be played, a hub is to be entered or a boss fight is
// affordable.
class ExpeditionMapButton final : public AppearingButton {
public:
    static constexpr const char* kForceShowObjective = "353d6c78-dd4d-4722-895a-ec80536307de";
    static constexpr const char* kEnterHubStartedObjective = "dce989ec-f00d-4971-b065-4e4976cd6a97";

    engine::Ref<engine::GameObject> regularNotification;  // set in the scene
    engine::Ref<engine::GameObject> bossFightNotification;
    engine::Ref<engine::GameObject> glow;
    engine::Ref<engine::GameObject> icon;
    engine::Ref<engine::RectTransform> flyOrigin;
    int dialogShowDelay = 0;  // milliseconds of game time
    engine::Ref<engine::AnimationPlayer> animationPlayer;
    engine::ClipTransition showClipTransition;
    engine::ClipTransition idleLoopClipTransition;
    engine::ClipTransition leaveAreaClipTransition;
    engine::ClipTransition bossFightClipTransition;

    engine::Event<> OnExpeditionAvailable;

    static void Describe(engine::Schema<ExpeditionMapButton>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISaveDataService& saveDataService, IZonesFacade& zonesFacade,
                   IEnterHubObjective& enterHubObjective, IObjectiveIdEvents& objectiveEvents,
                   ICompletedObjectives& completedObjectives, ICheckpointService& checkpoints,
                   IInventory& inventory, IConfigsService& configs,
                   IPlayerCalculatorFacade& playerCalculator, IFeatureUnlocks& featureUnlocks,
                   IFeatureUnlockDialog& featureUnlockDialog, IUIManager& uiManager,
                   IBossFacade& bossFacade);

    void ClickPerformed() override;
    void UpdateView() override {}
    void RefreshState();
    void ShowEnterHubVisuals();
    bool IsExpeditionsUnlocked() const;
    bool IsRegularNotificationActive() const;
    bool IsBossNotificationActive() const;
    bool IsFeatureUnlockDialogShowed() const { return isFeatureUnlockDialogShowed_; }
    // The next boss's small icon shown, by address (nothing is drawn headless).
    const SpriteAddress& ShownBossIcon() const { return shownBossIcon_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    engine::Task<void> RefreshVisuals();
    engine::Task<void> ShowBossFightVisuals();
    engine::Routine ForceFirstShowing();
    void ShowMap();
    void ShowFeatureUnlockDialog();
    void FlyInAfterDialog();
    void Play(const engine::ClipTransition& clip);
    void SetShowClipEnd(bool refreshesVisuals);
    bool IsForceShowDone() const;

    ISaveDataService* saveDataService_ = nullptr;
    IZonesFacade* zonesFacade_ = nullptr;
    IEnterHubObjective* enterHubObjective_ = nullptr;
    IObjectiveIdEvents* objectiveEvents_ = nullptr;
    ICompletedObjectives* completedObjectives_ = nullptr;
    ICheckpointService* checkpoints_ = nullptr;
    IInventory* inventory_ = nullptr;
    IConfigsService* configs_ = nullptr;
    IPlayerCalculatorFacade* playerCalculator_ = nullptr;
    IFeatureUnlocks* featureUnlocks_ = nullptr;
    IFeatureUnlockDialog* featureUnlockDialog_ = nullptr;
    IUIManager* uiManager_ = nullptr;
    IBossFacade* bossFacade_ = nullptr;
    bool isFeatureUnlockDialogShowed_ = false;
    // Set once the show clip has ended, until the button is disabled: only then do state
    // refreshes redo the visuals.
    bool visualsReady_ = false;
    // Only the latest visuals refresh applies its notices.
    std::uint64_t visualsGeneration_ = 0;
    SpriteAddress shownBossIcon_;
    engine::ScopedSubscription resourceAdded_;
    engine::ScopedSubscription resourceRemoved_;
    engine::ScopedSubscription objectiveStarted_;
    engine::ScopedSubscription badgeUpdated_;
    engine::ScopedSubscription dialogClosed_;
};

}  // namespace game
