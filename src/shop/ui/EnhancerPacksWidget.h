#pragma once

#include <functional>

#include "assets/pools/IPoolable.h"
#include "config/remote/OfferTypeId.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"
#include "ui/core/Widget.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class EnhancerPackButton;
class IConfigsService;
class IOfferFacade;
class IOfferServices;
class IStoreFacade;
class IUiPool;

// One enhancer column: the first product of its offer not yet bought. Buying it brings the
// next one with its appear clip; with every product bought the column stays empty.
class EnhancerPacksWidget final : public Widget, public IPoolable {
public:
    engine::Ref<engine::Transform> content;  // set in the template; else this object

    static void Describe(engine::Schema<EnhancerPacksWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructColumn(IUiPool& uiPool, IConfigsService& configsService,
                         IOfferFacade& offerFacade, IOfferServices& offerServices,
                         IStoreFacade& storeFacade);

    engine::Task<void> Setup(OfferTypeId offerTypeId, std::function<void()> onPurchase);
    void Cleanup();

    OfferTypeId OfferType() const { return offerTypeId_; }
    EnhancerPackButton* PackButton() const { return enhancerPackButton_; }

private:
    // The button made, or none.
    engine::Task<EnhancerPackButton*> PackRoutine();
    engine::Task<void> ReplaceBoughtPack();
    void OnPackPurchased();

    IUiPool* uiPool_ = nullptr;
    IConfigsService* configs_ = nullptr;
    IOfferFacade* offers_ = nullptr;
    IOfferServices* offerServices_ = nullptr;
    IStoreFacade* store_ = nullptr;
    OfferTypeId offerTypeId_ = OfferTypeId::Unknown;
    std::function<void()> onPurchase_;
    EnhancerPackButton* enhancerPackButton_ = nullptr;
    // Each fill's number: a fill overtaken by a later one puts its button back.
    int fill_ = 0;
};

}  // namespace game
