#pragma once

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "expeditions/ExpeditionPooledWidgets.h"
#include "expeditions/ui/CollectedItems.h"
#include "foundation/utils/TweenGroup.h"
#include "ui/core/Widget.h"

namespace game {

class ICoroutineRunner;
class IConfigsService;
class IResourceHandleService;
class IUiPool;

// A horizontal list of collected items from the UI pool: refilled from empty on each setup,
// its entries pop in one by one on real time (the list cannot be dragged meanwhile) and it
// follows them once it holds more than four. Closing the dialog stops the popping.
class CollectedItemsList : public Widget {
public:
    static constexpr float kItemInterval = 0.08F;
    static constexpr float kFocusOffset = 1.4F;  // widths kept before the followed entry

    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::GameObject> noLootInfo;
    engine::Ref<engine::Image> viewportImage;
    engine::Ref<engine::Image> scrollViewImage;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::AnimationCurve contentFocusCurve;

    void InjectFrom(engine::IInstantiator& instantiator) override;
    using Widget::Construct;
    void Construct(IConfigsService& configsService, IUiPool& uiPool,
                   IResourceHandleService& resourceHandleService, ICoroutineRunner& runner);

    bool IsItemsAppearAnimationPlaying() const { return animating_; }
    const std::vector<engine::Ref<SingleCollectedItemWidget>>& Items() const { return items_; }
    void OnDialogClose() override;

    engine::Event<> OnItemsAnimated;

protected:
    template <typename T>
    static void DescribeList(engine::Schema<T>& s) {
        s.Field("content", static_cast<engine::Ref<engine::RectTransform> T::*>(&T::content));
        s.Field("noLootInfo", static_cast<engine::Ref<engine::GameObject> T::*>(&T::noLootInfo));
        s.Field("viewportImage", static_cast<engine::Ref<engine::Image> T::*>(&T::viewportImage));
        s.Field("scrollViewImage",
                static_cast<engine::Ref<engine::Image> T::*>(&T::scrollViewImage));
        s.Field("scrollRect", static_cast<engine::Ref<engine::ScrollRect> T::*>(&T::scrollRect));
        s.Field("contentFocusCurve",
                static_cast<engine::AnimationCurve T::*>(&T::contentFocusCurve));
    }

    // Empties the list, then after `delay` real seconds takes one entry per item, each set up
    // (and passed to `added`) as it arrives, and pops them in.
    void Refill(std::vector<CollectedItem> items, bool multiplied, float delay,
                std::function<void(SingleCollectedItemWidget&)> added);
    void Clear();
    IResourceHandleService& ResourceHandle() const { return *resourceHandleService_; }
    IConfigsService& Configs() const { return *configsService_; }

private:
    engine::Routine Fill(std::vector<CollectedItem> items, bool multiplied, float delay,
                         std::function<void(SingleCollectedItemWidget&)> added);
    void SetDraggable(bool draggable);
    void FollowTo(const SingleCollectedItemWidget& widget);
    void StopAnimation();

    IConfigsService* configsService_ = nullptr;
    IUiPool* uiPool_ = nullptr;
    IResourceHandleService* resourceHandleService_ = nullptr;
    ICoroutineRunner* runner_ = nullptr;
    std::vector<engine::Ref<SingleCollectedItemWidget>> items_;
    TweenGroup runningTweens_;
    engine::RoutineHandle routine_;
    bool animating_ = false;
};

// Everything collected that is not gathered: scrap, equipment, currencies and the rest.
class CollectedLootWidget final : public CollectedItemsList {
public:
    static void Describe(engine::Schema<CollectedLootWidget>& s) { DescribeList(s); }
    void Setup();
};

// The gathered resources (and coins where set), with the loot bonus counted in while it is on;
// the loot-bonus panel follows its events.
class CollectedResourcesWidget final : public CollectedItemsList {
public:
    static constexpr float kDelay = 0.45F;
    bool isShowingCoins = false;

    static void Describe(engine::Schema<CollectedResourcesWidget>& s);
    void Setup(bool multiplied);
    void OnDialogClose() override;

    engine::Event<> OnSetup;
    engine::Event<> OnDialogClosed;
    engine::Event<> OnResourcesCleared;
    engine::Event<const std::vector<engine::Ref<SingleCollectedItemWidget>>&> OnResourceWidgetSetup;
};

}  // namespace game
