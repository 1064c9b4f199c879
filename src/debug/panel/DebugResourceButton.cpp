/*
 * Shows one resource's sprite and held amount and passes clicks on to the resource tab. Setup
 * gives the entry its key; while enabled, it redraws the amount whenever the inventory signals a
 * change, whichever resource it was. The click and inventory subscriptions last from OnEnable to
 * OnDisable, so a disabled entry does neither.
 */
#include "debug/panel/DebugResourceButton.h"

#if ASHCAMP_DEBUG_TOOLS

#include "config/IConfigsService.h"
#include "config/records/ResourceConfigs.h"
#include "debug/panel/DebugTabResource.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/World.h"
#include "engine/schema/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/utils/NumberText.h"
#include "persistence/records/Resource.h"
#include "ui/hud/ResourceInfoWidget.h"

namespace game::debugpanel {

void DebugResourceButton::Describe(engine::Schema<DebugResourceButton>& s) {
    s.Base<Button>();
    s.Field("resourceImage", &DebugResourceButton::resourceImage);
    s.Field("amountText", &DebugResourceButton::amountText);
}

void DebugResourceButton::InjectFrom(engine::IInstantiator& instantiator) {
    Button::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &DebugResourceButton::Construct);
}

void DebugResourceButton::Construct(IInventory& inventoryService, IConfigsService& configService) {
    inventoryService_ = &inventoryService;
    configService_ = &configService;
}

// Construct must have run first, since the config service is used unchecked. The sound is cleared
// up front so that a key without a config doesn't play the previous key's sound.
void DebugResourceButton::Setup(const std::string& resourceKey) {
    key_ = resourceKey;
    countSound_.clear();
    if (const auto config = configService_->GetResourceBaseConfig(resourceKey)) {
        ShowSprite(resourceImage.Get(), config->sprite);
        countSound_ = config->countSoundSE;
    }
    // Called directly so the text matches the new key without waiting for an inventory signal.
    OnAnyResourceChanged();
}

void DebugResourceButton::OnEnable() {
    Button::OnEnable();
    clicked_ = engine::ScopedSubscription(OnClick, [this] { OnClicked(); });
    if (inventoryService_ != nullptr) {
        resourcesChanged_ = engine::ScopedSubscription(inventoryService_->OnAnyResourceChanged(),
                                                       [this] { OnAnyResourceChanged(); });
    }
    // Catches up on changes that were signalled while the entry was disabled.
    OnAnyResourceChanged();
}

void DebugResourceButton::OnDisable() {
    clicked_ = {};
    resourcesChanged_ = {};
    Button::OnDisable();
}

void DebugResourceButton::OnAnyResourceChanged() {
    engine::Text* text = amountText.Get();
    // OnEnable may come before injection or Setup, when there is no inventory or key to draw from
    // yet.
    if (text == nullptr || inventoryService_ == nullptr || key_.empty()) {
        return;
    }
    const Resource* resource = inventoryService_->GetResource(key_);
    // A resource the inventory has no record of shows as 0.
    text->SetText(
        Extensions::ToPrettyNumber(resource != nullptr ? resource->Amount() : 0, kShortFrom));
}

void DebugResourceButton::OnClicked() {
    // The tab is looked up at the first click and remembered; the search repeats only while the
    // reference is empty.
    if (debugTabResource_.Get() == nullptr) {
        const auto tabs = GetWorld().FindObjectsOfType<DebugTabResource>();
        if (!tabs.empty()) {
            debugTabResource_ = engine::Ref<DebugTabResource>(tabs.front());
        }
    }
    if (DebugTabResource* tab = debugTabResource_.Get()) {
        tab->SetSelectedResource(key_);
    }
    if (ISounds* sounds = GetSounds(); sounds != nullptr && !countSound_.empty()) {
        sounds->Play2D(countSound_);
    }
}

}  // namespace game::debugpanel

#endif
