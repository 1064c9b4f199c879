/*
 * Runs one level card in the zone's levels dialog: its look, its objective lines, its animations
 * and its clicks. Bind hands over the dialog and the services and must come before Setup, which
 * stores the zone, index and type that nearly all other methods read. Setup draws the card at once
 * and then, for ordinary levels, adds the objective lines as their widgets are created. A click on
 * the enter button goes either to the boss difficulty dialog or through LevelEntry, and on success
 * closes the dialog and starts the map's loading sequence.
 */
#include "expeditions/map/levels/ExpeditionZoneLevelWidget.h"

#include "assets/factories/IUiFactory.h"
#include "config/IConfigsService.h"
#include "config/records/DatabaseConfig.h"
#include "config/records/ExpeditionConfigs.h"
#include "config/records/NpcConfig.h"
#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "expeditions/IZonesFacade.h"
#include "expeditions/bosses/BossCardWidgets.h"
#include "expeditions/bosses/DropInfoWidget.h"
#include "expeditions/bosses/ExpeditionBossDifficultyDialog.h"
#include "expeditions/map/ExpeditionMapDialog.h"
#include "expeditions/map/MapWarning.h"
#include "expeditions/map/ShowObject.h"
#include "expeditions/map/levels/DebugLevelAutoComplete.h"
#include "expeditions/map/levels/ExpeditionLevelObjectiveWidget.h"
#include "expeditions/map/levels/ExpeditionZoneLevelsDialog.h"
#include "expeditions/map/levels/LevelEntry.h"
#include "expeditions/map/levels/ObjectiveLines.h"
#include "expeditions/zones/LevelUniqueItems.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/hub/INpcService.h"
#include "foundation/contracts/shop/IPaidProductsFacade.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/utils/EnumInfo.h"
#include "persistence/records/ExpeditionsSaveData.h"
#include "player/core/IPlayerCalculatorFacade.h"
#include "ui/core/Button.h"
#include "world/services/IWorldObjectsSaveService.h"

namespace game {
void ExpeditionZoneLevelWidget::Describe(engine::Schema<ExpeditionZoneLevelWidget>& s) {
    s.Field("rectTransform", &ExpeditionZoneLevelWidget::rectTransform);
    s.Field("bossAvatarObject", &ExpeditionZoneLevelWidget::bossAvatarObject);
    s.Field("objectiveObject", &ExpeditionZoneLevelWidget::objectiveObject);
    s.Field("levelScrollViewContent", &ExpeditionZoneLevelWidget::levelScrollViewContent);
    s.Field("levelText", &ExpeditionZoneLevelWidget::levelText);
    s.Field("requiredCombatPower", &ExpeditionZoneLevelWidget::requiredCombatPower);
    s.Field("requiredGasText", &ExpeditionZoneLevelWidget::requiredGasText);
    s.Field("enterLevelButton", &ExpeditionZoneLevelWidget::enterLevelButton);
    s.Field("overlayLockedButton", &ExpeditionZoneLevelWidget::overlayLockedButton);
    s.Field("dropInfoButton", &ExpeditionZoneLevelWidget::dropInfoButton);
    s.Field("highlighterOutline", &ExpeditionZoneLevelWidget::highlighterOutline);
    s.Field("highlighterGlow", &ExpeditionZoneLevelWidget::highlighterGlow);
    s.Field("stickerDefault", &ExpeditionZoneLevelWidget::stickerDefault);
    s.Field("stickerNew", &ExpeditionZoneLevelWidget::stickerNew);
    s.Field("stickerCompleted", &ExpeditionZoneLevelWidget::stickerCompleted);
    s.Field("stickerLocked", &ExpeditionZoneLevelWidget::stickerLocked);
    s.Field("overlayLocked", &ExpeditionZoneLevelWidget::overlayLocked);
    s.Field("warningTextLifetime", &ExpeditionZoneLevelWidget::warningTextLifetime);
}

// The services are kept as plain pointers, so they must outlive the card. The UI manager, NPC
// saving and state machine arrive as pointers and are checked for null where they are used; the
// others are taken as present.
void ExpeditionZoneLevelWidget::Bind(ExpeditionZoneLevelsDialog& owner, const Services& services) {
    owner_ = &owner;
    inventory_ = &services.inventory;
    zonesFacade_ = &services.zonesFacade;
    uiFactory_ = &services.uiFactory;
    worldObjects_ = &services.worldObjects;
    assets_ = &services.assets;
    configs_ = &services.configs;
    npcService_ = &services.npcService;
    localization_ = &services.localization;
    paidProducts_ = &services.paidProducts;
    playerCalculator_ = &services.playerCalculator;
    entryFee_ = &services.entryFee;
    uiManager_ = services.uiManager;
    npcSaving_ = services.npcSaving;
    gameStateMachine_ = services.gameStateMachine;
    // OnEnable subscribes only once an owner is known, so a card that was enabled before Bind gets
    // its click handlers here.
    if (IsActiveAndEnabled()) {
        Subscribe();
    }
}

void ExpeditionZoneLevelWidget::OnEnable() {
    if (owner_ != nullptr) {
        Subscribe();
    }
}

void ExpeditionZoneLevelWidget::Subscribe() {
    if (Button* enter = enterLevelButton.Get()) {
        enterClick_ = engine::ScopedSubscription(enter->OnClick, [this] { OnEnterLevelClicked(); });
    }
    if (Button* locked = overlayLockedButton.Get()) {
        lockedClick_ =
            engine::ScopedSubscription(locked->OnClick, [this] { OnLockedOverlayClicked(); });
    }
    if (Button* dropInfo = dropInfoButton.Get()) {
        dropInfoClick_ = engine::ScopedSubscription(dropInfo->OnClick, [this] { ShowDropInfo(); });
    }
}

// The popup belongs to the dialog and is looked up among its children at each click. It is told
// which card asked and the level's kill count, or 0 when the level has no configuration.
void ExpeditionZoneLevelWidget::ShowDropInfo() {
    auto* popup = owner_ != nullptr
                      ? owner_->gameObject()->GetComponentInChildren<DropInfoWidget>(true)
                      : nullptr;
    if (popup != nullptr) {
        const ExpeditionLevelConfigEditor* level = LevelConfig();
        popup->Show(*this, level != nullptr ? level->enemyKillsCount : 0);
    }
}

void ExpeditionZoneLevelWidget::OnDisable() {
    enterClick_.Reset();
    lockedClick_.Reset();
    dropInfoClick_.Reset();
}

// Null when the zone is unknown or the index is outside its levels: with 5 levels, 0 to 4 are
// accepted, and -1 and 5 are not. The result points into the zone's own list, so use it briefly
// and do not keep it.
const ExpeditionLevelConfigEditor* ExpeditionZoneLevelWidget::LevelConfig() {
    const auto zone = zonesFacade_->GetZoneConfig(zoneName_);
    if (zone == nullptr || levelIndex_ < 0 ||
        levelIndex_ >= static_cast<int>(zone->Levels.size())) {
        return nullptr;
    }
    return &zone->Levels[static_cast<std::size_t>(levelIndex_)];
}

// The zone, index and type must be stored before SetupVisuals and AddObjectiveLines, which take no
// arguments and read them from the card. For an ordinary level the task ends after the last
// objective line; for a boss it ends without waiting for the portraits and stickers.
engine::Task<void> ExpeditionZoneLevelWidget::Setup(ExpeditionZoneName zoneName, int levelIndex,
                                                    ExpeditionType type) {
    zoneName_ = zoneName;
    levelIndex_ = levelIndex;
    type_ = type;
    gameLevel_ = zonesFacade_->GetLevelNumber(zoneName, levelIndex);
    // The card rests at 1.1, the same scale the open animation ends on.
    transform()->SetLocalScale({1.1F, 1.1F, 1.1F});
    const bool boss = type == ExpeditionType::BossFight;
    SetShown(bossAvatarObject, boss);
    SetShown(objectiveObject, !boss);
    if (engine::GameObject* avatar = bossAvatarObject.Get(); avatar != nullptr && boss) {
        for (auto* portrait : avatar->GetComponentsInChildren<BossExpeditionAvatarWidget>(true)) {
            portrait->SetupForZone(zoneName).Forget();
        }
        for (auto* sticker : avatar->GetComponentsInChildren<BossStickersWidget>(true)) {
            sticker->Setup(zoneName).Forget();
        }
    }
    SetupVisuals();
    if (!boss) {
        co_await AddObjectiveLines();
    }
}

void ExpeditionZoneLevelWidget::SetupVisuals() {
    const bool unlocked = zonesFacade_->IsLevelUnlocked(zoneName_, levelIndex_);
    const int power = playerCalculator_->GetTotalCombatPower();
    const bool isNew = zonesFacade_->IsNewLevelAvailable(zoneName_, levelIndex_, power);
    ExpeditionLevelSaveData& record = zonesFacade_->GetZoneLevelSaveData(zoneName_, levelIndex_);
    const bool completed = record.isCompleted;
    // Viewing the card uses up its new badge. The flag was read beforehand, so the badge still
    // shows this time.
    if (isNew) {
        zonesFacade_->SetNewBadgeViewed(record);
    }
    if (engine::RectTransform* rect = rectTransform.Get()) {
        rect->SetSizeDelta({kCardWidth, kCardHeight});
    }
    // A boss card changes only its title here; stickers, highlight and locked overlay stay as they
    // were.
    if (type_ == ExpeditionType::BossFight) {
        if (engine::Text* text = levelText.Get()) {
            text->SetText(localization_->GetLocalizedString("BOSS_FIGHT"));
        }
    } else {
        SetShown(highlighterOutline, isNew);
        SetShown(highlighterGlow, isNew);
        SetShown(stickerNew, isNew);
        // The default sticker is what remains when no other state applies: an unlocked,
        // uncompleted level shows it only when it is not new, and a locked one shows the locked
        // sticker and overlay instead.
        SetShown(stickerDefault, unlocked && !completed && !isNew);
        SetShown(stickerCompleted, completed);
        SetShown(stickerLocked, !unlocked);
        SetShown(overlayLocked, !unlocked);
        if (engine::Text* text = levelText.Get()) {
            TextValues values;
            // Indexes start at 0 and players count from 1, so index 0 is shown as level 1.
            values[0] = std::to_string(levelIndex_ + 1);
            text->SetText(localization_->GetLocalizedString("LEVEL_INDEX", values));
        }
    }
    const ExpeditionLevelConfigEditor* level = LevelConfig();
    if (engine::Text* gas = requiredGasText.Get()) {
        gas->SetText(std::to_string(level != nullptr ? level->requiredGasAmount : 0));
    }
    if (engine::Text* cp = requiredCombatPower.Get()) {
        const int required = zonesFacade_->GetRequiredCombatPower(zoneName_, levelIndex_);
        cp->SetText(std::to_string(required));
        // Red marks a shortfall only: with 150 required, a power of 149 is red and 150 is white.
        cp->SetColor(power < required ? engine::Color(1.0F, 0.0F, 0.0F, 1.0F)
                                      : engine::Color(1.0F, 1.0F, 1.0F, 1.0F));
    }
}

// The lines come one after another; a card destroyed meanwhile stops adding.
engine::Task<void> ExpeditionZoneLevelWidget::AddObjectiveLines() {
    const ExpeditionLevelConfigEditor* level = LevelConfig();
    engine::RectTransform* parent = levelScrollViewContent.Get();
    if (level == nullptr || parent == nullptr) {
        co_return;
    }
    // Taken before the first wait, because after a wait the card may be gone and its members must
    // not be read. The watch lives in the coroutine, so it can still be asked then.
    const engine::LifetimeWatch alive = Watch();
    ObjectiveLineFacts facts;
    facts.enemyKillsCount = level->enemyKillsCount;
    facts.equipmentChestsCount = level->equipmentChestsCount;
    facts.items = LevelUniqueItems(*level, *assets_);
    // Saves and look-ups know an NPC by its configuration's GUID, not by the asset's address.
    const NpcConfig* levelNpc = level->npcConfig.Get();
    // When the asset does not resolve, the reference's own key serves as the id. An empty id skips
    // the look-up below.
    facts.npcId = levelNpc != nullptr ? levelNpc->Id : level->npcConfig.Key();
    if (const auto database = configs_->Database(); database && database->decorationConfig.Get()) {
        facts.visuals = database->decorationConfig.Get()->objectiveVisuals;
    }
    if (!facts.npcId.empty()) {
        const auto npc = configs_->GetNpcConfig(facts.npcId);
        if (npc == nullptr) {
            engine::log::Error("[ExpeditionZoneLevelWidget] NPC configuration " + facts.npcId +
                               " not found; its line keeps its image");
        }
        // An unknown NPC gets an empty icon address, which the line widget logs and answers by
        // keeping its image.
        facts.npcIcon = npc != nullptr ? npc->npcIcon : SpriteAddress();
    }
    facts.isItemCollected = [this](const std::string& id) {
        return worldObjects_->IsUniqueItemCollected(id);
    };
    facts.isNpcSaved = [this](const std::string& id) { return npcService_->IsNpcSaved(id); };
    for (const ObjectiveLine& line : ObjectiveLinesOf(facts)) {
        ExpeditionLevelObjectiveWidget* widget =
            co_await uiFactory_->ExpeditionLevelObjectiveWidget(parent, parent->Position());
        // Has to be checked after each wait and before the localization service or the list of
        // lines is touched, since both are reached through the card.
        if (alive.Expired()) {
            co_return;
        }
        widget->Setup(localization_->GetLocalizedString(line.titleKey), line.icon, line.amount,
                      line.HasSecondaryIcon(), line.secondaryIcon, line.secondaryScale,
                      line.completed, line.glow);
        lines_.emplace_back(widget);
    }
}

void ExpeditionZoneLevelWidget::PlayOpenAnimation(float delay) {
    // Stops whatever else is animating this transform, such as the highlight's punch, so that two
    // tweens do not write the same scale.
    engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(transform()));
    transform()->SetLocalScale({0.9F, 0.9F, 0.9F});
    rectTransformTween_.Kill();
    rectTransformTween_ = engine::DoScale(*transform(), 1.1F, 0.3F)
                              .SetEase(engine::Ease::OutBack)
                              .SetUpdate(true)
                              .SetDelay(delay)
                              .SetLink(Watch());
}

// Turns on the outline and glow whether or not the level is new, and does not turn them off
// afterwards. They appear at once; only the punch waits for the delay.
void ExpeditionZoneLevelWidget::PlayHighlightAnimation(float delay) {
    SetShown(highlighterOutline, true);
    SetShown(highlighterGlow, true);
    engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(transform()));
    engine::DoPunchScale(*transform(), {0.06F, 0.06F, 0.06F}, 0.4F, 0, 0.0F)
        .SetEase(engine::Ease::OutSine)
        .SetUpdate(true)
        .SetDelay(delay)
        .SetLink(Watch());
}

void ExpeditionZoneLevelWidget::SetInteractable(bool interactable) {
    if (Button* enter = enterLevelButton.Get()) {
        enter->SetInteractable(interactable, false);
    }
}

// Draws the eye to the required power by punching the text's scale. It works on the text's own
// transform, so the card's open and highlight animations are not disturbed.
void ExpeditionZoneLevelWidget::PlayNotEnoughCombatPowerAnimation() {
    engine::Text* text = requiredCombatPower.Get();
    if (text == nullptr) {
        return;
    }
    combatPowerTextTween_.Kill();
    // A punch killed halfway leaves the text at an odd scale; without this reset, quick repeated
    // clicks would each start from the last one's leftover.
    text->transform()->SetLocalScale(engine::Vector3::one);
    combatPowerTextTween_ =
        engine::DoPunchScale(*text->transform(),
                             {kShortfallPunch, kShortfallPunch, kShortfallPunch},
                             kShortfallPunchDuration, 0, 0.0F)
            .SetEase(engine::Ease::OutSine)
            .SetUpdate(true)
            .SetLink(Watch());
}

void ExpeditionZoneLevelWidget::OnEnterLevelClicked() {
    // A boss card checks neither combat power nor gas here; it only opens the difficulty dialog
    // for its zone.
    if (type_ == ExpeditionType::BossFight) {
        auto* bossDialog = uiManager_ != nullptr
                               ? uiManager_->GetDialog<ExpeditionBossDifficultyDialog>()
                               : nullptr;
        if (bossDialog == nullptr) {
            engine::log::Error("[ExpeditionZoneLevelWidget] No boss difficulty dialog to open");
            return;
        }
        bossDialog->Open(zoneName_).Forget();
        return;
    }
    LevelEntry entry(*inventory_, *paidProducts_, *playerCalculator_, *zonesFacade_, *entryFee_);
#if ASHCAMP_DEBUG_TOOLS
    const DebugLevelAutoComplete autoComplete{*zonesFacade_,    *inventory_,  *worldObjects_,
                                              *assets_,         *npcService_, npcSaving_,
                                              gameStateMachine_};
    // The callback holds a reference to the dialog and a copy of the zone rather than the card
    // itself, so it does not rely on the card still existing, and it does nothing if the dialog is
    // gone.
    const engine::Ref<ExpeditionZoneLevelsDialog> owner(owner_);
    const ExpeditionZoneName zone = zoneName_;
    if (autoComplete.TryComplete(entry, zoneName_, levelIndex_, LevelConfig(), [owner, zone] {
            if (ExpeditionZoneLevelsDialog* levels = owner.Get()) {
                levels->Open(zone, -1, false).Forget();
            }
        })) {
        return;
    }
#endif
    // Only an entered level goes on below. Both refusals leave the dialog open: missing combat
    // power animates the figure, while missing gas shows nothing from here.
    switch (entry.TryEnter(zoneName_, levelIndex_)) {
        case LevelEntry::Outcome::NotEnoughCombatPower:
            PlayNotEnoughCombatPowerAnimation();
            return;
        case LevelEntry::Outcome::NotEnoughGas:
            return;
        case LevelEntry::Outcome::Entered:
            break;
    }
    auto* map = uiManager_ != nullptr ? uiManager_->GetDialog<ExpeditionMapDialog>() : nullptr;
    if (owner_ != nullptr) {
        // The cards are made inert before the dialog starts to close, so that another click cannot
        // enter a level a second time.
        owner_->SetWidgetsInteractive(false);
        owner_->Close();
    }
    if (map == nullptr) {
        engine::log::Error("[ExpeditionZoneLevelWidget] No expedition map to zoom into " +
                           EnumText(zoneName_));
        return;
    }
    map->StartLoadExpeditionSequence(zoneName_, levelIndex_);
}

void ExpeditionZoneLevelWidget::OnLockedOverlayClicked() {
    // The overlay shows the state at the last SetupVisuals, so the lock is asked for again; a
    // level unlocked since then gives no warning.
    if (zonesFacade_->IsLevelUnlocked(zoneName_, levelIndex_)) {
        return;
    }
    ShowMapWarning(uiManager_, transform()->Position(), kLockedWarning, warningTextLifetime);
}

}  // namespace game
