#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "shop/ui/ShopPageType.h"
#include "ui/core/Button.h"

namespace engine {
class GameObject;
}

namespace game {

class IUIManager;

// A tab of the shop: opens its page, looks selected while its page is shown, and shows its
// page's notification dot.
class ShopTab : public Button {
public:
    ShopPageType pageType = ShopPageType::Store;   // set in the layout
    engine::Ref<engine::GameObject> enabledIcon;   // the selected look
    engine::Ref<engine::GameObject> disabledIcon;  // the unselected look
    engine::Ref<engine::GameObject> notification;  // the dot

    static void Describe(engine::Schema<ShopTab>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    using Button::Construct;
    void Construct(IUIManager& uiManager);

    // A click calls back with the tab's page; a later registration replaces it.
    void RegisterClick(std::function<void(ShopPageType)> onClick);
    // Selected: the selected look, not clickable, drawn over its siblings.
    void SetEnabled(ShopPageType selected);
    // The dot follows the page's notification.
    void UpdateView();

private:
    IUIManager* uiManager_ = nullptr;
    engine::ScopedSubscription clicked_;
};

}  // namespace game
