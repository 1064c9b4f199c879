#pragma once

#include "config/records/SpriteAddress.h"
#include "config/remote/OfferTypeId.h"
#include "engine/animation/ClipTransition.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/nests/IMutagenBurstTarget.h"
#include "ui/core/Button.h"

namespace engine {
class AnimationPlayer;
class GameObject;
class Image;
}  // namespace engine

namespace game {

class IOfferFacade;
class IStoreFacade;
class IZombieNestsCoreFacade;
enum class StoreProductTypeId;

// The nests map's piggy-bank button: a dot for unseen progress, a shining full piggy while a
// bank is full, a press that shows the piggy-bank offer, and a pop for the mutagen landing on it.
class ZombieNestsPiggyBankButton final : public Button, public IMutagenBurstTarget {
public:
    static constexpr OfferTypeId kPiggyBankOffer{43};

    engine::Ref<engine::GameObject> notification;  // set in the scene
    engine::Ref<engine::GameObject> shine;
    engine::Ref<engine::Image> icon;
    SpriteAddress skinnyPiggySprite;
    SpriteAddress fullPiggySprite;
    engine::Ref<engine::AnimationPlayer> animationPlayer;
    engine::ClipTransition shineClip;

    static void Describe(engine::Schema<ZombieNestsPiggyBankButton>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IOfferFacade& offerFacade, IZombieNestsCoreFacade& core, IStoreFacade& store);

    void CheckForNotification();
    // Shows the offer and hides the dot; the click event is not raised.
    void ClickPerformed() override;
    // A pop for each landing mutagen icon.
    void OnCollectedMutagen() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnProductPurchased(StoreProductTypeId product);

    IOfferFacade* offers_ = nullptr;
    IZombieNestsCoreFacade* core_ = nullptr;
    IStoreFacade* store_ = nullptr;
    engine::ScopedSubscription purchased_;
};

}  // namespace game
