/*
 * Builds a music system with tracks on a timeline known to the sample, and steps it without real
 * audio or real time. Sections and transitions are described in seconds and turned into sample
 * positions at 48000 per second. The rig holds back waking until its tracks are complete, and
 * takes over the current tween manager and the audio clock for as long as it lives.
 */
#include "audiofx/audio/MusicTestSupport.h"

#include <cstdint>
#include <utility>

namespace game::test_music {

std::shared_ptr<const engine::AudioClip> MinuteClip() {
    return std::make_shared<const engine::AudioClip>(
        engine::AudioClip{"piece", 48000 * 60, 48000, 2});
}

// Positions and durations describe the same spans and must agree. For B at 10.0 with 0.25, 4.0 and
// 0.5 the positions are 480000, 492000, 684000 and 708000.
music::Section MakeSection(std::string name, double at, double lead, double body, double tail,
                           std::string linked) {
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

// Starts 50 s into the clip, so lead and tail together must fit in the last 10 s.
music::Transition MakeTransition(std::string name, double lead, double tail) {
    music::Transition transition;
    transition.name = std::move(name);
    transition.intro = 48000 * 50;
    transition.end = transition.intro + static_cast<std::int32_t>(lead * 48000);
    transition.stop = transition.end + static_cast<std::int32_t>(tail * 48000);
    transition.introDuration = lead;
    transition.outroDuration = tail;
    return transition;
}

MusicRig::MusicRig() : previous_(engine::TweenManager::SetCurrent(&tweens)) {
    engine::AudioClock::ResetForTests();
    // Opened before the first object is created, so that nothing wakes until Wake() ends the
    // scope.
    dormant_.emplace(world.Dormant());
    owner = world.CreateGameObject("Audio");
    music = owner->AddComponent<DynamicMusicSystem>();
    // Tests hold on to tracks while adding more.
    music->tracks.reserve(8);
}

MusicRig::~MusicRig() {
    // Restored before the rig's own tween manager is destroyed, so the current pointer does not
    // dangle.
    engine::TweenManager::SetCurrent(previous_);
    engine::AudioClock::ResetForTests();
}

// The returned reference holds for up to eight tracks, the reserved space; a ninth would move them
// all.
music::Track& MusicRig::AddTrack(std::vector<music::Section> sections, bool withClip) {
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

// Tweens run between update and late update, so one started in an update already moves in that
// frame.
void MusicRig::Frame(float dt) {
    engine::Time::BeginFrame(dt);
    world.RunStartAndUpdate();
    tweens.Update(engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime());
    world.RunLateUpdate();
    world.EndFrame(engine::Time::DeltaTime());
}

void MusicRig::Run(double seconds, float dt) {
    const int frames = static_cast<int>(std::lround(seconds / dt));
    for (int i = 0; i < frames; ++i) {
        // The clock moves first, so the frame plans against the new time.
        engine::AudioClock::Advance(dt);
        Frame(dt);
    }
}

}  // namespace game::test_music
