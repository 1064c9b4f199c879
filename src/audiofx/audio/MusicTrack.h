#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "audiofx/audio/MusicSection.h"
#include "audiofx/audio/wave/Metadata.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace game::music {

// A mood of the music: the game asks for it by name, the tracks list it by id.
struct State {
    std::string name;
    std::string id;

    static void Describe(engine::Schema<State>& s);
};

// One layer of a piece (drums, bass, melody): its clip on three sources, two taking turns on
// the sections and one for transitions, every start and end scheduled on the audio clock ahead
// of the downbeat. Its fade level runs on frame time; the sources play at level squared.
class Track {
public:
    // Authored.
    std::vector<Section> sections;
    // The states the track is heard in; empty: all of them.
    std::vector<std::string> stateIDs;
    std::vector<Transition> transitions;
    std::vector<engine::Ref<engine::AudioSource>> sources;
    float volume = 0.0f;
    bool fadeOnStateSwitch = true;
    bool fadeOnStart = false;
    bool fadeOnStop = true;
    float stateFadeInDuration = 5.0f;
    float stateFadeOutDuration = 5.0f;
    float startFadeDuration = 5.0f;
    float stopFadeDuration = 5.0f;
    // The clip's cues, while the music is authored; never read by the game.
    std::optional<wave::Metadata> metadata;

    static void Describe(engine::Schema<Track>& s);

    // Drops (logged) the sections that cannot be scheduled; `owner` names the track.
    void RefuseBrokenSections(const std::string& owner);

    void StartPlayback(std::string_view sectionName, std::string_view transitionName);
    void QueueSection(std::string_view sectionName, bool queueStop);
    void QueueSectionNext(bool queueStop);
    void QueueSectionPrevious(bool queueStop);
    void QueueSectionFirst();
    void QueueStop();
    void ClearSectionQueue();
    // Absent names take no transition.
    void SetNextTransition(std::string_view transitionName);
    void UpdateState(const State* state);
    void HandleVolumeFading(float deltaTime);
    void HandleSectionSwitching();
    // A hard stop: every source stops, silent, nothing queued.
    void StopImmediate();
    void UpdateFadeTargetAndDuration(float target, float duration);
    void SetOutputGroup(const std::shared_ptr<const engine::AudioMixerGroup>& group);

    bool Muted() const { return muted_; }
    void SetMuted(bool muted);
    // Some source plays or is scheduled to.
    bool IsPlaying() const;
    // No source plays above level 0.
    bool IsSilent() const;
    bool HasClip() const;
    bool HasSections() const { return !sections.empty(); }
    bool HasQueuedSection() const { return !queuedSections_.empty(); }
    bool ShouldPlayInCurrentState() const { return shouldPlayInCurrentState_; }
    bool IsFadingOut() const { return isFadingOut_; }
    float CurrentFadeTarget() const { return currentFadeTarget_; }
    double ScheduledSectionSwitchTime() const { return scheduledSectionSwitchTime_; }
    const Section* CurrentSection() const { return At(currentSection_); }
    const Section* NextSection() const { return At(nextSection_); }
    const Transition* NextTransition() const;

private:
    std::optional<std::size_t> FindSection(std::string_view name) const;
    std::optional<std::size_t> FindTransition(std::string_view name) const;
    const Section* At(std::optional<std::size_t> index) const;
    engine::AudioSource* Source(std::size_t index) const;
    void AddSectionToQueue(std::size_t section);
    void UpdateNextSection();
    void ApplyVolume();
    void ScheduleTransition(const Transition& transition, double downbeat);

    std::optional<std::size_t> currentSection_;
    std::vector<std::size_t> queuedSections_;
    std::optional<std::size_t> queuedStopSection_;
    std::optional<std::size_t> nextSection_;
    std::optional<std::size_t> nextTransition_;
    std::size_t nextSourceToPlayIndex_ = 0;
    double scheduledSectionSwitchTime_ = 0.0;
    bool shouldPlayInCurrentState_ = true;
    float currentFadeDuration_ = 0.0f;
    float currentFadeTarget_ = 0.0f;
    bool isFadingOut_ = false;
    bool muted_ = false;
};

}  // namespace game::music
