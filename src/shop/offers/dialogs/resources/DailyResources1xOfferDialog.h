/*
 * Holds the state of the one-pack choice: the product and packs given at the last opening, the
 * pack chosen, if there is one, and the cells borrowed from the pool. Cells call the public add,
 * remove, hint and clear methods, while filling and returning cells stay private. The chosen pack
 * and the buy button's state are changed together, so a choice exists exactly when buying was last
 * enabled.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "config/remote/OfferTypeId.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"
#include "shop/offers/dialogs/resources/OfferedResourcePack.h"
#include "shop/offers/ui/OfferDialog.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace game {

class DailyResourceOfferRewardCell;
class DailyResources1xOfferPurchaseButton;
class ILocalizationService;
class IUIManager;
class IUiPool;
class OfferStickerWidget;
class StoreProductConfig;

// The one-pack daily offer: the gatherable packs as choice cells, largest first; the one
// chosen shows in the large cell, and only then can it be bought.
class DailyResources1xOfferDialog final : public OfferDialog {
public:
    static constexpr OfferTypeId kOffer{10};

    // Set in the template.
    engine::Ref<engine::Text> selectResourcesInfo;
    engine::Ref<engine::Transform> selectionCellsHolder;
    engine::Ref<DailyResourceOfferRewardCell> selectedRewardCell;
    engine::Ref<OfferStickerWidget> stickerWidget;
    engine::Ref<DailyResources1xOfferPurchaseButton> purchaseButton;

    static void Describe(engine::Schema<DailyResources1xOfferDialog>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructDaily(IUiPool& uiPool, ILocalizationService& localizationService,
                        IUIManager& uiManager);

    OfferTypeId OfferType() const override { return kOffer; }

    void Open(const std::shared_ptr<const StoreProductConfig>& productConfig,
              const std::vector<OfferedResourcePack>& rewards);
    // Returns true on every path, since a new pack takes the place of the old one.
    bool TryAddReward(const OfferedResourcePack& pack);
    void RemoveReward(const OfferedResourcePack& pack);
    void ShowHint();
    void ClearSelectedRewardCell();
    // The cell is still owned elsewhere; null means that no empty cell suits the pack.
    DailyResourceOfferRewardCell* GetEmptyCell(const OfferedResourcePack& pack);

    // Empty until a pack is chosen, and again after it is given back or the dialog is reopened.
    const std::optional<OfferedResourcePack>& SelectedReward() const { return selectedReward_; }
    const std::vector<engine::Ref<DailyResourceOfferRewardCell>>& CreatedCells() const {
        return createdCells_;
    }
    // The product on sale since the last opening.
    const StoreProductConfig* Product() const { return productConfig_.get(); }

private:
    engine::Task<void> FillCells(int generation);
    void ReturnCells();
    void SetBuyable(bool buyable);

    IUiPool* uiPool_ = nullptr;
    ILocalizationService* localizationService_ = nullptr;
    IUIManager* uiManager_ = nullptr;
    std::shared_ptr<const StoreProductConfig> productConfig_;
    // Kept in the order given to Open; FillCells sorts its own copy.
    std::vector<OfferedResourcePack> rewards_;
    std::optional<OfferedResourcePack> selectedReward_;
    // Choice cells on loan from the pool, without the large cell. They go back when the next fill
    // starts.
    std::vector<engine::Ref<DailyResourceOfferRewardCell>> createdCells_;
    // Number of the latest fill. A fill that wakes with a different number is out of date and must
    // add nothing.
    int fillGeneration_ = 0;
};

}  // namespace game
