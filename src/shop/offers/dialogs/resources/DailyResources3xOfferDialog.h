#pragma once

#include <memory>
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

class IInventory;
class ILocalizationService;
class IUIManager;
class IUiPool;
class OfferStickerWidget;
class OfferTimerWidget;
class ResourceOfferRewardCell;
class ResourceOfferShopButton;
class StoreProductConfig;

// Three packs bought together: up to eight gatherable packs are offered, largest first and,
// among equals, those the player holds least first; the player moves three into the selection
// slots. The picks, in the order made, are what the purchase carries and grants.
class DailyResources3xOfferDialog final : public OfferDialog {
public:
    static constexpr OfferTypeId kOffer{11};
    static constexpr std::size_t kMostOffered = 8;
    static constexpr std::size_t kPicks = 3;

    // Set in the template.
    engine::Ref<OfferTimerWidget> timerWidget;
    engine::Ref<OfferStickerWidget> stickerWidget;
    engine::Ref<engine::Text> selectedText;
    engine::Ref<ResourceOfferShopButton> purchaseButton;
    std::vector<engine::Ref<ResourceOfferRewardCell>> selectedCells;
    engine::Ref<engine::Transform> grid;

    static void Describe(engine::Schema<DailyResources3xOfferDialog>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructResources(IUiPool& uiPool, IInventory& inventory,
                            ILocalizationService& localizationService, IUIManager& uiManager);

    OfferTypeId OfferType() const override { return kOffer; }

    // Starts setting up; the dialog opens once its offered cells are in place.
    void Open(const std::shared_ptr<const StoreProductConfig>& config);
    engine::Task<void> OpenAsync(std::shared_ptr<const StoreProductConfig> config);

    bool TryAddReward(const OfferedResourcePack& pack);
    void RemoveReward(const OfferedResourcePack& pack);
    void ShowHint();
    const std::vector<OfferedResourcePack>& GetSelectedRewards() const { return selectedRewards_; }
    const std::vector<engine::Ref<ResourceOfferRewardCell>>& CreatedCells() const {
        return createdCells_;
    }
    const StoreProductConfig* Product() const { return config_.get(); }

protected:
    // The run's time left, rewritten each frame while the dialog shows.
    void Update() override;

private:
    void Cleanup();
    void RefreshView();
    // The offered packs in display order.
    std::vector<OfferedResourcePack> OfferedPacks() const;
    engine::Task<bool> PopulateCells(int generation);

    IUiPool* uiPool_ = nullptr;
    IInventory* inventory_ = nullptr;
    ILocalizationService* localizationService_ = nullptr;
    IUIManager* uiManager_ = nullptr;
    std::shared_ptr<const StoreProductConfig> config_;
    std::vector<OfferedResourcePack> selectedRewards_;
    std::vector<engine::Ref<ResourceOfferRewardCell>> createdCells_;
    int generation_ = 0;
};

}  // namespace game
