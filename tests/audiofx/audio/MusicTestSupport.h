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
inline std::shared_ptr<const engine::AudioClip> MinuteClip() {
    return std::make_shared<const engine::AudioClip>(
        engine::AudioClip{"piece", 48000 * 60, 48000, 2});
}

// A section whose lead-in starts at `at` seconds into the clip.
inline music::Section MakeSection(std::string name, double at, double lead, double body,
                                  double tail, std::string linked = {}) {
    const auto sample = [](double seconds) { return static_cast<std::int32_t>(seconds * 48000); };
    music::Section section;
    section.name = std::move(name);
    section.intro = sample(at);
    section.start = sample(at + lead);
    section.end = sample(at + lead + body);
    section.stop = sample(at + lead + body + tail);
    section.introDuration = lead;
    section.mainDuration = body;
    section.outroDuration = tail;
    section.linkedSection = std::move(linked);
    return section;
}

inline music::Transition MakeTransition(std::string name, double lead, double tail) {
    music::Transition transition;
    transition.name = std::move(name);
    transition.intro = 48000 * 50;
    transition.end = transition.intro + static_cast<std::int32_t>(lead * 48000);
    transition.stop = transition.end + static_cast<std::int32_t>(tail * 48000);
    transition.introDuration = lead;
    transition.outroDuration = tail;
    return transition;
}

// A music system on its own object; tracks get three sources with the minute clip on child
// objects. Frames and the audio clock are stepped apart, as a mixer thread runs its clock.
class MusicRig {
public:
    MusicRig() : previous_(engine::TweenManager::SetCurrent(&tweens)) {
        engine::AudioClock::ResetForTests();
        dormant_.emplace(world.Dormant());
        owner = world.CreateGameObject("Audio");
        music = owner->AddComponent<DynamicMusicSystem>();
        // Tests hold on to tracks while adding more.
        music->tracks.reserve(8);
    }
    // Wakes everything built so far, as instantiating the template does.
    void Wake() { dormant_.reset(); }
    ~MusicRig() {
        engine::TweenManager::SetCurrent(previous_);
        engine::AudioClock::ResetForTests();
    }
    MusicRig(const MusicRig&) = delete;
    MusicRig& operator=(const MusicRig&) = delete;

    music::Track& AddTrack(std::vector<music::Section> sections, bool withClip = true) {
        music::Track& track = music->tracks.emplace_back();
        track.sections = std::move(sections);
        const std::string name = "Track" + std::to_string(music->tracks.size());
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* holder =
                world.CreateGameObject(name + "Source" + std::to_string(i), *owner->transform());
            auto* source = holder->AddComponent<engine::AudioSource>();
            if (withClip) {
                source->SetClip(MinuteClip());
            }
            track.sources.emplace_back(source);
        }
        return track;
    }
    engine::AudioSource& Source(std::size_t track, std::size_t index) {
        return *music->tracks[track].sources[index].Get();
    }
    // One frame of `dt` seconds; the clock is moved by the test.
    void Frame(float dt = 0.02f) {
        engine::Time::BeginFrame(dt);
        world.RunStartAndUpdate();
        tweens.Update(engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime());
        world.RunLateUpdate();
        world.EndFrame(engine::Time::DeltaTime());
    }
    // The clock and frames together, frame by frame.
    void Run(double seconds, float dt = 0.02f) {
        const int frames = static_cast<int>(std::lround(seconds / dt));
        for (int i = 0; i < frames; ++i) {
            engine::AudioClock::Advance(dt);
            Frame(dt);
        }
    }

    engine::TweenManager tweens;
    engine::World world;
    engine::GameObject* owner = nullptr;
    DynamicMusicSystem* music = nullptr;

private:
    engine::TweenManager* previous_;
    std::optional<engine::World::DormantScope> dormant_;
};

}  // namespace game::test_music
