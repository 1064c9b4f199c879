/*
 * Holds one page of the shop: its groups, the staggered way they appear and the scrolling to one
 * of them. RegisterGroups must come first, since the other methods work on the list it builds.
 * Open replays the appearance each time, but returns to the top and marks the groups as viewed
 * only when the page was not already active. ScrollToGroup expects an open page, whose layout it
 * rebuilds before measuring.
 */
#include "shop/ui/ShopPage.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTweens.h"
#include "foundation/utils/EnumInfo.h"
#include "persistence/records/ShopSaveData.h"
#include "shop/ui/ShopDialogGroupWidget.h"

namespace game {

void ShopPage::Describe(engine::Schema<ShopPage>& s) {
    s.Field("pageType", &ShopPage::pageType);
    s.Field("mainScrollRect", &ShopPage::mainScrollRect);
    s.Field("openAnimationCurve", &ShopPage::openAnimationCurve);
}

void ShopPage::RegisterGroups() {
    groups_.clear();
    for (ShopDialogGroupWidget* group :
         gameObject()->GetComponentsInChildren<ShopDialogGroupWidget>(true)) {
        // Looks among the groups taken so far, so the first of a kind wins. One left out is
        // neither initialised nor refreshed or animated by the page.
        if (ContainsGroup(group->GroupType())) {
            engine::log::Error("[Shop] " + Name() + " has a second " +
                               EnumText(group->GroupType()) + " group: " + group->Name() +
                               " is left out");
            continue;
        }
        group->Init();
        groups_.push_back(group);
    }
}

ShopDialogGroupWidget* ShopPage::Group(ShopGroupType type) const {
    const auto found = std::find_if(
        groups_.begin(), groups_.end(),
        [type](const ShopDialogGroupWidget* group) { return group->GroupType() == type; });
    return found != groups_.end() ? *found : nullptr;
}

bool ShopPage::ContainsGroup(ShopGroupType type) const {
    return Group(type) != nullptr;
}

void ShopPage::Open(bool withAnimation) {
    ShowGroups(withAnimation);
    if (isActive_) {
        return;
    }
    isActive_ = true;
    gameObject()->SetActive(true);
    if (engine::ScrollRect* scroll = mainScrollRect.Get()) {
        scroll->SetVerticalNormalizedPosition(1.0F);
    }
    for (ShopDialogGroupWidget* group : groups_) {
        group->OnPageOpened();
    }
}

void ShopPage::Close() {
    gameObject()->SetActive(false);
    isActive_ = false;
}

void ShopPage::OnDisable() {
    // The page can also be disabled along with the dialog, without Close. Resetting the flag here
    // lets the next Open do its full work.
    isActive_ = false;
    Widget::OnDisable();
}

void ShopPage::ShowGroups(bool withAnimation) {
    std::vector<ShopDialogGroupWidget*> ordered = groups_;
    // The stagger follows the order on screen; the sorted copy leaves the registered order alone.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const ShopDialogGroupWidget* a, const ShopDialogGroupWidget* b) {
                         return a->transform()->SiblingIndex() < b->transform()->SiblingIndex();
                     });
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        ShopDialogGroupWidget& group = *ordered[i];
        // Show ignores a group that is already fully visible, so it is hidden first, and its
        // content is refreshed while it cannot be seen.
        group.Hide();
        group.UpdateView();
        // The first group waits too: three groups start after one, two and three intervals.
        // Without animation the delay is zero, but the fade still runs.
        const float delay = withAnimation ? static_cast<float>(i + 1) * GROUP_SHOW_INTERVAL : 0.0F;
        group.Show(delay, openAnimationCurve);
    }
}

void ShopPage::ScrollToGroup(ShopGroupType type) {
    ShopDialogGroupWidget* group = Group(type);
    if (group == nullptr) {
        return;
    }
    engine::ScrollRect* scroll = mainScrollRect.Get();
    engine::RectTransform* content = scroll != nullptr ? scroll->content.Get() : nullptr;
    if (content != nullptr) {
        // Positions may be out of date just after the page was activated, and the target below is
        // computed from them.
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    }
    engine::RectTransform* groupRect = group->GetRectTransform();
    if (groupRect != nullptr) {
        // With the pivot on the top edge, the anchored position measures the group's top whatever
        // its height.
        groupRect->SetPivot({0.5F, 1.0F});
    }
    if (content == nullptr || groupRect == nullptr) {
        return;
    }
    engine::TweenManager& tweens = engine::TweenManager::Current();
    // An earlier scroll still running would pull the content away from the new target.
    tweens.KillTarget(static_cast<const engine::Object*>(content));
    tweens.KillTarget(static_cast<const engine::Object*>(scroll));
    // Groups lie at negative y and the content moves up by a positive one: at y = -800, a margin
    // of 50 would give a target of 750.
    const float target = std::abs(groupRect->AnchoredPosition().y + SCROLL_TOP_MARGIN);
    const engine::Vector2 start = content->AnchoredPosition();
    const float distance = std::abs(target - start.y);
    if (distance <= SCROLL_SETTLE_DISTANCE) {
        return;
    }
    float duration = SHORT_SCROLL_DURATION;
    if (distance > JUMP_SCROLL_DISTANCE) {
        // A distant group is not scrolled to all the way: the content jumps to
        // JUMP_SCROLL_DISTANCE short of the target and the tween covers the rest.
        content->SetAnchoredPosition({0.0F, target - JUMP_SCROLL_DISTANCE});
        duration = LONG_SCROLL_DURATION;
    }
    engine::DoAnchorPos(*content, {start.x, target}, duration)
        .SetUpdate(true)
        .SetTarget(*content)
        .OnUpdate([scroll] {
            // A group near the end can have a target beyond the scrollable range; clamping at each
            // step stops the content at its edge.
            scroll->SetVerticalNormalizedPosition(
                std::clamp(scroll->VerticalNormalizedPosition(), 0.0F, 1.0F));
        });
}

void ShopPage::UpdateView() {
    for (ShopDialogGroupWidget* group : groups_) {
        group->UpdateView();
    }
}

bool ShopPage::IsNotificationActive() const {
    return std::any_of(groups_.begin(), groups_.end(),
                       [](ShopDialogGroupWidget* group) { return group->IsNotificationActive(); });
}

}  // namespace game
