#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace engine {
class GridLayoutGroup;
}  // namespace engine

namespace game {

class Button;
class OfferPurchaseButton;
class OfferRewardsGridWidget;
class OfferStickerWidget;
class OfferTimerWidget;

// The widgets of the one layout the limited offers' dialogs share: each kind's dialog places
// the layout and takes its widgets from here.
class LimitedOfferDialogLayout final : public engine::Component {
public:
    engine::Ref<Button> closeButton;  // set in the template
    engine::Ref<OfferPurchaseButton> purchaseButton;
    engine::Ref<OfferStickerWidget> stickerWidget;
    engine::Ref<OfferRewardsGridWidget> rewardsGridWidget;
    engine::Ref<OfferTimerWidget> timerWidget;
    engine::Ref<engine::GridLayoutGroup> gridLayoutGroup;

    static void Describe(engine::Schema<LimitedOfferDialogLayout>& s);
};

}  // namespace game
