/*
 * Feeds one page's levels to a recycling scroll list and brings that list to the level the player
 * should look at. Setup stores the page and reloads the list; the list is then served its count,
 * cell size and prefab path from here, and SetData fills each cell before passing it on to the
 * progress line. The scroll methods work from the same stored page, so until Setup has run they
 * aim at row 0.
 */
#include "liveops/skinspass/ui/SkinsBattlepassPageWidget.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "liveops/skinspass/ISkinsBattlepassServices.h"
#include "liveops/skinspass/ui/SkinsBattlepassLevelWidget.h"
#include "liveops/skinspass/ui/SkinsBattlepassOpenButtons.h"
#include "liveops/skinspass/ui/SkinsBattlepassProgressLineWidget.h"
#include "ui/controls/ScrollCellView.h"
#include "ui/controls/ScrollRectExtension.h"

namespace game {

void SkinsBattlepassPageWidget::Describe(engine::Schema<SkinsBattlepassPageWidget>& s) {
    using W = SkinsBattlepassPageWidget;
    s.Implements<ScrollViewControllerBase>();
    s.Field("scrollRect", &W::scrollRect);
    s.Field("skinsWidgetTemplate", &W::skinsWidgetTemplate);
    s.Field("progressLineWidget", &W::progressLineWidget);
    s.Field("premiumOfferButton", &W::premiumOfferButton);
    s.Field("scrollTime", &W::scrollTime);
}

void SkinsBattlepassPageWidget::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &SkinsBattlepassPageWidget::Construct);
}

void SkinsBattlepassPageWidget::Construct(ISkinsBattlepass& skinsBattlepass) {
    pass_ = &skinsBattlepass;
}

engine::Task<void> SkinsBattlepassPageWidget::Setup(SkinsBattlepassPageInfo pageInfo) {
    pageInfo_ = std::move(pageInfo);
    hasPage_ = true;
    // The offer is enabled only while the page's premium skin is not bought. This is settled
    // before the reload is awaited, so it does not wait for the cells.
    if (SkinsBattlepassOfferButton* offer = premiumOfferButton.Get(); offer && pass_) {
        const SkinsBattlepassPageRewardInfo premium =
            pageInfo_.GetPageReward(SkinsBattlepassRewardTypeId::Premium);
        offer->SetEnabled(!pass_->PageReward().IsPremiumPurchased(premium));
    }
    // The coroutine keeps its own copy of the reference, and nothing after the await reads this
    // widget's members.
    const engine::Ref<ScrollRectExtension> list = scrollRect;
    if (list) {
        co_await list->ReloadData(0.0F);
    }
}

int SkinsBattlepassPageWidget::TargetLevel() {
    return pass_ != nullptr && hasPage_
               ? pass_->Page().GetLastNotClaimedLevelIndex(pageInfo_.pageIndex)
               : 0;
}

void SkinsBattlepassPageWidget::ScrollToLevel() {
    ScrollRectExtension* list = scrollRect.Get();
    if (list == nullptr) {
        return;
    }
    const int level = TargetLevel();
    // For level 10 the list jumps to row 4 and then glides to row 9. Near the top both rows stop
    // at 0: level 3 starts at row 0 and ends at row 2.
    list->JumpTo(std::max(level - kJumpRowsAbove, 0), ScrollAlignment::TopOrLeft, 0.0F);
    list->MoveTo(std::max(level - 1, 0), ScrollAlignment::TopOrLeft, kLevelOffset, scrollTime);
}

void SkinsBattlepassPageWidget::SnapToLevel() {
    if (ScrollRectExtension* list = scrollRect.Get()) {
        // Lands on the same row and offset as ScrollToLevel, but at once.
        list->JumpTo(std::max(TargetLevel() - 1, 0), ScrollAlignment::TopOrLeft, kLevelOffset);
    }
}

int SkinsBattlepassPageWidget::GetDataCount() {
    return hasPage_ ? static_cast<int>(pageInfo_.levels.size()) : 0;
}

engine::Vector2 SkinsBattlepassPageWidget::GetCellViewSize(int) {
    // The index is ignored; a missing template or rect gives a zero size.
    const SkinsBattlepassLevelWidget* cell = skinsWidgetTemplate.Get();
    const engine::RectTransform* rect = cell != nullptr ? cell->Rect() : nullptr;
    return rect != nullptr ? rect->SizeDelta() : engine::Vector2{0.0F, 0.0F};
}

std::string SkinsBattlepassPageWidget::GetCellPath(int) {
    return kCellPath;
}

void SkinsBattlepassPageWidget::SetData(ScrollCellView& cellView) {
    auto* cell = dynamic_cast<SkinsBattlepassLevelWidget*>(&cellView);
    const int index = cellView.DataIndex;
    // The index is checked while still signed, because a negative one would turn into a huge
    // subscript in the cast below.
    if (cell == nullptr || index < 0 || index >= GetDataCount()) {
        return;
    }
    cell->Setup(pageInfo_.levels[static_cast<std::size_t>(index)]);
    // The cell must be filled first, since the level index given to the line is read back from it.
    if (SkinsBattlepassProgressLineWidget* line = progressLineWidget.Get()) {
        line->Setup(pageInfo_, *cell, cell->LevelIndex());
    }
}

}  // namespace game
