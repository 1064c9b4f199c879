/*
 * Runs the choice of one pack: opening clears the last choice, then fills a grid with pooled
 * choice cells while the dialog shows. A choice cell offers its pack through TryAddReward, which
 * records it, shows it in the large cell and enables buying; the large cell gives it back through
 * RemoveReward, which undoes all of that. The emptied choice cells keep their cached pack, and
 * that is how the dialog knows which one to refill. Injection must have supplied the pool before
 * opening, or no choice cells appear.
 */
#include "shop/offers/dialogs/resources/DailyResources1xOfferDialog.h"

#include <algorithm>
#include <utility>

#include "assets/pools/IUiPool.h"
#include "config/records/StoreProductConfig.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "shop/buttons/ButtonMessage.h"
#include "shop/offers/dialogs/resources/DailyResourceOfferRewardCell.h"
#include "shop/offers/dialogs/resources/DailyResources1xOfferPurchaseButton.h"
#include "shop/offers/ui/OfferStickerWidget.h"

namespace game {

void DailyResources1xOfferDialog::Describe(engine::Schema<DailyResources1xOfferDialog>& s) {
    s.Base<OfferDialog>();
    s.Field("selectResourcesInfo", &DailyResources1xOfferDialog::selectResourcesInfo);
    s.Field("selectionCellsHolder", &DailyResources1xOfferDialog::selectionCellsHolder);
    s.Field("selectedRewardCell", &DailyResources1xOfferDialog::selectedRewardCell);
    s.Field("stickerWidget", &DailyResources1xOfferDialog::stickerWidget);
    s.Field("purchaseButton", &DailyResources1xOfferDialog::purchaseButton);
}

void DailyResources1xOfferDialog::InjectFrom(engine::IInstantiator& instantiator) {
    OfferDialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &DailyResources1xOfferDialog::ConstructDaily);
}

void DailyResources1xOfferDialog::ConstructDaily(IUiPool& uiPool,
                                                 ILocalizationService& localizationService,
                                                 IUIManager& uiManager) {
    uiPool_ = &uiPool;
    localizationService_ = &localizationService;
    uiManager_ = &uiManager;
}

void DailyResources1xOfferDialog::Open(
    const std::shared_ptr<const StoreProductConfig>& productConfig,
    const std::vector<OfferedResourcePack>& rewards) {
    productConfig_ = productConfig;
    rewards_ = rewards;
    if (DailyResources1xOfferPurchaseButton* button = purchaseButton.Get()) {
        button->Setup(productConfig, [this](PurchaseResult result) { OnPurchase(result); }, {});
    }
    if (OfferStickerWidget* sticker = stickerWidget.Get()) {
        sticker->Setup(productConfig);
    }
    if (engine::Text* info = selectResourcesInfo.Get(); info != nullptr && localizationService_) {
        info->SetText(DailyResources1xOfferPurchaseButton::SelectCountText(*localizationService_));
    }
    // The large cell needs its dialog before ClearCell, which resets the choice through that
    // pointer. Without a large cell the choice is reset directly.
    if (DailyResourceOfferRewardCell* large = selectedRewardCell.Get()) {
        large->Setup(*this);
        large->ClearCell();
    } else {
        ClearSelectedRewardCell();
    }
    // Not awaited: the dialog opens without waiting for the cells, and those still to come are
    // added as the pool delivers them. The raised number makes a fill left over from an earlier
    // opening stop.
    FillCells(++fillGeneration_).Forget();
    Dialog::Open();
}

// Puts back the cells that still exist and forgets the rest. The large cell is not in this list,
// so it stays with the dialog.
void DailyResources1xOfferDialog::ReturnCells() {
    for (const engine::Ref<DailyResourceOfferRewardCell>& cell : createdCells_) {
        if (DailyResourceOfferRewardCell* live = cell.Get(); live != nullptr && uiPool_) {
            uiPool_->PutComponent(live);
        }
    }
    createdCells_.clear();
}

engine::Task<void> DailyResources1xOfferDialog::FillCells(int generation) {
    ReturnCells();
    if (uiPool_ == nullptr) {
        co_return;
    }
    // The dialog may be destroyed while a cell is awaited, so this is checked after each wait
    // before a member is read.
    const engine::LifetimeWatch alive = Watch();
    IUiPool* pool = uiPool_;
    // A local copy, because another Open can replace rewards_ while this loop is suspended.
    std::vector<OfferedResourcePack> ordered = rewards_;
    // Stable, so packs of equal amount keep the order they came in: amounts 100, 500, 100 become
    // 500, 100, 100 with the first 100 still ahead of the second.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const OfferedResourcePack& a, const OfferedResourcePack& b) {
                         return a.Amount() > b.Amount();
                     });
    for (const OfferedResourcePack& pack : ordered) {
        DailyResourceOfferRewardCell* cell = co_await pool->TakeDailyResourceOfferRewardCell();
        if (alive.Expired()) {
            co_return;
        }
        // A newer Open has taken over. If run 1 resumes after run 2 has begun, it sees 1 against
        // 2, returns the cell it just received and stops, so the grid does not get both sets.
        if (generation != fillGeneration_) {
            if (cell != nullptr) {
                pool->PutComponent(cell);
            }
            co_return;
        }
        // A missing cell costs only its own pack; the rest are still placed.
        if (cell == nullptr) {
            engine::log::Error("[DailyResources1xOfferDialog] No choice cell for a pack");
            continue;
        }
        if (engine::Transform* holder = selectionCellsHolder.Get()) {
            cell->transform()->SetParent(holder, false);
        }
        cell->transform()->SetLocalScale(engine::Vector3::one);
        // Marks it as a choice cell, so that emptying it greys the widget instead of hiding it.
        cell->isSelectedCell = false;
        cell->Setup(*this);
        cell->Setup(pack);
        createdCells_.emplace_back(cell);
    }
}

// Prefers the large cell when it is empty, whatever the pack. Otherwise looks for an emptied
// choice cell that last held this very pack; null if neither exists.
DailyResourceOfferRewardCell* DailyResources1xOfferDialog::GetEmptyCell(
    const OfferedResourcePack& pack) {
    if (DailyResourceOfferRewardCell* large = selectedRewardCell.Get();
        large != nullptr && large->IsEmpty()) {
        return large;
    }
    for (const engine::Ref<DailyResourceOfferRewardCell>& cell : createdCells_) {
        DailyResourceOfferRewardCell* live = cell.Get();
        if (live != nullptr && live->IsEmpty() && live->CachedPack() == pack) {
            return live;
        }
    }
    return nullptr;
}

// Never refuses: a second pack replaces the first. With A in the large cell and B offered from a
// cell that is still full, GetEmptyCell finds nothing, so the large cell is set to B and A's
// greyed cell gets its pack back.
bool DailyResources1xOfferDialog::TryAddReward(const OfferedResourcePack& pack) {
    selectedReward_ = pack;
    SetBuyable(true);
    if (DailyResourceOfferRewardCell* empty = GetEmptyCell(pack)) {
        empty->Setup(pack);
        return true;
    }
    if (DailyResourceOfferRewardCell* large = selectedRewardCell.Get()) {
        large->Setup(pack);
    }
    for (const engine::Ref<DailyResourceOfferRewardCell>& cell : createdCells_) {
        DailyResourceOfferRewardCell* live = cell.Get();
        if (live != nullptr && live->IsEmpty() && live->CachedPack()) {
            live->Setup(*live->CachedPack());
        }
    }
    return true;
}

// The choice is reset before the pack is compared, so the argument must not be a reference to
// SelectedReward(). Only the first matching cell is refilled.
void DailyResources1xOfferDialog::RemoveReward(const OfferedResourcePack& pack) {
    ClearSelectedRewardCell();
    for (const engine::Ref<DailyResourceOfferRewardCell>& cell : createdCells_) {
        DailyResourceOfferRewardCell* live = cell.Get();
        if (live != nullptr && live->IsEmpty() && live->CachedPack() == pack) {
            live->Setup(pack);
            return;
        }
    }
}

void DailyResources1xOfferDialog::ShowHint() {
    for (const engine::Ref<DailyResourceOfferRewardCell>& cell : createdCells_) {
        if (DailyResourceOfferRewardCell* live = cell.Get()) {
            live->Pop();
        }
    }
    ShowButtonMessage(uiManager_, *this, "SELECT_RESOURCE_FROM_LIST");
}

void DailyResources1xOfferDialog::ClearSelectedRewardCell() {
    selectedReward_.reset();
    SetBuyable(false);
}

// Only sets the button's flag; a disabled button still takes taps and answers them with the select
// message.
void DailyResources1xOfferDialog::SetBuyable(bool buyable) {
    if (DailyResources1xOfferPurchaseButton* button = purchaseButton.Get()) {
        button->SetEnabled(buyable);
    }
}

}  // namespace game
