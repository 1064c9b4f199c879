/*
 * Runs the inventory screen from opening to closing and keeps its stats, item grid, worn slots and
 * merge icon in step with the player's equipment. Opening passes through CanOpenHere; BeforeOpen
 * then fills the view, pauses time, turns the light and brings up the header. BeforeClose undoes
 * the light and the header, while time resumes in CloseOver. Between OnEnable and OnDisable,
 * refunds, upgrades and changes of worn items lead to UpdateView, which passes the redraw on to
 * the child widgets. The tutorial layout moves the tool button away and relies on the position and
 * scale that OnInit recorded to put it back.
 */
#include "items/inventory/InventoryDialog.h"

#include <utility>

#include "config/records/DatabaseConfig.h"
#include "engine/di/Instantiator.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/economy/IResourceInfoDialog.h"
#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "foundation/contracts/items/IEquipmentUpgrade.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/world/MapTypeExtensions.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "foundation/scenes/Scene.h"
#include "foundation/utils/NumberText.h"
#include "items/equipment/IEquipmentRefundFacade.h"
#include "items/inventory/InventoryScreenDialogs.h"
#include "items/inventory/ScrollGlide.h"
#include "items/inventory/SlotGrid.h"
#include "items/merge/MergePanel.h"
#include "items/ui/PlayerEquipmentSlotManager.h"
#include "persistence/records/GameSaveDataV2.h"
#include "player/core/IPlayerCalculatorFacade.h"
#include "player/core/IPlayerCoreFacade.h"
#include "player/ui/CombatPowerWidgets.h"
#include "ui/core/Button.h"
#include "ui/hud/HeaderDialog.h"
#include "world/services/IWorldObjectsService.h"
#include "world/services/WorldObjectsService.h"

namespace game {

void InventoryDialog::Describe(engine::Schema<InventoryDialog>& s) {
    // closeButton is inherited, so its plain member pointer has the base class as its type; the
    // cast turns it into a pointer to a member of InventoryDialog, which this schema works with.
    s.Field("closeButton",
            static_cast<engine::Ref<Button> InventoryDialog::*>(&InventoryDialog::closeButton));
    s.Field("scrollRect", &InventoryDialog::scrollRect);
    s.Field("atkText", &InventoryDialog::atkText);
    s.Field("healthText", &InventoryDialog::healthText);
    s.Field("cpWidget", &InventoryDialog::cpWidget);
    s.Field("crondelToolButton", &InventoryDialog::crondelToolButton);
    s.Field("notificationBadge", &InventoryDialog::notificationBadge);
    s.Field("slotGrid", &InventoryDialog::slotGrid);
    s.Field("playerEquipmentSlot", &InventoryDialog::playerEquipmentSlot);
    s.Field("mergeButton", &InventoryDialog::mergeButton);
    s.Field("mergeAvailableIcon", &InventoryDialog::mergeAvailableIcon);
    s.Field("mergePanel", &InventoryDialog::mergePanel);
    s.Field("tutorialFadeObject", &InventoryDialog::tutorialFadeObject);
    s.Field("crondelToolNonTutorialParent", &InventoryDialog::crondelToolNonTutorialParent);
    s.Field("crondelToolTutorialParent", &InventoryDialog::crondelToolTutorialParent);
    s.Field("tutorialPosition", &InventoryDialog::tutorialPosition);
}

void InventoryDialog::InjectFrom(engine::IInstantiator& instantiator) {
    Dialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &InventoryDialog::ConstructInventory);
}

// The services are kept as plain pointers that the dialog does not own, so they must outlive it.
// They are null until this runs, which is why the other methods test them before use. Of the two
// lists only the first entry is used, and an empty list leaves the pointer null.
void InventoryDialog::ConstructInventory(
    MapTypeProvider& mapTypeProvider, ITimeService& timeService,
    IPlayerCalculatorFacade& playerCalculator, IEquipmentRefundFacade& refunds,
    IEquipmentUpgrade& equipmentUpgrade, ISaveDataService& saveDataService,
    IWorldObjectsService& worldObjectsService, IPlayerCoreFacade& playerCoreFacade,
    IHarvestToolUpgrade& harvestToolUpgrade, std::vector<Scene*> scenes,
    std::vector<InventoryScreenDialogs*> screens) {
    mapTypeProvider_ = &mapTypeProvider;
    timeService_ = &timeService;
    playerCalculator_ = &playerCalculator;
    refunds_ = &refunds;
    equipmentUpgrade_ = &equipmentUpgrade;
    saveDataService_ = &saveDataService;
    worldObjectsService_ = &worldObjectsService;
    playerCoreFacade_ = &playerCoreFacade;
    harvestToolUpgrade_ = &harvestToolUpgrade;
    scene_ = scenes.empty() ? nullptr : scenes.front();
    screens_ = screens.empty() ? nullptr : screens.front();
}

bool InventoryDialog::CanOpenHere() const {
    if (mapTypeProvider_ == nullptr) {
        return true;
    }
    const MapType map = mapTypeProvider_->MapType();
    return MapTypeExtensions::IsHub(map) || map == MapType::TutorialZone;
}

void InventoryDialog::Open() {
    if (CanOpenHere()) {
        Dialog::Open();
    }
}

// Where the inventory may not open, both callbacks are dropped without being called, so a caller
// must not wait on onClose.
void InventoryDialog::Open(Callback onOpen, Callback onClose) {
    if (CanOpenHere()) {
        Dialog::Open(std::move(onOpen), std::move(onClose));
    }
}

void InventoryDialog::OpenOnResources(const std::string& resourceKey) {
    if (!CanOpenHere()) {
        return;
    }
    shownResource_ = resourceKey;
    Open();
    // This comes after Open because SlotGrid::OnEnable clears its record of the tabs shown. It
    // also makes resources the grid's current tab, so later UpdateView calls keep drawing it.
    if (SlotGrid* grid = slotGrid.Get()) {
        grid->DisplayResources();
    }
    if (screens_ != nullptr && GetUIManager() != nullptr) {
        ShowResourceInfo(resourceKey).Forget();
    }
}

// The key is taken by value so that the coroutine holds its own copy across the wait; a reference
// could dangle once OpenOnResources has returned. The caller has already checked screens_ and the
// UI manager, which are used here without a test.
engine::Task<void> InventoryDialog::ShowResourceInfo(std::string resourceKey) {
    const auto alive = Watch();
    Dialog* dialog = co_await GetUIManager()->GetDialogAsync(screens_->resourceInfo, {});
    // The inventory may be destroyed while the dialog loads, so the watch is tested before going
    // on.
    if (alive.Expired()) {
        co_return;
    }
    // The cast also covers a null dialog: it then yields null and Setup is skipped.
    if (auto* info = dynamic_cast<IResourceInfoDialog*>(dialog)) {
        info->Setup(resourceKey);
    }
}

void InventoryDialog::OnInit() {
    Dialog::OnInit();
    if (SlotGrid* grid = slotGrid.Get()) {
        grid->Init();
    }
    // Recorded before any tutorial move, because ToggleTutorial(false) restores exactly these
    // values.
    if (Button* tool = crondelToolButton.Get()) {
        toolLocalPosition_ = tool->transform()->LocalPosition();
        toolLocalScale_ = tool->transform()->LocalScale();
    }
    if (MergePanel* panel = mergePanel.Get()) {
        mergeSubscriptions_.Add(panel->OnClose, [this] { UpdateView(); });
        if (Button* button = mergeButton.Get()) {
            mergeSubscriptions_.Add(button->OnClick, [panel] { panel->Setup(); });
        }
    }
}

void InventoryDialog::BeforeOpen() {
    Dialog::BeforeOpen();
    // 1.0 is the top of the list, the same value GlideToTop ends on; here it is set at once,
    // without a glide.
    if (engine::ScrollRect* scroll = scrollRect.Get()) {
        scroll->SetVerticalNormalizedPosition(1.0F);
    }
    UpdateView();
    if (timeService_ != nullptr) {
        timeService_->PauseGame(0.0F);
    }
    EvaluateToolBadge();
    TurnLight(kInventoryLightingRotation);
    // False opens the header and pops its currencies even when it is already active.
    ShowHeader(false);
}

void InventoryDialog::BeforeClose() {
    Dialog::BeforeClose();
    if (SlotGrid* grid = slotGrid.Get()) {
        grid->OnBeforeClose();
    }
    // This sets a fixed angle; the one the light had before opening is not remembered.
    TurnLight(kDefaultLightingRotation);
    if (IUIManager* ui = GetUIManager()) {
        ui->CloseDialog<HeaderDialog>();
    }
}

// The game resumes here and not in BeforeClose, so it stays paused while the dialog is still
// closing.
void InventoryDialog::CloseOver() {
    Dialog::CloseOver();
    if (timeService_ != nullptr) {
        timeService_->ResumeGame(0.0F);
    }
}

// Only the header gives way to the covering dialog; the pause and the inventory light stay as they
// are.
void InventoryDialog::OnCoveredByFullscreenDialog() {
    if (IUIManager* ui = GetUIManager()) {
        ui->CloseDialog<HeaderDialog>();
    }
}

// Passing true leaves a header that is already active alone, so its currencies do not pop a second
// time.
void InventoryDialog::OnUncoveredByFullscreenDialog(Dialog&) {
    ShowHeader(true);
}

// The header is a scene dialog; a scene without one (the tutorial zone) shows none.
void InventoryDialog::ShowHeader(bool onlyWhenHidden) {
    IUIManager* ui = GetUIManager();
    HeaderDialog* header = ui != nullptr ? ui->GetDialog<HeaderDialog>() : nullptr;
    // A null UI manager also ends here, since header is null in that case; below this line ui can
    // be used without a test.
    if (header == nullptr || (onlyWhenHidden && header->IsActive())) {
        return;
    }
    ui->OpenDialog(*header);
    header->PopCurrencies();
}

// Redraws from the current state and can be called at any time: each widget is optional and
// skipped when absent. The three combat figures need the calculator, but the grid, the worn slots
// and the merge icon are refreshed without it.
void InventoryDialog::UpdateView() {
    if (playerCalculator_ != nullptr) {
        if (engine::Text* text = atkText.Get()) {
            text->SetText(Extensions::ToPrettyNumber(playerCalculator_->GetTotalAttack()));
        }
        if (CPWidget* combatPower = cpWidget.Get()) {
            combatPower->UpdateView();
        }
        if (engine::Text* text = healthText.Get()) {
            text->SetText(Extensions::ToPrettyNumber(playerCalculator_->GetTotalHealth()));
        }
    }
    if (SlotGrid* grid = slotGrid.Get()) {
        grid->UpdateView();
    }
    if (PlayerEquipmentSlotManager* slots = playerEquipmentSlot.Get()) {
        slots->UpdateView();
    }
    // With no merge panel the icon is hidden rather than left in its last state.
    if (engine::GameObject* icon = mergeAvailableIcon.Get()) {
        MergePanel* panel = mergePanel.Get();
        icon->SetActive(panel != nullptr && panel->CheckForMergeables());
    }
}

// Fills subscriptions_ afresh each time the dialog is enabled; OnDisable must empty it, or a
// second enable would make every event run its handler twice.
void InventoryDialog::OnEnable() {
    Dialog::OnEnable();
    if (refunds_ != nullptr) {
        subscriptions_.Add(refunds_->OnRefund(), [this](RefundTypeId) { UpdateView(); });
    }
    if (Button* tool = crondelToolButton.Get()) {
        subscriptions_.Add(tool->OnClick, [this] { OnToolButtonClicked(); });
    }
    if (playerCoreFacade_ != nullptr) {
        IPlayerEquipmentService& equipment = playerCoreFacade_->Equipment();
        // Equipping and unequipping go through ScrollToTop, which redraws as well, while refunds
        // and upgrades redraw and leave the scroll position alone.
        subscriptions_.Add(equipment.OnEquip(), [this](ItemType) { ScrollToTop(); });
        subscriptions_.Add(equipment.OnUnEquip(), [this](ItemType) { ScrollToTop(); });
    }
    if (equipmentUpgrade_ != nullptr) {
        subscriptions_.Add(equipmentUpgrade_->OnEquipmentUpgrade(),
                           [this](Equipment&) { UpdateView(); });
    }
}

void InventoryDialog::OnDisable() {
    subscriptions_.Clear();
    Dialog::OnDisable();
}

void InventoryDialog::OnToolButtonClicked() {
    if (IUIManager* ui = GetUIManager(); ui != nullptr && screens_ != nullptr) {
        ui->OpenDialog(screens_->toolInfo.type, {});
    }
    // Only the icon is hidden; the saved level is not written here. The next BeforeOpen lights it
    // again unless lastWeaponLevelInfoChecked has risen by then.
    if (engine::GameObject* badge = notificationBadge.Get()) {
        badge->SetActive(false);
    }
}

// The glide runs on over later frames, while the redraw happens at once, so the list already shows
// its new content as it moves.
void InventoryDialog::ScrollToTop() {
    if (engine::ScrollRect* scroll = scrollRect.Get()) {
        GlideToTop(*scroll, kScrollToTopSeconds);
    }
    UpdateView();
}

// Lit when the tool now breaks something above the level the player last looked at; only the
// tool button puts it out.
void InventoryDialog::EvaluateToolBadge() {
    engine::GameObject* badge = notificationBadge.Get();
    if (badge == nullptr || saveDataService_ == nullptr || harvestToolUpgrade_ == nullptr ||
        worldObjectsService_ == nullptr || mapTypeProvider_ == nullptr) {
        return;
    }
    const auto progress = saveDataService_->LoadData<GameSaveDataV2>();
    // Without saved progress the level counts as 0, so any destructible of level 1 or more lights
    // the badge.
    const int checked = progress != nullptr ? progress->lastWeaponLevelInfoChecked : 0;
    const int toolLevel = harvestToolUpgrade_->GetToolLevel();
    for (const DestructibleData* destructible :
         worldObjectsService_->GetLocationDestructibles(mapTypeProvider_->MapType(), toolLevel)) {
        const std::optional<int> level =
            destructible != nullptr ? DestructibleLevel(*destructible) : std::nullopt;
        // The comparison is strict: with 3 as the level last looked at, destructibles of levels 2
        // and 3 pass by and one of level 5 lights the badge and ends the search. Null entries and
        // those without a level are skipped.
        if (level.has_value() && *level > checked) {
            badge->SetActive(true);
            return;
        }
    }
}

// Does nothing when there is no scene or the scene has no directional light.
void InventoryDialog::TurnLight(const engine::Vector3& rotation) {
    engine::Light* light = scene_ != nullptr ? scene_->DirectionalLight() : nullptr;
    if (light != nullptr) {
        light->transform()->SetLocalEulerAngles(rotation);
    }
}

// Turning the layout on lets time run, locks scrolling, shows the fade and closes an open child
// dialog. Turning it off pauses the game again, as suits an inventory that is still open;
// CloseOver then does the final resume.
void InventoryDialog::ToggleTutorial(bool on) {
    tutorialLayout_ = on;
    if (timeService_ != nullptr) {
        if (on) {
            timeService_->ResumeGame(0.0F);
        } else {
            timeService_->PauseGame(0.0F);
        }
    }
    if (engine::ScrollRect* scroll = scrollRect.Get()) {
        scroll->SetEnabled(!on);
    }
    if (engine::GameObject* fade = tutorialFadeObject.Get()) {
        fade->SetActive(on);
    }
    if (on && childDialog.Get() != nullptr) {
        childDialog->Close();
    }
    MoveToolButton(on ? crondelToolTutorialParent.Get() : crondelToolNonTutorialParent.Get());
    // This must follow MoveToolButton, which sets the scale to 1 and the tutorial position
    // whichever parent it is given; the values recorded in OnInit then replace them.
    if (!on) {
        if (Button* tool = crondelToolButton.Get()) {
            tool->transform()->SetLocalPosition(toolLocalPosition_);
            tool->transform()->SetLocalScale(toolLocalScale_);
        }
    }
}

// With no button or no parent nothing moves, so the button keeps its place and scale. Only x and y
// of tutorialPosition are used, and only when the button has a RectTransform.
void InventoryDialog::MoveToolButton(engine::Transform* parent) {
    Button* tool = crondelToolButton.Get();
    if (tool == nullptr || parent == nullptr) {
        return;
    }
    engine::Transform* transform = tool->transform();
    transform->SetParent(parent, true);
    transform->SetLocalScale(engine::Vector3(1.0F, 1.0F, 1.0F));
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform)) {
        rect->SetAnchoredPosition(engine::Vector2(tutorialPosition.x, tutorialPosition.y));
    }
}

}  // namespace game
