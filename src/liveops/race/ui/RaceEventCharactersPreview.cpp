/*
 * Places and animates the player and the bots of the race dialog, both in the default view and on
 * the finish stands. Setup handles the bots first and then the player; outside the default state,
 * a participant's place picks its stand, its plate and its clip. SetupNewBots is a separate path
 * that reveals bots one by one over a given time, raising an event for each and growing the figure
 * from nothing. Facade access deeper down is unchecked and relies on the tests made in Setup and
 * SetupNewBots.
 */
#include "liveops/race/ui/RaceEventCharactersPreview.h"

#include <algorithm>
#include <array>

#include "engine/animation/AnimationPlayer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "items/preview/CharacterPreview.h"
#include "liveops/race/IRaceEventFacade.h"
#include "liveops/race/IRaceEventProgressService.h"
#include "liveops/race/ui/RaceEventBotVisuals.h"
#include "liveops/race/ui/RaceEventPanels.h"

namespace game {

void RaceEventFinishPositionData::Describe(engine::Schema<RaceEventFinishPositionData>& s) {
    s.Field("place", &RaceEventFinishPositionData::place);
    s.Field("standPosition", &RaceEventFinishPositionData::standPosition);
    s.Field("finishInfoWidget", &RaceEventFinishPositionData::finishInfoWidget);
}

void RaceEventCharactersPreview::Describe(engine::Schema<RaceEventCharactersPreview>& s) {
    s.Field("playerPreview", &RaceEventCharactersPreview::playerPreview);
    s.Field("playerCharacter", &RaceEventCharactersPreview::playerCharacter);
    s.Field("bots", &RaceEventCharactersPreview::bots);
    s.Field("defaultIdleClip", &RaceEventCharactersPreview::defaultIdleClip);
    s.Field("idleClips", &RaceEventCharactersPreview::idleClips);
    s.Field("finishClips", &RaceEventCharactersPreview::finishClips);
    s.Field("botConnect", &RaceEventCharactersPreview::botConnect);
    s.Field("finishPositionDatas", &RaceEventCharactersPreview::finishPositionDatas);
}

void RaceEventCharactersPreview::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &RaceEventCharactersPreview::Construct);
}

void RaceEventCharactersPreview::Construct(IRaceEventFacade& raceEventFacade) {
    facade_ = &raceEventFacade;
}

void RaceEventCharactersPreview::Setup(RaceEventDialogStateTypeId state) {
    if (facade_ == nullptr) {
        return;
    }
    // Has to come before the loop below, which looks up each bot's place by the type assigned
    // here.
    if (state == RaceEventDialogStateTypeId::Finished) {
        SetupFinishBots();
    }
    for (const auto& ref : bots) {
        if (RaceEventBotVisuals* bot = ref.Get()) {
            SetupBotPreview(*bot, state);
        }
    }
    SetupPlayerPreview(state);
}

// Switches off the bots alone; the player's figure is left as it is.
void RaceEventCharactersPreview::Hide() {
    for (const auto& ref : bots) {
        if (RaceEventBotVisuals* bot = ref.Get()) {
            bot->gameObject()->SetActive(false);
        }
    }
}

// Every bot type once, in the types' order: the podium never shows a bot twice.
void RaceEventCharactersPreview::SetupFinishBots() {
    static constexpr std::array<RaceEventParticipantTypeId, 3> kBotTypes{
        RaceEventParticipantTypeId::DefaultBot, RaceEventParticipantTypeId::SlowBot,
        RaceEventParticipantTypeId::FastBot};
    // Bounded by both lists: with two figures the first two types are used, and figures beyond the
    // third keep the type they have.
    for (std::size_t i = 0; i < bots.size() && i < kBotTypes.size(); ++i) {
        if (RaceEventBotVisuals* bot = bots[i].Get()) {
            bot->Setup(kBotTypes[i]);
        }
    }
}

void RaceEventCharactersPreview::SetupBotPreview(RaceEventBotVisuals& bot,
                                                 RaceEventDialogStateTypeId state) {
    // In the default state bots stay where they stand; any other state is laid out by finishing
    // place.
    if (state == RaceEventDialogStateTypeId::Default) {
        bot.RefreshEquipment();
        bot.gameObject()->SetActive(true);
        PlayBotLoopAnimation(bot, state);
        return;
    }
    // A place without a stand leaves the bot untouched: no new looks, position, plate or clip.
    const RaceEventFinishPositionData* position = PositionOf(PlaceOf(bot.TypeID()));
    if (position == nullptr) {
        return;
    }
    bot.RefreshEquipment();
    bot.transform()->SetLocalPosition(position->standPosition);
    if (RaceEventFinishInfoWidget* plate = position->finishInfoWidget.Get()) {
        plate->Setup(facade_->GetParticipantName(bot.TypeID()), ClampedScore(bot.TypeID()), false);
    }
    PlayBotLoopAnimation(bot, state);
}

void RaceEventCharactersPreview::SetupPlayerPreview(RaceEventDialogStateTypeId state) {
    if (state == RaceEventDialogStateTypeId::Default) {
        return;
    }
    const int place = PlaceOf(RaceEventParticipantTypeId::Player);
    if (const RaceEventFinishPositionData* position = PositionOf(place)) {
        if (engine::Transform* player = playerCharacter.Get()) {
            player->SetLocalPosition(position->standPosition);
        }
        if (RaceEventFinishInfoWidget* plate = position->finishInfoWidget.Get()) {
            plate->Setup(facade_->GetPlayerName(), ClampedScore(RaceEventParticipantTypeId::Player),
                         true);
        }
    }
    // Looked up apart from the stand, so the player's finish clip still plays when no stand
    // matches the place.
    const engine::ClipTransition* clip = FinishClipOf(place);
    if (CharacterPreview* preview = playerPreview.Get(); preview != nullptr && clip != nullptr) {
        preview->PlayAnimation(*clip);
    }
}

void RaceEventCharactersPreview::PlayBotLoopAnimation(RaceEventBotVisuals& bot,
                                                      RaceEventDialogStateTypeId state) {
    engine::AnimationPlayer* player = bot.animationPlayer.Get();
    if (player == nullptr) {
        return;
    }
    if (state == RaceEventDialogStateTypeId::Default) {
        RaceEventBotVisuals::PlayRandomLoop(*player, idleClips);
        return;
    }
    // A place with no clip of its own leaves the current animation running.
    if (const engine::ClipTransition* clip = FinishClipOf(PlaceOf(bot.TypeID()))) {
        player->Play(*clip);
    }
}

engine::Task<void> RaceEventCharactersPreview::SetupNewBots(float totalDuration,
                                                            std::function<void()> onComplete) {
    const engine::LifetimeWatch alive = Watch();
    const int count = facade_ != nullptr ? facade_->BotsAmount() : 0;
    // Nothing is revealed unless there is a figure for every bot. The method then ends without
    // calling `onComplete`, so a caller cannot count on it. A count of zero must stop here too, as
    // it divides below.
    if (bots.empty() || static_cast<int>(bots.size()) < count || count <= 0) {
        co_return;
    }
    // The wait comes before each bot: 3 seconds for 3 bots shows them at about 1, 2 and 3 seconds,
    // none at once.
    const double step = static_cast<double>(totalDuration) / count;
    for (int i = 0; i < count; ++i) {
        co_await engine::DelayRealtime(step);
        if (alive.Expired()) {
            co_return;
        }
        RaceEventBotVisuals* bot = bots[static_cast<std::size_t>(i)].Get();
        // An empty slot still uses up its share of the time but raises no event.
        if (bot == nullptr) {
            continue;
        }
        bot->RefreshEquipment();
        PlayNewBotAnimation(*bot);
        OnSingleBotFound.Raise(bot->TypeID());
    }
    // Runs straight after the last bot is announced, while its pop-in may still be going on.
    if (onComplete) {
        onComplete();
    }
}

// Plays the plain idle clip while the figure grows, then hands over to a random idle loop when the
// tween completes.
void RaceEventCharactersPreview::PlayNewBotAnimation(RaceEventBotVisuals& bot) {
    if (engine::AnimationPlayer* player = bot.animationPlayer.Get();
        player != nullptr && defaultIdleClip.clip.Get() != nullptr) {
        player->Play(defaultIdleClip);
    }
    bot.gameObject()->SetActive(true);
    engine::Transform& figure = *bot.transform();
    // Read before the figure is set to zero, because this is the size the tween grows it back to.
    const engine::Vector3 scale = figure.LocalScale();
    // Stops earlier tweens on this transform, which would otherwise go on changing it alongside
    // the new one.
    engine::TweenManager::Current().KillTarget(&figure);
    figure.SetLocalScale(engine::Vector3::zero);
    // The figure or the preview may be gone before the pop-in ends.
    const engine::Ref<RaceEventCharactersPreview> self(this);
    const engine::Ref<RaceEventBotVisuals> popped(&bot);
    engine::DoScale(figure, scale, kPopInSeconds)
        .SetEase(engine::Ease::OutQuart)
        .SetUpdate(true)
        .SetLink(bot.Watch())
        .OnStart([self] {
            // The link below the tween covers the bot, not the preview, so the preview is looked
            // up again here before its sounds are used.
            RaceEventCharactersPreview* live = self.Get();
            ISounds* sounds = live != nullptr ? live->GetSounds() : nullptr;
            if (sounds != nullptr && !live->botConnect.empty()) {
                sounds->Play2D(live->botConnect);
            }
        })
        .OnComplete([self, popped] {
            RaceEventCharactersPreview* live = self.Get();
            // Both must still exist: the preview owns the clip list, the figure owns the player it
            // is played on.
            if (RaceEventBotVisuals* figureLeft = popped.Get();
                live != nullptr && figureLeft != nullptr) {
                live->PlayBotLoopAnimation(*figureLeft, RaceEventDialogStateTypeId::Default);
            }
        });
}

// The first entry with this place wins. The result points into `finishPositionDatas`, so it must
// not be kept across a change to that list.
const RaceEventFinishPositionData* RaceEventCharactersPreview::PositionOf(int place) const {
    const auto found = std::find_if(
        finishPositionDatas.begin(), finishPositionDatas.end(),
        [place](const RaceEventFinishPositionData& data) { return data.place == place; });
    return found != finishPositionDatas.end() ? &*found : nullptr;
}

// Places count from 1 and clips from 0: with three clips, place 1 gives the first, place 3 the
// last, and 0 or 4 gives null.
const engine::ClipTransition* RaceEventCharactersPreview::FinishClipOf(int place) const {
    if (place < 1 || place > static_cast<int>(finishClips.size())) {
        return nullptr;
    }
    return &finishClips[static_cast<std::size_t>(place - 1)];
}

int RaceEventCharactersPreview::PlaceOf(RaceEventParticipantTypeId type) const {
    return static_cast<int>(facade_->Progress().GetPlace(type));
}

// Plates show scores within 0 and the goal.
int RaceEventCharactersPreview::ClampedScore(RaceEventParticipantTypeId type) const {
    auto& progress = facade_->Progress();
    // The inner max keeps the upper bound from falling below 0, since std::clamp is undefined when
    // its bounds are reversed. With a goal of 100, a score of 130 shows as 100 and -5 as 0.
    return std::clamp(progress.GetProgress(type), 0, std::max(progress.MaxResources(), 0));
}

void RaceEventCharactersWidget::Describe(engine::Schema<RaceEventCharactersWidget>& s) {
    s.Field("charactersPreview", &RaceEventCharactersWidget::charactersPreview);
}

// Does nothing when no preview is attached; otherwise the preview does all the work for the given
// state.
void RaceEventCharactersWidget::ShowParticipants(RaceEventDialogStateTypeId state) {
    if (RaceEventCharactersPreview* preview = charactersPreview.Get()) {
        preview->Setup(state);
    }
}

}  // namespace game
