#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tween/Ease.h"
#include "shop/ui/pagination/IHidableElement.h"
#include "shop/ui/pagination/SwipeDirection.h"
#include "ui/core/Widget.h"

namespace engine {
class HorizontalLayoutGroup;
class RectTransform;
}  // namespace engine

namespace game {

class Button;
class GameObjectPool;
class ISceneService;
class SwipeReader;

// Shows one of a row of equally wide pages: the row slides so the current page fills the slot,
// the others fade out, arrows step, dots show the place and a sideways swipe turns the page.
// The pages are the IHidableElements below it whose objects are active, gathered anew on every
// call; it moves only when its arrows, a swipe or its owner ask.
class HorizontalPagination final : public Widget {
public:
    static constexpr float PACK_MOVEMENT_TIME = 0.35F;
    static constexpr engine::Ease PACK_MOVEMENT_EASE = engine::Ease::OutBack;

    engine::Ref<SwipeReader> swipeReader;  // set in the template
    engine::Ref<engine::HorizontalLayoutGroup> horizontalLayoutGroup;
    engine::Ref<engine::RectTransform> packHolderRect;
    engine::Ref<Button> nextPackButton;
    engine::Ref<Button> previousPackButton;
    engine::Ref<GameObjectPool> bubblePool;

    static void Describe(engine::Schema<HorizontalPagination>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructPagination(ISceneService& sceneService);

    using Widget::Init;
    void Init() { UpdateNavigation(false); }
    int CurrentIndex() const { return currentPackIndex_; }
    void GoToPack(int index, bool instant);
    void GoToFirst() { GoToPack(0, true); }
    void GoToCurrent() { GoToPack(currentPackIndex_, false); }
    void NavigateToNextPack() { GoToPack(currentPackIndex_ + 1, false); }
    void NavigateToPreviousPack() { GoToPack(currentPackIndex_ - 1, false); }
    void UpdateNavigation(bool instant);

    std::vector<IHidableElement*> Pages() const;
    // One entry per page, in order: the page as a T, or null where it is not one.
    template <typename T>
    std::vector<T*> GetElements() const {
        std::vector<T*> elements;
        for (IHidableElement* page : Pages()) {
            elements.push_back(dynamic_cast<T*>(page));
        }
        return elements;
    }
    // Where pages go: the sliding row, else the pager itself.
    engine::Transform& PageParent() const;
    // Spacing plus the first page's width; 0 without pages.
    float StepWidth() const;

private:
    void OnSwipe(const std::vector<SwipeDirection>& directions);
    void Unsubscribe();

    int currentPackIndex_ = 0;
    engine::ScopedSubscription nextClick_;
    engine::ScopedSubscription previousClick_;
    engine::ScopedSubscription swipe_;
    engine::ScopedSubscription sceneChange_;
};

}  // namespace game
