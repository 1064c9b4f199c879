/*
 * Turns resource gains reported by the inventory into a dialog over a paused game. The resource's
 * key is matched against the piece gather configs, a matching config names a view template, and
 * the view built from it takes the place of the one shown before. Loading is asynchronous, so the
 * coroutines check after a wait whether the dialog still exists. Injection has to come first,
 * since the services are used without null checks.
 */
#include "objectives/popups/PieceGatherDialog.h"

#include "config/records/ResourceConfigs.h"

#include <string>
#include <utility>

#include "assets/IAssets.h"
#include "config/IConfigsService.h"
#include "config/records/PieceGatherConfig.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scenefile/Instantiate.h"
#include "engine/ui/RectTransform.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/scenes/InstantiatorProvider.h"
#include "foundation/utils/EnumInfo.h"
#include "objectives/popups/ConcretePiecesGatherWidget.h"
#include "persistence/records/Resource.h"

namespace game {

void PieceGatherDialog::Describe(engine::Schema<PieceGatherDialog>& s) {
    s.Field("innerWidgetHolder", &PieceGatherDialog::innerWidgetHolder);
}

void PieceGatherDialog::InjectFrom(engine::IInstantiator& instantiator) {
    Dialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &PieceGatherDialog::ConstructPieces);
}

void PieceGatherDialog::ConstructPieces(IInventory& inventory, IConfigsService& configsService,
                                        IAssets& assets, InstantiatorProvider& instantiatorProvider,
                                        ITimeService& timeService) {
    inventory_ = &inventory;
    configsService_ = &configsService;
    assets_ = &assets;
    instantiatorProvider_ = &instantiatorProvider;
    timeService_ = &timeService;
    // The handler captures this, so the subscription must not outlive the dialog; OnDestruct drops
    // it.
    resourceAdded_ = engine::ScopedSubscription(inventory.OnResourceAdded(),
                                                [this](Resource& resource, int changeAmount) {
                                                    HandleResourceAdded(resource, changeAmount);
                                                });
}

void PieceGatherDialog::OnDestruct() {
    Dialog::OnDestruct();
    resourceAdded_.Reset();
}

void PieceGatherDialog::Open() {
    Dialog::Open();
    timeService_->PauseGame(0.0F);
}

// Counterpart of the pause in Open: game time resumes as the dialog starts to close.
void PieceGatherDialog::BeforeClose() {
    Dialog::BeforeClose();
    timeService_->ResumeGame(0.0F);
}

// Only the key is passed on, as a copy, because the coroutine may still run when the Resource
// reference is no longer valid.
void PieceGatherDialog::HandleResourceAdded(Resource& resource, int) {
    ShowAddedPieces(resource.Key()).Forget();
}

// Each set of the key in turn, each view awaited before the next.
engine::Task<void> PieceGatherDialog::ShowAddedPieces(std::string key) {
    const auto alive = Watch();
    // Held in the coroutine's frame, since the loop's config refers into it across each wait.
    const ConfigArray<PieceGatherConfig> configs = configsService_->GetAllPieceGatherConfigs();
    for (const ConfigPtr<PieceGatherConfig>& config : configs) {
        const ResourceConfig* observed =
            config != nullptr ? config->observableResource.Get() : nullptr;
        if (observed == nullptr || observed->key != key) {
            continue;
        }
        // Read again for each set, as the holding can change while an earlier view loads. A
        // resource that is not held counts as 0.
        const Resource* held = inventory_->GetResource(key);
        const int amount = held != nullptr ? held->Amount() : 0;
        // The arrival animation plays up to and including the target: with a target of 5, a total
        // of 5 animates and a total of 6 does not.
        co_await ShowInnerDialog(config, amount <= config->targetPiecesAmount);
        if (alive.Expired()) {
            co_return;
        }
    }
}

// Stops at the first config observing the resource, whereas ShowAddedPieces goes through all of
// them.
void PieceGatherDialog::ShowCollectedPieces(const Resource& resource) {
    for (const ConfigPtr<PieceGatherConfig>& config : configsService_->GetAllPieceGatherConfigs()) {
        const ResourceConfig* observed =
            config != nullptr ? config->observableResource.Get() : nullptr;
        if (observed != nullptr && observed->key == resource.Key()) {
            ShowInnerDialog(config, false).Forget();
            return;
        }
    }
}

engine::Task<void> PieceGatherDialog::ShowInnerDialog(
    std::shared_ptr<const PieceGatherConfig> config, bool showAnimation) {
    const auto alive = Watch();
    std::shared_ptr<const engine::Template> view;
    // An empty template address skips the load and ends in the error branch below.
    if (!config->viewTemplate.empty()) {
        view = co_await assets_->LoadAsync<const engine::Template>(config->viewTemplate,
                                                                   IAssets::kCommonCategory);
    }
    // Members must not be touched once the dialog is gone, so this comes before the holder is
    // read.
    if (alive.Expired()) {
        co_return;
    }
    engine::InstantiateOptions options;
    options.parent = innerWidgetHolder.Get();
    engine::GameObject* copy =
        view != nullptr ? instantiatorProvider_->Instantiator().InstantiatePrefab(*view, options)
                        : nullptr;
    auto* widget = copy != nullptr ? copy->GetComponent<ConcretePiecesGatherWidget>() : nullptr;
    // A copy without the expected component is destroyed, or it would stay under the holder.
    if (widget == nullptr) {
        if (copy != nullptr) {
            copy->Destroy();
        }
        engine::log::Error("Widget for pieces gathering by id " + EnumText(config->id) +
                           " is null");
        co_return;
    }
    // The old view goes only now that its successor exists, so a failed load leaves it in place.
    if (ConcretePiecesGatherWidget* shown = currentWidget_.Get()) {
        shown->gameObject()->Destroy();
    }
    if (auto* rect = copy->GetComponent<engine::RectTransform>()) {
        rect->SetAnchoredPosition(engine::Vector2::zero);
    }
    copy->transform()->SetLocalScale(engine::Vector3::one);
    widget->Setup(config, showAnimation);
    currentWidget_ = widget;
    // Comes last, so that the dialog opens with its view already placed and filled.
    Open();
}

}  // namespace game
