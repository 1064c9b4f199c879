#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/References.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/shop/ShopGroupType.h"
#include "ui/core/Button.h"

namespace engine {
class GameObject;
class Image;
class Transform;
}  // namespace engine

namespace game {

class AnimatedValueText;
class IResourceStock;
class IShopManager;
class ITimeService;
class IUIManager;
class ResourceConfig;
struct CounterTapDialogs;

// One currency counter of the top header: the icon flights land on, its amount with a pop on
// each spend, and a click that opens the shop at the currency's group.
class CurrencyWidget : public Button {
public:
    static constexpr float POP_STRENGTH = 0.1F;
    static constexpr float POP_DURATION = 0.2F;

    engine::Ref<engine::Transform> icon;  // set in the scene
    engine::AssetRef<ResourceConfig> currencyConfig;
    ShopGroupType shopGroupType = ShopGroupType::SoftCurrency;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<AnimatedValueText> valueText;
    engine::Ref<engine::GameObject> plusObject;
    // Gains pop too, not only spends.
    bool alwaysRefreshChange = false;

    static void Describe(engine::Schema<CurrencyWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    using Button::Construct;
    // Each is optional: without them the counter still takes flights and pops, and opens
    // nothing.
    void Construct(std::vector<IResourceStock*> stock, std::vector<IShopManager*> shopManager,
                   std::vector<ITimeService*> timeService, std::vector<IUIManager*> uiManager,
                   std::vector<CounterTapDialogs*> screens);

    // The icon, or the widget itself when none is set.
    engine::Transform* Icon() const;
    // A short punch of the icon on unscaled time, and the amount counted to the stock's; a pop
    // under way restarts.
    void Pop();
    void ClickPerformed() override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    int Amount() const;
    void HandleResourceChanged(const std::string& key);
    bool CanOpenShop() const;

    IResourceStock* stock_ = nullptr;
    IShopManager* shopManager_ = nullptr;
    ITimeService* timeService_ = nullptr;
    IUIManager* uiManager_ = nullptr;
    const CounterTapDialogs* screens_ = nullptr;
    int shownAmount_ = 0;
    engine::ScopedSubscription resourceChanged_;
};

}  // namespace game
