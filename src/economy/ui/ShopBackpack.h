#pragma once

#include "economy/ui/BackpackAnimation.h"

namespace engine {
class CanvasGroup;
}

namespace game {

// The purchase confirmation's backpack: the whole backpack fades out with it, and it drops
// faster.
class ShopBackpack final : public BackpackAnimation {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;

    static void Describe(engine::Schema<ShopBackpack>& s);

protected:
    void AfterBounce(bool last) override;
};

}  // namespace game
