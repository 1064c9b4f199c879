/*
 * Runs a scrolling ladder of perk levels with a small set of rows that are reused as the content
 * moves. OnInit collects the rows and their resting height, BeforeOpen lays them out around the
 * player's progress, and Process then carries them along with the content, wraps those that leave
 * the window and stretches the unlock lines. A purchase restarts the line animation and scrolls to
 * the newest minor perk. The rows are not moved by the content itself: its change in position
 * since the last frame is added to each by hand, so lastDummyPosition_ must be kept current.
 */
#include "liveops/BonusUpgradeDialog.h"

#include <algorithm>
#include <limits>

#include "config/IConfigsService.h"
#include "config/records/DatabaseConfig.h"
#include "config/records/PlayerBonusDatabase.h"
#include "economy/ui/GetPerkBoostersWidget.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/liveops/IPerkService.h"
#include "foundation/contracts/shop/IShopDialog.h"
#include "foundation/scenes/ISceneService.h"
#include "liveops/boosters/BoosterWidget.h"
#include "ui/core/Button.h"

namespace game {
namespace {

// Null when the row's transform is not a RectTransform; RowY then reports 0 and SetRowY does
// nothing.
engine::RectTransform* RectOf(const BoosterWidget& row) {
    return dynamic_cast<engine::RectTransform*>(row.transform());
}

float RowY(const BoosterWidget& row) {
    const engine::RectTransform* rect = RectOf(row);
    return rect != nullptr ? rect->AnchoredPosition().y : 0.0F;
}

void SetRowY(BoosterWidget& row, float y) {
    if (engine::RectTransform* rect = RectOf(row)) {
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
    }
}

void SetHeight(engine::RectTransform* rect, float height) {
    if (rect != nullptr) {
        rect->SetSizeDelta({rect->SizeDelta().x, height});
    }
}

}  // namespace

void BonusUpgradeDialog::Describe(engine::Schema<BonusUpgradeDialog>& s) {
    using T = BonusUpgradeDialog;
    // closeButton is inherited, so its member pointer has a base class's type; the cast turns it
    // into a pointer to a member of this class, as the other fields have.
    s.Field("closeButton", static_cast<engine::Ref<Button> T::*>(&T::closeButton));
    s.Field("scrollableDummy", &T::scrollableDummy);
    s.Field("boosterPool", &T::boosterPool);
    s.Field("boosterTooltip", &T::boosterTooltip);
    s.Field("getPerkBoostersWidget", &T::getPerkBoostersWidget);
    s.Field("maxBoosters", &T::maxBoosters);
    s.Field("rowHeight", &T::rowHeight);
    s.Field("unlockedImage", &T::unlockedImage);
    s.Field("unlockImageTop", &T::unlockImageTop);
    s.Field("unlockLeftLineImage", &T::unlockLeftLineImage);
    s.Field("unlockRightLineImage", &T::unlockRightLineImage);
}

BonusUpgradeDialog::BonusUpgradeDialog() {
    dialogType = DialogType::Fullscreen;
}

void BonusUpgradeDialog::InjectFrom(engine::IInstantiator& instantiator) {
    Dialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &BonusUpgradeDialog::ConstructBoosterDialog);
}

void BonusUpgradeDialog::ConstructBoosterDialog(IConfigsService& configsService,
                                                IInventory& inventory, ITimeService& timeService,
                                                ISceneService& sceneService,
                                                IPerkService& perkService) {
    configsService_ = &configsService;
    inventory_ = &inventory;
    timeService_ = &timeService;
    perkService_ = &perkService;
    // Clearing first keeps a repeated injection from subscribing twice. OnInit adds to the same
    // bag, so this has to run before it, or the dialog-closed handler would be lost.
    subscriptions_.Clear();
    // Empties the whole bag, including the handler OnInit adds later.
    subscriptions_.Add(sceneService.OnSceneChangeStarted(), [this] { subscriptions_.Clear(); });
    subscriptions_.Add(inventory.OnAnyResourceChanged(), [this] { RefreshNotice(); });
}

const PlayerBonusDatabase* BonusUpgradeDialog::Database() const {
    const auto database = configsService_ != nullptr ? configsService_->Database() : nullptr;
    return database != nullptr ? database->playerBonusDatabase.Get() : nullptr;
}

// Counts 0 while the database is missing, which the layout code treats as an empty ladder.
int BonusUpgradeDialog::LevelCount() const {
    const PlayerBonusDatabase* database = Database();
    return database != nullptr ? static_cast<int>(database->levels.size()) : 0;
}

void BonusUpgradeDialog::OnInit() {
    Dialog::OnInit();
    allRows_.clear();
    if (engine::RectTransform* pool = boosterPool.Get()) {
        for (int i = 0; i < pool->ChildCount(); ++i) {
            if (auto* row = pool->GetChild(i)->gameObject()->GetComponent<BoosterWidget>()) {
                row->SetDialog(this);
                // Drops earlier handlers so that a second OnInit doesn't make one purchase count
                // twice; other subscribers to this event are dropped too.
                row->OnSuccessfulPurchase.Clear();
                row->OnSuccessfulPurchase.Subscribe([this] { OnRowPurchased(); });
                allRows_.push_back(row);
            }
        }
    }
    if (!allRows_.empty()) {
        // The first row's y before any scrolling is the spot where the starting level is placed;
        // UpdateBoosters measures every row from it.
        currentSnapY_ = RowY(*allRows_.front());
    }
    // With 20 levels and the default row height this is 300 * 20 + 435.5 = 6435.5.
    SetHeight(scrollableDummy.Get(), rowHeight * static_cast<float>(LevelCount()) + SCROLL_OFFSET);
    if (IUIManager* manager = GetUIManager()) {
        subscriptions_.Add(manager->OnDialogClosed(),
                           [this](Dialog& closed) { OnDialogClosed(closed); });
    }
}

void BonusUpgradeDialog::BeforeOpen() {
    Dialog::BeforeOpen();
    // BeforeClose makes the matching ResumeGame call.
    timeService_->PauseGame(0.0F);
    // The ladder may have loaded after the dialog was built.
    SetHeight(scrollableDummy.Get(), rowHeight * static_cast<float>(LevelCount()) + SCROLL_OFFSET);
    const int bought = perkService_->GetPurchasedMinorPerk();
    const PerkAvailability major = perkService_->NextMajorUpgradeAvailable();
    // Opens at the next major perk when it is available and the minor perks have reached it,
    // otherwise at the minor progress. With 12 bought and a major waiting at index 10, the list
    // starts at 10.
    UpdateBoosters(major.available && bought >= major.index ? major.index : bought);
}

void BonusUpgradeDialog::SetupRow(BoosterWidget& row, int index) {
    const PlayerBonusDatabase* database = Database();
    // An index outside the ladder leaves the row with its previous data.
    if (database != nullptr && index >= 0 && index < LevelCount()) {
        row.Setup(&database->levels[static_cast<std::size_t>(index)], index);
    }
}

void BonusUpgradeDialog::UpdateBoosters(int startIndex) {
    const int levels = LevelCount();
    // Limited by the setting, the rows found and the levels: a maximum of 10 with 12 rows and 6
    // levels gives 6. Never exceeding the levels is also what keeps the downward fill below from
    // passing index 0.
    const int count =
        std::clamp(std::min(maxBoosters, static_cast<int>(allRows_.size())), 0, levels);
    // The first two positions both start at the bottom; the inner max keeps the cap at 0 for an
    // empty ladder.
    const int start = startIndex < 2 ? 0 : std::min(startIndex, std::max(levels - 1, 0));
    boosterWidgets_.clear();
    for (std::size_t i = 0; i < allRows_.size(); ++i) {
        allRows_[i]->gameObject()->SetActive(static_cast<int>(i) < count);
    }
    int lowest = start;
    for (int c = 0; c < count; ++c) {
        BoosterWidget& row = *allRows_[static_cast<std::size_t>(c)];
        boosterWidgets_.push_back(&row);
        // For 20 levels, start 18 and 10 rows, the first two rows take levels 18 and 19. The other
        // eight take 17 down to 10, placed from 300 to 2400 units below the snap position.
        if (start + c < levels) {
            SetupRow(row, start + c);
            SetRowY(row, currentSnapY_ + rowHeight * static_cast<float>(c));
        } else {
            // Past the ladder's top: the row is recycled below the lowest one.
            --lowest;
            SetupRow(row, lowest);
            SetRowY(row, currentSnapY_ + rowHeight * static_cast<float>(lowest - start));
        }
    }
    // Start 5 puts the content at 435.5 - 1500 = -1064.5. Recording that position at once makes
    // the next Process see no movement; otherwise it would shift the freshly placed rows by the
    // whole jump.
    if (engine::RectTransform* content = scrollableDummy.Get()) {
        content->SetAnchoredPosition(
            {content->AnchoredPosition().x, SCROLL_OFFSET - rowHeight * static_cast<float>(start)});
        lastDummyPosition_ = content->AnchoredPosition();
    }
    unlockedMinorIndex_ = perkService_->GetPurchasedMinorPerkIndex();
    unlockedMajorIndex_ = perkService_->GetPurchasedMajorPerkIndex();
}

// Rows leaving the window at one end come back at the other with the next level, never past
// either end of the ladder.
void BonusUpgradeDialog::Rearrange() {
    if (boosterWidgets_.empty()) {
        return;
    }
    const int levels = LevelCount();
    for (BoosterWidget* row : boosterWidgets_) {
        // Both ends are searched again for each row, because the previous step may have moved one
        // of them.
        const auto highest = *std::max_element(
            boosterWidgets_.begin(), boosterWidgets_.end(),
            [](const BoosterWidget* a, const BoosterWidget* b) { return RowY(*a) < RowY(*b); });
        const auto lowest = *std::min_element(
            boosterWidgets_.begin(), boosterWidgets_.end(),
            [](const BoosterWidget* a, const BoosterWidget* b) { return RowY(*a) < RowY(*b); });
        const float y = RowY(*row);
        // With ten rows 300 apart, a row at -620 has the highest at 2080 and moves to 2380. That
        // is well under TOP_TRESHOLD, so it isn't sent straight back. Each row wraps at most once
        // per call.
        if (y < BOTTOM_TRESHOLD && highest->CurrentIndex() + 1 < levels) {
            // The index is read before SetupRow, which may change the very row it comes from when
            // the list holds one row.
            const int index = highest->CurrentIndex() + 1;
            SetRowY(*row, RowY(*highest) + rowHeight);
            SetupRow(*row, index);
        } else if (y > TOP_TRESHOLD && lowest->CurrentIndex() > 0) {
            const int index = lowest->CurrentIndex() - 1;
            SetRowY(*row, RowY(*lowest) - rowHeight);
            SetupRow(*row, index);
        }
    }
}

// Null means the level is outside the current window; callers use that as their visibility test.
BoosterWidget* BonusUpgradeDialog::RowShowing(int index) const {
    for (BoosterWidget* row : boosterWidgets_) {
        if (row->CurrentIndex() == index && row->HasData()) {
            return row;
        }
    }
    return nullptr;
}

void BonusUpgradeDialog::Process(float deltaTime) {
    Dialog::Process(deltaTime);
    if (engine::RectTransform* content = scrollableDummy.Get()) {
        const float delta = content->AnchoredPosition().y - lastDummyPosition_.y;
        // The position is recorded below even while the dialog is inactive, so movement from that
        // time is not applied to the rows later.
        if (delta != 0.0F && IsActive()) {
            for (BoosterWidget* row : boosterWidgets_) {
                SetRowY(*row, RowY(*row) + delta);
            }
            Rearrange();
        }
        // Runs after the rows have moved, so the lines are measured against this frame's
        // positions.
        AnimateFillLines();
        lastDummyPosition_ = content->AnchoredPosition();
    }
    // Counts unscaled time because the game is paused while the dialog is open. Crossing below
    // zero triggers the tooltip once; from then on the negative value keeps this block out.
    if (delayedForceShow_ >= 0.0F) {
        delayedForceShow_ -= engine::Time::UnscaledDeltaTime();
        if (delayedForceShow_ < 0.0F) {
            // The first level in view; rows may have been recycled since they were built.
            const auto first = std::min_element(boosterWidgets_.begin(), boosterWidgets_.end(),
                                                [](const BoosterWidget* a, const BoosterWidget* b) {
                                                    return a->CurrentIndex() < b->CurrentIndex();
                                                });
            if (first != boosterWidgets_.end()) {
                (*first)->ForceDisplayMinor();
            }
        }
    }
}

// Each line grows to the row of the last bought perk of its kind; a row out of the window
// fills the line or empties it, as it lies above or below.
void BonusUpgradeDialog::AnimateFillLines() {
    // Reaches 1 one second after a purchase has set it to 0, and stays there.
    unlockImageLerpValue_ =
        std::clamp(unlockImageLerpValue_ + engine::Time::UnscaledDeltaTime(), 0.0F, 1.0F);
    const auto target = [this](int index, bool clamped) {
        if (const BoosterWidget* row = RowShowing(index)) {
            const engine::Transform* parent = row->transform()->Parent();
            const auto* parentRect =
                parent != nullptr ? dynamic_cast<const engine::RectTransform*>(parent) : nullptr;
            // Adds the parent's offset to the row's own: a row at 600 in a parent at -50 gives
            // 550.
            const float y =
                RowY(*row) + (parentRect != nullptr ? parentRect->AnchoredPosition().y : 0.0F);
            return std::pair(clamped ? std::clamp(y, -120.0F, 2000.0F) : y, true);
        }
        // No row shows this index, so the last-built row decides the side: a target above its
        // level fills the line to 2000, any other drops it to -120. The false in the pair makes
        // move set the height at once.
        const bool beyond =
            !boosterWidgets_.empty() && boosterWidgets_.back()->CurrentIndex() < index;
        return std::pair(beyond ? 2000.0F : -120.0F, false);
    };
    const auto move = [this](engine::RectTransform* rect, std::pair<float, bool> to) {
        if (rect == nullptr) {
            return;
        }
        const float now = rect->SizeDelta().y;
        // Eases from the present height, not from a stored start: at 100 with target 400 and
        // factor 0.25 it becomes 175, and the next frame goes on from there. At factor 1 the line
        // sits exactly on its row and follows it while scrolling.
        SetHeight(rect, to.second ? now + (to.first - now) * unlockImageLerpValue_ : to.first);
    };
    const auto minor = target(unlockedMinorIndex_, true);
    move(unlockLeftLineImage.Get(), minor);
    move(unlockedImage.Get(), minor);
    move(unlockRightLineImage.Get(), target(unlockedMajorIndex_, false));
    // The cap takes the fill's height, so this must come after the fill has been moved above.
    if (engine::RectTransform* top = unlockImageTop.Get()) {
        const float height = unlockedImage.Get() != nullptr ? unlockedImage->SizeDelta().y : 0.0F;
        top->SetAnchoredPosition({top->AnchoredPosition().x, std::clamp(height, -120.0F, 2000.0F)});
    }
}

void BonusUpgradeDialog::UpdateView() {
    unlockedMinorIndex_ = perkService_->GetPurchasedMinorPerkIndex();
    unlockedMajorIndex_ = perkService_->GetPurchasedMajorPerkIndex();
    for (BoosterWidget* row : boosterWidgets_) {
        row->Refresh();
    }
}

void BonusUpgradeDialog::OpenOver() {
    Dialog::OpenOver();
    Rearrange();
    AnimateFillLines();
    UpdateView();
    // The delayed tooltip is for players without a minor perk; for others -1 leaves the timer off.
    delayedForceShow_ = perkService_->GetPurchasedMinorPerk() == 0 ? kFirstTooltipDelay : -1.0F;
}

void BonusUpgradeDialog::BeforeClose() {
    // Remembers the progress seen at closing, for GetMinorBoostNoticeIndex.
    minorBoostLevelNoticed_ = perkService_->GetPurchasedMinorPerk();
    // Cancels a tooltip still waiting, which would otherwise open after the dialog has begun to
    // close.
    delayedForceShow_ = -1.0F;
    if (BoosterTooltip* tooltip = boosterTooltip.Get()) {
        tooltip->Hide();
    }
    timeService_->ResumeGame(0.0F);
    Dialog::BeforeClose();
}

void BonusUpgradeDialog::OnRowPurchased() {
    // Lets the lines grow to the new row over time; left at 1, they would jump there on the next
    // frame.
    unlockImageLerpValue_ = 0.0F;
    UpdateView();
    ScrollToLastUnlockedMinor();
}

void BonusUpgradeDialog::ScrollToLastUnlockedMinor() {
    const int last = perkService_->GetPurchasedMinorPerkIndex();
    engine::RectTransform* content = scrollableDummy.Get();
    // Near the top there is nothing further to bring into view: with 20 levels, indices 18 and 19
    // don't scroll.
    if (content == nullptr || last >= LevelCount() - 2) {
        return;
    }
    // Ends a scroll still running from a quick earlier purchase, so that two tweens don't pull the
    // content at once.
    scrollTweens_.Kill();
    // Uses the same formula as UpdateBoosters, so the level comes to rest at the snap position.
    // The tween moves just the content; Process sees the change and brings the rows along.
    scrollTweens_.Add(
        engine::DoAnchorPosY(*content, SCROLL_OFFSET - rowHeight * static_cast<float>(last), 0.6F)
            .SetEase(engine::Ease::InOutSine)
            .SetDelay(0.05F)
            .SetUpdate(true));
}

// Called on every resource change; an available major perk resets the noticed level to 0.
void BonusUpgradeDialog::RefreshNotice() {
    if (perkService_ != nullptr && perkService_->NextMajorUpgradeAvailable().available) {
        minorBoostLevelNoticed_ = 0;
    }
}

// Back from the shop (coins bought for a perk), the tapped perk's tooltip opens again.
void BonusUpgradeDialog::OnDialogClosed(Dialog& closed) {
    if (!IsActive() || &closed == this) {
        return;
    }
    // When the closed dialog had the same child as this one, that child is opened again here.
    if (Dialog* child = GetChildDialog(); child != nullptr && closed.GetChildDialog() == child) {
        GetUIManager()->OpenDialog(*child);
    }
    if (dynamic_cast<IShopDialog*>(&closed) != nullptr && returnToMinor_ != nullptr &&
        RowShowing(perkService_->GetPurchasedMinorPerkIndex()) != nullptr) {
        returnToMinor_->ForceDisplayMinor();
        // Cleared after use so that a later visit to the shop doesn't reopen it; if the row test
        // fails, the pointer is kept for the next close.
        returnToMinor_ = nullptr;
    }
}

void BonusUpgradeDialog::OnDestruct() {
    // The tween works on this dialog's content and the handlers capture this, so both go before
    // the base class tears down.
    scrollTweens_.Kill();
    subscriptions_.Clear();
    Dialog::OnDestruct();
}

}  // namespace game
