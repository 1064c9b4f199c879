/*
 * Fills a drop from a setup record and pays it out when it is picked up. Setup validates first,
 * then copies the values OnPickupDone will need, shows the sprite, plays the sound and leaves the
 * rest to SetupCommon. OnPickupDone either credits the amount at once or starts a flight and a
 * delayed return to the factory. The handle flyRoutine_ lets a later pickup or OnDestroy stop that
 * return.
 */
#include "economy/loot/ResourceLootDrop.h"

#include <cmath>
#include <functional>
#include <utility>

#include "config/IConfigsService.h"
#include "config/records/ResourceConfigs.h"
#include "economy/collecting/IResourceCollecting.h"
#include "economy/loot/ILootDropHolder.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/random/Random.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/audiofx/ILootDropVfx.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/items/IItemsFactory.h"
#include "foundation/frame/ICoroutineRunner.h"

namespace game {

namespace {

constexpr float kUseOwnDefault = -1.0F;

// The tolerance is one millionth of the marker's size, so -1 matches, while 0 differs by 1 and is
// taken as a real time.
bool IsOwnDefault(float pickupAfterTime) {
    return std::fabs(pickupAfterTime - kUseOwnDefault) <= 1e-6F * std::fabs(kUseOwnDefault);
}

}  // namespace

void ResourceLootDrop::Describe(engine::Schema<ResourceLootDrop>& s) {
    s.Base<TimedLootDrop>();
    s.Field("shadowObject", &ResourceLootDrop::shadowObject);
}

void ResourceLootDrop::InjectFrom(engine::IInstantiator& instantiator) {
    TimedLootDrop::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ResourceLootDrop::ConstructResource);
}

void ResourceLootDrop::ConstructResource(IResourceCollecting& resourceCollecting,
                                         IConfigsService& configsService,
                                         ICoroutineRunner& coroutineRunner,
                                         IItemsFactory& itemsFactory, ILootDropVfx& lootDropVfx) {
    resourceCollecting_ = &resourceCollecting;
    configsService_ = &configsService;
    coroutineRunner_ = &coroutineRunner;
    itemsFactory_ = &itemsFactory;
    lootDropVfx_ = &lootDropVfx;
}

bool ResourceLootDrop::Setup(const ResourceLootDropSetup& setup) {
    const auto config = configsService_->GetResourceBaseConfig(setup.key);
    // Refused before any member changes, so after a false return the drop is not added to the
    // holder and keeps its earlier values. The smallest accepted amount is 1.
    if (config == nullptr || setup.holdsAmount <= 0) {
        engine::log::Error("ResourceLootDrop: a drop of " + std::to_string(setup.holdsAmount) +
                           " \"" + setup.key + "\" from " + setup.source + " is not made" +
                           (config == nullptr ? ": the resource has no configuration"
                                              : ": the amount must be above 0"));
        return false;
    }
    source_ = setup.source;
    onCollected_ = setup.onCollected;
    collectMethod_ = setup.collectMethod;
    flyDuration_ = setup.flyDuration;
    holdsAmount_ = setup.holdsAmount;
    lootDropHolder_->Add(*this);
    if (shadowObject) {
        shadowObject->SetActive(setup.enableShadow);
    }
    // Written at each setup, as a reused drop may still hold an earlier time: with an original
    // time of 5, a setup of -1 gives 5 and a setup of 2 gives 2.
    pickupAfterTime =
        IsOwnDefault(setup.pickupAfterTime) ? OriginalPickupTime() : setup.pickupAfterTime;
    key_ = setup.key;
    lootDropScale_ = config->lootDropScale;
    if (spriteRenderer) {
        spriteRenderer->SetSprite(config->sprite.empty()
                                      ? nullptr
                                      : std::make_shared<const engine::Sprite>(
                                            engine::Sprite{config->sprite, {}, 100.0F}));
        spriteRenderer->transform()->SetLocalScale(
            engine::Vector3(lootDropScale_, lootDropScale_, lootDropScale_));
    }
    PlaySpawnSound(config->countSoundSE);
    SetupCommon(setup.position, config->lightRadius);
    return true;
}

void ResourceLootDrop::PlaySpawnSound(const std::string& countSound) {
    engine::SoundParameters parameters;
    // The random delay spreads the sounds of drops set up together, which would otherwise start at
    // the same instant.
    parameters.startDelay = engine::Random::Range(0.0F, kMaxSoundDelay);
    if (!countSound.empty()) {
        parameters.pitchRatio = kCountSoundPitch;
        parameters.volumeRatio = kCountSoundVolume;
        sounds_->Play2D(countSound, parameters);
    } else {
        sounds_->Play2D(sounds_->Events().uiSpawn, parameters);
    }
}

void ResourceLootDrop::OnPickupDone() {
    lootDropVfx_->PlayAt(transform()->Position());
    // Taken out of the member before anything is granted, so a reused drop does not keep the
    // callback and run it again.
    std::function<void()> collected = std::exchange(onCollected_, nullptr);
    if (PickedUpImmediately()) {
        resourceCollecting_->ImmediateCollect(key_, holdsAmount_, source_, collectMethod_);
        if (collected) {
            collected();
        }
        return;
    }
    resourceCollecting_->CollectWithUi(key_, holdsAmount_, transform()->Position(), source_,
                                       lootDropScale_, flyDuration_, std::move(collected),
                                       collectMethod_);
    // A return still pending from an earlier pickup is stopped first, or it could give this drop
    // back too early.
    coroutineRunner_->Stop(flyRoutine_);
    // The wait is a sum: a pickup time of 3 and a flight of 0.5 give 3.5.
    flyRoutine_ = GiveBackAfter(*coroutineRunner_, *itemsFactory_, pickupAfterTime + flyDuration_);
}

void ResourceLootDrop::OnDestroy() {
    // The runner is null if the drop is destroyed before injection. Otherwise a pending return is
    // stopped, so that it does not act on a destroyed object.
    if (coroutineRunner_ != nullptr) {
        coroutineRunner_->Stop(flyRoutine_);
    }
}

}  // namespace game
