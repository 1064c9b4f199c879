#pragma once

#include <cstddef>
#include <memory>

#include "config/remote/OfferTypeId.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "shop/offers/ui/OfferDialog.h"

namespace engine {
class GridLayoutGroup;
}  // namespace engine

namespace game {

class LimitedOfferDialogLayout;
class OfferPurchaseButton;
class OfferRewardsGridWidget;
class OfferStickerWidget;
class OfferTimerWidget;
class StoreProductConfig;

// A limited offer's dialog: its product's rewards, sticker, countdown and buy button. The kinds
// differ only in their offer type and template. The widgets are the dialog's own fields, or,
// where those are unset, the shared layout's.
class AbstractLimitedOfferDialog : public OfferDialog {
public:
    static constexpr std::size_t kRewardsInThreeColumns = 6;

    engine::Ref<LimitedOfferDialogLayout> layout;  // set in the template
    engine::Ref<OfferPurchaseButton> purchaseButton;
    engine::Ref<OfferStickerWidget> stickerWidget;
    engine::Ref<OfferRewardsGridWidget> rewardsGridWidget;
    engine::Ref<OfferTimerWidget> timerWidget;
    engine::Ref<engine::GridLayoutGroup> gridLayoutGroup;

    static void Describe(engine::Schema<AbstractLimitedOfferDialog>& s);

    // Sets the dialog up for the product and opens it. A run that ends while it is open keeps
    // it open, its timer at zero and its button usable.
    void Open(std::shared_ptr<const StoreProductConfig> config);
    using OfferDialog::Open;

    // 3 columns for up to 6 rewards, else 4.
    static int ColumnCount(std::size_t rewards) {
        return rewards <= kRewardsInThreeColumns ? 3 : 4;
    }

private:
    void TakeLayoutWidgets();
};

// A kind's dialog: nothing but its offer type.
template <typename Self, int Kind>
class LimitedOfferDialogOf : public AbstractLimitedOfferDialog {
public:
    static void Describe(engine::Schema<Self>& s) { s.template Base<AbstractLimitedOfferDialog>(); }
    OfferTypeId OfferType() const override { return static_cast<OfferTypeId>(Kind); }
};

}  // namespace game
