#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/records/OfferConfig.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "foundation/binding/Placeholders.h"
#include "foundation/contracts/shop/IOfferFacade.h"
#include "foundation/contracts/shop/IShopManager.h"
#include "persistence/records/ShopRequests.h"
#include "shop/offers/IOffer.h"
#include "shop/sandwich/ISandwichOfferFacade.h"

// The shop, store and offers services of the project composition not built yet, as do-nothing
// stand-ins with the lifecycle capabilities of their rows.
namespace game::pending {

// An offer kind whose rules are not built yet: never displayable, and a showing is logged.
class UnbuiltOffer final : public IOffer {
public:
    explicit UnbuiltOffer(OfferTypeId type) : type_(type) {}
    OfferTypeId OfferType() const override { return type_; }
    void ShowOffer() override {
        engine::log::Error("Offer " + EnumText(type_) + " is not built yet");
    }
    bool CanBeDisplayed() override { return false; }

private:
    OfferTypeId type_;
};
struct GameStartOffersService final : Placeholder<GameStartOffersService, WithAsyncInit> {};
// No sandwich offer runs yet: its window is closed.
struct SandwichOfferFacade final
    : Placeholder<SandwichOfferFacade, WithAsyncInit, Serves<ISandwichOfferFacade>> {
    bool IsOfferActive() override { return false; }
    double GetOfferSecondsLeft() override { return 0.0; }
    OfferTypeId CurrentOfferTypeId() override { return OfferTypeId::Unknown; }
};
struct SandwichOfferTimeService final : Placeholder<SandwichOfferTimeService> {};
struct SandwichOfferSaveService final : Placeholder<SandwichOfferSaveService> {};
struct SandwichOfferTypeService final : Placeholder<SandwichOfferTypeService> {};
struct SandwichOfferResetService final : Placeholder<SandwichOfferResetService> {};
using SandwichOfferInstaller =
    FeatureInstaller<SandwichOfferFacade, SandwichOfferTimeService, SandwichOfferSaveService,
                     SandwichOfferTypeService, SandwichOfferResetService>;
struct ShowSandwichOfferCommand final : Placeholder<ShowSandwichOfferCommand> {};

}  // namespace game::pending
