#pragma once

#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "shop/ExpandableOfferButton.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class ILocalizationService;
class ISandwichOfferFacade;

// The sandwich offer's HUD entry: the window's time left, with the expiry label in its last
// two hours; it goes once the current kind can no longer be displayed.
class ExpandableSandwichOfferButton final : public ExpandableOfferButton {
public:
    static constexpr std::int64_t kExpireLabelBelowSeconds = 7201;

    engine::Ref<engine::Text> timerText;  // set in the template

    static void Describe(engine::Schema<ExpandableSandwichOfferButton>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructSandwich(ISandwichOfferFacade& sandwichOfferFacade,
                           ILocalizationService& localizationService, IOfferFacade& offerFacade);

    void Tick() override;
    bool ShouldShowExpireLabel() const override;

private:
    ISandwichOfferFacade* sandwich_ = nullptr;
    ILocalizationService* localization_ = nullptr;
    IOfferFacade* offers_ = nullptr;
};

}  // namespace game
