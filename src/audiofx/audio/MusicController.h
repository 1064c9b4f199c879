#pragma once

#include <string>
#include <vector>

#include "audiofx/audio/DynamicMusicSystem.h"
#include "audiofx/audio/MixerParameterTweens.h"
#include "audiofx/audio/MixerVolumeSetter.h"
#include "audiofx/audio/MusicState.h"
#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "engine/di/Injectable.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tween/Sequence.h"
#include "foundation/contracts/audiofx/IMusicController.h"

namespace game {

class Dialog;
class ISounds;
class UIManagerProvider;

// Turns game events into music states and tweened mixer settings (filter cutoffs, bus volumes,
// master pitch). It sits on the "Audio" template next to the sound facade and lives for the
// whole run; Init binds it to each play scene's player and dialogs.
class MusicController : public engine::Component,
                        public IMusicController,
                        public engine::IInjectable {
public:
    static constexpr float kOpenFrequency = 22000.0f;
    static constexpr float kCinematicMuffleFrequency = 2500.0f;
    static constexpr float kSilentDb = -80.0f;

    engine::Ref<DynamicMusicSystem> MusicSystem;
    // Its live mixer is the one tweened here.
    engine::Ref<MixerVolumeSetter> volumeManager;
    // No scene sets it yet; without it the explore theme is never the mall's.
    bool _PlayerEnteredMall = false;

    static void Describe(engine::Schema<MusicController>& s);

    MusicController();

    void InjectFrom(engine::IInstantiator& from) override;
    void Construct(UIManagerProvider& uiManagerProvider);

    void Init() override;
    void ForceMusicStateExplore() override;
    void HandleDefeat() override;
    void HandlePlayerRevive(bool inExpedition) override;
    void HandleEnemyAmbush() override;
    void HandleTruckHitGates() override;
    void HandleExpeditionResultsLeaveClick() override;
    void HandleCinematicStart(bool requestMute, bool requestMuffle, float fadeInDuration,
                              float fadeOutDuration) override;
    void HandleCinematicEnd(bool requestMute, bool requestMuffle, float fadeInDuration,
                            float fadeOutDuration) override;
    void HandleEnterNest() override;
    void HandleExitNest() override;
    void CameraFocusMode(bool focusState) override;
    void Muffle(float frequency, const void* requester) override;
    void UnMuffle(const void* requester) override;
    void Mute(const void* requester) override;
    void UnMute(const void* requester) override;
    void Duck(float volumeDb, const void* requester) override;
    void UnDuck(const void* requester) override;
    void EnsureUnMuffledState() override;
    void UpdateMusicVolumeByDistance(const engine::Vector3& player,
                                     const engine::Vector3& object) override;
    void ResetMusicVolumeExternal() override;

    // Pushes the current state's name; false when no state plays.
    bool MusicStateSave();
    // Goes to the state saved last; with nothing saved, to the explore theme.
    void MusicStateRecall();
    // Empty while no state plays.
    std::string CurrentStateName() const;
    bool IsInActiveCombat() const { return isInActiveCombat_; }
    bool PlayerWasDefeated() const { return playerWasDefeated_; }

protected:
    void OnDestroy() override;

private:
    // A dialog that saves the music when it opens and recalls it when it closes.
    struct DialogMusic {
        engine::ScopedSubscription open;
        engine::ScopedSubscription close;
        bool saved = false;
    };

    void SetState(MusicState state);
    void Unbind();
    void BindPlayer();
    void BindDialogs();
    void BindBuiltDialog(Dialog& dialog);
    void BindDialog(Dialog& dialog, DialogMusic& music, MusicState state, bool reloads);
    void BindBattlePass(Dialog& dialog, DialogMusic& music);
    void OpenBattlePass(DialogMusic& music);
    void CloseDialog(DialogMusic& music, bool reloads);
    void PulseLowHealth();
    void AdjustVolume(const char* tweenId, const char* parameter, float value, float duration);
    void ResetPitch(float duration);
    engine::AudioMixer* Mixer() const;
    ISounds* Sounds() const;

    UIManagerProvider* uiManagerProvider_ = nullptr;
    MixerParameterTweens tweens_;
    engine::SubscriptionBag playerSubscriptions_;
    engine::ScopedSubscription dialogBuilt_;
    DialogMusic inventory_;
    DialogMusic shop_;
    DialogMusic battlePass_;
    DialogMusic skinsBattlePass_;
    DialogMusic dailyChallenges_;
    Dialog* dailyChallengesDialog_ = nullptr;
    std::vector<std::string> savedStates_;
    bool firstShotWasMade_ = false;
    bool isInActiveCombat_ = false;
    bool playerWasDefeated_ = false;
    const void* currentMuffleRequester_ = nullptr;
    const void* currentDuckRequester_ = nullptr;
    const void* currentMuteRequester_ = nullptr;
    engine::Sequence defeatSeq_;
    bool defeatSeqReachedEnd_ = false;
};

}  // namespace game
