/*
 * Sends one burst of effects from a world point: the scene's particle effect at that point, then
 * two icon flights, one to each button. PlayAll runs the three steps for every completion entry
 * point, and PlayOnAutoCompletion finds its own start instead of being given one. FlyTo turns a
 * target and an amount into a request for the injected particle burst service, with a speed that
 * FlightSpeed works out from the current canvas size.
 */
#include "nests/ui/ZombieNestsAreaParticleBurst.h"

#include <utility>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/contracts/audiofx/IParticleBurstRequests.h"
#include "foundation/contracts/nests/IMutagenBurstTarget.h"

namespace game {

void ZombieNestsAreaParticleBurst::Describe(engine::Schema<ZombieNestsAreaParticleBurst>& s) {
    using B = ZombieNestsAreaParticleBurst;
    s.Field("autoCompleteParticlesStartPoint", &B::autoCompleteParticlesStartPoint);
    s.Field("burstVfx", &B::burstVfx);
    s.Field("skinsBattlepassOpenButton", &B::skinsBattlepassOpenButton);
    s.Field("piggyBankButton", &B::piggyBankButton);
}

void ZombieNestsAreaParticleBurst::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &ZombieNestsAreaParticleBurst::Construct);
}

void ZombieNestsAreaParticleBurst::Construct(IParticleBurstRequests& particleBurst) {
    particleBurst_ = &particleBurst;
}

void ZombieNestsAreaParticleBurst::PlayOnAutoCompletion() {
    // Without a start point in the scene the burst leaves from this component's own position, so
    // auto-completion still has an origin.
    const engine::Transform* start = autoCompleteParticlesStartPoint.Get();
    PlayAll(start != nullptr ? start->Position() : transform()->Position());
}

void ZombieNestsAreaParticleBurst::PlayAll(const engine::Vector3& from) {
    PlayBurstVfx(from);
    FlyToSkinsBattlepass(from);
    FlyToPiggyBank(from);
}

void ZombieNestsAreaParticleBurst::PlayBurstVfx(const engine::Vector3& from) {
    if (engine::ParticleSystem* vfx = burstVfx.Get()) {
        vfx->transform()->SetPosition(from);
        vfx->Play();
    }
}

void ZombieNestsAreaParticleBurst::FlyToSkinsBattlepass(const engine::Vector3& from) {
    FlyTo(skinsBattlepassOpenButton.Get(), SKINS_BATTLEPASS_MUTAGEN_AMOUNT, from);
}

void ZombieNestsAreaParticleBurst::FlyToPiggyBank(const engine::Vector3& from) {
    FlyTo(piggyBankButton.Get(), PIGGY_BANK_MUTAGEN_AMOUNT, from);
}

void ZombieNestsAreaParticleBurst::FlyTo(engine::Transform* target, int amount,
                                         const engine::Vector3& from) {
    // A missing button drops only its own flight; the effect and the other flight go on. The
    // service is null until Construct has run.
    if (particleBurst_ == nullptr || target == nullptr) {
        return;
    }
    ParticleBurstRequest request;
    request.from = from;
    request.to = target->Position();
    request.resourceKey = kMutagen;
    request.amount = amount;
    request.holdDuration = kHoldSeconds;
    request.shapeScale = engine::Vector3::one * kShapeScale;
    request.minStartSpeed = kMinStartSpeed;
    request.maxStartSpeed = kMaxStartSpeed;
    request.speed = FlightSpeed();
    // An icon lands some time after the request, when the button may already be destroyed. The
    // watch is captured beside the raw pointer and must be checked before the pointer is used.
    request.onImpact = [watch = target->Watch(), target] {
        if (watch.Expired()) {
            return;
        }
        // The button owns how it reacts to a landing icon.
        if (auto* button = target->gameObject()->GetComponent<IMutagenBurstTarget>()) {
            button->OnCollectedMutagen();
        }
    };
    particleBurst_->Request(std::move(request));
}

float ZombieNestsAreaParticleBurst::FlightSpeed() const {
    engine::Canvas* canvas = engine::Canvas::NearestCanvas(*this);
    // The nearest canvas may be nested in a larger one, so the root canvas is the one measured.
    canvas = canvas != nullptr ? canvas->RootCanvas() : nullptr;
    const auto* rect =
        canvas != nullptr ? canvas->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    if (rect == nullptr) {
        return 0.0F;
    }
    // Local height times accumulated scale gives world height: 2000 high at scale 0.5 is 1000
    // units, so the speed is 2000 units per second.
    const float height = rect->Size().y * rect->LossyScale().y;
    return height > 0.0F ? kFlightSpeedInCanvasHeights * height : 0.0F;
}

}  // namespace game
