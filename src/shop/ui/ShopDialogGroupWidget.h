#pragma once

#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/shop/ShopGroupType.h"
#include "ui/core/Widget.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class IShopManager;
class ShopButton;

// The base of every group of the shop's pages: its kind, its buttons, its appearance when a page
// opens, and its notification dot while a button has one or its kind has not been viewed.
class ShopDialogGroupWidget : public Widget {
public:
    static constexpr float FADE_DURATION = 0.25F;
    static constexpr float SCALE_DURATION = 0.4F;

    ShopGroupType groupType = ShopGroupType::NoAds;  // set in the layout
    engine::Ref<engine::CanvasGroup> canvasGroup;    // when unset, the one on its object

    static void Describe(engine::Schema<ShopDialogGroupWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    using Widget::Construct;
    void Construct(IShopManager& shopManager);

    ShopGroupType GroupType() const { return groupType; }

    // Refreshes its buttons; groups that derive refresh more.
    virtual void UpdateView();
    // While a button has a notification, or its kind has not been viewed.
    virtual bool IsNotificationActive();

    // Takes its canvas group and every shop button below it, inactive ones included, in
    // layout order, and refreshes.
    void Init();
    // Fades in and grows to full size after the delay, on unscaled time; nothing when already
    // fully shown.
    void Show(float delay, const engine::AnimationCurve& curve);
    // Invisible and shrunk at once.
    void Hide();
    // Its page opened: its kind counts as viewed.
    void OnPageOpened();
    float Alpha() const;

protected:
    IShopManager* ShopManager() const { return shopManager_; }
    const std::vector<ShopButton*>& ShopButtons() const { return shopButtons_; }

private:
    engine::CanvasGroup* Group();
    void StopTweens();

    IShopManager* shopManager_ = nullptr;
    engine::Ref<engine::CanvasGroup> group_;
    std::vector<ShopButton*> shopButtons_;
};

}  // namespace game
