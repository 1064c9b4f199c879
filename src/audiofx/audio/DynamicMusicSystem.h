#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "audiofx/audio/MixerVolumeSetter.h"
#include "audiofx/audio/MusicTrack.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace game {

// Layered, sectioned music that follows the game's mood without seams: the tracks of one piece
// play section after section on the audio clock, and a change of state fades the tracks in or
// out by their state lists without breaking the section flow. Fades run on unscaled frame time.
class DynamicMusicSystem : public engine::Component {
public:
    using State = music::State;
    using Track = music::Track;
    using Section = music::Section;
    using Transition = music::Transition;
    enum class PlayState : std::int32_t { stopped = 0, stopping = 1, playing = 2 };

    std::vector<Track> tracks;
    // The first is the state the music wakes in.
    std::vector<State> states;
    // The mixer group every source outputs to, found in the volume setter's live mixer.
    std::string outputAudioMixerGroup;
    engine::Ref<MixerVolumeSetter> volumeManager;
    bool playOnAwake = false;
    float playOnAwakeDelay = 0.0f;

    static void Describe(engine::Schema<DynamicMusicSystem>& s);

    PlayState CurrentPlayState() const { return playState_; }
    void SetCurrentPlayState(PlayState state) { playState_ = state; }

    void StartPlaybackAllTracks(std::string_view sectionName = {},
                                std::string_view transitionName = {});
    void StopPlaybackAllTracks();
    void StopPlaybackAllTracksImmediate();
    void GoToSectionAllTracks(std::string_view sectionName, std::string_view transitionName = {});
    void SetTransitionAllTracks(std::string_view transitionName);
    void ClearSectionQueueAllTracks();
    void QueueSectionAllTracks(std::string_view sectionName, bool queueStop = false);
    void QueueSectionNextAllTracks(bool queueStop);
    void QueueSectionPreviousAllTracks(bool queueStop);
    void QueueStopAllTracks();
    void GoToStateFirst();
    // A name no state has changes nothing.
    void GoToState(std::string_view name);
    void GoToState(const State* state);
    bool CurrentStateIsValid() const;
    const State* CurrentState() const { return currentState_ ? &*currentState_ : nullptr; }
    int GetTrackCount() const { return static_cast<int>(tracks.size()); }
    Track* GetTrack(int index);
    void UpdateOutputAudioMixerGroupAllTracks();

protected:
    void Awake() override;
    void Update() override;

private:
    PlayState playState_ = PlayState::stopped;
    std::optional<State> currentState_;
    // Seconds of real time until the start asked for on wake; none when not waiting.
    std::optional<float> playOnAwakeIn_;
};

}  // namespace game
