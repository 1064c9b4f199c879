#pragma once

#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/tasks/Task.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

enum class MerchantPageType : int { Buy = 0, Sell = 1 };

// A cell of a merchant page.
class IMerchantWidget {
public:
    virtual ~IMerchantWidget() = default;
    // From `startScale` to 1 over `openDuration` after `delay`, in real time, eased by `curve`.
    virtual void PlayOpenAnimation(float delay, float startScale, float openDuration,
                                   const engine::AnimationCurve& curve) = 0;
    virtual void Refresh() = 0;
    virtual bool Purchased() = 0;
    // The cell's object is shown (inactive cells take no open animation).
    virtual bool ActiveInScene() const = 0;
};

// One tab of the merchant dialog.
class IMerchantPage {
public:
    virtual ~IMerchantPage() = default;
    virtual MerchantPageType Type() const = 0;
    // Builds the page's cells under `content`.
    virtual engine::Task<std::vector<IMerchantWidget*>> Open(engine::Transform& content) = 0;
    virtual void Close() = 0;
    virtual bool HaveAnyAvailableItems() = 0;
    virtual void Process(float& deltaTime) = 0;
    virtual bool IsNotificationActive() = 0;
    virtual void OnDestroy() = 0;
};

}  // namespace game
