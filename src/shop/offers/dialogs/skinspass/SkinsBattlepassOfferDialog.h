/*
 * Declares the dialog that offers a skin's premium column and the widget that lists what the
 * column pays. The dialog's Open hands the column to the widget, which then fills itself with
 * pooled cells over time. Both receive their services through InjectFrom and Construct, and their
 * service pointers are null until then.
 */
#pragma once

#include <memory>
#include <vector>

#include "config/balance/SkinTypeId.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"
#include "liveops/skinspass/ui/SkinsBattlepassPreviewSlot.h"
#include "shop/offers/ui/OfferDialog.h"
#include "ui/core/Widget.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace game {

class IConfigsService;
class ILocalizationService;
class IUiPool;
class OfferPurchaseButton;
class OfferStickerWidget;
class RewardPackWidget;
class SkinPreview;
class SkinsBattlepassColumnConfig;
class StoreProductConfig;

// Everything a skin's premium column pays, merged per resource and random-material key.
class SkinsBattlepassOfferRewardsGridWidget final : public Widget {
public:
    // Parent of the reward cells; when it is unset, cells are still taken and filled but keep the
    // parent they came with.
    engine::Ref<engine::Transform> content;

    static void Describe(engine::Schema<SkinsBattlepassOfferRewardsGridWidget>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    using Widget::Construct;
    // The using line above keeps Widget's own Construct visible, which this overload would
    // otherwise hide.
    void Construct(IUiPool& uiPool);

    engine::Task<void> Setup(std::shared_ptr<const SkinsBattlepassColumnConfig> column);
    // Grows while Setup runs, so it can be shorter than the merged reward list until that task is
    // done.
    const std::vector<RewardPackWidget*>& Cells() const { return cells_; }

private:
    IUiPool* uiPool_ = nullptr;
    // Borrowed from the pool and handed back by the next Setup; the widget does not delete them.
    std::vector<RewardPackWidget*> cells_;
};

// Offer 41: a page's outfit, with the premium skin's name and its column's rewards; any
// purchase result closes it.
class SkinsBattlepassOfferDialog final : public OfferDialog {
public:
    // Besides being the dialog's offer type, it is what the grid passes to the pool when it takes
    // a reward cell.
    static constexpr OfferTypeId kOffer{41};

    engine::Ref<OfferPurchaseButton> purchaseButton;
    engine::Ref<OfferStickerWidget> stickerWidget;
    engine::Ref<SkinsBattlepassOfferRewardsGridWidget> rewardGrid;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Text> skinNameText;
    engine::Ref<engine::Transform> previewParent;

    static void Describe(engine::Schema<SkinsBattlepassOfferDialog>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ILocalizationService& localizationService, IConfigsService& configsService,
                   IUiPool& uiPool);

    OfferTypeId OfferType() const override { return kOffer; }
    using Dialog::Open;
    // An overload beside the inherited Open(), which shows the dialog without filling in a skin or
    // product.
    void Open(SkinTypeId skin, std::shared_ptr<const StoreProductConfig> product);
    SkinTypeId Skin() const { return skin_; }
    SkinPreview* Preview() const { return preview_.Preview(); }

protected:
    void OnDisable() override;

private:
    ILocalizationService* localization_ = nullptr;
    IConfigsService* configs_ = nullptr;
    IUiPool* uiPool_ = nullptr;
    SkinsBattlepassPreviewSlot preview_;
    // Unknown until the first Open with a skin.
    SkinTypeId skin_ = SkinTypeId::Unknown;
};

}  // namespace game
