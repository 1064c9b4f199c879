/*
 * Builds and shows the column of level cards for one zone. Open hides the content, fills the
 * header from configuration and save data, waits for SetupLevelWidgets to create the cards one
 * after another, lets LevelsFocus choose the card to show, and a frame later Focus reveals and
 * scrolls the column. Because creation waits, a second Open can start while the first is still
 * running; openings_ numbers them, and the older one gives up after its wait. Construct has to run
 * before Open, since the service pointers are used without null checks.
 */
#include "expeditions/map/levels/ExpeditionZoneLevelsDialog.h"

#include "assets/IAssets.h"

#include <algorithm>

#include "assets/factories/IUiFactory.h"
#include "combat/bosses/IBossFacade.h"
#include "config/IConfigsService.h"
#include "config/records/ExpeditionConfigs.h"
#include "config/remote/RemoteGameConfig.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"
#include "expeditions/IZonesFacade.h"
#include "expeditions/map/levels/ExpeditionZoneLevelWidget.h"
#include "expeditions/run/IExpeditionEntryFee.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/hub/INpcService.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/shop/IPaidProductsFacade.h"
#include "persistence/records/ExpeditionsSaveData.h"
#include "persistence/records/Resource.h"
#include "player/core/IPlayerCalculatorFacade.h"
#include "ui/core/Button.h"
#include "world/services/IWorldObjectsSaveService.h"

namespace game {

void ExpeditionZoneLevelsDialog::Describe(engine::Schema<ExpeditionZoneLevelsDialog>& s) {
    // The button is inherited, so the plain member pointer has the base class's type; the cast
    // turns it into a pointer to a member of this dialog, as the schema is typed for this class.
    s.Field("closeButton", static_cast<engine::Ref<Button> ExpeditionZoneLevelsDialog::*>(
                               &ExpeditionZoneLevelsDialog::closeButton));
    s.Field("zoneTitleText", &ExpeditionZoneLevelsDialog::zoneTitleText);
    s.Field("levelsProgressText", &ExpeditionZoneLevelsDialog::levelsProgressText);
    s.Field("levelsProgressBar", &ExpeditionZoneLevelsDialog::levelsProgressBar);
    s.Field("currentCombatPowerText", &ExpeditionZoneLevelsDialog::currentCombatPowerText);
    s.Field("currentGasText", &ExpeditionZoneLevelsDialog::currentGasText);
    s.Field("canvasGroup", &ExpeditionZoneLevelsDialog::canvasGroup);
    s.Field("levelsContent", &ExpeditionZoneLevelsDialog::levelsContent);
    s.Field("mainScrollRect", &ExpeditionZoneLevelsDialog::mainScrollRect);
    s.Field("glowAnimationDuration", &ExpeditionZoneLevelsDialog::glowAnimationDuration);
}

void ExpeditionZoneLevelsDialog::InjectFrom(engine::IInstantiator& instantiator) {
    // The base is injected first, then this class's own services, and the debug shortcut only in
    // builds with the debug tools.
    Dialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ExpeditionZoneLevelsDialog::Construct);
#if ASHCAMP_DEBUG_TOOLS
    instantiator.InjectMethod(*this, &ExpeditionZoneLevelsDialog::ConstructDebugShortcut);
#endif
}

#if ASHCAMP_DEBUG_TOOLS
void ExpeditionZoneLevelsDialog::ConstructDebugShortcut(std::vector<INpcSaving*> npcSaving,
                                                        IGameStateMachine& gameStateMachine) {
    // An empty list is allowed and leaves the pointer null, which is then what the cards receive;
    // with several entries the first one is taken.
    npcSaving_ = npcSaving.empty() ? nullptr : npcSaving.front();
    gameStateMachine_ = &gameStateMachine;
}
#endif

void ExpeditionZoneLevelsDialog::Construct(
    IUiFactory& uiFactory, IInventory& inventory, IZonesFacade& zonesFacade,
    IConfigsService& configs, ILocalizationService& localization, IBossFacade& bossFacade,
    IPlayerCalculatorFacade& playerCalculator, IWorldObjectsSaveService& worldObjects,
    INpcService& npcService, IPaidProductsFacade& paidProducts, IAssets& assets,
    IExpeditionEntryFee& entryFee) {
    // Addresses are stored, not copies, so the services must outlive the dialog.
    assets_ = &assets;
    entryFee_ = &entryFee;
    worldObjects_ = &worldObjects;
    npcService_ = &npcService;
    paidProducts_ = &paidProducts;
    uiFactory_ = &uiFactory;
    inventory_ = &inventory;
    zonesFacade_ = &zonesFacade;
    configs_ = &configs;
    localization_ = &localization;
    bossFacade_ = &bossFacade;
    playerCalculator_ = &playerCalculator;
    // Subscribed last because the handler reads inventory_ and configs_, which must be set by
    // then. From here on the gas text follows any resource change, not just gas, whether or not a
    // zone has been opened.
    inventoryChanged_ =
        engine::ScopedSubscription(inventory.OnAnyResourceChanged(), [this] { RefreshGasText(); });
}

void ExpeditionZoneLevelsDialog::BindCard(ExpeditionZoneLevelWidget& card) {
    // The values go by position into ExpeditionZoneLevelWidget::Services and must keep its field
    // order. npcSaving_ and gameStateMachine_ are null in builds without the debug tools, so no
    // condition is needed here.
    card.Bind(*this, {*inventory_, *zonesFacade_, *uiFactory_, *worldObjects_, *npcService_,
                      *localization_, *paidProducts_, *playerCalculator_, *assets_, *configs_,
                      *entryFee_, GetUIManager(), npcSaving_, gameStateMachine_});
}

// Cards hang one under the other from the content's top.
void ExpeditionZoneLevelsDialog::PlaceInColumn(ExpeditionZoneLevelWidget& card, int index) {
    if (engine::RectTransform* rect = card.rectTransform.Get()) {
        // Anchoring to the top centre of the content with the pivot in the card's middle makes the
        // y below the card centre's distance under the top edge, as a negative number.
        rect->SetAnchors({0.5F, 1.0F}, {0.5F, 1.0F});
        rect->SetPivot({0.5F, 0.5F});
        // With a height of 360 and spacing of 40 a slot is 400 tall, and the half slot centres the
        // card in it: index 0 lies at -200, index 1 at -600, index 2 at -1000. ContentYFor relies
        // on these values being centres.
        rect->SetAnchoredPosition(
            {0.0F, -(static_cast<float>(index) + 0.5F) *
                       (ExpeditionZoneLevelWidget::kCardHeight + kCardSpacing)});
    }
}

void ExpeditionZoneLevelsDialog::RefreshGasText() {
    if (engine::Text* text = currentGasText.Get()) {
        // A resource the inventory doesn't have gives null and is shown as 0.
        const Resource* gas = inventory_->GetResource("Gas");
        text->SetText(std::to_string(gas != nullptr ? gas->Amount() : 0) + " / " +
                      std::to_string(configs_->RemoteGameConfig().gasResourceLimit));
    }
}

engine::Task<void> ExpeditionZoneLevelsDialog::Open(ExpeditionZoneName zoneName,
                                                    int focusLevelIndexOverride,
                                                    bool forcedSmoothScroll) {
    // Taken before the first wait: once a wait returns, it is the one way to know whether the
    // dialog still exists, so it is tested before any member is touched.
    const engine::LifetimeWatch alive = Watch();
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        // Hides the half-built column while cards arrive; Focus sets the alpha back to 1 once the
        // opening gets that far.
        group->SetAlpha(0.0F);
    }
    Dialog::Open();
    const auto config = zonesFacade_->GetZoneConfig(zoneName);
    // A zone without configuration counts as having no levels, so no level cards are made and the
    // divisions below are skipped.
    const int levelsCount = config != nullptr ? static_cast<int>(config->Levels.size()) : 0;
    currentExpeditionName_ = zoneName;
    const std::string title =
        config != nullptr ? localization_->GetLocalizedString(config->DisplayName) : "";
    for (const engine::Ref<engine::Text>& text : zoneTitleText) {
        if (text) {
            text->SetText(title);
        }
    }
    if (engine::Text* power = currentCombatPowerText.Get()) {
        power->SetText(std::to_string(playerCalculator_->GetTotalCombatPower()));
    }
    RefreshGasText();
    int completed = 0;
    for (const ExpeditionLevelSaveData* record : zonesFacade_->GetZoneAllLevelsSaveData(zoneName)) {
        // Null records count as not completed.
        completed += record != nullptr && record->isCompleted ? 1 : 0;
    }
    if (ProgressBar* bar = levelsProgressBar.Get()) {
        // Three completed levels out of five give 0.6; with no levels the bar is put to 0 rather
        // than dividing by zero.
        bar->DirectValue(levelsCount > 0
                             ? static_cast<float>(completed) / static_cast<float>(levelsCount)
                             : 0.0F);
    }
    if (engine::Text* progress = levelsProgressText.Get()) {
        // Save data can hold more completed records than the configuration has levels; the clamp
        // then shows 5/5 rather than 6/5.
        progress->SetText(std::to_string(std::clamp(completed, 0, levelsCount)) + "/" +
                          std::to_string(levelsCount));
    }
    const int opening = openings_ + 1;  // the one the setup below takes
    co_await SetupLevelWidgets(zoneName, levelsCount);
    // If this opening is number 3 and another Open starts during the wait, openings_ becomes 4 and
    // this one returns without choosing a focus or revealing anything; the newer opening does
    // both.
    if (alive.Expired() || opening != openings_) {
        co_return;
    }
    // Decided after the cards are built, because SetupLevelWidgets works out
    // highestUnlockedLevelIndex_ along the way.
    focus_ = LevelsFocus::Decide(zoneName, focusLevelIndexOverride, highestUnlockedLevelIndex_,
                                 levelsCount, forcedSmoothScroll);
    co_await engine::NextFrame();
    // Another Open may also begin during that single frame, so the same test is repeated before
    // scrolling.
    if (alive.Expired() || opening != openings_) {
        co_return;
    }
    Focus(focus_);
}

engine::Task<void> ExpeditionZoneLevelsDialog::SetupLevelWidgets(ExpeditionZoneName zoneName,
                                                                 int levelsCount) {
    const engine::LifetimeWatch alive = Watch();
    // A newer opening takes the column over; this one stops at its next wait.
    const int opening = ++openings_;
    // The lifetime is tested first so that openings_ is not read from a destroyed dialog. It has
    // to be called after each wait below.
    const auto superseded = [&] { return alive.Expired() || opening != openings_; };
    for (const engine::Ref<ExpeditionZoneLevelWidget>& card : cards_) {
        if (card) {
            // Removes the cards of the previous opening, including those of one that was
            // interrupted halfway.
            card->gameObject()->Destroy();
        }
    }
    cards_.clear();
    highestUnlockedLevelIndex_ = 0;
    engine::RectTransform* parent = levelsContent.Get();
    const engine::Vector3 origin = engine::Vector3::zero;
    for (int i = 0; i < levelsCount; ++i) {
        ExpeditionZoneLevelWidget* card = co_await uiFactory_->CreateExpeditionZoneLevel(
            parent, ExpeditionType::Expedition, origin);
        if (superseded()) {
            if (!alive.Expired()) {
                // This card arrived too late to be in cards_, so the newer opening's clearing loop
                // could not have found it; without this it would stay in the column as a stray.
                card->gameObject()->Destroy();
            }
            co_return;
        }
        BindCard(*card);
        PlaceInColumn(*card, i);
        cards_.emplace_back(card);
        // The card finishes its setup on its own, so a slow one does not hold back the creation of
        // the next.
        card->Setup(zoneName, i, ExpeditionType::Expedition).Forget();
        // A level is unlocked by completing the one before it, and the last match wins. With
        // levels 0 and 1 completed out of five, index 1 and then index 2 match, so the result is
        // 2; with nothing completed it stays 0.
        if (i > 0 && zonesFacade_->GetZoneLevelSaveData(zoneName, i - 1).isCompleted) {
            highestUnlockedLevelIndex_ = i;
        }
    }
    const bool hasBoss = co_await bossFacade_->IsZoneHasBoss(zoneName);
    if (superseded()) {
        co_return;
    }
    // Both conditions are needed: the zone has a boss and its levels are done. Otherwise the
    // column ends with the last level.
    if (hasBoss && zonesFacade_->IsZoneAllLevelsCompleted(zoneName)) {
        ExpeditionZoneLevelWidget* boss = co_await uiFactory_->CreateExpeditionZoneLevel(
            parent, ExpeditionType::BossFight, origin);
        if (superseded()) {
            if (!alive.Expired()) {
                boss->gameObject()->Destroy();
            }
            co_return;
        }
        BindCard(*boss);
        // The boss takes the slot after the last level: with five levels that is index 5, at y
        // -2200. Its own level index, passed to Setup below, is 0.
        PlaceInColumn(*boss, levelsCount);
        cards_.emplace_back(boss);
        boss->Setup(zoneName, 0, ExpeditionType::BossFight).Forget();
        // With five completed levels the loop left 4 here, so this makes it 5, the boss card's
        // index in cards_, and the default focus falls on the boss.
        ++highestUnlockedLevelIndex_;
    }
}

// The index must lie within cards_, which Focus checks before calling. An emptied card counts as y
// 0 and gives a target of 0.
float ExpeditionZoneLevelsDialog::ContentYFor(int index) const {
    const ExpeditionZoneLevelWidget* card = cards_[static_cast<std::size_t>(index)].Get();
    const engine::RectTransform* content = levelsContent.Get();
    const engine::RectTransform* viewport = content != nullptr ? content->ParentRect() : nullptr;
    const float viewportHeight = viewport != nullptr ? viewport->Size().y : 0.0F;
    const float cardY =
        card != nullptr && card->rectTransform ? card->rectTransform->AnchoredPosition().y : 0.0F;
    // The card's middle goes to the viewport's middle; the column never scrolls below its top.
    return std::max(0.0F, -cardY - viewportHeight / 2.0F);
}

void ExpeditionZoneLevelsDialog::Focus(const LevelsFocus& focus) {
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        // Done before the index check, so a zone with no cards is still revealed.
        group->SetAlpha(1.0F);
    }
    if (focus.index < 0 || focus.index >= static_cast<int>(cards_.size())) {
        return;
    }
    engine::RectTransform* content = levelsContent.Get();
    const float target = ContentYFor(focus.index);
    if (!focus.smooth) {
        // Without smooth scrolling the content jumps straight to the target, and the cards around
        // the focus pop in one after another.
        if (content != nullptr) {
            content->SetAnchoredPosition({content->AnchoredPosition().x, target});
        }
        for (const auto& [index, delay] :
             LevelsFocus::PopIns(focus.index, static_cast<int>(cards_.size()))) {
            if (ExpeditionZoneLevelWidget* card = cards_[static_cast<std::size_t>(index)].Get()) {
                card->PlayOpenAnimation(delay);
            }
        }
        return;
    }
    if (content != nullptr) {
        // The smooth way starts at the top of the column. When the target is too near for
        // ScrollDuration to give a time, no tween is made and the content stays there.
        content->SetAnchoredPosition({content->AnchoredPosition().x, 0.0F});
        if (const std::optional<float> seconds = LevelsFocus::ScrollDuration(target)) {
            engine::DoAnchorPosY(*content, target, *seconds).SetUpdate(true).SetLink(Watch());
        }
    }
    if (ExpeditionZoneLevelWidget* card = cards_[static_cast<std::size_t>(focus.index)].Get()) {
        card->PlayHighlightAnimation(glowAnimationDuration);
    }
    if (engine::ScrollRect* scroll = mainScrollRect.Get()) {
        // Dragging is blocked for glowAnimationDuration so the player's input does not fight the
        // scroll at its start.
        scroll->SetEnabled(false);
        engine::TweenManager::Current()
            .DelayedCall(
                glowAnimationDuration,
                [scroll = engine::Ref<engine::ScrollRect>(scroll)] {
                    if (engine::ScrollRect* dragged = scroll.Get()) {
                        dragged->SetEnabled(true);
                    }
                },
                true)
            .SetLink(Watch());
    }
}

void ExpeditionZoneLevelsDialog::SetWidgetsInteractive(bool interactable) {
    // Reaches the cards that exist at this moment; a card created later in the same opening is not
    // affected.
    for (const engine::Ref<ExpeditionZoneLevelWidget>& card : cards_) {
        if (card) {
            card->SetInteractable(interactable);
        }
    }
}

}  // namespace game
