#pragma once

#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/shop/ShopGroupType.h"
#include "shop/ui/ShopPageType.h"
#include "ui/core/Widget.h"

namespace engine {
class ScrollRect;
}

namespace game {

class ShopDialogGroupWidget;

// One page of the shop: a vertical list of groups that appear one after another when it opens,
// and scrolls a group into view on request.
class ShopPage : public Widget {
public:
    static constexpr float JUMP_SCROLL_DISTANCE = 2500.0F;
    static constexpr float SHORT_SCROLL_DURATION = 0.35F;
    static constexpr float LONG_SCROLL_DURATION = 0.5F;
    static constexpr float GROUP_SHOW_INTERVAL = 0.045F;
    // A group this close to its place is left where it is.
    static constexpr float SCROLL_SETTLE_DISTANCE = 50.0F;
    // The room left above a group scrolled to.
    static constexpr float SCROLL_TOP_MARGIN = 100.0F;

    ShopPageType pageType = ShopPageType::Store;     // set in the layout
    engine::Ref<engine::ScrollRect> mainScrollRect;  // optional
    engine::AnimationCurve openAnimationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);

    static void Describe(engine::Schema<ShopPage>& s);

    // Takes every group below it, inactive ones included, in layout order; a second group of a
    // kind is logged and left out.
    void RegisterGroups();
    void Open(bool withAnimation);
    void Close();
    bool ContainsGroup(ShopGroupType type) const;
    ShopDialogGroupWidget* Group(ShopGroupType type) const;
    void ScrollToGroup(ShopGroupType type);
    void UpdateView();
    bool IsNotificationActive() const;
    bool IsActive() const { return isActive_; }
    const std::vector<ShopDialogGroupWidget*>& Groups() const { return groups_; }

protected:
    void OnDisable() override;

private:
    void ShowGroups(bool withAnimation);

    std::vector<ShopDialogGroupWidget*> groups_;
    bool isActive_ = false;
};

}  // namespace game
