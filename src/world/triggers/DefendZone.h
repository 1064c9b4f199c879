/*
 * Declares the state of a capture zone, the scene settings that shape it and the events it offers
 * through IDefendZone. Three things vary separately: whether the zone is activated, whether the
 * player is inside, and how much time has been gathered. Leaving or deactivating does not reset
 * the gathered time.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"
#include "foundation/contracts/world/IDefendZone.h"
#include "foundation/utils/AnimancerClipTuple.h"
#include "world/triggers/BoxCastTriggerData.h"

namespace game {

class IDefendZonePanel;
class IPlayerGameplayFacade;
class IUIManager;
struct DefendZonePanelKind;
struct DialogTypeId;

// An area the player holds until its capture time is spent inside. While it runs a box sweep
// finds the player each frame; time inside fills the panel and plays the progress clips, time
// outside freezes both. Completing switches its objects and puts the zone away for good.
class DefendZone : public engine::Component, public engine::IInjectable, public IDefendZone {
public:
    // A mask with the single bit 8 set (1 << 8 = 256), passed to both physics queries.
    static constexpr unsigned kPlayerMask = 256U;

    // Raw scene value; the code reads it through CaptureTime(), which bounds it.
    float captureTime = 0.0F;
    std::string dialogLabel;
    std::string dialogIcon;
    BoxCastTriggerData triggerData;
    std::vector<engine::Ref<engine::GameObject>> objectsToEnableOnStart;
    std::vector<engine::Ref<engine::GameObject>> objectsToEnableWhenPlayerInZone;
    // Mirrors the list above: off on entry, on again at exit, but turned off by completion.
    std::vector<engine::Ref<engine::GameObject>> objectsToDisableWhenPlayerInZone;
    std::vector<engine::Ref<engine::GameObject>> objectsToEnableWhenCompleted;
    std::vector<engine::Ref<engine::GameObject>> objectsToDisableWhenCompleted;
    std::vector<AnimancerClipTuple> progressAnimations;
    std::vector<AnimancerClipTuple> completedAnimations;

    static void Describe(engine::Schema<DefendZone>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IUIManager& uiManager, IPlayerGameplayFacade& playerGameplayFacade,
                   const DefendZonePanelKind& panelKind);

    void Activate() override;
    void Deactivate() override;
    // Completes at once, whatever the progress and even if never activated.
    void AutoComplete() override;
    bool IsActive() const override { return isActivated_; }
    bool IsPlayerInside() const override { return isPlayerInside_; }
    // Strictly greater: with a capture time of 10, a progress of 10 is still incomplete.
    bool IsCompleted() const { return captureProgress_ > CaptureTime(); }
    float CaptureProgress() const { return captureProgress_; }
    // The panel once fetched and while it lives, else null.
    IDefendZonePanel* Panel() const;

    engine::Event<>& OnActivated() override { return onActivated_; }
    engine::Event<>& OnDeactivated() override { return onDeactivated_; }
    engine::Event<>& OnCompleted() override { return onCompleted_; }
    engine::Event<>& OnPlayerEnter() override { return onPlayerEnter_; }
    engine::Event<>& OnPlayerExit() override { return onPlayerExit_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // A static task taking a Ref, like HideUI below, since either may still be running when the
    // zone is destroyed.
    static engine::Task<void> FetchPanel(engine::Ref<DefendZone> self, IUIManager& uiManager,
                                         DialogTypeId type);
    static engine::Task<void> HideUI(engine::Ref<DefendZone> self);
    float CaptureTime() const;
    void CastForPlayer();
    void UpdateProgress();
    void UpdateAnimationSpeed();
    void TriggerEnter();
    void TriggerExit();
    void Complete();
    void HandlePlayerRespawn();

    IPlayerGameplayFacade* playerGameplayFacade_ = nullptr;
    // Read through Panel(), as this pointer may outlive the panel it refers to.
    IDefendZonePanel* defendZoneDialog_ = nullptr;
    engine::Ref<engine::Component> panelComponent_;  // watches the panel's lifetime
    float captureProgress_ = 0.0F;
    bool isActivated_ = false;
    bool isPlayerInside_ = false;
    // Set at the first entry and not cleared, so the progress clips are started once.
    bool progressStarted_ = false;
    // Limits the missing-centre error, whose cause is checked on each active frame, to one log
    // entry.
    bool warnedNoCenter_ = false;
    engine::ScopedSubscription respawned_;
    engine::Event<> onActivated_;
    engine::Event<> onDeactivated_;
    engine::Event<> onCompleted_;
    engine::Event<> onPlayerEnter_;
    engine::Event<> onPlayerExit_;
};

}  // namespace game
