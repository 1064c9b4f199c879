#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "nests/run/IZombieNestsGameplayServices.h"

namespace game {

class IWorldObjectsSaveService;
class LightSource;
class ZombieNestBarrelBase;
class ZombieNestGooPuddleAnimator;

// Goo around a group of barrels: it stays while any of them stands and dissolves, its lights
// out, when the last breaks. At build a puddle whose barrels are all gone is hidden at once.
class ZombieNestGooPuddle final : public engine::Component,
                                  public engine::IInjectable,
                                  public IZombieNestGooPuddle {
public:
    static constexpr const char* kNoResource = "Barrel resource behaviour is null";

    std::vector<engine::Ref<ZombieNestBarrelBase>> barrelsInPuddle;
    engine::Ref<ZombieNestGooPuddleAnimator> animator;
    std::vector<engine::Ref<LightSource>> lightSources;

    static void Describe(engine::Schema<ZombieNestGooPuddle>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IWorldObjectsSaveService& worldObjectsSaveService,
                   IZombieNestsGameplayServices& gameplay);

    void CheckForDestroyedBarrels() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnBarrelDeath(ZombieNestBarrelBase& barrel);
    void DisableLightSources();
    ZombieNestGooPuddleAnimator* Animator() const;
    bool IsGone(const ZombieNestBarrelBase& barrel) const;

    IWorldObjectsSaveService* worldObjectsSaveService_ = nullptr;
    IZombieNestsGameplayServices* gameplay_ = nullptr;
    std::vector<engine::ScopedSubscription> deaths_;
};

}  // namespace game
