/*
 * Runs the panel's general page, a wide set of cheats over player, ads, trades, challenges, charms
 * and saves. Injection stores the services and queues a setup for when the scene is ready. That
 * setup binds the clicks once for the tab's whole life and starts a routine that waits until
 * debugging is enabled before it applies the stored switches. Most toggles then follow one
 * pattern: flip a field, apply it to the game, show it on the button and write it to the shared
 * debug record. Services a scene may lack are kept as null pointers and tested at use.
 */
#include "debug/panel/DebugTabGeneral.h"

#if ASHCAMP_DEBUG_TOOLS

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "combat/actors/ActorEnemy.h"
#include "combat/actors/IActorSkin.h"
#include "combat/enemies/IEnemyFacade.h"
#include "config/IRemoteGameConfigSource.h"
#include "debug/IDiagnosisOverlay.h"
#include "debug/panel/DebugCharms.h"
#include "debug/panel/DebugDialog.h"
#include "debug/panel/DebugGate.h"
#include "economy/ui/TrainDialog.h"
#include "engine/core/Log.h"
#include "engine/device/Clipboard.h"
#include "engine/di/Instantiator.h"
#include "engine/format/NumberText.h"
#include "engine/math/Color.h"
#include "engine/random/Random.h"
#include "engine/schema/Schema.h"
#include "engine/storage/StoredSettings.h"
#include "engine/tasks/Routine.h"
#include "engine/time/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/hub/IGarageProgressService.h"
#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/liveops/IPerkService.h"
#include "foundation/contracts/persistence/DebugSaveData.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/player/IPlayerCombatService.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/contracts/world/ILightService.h"
#include "foundation/logging/IErrorLogs.h"
#include "foundation/scenes/Scene.h"
#include "foundation/states/IGameStateMachine.h"
#include "hub/garage/GarageDialog.h"
#include "items/trinkets/ITrinketsServices.h"
#include "liveops/BonusUpgradeDialog.h"
#include "liveops/battlepass/BattlepassDialog.h"
#include "liveops/battlepass/IBattlepassService.h"
#include "liveops/challenges/Challenge.h"
#include "liveops/challenges/IChallenges.h"
#include "objectives/hud/ObjectiveDialog.h"
#include "persistence/backend/GameKitServices.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/ItemRecords.h"
#include "persistence/records/ShopSaveData.h"
#include "persistence/records/TradeSaveData.h"
#include "persistence/records/TradesSaveData.h"
#include "platform/sdk/VantrelSavedSettings.h"
#include "player/behaviour/IPlayerEquipmentPlugin.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "ui/controls/Toggle.h"
#include "ui/dialogs/InterstitialDialog.h"
#include "ui/hud/GameplayDialog.h"
#include "ui/manager/DialogsParent.h"
#include "world/waypoints/IWaypointManager.h"

namespace game::debugpanel {

namespace {

// The entry appended to the completed tutorials by the tutorial button.
constexpr const char* kTutorial = "BreakingResourceTutorial";
// Source label passed with every item the wipe removes.
constexpr const char* kDebugSource = "debug";

// Picks the single instance of an optional service. An empty list gives nullptr, so each pointer
// filled this way has to be tested before use.
template <typename T>
T* First(const std::vector<T*>& all) {
    return all.empty() ? nullptr : all.front();
}

}  // namespace

void DebugTabGeneral::Describe(engine::Schema<DebugTabGeneral>& s) {
    // Brings in the base's fields, so the template can set them next to this tab's.
    s.Base<DebugTab>();
    // The strings are the schema's names for the controls. A control left out here would keep an
    // empty reference, and its handler would never be bound.
    s.Field("suicideButton", &DebugTabGeneral::suicideButton);
    s.Field("increaseCarLevelButton", &DebugTabGeneral::increaseCarLevelButton);
    s.Field("decreaseCarLevelButton", &DebugTabGeneral::decreaseCarLevelButton);
    s.Field("openBoosterButton", &DebugTabGeneral::openBoosterButton);
    s.Field("getAllBoostersButton", &DebugTabGeneral::getAllBoostersButton);
    s.Field("toggleObjectiveEventLabel", &DebugTabGeneral::toggleObjectiveEventLabel);
    s.Field("resetTrainTradesButton", &DebugTabGeneral::resetTrainTradesButton);
    s.Field("completeAllTrainTradesButton", &DebugTabGeneral::completeAllTrainTradesButton);
    s.Field("speedDebugButton", &DebugTabGeneral::speedDebugButton);
    s.Field("wipeInventoryButton", &DebugTabGeneral::wipeInventoryButton);
    s.Field("forceShowInterstitialButton", &DebugTabGeneral::forceShowInterstitialButton);
    s.Field("toggleInterstitialButton", &DebugTabGeneral::toggleInterstitialButton);
    s.Field("noAdRewardButton", &DebugTabGeneral::noAdRewardButton);
    s.Field("moveSpeedSlider", &DebugTabGeneral::moveSpeedSlider);
    s.Field("moveSpeedText", &DebugTabGeneral::moveSpeedText);
    s.Field("completeTutorialButton", &DebugTabGeneral::completeTutorialButton);
    s.Field("increaseToolLevelButton", &DebugTabGeneral::increaseToolLevelButton);
    s.Field("decreaseToolLevelButton", &DebugTabGeneral::decreaseToolLevelButton);
    s.Field("maxToolLevelButton", &DebugTabGeneral::maxToolLevelButton);
    s.Field("copyGameSaveDataV2Button", &DebugTabGeneral::copyGameSaveDataV2Button);
    s.Field("copyShopSaveDataButton", &DebugTabGeneral::copyShopSaveDataButton);
    s.Field("copyErrorStackTraceButton", &DebugTabGeneral::copyErrorStackTraceButton);
    s.Field("copyCloudIDButton", &DebugTabGeneral::copyCloudIDButton);
    s.Field("toggleRagdoll", &DebugTabGeneral::toggleRagdoll);
    s.Field("completeAllChallenges", &DebugTabGeneral::completeAllChallenges);
    s.Field("resetAllChallenges", &DebugTabGeneral::resetAllChallenges);
    s.Field("completeRandomWeekly", &DebugTabGeneral::completeRandomWeekly);
    s.Field("completeRandomDaily", &DebugTabGeneral::completeRandomDaily);
    s.Field("openGarageDialog", &DebugTabGeneral::openGarageDialog);
    s.Field("forceHideUiButton", &DebugTabGeneral::forceHideUiButton);
    s.Field("enableDarknessButton", &DebugTabGeneral::enableDarknessButton);
    s.Field("unlockAllCharmUpgradesButton", &DebugTabGeneral::unlockAllCharmUpgradesButton);
    s.Field("resetAllCharmUpgradesButton", &DebugTabGeneral::resetAllCharmUpgradesButton);
    s.Field("openDiagnosis", &DebugTabGeneral::openDiagnosis);
    s.Field("completeBattlepass", &DebugTabGeneral::completeBattlepass);
    s.Field("resetBattlepass", &DebugTabGeneral::resetBattlepass);
    s.Field("disableNoAdsButton", &DebugTabGeneral::disableNoAdsButton);
    s.Field("objectiveCameraPanSkipToggle", &DebugTabGeneral::objectiveCameraPanSkipToggle);
    s.Field("enemySilhouetteToggle", &DebugTabGeneral::enemySilhouetteToggle);
    s.Field("disableCloudConnectionToggle", &DebugTabGeneral::disableCloudConnectionToggle);
}

void DebugTabGeneral::InjectFrom(engine::IInstantiator& instantiator) {
    DebugTab::InjectFrom(instantiator);
    // Both methods are called with services resolved from their parameter lists; a new dependency
    // is added by extending one of those lists.
    instantiator.InjectMethod(*this, &DebugTabGeneral::ConstructTabGeneral);
    instantiator.InjectMethod(*this, &DebugTabGeneral::ConstructTabGeneralProgress);
}

void DebugTabGeneral::ConstructTabGeneralProgress(
    IInventory& inventory, ITrinketsServices& trinkets, IBattlepassService& battlepass,
    std::vector<IWaypointManagerProvider*> waypoints) {
    // Setup touches none of these four directly, it merely binds handlers that read them at a
    // click. So it does not matter whether it runs before or after this method.
    inventory_ = &inventory;
    trinkets_ = &trinkets;
    battlepass_ = &battlepass;
    waypoints_ = First(waypoints);
}

void DebugTabGeneral::ConstructTabGeneral(
    IHarvestToolUpgrade& harvestToolUpgrade, IErrorLogs& errorLogs,
    IGarageProgressService& garageProgress, IPerkService& perks,
    IGameStateMachine& gameStateMachine, IDiagnosisOverlay& diagnosisOverlay,
    IRemoteGameConfigSource& remoteConfig, engine::IClipboard& clipboard,
    engine::IStoredSettings& storedSettings, std::vector<IPlayerGameplayFacade*> playerGameplay,
    std::vector<IChallenges*> challenges, std::vector<ILightService*> lights,
    std::vector<DialogsParent*> dialogsParents, std::vector<gamekit::ISessionService*> sessions,
    std::vector<IEnemyFacade*> enemies) {
    // Borrowed addresses: the services have to outlive the tab, which never frees them.
    harvestToolUpgrade_ = &harvestToolUpgrade;
    errorLogs_ = &errorLogs;
    garageProgress_ = &garageProgress;
    perks_ = &perks;
    gameStateMachine_ = &gameStateMachine;
    diagnosisOverlay_ = &diagnosisOverlay;
    remoteConfig_ = &remoteConfig;
    clipboard_ = &clipboard;
    storedSettings_ = &storedSettings;
    // From here on the services are optional ones, reduced from a list to one pointer that may be
    // null.
    playerGameplay_ = First(playerGameplay);
    challenges_ = First(challenges);
    light_ = First(lights);
    dialogsParent_ = engine::Ref<DialogsParent>(First(dialogsParents));
    session_ = First(sessions);
    enemies_ = First(enemies);
    // The scene may become ready after the tab is gone, so the callback holds a reference it can
    // test instead of the bare this.
    const engine::Ref<DebugTabGeneral> self(this);
    Scene::Ready([self] {
        if (DebugTabGeneral* tab = self.Get()) {
            tab->Setup();
        }
    });
}

// Binds a click for the life of the tab, not just while the page is open: subscriptions_ is
// emptied on destruction.
void DebugTabGeneral::On(const engine::Ref<Button>& button, std::function<void()> handler) {
    WhenClicked(subscriptions_, button, std::move(handler));
}

void DebugTabGeneral::Setup() {
    // A second run would bind every handler twice, and a toggle clicked once would flip twice and
    // end where it began.
    if (setUp_) {
        return;
    }
    setUp_ = true;
    const auto record = SaveDataService()->LoadData<DebugSaveData>();
    // Silhouettes need both the control and an enemy service; without either, nothing is bound.
    if (Toggle* toggle = enemySilhouetteToggle.Get(); toggle != nullptr && enemies_ != nullptr) {
        // Covers enemies that appear later: each takes the toggle's position at the moment it
        // spawns. Those already alive are handled by SetSilhouettes.
        subscriptions_.emplace_back(
            enemies_->Spawning().OnEnemySpawned(), [this](ActorEnemy& enemy) {
                if (IActorSkin* skin = enemy.Skin()) {
                    skin->ToggleSilluette(enemySilhouetteToggle.Get()->IsOn());
                }
            });
        subscriptions_.emplace_back(toggle->OnValueChanged,
                                    [this](bool on) { SetSilhouettes(on); });
    }
    if (Toggle* toggle = disableCloudConnectionToggle.Get()) {
        // Set silently and before the handler is bound, because that handler can reboot the game.
        toggle->SetIsOnWithoutNotify(record->isCloudConnectionDisabled);
        ShowSwitch(toggle, toggle->IsOn());
        subscriptions_.emplace_back(toggle->OnValueChanged,
                                    [this](bool value) { CloudToggleChanged(value); });
    }
    if (Button* button = suicideButton.Get()) {
        // The resting caption; it is put back after a confirmed click as well.
        button->SetText(kSuicideCaption);
    }
    // The lambdas look up members when clicked, not now, so a service or dialog that arrives later
    // is still found.
    On(suicideButton, [this] { CommitSuicide(); });
    On(increaseCarLevelButton, [this] { garageProgress_->IncreaseVehicleLevel(); });
    On(decreaseCarLevelButton, [this] { garageProgress_->DecreaseVehicleLevel(); });
    On(openBoosterButton, [this] { UIManager()->OpenDialog<BonusUpgradeDialog>(); });
    On(getAllBoostersButton, [this] { perks_->PurchaseAllPerks(); });
    On(toggleObjectiveEventLabel, [this] { ToggleObjectiveLabel(); });
    On(resetTrainTradesButton,
       [this] { ChangeTrainTrades([](TradesSaveData& r) { r.lastTrainResetTimestamp = 0; }); });
    // Setting the duration to 0 leaves each running trade with nothing to wait for; the trades
    // stay in the list and are not collected here.
    On(completeAllTrainTradesButton, [this] {
        ChangeTrainTrades([](TradesSaveData& r) {
            for (TradeSaveData& trade : r.trainTradesInProgress) {
                trade.tradeDuration = 0;
            }
        });
    });
    On(speedDebugButton, [this] { ToggleSpeedInfo(); });
    On(wipeInventoryButton, [this] { WipeInventory(); });
    // Tested at each click, as the dialog may be missing from this scene or already destroyed.
    On(forceShowInterstitialButton, [this] {
        if (InterstitialDialog* dialog = interstitialDialog_.Get()) {
            dialog->RequestInterstitial();
        }
    });
    On(toggleInterstitialButton, [this] { ToggleInterstitials(); });
    On(noAdRewardButton, [this] { ToggleNoAdRewards(); });
    On(completeTutorialButton, [this] { CompleteTutorial(); });
    On(increaseToolLevelButton, [this] { harvestToolUpgrade_->ForceIncreaseToolLevel(1); });
    On(decreaseToolLevelButton, [this] { harvestToolUpgrade_->ForceDecreaseToolLevel(); });
    On(maxToolLevelButton, [this] { harvestToolUpgrade_->ForceIncreaseToolLevel(1000); });
    On(copyGameSaveDataV2Button, [this] { CopyRecord(GameSaveDataV2::Type()); });
    On(copyShopSaveDataButton, [this] { CopyRecord(ShopSaveData::Type()); });
    On(copyErrorStackTraceButton, [this] { clipboard_->SetText(errorLogs_->GetErrors()); });
    On(copyCloudIDButton, [this] { CopyCloudId(); });
    On(toggleRagdoll, [this] { ToggleRagdollsClicked(); });
    // Daily and weekly lists are separate and have to be reset one after the other.
    On(resetAllChallenges, [this] {
        if (challenges_ != nullptr) {
            challenges_->ResetDailyChallenges(true, true);
            challenges_->ResetWeeklyChallenges(true, true);
        }
    });
    On(completeAllChallenges, [this] { CompleteAllChallenges(); });
    On(completeRandomWeekly, [this] { CompleteRandom(ChallengeType::Weekly); });
    On(completeRandomDaily, [this] { CompleteRandom(ChallengeType::Daily); });
    On(openGarageDialog, [this] {
        UIManager()->OpenDialog<GarageDialog>();
        CloseDebugDialog();
    });
    On(forceHideUiButton, [this] { ToggleHideUi(); });
    On(enableDarknessButton, [this] { ToggleDarkness(); });
    On(unlockAllCharmUpgradesButton, [this] { UnlockAllCharms(); });
    On(resetAllCharmUpgradesButton, [this] { ResetAllCharms(); });
    On(openDiagnosis, [this] { OpenDiagnosisClicked(); });
    On(completeBattlepass, [this] { CompleteBattlepass(); });
    On(resetBattlepass, [this] { ResetBattlepass(); });
    On(disableNoAdsButton, [this] { DisableNoAds(); });
    // The buttons show their state from the start; the ones that depend on stored values are
    // painted later, by ApplyStoredSwitches.
    ShowSwitch(toggleRagdoll.Get(), toggleRagdolls_);
    if (light_ != nullptr) {
        ShowSwitch(enableDarknessButton.Get(), light_->IsActive());
    }
    // Kept before the routine below starts, since applying the stored switches uses this
    // reference.
    interstitialDialog_ =
        engine::Ref<InterstitialDialog>(UIManager()->GetDialog<InterstitialDialog>());
    // The panel's page is closed: the wait runs on the process's runner, ended with the tab.
    engine::RoutineRunner::Current().Start(ApplyOnceEnabled(), Watch());
}

bool DebugTabGeneral::Enabled() const {
    // Null until injection has run, which counts as not enabled.
    return remoteConfig_ != nullptr && DebugEnabled(*remoteConfig_);
}

// Stored switches apply only where debugging is enabled, once the maker's values say so: an
// edited save alone gives no free rewards or speed.
engine::Routine DebugTabGeneral::ApplyOnceEnabled() {
    // Asks again until the answer is yes. If debugging never becomes enabled, nothing after this
    // line runs and the stored switches stay without effect.
    co_yield engine::WaitUntil([this] { return Enabled(); });
    // Read after the wait, so changes made to the record in the meantime are included.
    const auto record = SaveDataService()->LoadData<DebugSaveData>();
    if (Toggle* toggle = objectiveCameraPanSkipToggle.Get()) {
        // The toggle is moved silently and SetPanSkip called by hand, so the value is applied once
        // whether or not the page is open and listening.
        toggle->SetIsOnWithoutNotify(record->isObjectiveCameraPanSkipEnabled);
        SetPanSkip(toggle->IsOn());
    }
    ApplyStoredSwitches(*record);
    // Set last, so a true value means the stored switches have been applied in full.
    applied_ = true;
}

// Applied without storing them again.
void DebugTabGeneral::ApplyStoredSwitches(const DebugSaveData& record) {
    // Without a player the movement pointer stays null, and MoveSpeedChanged below returns without
    // doing anything.
    if (PlayerBehaviour* player = PlayerBehaviour::Instance()) {
        playerMovement_ = &player->Movement();
    }
    // The field is taken over even if the dialog is missing, so the button still shows the stored
    // state.
    showObjectiveLabel_ = record.displayLevelEvents;
    if (auto* objectives = UIManager()->GetDialog<ObjectiveDialog>()) {
        objectives->ToggleDebugLabel(showObjectiveLabel_);
    }
    ShowSwitch(toggleObjectiveEventLabel.Get(), showObjectiveLabel_);
    showSpeedInfo_ = record.displaySpeedInfo;
    ShowSpeedInfoState();
    interstitialsDisabled_ = record.interstitialsOff;
    if (InterstitialDialog* dialog = interstitialDialog_.Get()) {
        // The field says disabled while the dialog expects enabled, hence the negation: a stored
        // true passes false to the dialog and lights the button.
        dialog->ToggleInterstitials(!interstitialsDisabled_);
    }
    ShowSwitch(toggleInterstitialButton.Get(), interstitialsDisabled_);
    forceRewards_ = record.freeRewards;
    ShowSwitch(noAdRewardButton.Get(), forceRewards_);
    if (engine::Slider* slider = moveSpeedSlider.Get()) {
        // The scene format carries no slider range: the addition spans 0 to 5 units a second.
        slider->SetRange(0.0F, kMaxSpeedAddition);
        subscriptions_.emplace_back(slider->OnValueChanged,
                                    [this](float value) { MoveSpeedChanged(value); });
        // Silent, so the handler bound just above does not fire; the direct call on the next line
        // applies the speed and fills the text in one go.
        slider->SetValueWithoutNotify(record.movementSpeed);
        MoveSpeedChanged(slider->Value());
    }
}

// Loads the debug record, lets the callable change it in place and saves it. Loading anew for each
// change keeps the other switches' values, as just the field set by the callable differs.
template <typename F>
void DebugTabGeneral::Store(F&& change) {
    const auto record = SaveDataService()->LoadData<DebugSaveData>();
    change(*record);
    SaveDataService()->SaveData(record);
}

void DebugTabGeneral::Subscribe() {
    DebugTab::Subscribe();
    if (Toggle* toggle = objectiveCameraPanSkipToggle.Get()) {
        // Held apart from subscriptions_ because it lives only while the page is enabled;
        // assigning a new subscription replaces the previous one.
        panSkipChanged_ =
            engine::ScopedSubscription(toggle->OnValueChanged, [this](bool on) { SetPanSkip(on); });
    }
}

void DebugTabGeneral::Unsubscribe() {
    // An empty subscription takes the old one's place, which unbinds the toggle.
    panSkipChanged_ = {};
    DebugTab::Unsubscribe();
}

void DebugTabGeneral::OnDestroy() {
    // The handlers capture this, so they are unbound before the base tears the tab down.
    subscriptions_.clear();
    panSkipChanged_ = {};
    DebugTab::OnDestroy();
}

void DebugTabGeneral::CloseDebugDialog() {
    UIManager()->CloseDialog<DebugDialog>();
}

void DebugTabGeneral::CommitSuicide() {
    // The kill sits in the callback given to the confirmation helper, which decides when a click
    // counts as confirmed.
    suicideConfirmation_.Click(*this, suicideButton, [this] {
        // In a scene without a player nobody is killed, but the panel still closes and the caption
        // is restored.
        if (playerGameplay_ != nullptr && PlayerBehaviour::Instance() != nullptr) {
            playerGameplay_->Combat().KillPlayer();
        }
        CloseDebugDialog();
        if (Button* button = suicideButton.Get()) {
            button->SetText(kSuicideCaption);
        }
    });
}

void DebugTabGeneral::ToggleObjectiveLabel() {
    showObjectiveLabel_ = !showObjectiveLabel_;
    auto* objectives = UIManager()->GetDialog<ObjectiveDialog>();
    if (objectives == nullptr) {
        return;
    }
    objectives->ToggleDebugLabel(showObjectiveLabel_);
    ShowSwitch(toggleObjectiveEventLabel.Get(), showObjectiveLabel_);
    // Saved after the label has been switched, from the same field, so the record matches what is
    // on screen.
    Store([this](DebugSaveData& r) { r.displayLevelEvents = showObjectiveLabel_; });
}

// Paints the current flag on the speed text and on the button without storing it, so both the
// stored switch and a click can use it.
void DebugTabGeneral::ShowSpeedInfoState() {
    auto* hud = UIManager()->GetDialog<GameplayDialog>();
    // The text belongs to the gameplay dialog, and either of them may be missing.
    if (engine::Text* text = hud != nullptr ? hud->GetSpeedDebugText() : nullptr) {
        text->gameObject()->SetActive(showSpeedInfo_);
    }
    ShowSwitch(speedDebugButton.Get(), showSpeedInfo_);
}

void DebugTabGeneral::ToggleSpeedInfo() {
    showSpeedInfo_ = !showSpeedInfo_;
    if (UIManager()->GetDialog<GameplayDialog>() == nullptr) {
        return;
    }
    ShowSpeedInfoState();
    Store([this](DebugSaveData& r) { r.displaySpeedInfo = showSpeedInfo_; });
}

void DebugTabGeneral::ToggleInterstitials() {
    InterstitialDialog* dialog = interstitialDialog_.Get();
    // Leaves before the flag flips: without the dialog, the field, the button and the record all
    // keep their old value.
    if (dialog == nullptr) {
        return;
    }
    interstitialsDisabled_ = !interstitialsDisabled_;
    dialog->ToggleInterstitials(!interstitialsDisabled_);
    ShowSwitch(toggleInterstitialButton.Get(), interstitialsDisabled_);
    Store([this](DebugSaveData& r) { r.interstitialsOff = interstitialsDisabled_; });
}

void DebugTabGeneral::ToggleNoAdRewards() {
    // No dialog has to be told here; the field and the record carry the switch.
    forceRewards_ = !forceRewards_;
    ShowSwitch(noAdRewardButton.Get(), forceRewards_);
    Store([this](DebugSaveData& r) { r.freeRewards = forceRewards_; });
}

void DebugTabGeneral::ToggleRagdollsClicked() {
    // Not passed to Store, unlike the neighbouring switches, so the debug record does not remember
    // it.
    toggleRagdolls_ = !toggleRagdolls_;
    ShowSwitch(toggleRagdoll.Get(), toggleRagdolls_);
}

// Reached from the toggle while the page is open and from ApplyOnceEnabled for the stored value,
// which is then simply written back unchanged.
void DebugTabGeneral::SetPanSkip(bool value) {
    panSkip_ = value;
    ShowSwitch(objectiveCameraPanSkipToggle.Get(), value);
    Store([value](DebugSaveData& r) { r.isObjectiveCameraPanSkipEnabled = value; });
}

void DebugTabGeneral::CloudToggleChanged(bool value) {
    ShowSwitch(disableCloudConnectionToggle.Get(), value);
    // Only a real change may reboot. With false stored, switching to true saves and reboots; a
    // repeated true finds its value already stored and stops here.
    if (SaveDataService()->LoadData<DebugSaveData>()->isCloudConnectionDisabled == value) {
        return;
    }
    Store([value](DebugSaveData& r) { r.isCloudConnectionDisabled = value; });
    // Comes after the save, so the restarted game reads the new value.
    gameStateMachine_->RebootGame();
}

void DebugTabGeneral::MoveSpeedChanged(float value) {
    // The movement pointer was taken once from the player, so the player is checked as well: with
    // no player there, the pointer must not be used.
    if (playerMovement_ == nullptr || PlayerBehaviour::Instance() == nullptr) {
        return;
    }
    if (engine::Text* text = moveSpeedText.Get()) {
        // Shows the actual speed and the addition side by side: with 4.5 and 1.5 the second line
        // reads 4.5 + 1.5. The actual speed is read before the new addition is set.
        text->SetText("MOVEMENT SPEED \n" +
                      engine::FormatRoundTrip(playerMovement_->GetActualMoveSpeed()) + " + " +
                      engine::FormatRoundTrip(value));
    }
    playerMovement_->SetDebugSpeedAddition(value);
    Store([value](DebugSaveData& r) { r.movementSpeed = value; });
}

void DebugTabGeneral::CompleteTutorial() {
    SaveDataService()->LoadData<GameSaveDataV2>()->completedTutorials.emplace_back(kTutorial);
}

void DebugTabGeneral::CopyRecord(const SaveRecordType& type) {
    // Saved first, so the stored text read on the next line includes changes that so far were only
    // in memory.
    SaveDataService()->SaveData(SaveDataService()->LoadData(type));
    clipboard_->SetText(storedSettings_->GetString(type.Key()));
}

// The user id only: the session's token never leaves it.
void DebugTabGeneral::CopyCloudId() {
    // With no session or no account the clipboard is overwritten too, so text copied earlier
    // cannot be mistaken for an id.
    if (session_ == nullptr || !session_->Account()) {
        clipboard_->SetText(std::string());
        return;
    }
    clipboard_->SetText(session_->Account()->user.id);
}

// Picks one unfinished challenge of the given type and raises its trigger by the full requirement,
// instead of marking the challenge itself as done.
void DebugTabGeneral::CompleteRandom(ChallengeType type) {
    if (challenges_ == nullptr) {
        return;
    }
    std::vector<const Challenge*> open;
    for (const Challenge& challenge : challenges_->CurrentChallenges()) {
        // A challenge without a config has no trigger to raise and could not be dereferenced
        // below.
        if (challenge.Type() == type && !challenge.IsComplete() &&
            challenge.GetConfig() != nullptr) {
            open.push_back(&challenge);
        }
    }
    // Must return here: with nothing open there is no valid index to draw.
    if (open.empty()) {
        return;
    }
    // Relies on Range leaving out its upper bound: with 3 open challenges the call is Range(0, 3),
    // and 0, 1 and 2 are the valid indexes.
    const ChallengeConfig& config =
        *open[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(open.size())))]
             ->GetConfig();
    // The amount follows the type. With a daily requirement of 5 and a weekly one of 20, a weekly
    // challenge gets 20 and a daily one 5. Progress made before is not subtracted.
    challenges_->IncreaseTrigger(config.requiredTrigger, type == ChallengeType::Weekly
                                                             ? config.weeklyRequirement
                                                             : config.dailyRequirement);
}

void DebugTabGeneral::CompleteAllChallenges() {
    if (challenges_ == nullptr) {
        return;
    }
    // Copied: a completed challenge may change the list.
    std::vector<const ChallengeConfig*> configs;
    // Configs are collected rather than challenges, because a pointer to a challenge could dangle
    // once the list changes.
    for (const Challenge& challenge : challenges_->CurrentChallenges()) {
        if (const ChallengeConfig* config = challenge.GetConfig()) {
            configs.push_back(config);
        }
    }
    for (const ChallengeConfig* config : configs) {
        // The larger requirement fits either type, so the type need not be looked up: 5 daily and
        // 20 weekly give 20.
        challenges_->IncreaseTrigger(config->requiredTrigger,
                                     std::max(config->dailyRequirement, config->weeklyRequirement));
    }
}

// Changes the trades record through the callable and saves it; the reset and the completion of the
// train's trades both use it.
template <typename F>
void DebugTabGeneral::ChangeTrainTrades(F&& change) {
    const auto trades = SaveDataService()->LoadData<TradesSaveData>();
    change(*trades);
    SaveDataService()->SaveData(trades);
    // Refreshed after the change, so the dialog rebuilds from the new values; without the dialog
    // the record is changed all the same.
    if (auto* train = UIManager()->GetDialog<TrainDialog>()) {
        train->RefreshTradesNoAnimation();
    }
}

void DebugTabGeneral::SetSilhouettes(bool on) {
    ShowSwitch(enemySilhouetteToggle.Get(), on);
    if (enemies_ == nullptr) {
        return;
    }
    // Handles the enemies registered now; later ones get their state from the spawn subscription
    // made in Setup.
    for (const engine::Ref<ActorEnemy>& ref : enemies_->Registry().Enemies()) {
        // An enemy in the registry may already be gone or have no skin, and is passed over.
        if (ActorEnemy* enemy = ref.Get(); enemy != nullptr && enemy->Skin() != nullptr) {
            enemy->Skin()->ToggleSilluette(on);
        }
    }
}

void DebugTabGeneral::ToggleHideUi() {
    // One flag drives dialogs and waypoints, so the two are hidden and shown together even if one
    // of them is missing.
    forceHideUi_ = !forceHideUi_;
    if (DialogsParent* parent = dialogsParent_.Get()) {
        if (forceHideUi_) {
            parent->Hide();
        } else {
            parent->Show();
        }
    }
    // The manager is asked of its provider at each click, as the provider may have none to give.
    if (IWaypointManager* waypoints =
            waypoints_ != nullptr ? waypoints_->WaypointManager() : nullptr) {
        if (forceHideUi_) {
            waypoints->Hide();
        } else {
            waypoints->Show();
        }
    }
}

// From the last piece to the first, so removing never skips one; worn pieces stay.
void DebugTabGeneral::WipeInventory() {
    PlayerBehaviour* player = PlayerBehaviour::Instance();
    auto* equipment = player != nullptr ? player->GetPlugin<IPlayerEquipmentPlugin>() : nullptr;
    // Gathered once before the loop. With no player or no equipment plugin the list is empty, so
    // no piece counts as worn.
    const std::vector<Equipment*> worn =
        equipment != nullptr ? equipment->GatherAllEquippedItems() : std::vector<Equipment*>();
    // A live reference to the inventory's own list, which shrinks as items are removed below.
    std::vector<Equipment>& items = inventory_->Items();
    // The decrement happens in the condition, so an empty list never enters the loop. With pieces
    // A, B and C and B worn, index 2 removes C, index 1 keeps B and index 0 removes A.
    for (std::size_t i = items.size(); i-- > 0;) {
        const Equipment& piece = items[i];
        // A worn piece matches by address or by id, since the equipped object may be a separate
        // copy. Two pieces without ids do not match through the id part.
        const bool isWorn = std::any_of(worn.begin(), worn.end(), [&piece](const Equipment* w) {
            return w == &piece || (w != nullptr && w->ID && w->ID == piece.ID);
        });
        // Removal goes by id, so a piece without one stays in the inventory.
        if (!isWorn && piece.ID) {
            // A copy of the id: piece refers into the list, and its own string would not survive
            // the removal.
            const std::string id = *piece.ID;
            inventory_->RemoveItem(id, kDebugSource);
        }
    }
}

void DebugTabGeneral::UnlockAllCharms() {
    // The top level is read from the current remote config at each click, so it follows changed
    // balance values.
    SetAllTrinkets(*trinkets_, TrinketsRarity::Gold_T2_3,
                   remoteConfig_->CurrentRemoteGameConfig().trinketsBalance.maxCharmLevel);
}

void DebugTabGeneral::ResetAllCharms() {
    // Same call as the unlock, with no rarity and level 0 for every charm.
    SetAllTrinkets(*trinkets_, TrinketsRarity::None, 0);
}

void DebugTabGeneral::CompleteBattlepass() {
    // Adds just what is missing: with a total of 1000 and 350 gained, 650 is added, and a finished
    // pass gets 0.
    battlepass_->AddExperience(battlepass_->GetTotalXP() - battlepass_->GetExperience());
}

void DebugTabGeneral::ResetBattlepass() {
    battlepass_->ResetBattlepass();
    // The dialog is set up again after the reset, so it does not keep showing the old progress.
    if (auto* dialog = UIManager()->GetDialog<BattlepassDialog>()) {
        dialog->SetupSeason();
    }
}

void DebugTabGeneral::ToggleDarkness() {
    if (light_ == nullptr) {
        return;
    }
    light_->TurnOn(!light_->IsActive());
    // The state is asked again after the change, so the button shows what the light service
    // reports and not what was requested.
    ShowSwitch(enableDarknessButton.Get(), light_->IsActive());
}

void DebugTabGeneral::OpenDiagnosisClicked() {
    diagnosisOverlay_->Display();
    CloseDebugDialog();
}

// The SDK copies the file's values (its no-ads flag among them) only while it has no device
// id stored.
void DebugTabGeneral::DisableNoAds() {
    // The file sits in the game's persistent data folder under the name the saved settings class
    // defines.
    const std::filesystem::path file =
        std::filesystem::path(engine::Application::PersistentDataPath()) /
        VantrelSavedSettings::kFileName;
    // Truncating drops all earlier content, and the file is created if it was absent.
    std::ofstream out(file, std::ios::trunc);
    out << "{}";
    // A failed open also leaves the stream in a failed state, so this one test after the write
    // covers opening as well.
    if (!out) {
        engine::log::Error("[DebugTabGeneral] Cannot write " + file.string());
    }
}

}  // namespace game::debugpanel

#endif
