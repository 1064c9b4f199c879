#pragma once

#include <memory>

#include "engine/di/Declarations.h"
#include "engine/di/Instantiator.h"
#include "foundation/contracts/config/StoreProductTypeId.h"
#include "foundation/contracts/shop/IStorePurchaseHandler.h"

namespace game {

// Makes the store's handlers and reset actions in the store's container, so they receive its
// services.
class IStoreFactory {
public:
    virtual ~IStoreFactory() = default;
    template <typename T>
    std::unique_ptr<T> Create() {
        return Instantiator().Instantiate<T>();
    }
    // Throws "Add <b>{type}</b> to StoreFactory" for a product without a handler class.
    virtual std::unique_ptr<IStorePurchaseHandler> CreatePurchaseHandler(
        StoreProductTypeId type) = 0;

protected:
    virtual engine::IInstantiator& Instantiator() = 0;
};

class StoreFactory final : public IStoreFactory {
public:
    using Deps = engine::Deps<engine::IInstantiator>;
    using Contracts = engine::Contracts<IStoreFactory>;

    explicit StoreFactory(engine::IInstantiator& instantiator) : instantiator_(instantiator) {}

    std::unique_ptr<IStorePurchaseHandler> CreatePurchaseHandler(StoreProductTypeId type) override;

protected:
    engine::IInstantiator& Instantiator() override { return instantiator_; }

private:
    engine::IInstantiator& instantiator_;
};

}  // namespace game
