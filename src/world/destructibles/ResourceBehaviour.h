#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/records/SpriteAddress.h"
#include "engine/animation/ClipTransition.h"
#include "engine/render/Mesh.h"
#include "engine/tasks/RoutineRunner.h"
#include "world/destructibles/Destructable.h"
#include "world/destructibles/PaidStateSaver.h"
#include "world/destructibles/ResourceDamageLevel.h"

namespace engine {
class AnimationPlayer;
class MeshRenderer;
class ParticleSystem;
}  // namespace engine

namespace game {

class IChallengesFacade;
class ICoroutineRunner;
class ICustomOnHitResource;
class IDiagnosisService;
class INavigationService;
class IPlayerResourceStats;
class IResourceVfx;
class ISounds;
class IWorldObjectsSaveService;
class ResourceConfig;
class ResourceLootDropBehaviour;

// A harvestable object of the world. Its GUID keys its saved state in the scene kind's record:
// every hit of at least 1 stores the remaining health, the killing hit marks it destroyed, so a
// reload finds it damaged or gone, with the saved state kept as far as its loot is credited
// (see PaidStateSaver). The mesh follows the health; a killed resource plays its death, then
// dies, deactivates and has the path-finding grid rescanned around it.
class ResourceBehaviour : public Destructable {
public:
    static constexpr float kDeathDelaySeconds = 0.1F;
    static constexpr float kRescanSize = 8.0F;
    static constexpr float kHitSoundDelaySeconds = 0.1F;
    static constexpr float kHitFlashSeconds = 0.2F;

    std::string Id;  // GUID; empty: works, but reads and writes no saved state
    std::int32_t level = 0;
    std::int32_t health = 1;
    engine::AssetRef<ResourceConfig> resourceConfig;
    SpriteAddress objectIcon;  // shared by every resource of one kind
    engine::Ref<engine::AnimationPlayer> animancer;
    std::string hitSoundEvent;  // the resource's own hit sound; empty: none
    engine::ClipTransition hitClip;
    engine::Ref<engine::ParticleSystem> hitVfx;  // played on every hit when set
    engine::ClipTransition deathClip;
    engine::Ref<engine::GameObject> visualMeshObject;
    // Healthy, damaged, badly damaged.
    std::vector<std::string> healthMeshes;
    engine::Ref<engine::Transform> objectiveFocusTransform;
    // Resources lying on this one; it cannot be hit while any is still there.
    std::vector<engine::Ref<ResourceBehaviour>> stackedResources;
    engine::Ref<ResourceLootDropBehaviour> lootDropBehaviour;
    ResourceDamageLevel startingResourceDamageLevel = ResourceDamageLevel::Healthy;

    static void Describe(engine::Schema<ResourceBehaviour>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IWorldObjectsSaveService& worldObjectsSaveService,
                   INavigationService& navigationService, ISounds& sounds,
                   ICoroutineRunner& coroutineRunner, IPlayerResourceStats& playerStats,
                   IChallengesFacade& challenges, IDiagnosisService& diagnosisService,
                   IResourceVfx& resourceVfx);

    // Health from the save (or the starting damage), the mesh, the destroyed state. A non-empty
    // override replaces the GUID first.
    void Init(const std::string& overrideGuid = {});
    void SetGUID(const std::string& guid);
    bool Initialized() const { return initialized_; }
    std::int32_t Level() const override { return level; }
    float NormalizedStartingHealth() const;
    engine::Transform* ObjectiveFocusTransform() const;
    // Whether a resource of the list has this one's icon, where each kind is listed once.
    bool IsDuplicate(const std::vector<ResourceBehaviour*>& resources) const;
    // A locked chunk's resources cannot be harvested or targeted; an unlock leaves one that
    // guards a waiting NPC undamageable.
    void SetLocked(bool value);
    // Back with its starting health, active and able to drop its loot again.
    void Respawn();
    // A drop of this resource's loot is on its way to the player: the saved state stays short
    // of the health it fell at until the answer is released (the drop credited or never made).
    std::uint64_t HoldSavedState() { return savedState_.Hold(CurrentHealth()); }
    void ReleaseSavedState(std::uint64_t hold) { savedState_.Release(hold, CurrentHealth()); }
    void SetActiveModel(float healthNormalized);
    // The mesh shown now, or null.
    const engine::Mesh* ActiveMesh() const;

    void GetHarvestingHit(IDamageable& attacker, HarvestingHitInfo harvestingHitInfo) override;
    DamageArgs CalculateFinalDamageArguments(DamageArgs rawDamage) override;
    void TakeDamage(DamageArgs damageArgs) override;
    void Die(const DamageArgs& damageArgs) override;

    engine::Event<>& OnInit() { return onInit_; }
    engine::Event<>& OnHit() { return onHit_; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void WriteLevel(std::int32_t value) override { level = value; }
    bool AdditionalCanBeDamagedCheck() const override;

private:
    std::int32_t FullHealth() const;
    std::int32_t StartingHealth() const;
    void PlayShakeAnimation();
    // Higher, louder and more intense the fuller the resource is.
    void PlayHitSounds(float healthNormalized);
    bool HasAnimationPlayer();
    void SaveState() { savedState_.Save(CurrentHealth()); }
    // The health, or the destroyed mark once it is 0, into the scene kind's record.
    void WriteState(std::int32_t health);
    engine::Routine DeathSequence(DamageArgs damageArgs);
    void FinishDeath(const DamageArgs& damageArgs);

    IWorldObjectsSaveService* worldObjectsSaveService_ = nullptr;
    INavigationService* navigationService_ = nullptr;
    ISounds* sounds_ = nullptr;
    IResourceVfx* resourceVfx_ = nullptr;
    ICoroutineRunner* coroutineRunner_ = nullptr;
    IPlayerResourceStats* playerStats_ = nullptr;
    IChallengesFacade* challenges_ = nullptr;
    IDiagnosisService* diagnosisService_ = nullptr;
    ICustomOnHitResource* customOnHitResource_ = nullptr;
    engine::MeshRenderer* cachedMeshRenderer_ = nullptr;
    std::vector<std::shared_ptr<const engine::Mesh>> meshes_;
    engine::RoutineHandle dieCoroutine_;
    PaidStateSaver savedState_{[this](std::int32_t paid) { WriteState(paid); }};
    bool dying_ = false;
    bool initialized_ = false;
    bool missingAnimatorLogged_ = false;
    engine::Event<> onInit_;
    engine::Event<> onHit_;
};

}  // namespace game
