/*
 * Runs the panel's grid of resource cells and tracks which resource is in focus. Refresh empties
 * the grid, starts Fill and reloads the stored focus; a click on a cell goes to Pick, which
 * announces the choice and closes the panel. Both Pick and SetFocusedResource raise
 * OnFocusedResourceSelect, but only SetFocusedResource writes to the loot service. Construct must
 * run first, since the service pointers are null until then.
 */
#include "hub/scavengers/ui/FocusResourceWidget.h"

#include "config/balance/ScavengersBalance.h"
#include "config/records/ResourceConfigs.h"
#include "config/remote/RemoteGameConfig.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/scenes/ISceneService.h"
#include "hub/scavengers/IScavengersFacade.h"
#include "hub/scavengers/IScavengersLootService.h"
#include "ui/core/Button.h"
#include "ui/widgets/ItemWidget.h"

namespace game {

void FocusResourceWidget::Describe(engine::Schema<FocusResourceWidget>& s) {
    s.Field("grid", &FocusResourceWidget::grid);
    s.Field("closeButton", &FocusResourceWidget::closeButton);
    s.Field("extraCloseButton", &FocusResourceWidget::extraCloseButton);
}

void FocusResourceWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &FocusResourceWidget::Construct);
}

void FocusResourceWidget::Construct(IScavengersFacade& scavengers, IConfigsService& configs,
                                    IItemWidgetUiPool& cells, ISceneService& scenes,
                                    IInventory& inventory) {
    scavengers_ = &scavengers;
    configs_ = &configs;
    inventory_ = &inventory;
    cells_.Bind(cells);
    subscriptions_.Clear();
    for (const engine::Ref<Button>& button : {closeButton, extraCloseButton}) {
        if (button) {
            subscriptions_.Add(button->OnClick, [this] { Close(); });
        }
    }
    subscriptions_.Add(scenes.OnSceneChangeStarted(), [this] { subscriptions_.Clear(); });
    RefreshFocusedResource();
}

void FocusResourceWidget::Open() {
    gameObject()->SetActive(true);
    Refresh();
}

void FocusResourceWidget::Close() {
    gameObject()->SetActive(false);
}

// Does nothing before injection. Clearing first also stops a Fill that still waits for a cell, so
// two fills never mix their cells in the grid.
void FocusResourceWidget::Refresh() {
    if (scavengers_ == nullptr) {
        return;
    }
    cells_.Clear();
    Fill().Forget();
    RefreshFocusedResource();
}

// An unknown key leaves the stored focus as it was but sets focused_ to null, and listeners
// receive that null, so they must handle it.
void FocusResourceWidget::SetFocusedResource(const std::string& key) {
    focused_ = configs_->GetResourceBaseConfig(key);
    if (focused_ == nullptr) {
        engine::log::Error("[FocusResourceWidget] no resource configuration for focus " + key);
    } else {
        scavengers_->Loot().SetFocusedResource(focused_->key);
    }
    OnFocusedResourceSelect.Raise(focused_.get());
}

void FocusResourceWidget::OnDestroy() {
    cells_.Clear();
    Widget::OnDestroy();
}

engine::Task<void> FocusResourceWidget::Fill() {
    // A copy, because the loop can be suspended at each take and must not walk a list that belongs
    // to the configs.
    const std::vector<ResourceWeight> weights =
        configs_->RemoteGameConfig().scavengersBalance.resourceWeights;
    for (const ResourceWeight& weight : weights) {
        if (!inventory_->CanBeGathered(weight.resourceKey)) {
            continue;
        }
        const ConfigPtr<ResourceBaseConfig> config =
            configs_->GetResourceBaseConfig(weight.resourceKey);
        if (config == nullptr) {
            continue;
        }
        ItemWidget* cell = co_await cells_.Add(grid);
        // Null can also mean that the grid was cleared during the wait, by a refresh or by
        // destruction, so the fill ends here without touching the widget again.
        if (cell == nullptr) {
            co_return;
        }
        const std::string key = config->key;
        cell->Setup(ScavengersCells::SpriteOf(config->sprite),
                    ScavengersCells::SpriteOf(configs_->GetBackground(config.get())), "",
                    [this, key] { Pick(key); });
    }
}

// Changes only the choice in memory; the next Refresh puts the stored focus back in its place.
void FocusResourceWidget::Pick(const std::string& key) {
    focused_ = configs_->GetResourceBaseConfig(key);
    OnFocusedResourceSelect.Raise(focused_.get());
    Close();
}

// With no stored key, DEFAULT_FOCUS takes its place, and SetFocusedResource then writes that
// fallback to the loot service too.
void FocusResourceWidget::RefreshFocusedResource() {
    const std::string stored = scavengers_->Loot().GetFocusedResourceKey();
    SetFocusedResource(stored.empty() ? std::string(DEFAULT_FOCUS) : stored);
}

}  // namespace game
