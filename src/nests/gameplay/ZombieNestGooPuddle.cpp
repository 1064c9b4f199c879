/*
 * Ties a puddle to the barrels standing in it. The puddle joins the run's registry, shrinks its
 * barrel list as barrels go, and changes its look when the list is empty. Two paths shrink the
 * same list: a death during play ends in a dissolve, while the check for barrels already gone
 * shows or hides the visual at once. Injection has to come before Awake, since that is where the
 * puddle registers itself.
 */
#include "nests/gameplay/ZombieNestGooPuddle.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "nests/gameplay/ZombieNestBarrelBase.h"
#include "nests/gameplay/ZombieNestGooPuddleAnimator.h"
#include "world/destructibles/ResourceBehaviour.h"
#include "world/lights/LightSource.h"
#include "world/services/IWorldObjectsSaveService.h"

namespace game {

void ZombieNestGooPuddle::Describe(engine::Schema<ZombieNestGooPuddle>& s) {
    s.Field("barrelsInPuddle", &ZombieNestGooPuddle::barrelsInPuddle);
    s.Field("animator", &ZombieNestGooPuddle::animator);
    s.Field("lightSources", &ZombieNestGooPuddle::lightSources);
}

void ZombieNestGooPuddle::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &ZombieNestGooPuddle::Construct);
}

void ZombieNestGooPuddle::Construct(IWorldObjectsSaveService& worldObjectsSaveService,
                                    IZombieNestsGameplayServices& gameplay) {
    worldObjectsSaveService_ = &worldObjectsSaveService;
    gameplay_ = &gameplay;
}

void ZombieNestGooPuddle::Awake() {
    if (gameplay_ != nullptr) {
        gameplay_->PuddlesRegistry().RegisterPuddle(*this);
    }
}

void ZombieNestGooPuddle::OnDestroy() {
    // The registry keeps a plain pointer, so the puddle has to leave it before the object goes.
    if (gameplay_ != nullptr) {
        gameplay_->PuddlesRegistry().UnregisterPuddle(*this);
    }
}

void ZombieNestGooPuddle::OnEnable() {
    // Starting from an empty list keeps a repeated enable from hearing the same death twice.
    // Subscriptions cover the barrels listed at this moment.
    deaths_.clear();
    for (const engine::Ref<ZombieNestBarrelBase>& listed : barrelsInPuddle) {
        if (ZombieNestBarrelBase* barrel = listed.Get()) {
            deaths_.emplace_back(barrel->OnDeath(),
                                 [this](ZombieNestBarrelBase& dead) { OnBarrelDeath(dead); });
        }
    }
}

void ZombieNestGooPuddle::OnDisable() {
    deaths_.clear();
}

// The error is logged on each call while the animator is missing, and callers must test the result
// for null.
ZombieNestGooPuddleAnimator* ZombieNestGooPuddle::Animator() const {
    ZombieNestGooPuddleAnimator* visual = animator.Get();
    if (visual == nullptr) {
        engine::log::Error("Goo puddle " + gameObject()->Name() +
                           " has no animator; it shows and dissolves nothing");
    }
    return visual;
}

void ZombieNestGooPuddle::OnBarrelDeath(ZombieNestBarrelBase& barrel) {
    // A barrel dies once, so its subscription stays until the puddle is disabled.
    std::erase_if(barrelsInPuddle, [&barrel](const engine::Ref<ZombieNestBarrelBase>& listed) {
        return listed.Get() == &barrel;
    });
    // With barrels A and B, the death of A leaves one entry and returns here; the death of B
    // empties the list and starts the dissolve.
    if (!barrelsInPuddle.empty()) {
        return;
    }
    if (ZombieNestGooPuddleAnimator* visual = Animator()) {
        visual->PlayDissolve();
    }
    // The lights go out as the dissolve starts, not when it ends, and also when there is no
    // animator.
    DisableLightSources();
}

void ZombieNestGooPuddle::DisableLightSources() {
    for (const engine::Ref<LightSource>& light : lightSources) {
        if (LightSource* source = light.Get()) {
            source->Disable();
        }
    }
}

// The barrel must have a resource, which is dereferenced here untested; the caller checks it
// first. Without a save service only the barrel's active state decides.
bool ZombieNestGooPuddle::IsGone(const ZombieNestBarrelBase& barrel) const {
    const ResourceBehaviour& resource = *barrel.Resource();
    return (worldObjectsSaveService_ != nullptr &&
            worldObjectsSaveService_->IsDestroyedResource(resource.Id)) ||
           !barrel.IsActiveAndEnabled();
}

void ZombieNestGooPuddle::CheckForDestroyedBarrels() {
    // The index moves on only when an entry stays, because an erase shifts the next one into its
    // place: in [gone, standing], erasing 0 puts the standing barrel at 0, where it is examined
    // next.
    for (std::size_t index = 0; index < barrelsInPuddle.size();) {
        ZombieNestBarrelBase* barrel = barrelsInPuddle[index].Get();
        if (barrel == nullptr) {
            engine::log::Error("Goo puddle " + gameObject()->Name() +
                               " lists a barrel that does not exist; it is dropped");
            barrelsInPuddle.erase(barrelsInPuddle.begin() + static_cast<std::ptrdiff_t>(index));
            continue;
        }
        // Without a resource there is no Id to look up, so the barrel stays listed and keeps the
        // puddle shown.
        if (barrel->Resource() == nullptr) {
            engine::log::Error(std::string(kNoResource) + " (" + barrel->Name() + ")");
            ++index;
            continue;
        }
        if (IsGone(*barrel)) {
            // A barrel the save counts as destroyed can still be active in the scene, so it is
            // switched off before it leaves the list.
            barrel->SetActive(false);
            barrelsInPuddle.erase(barrelsInPuddle.begin() + static_cast<std::ptrdiff_t>(index));
            continue;
        }
        ++index;
    }
    if (ZombieNestGooPuddleAnimator* visual = Animator()) {
        visual->SetActive(!barrelsInPuddle.empty());
    }
}

}  // namespace game
