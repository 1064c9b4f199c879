/*
 * Passes texts, an icon and button access from a world object to whichever popup its display
 * holds. Each write looks the popup up again and asks by `dynamic_cast` whether its type offers
 * the matching owner interface, so popups need to implement only the parts they have. Separately,
 * injection can subscribe to the primary button so that a click hides the popup. That subscription
 * lasts until `Unsubscribe`, which also runs when a scene change starts.
 */
#include "ui/popups/ModularPopupBridge.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "foundation/scenes/ISceneService.h"
#include "ui/core/Button.h"
#include "ui/popups/ModularPopupBase.h"
#include "ui/popups/ModularPopupDisplay.h"
#include "ui/popups/PopupOwners.h"

namespace game {

namespace {

template <typename Owner>
Owner* OwnerOf(const engine::GameObject& object, const char* name) {
    const auto* display = object.GetComponent<ModularPopupDisplay>();
    // A `dynamic_cast` of null yields null, so a missing display, a missing popup and a popup
    // without the interface all end in the same log entry and a null result.
    auto* owner = dynamic_cast<Owner*>(display != nullptr ? display->ModularPopup() : nullptr);
    if (owner == nullptr) {
        engine::log::Error(std::string("Popup is not ") + name);
    }
    return owner;
}

}  // namespace

void ModularPopupBridge::Describe(engine::Schema<ModularPopupBridge>& s) {
    s.Field("hideOnPrimaryButtonClick", &ModularPopupBridge::hideOnPrimaryButtonClick);
}

void ModularPopupBridge::InjectFrom(engine::IInstantiator& from) {
    from.InjectMethod(*this, &ModularPopupBridge::Construct);
}

void ModularPopupBridge::Construct(ISceneService& sceneService) {
    sceneChangeStarted_ =
        engine::ScopedSubscription(sceneService.OnSceneChangeStarted(), [this] { Unsubscribe(); });
    const auto* display = gameObject()->GetComponent<ModularPopupDisplay>();
    ModularPopupBase* popup = display != nullptr ? display->ModularPopup() : nullptr;
    // Casts directly instead of using `OwnerOf`, so a popup without a primary button is accepted
    // here without an error.
    const auto* owner = dynamic_cast<IPrimaryButtonOwner*>(popup);
    Button* button = owner != nullptr ? owner->PrimaryButton() : nullptr;
    // The flag is read only here, so changing it after injection has no effect on the
    // subscription.
    if (button != nullptr && hideOnPrimaryButtonClick) {
        hideOnClick_ = engine::ScopedSubscription(button->OnClick,
                                                  [hidden = engine::Ref<ModularPopupBase>(popup)] {
                                                      if (ModularPopupBase* target = hidden.Get()) {
                                                          // Goes through `Hide`, so a hide restriction or a
                                                          // completed checkpoint still keeps the popup visible
                                                          // after the click.
                                                          target->Hide();
                                                      }
                                                  });
    }
}

void ModularPopupBridge::SetTitle(const std::string& newTitle) {
    if (ITitleOwner* owner = OwnerOf<ITitleOwner>(*gameObject(), "ITitleOwner")) {
        owner->SetTitle(newTitle);
    }
}

void ModularPopupBridge::SetDescription(const std::string& newDescription) {
    if (IDescriptionOwner* owner = OwnerOf<IDescriptionOwner>(*gameObject(), "IDescriptionOwner")) {
        owner->SetDescription(newDescription);
    }
}

void ModularPopupBridge::SetPrimaryIcon(std::shared_ptr<const engine::Sprite> icon) {
    if (IPrimaryIconOwner* owner = OwnerOf<IPrimaryIconOwner>(*gameObject(), "IPrimaryIconOwner")) {
        owner->SetPrimaryIcon(std::move(icon));
    }
}

Button* ModularPopupBridge::GetPrimaryButton() const {
    const IPrimaryButtonOwner* owner =
        OwnerOf<IPrimaryButtonOwner>(*gameObject(), "IPrimaryButtonOwner");
    // An owner whose own button is null also gives null, but without a log entry.
    return owner != nullptr ? owner->PrimaryButton() : nullptr;
}

void ModularPopupBridge::SetPrimaryButtonText(const std::string& localizedText) {
    if (Button* button = GetPrimaryButton()) {
        button->SetText(localizedText);
    }
}

void ModularPopupBridge::Unsubscribe() {
    // Both subscriptions end together, and only another `Construct` makes them again. The setters
    // keep working, as they do not rely on either.
    sceneChangeStarted_.Reset();
    hideOnClick_.Reset();
}

}  // namespace game
