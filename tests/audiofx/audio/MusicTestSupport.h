#pragma once

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "audiofx/audio/DynamicMusicSystem.h"
#include "engine/audio/AudioClock.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"

namespace game::test_music {

// One minute of a piece at the clock's rate, as every track's clip.
std::shared_ptr<const engine::AudioClip> MinuteClip();

// A section whose lead-in starts at `at` seconds into the clip.
music::Section MakeSection(std::string name, double at, double lead, double body, double tail,
                           std::string linked = {});

music::Transition MakeTransition(std::string name, double lead, double tail);

// A music system on its own object; tracks get three sources with the minute clip on child
// objects. Frames and the audio clock are stepped apart, as a mixer thread runs its clock.
class MusicRig {
public:
    MusicRig();
    // Wakes everything built so far, as instantiating the template does.
    void Wake() { dormant_.reset(); }
    ~MusicRig();
    MusicRig(const MusicRig&) = delete;
    MusicRig& operator=(const MusicRig&) = delete;

    music::Track& AddTrack(std::vector<music::Section> sections, bool withClip = true);
    engine::AudioSource& Source(std::size_t track, std::size_t index) {
        return *music->tracks[track].sources[index].Get();
    }
    // One frame of `dt` seconds; the clock is moved by the test.
    void Frame(float dt = 0.02f);
    // The clock and frames together, frame by frame.
    void Run(double seconds, float dt = 0.02f);

    engine::TweenManager tweens;
    engine::World world;
    engine::GameObject* owner = nullptr;
    DynamicMusicSystem* music = nullptr;

private:
    engine::TweenManager* previous_;
    std::optional<engine::World::DormantScope> dormant_;
};

}  // namespace game::test_music
