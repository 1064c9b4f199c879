/*
 * Drives a set of music tracks as one piece, with a play state that goes from stopped to playing
 * and back, perhaps through stopping. Most calls fan out to the tracks, which do their own section
 * queueing and fading; Update advances them and notices when the piece has ended. The mood is a
 * separate matter: GoToState keeps a copy of the chosen state and hands it to the tracks, playing
 * or not. Awake enters the first state before Update can start playback.
 */
#include "audiofx/audio/DynamicMusicSystem.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace game {

void DynamicMusicSystem::Describe(engine::Schema<DynamicMusicSystem>& s) {
    s.Field("tracks", &DynamicMusicSystem::tracks);
    s.Field("states", &DynamicMusicSystem::states);
    s.Field("outputAudioMixerGroup", &DynamicMusicSystem::outputAudioMixerGroup);
    s.Field("volumeManager", &DynamicMusicSystem::volumeManager);
    s.Field("playOnAwake", &DynamicMusicSystem::playOnAwake);
    s.Field("playOnAwakeDelay", &DynamicMusicSystem::playOnAwakeDelay);
}

void DynamicMusicSystem::Awake() {
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        tracks[i].RefuseBrokenSections(Name() + " track " + std::to_string(i));
    }
    UpdateOutputAudioMixerGroupAllTracks();
    if (playOnAwake) {
        // Only arms the countdown; the start comes from Update, on the first one when the delay is
        // 0.
        playOnAwakeIn_ = playOnAwakeDelay;
    }
    GoToStateFirst();
}

void DynamicMusicSystem::Update() {
    const float deltaTime = engine::Time::UnscaledDeltaTime();
    if (playOnAwakeIn_) {
        *playOnAwakeIn_ -= deltaTime;
        // With a delay of 1 and frames of 0.4 s the countdown goes 0.6, 0.2, -0.2, and the third
        // update starts the music. The negated test also starts it if the value is not a number.
        if (!(*playOnAwakeIn_ > 0.0f)) {
            playOnAwakeIn_.reset();
            StartPlaybackAllTracks();
        }
    }
    if (playState_ == PlayState::stopped) {
        return;
    }
    bool anyPlaying = false;
    bool allSilent = true;
    for (Track& track : tracks) {
        track.HandleVolumeFading(deltaTime);
        if (track.IsPlaying()) {
            track.HandleSectionSwitching();
            anyPlaying = true;
            // Tracks that aren't playing don't count, so one that has ended can't hold up the
            // stop.
            allSilent = allSilent && track.IsSilent();
        }
    }
    // The piece ends when no track plays any more or, once a stop was asked for, as soon as those
    // still playing are silent.
    if (!anyPlaying || (playState_ == PlayState::stopping && allSilent)) {
        StopPlaybackAllTracksImmediate();
    }
}

void DynamicMusicSystem::StartPlaybackAllTracks(std::string_view sectionName,
                                                std::string_view transitionName) {
    if (playState_ != PlayState::stopped || tracks.empty()) {
        return;
    }
    playState_ = PlayState::playing;
    // The state list is public and may have changed since the last choice; a state no longer in it
    // gives way to the first.
    if (!CurrentStateIsValid()) {
        GoToStateFirst();
    }
    for (Track& track : tracks) {
        track.StartPlayback(sectionName, transitionName);
    }
}

void DynamicMusicSystem::StopPlaybackAllTracks() {
    if (playState_ != PlayState::playing) {
        return;
    }
    // Only queues the stop; playState_ stays at stopping until Update finds the tracks ended or
    // silent.
    playState_ = PlayState::stopping;
    QueueStopAllTracks();
}

void DynamicMusicSystem::StopPlaybackAllTracksImmediate() {
    if (playState_ == PlayState::stopped || tracks.empty()) {
        return;
    }
    for (Track& track : tracks) {
        track.StopImmediate();
    }
    playState_ = PlayState::stopped;
}

void DynamicMusicSystem::GoToSectionAllTracks(std::string_view sectionName,
                                              std::string_view transitionName) {
    if (playState_ != PlayState::playing) {
        StartPlaybackAllTracks(sectionName, transitionName);
        return;
    }
    for (Track& track : tracks) {
        // Emptied first, so the requested section isn't kept waiting behind earlier ones.
        track.ClearSectionQueue();
        track.QueueSection(sectionName, false);
        if (!transitionName.empty()) {
            track.SetNextTransition(transitionName);
        }
    }
}

void DynamicMusicSystem::SetTransitionAllTracks(std::string_view transitionName) {
    for (Track& track : tracks) {
        track.SetNextTransition(transitionName);
    }
}

void DynamicMusicSystem::ClearSectionQueueAllTracks() {
    for (Track& track : tracks) {
        track.ClearSectionQueue();
    }
}

void DynamicMusicSystem::QueueSectionAllTracks(std::string_view sectionName, bool queueStop) {
    for (Track& track : tracks) {
        track.QueueSection(sectionName, queueStop);
    }
}

void DynamicMusicSystem::QueueSectionNextAllTracks(bool queueStop) {
    for (Track& track : tracks) {
        track.QueueSectionNext(queueStop);
    }
}

void DynamicMusicSystem::QueueSectionPreviousAllTracks(bool queueStop) {
    for (Track& track : tracks) {
        track.QueueSectionPrevious(queueStop);
    }
}

void DynamicMusicSystem::QueueStopAllTracks() {
    for (Track& track : tracks) {
        track.QueueStop();
    }
}

void DynamicMusicSystem::GoToStateFirst() {
    GoToState(states.empty() ? nullptr : &states.front());
}

void DynamicMusicSystem::GoToState(std::string_view name) {
    const auto found =
        std::ranges::find_if(states, [name](const State& state) { return state.name == name; });
    if (found != states.end()) {
        GoToState(&*found);
    }
}

void DynamicMusicSystem::GoToState(const State* state) {
    // A copy, so currentState_ stays valid when the states vector is changed. Null clears it, and
    // is passed on to the tracks as well.
    currentState_ = state != nullptr ? std::optional<State>(*state) : std::nullopt;
    for (Track& track : tracks) {
        track.UpdateState(state);
    }
}

bool DynamicMusicSystem::CurrentStateIsValid() const {
    // Compared by id, since currentState_ is a copy and its address never matches an element.
    return currentState_ && std::ranges::any_of(states, [this](const State& state) {
               return state.id == currentState_->id;
           });
}

// With 3 tracks, 0 to 2 give a track, and -1 or 3 give null. The pointer lasts only until the
// tracks vector is reallocated.
DynamicMusicSystem::Track* DynamicMusicSystem::GetTrack(int index) {
    return index >= 0 && index < GetTrackCount() ? &tracks[static_cast<std::size_t>(index)]
                                                 : nullptr;
}

void DynamicMusicSystem::UpdateOutputAudioMixerGroupAllTracks() {
    engine::AudioMixer* mixer = volumeManager.Get() != nullptr ? volumeManager->Mixer() : nullptr;
    if (mixer == nullptr || outputAudioMixerGroup.empty()) {
        return;
    }
    const std::shared_ptr<const engine::AudioMixerGroup> group =
        mixer->FindGroup(outputAudioMixerGroup);
    for (Track& track : tracks) {
        track.SetOutputGroup(group);
    }
}

}  // namespace game
