/*
 * Drives the result screen from opening to leaving. BeforeOpen pauses the game and fills the
 * header and the blocks from the run's progress, then Open settles the boss panel and the buttons.
 * Staying closes the dialog, and BeforeClose and OnDisable bring back the HUD and the clock unless
 * the pause dialog is active. Leaving goes through HandleLeaveClick, which pays, settles, reports
 * and loads the map in that order. Two flags carry state between these calls: pausedGame_ says
 * whether this dialog stopped the clock, and isAnimatingHeader_ how the next opening shows its
 * header.
 */
#include "expeditions/ui/ExpeditionResultDialog.h"

#include "persistence/records/ItemConversions.h"

#include "assets/IAssets.h"
#include "combat/enemies/IEnemyFacade.h"
#include "config/records/ExpeditionConfigs.h"
#include "engine/di/Instantiator.h"
#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"
#include "expeditions/IZonesFacade.h"
#include "expeditions/progress/IExpeditionProgress.h"
#include "expeditions/run/IResourceHandleService.h"
#include "expeditions/run/IResourceMultiplierService.h"
#include "expeditions/ui/ExpeditionGameplayDialog.h"
#include "expeditions/ui/ExpeditionPauseDialog.h"
#include "expeditions/ui/ExpeditionResultDialogAnimations.h"
#include "expeditions/zones/LevelUniqueItems.h"
#include "foundation/contracts/audiofx/IMusicController.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/combat/IDamageable.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/platform/IAnalyticsService.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "foundation/contracts/shop/IStoreFacade.h"
#include "foundation/utils/EnumInfo.h"
#include "persistence/records/ExpeditionsSaveData.h"
#include "persistence/records/ItemRecords.h"
#include "ui/core/Button.h"
#include "ui/hud/GameplayDialog.h"
#include "world/chests/IWorldGambleChestRepository.h"

namespace game {

// closeButton is inherited, so the address taken through this class still has the type of a base
// member. The cast turns it into a member of this class, like the fields after it.
void ExpeditionResultDialog::Describe(engine::Schema<ExpeditionResultDialog>& s) {
    // The stay button.
    s.Field("closeButton", static_cast<engine::Ref<Button> ExpeditionResultDialog::*>(
                               &ExpeditionResultDialog::closeButton));
    s.Field("objectivesWidget", &ExpeditionResultDialog::objectivesWidget);
    s.Field("collectedLootWidget", &ExpeditionResultDialog::collectedLootWidget);
    s.Field("collectedResourcesWidget", &ExpeditionResultDialog::collectedResourcesWidget);
    s.Field("bossFightResultWidget", &ExpeditionResultDialog::bossFightResultWidget);
    s.Field("buttonsHolderRecTransform", &ExpeditionResultDialog::buttonsHolderRecTransform);
    s.Field("buttonPositionExpeditionIncomplete",
            &ExpeditionResultDialog::buttonPositionExpeditionIncomplete);
    s.Field("buttonPositionExpeditionComplete",
            &ExpeditionResultDialog::buttonPositionExpeditionComplete);
    s.Field("completedSprite", &ExpeditionResultDialog::completedSprite);
    s.Field("inCompletedSprite", &ExpeditionResultDialog::inCompletedSprite);
    s.Field("headerImage", &ExpeditionResultDialog::headerImage);
    s.Field("levelText", &ExpeditionResultDialog::levelText);
    s.Field("headerText", &ExpeditionResultDialog::headerText);
    s.Field("leaveButton", &ExpeditionResultDialog::leaveButton);
}

void ExpeditionResultDialog::InjectFrom(engine::IInstantiator& instantiator) {
    Dialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ExpeditionResultDialog::Construct);
}

void ExpeditionResultDialog::Construct(
    IExpeditionProgress& expeditionProgress, IZonesFacade& zonesFacade, ITimeService& timeService,
    ILocalizationService& localizationService, IResourceHandleService& resourceHandleService,
    IResourceMultiplierService& resourceMultiplierService, IEnemyFacade& enemyFacade,
    IAnalyticsService& analyticsService, IStoreFacade& storeFacade,
    IWorldGambleChestRepository& gambleChests, IPlayerGameplayFacade& playerGameplayFacade,
    ISaveDataService& saveDataService, IAssets& assets) {
    expeditionProgress_ = &expeditionProgress;
    zonesFacade_ = &zonesFacade;
    timeService_ = &timeService;
    localizationService_ = &localizationService;
    resourceHandleService_ = &resourceHandleService;
    resourceMultiplierService_ = &resourceMultiplierService;
    enemyFacade_ = &enemyFacade;
    analyticsService_ = &analyticsService;
    storeFacade_ = &storeFacade;
    gambleChests_ = &gambleChests;
    playerGameplayFacade_ = &playerGameplayFacade;
    saveDataService_ = &saveDataService;
    assets_ = &assets;
    // The component may already be enabled when injection arrives. Its first OnEnable then stopped
    // at the null storeFacade_ and subscribed to nothing, so it is run again now that the services
    // are there.
    if (IsActiveAndEnabled()) {
        OnEnable();
    }
}

// In a boss fight the player and the last boss can both be dead, and then there is no fight to go
// back to, so stay is withdrawn. A missing player counts as dead. This only hides the button;
// SetupButtons(true) is what shows it.
void ExpeditionResultDialog::Process(float deltaTime) {
    Dialog::Process(deltaTime);
    if (expeditionProgress_ == nullptr || !expeditionProgress_->IsBossFight()) {
        return;
    }
    const IDamageable* player = playerGameplayFacade_->GetPlayer();
    const bool playerDead = player == nullptr || !player->Alive();
    if (playerDead && !enemyFacade_->IsAnyBossAlive()) {
        if (Button* stay = closeButton.Get()) {
            stay->gameObject()->SetActive(false);
        }
    }
}

void ExpeditionResultDialog::Open() {
    Dialog::Open();
    if (ExpeditionBossFightResultWidget* boss = bossFightResultWidget.Get()) {
        // Before injection the type is unknown and counts as no boss fight, so the panel is
        // hidden.
        const bool bossFight =
            zonesFacade_ != nullptr && zonesFacade_->GetCurrentType() == ExpeditionType::BossFight;
        boss->gameObject()->SetActive(bossFight);
        if (bossFight) {
            boss->Setup();
        }
    }
    SetupButtons(true);
}

void ExpeditionResultDialog::OpenWithoutCancel() {
    Open();
    // Open has just offered stay and started its fade. This second call has to come after it, to
    // stop that fade and hide the button.
    SetupButtons(false);
    if (saveDataService_ != nullptr) {
        saveDataService_->SaveLocalProgress(true);
    }
}

void ExpeditionResultDialog::BeforeOpen() {
    Dialog::BeforeOpen();
    // Without the services nothing can be filled in, and the game is not paused either, so
    // pausedGame_ stays false and OnDisable has nothing to undo.
    if (expeditionProgress_ == nullptr) {
        return;
    }
    timeService_->PauseGame(0.0F);
    // Remembered so that OnDisable resumes only a clock that was stopped here.
    pausedGame_ = true;
    // The finisher's card leads straight into a full-size header, once.
    if (auto* animations = GetComponent<ExpeditionResultDialogAnimations>()) {
        animations->Open(isAnimatingHeader_, expeditionProgress_->IsExpeditionCompleted());
    }
    // The flag holds for one opening. A caller that set it to false gets the full-size header now,
    // and the next opening animates again. It must be reset after the animations have read it.
    isAnimatingHeader_ = true;
    FillHeader(expeditionProgress_->IsExpeditionCompleted());
    if (ExpeditionObjectivesWidget* objectives = objectivesWidget.Get()) {
        // Goal lines and the boss panel exclude each other: a boss fight hides the objectives
        // here, and Open shows the boss result instead.
        const bool bossFight = zonesFacade_->GetCurrentType() == ExpeditionType::BossFight;
        objectives->gameObject()->SetActive(!bossFight);
        if (!bossFight) {
            objectives->Setup();
        }
    }
    if (CollectedLootWidget* loot = collectedLootWidget.Get()) {
        loot->Setup();
    }
    if (CollectedResourcesWidget* resources = collectedResourcesWidget.Get()) {
        // The multiplier is read at every opening, which is why opening again after a purchase is
        // enough to show the raised amounts.
        resources->Setup(resourceMultiplierService_->LootMultiplierActive());
    }
}

void ExpeditionResultDialog::FillHeader(bool completed) {
    if (engine::Image* image = headerImage.Get()) {
        image->SetSprite(completed ? completedSprite.Shared() : inCompletedSprite.Shared());
    }
    if (engine::Text* header = headerText.Get()) {
        // The entries serve as localization keys, not as final text. An incomplete run takes index
        // 1, so "INCOMPLETE" is looked up.
        header->SetText(localizationService_->GetLocalizedString(kHeaderTexts[completed ? 0 : 1]));
    }
    if (engine::Text* level = levelText.Get()) {
        // With no current zone the text is emptied, so a name from an earlier opening does not
        // remain.
        const auto zone = zonesFacade_->GetCurrentZoneConfig();
        level->SetText(zone != nullptr ? localizationService_->GetLocalizedString(zone->DisplayName)
                                       : std::string());
    }
}

// Places the button row and decides on stay. It can be called again while an earlier fade is still
// running, so it first ends that fade and then sets the button's state from scratch.
void ExpeditionResultDialog::SetupButtons(bool withStay) {
    const bool completed =
        expeditionProgress_ != nullptr && expeditionProgress_->IsExpeditionCompleted();
    engine::RectTransform* anchor = completed ? buttonPositionExpeditionComplete.Get()
                                              : buttonPositionExpeditionIncomplete.Get();
    // The row moves only if both the holder and the chosen anchor are set; otherwise it keeps its
    // place in the scene.
    if (engine::RectTransform* holder = buttonsHolderRecTransform.Get(); holder && anchor) {
        holder->SetAnchoredPosition(anchor->AnchoredPosition());
    }
    Button* stay = closeButton.Get();
    if (stay == nullptr) {
        return;
    }
    engine::Text* label = stay->LabelText();
    if (label != nullptr) {
        // The label is the tween's target. An old fade left running would go on changing the
        // colour set below, alongside the new one.
        engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(label));
    }
    if (!withStay) {
        stay->gameObject()->SetActive(false);
        return;
    }
    stay->gameObject()->SetActive(true);
    // Stay cannot be pressed until its label has faded in: 0.9 s of delay plus 0.5 s of fade, so
    // 1.4 s after this call.
    stay->SetInteractable(false, false);
    // With no label there is no fade whose end could enable the button, so it is enabled at once.
    if (label == nullptr) {
        stay->SetInteractable(true, false);
        return;
    }
    label->SetColor(engine::Color(0.0F, 0.0F, 0.0F, 0.0F));
    // The callback runs well after this method has returned, when the button may be gone. It
    // therefore holds a Ref and asks it again instead of keeping the raw pointer.
    const engine::Ref<Button> button(stay);
    engine::DoColor(*label, engine::Color(1.0F, 1.0F, 1.0F, 1.0F), kCloseButtonFade)
        .SetDelay(kCloseButtonDelay)
        .SetUpdate(true)
        .SetLink(label->Watch())
        .OnComplete([button] {
            if (Button* alive = button.Get()) {
                alive->SetInteractable(true, false);
            }
        });
}

void ExpeditionResultDialog::BeforeClose() {
    Dialog::BeforeClose();
    // An active pause dialog means the player returns to that screen, so the HUD stays closed.
    if (!PauseDialogActive()) {
        OpenHuds();
    }
}

void ExpeditionResultDialog::OnEnable() {
    Dialog::OnEnable();
    // Injection sets all services together, so this one stands for the rest. Construct calls
    // OnEnable again once they are set.
    if (storeFacade_ == nullptr) {
        return;
    }
    if (Button* leave = leaveButton.Get()) {
        leaveSubscription_ =
            engine::ScopedSubscription(leave->OnClick, [this] { HandleLeaveClick(); });
    }
    // Only the loot bonus changes what this screen shows; other products are ignored. The handler
    // captures this, so OnDisable drops the subscription.
    purchaseSubscription_ = engine::ScopedSubscription(
        storeFacade_->Purchaser().OnPurchased(), [this](StoreProductTypeId product) {
            // The bonus now applies: show the resources with it.
            if (product == StoreProductTypeId::IncreasedLoot) {
                Open();
            }
        });
}

void ExpeditionResultDialog::OnDisable() {
    Dialog::OnDisable();
    // Only the pause this dialog made is undone: a dialog put away unopened leaves the clock.
    const bool resume = pausedGame_ && !PauseDialogActive();
    // Cleared even when the game is not resumed. If the pause dialog is active the clock stays
    // stopped, and a later disable without a new opening will not start it.
    pausedGame_ = false;
    if (resume) {
        timeService_->ResumeGame(0.0F);
        if (IUIManager* ui = GetUIManager()) {
            ui->OpenDialog<ExpeditionGameplayDialog>();
        }
    }
    leaveSubscription_.Reset();
    purchaseSubscription_.Reset();
}

// Settles the run. The order matters: the button is disabled first so that a second click cannot
// pay or settle twice, the bonus is collected before the level is closed, and the map is loaded
// last, after everything that reads this run.
void ExpeditionResultDialog::HandleLeaveClick() {
    if (Button* leave = leaveButton.Get()) {
        leave->SetInteractable(false, false);
    }
    resourceMultiplierService_->CollectMultipliedResources();
    // Read once, before the level is settled, so that the branch taken and the analytics report
    // agree.
    const bool completed = expeditionProgress_->IsExpeditionCompleted();
    if (completed) {
        zonesFacade_->CompleteCurrentLevel();
    } else {
        zonesFacade_->LeaveIncompleteLevel();
    }
    SendLeaveAnalytics(completed);
    gambleChests_->Clear();
    if (ISounds* sounds = GetSounds()) {
        if (IMusicController* music = sounds->MusicController()) {
            music->HandleExpeditionResultsLeaveClick();
        }
    }
    zonesFacade_->MapsService().LoadCurrentMap({});
}

void ExpeditionResultDialog::SendLeaveAnalytics(bool completed) {
    const bool bossFight = zonesFacade_->GetCurrentType() == ExpeditionType::BossFight;
    // A boss fight left unfinished sends no event at all, while one that was won is reported like
    // any other completed level.
    if (!completed && bossFight) {
        return;
    }
    const ExpeditionLevelSaveData& record = zonesFacade_->GetCurrentLevelSaveData();
    ExpeditionCompletedData data;
    data.ZoneName = EnumText(record.zoneName);
    // The stored index starts at 0 and the report at 1, so index 4 is sent as level 5.
    data.ExpeditionLevel = record.levelIndex + 1;
    data.Seed = record.seed;
    data.CollectedResources = resourceHandleService_->GetCollectedResources();
    for (const Equipment& equipment : resourceHandleService_->GetCollectedEquipment()) {
        // Collected pieces lie in the inventory, none of them worn yet.
        data.CollectedEquipment.push_back(*Extensions::ToEquipmentAnalyticsData(&equipment, {}));
    }
    if (completed) {
        analyticsService_->SendExpeditionCompleted(data);
        return;
    }
    ExpeditionFailedData failed;
    // The failed event extends the completed one, so the shared part is moved into its base. data
    // is spent after this line and must not be read again.
    static_cast<ExpeditionCompletedData&>(failed) = std::move(data);
    const ExpeditionLevelConfigEditor* level = expeditionProgress_->CurrentExpeditionLevelConfig();
    // Without a level config the targets are sent as 0 and the list of items to collect stays
    // empty; the counts from the progress are still sent.
    failed.KillEnemiesObjectiveAmount = level != nullptr ? level->enemyKillsCount : 0;
    failed.KilledEnemies = expeditionProgress_->KilledEnemies();
    failed.KillEnemiesLeft = expeditionProgress_->KillsLeft();
    failed.OpenEquipmentChestsObjectiveAmount = level != nullptr ? level->equipmentChestsCount : 0;
    failed.OpenedEquipmentChestsCount = expeditionProgress_->OpenedEquipmentChests();
    if (level != nullptr) {
        // The items' own ids, as the collected ones are reported, not their templates' names.
        for (const LevelUniqueItem& item : LevelUniqueItems(*level, *assets_)) {
            failed.ItemsToCollectObjective.push_back(item.id);
        }
    }
    failed.CollectedUniqueItemsIds = expeditionProgress_->CollectedUniqueItemsIds();
    analyticsService_->SendExpeditionFailed(failed);
}

// No UI manager or no pause dialog counts as not active, so the callers then go on to restore
// play.
bool ExpeditionResultDialog::PauseDialogActive() const {
    IUIManager* ui = GetUIManager();
    const auto* pause = ui != nullptr ? ui->GetDialog<ExpeditionPauseDialog>() : nullptr;
    return pause != nullptr && pause->IsActive();
}

void ExpeditionResultDialog::OpenHuds() {
    if (IUIManager* ui = GetUIManager()) {
        ui->OpenDialog<GameplayDialog>();
        ui->OpenDialog<ExpeditionGameplayDialog>();
    }
}

}  // namespace game
