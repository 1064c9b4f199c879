/*
 * Builds a set of looping-by-replacement idle sources on enable, restarts finished ones from
 * Update and stops them on disable. Copies outlive a disable: the next OnEnable destroys them
 * through Release before it builds new ones. Update and OnDisable work through audioSources_,
 * which holds the copies that got a first clip, and test each reference because its object may be
 * gone. Construct has to come before OnEnable, or no template is found and nothing is built.
 */
#include "audiofx/audio/ZombieIdleSound.h"

#include <string>

#include "assets/IAssets.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/scenefile/Instantiate.h"
#include "foundation/contracts/audiofx/ISounds.h"

namespace game {
namespace {

std::string PositionText(const engine::Vector3& p) {
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) +
           ")";
}

}  // namespace

void ZombieIdleSound::Describe(engine::Schema<ZombieIdleSound>& s) {
    s.Field("zombieSoundPositions", &ZombieIdleSound::zombieSoundPositions);
}

void ZombieIdleSound::InjectFrom(engine::IInstantiator& from) {
    from.InjectMethod(*this, &ZombieIdleSound::Construct);
}

void ZombieIdleSound::Construct(ISounds& sounds, IAssets& assets) {
    sounds_ = &sounds;
    assets_ = &assets;
}

void ZombieIdleSound::Release() {
    // Copies whose first clip failed are not in this list; they are reached only through the
    // holder below.
    for (const engine::Ref<engine::AudioSource>& source : audioSources_) {
        if (source.Get() != nullptr) {
            source->gameObject()->Destroy();
        }
    }
    audioSources_.clear();
    if (parentForOwners_.Get() != nullptr) {
        parentForOwners_->gameObject()->Destroy();
    }
}

void ZombieIdleSound::OnEnable() {
    Release();
    engine::AudioSource* original =
        sounds_ != nullptr ? sounds_->TemplateSourceForIdleZombies() : nullptr;
    // The order matters: a non-null template implies a non-null facade, so Events() can be called.
    // Clips must not be empty, as PlayRandomClip indexes into them.
    if (original == nullptr || sounds_->Events().idleZombieClips.empty()) {
        if (!zombieSoundPositions.empty()) {
            engine::log::Warning("[ZombieIdleSound] " + Name() +
                                 ": no idle-zombie source or clips; the area stays quiet");
        }
        return;
    }
    engine::GameObject* holder = GetWorld().CreateGameObject("Sounds", *transform());
    parentForOwners_ = holder->transform();
    for (const engine::Vector3& offset : zombieSoundPositions) {
        // The offset is added as it stands, without this object's rotation or scale: (10, 0, 5)
        // with offset (1, 0, -2) gives (11, 0, 3).
        const engine::Vector3 position = transform()->Position() + offset;
        engine::InstantiateOptions options;
        options.parent = holder->transform();
        options.position = position;
        options.rotation = engine::Quaternion::identity;
        engine::GameObject* copy = engine::Instantiate(*original->gameObject(), options);
        copy->SetName("IdleZombieSound_" + PositionText(position));
        auto* source = copy->GetComponent<engine::AudioSource>();
        // A copy that fails here is not stored, so Update does not try it again.
        if (source != nullptr && PlayRandomClip(*source)) {
            audioSources_.emplace_back(source);
        }
    }
}

bool ZombieIdleSound::PlayRandomClip(engine::AudioSource& source) {
    const std::vector<std::string>& clips = sounds_->Events().idleZombieClips;
    const std::string& key =
        clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))];
    std::shared_ptr<engine::AudioClip> clip =
        assets_ != nullptr ? assets_->LoadUntyped(key).As<engine::AudioClip>() : nullptr;
    if (clip == nullptr) {
        engine::log::Error("[ZombieIdleSound] " + Name() + ": idle clip \"" + key +
                           "\" could not be loaded");
        return false;
    }
    source.SetClip(std::move(clip), key);
    source.Play();
    return true;
}

void ZombieIdleSound::Update() {
    // InitVolumes writes an exact 0 for disabled effects, so the equality test holds. Sources
    // still playing are left to run out.
    if (sounds_ == nullptr || sounds_->SoundVolume() == 0.0f) {
        return;
    }
    for (const engine::Ref<engine::AudioSource>& source : audioSources_) {
        if (source.Get() != nullptr && !source->IsPlaying()) {
            PlayRandomClip(*source.Get());
        }
    }
}

void ZombieIdleSound::OnDisable() {
    for (const engine::Ref<engine::AudioSource>& source : audioSources_) {
        if (source.Get() != nullptr) {
            source->Stop();
        }
    }
}

}  // namespace game
