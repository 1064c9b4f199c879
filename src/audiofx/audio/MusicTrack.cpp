/*
 * Schedules one layer of music section by section against the audio clock while a separate
 * per-frame fade moves its level. StartPlayback sets the first section going and works out the
 * first switch time; after that HandleSectionSwitching has to be called regularly, since it hands
 * the following section to the clock shortly before each switch. The queue methods only change
 * which section comes next, through UpdateNextSection. UpdateState and QueueStop set fade targets
 * that HandleVolumeFading then carries out. Sections and transitions are held as indices into the
 * authored vectors, so those must not be reordered or shortened during playback.
 */
#include "audiofx/audio/MusicTrack.h"

#include <algorithm>

#include "engine/audio/AudioClock.h"
#include "engine/core/Log.h"

namespace game::music {
namespace {

// How far ahead of a downbeat (beyond its lead-in) the next section is handed to the clock.
constexpr double kLookAheadSeconds = 1.0;
// Sources 0 and 1 alternate on the sections; this third one is kept apart so a transition can
// sound over both the ending and the starting section.
constexpr std::size_t kTransitionSource = 2;

}  // namespace

void State::Describe(engine::Schema<State>& s) {
    s.Field("name", &State::name);
    s.Field("id", &State::id);
}

// The metadata field is not registered. StartPlayback overwrites volume, so an authored value does
// not survive the start.
void Track::Describe(engine::Schema<Track>& s) {
    s.Field("sections", &Track::sections);
    s.Field("stateIDs", &Track::stateIDs);
    s.Field("transitions", &Track::transitions);
    s.Field("sources", &Track::sources);
    s.Field("volume", &Track::volume);
    s.Field("fadeOnStateSwitch", &Track::fadeOnStateSwitch);
    s.Field("fadeOnStart", &Track::fadeOnStart);
    s.Field("fadeOnStop", &Track::fadeOnStop);
    s.Field("stateFadeInDuration", &Track::stateFadeInDuration);
    s.Field("stateFadeOutDuration", &Track::stateFadeOutDuration);
    s.Field("startFadeDuration", &Track::startFadeDuration);
    s.Field("stopFadeDuration", &Track::stopFadeDuration);
}

// Erasing shifts the indices of the sections behind, so call this before playback or queueing has
// stored any index.
void Track::RefuseBrokenSections(const std::string& owner) {
    std::erase_if(sections, [&owner](const Section& section) {
        const std::string problem = section.Problem();
        if (!problem.empty()) {
            engine::log::Error("[DynamicMusicSystem] " + owner + ": section \"" +
                               section.name.value_or("") + "\" refused: " + problem);
        }
        return !problem.empty();
    });
}

// Null both for an index past the end and for a reference that resolves to nothing, so a track
// with fewer than three sources needs no special case.
engine::AudioSource* Track::Source(std::size_t index) const {
    return index < sources.size() ? sources[index].Get() : nullptr;
}

const Section* Track::At(std::optional<std::size_t> index) const {
    return index && *index < sections.size() ? &sections[*index] : nullptr;
}

const Transition* Track::NextTransition() const {
    return nextTransition_ ? &transitions[*nextTransition_] : nullptr;
}

// The first match wins when names repeat. A section without a name matches nothing, not even an
// empty string.
std::optional<std::size_t> Track::FindSection(std::string_view name) const {
    for (std::size_t i = 0; i < sections.size(); ++i) {
        if (sections[i].name == name) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> Track::FindTransition(std::string_view name) const {
    for (std::size_t i = 0; i < transitions.size(); ++i) {
        if (transitions[i].name == name) {
            return i;
        }
    }
    return std::nullopt;
}

bool Track::HasClip() const {
    return std::ranges::any_of(sources, [](const engine::Ref<engine::AudioSource>& source) {
        return source.Get() != nullptr && source->Clip() != nullptr;
    });
}

bool Track::IsPlaying() const {
    return std::ranges::any_of(sources, [](const engine::Ref<engine::AudioSource>& source) {
        return source.Get() != nullptr && source->IsPlayingOrScheduled();
    });
}

// A track without sources counts as silent, as none_of holds for an empty list.
bool Track::IsSilent() const {
    return std::ranges::none_of(sources, [](const engine::Ref<engine::AudioSource>& source) {
        return source.Get() != nullptr && source->IsPlaying() && source->Volume() > 0.0f;
    });
}

// Muting leaves volume and the fade alone, so a fade goes on underneath and unmuting comes back at
// the level reached by then.
void Track::SetMuted(bool muted) {
    muted_ = muted;
    for (const engine::Ref<engine::AudioSource>& source : sources) {
        if (source.Get() != nullptr) {
            source->SetMute(muted);
        }
    }
}

void Track::SetOutputGroup(const std::shared_ptr<const engine::AudioMixerGroup>& group) {
    for (const engine::Ref<engine::AudioSource>& source : sources) {
        if (source.Get() != nullptr) {
            source->SetOutputGroup(group);
        }
    }
}

// Squares the linear fade level before it reaches the sources: a level of 0.5 plays at 0.25.
void Track::ApplyVolume() {
    for (const engine::Ref<engine::AudioSource>& source : sources) {
        if (source.Get() != nullptr) {
            source->SetVolume(volume * volume);
        }
    }
}

void Track::UpdateFadeTargetAndDuration(float target, float duration) {
    currentFadeTarget_ = target;
    currentFadeDuration_ = duration;
}

// The duration is the time for a full sweep from 0 to 1, so a shorter way takes less: at 5 seconds
// a 0.02 second frame moves the level by 0.004, and going from 0.5 to 0 takes 2.5 seconds. Once
// the level equals the target, the sources are no longer written to.
void Track::HandleVolumeFading(float deltaTime) {
    // A fade of no length lands in one step.
    const float step =
        currentFadeDuration_ > 0.0f ? deltaTime / currentFadeDuration_ : currentFadeTarget_ + 1.0f;
    if (currentFadeTarget_ > volume) {
        volume = std::min(volume + step, currentFadeTarget_);
        ApplyVolume();
    }
    // The clamp above cannot overshoot the target, so a rise is never followed by a fall in the
    // same call.
    if (currentFadeTarget_ < volume) {
        volume = std::max(volume - step, currentFadeTarget_);
        ApplyVolume();
    }
}

void Track::StartPlayback(std::string_view sectionName, std::string_view transitionName) {
    if (!HasClip()) {
        return;
    }
    currentFadeDuration_ = startFadeDuration;
    // The target follows the last UpdateState, so a track outside its states still starts and runs
    // in time, only at level 0.
    currentFadeTarget_ = shouldPlayInCurrentState_ ? 1.0f : 0.0f;
    volume = fadeOnStart ? 0.0f : currentFadeTarget_;
    isFadingOut_ = false;
    // Clears what an earlier run left behind, including the loop flag that the fallback without
    // sections sets on source 0.
    for (const engine::Ref<engine::AudioSource>& source : sources) {
        if (source.Get() != nullptr) {
            source->Stop();
            source->SetTimeSamples(0);
            source->SetLoop(false);
        }
    }
    ApplyVolume();
    nextSourceToPlayIndex_ = 0;
    queuedStopSection_.reset();
    // No name means the first section. An unknown name gives no section, which leads to the
    // looping clip below. The queue is kept, so sections queued before the start still follow.
    currentSection_ = sectionName.empty()
                          ? (sections.empty() ? std::nullopt : std::optional<std::size_t>(0))
                          : FindSection(sectionName);
    // A section that is not placed on the clip cannot be scheduled; the clip then loops.
    if (currentSection_ && !sections[*currentSection_].IsSwitchable()) {
        currentSection_.reset();
    }
    // With no name given, a transition chosen earlier through SetNextTransition stays in place.
    if (!transitionName.empty()) {
        nextTransition_ = FindTransition(transitionName);
    }
    if (nextTransition_ && !transitions[*nextTransition_].IsValid()) {
        nextTransition_.reset();
    }
    engine::AudioSource* first = Source(0);
    if (!currentSection_) {
        if (first != nullptr) {
            first->SetLoop(true);
            first->Play();
        }
        nextSection_.reset();
        return;
    }
    const Section& section = sections[*currentSection_];
    for (std::size_t i = 0; i < 2; ++i) {
        if (engine::AudioSource* source = Source(i)) {
            source->SetTimeSamples(section.intro);
        }
    }
    // Read once, so that every time below is measured from the same instant.
    const double now = engine::AudioClock::Time();
    engine::AudioSource* transitionSource = Source(kTransitionSource);
    if (nextTransition_ && transitionSource != nullptr) {
        const Transition& transition = transitions[*nextTransition_];
        // The longer of the two lead-ins decides the downbeat, so neither has to start in the
        // past. With now at 100, a transition lead-in of 2 and a section lead-in of 0.5, the
        // transition starts at 100, the section at 101.5, and both reach the downbeat at 102. A
        // section body of 16 then puts the next switch at 118.
        const double lead = std::max(transition.introDuration, section.introDuration);
        transitionSource->SetTimeSamples(transition.intro);
        transitionSource->PlayScheduled(now + lead - transition.introDuration);
        transitionSource->SetScheduledEndTime(now + lead + transition.outroDuration);
        if (first != nullptr) {
            first->PlayScheduled(now + lead - section.introDuration);
        }
        scheduledSectionSwitchTime_ = now + lead + section.mainDuration;
        nextTransition_.reset();
    } else {
        scheduledSectionSwitchTime_ = now + section.introDuration + section.mainDuration;
        if (first != nullptr) {
            first->PlayScheduled(now);
        }
    }
    UpdateNextSection();
}

// The caller must have checked that the transition source exists. The transition is used once: its
// lead-in ends on the downbeat, its tail is cut outroDuration later, and the pending index is
// cleared.
void Track::ScheduleTransition(const Transition& transition, double downbeat) {
    engine::AudioSource* source = Source(kTransitionSource);
    source->SetTimeSamples(transition.intro);
    source->PlayScheduled(downbeat - transition.introDuration);
    source->SetScheduledEndTime(downbeat + transition.outroDuration);
    nextTransition_.reset();
}

void Track::HandleSectionSwitching() {
    if (!nextSection_ || !sections[*nextSection_].IsSwitchable() || !currentSection_) {
        return;
    }
    const Transition* transition = NextTransition();
    double lead = sections[*nextSection_].introDuration;
    if (transition != nullptr && transition->introDuration > lead) {
        lead = transition->introDuration;
    }
    const double now = engine::AudioClock::Time();
    const double downbeat = scheduledSectionSwitchTime_;
    // Waits until the switch is near, so that late queue changes still count. With the downbeat at
    // 20 and a lead of 2, work begins once the clock passes 17, and after 18 it is too late for
    // the lead-in.
    if (now <= downbeat - (lead + kLookAheadSeconds)) {
        return;
    }
    if (downbeat - now < lead) {
        // Too late for the lead-in: the current section goes round once more and the next
        // one (and its transition) waits a body.
        nextSection_ = currentSection_;
    } else if (transition != nullptr && Source(kTransitionSource) != nullptr) {
        ScheduleTransition(*transition, downbeat);
    }
    // Compared after the late case may have replaced nextSection_, so a queued section that missed
    // its lead-in stays in the queue for the next switch.
    if (!queuedSections_.empty() && queuedSections_.front() == *nextSection_) {
        queuedSections_.erase(queuedSections_.begin());
    }
    const Section& next = sections[*nextSection_];
    const std::size_t ending = nextSourceToPlayIndex_;
    // Flips between 0 and 1, so the new section starts on the idle source while the old one plays
    // its tail.
    nextSourceToPlayIndex_ = 1 - nextSourceToPlayIndex_;
    // currentSection_ is set at this point, so an unset stop section never compares equal.
    const bool stopping = currentSection_ == queuedStopSection_;
    if (!stopping) {
        if (engine::AudioSource* source = Source(nextSourceToPlayIndex_)) {
            source->SetTimeSamples(next.intro);
            source->PlayScheduled(downbeat - next.introDuration);
            // Without state fades, a change of state is heard here: the incoming source takes its
            // level at the switch, not in mid-section.
            if (!fadeOnStateSwitch) {
                source->SetVolume(shouldPlayInCurrentState_ ? 1.0f : 0.0f);
            }
        }
    }
    if (engine::AudioSource* source = Source(ending)) {
        // The ending source plays past the downbeat for its own tail, overlapping the section that
        // follows.
        source->SetScheduledEndTime(downbeat + sections[*currentSection_].outroDuration);
    }
    currentSection_ = nextSection_;
    // Adds to the previous downbeat, not to the current time, so the moment of the call brings no
    // drift: 20 plus a body of 16 gives 36.
    scheduledSectionSwitchTime_ += next.mainDuration;
    if (stopping) {
        // The stop section has had its tail; nothing follows it.
        queuedSections_.clear();
        nextSection_.reset();
        return;
    }
    UpdateNextSection();
}

// The queue comes first, then the section linked from the current one. With no link, or a link to
// an unknown name, the current section repeats.
void Track::UpdateNextSection() {
    if (!queuedSections_.empty()) {
        nextSection_ = queuedSections_.front();
    } else if (currentSection_) {
        const std::string& linked = sections[*currentSection_].linkedSection;
        const std::optional<std::size_t> follower =
            linked.empty() ? std::nullopt : FindSection(linked);
        nextSection_ = follower ? follower : currentSection_;
    } else {
        nextSection_.reset();
    }
}

void Track::AddSectionToQueue(std::size_t section) {
    queuedSections_.push_back(section);
    UpdateNextSection();
}

// The section is added before the stop, because QueueStop takes the last queued section as the one
// to end on. An unknown name queues neither.
void Track::QueueSection(std::string_view sectionName, bool queueStop) {
    const std::optional<std::size_t> section = FindSection(sectionName);
    if (!section) {
        return;
    }
    AddSectionToQueue(*section);
    if (queueStop) {
        QueueStop();
    }
}

// Counts from the section now playing, not from the end of the queue, so two calls in a row queue
// the same one twice. With four sections, 3 wraps to 0; with none playing, the result is also 0.
void Track::QueueSectionNext(bool queueStop) {
    if (sections.empty()) {
        return;
    }
    const std::size_t from = currentSection_.value_or(sections.size() - 1);
    AddSectionToQueue((from + 1) % sections.size());
    if (queueStop) {
        QueueStop();
    }
}

void Track::QueueSectionPrevious(bool queueStop) {
    if (sections.empty()) {
        return;
    }
    const std::size_t from = currentSection_.value_or(0);
    // The size is added before subtracting because the index is unsigned: of four sections, 0
    // gives 3.
    AddSectionToQueue((from + sections.size() - 1) % sections.size());
    if (queueStop) {
        QueueStop();
    }
}

void Track::QueueSectionFirst() {
    if (!sections.empty()) {
        AddSectionToQueue(0);
    }
}

void Track::QueueStop() {
    // A fading stop leaves the sources running and only lowers the level. The flag keeps
    // UpdateState from fading the track back in, until StartPlayback clears it.
    if (fadeOnStop) {
        UpdateFadeTargetAndDuration(0.0f, stopFadeDuration);
        isFadingOut_ = true;
        return;
    }
    queuedStopSection_ = queuedSections_.empty() ? currentSection_ : queuedSections_.back();
}

void Track::ClearSectionQueue() {
    queuedSections_.clear();
    UpdateNextSection();
}

void Track::SetNextTransition(std::string_view transitionName) {
    nextTransition_ = FindTransition(transitionName);
}

// No state, or a track that lists none, counts as audible. Only a change between audible and not
// starts a fade, so repeating the same state does not restart one. The flag is updated even when
// no fade follows, as StartPlayback and the section switch read it.
void Track::UpdateState(const State* state) {
    const bool wasAudible = shouldPlayInCurrentState_;
    shouldPlayInCurrentState_ = true;
    if (state != nullptr && !stateIDs.empty()) {
        shouldPlayInCurrentState_ = std::ranges::find(stateIDs, state->id) != stateIDs.end();
    }
    if (!fadeOnStateSwitch || isFadingOut_) {
        return;
    }
    if (!wasAudible && shouldPlayInCurrentState_) {
        UpdateFadeTargetAndDuration(1.0f, stateFadeInDuration);
    } else if (wasAudible && !shouldPlayInCurrentState_) {
        UpdateFadeTargetAndDuration(0.0f, stateFadeOutDuration);
    }
}

void Track::StopImmediate() {
    for (const engine::Ref<engine::AudioSource>& source : sources) {
        if (source.Get() != nullptr) {
            source->Stop();
        }
    }
    volume = 0.0f;
    ApplyVolume();
    // Also works out nextSection_ again, which could otherwise still name a dropped queue entry.
    ClearSectionQueue();
}

}  // namespace game::music
