/*
 * Keeps one process-wide list of controllers and, once per frame, steps the ones whose objects are
 * active. Controllers join through Register and leave through Remove; entries whose controller is
 * gone are swept after the walk or when Count is asked.
 */
#include "audiofx/vfx/ParticleHandler.h"

#include <algorithm>

#include "audiofx/vfx/ParticleController.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace game {
namespace {

struct Registry {
    std::vector<engine::Ref<ParticleController>> particles;
    bool walking = false;
};

Registry& Shared() {
    static Registry registry;
    return registry;
}

// Erasing shifts later entries, so ProcessAll sweeps only after its walk is over.
void DropEmptyEntries() {
    auto& particles = Shared().particles;
    std::erase_if(particles, [](const engine::Ref<ParticleController>& entry) {
        return entry.Get() == nullptr;
    });
}

}  // namespace

// Does not look for duplicates: a controller registered twice would be stepped twice a frame.
void ParticleHandler::Register(ParticleController& controller) {
    Shared().particles.emplace_back(&controller);
}

// During the walk the entry is only emptied, so the walk's positions stay put.
void ParticleHandler::Remove(const ParticleController& controller) {
    auto& particles = Shared().particles;
    const auto found = std::find_if(particles.begin(), particles.end(),
                                    [&](const auto& entry) { return entry.Get() == &controller; });
    if (found == particles.end()) {
        return;
    }
    if (Shared().walking) {
        found->Reset();
    } else {
        particles.erase(found);
    }
}

std::size_t ParticleHandler::Count() {
    DropEmptyEntries();
    return Shared().particles.size();
}

void ParticleHandler::ProcessAll(float scaledDelta) {
    Registry& registry = Shared();
    registry.walking = true;
    // Taken before the walk: a step may register more controllers, and those wait for the next
    // frame. Indexing also stays valid if such an append moves the vector's storage.
    const std::size_t registered = registry.particles.size();
    for (std::size_t i = 0; i < registered; ++i) {
        ParticleController* controller = registry.particles[i].Get();
        if (controller != nullptr && controller->gameObject()->ActiveInHierarchy()) {
            controller->Process(scaledDelta);
        }
    }
    registry.walking = false;
    DropEmptyEntries();
}

void ParticleHandler::Update() {
    ProcessAll(engine::Time::DeltaTime());
}

// The list is static and outlives this component, so it is emptied by hand.
void ParticleHandler::OnDestroy() {
    Shared().particles.clear();
}

}  // namespace game
