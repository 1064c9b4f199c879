/*
 * Sizes a vertical bar so that it ends within the cell of the next level to unlock. Each cell the
 * page fills is reported through Setup, which remembers the one for that level along with its
 * mutagen amounts. Align then recomputes the height from the cell's position, the content's scroll
 * and the mutagen held, both after Setup and on every scroll event while enabled. If the
 * remembered cell no longer fits, the bar becomes either full or empty.
 */
#include "liveops/skinspass/ui/SkinsBattlepassProgressLineWidget.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/contracts/items/IInventory.h"
#include "liveops/skinspass/ISkinsBattlepassServices.h"
#include "liveops/skinspass/SkinsBattlepassCalculatorService.h"
#include "liveops/skinspass/ui/SkinsBattlepassLevelWidget.h"

namespace game {

void SkinsBattlepassProgressLineWidget::Describe(
    engine::Schema<SkinsBattlepassProgressLineWidget>& s) {
    using W = SkinsBattlepassProgressLineWidget;
    s.Field("scrollRect", &W::scrollRect);
    s.Field("content", &W::content);
}

void SkinsBattlepassProgressLineWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &SkinsBattlepassProgressLineWidget::Construct);
}

void SkinsBattlepassProgressLineWidget::Construct(ISkinsBattlepass& skinsBattlepass,
                                                  IInventory& inventory) {
    pass_ = &skinsBattlepass;
    inventory_ = &inventory;
}

void SkinsBattlepassProgressLineWidget::OnEnable() {
    Widget::OnEnable();
    if (engine::ScrollRect* list = scrollRect.Get()) {
        // The callback captures this, so OnDisable drops the subscription; enabling again makes a
        // new one.
        scrolled_ =
            engine::ScopedSubscription(list->OnValueChanged, [this](engine::Vector2) { Align(); });
    }
}

void SkinsBattlepassProgressLineWidget::OnDisable() {
    scrolled_ = {};
    Widget::OnDisable();
}

void SkinsBattlepassProgressLineWidget::Setup(const SkinsBattlepassPageInfo& pageInfo,
                                              SkinsBattlepassLevelWidget& cell, int lastIndex) {
    // Stored for every cell, not just the next level's, because BorderHeight judges by the latest
    // index when no remembered cell can be used.
    pageInfo_ = pageInfo;
    lastIndex_ = lastIndex;
    // The amounts are cached here so that Align need not ask the calculator again on every scroll.
    if (pass_ != nullptr && lastIndex == pass_->Page().GetLastUnlockedLevelIndex() + 1) {
        levelWidget_ = &cell;
        ISkinsBattlepassCalculatorService& calculator = pass_->Calculator();
        requiredAmount_ = calculator.CalculateRequiredMutagenForLevel(cell.LevelIndex());
        requiredAccumulativeAmount_ =
            calculator.CalculateRequiredAccumulativeMutagenForLevel(cell.LevelIndex());
    }
    Align();
}

float SkinsBattlepassProgressLineWidget::ContentHeight() const {
    const engine::RectTransform* rect = content.Get();
    return rect != nullptr ? rect->Size().y : 0.0F;
}

float SkinsBattlepassProgressLineWidget::BorderHeight(int lastUnlocked) const {
    // With level 5 the last unlocked, a latest cell of level 4 means the bar's end lies further
    // down, so the bar is full. A latest cell of level 6 or more gives 0.
    return lastIndex_ < lastUnlocked + 1 ? ContentHeight() : 0.0F;
}

bool SkinsBattlepassProgressLineWidget::IsLastLevelOfPage(int levelIndex) const {
    return !pageInfo_.levels.empty() && pageInfo_.levels.back().levelIndex == levelIndex;
}

void SkinsBattlepassProgressLineWidget::Align() {
    if (pass_ == nullptr || inventory_ == nullptr) {
        return;
    }
    const int unlocked = pass_->Page().GetLastUnlockedLevelIndex();
    const SkinsBattlepassLevelWidget* cell = levelWidget_.Get();
    const engine::RectTransform* cellRect = cell != nullptr ? cell->Rect() : nullptr;
    const engine::RectTransform* list = content.Get();
    // The list recycles cells and unlocking moves the target on, so the remembered cell may now
    // show another level or no longer be the next one.
    if (cellRect == nullptr || list == nullptr || cell->LevelIndex() != unlocked + 1) {
        SetHeight(BorderHeight(unlocked));
        return;
    }
    const float cellHeight = cellRect->Size().y;
    // Measured from the cell's centre, whatever its pivot.
    const float centre =
        std::abs(cellRect->AnchoredPosition().y + cellHeight * (0.5F - cellRect->Pivot().y));
    // Half a cell above the centre is the cell's top edge, where the bar stays for the page's last
    // level.
    float offset = -0.5F * cellHeight;
    if (!IsLastLevelOfPage(cell->LevelIndex())) {
        // The accumulative amount includes this level's own, so adding the own amount back leaves
        // what was gathered toward this level alone. With 170 held, 200 accumulative and 50 own,
        // that is 20 / 50 = 0.4. A requirement of zero counts as fully gathered and avoids the
        // division.
        const float gathered =
            requiredAmount_ > 0
                ? static_cast<float>(static_cast<long long>(HeldMutagen(*inventory_)) +
                                     requiredAmount_ - requiredAccumulativeAmount_) /
                      static_cast<float>(requiredAmount_)
                : 1.0F;
        // Moves from the top edge at 0 to the bottom edge at 1; 0.4 of a 100 high cell gives -10.
        offset = cellHeight * (std::clamp(gathered, 0.0F, 1.0F) - 0.5F);
    }
    // Subtracting the content's anchored y makes the bar follow the scroll: centre 300, content y
    // 120 and offset -10 give 170. The clamp keeps the end within the content when the cell is
    // scrolled beyond it.
    SetHeight(std::clamp(centre - list->AnchoredPosition().y + offset, 0.0F, ContentHeight()));
}

void SkinsBattlepassProgressLineWidget::SetHeight(float height) {
    if (engine::RectTransform* rect = GetRectTransform()) {
        rect->SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, height);
    }
}

float SkinsBattlepassProgressLineWidget::Height() const {
    const engine::RectTransform* rect = GetRectTransform();
    return rect != nullptr ? rect->Size().y : 0.0F;
}

}  // namespace game
