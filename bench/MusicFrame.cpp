/*
 * Times one update of a music component inside a small world. Setup resets the global time and
 * audio clocks, builds tracks whose two sections link to one another, with three sources per track
 * sharing one clip, and starts playback before the timed loop. An iteration then advances both
 * clocks, at intervals asks for another state, and runs the world's update and end of frame.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "audiofx/audio/DynamicMusicSystem.h"
#include "engine/audio/AudioClock.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace {

// The four marks are sample positions at 48000 per second and have to agree with the durations in
// seconds. With at = 20.0, intro is 960000, start 984000, end 1368000 and stop 1392000.
game::music::Section MakeSection(const char* name, double at, const char* linked) {
    game::music::Section section;
    section.name = name;
    section.intro = static_cast<std::int32_t>(at * 48000);
    section.start = section.intro + 24000;
    section.end = section.start + 8 * 48000;
    section.stop = section.end + 24000;
    section.introDuration = 0.5;
    section.mainDuration = 8.0;
    section.outroDuration = 0.5;
    section.linkedSection = linked;
    return section;
}

// One frame of the music with `range(0)` tracks playing linked sections: the fades and the
// section switching of every track, the clock moving a frame's worth per step, so the
// switches (one every 8 s) are part of the run.
void BM_MusicFrame(benchmark::State& state) {
    engine::Time::ResetForTests();
    engine::AudioClock::ResetForTests();
    engine::World world;
    engine::GameObject* owner = world.CreateGameObject("Audio");
    auto* music = owner->AddComponent<game::DynamicMusicSystem>();
    auto clip = std::make_shared<const engine::AudioClip>(
        engine::AudioClip{"piece", 48000 * 600, 48000, 2});
    music->states = {{"Explore", "explore"}, {"CombatFast", "fast"}};
    for (int t = 0; t < state.range(0); ++t) {
        game::music::Track& track = music->tracks.emplace_back();
        track.sections = {MakeSection("A", 0.0, "B"), MakeSection("B", 20.0, "A")};
        // Matches the second string of a states entry; even tracks take explore and odd ones fast,
        // so 3 tracks split two to one.
        track.stateIDs = {t % 2 == 0 ? "explore" : "fast"};
        for (int s = 0; s < 3; ++s) {
            auto* source = world.CreateGameObject("Source", *owner->transform())
                               ->AddComponent<engine::AudioSource>();
            source->SetClip(clip);
            track.sources.emplace_back(source);
        }
    }
    music->StartPlaybackAllTracks();
    int frame = 0;
    for (auto _ : state) {
        // 800 samples at 48000 per second are 1/60 s, the same step Time gets below, so the two
        // clocks stay together.
        engine::AudioClock::AdvanceSamples(800);
        engine::Time::BeginFrame(1.0f / 60.0f);
        if (++frame % 600 == 0) {
            music->GoToState(frame % 1200 == 0 ? "Explore" : "CombatFast");
        }
        world.RunStartAndUpdate();
        world.EndFrame(engine::Time::DeltaTime());
    }
    state.counters["playing"] =
        music->CurrentPlayState() == game::DynamicMusicSystem::PlayState::playing;
}
BENCHMARK(BM_MusicFrame)->Arg(3)->Arg(12);

}  // namespace
