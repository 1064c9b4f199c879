/*
 * Maps combat, damage, movement, dialogs and scene events to music states, and eases mixer
 * parameters through tweens_. Init has to run for each play scene: it drops the previous
 * subscriptions, then binds the current player and dialogs. Dialogs push the playing state onto
 * savedStates_ when they open and pop it when they close. Muffle, Duck and Mute each remember one
 * requester, whose matching call releases the effect; EnsureUnMuffledState clears all three. The
 * defeat slowdown is a sequence whose kill callback brings the pitch back.
 */
#include "audiofx/audio/MusicController.h"

#include <algorithm>
#include <typeindex>
#include <typeinfo>

#include "engine/di/Instantiator.h"
#include "engine/tween/TweenManager.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "items/inventory/InventoryDialog.h"
#include "liveops/DailyChallengeDialog.h"
#include "liveops/battlepass/BattlepassDialog.h"
#include "liveops/skinspass/ui/SkinsBattlepassDialog.h"
#include "player/behaviour/IPlayerCombatPlugin.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "player/behaviour/PlayerHarvesting.h"
#include "shop/ui/ShopDialog.h"
#include "ui/core/Dialog.h"

namespace game {
namespace {

constexpr const char* kMuffleFreq = "MuffleFreq";
constexpr const char* kFoleyBusVol = "FoleyBusVol";
constexpr const char* kFoleyVol = "FoleyVol";
// This name and kMasterPitch serve as tween ids too; HandleDefeat stops a running pitch tween by
// its parameter name.
constexpr const char* kMasterFilter = "MasterFilter";
constexpr const char* kMasterPitch = "MasterPitch";
constexpr const char* kReloadsVol = "ReloadsVol";
constexpr const char* kCountVol = "CountVol";
constexpr const char* kMusicVolumeAdjuster = "MusicVolumeAdjuster";
constexpr const char* kMusicVolumeAdjuster2 = "MusicVolumeAdjuster2";
// Seconds for the pitch to return to 1: slow once a defeat has played out or at the first step
// after it, fast on a revive or on leaving the results.
constexpr float kSlowPitchReset = 1.5f;
constexpr float kFastPitchReset = 0.25f;

}  // namespace

void MusicController::Describe(engine::Schema<MusicController>& s) {
    s.Field("MusicSystem", &MusicController::MusicSystem);
    s.Field("volumeManager", &MusicController::volumeManager);
    s.Field("_PlayerEnteredMall", &MusicController::_PlayerEnteredMall);
}

// tweens_ gets a lookup, not a pointer: at construction volumeManager is still unset, and its
// mixer exists only after that component's Awake.
MusicController::MusicController() : tweens_([this] { return Mixer(); }) {}

void MusicController::InjectFrom(engine::IInstantiator& from) {
    from.InjectMethod(*this, &MusicController::Construct);
}

void MusicController::Construct(UIManagerProvider& uiManagerProvider) {
    uiManagerProvider_ = &uiManagerProvider;
}

engine::AudioMixer* MusicController::Mixer() const {
    return volumeManager.Get() != nullptr ? volumeManager->Mixer() : nullptr;
}

ISounds* MusicController::Sounds() const {
    return GetComponent<game::ISounds>();
}

void MusicController::OnDestroy() {
    Unbind();
    // Killed before StopAll because the kill callback runs ResetPitch, which starts a new pitch
    // tween; in the other order that tween would outlive this call.
    defeatSeq_.Kill();
    tweens_.StopAll();
}

void MusicController::Unbind() {
    playerSubscriptions_.Clear();
    dialogBuilt_.Reset();
    for (DialogMusic* music :
         {&inventory_, &shop_, &battlePass_, &skinsBattlePass_, &dailyChallenges_}) {
        music->open.Reset();
        music->close.Reset();
        // Cleared along with the handlers, so that a dialog bound later does not recall a state it
        // never pushed.
        music->saved = false;
    }
    dailyChallengesDialog_ = nullptr;
    isInActiveCombat_ = false;
}

void MusicController::Init() {
    // Comes first so that a repeated Init does not leave each player event handled twice.
    Unbind();
    // States saved in the scene before belong to dialogs that are gone.
    savedStates_.clear();
    BindPlayer();
    BindDialogs();
}

// The handlers capture this and, for shots, the combat plugin, so the subscriptions have to be
// cleared before those go; Init and OnDestroy do it through Unbind. If there is no player yet,
// nothing is bound until Init runs again.
void MusicController::BindPlayer() {
    PlayerBehaviour* player = PlayerBehaviour::Instance();
    if (player == nullptr) {
        return;
    }
    if (auto* combat = player->GetPlugin<IPlayerCombatPlugin>()) {
        playerSubscriptions_.Add(combat->OnCombatStart(), [this] {
            SetState(MusicState::PreCombat);
            isInActiveCombat_ = true;
        });
        playerSubscriptions_.Add(combat->OnCombatEnd(), [this] {
            isInActiveCombat_ = false;
            ForceMusicStateExplore();
            firstShotWasMade_ = false;
        });
        playerSubscriptions_.Add(combat->TakeShot(), [this, combat] {
            // One enemy alone is a skirmish; the fast theme waits for a crowd or a hit.
            if (!firstShotWasMade_ && combat->EnemiesInCombatRange() != 1) {
                SetState(MusicState::CombatFast);
                firstShotWasMade_ = true;
            }
        });
    }
    playerSubscriptions_.Add(player->OnDie(), [this] {
        SetState(MusicState::Sad);
        firstShotWasMade_ = false;
    });
    // Leaves isInActiveCombat_ alone: after a hit outside combat, the next harvest or weapon event
    // still returns to exploring.
    playerSubscriptions_.Add(player->OnDamageTaken(), [this](const DamageArgs&) {
        SetState(MusicState::CombatFast);
        PulseLowHealth();
    });
    if (auto* harvesting = player->GetPlugin<PlayerHarvesting>()) {
        // Back to the tool means back to exploring, unless a fight is still on.
        for (engine::Event<>* event : {&harvesting->OnEquipWeapon, &harvesting->OnHarvestStart}) {
            playerSubscriptions_.Add(*event, [this] {
                if (!isInActiveCombat_) {
                    ForceMusicStateExplore();
                }
            });
        }
    }
    PlayerMovement& movement = player->Movement();
    playerSubscriptions_.Add(movement.OnPlayerStartMoving, [this] {
        AdjustVolume("AdjustingVolume", kMusicVolumeAdjuster, -3.0f, 5.0f);
        // HandleDefeat sets the flag and this is where it is cleared, so PlayerWasDefeated stays
        // true through a revive until the player first moves.
        if (playerWasDefeated_) {
            ResetPitch(kSlowPitchReset);
            playerWasDefeated_ = false;
        }
    });
    playerSubscriptions_.Add(movement.OnPlayerStopMoving, [this] {
        AdjustVolume("AdjustingVolume", kMusicVolumeAdjuster, 0.0f, 3.0f);
    });
}

// A scene may build these dialogs on their first use, after play began: each is bound when it
// is built.
void MusicController::BindDialogs() {
    IUIManager* ui = uiManagerProvider_ != nullptr ? uiManagerProvider_->UIManager : nullptr;
    if (ui == nullptr) {
        return;
    }
    // Subscribed before the search below, so a dialog is caught whether it was built before this
    // call or is built later.
    dialogBuilt_ = engine::ScopedSubscription(ui->OnDialogBuilt(),
                                              [this](Dialog& dialog) { BindBuiltDialog(dialog); });
    for (const std::type_index type :
         {std::type_index(typeid(InventoryDialog)), std::type_index(typeid(ShopDialog)),
          std::type_index(typeid(DailyChallengeDialog)), std::type_index(typeid(BattlepassDialog)),
          std::type_index(typeid(SkinsBattlepassDialog))}) {
        if (Dialog* dialog = ui->FindBuiltDialog(type)) {
            BindBuiltDialog(*dialog);
        }
    }
}

void MusicController::BindBuiltDialog(Dialog& dialog) {
    // For a polymorphic class typeid of a reference gives the object's real type. The comparisons
    // are exact, so a class derived from ShopDialog would not be bound as the shop.
    const std::type_index type = typeid(dialog);
    if (type == typeid(InventoryDialog)) {
        BindDialog(dialog, inventory_, MusicState::Inventory, true);
    } else if (type == typeid(ShopDialog)) {
        BindDialog(dialog, shop_, MusicState::Shop, false);
    } else if (type == typeid(DailyChallengeDialog)) {
        BindDialog(dialog, dailyChallenges_, MusicState::BattlePass, false);
        // Kept so that OpenBattlePass can ask whether the challenges are on screen; Unbind resets
        // it before it can refer to a dialog of an earlier scene.
        dailyChallengesDialog_ = &dialog;
    } else if (type == typeid(BattlepassDialog)) {
        BindBattlePass(dialog, battlePass_);
    } else if (type == typeid(SkinsBattlepassDialog)) {
        BindBattlePass(dialog, skinsBattlePass_);
    }
}

void MusicController::BindBattlePass(Dialog& dialog, DialogMusic& music) {
    // The handlers hold music by reference. It is a member of this controller and also owns the
    // subscriptions, so it has to stay at its address while they are bound.
    music.open =
        engine::ScopedSubscription(dialog.OnBeforeOpen, [this, &music] { OpenBattlePass(music); });
    music.close = engine::ScopedSubscription(dialog.OnBeforeClose,
                                             [this, &music] { CloseDialog(music, false); });
}

void MusicController::BindDialog(Dialog& dialog, DialogMusic& music, MusicState state,
                                 bool reloads) {
    music.open = engine::ScopedSubscription(dialog.OnBeforeOpen, [this, &music, state, reloads] {
        // Saving has to precede SetState, since it reads the state playing now; afterwards it
        // would store the dialog's own theme and closing would change nothing.
        music.saved = MusicStateSave();
        SetState(state);
        if (reloads) {
            tweens_.To("ReloadVol", kReloadsVol, 0.0f, 0.5f, true);
        }
    });
    music.close = engine::ScopedSubscription(
        dialog.OnBeforeClose, [this, &music, reloads] { CloseDialog(music, reloads); });
}

void MusicController::OpenBattlePass(DialogMusic& music) {
    // Over the daily challenges the challenges' theme stays and nothing is saved.
    if (dailyChallengesDialog_ != nullptr && dailyChallengesDialog_->IsActive()) {
        return;
    }
    music.saved = MusicStateSave();
    SetState(MusicState::BattlePass);
}

void MusicController::CloseDialog(DialogMusic& music, bool reloads) {
    if (reloads) {
        tweens_.To("ReloadVol", kReloadsVol, kSilentDb, 0.5f, true);
    }
    // The flag ties each recall to one push. A battle pass opened over the challenges saved
    // nothing and so pops nothing, and a second close without an open does not pop another
    // dialog's state.
    if (std::exchange(music.saved, false)) {
        MusicStateRecall();
    }
}

// The stack lets dialogs nest. A shop opened while exploring pushes the explore state, and a
// battle pass opened over it pushes the shop's; closing them in reverse order brings back the shop
// theme, then the explore theme.
bool MusicController::MusicStateSave() {
    const std::string current = CurrentStateName();
    if (current.empty()) {
        return false;
    }
    savedStates_.push_back(current);
    return true;
}

void MusicController::MusicStateRecall() {
    if (savedStates_.empty()) {
        ForceMusicStateExplore();
        return;
    }
    // Taken off the stack even when there is no music system, so the stack stays in step with the
    // dialogs' saved flags.
    const std::string saved = std::move(savedStates_.back());
    savedStates_.pop_back();
    if (DynamicMusicSystem* music = MusicSystem.Get()) {
        music->GoToState(saved);
    }
}

std::string MusicController::CurrentStateName() const {
    const DynamicMusicSystem* music = MusicSystem.Get();
    const DynamicMusicSystem::State* state = music != nullptr ? music->CurrentState() : nullptr;
    return state != nullptr ? state->name : std::string();
}

void MusicController::SetState(MusicState state) {
    if (DynamicMusicSystem* music = MusicSystem.Get()) {
        music->GoToState(MusicStateName(state));
    }
}

void MusicController::ForceMusicStateExplore() {
    SetState(_PlayerEnteredMall ? MusicState::Mall : MusicState::Explore);
}

void MusicController::HandleTruckHitGates() {
    SetState(MusicState::Driving);
}

void MusicController::HandleEnemyAmbush() {
    SetState(MusicState::CombatFast);
    if (ISounds* sounds = Sounds()) {
        sounds->Play2D(sounds->Events().enemyAmbushStinger);
    }
}

void MusicController::HandleDefeat() {
    // Set before the early return, so a defeat reported while the slowdown still runs is recorded
    // too, without a second stinger or sequence.
    playerWasDefeated_ = true;
    if (defeatSeq_.IsActive() && !defeatSeq_.IsComplete()) {
        return;
    }
    if (ISounds* sounds = Sounds()) {
        sounds->Play2D(sounds->Events().defeatStinger);
    }
    // A pitch tween still on its way back to 1 would write the same parameter as the new sequence.
    tweens_.Stop(kMasterPitch);
    defeatSeqReachedEnd_ = false;
    defeatSeq_ = engine::TweenManager::Current().CreateSequence();
    // The pitch falls to 0.5 over 2 s and holds for 0.5 s, then the callback marks the end at 2.5
    // s. The kill that follows takes the slow way back, so the pitch is normal again after about 4
    // s.
    defeatSeq_.Append(tweens_.Make(kMasterPitch, 0.5f, 2.0f))
        .AppendInterval(0.5f)
        .AppendCallback([this] { defeatSeqReachedEnd_ = true; })
        .SetUpdate(true)
        .SetId(kMasterPitch)
        .OnKill([this] {
            // Cut short (a revive, a move): back fast. Run to its end: back slowly.
            ResetPitch(defeatSeqReachedEnd_ ? kSlowPitchReset : kFastPitchReset);
        });
}

void MusicController::ResetPitch(float duration) {
    if (defeatSeq_.IsActive()) {
        // Killing the sequence calls ResetPitch again from its callback. Emptying defeatSeq_ first
        // makes that inner call skip this block, so it cannot recurse further; the outer call then
        // starts its tween last, with the duration it was asked for.
        engine::Sequence running = std::exchange(defeatSeq_, engine::Sequence());
        defeatSeqReachedEnd_ = false;
        running.Kill();
    }
    tweens_.To({}, kMasterPitch, 1.0f, duration, true);
}

void MusicController::HandlePlayerRevive(bool inExpedition) {
    ResetPitch(kFastPitchReset);
    // In an expedition the pitch alone is reset and the music state stays as it is.
    if (!inExpedition) {
        ForceMusicStateExplore();
    }
}

void MusicController::HandleExpeditionResultsLeaveClick() {
    ForceMusicStateExplore();
    ResetPitch(kFastPitchReset);
}

// Writes the parameters directly and records no requester, so a claim held through Muffle is
// untouched. HandleCinematicEnd has to get the same two flags, or what was lowered here is not
// raised again by it.
void MusicController::HandleCinematicStart(bool requestMute, bool requestMuffle,
                                           float fadeInDuration, float) {
    if (requestMute) {
        tweens_.To("MusicVolumeAdjusterDown", kMusicVolumeAdjuster, kSilentDb, fadeInDuration,
                   true);
    }
    if (requestMuffle) {
        tweens_.To("MufflingCinematic", kMuffleFreq, kCinematicMuffleFrequency, fadeInDuration,
                   true);
    }
}

void MusicController::HandleCinematicEnd(bool requestMute, bool requestMuffle, float,
                                         float fadeOutDuration) {
    if (requestMute) {
        tweens_.To("MusicVolumeAdjusterUp", kMusicVolumeAdjuster, 0.0f, fadeOutDuration, true);
    }
    if (requestMuffle) {
        tweens_.To("UnMufflingCinematic", kMuffleFreq, kOpenFrequency, fadeOutDuration, true);
    }
}

void MusicController::HandleEnterNest() {
    tweens_.To("EnterNestVol", "NestMusicVol", -4.0f, 1.0f, true);
    tweens_.To("EnterNestFilter", "NestMusicFilter", 1200.0f, 1.0f, true);
}

void MusicController::HandleExitNest() {
    tweens_.To("ExitNestVol", "NestMusicVol", 0.0f, 0.25f, true);
    tweens_.To("ExitNestFilter", "NestMusicFilter", kOpenFrequency, 1.0f, true);
}

// The controller itself is the requester, so a muffle or duck already held by another object stays
// as it is, and leaving focus does not release it. CountVol has no requester and moves either way;
// its resting level is -5, not 0.
void MusicController::CameraFocusMode(bool focusState) {
    if (focusState) {
        Muffle(kCinematicMuffleFrequency, this);
        Duck(-25.0f, this);
        tweens_.To("CountVol", kCountVol, kSilentDb, 0.25f, true);
    } else {
        UnMuffle(this);
        UnDuck(this);
        tweens_.To("CountVol", kCountVol, -5.0f, 0.25f, true);
    }
}

// The first requester holds the effect. It may call again with a new frequency, while calls from
// others are ignored, not queued.
void MusicController::Muffle(float frequency, const void* requester) {
    if (currentMuffleRequester_ == nullptr || currentMuffleRequester_ == requester) {
        currentMuffleRequester_ = requester;
        tweens_.To("Muffling", kMuffleFreq, frequency, 0.5f, true);
    }
}

void MusicController::UnMuffle(const void* requester) {
    // A null requester never releases anything; without that test it would match the empty claim
    // and start a tween while nobody holds the muffle.
    if (requester != nullptr && currentMuffleRequester_ == requester) {
        currentMuffleRequester_ = nullptr;
        tweens_.To("UnMuffling", kMuffleFreq, kOpenFrequency, 0.25f, true);
    }
}

// Follows the same claim rule as Muffle but writes the bus parameter, while Duck writes kFoleyVol.
// The two claims are separate, so releasing one leaves the other in force.
void MusicController::Mute(const void* requester) {
    if (currentMuteRequester_ == nullptr || currentMuteRequester_ == requester) {
        currentMuteRequester_ = requester;
        tweens_.To("Mute", kFoleyBusVol, kSilentDb, 0.5f, true);
    }
}

void MusicController::UnMute(const void* requester) {
    if (requester != nullptr && currentMuteRequester_ == requester) {
        currentMuteRequester_ = nullptr;
        tweens_.To("UnMute", kFoleyBusVol, 0.0f, 0.5f, true);
    }
}

void MusicController::Duck(float volumeDb, const void* requester) {
    if (currentDuckRequester_ == nullptr || currentDuckRequester_ == requester) {
        currentDuckRequester_ = requester;
        tweens_.To("Duck", kFoleyVol, volumeDb, 1.0f, true);
    }
}

void MusicController::UnDuck(const void* requester) {
    if (requester != nullptr && currentDuckRequester_ == requester) {
        currentDuckRequester_ = nullptr;
        tweens_.To("UnDuck", kFoleyVol, 0.0f, 1.0f, true);
    }
}

void MusicController::EnsureUnMuffledState() {
    if (Mixer() != nullptr) {
        tweens_.Set(kMuffleFreq, kOpenFrequency);
        tweens_.Set(kFoleyVol, 0.0f);
        tweens_.Set(kFoleyBusVol, 0.0f);
    }
    // Claims are dropped even without a mixer. A former holder that calls its release later no
    // longer matches, so it starts no tween.
    currentMuffleRequester_ = nullptr;
    currentDuckRequester_ = nullptr;
    currentMuteRequester_ = nullptr;
}

void MusicController::PulseLowHealth() {
    PlayerBehaviour* player = PlayerBehaviour::Instance();
    // The quarter is taken before the cast and the limit itself does not count: with a maximum of
    // 100, health 24 pulses and 25 does not.
    if (player == nullptr || static_cast<float>(player->CurrentHealth()) >=
                                 static_cast<float>(player->MaxHealth() / 4)) {
        return;
    }
    // The filter closes to 2500 in 0.1 s, holds for 0.1 s and opens again in 0.1 s, so one hit is
    // heard as a dip of 0.3 s.
    engine::Sequence pulse = engine::TweenManager::Current().CreateSequence();
    pulse.Append(tweens_.Make(kMasterFilter, 2500.0f, 0.1f))
        .AppendInterval(0.1f)
        .Append(tweens_.Make(kMasterFilter, kOpenFrequency, 0.1f));
    tweens_.Run(kMasterFilter, pulse, kOpenFrequency);
}

void MusicController::AdjustVolume(const char* tweenId, const char* parameter, float value,
                                   float duration) {
    tweens_.To(tweenId, parameter, value, duration, false);
}

void MusicController::UpdateMusicVolumeByDistance(const engine::Vector3& player,
                                                  const engine::Vector3& object) {
    const float distance = engine::Vector3::Distance(player, object);
    // Up to a distance of 5 the music is 20 dB down, and from 10 on it is untouched. In between it
    // rises linearly: 7.5 gives t = 0.5 and -10 dB. The clamp keeps greater distances from
    // boosting the music above 0 dB.
    const float t = std::clamp((distance - 5.0f) / 5.0f, 0.0f, 1.0f);
    tweens_.Set(kMusicVolumeAdjuster2, t * 20.0f - 20.0f);
}

// Eases out what UpdateMusicVolumeByDistance set. The second adjuster keeps this level apart from
// the one that movement and cinematics write.
void MusicController::ResetMusicVolumeExternal() {
    tweens_.To("MusicVolumeAdjuster2Adjust", kMusicVolumeAdjuster2, 0.0f, 2.0f, true);
}

}  // namespace game
