#pragma once

#include "engine/scene/GameObject.h"
#include "shop/buttons/ShopButton.h"

namespace game {

// A shop button whose dot shows whenever it is on screen.
class ShopButtonReward : public ShopButton {
public:
    engine::Ref<engine::GameObject> notificationObject;

    static void Describe(engine::Schema<ShopButtonReward>& s);

    bool NotificationIsActive() override { return gameObject()->ActiveInHierarchy(); }
};

}  // namespace game
