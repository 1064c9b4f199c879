#pragma once

#include "config/remote/OfferTypeId.h"
#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/StoreProductTypeId.h"
#include "ui/core/Widget.h"

namespace game {

class Button;
class IInventory;
class IOfferFacade;
class IStoreFacade;
class IZombieNestsCoreFacade;
class IZombieNestsGameplayServices;

// The mutagen a nest run takes home: collected over total when the run is not won; in a won
// run the collected amount with the boosted one beside the boost offer, or only the boosted
// amount once the player owns a booster (also the moment one is bought here).
class ZombieNestsResultMutagenWidget final : public Widget {
public:
    static constexpr const char* kBoosterKey = "MutagenBooster";
    // The boosters' offer kind, by its configured number.
    static constexpr OfferTypeId kBoostersOffer{42};

    // Set in the scene.
    engine::Ref<engine::GameObject> defaultState;
    engine::Ref<engine::GameObject> defaultStateItemsParent;
    engine::Ref<engine::GameObject> boostedStateItemsParent;
    engine::Ref<engine::GameObject> incompleteState;
    engine::Ref<engine::GameObject> multiplierSticker;
    engine::Ref<engine::GameObject> boostMutagenButtonParent;
    engine::Ref<engine::Text> collectedMutagenText;
    engine::Ref<engine::Text> multipliedMutagenText;
    engine::Ref<engine::Text> boostedMutagenText;
    engine::Ref<engine::Text> incompleteStateMutagenText;
    engine::Ref<Button> boostMutagenButton;

    static void Describe(engine::Schema<ZombieNestsResultMutagenWidget>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    using Widget::Construct;
    void Construct(IZombieNestsCoreFacade& core, IZombieNestsGameplayServices& gameplay,
                   IOfferFacade& offers, IInventory& inventory, IStoreFacade& store);

    void Setup();

protected:
    void OnEnable() override;
    void OnDisable() override { subscriptions_.Clear(); }

private:
    void ShowDefault();
    void ShowBoosted();
    void OnPurchased(StoreProductTypeId product);
    int Level();

    IZombieNestsCoreFacade* core_ = nullptr;
    IZombieNestsGameplayServices* gameplay_ = nullptr;
    IOfferFacade* offers_ = nullptr;
    IInventory* inventory_ = nullptr;
    IStoreFacade* store_ = nullptr;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
