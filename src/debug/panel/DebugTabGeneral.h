/*
 * Declares a debug panel page that ties a large set of buttons, three toggles and a speed slider
 * to handlers acting on injected game services. Two Construct methods fill the service pointers
 * between them, and the handlers keep their state in plain flags. Gameplay reads three of those
 * flags through IDebugGeneralSwitches, where Enabled() decides whether the stored flag counts at
 * all; the other flags have plain getters. The class exists only where ASHCAMP_DEBUG_TOOLS is
 * non-zero, so code that names it needs the same condition.
 */
#pragma once

#include "foundation/utils/DebugToolsBuild.h"

#if ASHCAMP_DEBUG_TOOLS

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/records/ChallengeConfig.h"
#include "debug/panel/ConfirmedClick.h"
#include "debug/panel/DebugTab.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/RoutineRunner.h"
#include "foundation/contracts/debug/DebugDialog.h"

namespace engine {
class IClipboard;
class IStoredSettings;
class Slider;
class Text;
}  // namespace engine

namespace game {
// Declared rather than included, because the header only uses these types behind pointers,
// references and Ref. Storing one by value, or calling into one from an inline method here, would
// need its full header.
class DebugSaveData;
class DialogsParent;
class IBattlepassService;
class IChallenges;
class IDiagnosisOverlay;
class IEnemyFacade;
class IErrorLogs;
class IGameStateMachine;
class IGarageProgressService;
class IHarvestToolUpgrade;
class IInventory;
class ILightService;
class IPerkService;
class IPlayerGameplayFacade;
class IRemoteGameConfigSource;
class ITrinketsServices;
class IWaypointManagerProvider;
class InterstitialDialog;
class PlayerMovement;
class Toggle;
class SaveRecordType;
namespace gamekit {
class ISessionService;
}  // namespace gamekit
}  // namespace game

namespace game::debugpanel {

// The panel's general page: shortcuts into the game's services and the switches gameplay
// reads. Its stored switches are applied when the scene is ready, only where debugging is
// enabled, so they hold from the scene's start whether or not the panel is ever opened.
class DebugTabGeneral final : public DebugTab, public IDebugGeneralSwitches {
public:
    // Handed to suicideConfirmation_ together with the two captions below, so the wording and the
    // timing of the confirmation are changed here and nowhere else in the class.
    static constexpr float kConfirmSeconds = 1.5F;
    static constexpr float kMaxSpeedAddition = 5.0F;
    static constexpr const char* kSuicideCaption = "Commit Suicide";
    static constexpr const char* kSuicideConfirmCaption = "Are you sure? Life is priceless";

    engine::Ref<Button> suicideButton;  // set in the template
    engine::Ref<Button> increaseCarLevelButton;
    engine::Ref<Button> decreaseCarLevelButton;
    engine::Ref<Button> openBoosterButton;
    engine::Ref<Button> getAllBoostersButton;
    engine::Ref<Button> toggleObjectiveEventLabel;
    engine::Ref<Button> resetTrainTradesButton;
    engine::Ref<Button> completeAllTrainTradesButton;
    engine::Ref<Button> speedDebugButton;
    engine::Ref<Button> wipeInventoryButton;
    engine::Ref<Button> forceShowInterstitialButton;
    engine::Ref<Button> toggleInterstitialButton;
    engine::Ref<Button> noAdRewardButton;
    engine::Ref<engine::Slider> moveSpeedSlider;
    engine::Ref<engine::Text> moveSpeedText;
    engine::Ref<Button> completeTutorialButton;
    engine::Ref<Button> increaseToolLevelButton;
    engine::Ref<Button> decreaseToolLevelButton;
    engine::Ref<Button> maxToolLevelButton;
    engine::Ref<Button> copyGameSaveDataV2Button;
    engine::Ref<Button> copyShopSaveDataButton;
    engine::Ref<Button> copyErrorStackTraceButton;
    engine::Ref<Button> copyCloudIDButton;
    engine::Ref<Button> toggleRagdoll;
    engine::Ref<Button> completeAllChallenges;
    engine::Ref<Button> resetAllChallenges;
    engine::Ref<Button> completeRandomWeekly;
    engine::Ref<Button> completeRandomDaily;
    engine::Ref<Button> openGarageDialog;
    engine::Ref<Button> forceHideUiButton;
    engine::Ref<Button> enableDarknessButton;
    engine::Ref<Button> unlockAllCharmUpgradesButton;
    engine::Ref<Button> resetAllCharmUpgradesButton;
    engine::Ref<Button> openDiagnosis;
    engine::Ref<Button> completeBattlepass;
    engine::Ref<Button> resetBattlepass;
    engine::Ref<Button> disableNoAdsButton;
    // The three Toggle controls carry an on or off value, which fits the bool taken by SetPanSkip,
    // SetSilhouettes and CloudToggleChanged. The buttons above with "toggle" in their names are
    // plain buttons: a click brings no value, so their handlers have to work from the current
    // flag.
    engine::Ref<Toggle> objectiveCameraPanSkipToggle;
    engine::Ref<Toggle> enemySilhouetteToggle;
    engine::Ref<Toggle> disableCloudConnectionToggle;

    static void Describe(engine::Schema<DebugTabGeneral>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    // The services taken by reference must exist for the tab to be built. Those taken as a vector
    // may be absent, since an empty vector is a valid argument, so the matching single pointers
    // below can stay null after injection and need a check before use.
    void ConstructTabGeneral(
        IHarvestToolUpgrade& harvestToolUpgrade, IErrorLogs& errorLogs,
        IGarageProgressService& garageProgress, IPerkService& perks,
        IGameStateMachine& gameStateMachine, IDiagnosisOverlay& diagnosisOverlay,
        IRemoteGameConfigSource& remoteConfig, engine::IClipboard& clipboard,
        engine::IStoredSettings& storedSettings, std::vector<IPlayerGameplayFacade*> playerGameplay,
        std::vector<IChallenges*> challenges, std::vector<ILightService*> lights,
        std::vector<DialogsParent*> dialogsParents, std::vector<gamekit::ISessionService*> sessions,
        std::vector<IEnemyFacade*> enemies);
    // The inventory, trinkets, battle pass and waypoints the later controls reach.
    void ConstructTabGeneralProgress(IInventory& inventory, ITrinketsServices& trinkets,
                                     IBattlepassService& battlepass,
                                     std::vector<IWaypointManagerProvider*> waypoints);
    void Setup();

    // IDebugGeneralSwitches
    bool ForceRewards() const override { return Enabled() && forceRewards_; }
    // Reads the other way round from its two neighbours: with debugging disabled it answers true,
    // because ragdolls on is the normal game. For example, a stored false gives false while
    // Enabled() holds and true once it does not, whereas ForceRewards() falls back to false.
    bool ToggleRagdolls() const override { return !Enabled() || toggleRagdolls_; }
    bool IsObjectiveCameraPanSkipEnabled() const override { return Enabled() && panSkip_; }

    // These getters return the bare flag without asking Enabled(), unlike the three switches
    // above. A caller that needs the answer to depend on debugging being enabled has to check that
    // itself.
    bool ShowObjectiveLabel() const { return showObjectiveLabel_; }
    bool ShowSpeedInfo() const { return showSpeedInfo_; }
    bool ForceHideUi() const { return forceHideUi_; }
    bool InterstitialsDisabled() const { return interstitialsDisabled_; }
    bool IsSetUp() const { return setUp_; }
    bool StoredSwitchesApplied() const { return applied_; }

    void CommitSuicide();
    void ToggleNoAdRewards();
    void ToggleRagdollsClicked();
    void SetPanSkip(bool value);
    void CloudToggleChanged(bool value);
    void MoveSpeedChanged(float value);
    void OpenDiagnosisClicked();
    void CopyRecord(const SaveRecordType& type);
    void CopyCloudId();
    void CompleteRandom(ChallengeType type);
    void CompleteAllChallenges();
    // Takes the change as a callable, so several buttons can share one path and differ only in
    // what they do. As a template declared without a body, it can be called only from source that
    // also sees its definition.
    template <typename F>
    void ChangeTrainTrades(F&& change);
    void SetSilhouettes(bool on);
    void WipeInventory();
    void UnlockAllCharms();
    void ResetAllCharms();
    void CompleteBattlepass();
    void ResetBattlepass();

protected:
    void Subscribe() override;
    void Unsubscribe() override;
    void OnDestroy() override;

private:
    bool Enabled() const;
    engine::Routine ApplyOnceEnabled();
    void On(const engine::Ref<Button>& button, std::function<void()> handler);
    // The record is const here: applying the stored switches can read them but cannot alter what
    // was saved. Changes to the record belong in Store.
    void ApplyStoredSwitches(const DebugSaveData& record);
    template <typename F>
    void Store(F&& change);
    void CloseDebugDialog();
    void ToggleObjectiveLabel();
    void ToggleSpeedInfo();
    void ToggleInterstitials();
    void ToggleHideUi();
    void ToggleDarkness();
    void CompleteTutorial();
    void DisableNoAds();
    void ShowSpeedInfoState();

    // Plain pointers that own nothing and are null until injection has run. The services must
    // outlive the tab, or be gone only after its handlers are.
    IHarvestToolUpgrade* harvestToolUpgrade_ = nullptr;
    IErrorLogs* errorLogs_ = nullptr;
    IGarageProgressService* garageProgress_ = nullptr;
    IPerkService* perks_ = nullptr;
    IGameStateMachine* gameStateMachine_ = nullptr;
    IDiagnosisOverlay* diagnosisOverlay_ = nullptr;
    IRemoteGameConfigSource* remoteConfig_ = nullptr;
    engine::IClipboard* clipboard_ = nullptr;
    engine::IStoredSettings* storedSettings_ = nullptr;
    IPlayerGameplayFacade* playerGameplay_ = nullptr;
    IChallenges* challenges_ = nullptr;
    ILightService* light_ = nullptr;
    // Held through Ref, as is interstitialDialog_ below, because these are scene objects that can
    // be destroyed while the tab still exists. Call Get() and test the result at each use instead
    // of keeping the pointer.
    engine::Ref<DialogsParent> dialogsParent_;
    gamekit::ISessionService* session_ = nullptr;
    IEnemyFacade* enemies_ = nullptr;
    PlayerMovement* playerMovement_ = nullptr;
    engine::Ref<InterstitialDialog> interstitialDialog_;
    IInventory* inventory_ = nullptr;
    ITrinketsServices* trinkets_ = nullptr;
    IBattlepassService* battlepass_ = nullptr;
    IWaypointManagerProvider* waypoints_ = nullptr;

    bool showObjectiveLabel_ = false;
    bool showSpeedInfo_ = false;
    bool forceRewards_ = false;
    // The one flag that starts as true, so before any stored record is applied ToggleRagdolls()
    // gives the same answer as it does with debugging disabled.
    bool toggleRagdolls_ = true;
    bool forceHideUi_ = false;
    bool interstitialsDisabled_ = false;
    bool panSkip_ = false;
    bool setUp_ = false;
    bool applied_ = false;
    ConfirmedClick suicideConfirmation_{kSuicideCaption, kSuicideConfirmCaption, kConfirmSeconds};
    // Members are destroyed in reverse order, so the subscriptions declared here at the end go
    // before the flags and pointers their handlers use. Keep new state above them.
    std::vector<engine::ScopedSubscription> subscriptions_;
    engine::ScopedSubscription panSkipChanged_;
};

}  // namespace game::debugpanel

#endif
