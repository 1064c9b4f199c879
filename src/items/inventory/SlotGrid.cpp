/*
 * Shows the player's belongings under two tabs, equipment and resources, and tracks which are
 * still new. Tab clicks and inventory changes end in DisplayEquipment or DisplayResources, which
 * set the current state, fill the grids, refresh the empty-list label, animate the tabs and light
 * the new icon of the other tab. UpdateView redraws whichever tab is current. The two showed flags
 * collect what was drawn since the grid was enabled, and OnBeforeClose uses them to mark items as
 * seen.
 */
#include "items/inventory/SlotGrid.h"

#include "engine/di/Instantiator.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "foundation/contracts/audiofx/Events.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/scenes/Scene.h"
#include "items/inventory/ItemGrid.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/records/ItemRecords.h"
#include "ui/core/Button.h"
#include "ui/hud/ResourceInfoWidget.h"

namespace game {

namespace {

const engine::Color kSelectedCaption(1.0F, 1.0F, 1.0F, 1.0F);
const engine::Color kUnselectedCaption(0.5F, 0.5F, 0.5F, 1.0F);
constexpr float kTabTweenSeconds = 0.3F;

// The look of one tab image: selected or not, and where the equipment or resources tab sits.
struct TabLook {
    int spriteIndex;
    engine::Vector2 anchored;
    engine::Vector2 startSize;
    engine::Vector2 endSize;
};

// Sprite 0 is the selected look and 1 the unselected. The width stays at 450 and only the height
// grows: 80 to 100.5 for a selected tab, 50 to 81.8 for an unselected one.
constexpr TabLook kSelectedEquipment{0, {-210.0F, -50.0F}, {450.0F, 80.0F}, {450.0F, 100.5F}};
constexpr TabLook kUnselectedEquipment{1, {-220.0F, -44.0F}, {450.0F, 50.0F}, {450.0F, 81.8F}};
constexpr TabLook kSelectedResources{0, {220.0F, -50.0F}, {450.0F, 80.0F}, {450.0F, 100.5F}};
constexpr TabLook kUnselectedResources{1, {232.0F, -44.0F}, {450.0F, 50.0F}, {450.0F, 81.8F}};

void Caption(const engine::Ref<engine::Text>& text, const engine::Color& color) {
    if (engine::Text* live = text.Get()) {
        live->SetColor(color);
    }
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* live = object.Get()) {
        live->SetActive(shown);
    }
}

// Puts a tab at its place and start size, then tweens it to its end size. A sprite list too short
// for the index leaves the current sprite, and the tween still runs.
void Look(engine::Image* image, const std::vector<std::string>& sprites, const TabLook& look) {
    if (image == nullptr) {
        return;
    }
    if (look.spriteIndex < static_cast<int>(sprites.size())) {
        ShowSprite(image, sprites[static_cast<std::size_t>(look.spriteIndex)]);
    }
    auto* rect = dynamic_cast<engine::RectTransform*>(image->transform());
    if (rect == nullptr) {
        return;
    }
    // A tween left from the last switch would keep changing the size set below, so it is ended
    // first.
    engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(rect));
    rect->SetAnchoredPosition(look.anchored);
    rect->SetSizeDelta(look.startSize);
    engine::DoSizeDelta(*rect, look.endSize, kTabTweenSeconds)
        .SetEase(engine::Ease::OutBack)
        .SetUpdate(true);
}

// Copies only the pointers, converted to the base type; the resources stay where they are.
std::vector<IItem*> AsItems(const std::vector<Resource*>& resources) {
    return {resources.begin(), resources.end()};
}

}  // namespace

void SlotGrid::Describe(engine::Schema<SlotGrid>& s) {
    s.Field("equipmentButton", &SlotGrid::equipmentButton);
    s.Field("resourceButton", &SlotGrid::resourceButton);
    s.Field("equipmentText", &SlotGrid::equipmentText);
    s.Field("resourceText", &SlotGrid::resourceText);
    s.Field("equipmentTabImage", &SlotGrid::equipmentTabImage);
    s.Field("equipmentTabSprites", &SlotGrid::equipmentTabSprites);
    s.Field("resourceTabImage", &SlotGrid::resourceTabImage);
    s.Field("resourceTabSprites", &SlotGrid::resourceTabSprites);
    s.Field("equipmentNewIcon", &SlotGrid::equipmentNewIcon);
    s.Field("resourceNewIcon", &SlotGrid::resourceNewIcon);
    s.Field("mainGrid", &SlotGrid::mainGrid);
    s.Field("materialsGrid", &SlotGrid::materialsGrid);
    s.Field("tokensGrid", &SlotGrid::tokensGrid);
    s.Field("noStuffLabel", &SlotGrid::noStuffLabel);
}

void SlotGrid::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &SlotGrid::Construct);
}

void SlotGrid::Construct(IInventory& inventory, ILocalizationService& localization, ISounds& sounds,
                         ISaveDataService& saveDataService) {
    inventory_ = &inventory;
    localization_ = &localization;
    sounds_ = &sounds;
    saveDataService_ = &saveDataService;
}

void SlotGrid::Init() {
    // The click handlers are attached once the scene is ready, and the grid may be gone by then,
    // so the watch is tested before any member is touched. Clearing first keeps a repeated Init
    // from handling one click twice.
    Scene::Ready([this, alive = Watch()] {
        if (alive.Expired()) {
            return;
        }
        tabClicks_.Clear();
        if (Button* button = equipmentButton.Get()) {
            tabClicks_.Add(button->OnClick, [this] { OnEquipmentButtonClick(); });
        }
        if (Button* button = resourceButton.Get()) {
            tabClicks_.Add(button->OnClick, [this] { OnResourcesButtonClicked(); });
        }
    });
}

// Both flags start over with each showing, so closing marks only tabs drawn this time.
// currentState_ is kept, so the tab used last comes back.
void SlotGrid::OnEnable() {
    isEquipmentShowed_ = false;
    isResourcesShowed_ = false;
    if (inventory_ == nullptr) {
        return;
    }
    inventoryChanges_.Add(inventory_->OnAddItem(), [this](Equipment&) { UpdateView(); });
    inventoryChanges_.Add(inventory_->OnRemoveItem(), [this](Equipment&) { UpdateView(); });
}

void SlotGrid::OnDisable() {
    inventoryChanges_.Clear();
}

void SlotGrid::UpdateView() {
    // An inactive grid is not redrawn. Tab clicks and OpenOnResources call the Display methods
    // directly and so pass this test by.
    if (restrictUpdateView || !gameObject()->ActiveInHierarchy()) {
        return;
    }
    if (currentState_ == GridState::Equipment) {
        DisplayEquipment();
    } else {
        DisplayResources();
    }
}

// Without a save service or record nothing counts as equipped, so every item shows in the grid.
bool SlotGrid::IsEquipped(const Equipment& equipment) const {
    const auto record =
        saveDataService_ != nullptr ? saveDataService_->LoadData<InventorySaveData>() : nullptr;
    return record != nullptr && record->playerEquipmentData.IsItemEquipped(&equipment);
}

void SlotGrid::DisplayEquipment() {
    isEquipmentShowed_ = true;
    currentState_ = GridState::Equipment;
    Caption(equipmentText, kSelectedCaption);
    Caption(resourceText, kUnselectedCaption);
    // Must be set before UpdateNoStuffLabel runs, which looks its text up by this key.
    emptyListKey_ = "NO_EQUIPMENT";
    Show(equipmentNewIcon, false);
    Show(resourceNewIcon, false);
    if (ItemGrid* grid = mainGrid.Get(); grid != nullptr && inventory_ != nullptr) {
        const std::vector<Equipment*> sorted = inventory_->GetSortedItems();
        // Worn items are left out of the grid. An item that is not Equipment passes the filter.
        const auto unworn = [this](const IItem& item) {
            const auto* equipment = dynamic_cast<const Equipment*>(&item);
            return equipment == nullptr || !IsEquipped(*equipment);
        };
        // The count is of slots filled after the filter: with three items, all worn, it is 0 and
        // the label shows. Materials and tokens do not count.
        UpdateNoStuffLabel(static_cast<int>(
            grid->Display(std::vector<IItem*>(sorted.begin(), sorted.end()), unworn).size()));
    }
    if (ItemGrid* grid = materialsGrid.Get()) {
        grid->Display(AsItems(GetResources<MaterialResourceConfig>()));
    }
    DisplayTokens();
    AnimateTabs(GridState::Equipment);
    // The icon on the resources tab lights for at least one new resource whose config allows it to
    // be displayed; new ones that cannot be shown are ignored.
    bool newResource = false;
    for (Resource* resource :
         inventory_ != nullptr ? inventory_->GetResources() : std::vector<Resource*>()) {
        const auto* config = dynamic_cast<const ResourceConfig*>(resource->Config());
        newResource =
            newResource || (config != nullptr && config->canBeDisplayed && resource->IsNew());
    }
    Show(resourceNewIcon, newResource);
}

void SlotGrid::DisplayResources() {
    isResourcesShowed_ = true;
    currentState_ = GridState::Resources;
    Caption(equipmentText, kUnselectedCaption);
    Caption(resourceText, kSelectedCaption);
    emptyListKey_ = "NO_RESOURCES";
    Show(equipmentNewIcon, false);
    Show(resourceNewIcon, false);
    // Materials and tokens have grids of their own only on the equipment tab; here the main grid
    // holds all resources, in the order the inventory gives them.
    if (ItemGrid* grid = materialsGrid.Get()) {
        grid->DisableAll(false);
    }
    if (ItemGrid* grid = tokensGrid.Get()) {
        grid->DisableAll(false);
    }
    if (ItemGrid* grid = mainGrid.Get()) {
        UpdateNoStuffLabel(static_cast<int>(
            grid->DisplayInOrder(AsItems(GetResources<ResourceConfig>()), {}, {}).size()));
    }
    AnimateTabs(GridState::Resources);
    bool newEquipment = false;
    if (inventory_ != nullptr) {
        for (Equipment& equipment : inventory_->Items()) {
            // Items of type Resource do not light the equipment icon, and neither do worn ones. An
            // item without a config counts as equipment.
            const bool resource = equipment.ItemConfig() != nullptr &&
                                  equipment.ItemConfig()->Type() == ItemType::Resource;
            newEquipment =
                newEquipment || (equipment.IsNew() && !resource && !IsEquipped(equipment));
        }
    }
    Show(equipmentNewIcon, newEquipment);
}

void SlotGrid::DisplayTokens() {
    ItemGrid* grid = tokensGrid.Get();
    if (grid == nullptr) {
        return;
    }
    std::vector<Resource*> tokens = GetResources<TokenResourceConfig>();
    // Sorts by quality, then level, both highest first, then item type. Display sorts again by
    // quality, type and name key, and being stable it keeps this order only between tokens equal
    // in all three.
    std::stable_sort(tokens.begin(), tokens.end(), [](const Resource* a, const Resource* b) {
        // The unchecked cast relies on GetResources returning only resources whose config is a
        // TokenResourceConfig.
        const auto& ca = static_cast<const TokenResourceConfig&>(*a->Config());
        const auto& cb = static_cast<const TokenResourceConfig&>(*b->Config());
        if (ca.quality.quality != cb.quality.quality) {
            return ca.quality.quality > cb.quality.quality;
        }
        if (a->Level() != b->Level()) {
            return a->Level() > b->Level();
        }
        return ca.itemType < cb.itemType;
    });
    grid->Display(AsItems(tokens));
}

// InventoryDialog calls this from BeforeClose. A tab that was not drawn keeps its new marks for
// the next visit.
void SlotGrid::OnBeforeClose() {
    if (inventory_ == nullptr) {
        return;
    }
    if (isEquipmentShowed_) {
        inventory_->MarkAllEquipmentsAsSeen();
    }
    if (isResourcesShowed_) {
        inventory_->MarkAllResourcesAsSeen();
    }
}

void SlotGrid::OnEquipmentButtonClick() {
    // Cleared before drawing, because DisplayEquipment reads these flags to decide on the
    // resources icon.
    for (Resource* resource : GetResources<ResourceConfig>()) {
        resource->SetIsNew(false);
    }
    DisplayEquipment();
}

void SlotGrid::OnResourcesButtonClicked() {
    // The same order the other way round: DisplayResources reads the equipment flags for its icon.
    if (inventory_ != nullptr) {
        for (Equipment* equipment : inventory_->GetSortedItems()) {
            equipment->isNew = false;
        }
    }
    DisplayResources();
}

void SlotGrid::UpdateNoStuffLabel(int count) {
    engine::Text* label = noStuffLabel.Get();
    if (label == nullptr) {
        return;
    }
    // The label shows only for a count of 0, and its text is looked up only then.
    label->gameObject()->SetActive(count < 1);
    if (count < 1 && localization_ != nullptr) {
        label->SetText(localization_->GetLocalizedString(emptyListKey_));
    }
}

void SlotGrid::AnimateTabs(GridState selected) {
    const bool equipment = selected == GridState::Equipment;
    engine::Image* equipmentImage = equipmentTabImage.Get();
    engine::Image* resourceImage = resourceTabImage.Get();
    Look(equipmentImage, equipmentTabSprites,
         equipment ? kSelectedEquipment : kUnselectedEquipment);
    Look(resourceImage, resourceTabSprites, equipment ? kUnselectedResources : kSelectedResources);
    // The selected tab becomes the last sibling so that it is drawn over its neighbour where the
    // two overlap.
    if (engine::Image* top = equipment ? equipmentImage : resourceImage) {
        top->transform()->SetAsLastSibling();
    }
    if (sounds_ != nullptr && !sounds_->Events().tabSwitch.empty()) {
        sounds_->Play2D(sounds_->Events().tabSwitch);
    }
}

}  // namespace game
