/*
 * Runs the choice of three packs. Opening clears the previous round, sets up the button, sticker
 * and timer, and shows the dialog only after the pooled cells for the sorted offer are placed.
 * Cells then move packs through TryAddReward and RemoveReward, which keep the selection slots, the
 * list of picks and the offered cells in step and finish with RefreshView. A generation number,
 * raised at each opening, lets a newer opening cancel an older one that is still waiting for
 * cells.
 */
#include "shop/offers/dialogs/resources/DailyResources3xOfferDialog.h"

#include <algorithm>
#include <string>
#include <utility>

#include "assets/pools/IUiPool.h"
#include "config/records/StoreProductConfig.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/items/IInventory.h"
#include "persistence/records/Resource.h"
#include "shop/buttons/ButtonMessage.h"
#include "shop/buttons/ResourceOfferShopButton.h"
#include "shop/offers/dialogs/resources/ResourceOfferRewardCell.h"
#include "shop/offers/ui/OfferStickerWidget.h"
#include "shop/offers/ui/OfferTimerWidget.h"

namespace game {

void DailyResources3xOfferDialog::Describe(engine::Schema<DailyResources3xOfferDialog>& s) {
    s.Base<OfferDialog>();
    s.Field("timerWidget", &DailyResources3xOfferDialog::timerWidget);
    s.Field("stickerWidget", &DailyResources3xOfferDialog::stickerWidget);
    s.Field("selectedText", &DailyResources3xOfferDialog::selectedText);
    s.Field("purchaseButton", &DailyResources3xOfferDialog::purchaseButton);
    s.Field("selectedCells", &DailyResources3xOfferDialog::selectedCells);
    s.Field("grid", &DailyResources3xOfferDialog::grid);
}

void DailyResources3xOfferDialog::InjectFrom(engine::IInstantiator& instantiator) {
    OfferDialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &DailyResources3xOfferDialog::ConstructResources);
}

void DailyResources3xOfferDialog::ConstructResources(IUiPool& uiPool, IInventory& inventory,
                                                     ILocalizationService& localizationService,
                                                     IUIManager& uiManager) {
    uiPool_ = &uiPool;
    inventory_ = &inventory;
    localizationService_ = &localizationService;
    uiManager_ = &uiManager;
}

void DailyResources3xOfferDialog::Open(const std::shared_ptr<const StoreProductConfig>& config) {
    OpenAsync(config).Forget();
}

// Takes the config by value, so the coroutine holds its own share of it instead of a reference to
// the caller's pointer.
engine::Task<void> DailyResources3xOfferDialog::OpenAsync(
    std::shared_ptr<const StoreProductConfig> config) {
    // Empties the picks first, so the RefreshView below shows a count of 0 and disables the button
    // before any cell arrives.
    Cleanup();
    const int generation = ++generation_;
    config_ = std::move(config);
    if (ResourceOfferShopButton* button = purchaseButton.Get()) {
        button->Setup(config_, [this](PurchaseResult result) { OnPurchase(result); }, {});
    }
    if (OfferStickerWidget* sticker = stickerWidget.Get()) {
        sticker->Setup(config_);
    }
    if (OfferTimerWidget* timer = timerWidget.Get()) {
        timer->Setup(kOffer);
        timer->Tick();
    }
    RefreshView();
    const engine::LifetimeWatch alive = Watch();
    const bool placed = co_await PopulateCells(generation);
    // Not placed means there was no pool or a newer opening took over; in the second case only the
    // newer run goes on to show the dialog.
    if (alive.Expired() || !placed) {
        co_return;
    }
    Dialog::Open();
}

void DailyResources3xOfferDialog::Update() {
    // Before the first opening there is no config, and the timer has not been set up.
    if (OfferTimerWidget* timer = timerWidget.Get(); timer != nullptr && config_) {
        timer->Tick();
    }
}

// Offered cells go back to the pool, but the selection slots belong to the template and are only
// emptied.
void DailyResources3xOfferDialog::Cleanup() {
    selectedRewards_.clear();
    for (const engine::Ref<ResourceOfferRewardCell>& cell : createdCells_) {
        if (ResourceOfferRewardCell* live = cell.Get(); live != nullptr && uiPool_) {
            uiPool_->PutComponent(live);
        }
    }
    createdCells_.clear();
    for (const engine::Ref<ResourceOfferRewardCell>& slot : selectedCells) {
        if (ResourceOfferRewardCell* live = slot.Get()) {
            live->Cleanup();
        }
    }
}

std::vector<OfferedResourcePack> DailyResources3xOfferDialog::OfferedPacks() const {
    if (!config_ || inventory_ == nullptr) {
        return {};
    }
    std::vector<OfferedResourcePack> packs = GatherableResourcePacks(*config_, *inventory_);
    const auto owned = [this](const OfferedResourcePack& pack) {
        const Resource* held = inventory_->GetResource(pack.Key());
        // A resource the player has no record of counts as 0 held, so it comes first among equal
        // amounts.
        return held == nullptr ? 0 : held->Amount();
    };
    // The lesser key is sorted first; the stable sort by amount below keeps its order among
    // equals. Take A with 500 (9 held), B with 100 (0 held) and C with 500 (2 held): this pass
    // gives B, C, A and the next C, A, B. Swapping the two would make the held count the main key.
    std::stable_sort(packs.begin(), packs.end(),
                     [&owned](const OfferedResourcePack& a, const OfferedResourcePack& b) {
                         return owned(a) < owned(b);
                     });
    std::stable_sort(packs.begin(), packs.end(),
                     [](const OfferedResourcePack& a, const OfferedResourcePack& b) {
                         return a.Amount() > b.Amount();
                     });
    // Cut after sorting, so the packs dropped are the last in display order: of ten, the first
    // eight stay.
    if (packs.size() > kMostOffered) {
        packs.resize(kMostOffered);
    }
    return packs;
}

engine::Task<bool> DailyResources3xOfferDialog::PopulateCells(int generation) {
    if (uiPool_ == nullptr) {
        co_return false;
    }
    IUiPool* pool = uiPool_;
    const engine::LifetimeWatch alive = Watch();
    // The loop keeps this list alive across its waits, so the offer is fixed once per run and
    // later inventory changes do not reorder it.
    for (const OfferedResourcePack& pack : OfferedPacks()) {
        ResourceOfferRewardCell* cell = co_await pool->TakeResourceOfferRewardCell();
        // Comes before the generation test, which reads a member and so needs a live dialog.
        if (alive.Expired()) {
            co_return false;
        }
        // A later OpenAsync has already cleaned up and begun its own fill. This run returns the
        // cell in hand; those it had placed went back in that Cleanup.
        if (generation != generation_) {
            if (cell != nullptr) {
                pool->PutComponent(cell);
            }
            co_return false;
        }
        // The pack is skipped and the run still counts as placed, so the dialog can open with
        // fewer cells than packs.
        if (cell == nullptr) {
            engine::log::Error("[DailyResources3xOfferDialog] No offered cell for a pack");
            continue;
        }
        cell->isSelectedCell = false;
        cell->Init(*this);
        cell->Setup(pack);
        if (engine::Transform* parent = grid.Get()) {
            cell->transform()->SetParent(parent, false);
        }
        cell->transform()->SetLocalScale(engine::Vector3::one);
        createdCells_.emplace_back(cell);
    }
    // The slots are linked to the dialog only at the end, after the last wait, so a cancelled run
    // never reaches them.
    for (const engine::Ref<ResourceOfferRewardCell>& slot : selectedCells) {
        if (ResourceOfferRewardCell* live = slot.Get()) {
            live->Init(*this);
        }
    }
    co_return true;
}

// Must follow each change to the picks. The button is enabled at exactly three: two picks leave it
// disabled, the third enables it.
void DailyResources3xOfferDialog::RefreshView() {
    if (engine::Text* text = selectedText.Get(); text != nullptr && localizationService_) {
        text->SetText(localizationService_->GetLocalizedString(
            "SELECTED_COUNT", {std::to_string(selectedRewards_.size())}));
    }
    if (ResourceOfferShopButton* button = purchaseButton.Get()) {
        button->SetEnabled(selectedRewards_.size() == kPicks);
    }
}

// Fills the first empty slot but appends to the picks, so the two orders can differ. With A, B, C
// picked, giving back A and then adding D puts D in the first slot while the picks read B, C, D.
// With no empty slot it returns false and changes nothing.
bool DailyResources3xOfferDialog::TryAddReward(const OfferedResourcePack& pack) {
    for (const engine::Ref<ResourceOfferRewardCell>& slot : selectedCells) {
        ResourceOfferRewardCell* live = slot.Get();
        if (live != nullptr && live->IsEmpty()) {
            live->Setup(pack);
            selectedRewards_.push_back(pack);
            RefreshView();
            return true;
        }
    }
    return false;
}

// Takes out one matching pick and refills one matching cell, so of two equal packs only one goes
// back. The argument must not refer into the picks, because the erase shifts them before the cells
// are compared with it.
void DailyResources3xOfferDialog::RemoveReward(const OfferedResourcePack& pack) {
    const auto picked = std::find(selectedRewards_.begin(), selectedRewards_.end(), pack);
    if (picked != selectedRewards_.end()) {
        selectedRewards_.erase(picked);
    }
    for (const engine::Ref<ResourceOfferRewardCell>& cell : createdCells_) {
        ResourceOfferRewardCell* live = cell.Get();
        if (live != nullptr && live->IsEmpty() && live->CachedPack() == pack) {
            live->Setup(pack);
            break;
        }
    }
    RefreshView();
}

// Pops the offered cells that still exist, emptied ones included; the selection slots stay still.
void DailyResources3xOfferDialog::ShowHint() {
    for (const engine::Ref<ResourceOfferRewardCell>& cell : createdCells_) {
        if (ResourceOfferRewardCell* live = cell.Get()) {
            live->Pop();
        }
    }
    ShowButtonMessage(uiManager_, *this, "SELECT_RESOURCE_FROM_LIST");
}

}  // namespace game
