/*
 * Runs a harvestable resource from restored state to death. Init settles health, mesh and activity
 * from the save or the template, then tells plugins and listeners. A hit passes GetHarvestingHit
 * and the base class, comes back through the damage overrides, and ends in TakeDamage, which
 * saves, swaps the mesh and plays sounds. Die starts a timed sequence whose last step,
 * FinishDeath, lets the base class die and deactivates the object. The dying_ flag spans that
 * sequence and keeps the death from being handled twice. Injected services are null-checked before
 * use, so the object also works without them.
 */
#include "world/destructibles/ResourceBehaviour.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "config/records/ResourceConfigs.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/audio/SoundParameters.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/random/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/audiofx/Events.h"
#include "foundation/contracts/audiofx/IHitFlash.h"
#include "foundation/contracts/audiofx/IResourceVfx.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/debug/IDiagnosisService.h"
#include "foundation/contracts/liveops/IChallengesFacade.h"
#include "foundation/contracts/player/IPlayerResourceStats.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/frame/ICoroutineRunner.h"
#include "foundation/utils/Helper.h"
#include "ui/dialogs/HarvestingDialogs.h"
#include "world/INavigationService.h"
#include "world/destructibles/ICustomOnHitResource.h"
#include "world/destructibles/IResourcePlugin.h"
#include "world/destructibles/NpcEncounterResource.h"
#include "world/destructibles/ResourceLootDropBehaviour.h"
#include "world/services/IWorldObjectsSaveService.h"

namespace game {

void ResourceBehaviour::Describe(engine::Schema<ResourceBehaviour>& s) {
    s.Base<Destructable>();
    s.Field("Id", &ResourceBehaviour::Id);
    s.Field("level", &ResourceBehaviour::level);
    // The clamp covers a health read through the schema; FullHealth covers one set in any other
    // way.
    s.Field("health", &ResourceBehaviour::health).AtLeast(1, engine::OutOfRange::Clamp);
    s.Field("resourceConfig", &ResourceBehaviour::resourceConfig);
    s.Field("objectIcon", &ResourceBehaviour::objectIcon);
    s.Field("animancer", &ResourceBehaviour::animancer);
    s.Field("hitSoundEvent", &ResourceBehaviour::hitSoundEvent);
    s.Field("hitClip", &ResourceBehaviour::hitClip);
    s.Field("hitVfx", &ResourceBehaviour::hitVfx);
    s.Field("deathClip", &ResourceBehaviour::deathClip);
    s.Field("visualMeshObject", &ResourceBehaviour::visualMeshObject);
    s.Field("healthMeshes", &ResourceBehaviour::healthMeshes);
    s.Field("objectiveFocusTransform", &ResourceBehaviour::objectiveFocusTransform);
    s.Field("stackedResources", &ResourceBehaviour::stackedResources);
    s.Field("lootDropBehaviour", &ResourceBehaviour::lootDropBehaviour);
    s.Field("startingResourceDamageLevel", &ResourceBehaviour::startingResourceDamageLevel);
}

void ResourceBehaviour::InjectFrom(engine::IInstantiator& instantiator) {
    Destructable::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ResourceBehaviour::Construct);
}

void ResourceBehaviour::Construct(IWorldObjectsSaveService& worldObjectsSaveService,
                                  INavigationService& navigationService, ISounds& sounds,
                                  ICoroutineRunner& coroutineRunner,
                                  IPlayerResourceStats& playerStats, IChallengesFacade& challenges,
                                  IDiagnosisService& diagnosisService, IResourceVfx& resourceVfx) {
    worldObjectsSaveService_ = &worldObjectsSaveService;
    navigationService_ = &navigationService;
    sounds_ = &sounds;
    coroutineRunner_ = &coroutineRunner;
    playerStats_ = &playerStats;
    challenges_ = &challenges;
    diagnosisService_ = &diagnosisService;
    resourceVfx_ = &resourceVfx;
}

// The meshes must be built before Init runs, because Init already picks one of them for the
// restored health.
void ResourceBehaviour::Awake() {
    if (engine::GameObject* visual = visualMeshObject.Get()) {
        cachedMeshRenderer_ = visual->GetComponent<engine::MeshRenderer>();
    }
    if (cachedMeshRenderer_ != nullptr) {
        // Only mesh names are listed, so each mesh takes over the bounds of the one placed in the
        // scene, or default bounds when the renderer shows none.
        const engine::Mesh* placed = cachedMeshRenderer_->SharedMesh().get();
        for (const std::string& name : healthMeshes) {
            meshes_.push_back(std::make_shared<const engine::Mesh>(
                engine::Mesh{name, placed != nullptr ? placed->bounds : engine::Bounds()}));
        }
    }
    Init();
}

// The floor of 1 keeps the health fractions, which divide by the maximum, away from a division by
// zero.
std::int32_t ResourceBehaviour::FullHealth() const {
    return std::max(health, 1);
}

// Each damage level takes off 0.4: Healthy gives 1.0, MediumDamage 0.6 and MajorDamage 0.2.
float ResourceBehaviour::NormalizedStartingHealth() const {
    return 1.0F - 0.4F * static_cast<float>(startingResourceDamageLevel);
}

std::int32_t ResourceBehaviour::StartingHealth() const {
    return static_cast<std::int32_t>(
        std::nearbyint(NormalizedStartingHealth() * static_cast<float>(FullHealth())));
}

void ResourceBehaviour::Init(const std::string& overrideGuid) {
    const DiagnosisBlock scope = diagnosisService_ != nullptr
                                     ? diagnosisService_->Start("ResourceBehaviour initialization")
                                     : DiagnosisBlock::Empty();
    if (health < 1) {
        engine::log::Error("Resource \"" + gameObject()->Name() + "\" has health " +
                           std::to_string(health) + "; it counts as 1");
    }
    // The maximum comes first, since the current health and the mesh fraction below are measured
    // against it.
    InitHealth(FullHealth());
    // The override has to be in place before the save is asked, because Id is the key of both
    // lookups below.
    if (!overrideGuid.empty()) {
        SetGUID(overrideGuid);
    }
    const bool saved = !Id.empty() && worldObjectsSaveService_ != nullptr;
    if (Id.empty()) {
        engine::log::Info("GUID NOT SET");
    }
    // A saved health outside the template's range is clamped; 0 or less means destroyed.
    const std::optional<int> savedHealth =
        saved ? worldObjectsSaveService_->GetResourceHealth(Id) : std::nullopt;
    // Either sign is enough: the destroyed mark, or a stored health of 0 or less.
    const bool destroyed = saved && (worldObjectsSaveService_->IsDestroyedResource(Id) ||
                                     (savedHealth.has_value() && *savedHealth <= 0));
    // Even a destroyed resource gets at least 1 here when a health is stored for it; the block
    // below then takes it to 0. With a maximum of 10, a stored 14 becomes 10.
    SetCurrentHealth(savedHealth.has_value() ? std::clamp(*savedHealth, 1, FullHealth())
                                             : StartingHealth());
    SetActiveModel(static_cast<float>(CurrentHealth()) / static_cast<float>(MaxHealth()));
    if (destroyed) {
        // Deactivated before the health drops to 0: the loot component listens to health changes
        // only while enabled, so loading a destroyed resource does not pay its loot again.
        gameObject()->SetActive(false);
        SetCurrentHealth(0);
    }
    for (IResourcePlugin* plugin : gameObject()->GetComponents<IResourcePlugin>()) {
        plugin->Init(*this);
    }
    // An empty reference is only reported. AdditionalCanBeDamagedCheck skips it, so it does not
    // block hits on this resource.
    if (std::any_of(stackedResources.begin(), stackedResources.end(),
                    [](const engine::Ref<ResourceBehaviour>& stacked) { return !stacked; })) {
        engine::log::Error("Stacked resources contains missed reference (\"" +
                           gameObject()->Name() + "\")");
    }
    customOnHitResource_ = GetComponent<ICustomOnHitResource>();
    // Set before the event, so that a listener asking Initialized() already gets true.
    // ResourceLootDropBehaviour uses the flag to choose between marking its stages at once and
    // waiting for OnInit, whichever component wakes first.
    initialized_ = true;
    onInit_.Raise();
}

void ResourceBehaviour::SetGUID(const std::string& guid) {
    Id = guid;
    engine::log::Info("New guid set for object");
}

engine::Transform* ResourceBehaviour::ObjectiveFocusTransform() const {
    engine::Transform* focus = objectiveFocusTransform.Get();
    return focus != nullptr ? focus : transform();
}

// A stacked resource blocks this one for as long as it is active. It deactivates in FinishDeath,
// so this one can be hit only after the death clip of the one above has run out, not from the
// killing hit on.
bool ResourceBehaviour::AdditionalCanBeDamagedCheck() const {
    return std::none_of(stackedResources.begin(), stackedResources.end(),
                        [](const engine::Ref<ResourceBehaviour>& stacked) {
                            return stacked && stacked->gameObject()->ActiveInHierarchy();
                        });
}

void ResourceBehaviour::SetActiveModel(float healthNormalized) {
    if (cachedMeshRenderer_ == nullptr) {
        return;
    }
    // The bounds belong to the lower step: of 10 health, 7 shows mesh 0, 6 down to 4 show mesh 1,
    // and 3 or less shows mesh 2.
    const std::size_t index = healthNormalized > 0.6F ? 0 : healthNormalized > 0.3F ? 1 : 2;
    if (index >= meshes_.size()) {
        engine::log::Error("Resource \"" + gameObject()->Name() + "\" has no mesh " +
                           std::to_string(index) + "; the shown one stays");
        return;
    }
    cachedMeshRenderer_->SetSharedMesh(meshes_[index]);
}

const engine::Mesh* ResourceBehaviour::ActiveMesh() const {
    return cachedMeshRenderer_ != nullptr ? cachedMeshRenderer_->SharedMesh().get() : nullptr;
}

void ResourceBehaviour::GetHarvestingHit(IDamageable& attacker,
                                         HarvestingHitInfo harvestingHitInfo) {
    if (!CanBeDamaged()) {
        return;
    }
    // Raised for every hit that passes the check above, including one that a custom handler takes
    // over or whose tool level is too low.
    onHit_.Raise();
    // A custom handler that answers true uses up the hit: no flash, no sound and no damage request
    // follow.
    if (customOnHitResource_ != nullptr && customOnHitResource_->TryOnHit(*this)) {
        return;
    }
    // A level below the resource's gives the failed-hit feedback here. The hit is still handed on
    // afterwards, because refusing the tool is left to the base class.
    if (harvestingHitInfo.dealerLevel < Level()) {
        if (IHitFlash* flash = GetComponent<IHitFlash>()) {
            flash->HitFailFlash(kHitFlashSeconds);
        }
        PlayShakeAnimation();
        if (ShownInfo() == nullptr && sounds_ != nullptr) {
            engine::SoundParameters delayed;
            // The random delay of up to 0.1 seconds spreads the sounds of hits that land together.
            delayed.startDelay = engine::Random::Range(0.0F, kHitSoundDelaySeconds);
            sounds_->PlayAt(hitSoundEvent, transform()->Position(), delayed);
        }
    }
    // The tool check, the hint and the damage request are the health model's.
    Destructable::GetHarvestingHit(attacker, harvestingHitInfo);
}

DamageArgs ResourceBehaviour::CalculateFinalDamageArguments(DamageArgs rawDamage) {
    const float chance =
        playerStats_ != nullptr ? playerStats_->DoubleResourceDamageChance() : 0.0F;
    if (Helper::RollChance(chance)) {
        rawDamage.criticalDamage = true;
        // Doubled in 64 bits and then capped, so a damage of 2000000000 becomes 2147483647 instead
        // of overflowing. This happens before the base class applies its own calculation to the
        // result.
        rawDamage.damage = static_cast<std::int32_t>(std::min<std::int64_t>(
            std::int64_t{rawDamage.damage} * 2, std::numeric_limits<std::int32_t>::max()));
    }
    return Destructable::CalculateFinalDamageArguments(rawDamage);
}

// Shake and flash come before the damage check, so a hit of 0 is still seen but changes no health,
// writes no save and plays no hit sound.
void ResourceBehaviour::TakeDamage(DamageArgs damageArgs) {
    PlayShakeAnimation();
    if (IHitFlash* flash = GetComponent<IHitFlash>()) {
        flash->HitFlash(kHitFlashSeconds);
    }
    if (damageArgs.damage < 1) {
        return;
    }
    Destructable::TakeDamage(damageArgs);
    // Has to follow the base call, which lowers the health. A killing hit is thus passed to the
    // saver as 0 right away, without waiting for the death sequence to end.
    SaveState();
    if (resourceVfx_ != nullptr) {
        resourceVfx_->PlayHitSparkAt(transform()->Position());
    }
    const float fraction = static_cast<float>(CurrentHealth()) / static_cast<float>(MaxHealth());
    SetActiveModel(fraction);
    PlayHitSounds(fraction);
}

// Called by savedState_ with the health it allows to be stored, which can be higher than the
// current one while loot is still on its way.
void ResourceBehaviour::WriteState(std::int32_t health) {
    if (!Id.empty() && worldObjectsSaveService_ != nullptr) {
        // 0 or less removes the damaged entry and marks the resource destroyed.
        worldObjectsSaveService_->UpdateDamagedResource(Id, health);
    }
}

void ResourceBehaviour::PlayHitSounds(float healthNormalized) {
    if (sounds_ == nullptr) {
        return;
    }
    // Clamped, so that the formulas below stay in range. Full health gives intensity 1.0, pitch
    // 1.25 and volume 1.0; half gives 0.55, 0.85 and 0.875; none gives 0.1, 0.45 and 0.75.
    const float h = std::clamp(healthNormalized, 0.0F, 1.0F);
    engine::SoundParameters base;
    base.intensity = [intensity = 0.9F * h + 0.1F] { return intensity; };
    sounds_->Play2D(sounds_->Events().baseHit, base);
    engine::SoundParameters own;
    own.startDelay = engine::Random::Range(0.0F, kHitSoundDelaySeconds);
    own.pitchRatio = 0.8F * h + 0.45F;
    own.volumeRatio = 0.25F * h + 0.75F;
    sounds_->PlayAt(hitSoundEvent, transform()->Position(), own);
}

void ResourceBehaviour::PlayShakeAnimation() {
    if (engine::AnimationPlayer* player = animancer.Get()) {
        if (hitClip.clip.Get() != nullptr) {
            player->Play(hitClip, 0.0F);
        }
        if (engine::ParticleSystem* vfx = hitVfx.Get()) {
            vfx->Play();
        }
        return;
    }
    engine::log::Error("Resource \"" + gameObject()->Name() + "\" has no AnimationPlayer");
}

// Kinds are told apart by icon alone, and the resource does not skip itself: a list that already
// holds it answers true.
bool ResourceBehaviour::IsDuplicate(const std::vector<ResourceBehaviour*>& resources) const {
    return std::any_of(resources.begin(), resources.end(), [this](const ResourceBehaviour* other) {
        return other != nullptr && other->objectIcon == objectIcon;
    });
}

bool ResourceBehaviour::HasAnimationPlayer() {
    if (animancer) {
        return true;
    }
    // The flag is not reset by Respawn, so an object reports its missing player once, however
    // often it dies.
    if (!missingAnimatorLogged_) {
        missingAnimatorLogged_ = true;
        engine::log::Error("Resource \"" + gameObject()->Name() +
                           "\" has no AnimationPlayer; it dies without its death clip");
    }
    return false;
}

void ResourceBehaviour::Die(const DamageArgs& damageArgs) {
    // The base class dies only in FinishDeath, so dying_ has to cover the time between the killing
    // hit and that call. Without it, a second call in that time would start a second sequence and
    // count the death twice.
    if (dying_ || IsDead()) {
        return;
    }
    dying_ = true;
    // With nothing to run the sequence, the death completes at once, without effect, clip or
    // challenge progress.
    if (coroutineRunner_ == nullptr) {
        FinishDeath(damageArgs);
        return;
    }
    dieCoroutine_ = coroutineRunner_->StartCoroutine(DeathSequence(damageArgs), true);
}

// Takes the damage by value because the routine outlives the call that started it; a reference
// would dangle after the first wait.
engine::Routine ResourceBehaviour::DeathSequence(DamageArgs damageArgs) {
    co_yield engine::WaitForSeconds(kDeathDelaySeconds);
    const ResourceConfig* config = resourceConfig.Get();
    // A missing config or effect name costs only the effect; the death goes on.
    if (config == nullptr || config->destroyedVfx.empty()) {
        engine::log::Warning(std::string("Assign resource vfx in the config for ") +
                             (config != nullptr ? config->key : resourceConfig.Key()));
    } else if (resourceVfx_ != nullptr) {
        resourceVfx_->PlayDestroyedAt(config->destroyedVfx, transform()->Position());
    }
    float clipLength = 0.0F;
    if (HasAnimationPlayer() && deathClip.clip.Get() != nullptr) {
        if (const engine::AnimationState* state = animancer->Play(deathClip, 0.0F)) {
            // The playing time depends on the speed, whose sign does not matter: a 2 second clip
            // at speed 0.5 or -0.5 is waited for 4 seconds. The lower limit avoids dividing by 0.
            clipLength = state->Length() / std::max(std::fabs(deathClip.speed), 1e-3F);
        }
    }
    SaveState();
    if (InterstitialDialog* interstitial =
            UiManager() != nullptr ? UiManager()->GetDialog<InterstitialDialog>() : nullptr) {
        interstitial->RequestInterstitial();
    }
    if (challenges_ != nullptr) {
        challenges_->IncreaseTrigger(ChallengeTrigger::Destroy_Resources, 1);
    }
    if (clipLength > 0.0F) {
        co_yield engine::WaitForSeconds(clipLength);
    }
    FinishDeath(damageArgs);
}

void ResourceBehaviour::FinishDeath(const DamageArgs& damageArgs) {
    // Cleared before the death is reported, so that if a listener destroys the object, OnDestroy
    // does not report it again.
    dying_ = false;
    dieCoroutine_ = {};
    Destructable::Die(damageArgs);
    gameObject()->SetActive(false);
    if (navigationService_ != nullptr) {
        // Asked for after the deactivation, so that the rescan finds the place without this
        // object.
        navigationService_->RequestLocalRescan(transform()->Position(), kRescanSize);
    }
}

void ResourceBehaviour::OnDestroy() {
    // Removed while dying: the death is still reported once.
    if (dying_) {
        dying_ = false;
        if (coroutineRunner_ != nullptr) {
            // The sequence uses this object's members and must not resume once they are gone.
            coroutineRunner_->Stop(dieCoroutine_);
        }
        // The damage that killed it lives in the stopped routine, so the report carries empty
        // arguments.
        Destructable::Die({});
    }
    Destructable::OnDestroy();
}

void ResourceBehaviour::SetLocked(bool value) {
    const auto* guard = GetComponent<NpcEncounterResource>();
    // Unlocking alone is not enough: a guard that still holds the damage keeps the resource
    // undamageable.
    SetDamageable(!value && (guard == nullptr || !guard->HoldsDamage()));
}

void ResourceBehaviour::Respawn() {
    savedState_.Forget();
    if (!Id.empty() && worldObjectsSaveService_ != nullptr) {
        worldObjectsSaveService_->RemoveFromDestroyedResources(Id);
    }
    // Revive comes first with the full health, then the starting damage is applied: a MediumDamage
    // resource of 10 returns with 6 and shows mesh 1.
    Revive(FullHealth());
    SetCurrentHealth(StartingHealth());
    SetActiveModel(static_cast<float>(CurrentHealth()) / static_cast<float>(MaxHealth()));
    if (ResourceLootDropBehaviour* loot = lootDropBehaviour.Get()) {
        loot->ResetStages();
    }
    // Activated last, when health, mesh and loot stages are ready; for a dead, inactive resource
    // the loot component therefore does not take the refill for a hit.
    gameObject()->SetActive(true);
}

}  // namespace game
