/*
 * Follows one building at a time and turns its required resources into pooled rows, a header and
 * an action button. SetFollowTarget resolves the building, picks the header and rebuilds the rows,
 * while OpenOver chooses what to show from the saved record and the collection progress. Placed
 * resources and inventory changes both lead to a delayed check that plays the button's appearance,
 * and a click starts the building's action and closes the dialog. ConstructRepair has to run
 * first, since the services it stores are used without a null check.
 */
#include "hub/dialogs/RepairDialog.h"

#include <algorithm>
#include <memory>

#include "assets/pools/GameObjectPool.h"
#include "config/records/ResourceConfigs.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/frame/ICoroutineRunner.h"
#include "foundation/scenes/ISceneService.h"
#include "hub/buildings/RepairableBuildingBehaviour.h"
#include "hub/dialogs/RepairItemWidget.h"
#include "persistence/records/HubActionRecords.h"
#include "persistence/records/MapSaveData.h"
#include "ui/core/Button.h"

namespace game {

void RepairDialog::Describe(engine::Schema<RepairDialog>& s) {
    s.Implements<IRepairDialogItems>();
    s.Field("scaleOffsetTransform", &RepairDialog::scaleOffsetTransform);
    s.Field("mainContent", &RepairDialog::mainContent);
    s.Field("itemsPool", &RepairDialog::itemsPool);
    s.Field("actionButtonText", &RepairDialog::actionButtonText);
    s.Field("actionButton", &RepairDialog::actionButton);
    s.Field("animationPlayer", &RepairDialog::animationPlayer);
    s.Field("buttonAppearClipTransition", &RepairDialog::buttonAppearClipTransition);
    s.Field("openAssembleClipTransition", &RepairDialog::openAssembleClipTransition);
    s.Field("openingClipTransition", &RepairDialog::openingClipTransition);
    s.Field("headerRect", &RepairDialog::headerRect);
    s.Field("headerTitle", &RepairDialog::headerTitle);
    s.Field("rewardHeaderRect", &RepairDialog::rewardHeaderRect);
    s.Field("rewardHeaderTitle", &RepairDialog::rewardHeaderTitle);
    s.Field("rewardHeaderText", &RepairDialog::rewardHeaderText);
    s.Field("rewardHeaderIcon", &RepairDialog::rewardHeaderIcon);
}

void RepairDialog::InjectFrom(engine::IInstantiator& instantiator) {
    FloatingDialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &RepairDialog::ConstructRepair);
}

void RepairDialog::ConstructRepair(ISaveDataService& saveDataService,
                                   ILocalizationService& localizationService,
                                   ISceneService& sceneService, IInventory& inventory,
                                   ICoroutineRunner& coroutineRunner) {
    saveDataService_ = &saveDataService;
    localizationService_ = &localizationService;
    coroutineRunner_ = &coroutineRunner;
    // Cleared first, so that a second injection does not leave two handlers on the button and the
    // inventory.
    subscriptions_.Clear();
    if (Button* button = actionButton.Get()) {
        subscriptions_.Add(button->OnClick, [this] { ActionButtonClicked(); });
    }
    // The start of a scene change empties all three bags, so clicks, inventory changes and row
    // updates no longer reach the dialog.
    subscriptions_.Add(sceneService.OnSceneChangeStarted(), [this] {
        subscriptions_.Clear();
        buildingSubscriptions_.Clear();
        itemSubscriptions_.Clear();
    });
    subscriptions_.Add(inventory.OnAnyResourceChanged(),
                       [this] { RefreshButton(kButtonRefreshDelay); });
    // Taken here as the base that RebuildItems multiplies by its factor; starting from the current
    // scale instead would shrink the dialog further with each crowded building.
    if (engine::Transform* scaled = scaleOffsetTransform.Get()) {
        originalScale_ = scaled->LocalScale();
    }
}

RepairableBuildingBehaviour* RepairDialog::Building() const {
    return dynamic_cast<RepairableBuildingBehaviour*>(Target());
}

RepairItemWidget* RepairDialog::ItemOf(const std::string& key) const {
    auto found = std::find_if(items_.begin(), items_.end(),
                              [&key](const RepairItemWidget* item) { return item->Key() == key; });
    return found != items_.end() ? *found : nullptr;
}

std::vector<RepairItemState> RepairDialog::RepairItems() const {
    std::vector<RepairItemState> states;
    for (const RepairItemWidget* item : items_) {
        states.push_back({item->Key(), item->IsCompleted()});
    }
    return states;
}

void RepairDialog::SetFollowTarget(engine::Component& target, const engine::Vector3& offset) {
    FloatingDialog::SetFollowTarget(target, offset);
    RepairableBuildingBehaviour* building = Building();
    if (building == nullptr) {
        engine::log::Error("[RepairDialog] " + target.gameObject()->Name() +
                           " is not a repairable building");
        return;
    }
    ShowHeader(*building);
    // The previous building's handler goes before the new one is added; otherwise resources placed
    // there would still refresh the button here.
    buildingSubscriptions_.Clear();
    buildingSubscriptions_.Add(building->OnResourcesPlaced, [this](const ResourceBaseConfig&) {
        RefreshButton(kButtonRefreshDelay);
    });
    RebuildItems(*building);
}

void RepairDialog::ShowHeader(const RepairableBuildingBehaviour& building) {
    const std::string title = localizationService_->GetLocalizedString(building.titleText);
    engine::GameObject* rewardHeader = rewardHeaderRect.Get();
    // The reward header needs both a building with a unique reward and a template that has the
    // header. If either is lacking, the plain header carries the title, so the building's name is
    // not lost.
    const bool showsReward = building.HasUniqueReward() && rewardHeader != nullptr;
    if (showsReward) {
        const auto [sprite, info] = building.GetUniqueRewardData();
        if (engine::Text* text = rewardHeaderTitle.Get()) {
            text->SetText(title);
        }
        if (engine::Text* text = rewardHeaderText.Get()) {
            text->SetText(localizationService_->GetLocalizedString(info));
        }
        if (engine::Image* icon = rewardHeaderIcon.Get()) {
            icon->SetSprite(sprite.Shared());
        }
    } else if (engine::Text* text = headerTitle.Get()) {
        text->SetText(title);
    }
    if (engine::GameObject* header = headerRect.Get()) {
        header->SetActive(!showsReward);
    }
    if (rewardHeader != nullptr) {
        rewardHeader->SetActive(showsReward);
    }
}

void RepairDialog::RebuildItems(RepairableBuildingBehaviour& building) {
    // Old rows are switched off rather than destroyed, and their OnUpdate handlers are dropped
    // too, so a row of the last building can't raise resourceGain_ any more.
    for (RepairItemWidget* item : items_) {
        item->gameObject()->SetActive(false);
    }
    items_.clear();
    itemSubscriptions_.Clear();
    GameObjectPool* pool = itemsPool.Get();
    const std::vector<ResourceInfo>* placed = building.CollectedResources();
    if (pool == nullptr || placed == nullptr) {
        return;
    }
    for (const ResourcePack& pack : building.requiredItems) {
        const ResourceBaseConfig* resource = pack.resource.Get();
        // A requirement with no entry among the collected resources gets no row: with two
        // resources required and only one of them listed, one row is made.
        if (resource == nullptr ||
            std::none_of(placed->begin(), placed->end(), [resource](const ResourceInfo& info) {
                return info.Key == resource->key;
            })) {
            continue;
        }
        // A row needs the derived ResourceConfig, shared so that the widget can hold on to it. An
        // entry of another kind is logged and skipped, and the rest still get their rows.
        auto config = std::dynamic_pointer_cast<const ResourceConfig>(pack.resource.Shared());
        if (config == nullptr) {
            engine::log::Error("[RepairDialog] " + building.gameObject()->Name() + ": required " +
                               resource->key + " is not a ResourceConfig; it gets no row");
            continue;
        }
        auto* item = pool->Take<RepairItemWidget>();
        if (item == nullptr) {
            continue;
        }
        items_.push_back(item);
        // Passes the row's update on to listeners of OnResourceGain. Setup refreshes the row
        // without raising OnUpdate, so filling the dialog does not count as a gain.
        itemSubscriptions_.Add(item->OnUpdate, [this] { resourceGain_.Raise(); });
        item->Setup(std::move(config), building, pack.amount);
    }
    const int n = static_cast<int>(items_.size());
    // Up to 4 rows keep the full size, and each further row takes off 0.1. With 6 rows the factor
    // is 1 - 0.1 * 2 = 0.8.
    const float factor =
        n <= MAX_ITEMS_BEFORE_SCALE
            ? 1.0F
            : 1.0F - ITEM_SCALE_FACTOR * static_cast<float>(n - MAX_ITEMS_BEFORE_SCALE);
    if (engine::Transform* scaled = scaleOffsetTransform.Get()) {
        scaled->SetLocalScale(originalScale_ * factor);
    }
}

void RepairDialog::OpenOver() {
    const RepairableBuildingBehaviour* building = Building();
    bool completed = false;
    if (building != nullptr) {
        const auto& records = saveDataService_->GetCurrentMapData().repairableBuildingsData;
        auto record = std::find_if(records.begin(), records.end(),
                                   [building](const RepairableBuildingData& data) {
                                       return data.buildingId == building->Id;
                                   });
        // No record, or a record without action data, counts as not completed, so the content
        // stays visible.
        completed =
            record != records.end() && record->actionData && record->actionData->isCompleted;
        if (engine::Text* text = actionButtonText.Get()) {
            text->SetText(localizationService_->GetLocalizedString(building->repairButtonText));
        }
    }
    if (engine::GameObject* content = mainContent.Get()) {
        content->SetActive(!completed);
    }
    // Progress of 1.0 plays the assemble clip; 0.99, or no building at all, plays the ordinary
    // opening one.
    Play(building != nullptr && building->ItemCollectionProgress() >= 1.0F
             ? openAssembleClipTransition
             : openingClipTransition);
}

void RepairDialog::ActionButtonClicked() {
    RepairableBuildingBehaviour* building = Building();
    // Checked at the click itself: nothing in this class disables the button, so an early click
    // has no effect and leaves the dialog open.
    if (building == nullptr || !building->CanPerformAction()) {
        return;
    }
    building->StartAction();
    Close();
}

// A change within the delay of the last one restarts it: the button shows once, after the
// last change.
void RepairDialog::RefreshButton(float delay) {
    if (Building() == nullptr) {
        return;
    }
    coroutineRunner_->Stop(pendingButtonRefresh_);
    // The routine can outlive the dialog, so it checks the watch before touching a member.
    pendingButtonRefresh_ = coroutineRunner_->Delay(delay, [this, alive = Watch()] {
        if (alive.Expired()) {
            return;
        }
        // Looked up again because the dialog may follow another building by the time the delay
        // ends; the clip plays only if that one has nothing missing.
        const RepairableBuildingBehaviour* building = Building();
        if (building != nullptr && building->GetMissingItems().empty()) {
            Play(buttonAppearClipTransition);
        }
    });
}

void RepairDialog::Play(const engine::ClipTransition& clip) {
    engine::AnimationPlayer* player = animationPlayer.Get();
    // A template without a player, or a clip that TransitionProblem reports on, means no animation
    // and no log entry.
    if (player == nullptr || !engine::TransitionProblem(clip).empty()) {
        return;
    }
    player->Play(clip, 0.0F, engine::FadeMode::FromStart);
}

}  // namespace game
