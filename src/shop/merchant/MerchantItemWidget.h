/*
 * Declares the sell cell as a pooled component that a merchant page handles through
 * IMerchantWidget. Injection supplies the services through Construct, then Setup gives the cell
 * its resource; after that Refresh can be called again whenever the stock may have changed. The
 * scene parts are bound by name in Describe.
 */
#pragma once

#include <string>

#include "assets/pools/IPoolable.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/utils/TweenGroup.h"
#include "shop/merchant/MerchantPage.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class Button;
class IInventory;
class IMerchantInfo;
class IUIManager;
class ResourceBaseConfig;

// A resource the merchant buys: its stock and what the whole stock fetches; shown only while
// the player holds some. A tap opens the sell dialog on it.
class MerchantItemWidget final : public engine::Component,
                                 public engine::IInjectable,
                                 public IPoolable,
                                 public IMerchantWidget {
public:
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::Image> resourceIcon;
    engine::Ref<engine::Text> resourceAmountText;
    engine::Ref<engine::Text> rewardAmountText;
    engine::Ref<Button> button;

    static void Describe(engine::Schema<MerchantItemWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IInventory& inventoryService, IMerchantInfo& merchantInfo,
                   IUIManager& uiManager);

    // Call it after injection: without the services the icon and key are set, but the texts and
    // visibility stay as they were.
    void Setup(const ResourceBaseConfig& resource);
    const std::string& Key() const { return key_; }

    void PlayOpenAnimation(float delay, float startScale, float openDuration,
                           const engine::AnimationCurve& curve) override;
    void Refresh() override;
    // Constant, whatever the stock is.
    bool Purchased() override { return true; }
    bool ActiveInScene() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OpenSellDialog();

    IInventory* inventory_ = nullptr;
    IMerchantInfo* merchantInfo_ = nullptr;
    IUIManager* uiManager_ = nullptr;
    // Empty until Setup; the stock, price and dialog lookups go by it.
    std::string key_;
    const ResourceBaseConfig* resource_ = nullptr;
    // The handler captures this, so it is held only from OnEnable to OnDisable.
    engine::ScopedSubscription click_;
    TweenGroup tweens_;
};

}  // namespace game
