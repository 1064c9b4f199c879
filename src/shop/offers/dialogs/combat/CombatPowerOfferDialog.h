#pragma once

#include "config/remote/OfferTypeId.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "shop/offers/dialogs/PagedOfferDialog.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class ILocalizationService;
class IOfferServices;
class IUIManager;

// The combat-power packs not bought yet, one per page, under a header saying why the offer
// shows: materials short in the inventory, else combat power.
class CombatPowerOfferDialog final : public PagedOfferDialog {
public:
    static constexpr OfferTypeId kOffer{4};

    engine::Ref<engine::Text> headerText;  // set in the template

    static void Describe(engine::Schema<CombatPowerOfferDialog>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructCombatPower(IOfferServices& offers, ILocalizationService& localizationService,
                              IUIManager& uiManager);

    OfferTypeId OfferType() const override { return kOffer; }

protected:
    void BeforeOpenPages() override;

private:
    ILocalizationService* localizationService_ = nullptr;
    IUIManager* uiManager_ = nullptr;
};

}  // namespace game
