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
#include "foundation/contracts/shop/IShopCrateManager.h"
#include "foundation/contracts/shop/IShopManager.h"
#include "persistence/records/ShopRequests.h"
#include "shop/crates/CrateView.h"
#include "shop/crates/IShopCrateFactory.h"
#include "shop/offers/IOffer.h"
#include "shop/sandwich/ISandwichOfferFacade.h"

// The shop, store and offers services of the project composition not built yet, as do-nothing
// stand-ins with the lifecycle capabilities of their rows.
namespace game::pending {

// The crates are not rolled yet: no pity counter to fill, and a handed request opens without
// items (logged), so the crate dialog still plays it.
struct ShopCrateManager final : Placeholder<ShopCrateManager, Serves<IShopCrateManager>> {
    void Initialize() override {}
    void HandleCratePurchasing(const CratePurchaseData* data) override {
        if (data == nullptr) {
            return;
        }
        engine::log::Info("[Crates] Crates are not rolled yet: " + std::to_string(data->count) +
                          " of type " + std::to_string(static_cast<int>(data->crateType)) +
                          " open empty");
        cratePurchased.Raise(*data, {});
    }
    engine::Event<const CratePurchaseData&, const OpenedItems&>& OnCratePurchased() override {
        return cratePurchased;
    }
    engine::Event<const CratePurchaseData&, const OpenedItems&> cratePurchased;
};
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

// Scene services.
// No crate models yet: each crate is a bare model that opens at once.
struct ShopCrateFactory final : Placeholder<ShopCrateFactory, Serves<IShopCrateFactory>> {
    using Deps = engine::Deps<engine::World>;
    explicit ShopCrateFactory(engine::World& world) : world_(world) {}
    CrateView* CreateCrate(CrateType type) override {
        engine::GameObject* crate =
            world_.CreateGameObject("Crate" + std::to_string(static_cast<int>(type)));
        return crate->AddComponent<CrateView>();
    }

private:
    engine::World& world_;
};

}  // namespace game::pending
