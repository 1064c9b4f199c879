/*
 * Shows the gas masks owned against the limit with a countdown to the next one, and opens the way
 * to more. Construct stores the services and subscribes to the inventory, whose gas mask changes
 * lead to Refresh for the count and the countdown's visibility. Process rewrites the countdown
 * text on its own, and the button is wired only between OnEnable and OnDisable.
 */
#include "nests/ui/ZombieNestsGasMasksWidget.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/shop/IOpenGetMoreGasMasksCommand.h"
#include "foundation/utils/TimeHelper.h"
#include "nests/IZombieNestsCoreFacade.h"
#include "nests/core/IZombieNestsGasMasksService.h"
#include "persistence/records/Resource.h"
#include "ui/core/Button.h"

namespace game {
namespace {

constexpr const char* kGasMask = "ZombieNestsGasMask";

}  // namespace

void ZombieNestsGasMasksWidget::Describe(engine::Schema<ZombieNestsGasMasksWidget>& s) {
    s.Field("currentEntryTicketsText", &ZombieNestsGasMasksWidget::currentEntryTicketsText);
    s.Field("timeToReset", &ZombieNestsGasMasksWidget::timeToReset);
    s.Field("timeHolder", &ZombieNestsGasMasksWidget::timeHolder);
    s.Field("getMoreButton", &ZombieNestsGasMasksWidget::getMoreButton);
}

void ZombieNestsGasMasksWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ZombieNestsGasMasksWidget::Construct);
}

void ZombieNestsGasMasksWidget::Construct(IInventory& inventory, IZombieNestsCoreFacade& core,
                                          ILocalizationService& localization,
                                          IOpenGetMoreGasMasksCommand& getMoreGasMasks) {
    inventory_ = &inventory;
    core_ = &core;
    localization_ = &localization;
    getMoreGasMasks_ = &getMoreGasMasks;
    // From injection on, as long as the widget lives, whether shown or not.
    const auto onChange = [this](Resource& resource, int) {
        // Changes to other resources are ignored. The amount passed with the event is not used, as
        // Refresh reads the current total again.
        if (resource.Key() == kGasMask) {
            Refresh();
        }
    };
    resourceAdded_ = engine::ScopedSubscription(inventory.OnResourceAdded(), onChange);
    resourceRemoved_ = engine::ScopedSubscription(inventory.OnResourceRemoved(), onChange);
}

// Does nothing before Construct. Neither Construct nor OnEnable calls it, so the first count needs
// a call from outside.
void ZombieNestsGasMasksWidget::Refresh() {
    if (core_ == nullptr) {
        return;
    }
    IZombieNestsGasMasksService& masks = core_->GasMasks();
    if (engine::Text* text = currentEntryTicketsText.Get()) {
        const Resource* owned = inventory_->GetResource(kGasMask);
        // With no gas mask record the count reads 0. Owning 3 with a limit of 5 gives "3/5".
        text->SetText(std::to_string(owned != nullptr ? owned->Amount() : 0) + "/" +
                      std::to_string(masks.GetLimit()));
    }
    if (engine::GameObject* holder = timeHolder.Get()) {
        // At the limit the countdown is hidden.
        holder->SetActive(!masks.IsLimitReached());
    }
}

void ZombieNestsGasMasksWidget::Process() {
    if (engine::Text* text = timeToReset.Get(); text != nullptr && core_ != nullptr) {
        text->SetText(Extensions::ToFormattedString(core_->GasMasks().GetTimeToNextGasMask(),
                                                    *localization_));
    }
}

void ZombieNestsGasMasksWidget::OnEnable() {
    Widget::OnEnable();
    // Enabled before injection, the button stays unwired until the next enable. Construct sets the
    // core and the command together, so checking the core covers both.
    if (Button* button = getMoreButton.Get(); button != nullptr && core_ != nullptr) {
        getMoreClicked_ = engine::ScopedSubscription(button->OnClick, [this] {
            getMoreGasMasks_->Open(GetRectTransform(), core_->GasMasks().GetLimit());
        });
    }
}

void ZombieNestsGasMasksWidget::OnDisable() {
    // Dropped here and made again in OnEnable, so a hidden widget does not react to clicks.
    getMoreClicked_.Reset();
    Widget::OnDisable();
}

}  // namespace game
