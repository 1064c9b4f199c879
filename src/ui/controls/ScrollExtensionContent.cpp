/*
 * Keeps the ordered list of shown cells and turns it into positions and a total length. The
 * methods ending in WithoutRefreshing change the list alone, so a caller can make several changes
 * and call Refresh once; Add and Remove refresh at once. Refresh leads to LayOut, which relies on
 * the front and back sizes having been set for the rows that are not shown.
 */
#include "ui/controls/ScrollExtensionContent.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/GameObject.h"
#include "ui/controls/ScrollCellView.h"

namespace game {

ScrollExtensionContent::~ScrollExtensionContent() = default;

engine::RectTransform* ScrollExtensionContent::RTransform() const {
    return dynamic_cast<engine::RectTransform*>(transform());
}

ScrollCellView* ScrollExtensionContent::GetContentElement(int index) const {
    if (index < 0 || index >= Count()) {
        return nullptr;
    }
    return contentObjects_[static_cast<std::size_t>(index)].Get();
}

std::ptrdiff_t ScrollExtensionContent::Find(const ScrollCellView& cell) const {
    const auto found = std::find_if(
        contentObjects_.begin(), contentObjects_.end(),
        [&cell](const engine::Ref<ScrollCellView>& shown) { return shown.Get() == &cell; });
    return found == contentObjects_.end() ? -1 : found - contentObjects_.begin();
}

void ScrollExtensionContent::Move(ScrollCellView& cell, int at) {
    const std::ptrdiff_t from = Find(cell);
    if (from < 0) {
        return;
    }
    contentObjects_.erase(contentObjects_.begin() + from);
    // `at` counts in the list before the removal. Moving entry 1 to 4 in a list of five inserts it
    // at 3, just ahead of the entry that was at 4.
    const std::ptrdiff_t to = from < at ? at - 1 : at;
    const std::ptrdiff_t place = std::clamp<std::ptrdiff_t>(to, 0, Count());
    contentObjects_.insert(contentObjects_.begin() + place, engine::Ref<ScrollCellView>(&cell));
}

void ScrollExtensionContent::AddObjectWithoutRefreshing(ScrollCellView& cell, int at) {
    // A cell already held keeps its place; a second entry would be laid out twice.
    if (Find(cell) >= 0) {
        return;
    }
    const engine::Ref<ScrollCellView> entry(&cell);
    // An index outside the list, -1 or Count() for instance, appends.
    if (at >= 0 && at < Count()) {
        contentObjects_.insert(contentObjects_.begin() + at, entry);
    } else {
        contentObjects_.push_back(entry);
    }
}

void ScrollExtensionContent::RemoveObjectWithoutRefreshing(ScrollCellView& cell) {
    const std::ptrdiff_t found = Find(cell);
    if (found >= 0) {
        contentObjects_.erase(contentObjects_.begin() + found);
    }
}

void ScrollExtensionContent::ForgetDestroyed() {
    std::erase_if(contentObjects_,
                  [](const engine::Ref<ScrollCellView>& shown) { return shown.Get() == nullptr; });
}

void ScrollExtensionContent::Add(ScrollCellView& cell, int at) {
    AddObjectWithoutRefreshing(cell, at);
    Refresh();
}

void ScrollExtensionContent::Remove(ScrollCellView& cell) {
    RemoveObjectWithoutRefreshing(cell);
    Refresh();
}

void ScrollExtensionContent::LayOut(bool vertical) {
    // The front size already contains the front padding, which is why the total below adds just
    // the back padding.
    float along = frontSize_;
    for (const engine::Ref<ScrollCellView>& shown : contentObjects_) {
        ScrollCellView* cell = shown.Get();
        engine::RectTransform* rect = cell != nullptr ? cell->Rect() : nullptr;
        if (rect == nullptr) {
            continue;
        }
        const engine::Vector2 position = rect->AnchoredPosition();
        // Y grows upward, so a vertical list places its cells at negative offsets.
        rect->SetAnchoredPosition(vertical ? engine::Vector2{position.x, -along}
                                           : engine::Vector2{along, position.y});
        along += cell->SizeAlong(vertical) + Spacing();
    }
    float total = along + BackPadding() + backSize_;
    // With no rows hidden behind the last cell, the gap added after it is taken off. Front 10, two
    // cells of 50, spacing 5 and back padding 10 give 130, then 125.
    if (backSize_ == 0.0F) {
        total -= Spacing();
    }
    // The smallest positive float as the limit lets through a difference of whatever size and
    // skips just an unchanged length.
    if (std::abs(total - previousSize_) >= std::numeric_limits<float>::denorm_min()) {
        previousSize_ = total;
        if (engine::RectTransform* own = RTransform()) {
            own->SetSizeWithCurrentAnchors(
                vertical ? engine::RectAxis::Vertical : engine::RectAxis::Horizontal, total);
        }
    }
}

void ScrollVerticalContent::Describe(engine::Schema<ScrollVerticalContent>& s) {
    s.Implements<ScrollExtensionContent>();
    // `spacing` is a member of the base class, so its pointer has the base's type, unlike the two
    // paddings; the field type is given explicitly.
    s.Field<float>("spacing", &ScrollVerticalContent::spacing);
    s.Field("topPadding", &ScrollVerticalContent::topPadding);
    s.Field("bottomPadding", &ScrollVerticalContent::bottomPadding);
}

void ScrollHorizontalContent::Describe(engine::Schema<ScrollHorizontalContent>& s) {
    s.Implements<ScrollExtensionContent>();
    s.Field<float>("spacing", &ScrollHorizontalContent::spacing);
    s.Field("leftPadding", &ScrollHorizontalContent::leftPadding);
    s.Field("rightPadding", &ScrollHorizontalContent::rightPadding);
}

}  // namespace game
