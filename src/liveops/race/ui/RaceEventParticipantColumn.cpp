/*
 * Draws one racer's column: the pile of boxes, the place badge that climbs with it, the figure and
 * the name. The column's Setup passes the participant to pile and badge, which compare current
 * progress with the last-seen values, and only then saves the current values as seen. The badge
 * starts at the height last seen and either stays there or is tweened to the new one, with its
 * final look applied at the end of the climb.
 */
#include "liveops/race/ui/RaceEventParticipantColumn.h"

#include <algorithm>
#include <string>

#include "engine/animation/AnimationPlayer.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "liveops/race/IRaceEventFacade.h"
#include "liveops/race/IRaceEventProgressService.h"
#include "liveops/race/IRaceEventSaveDataService.h"
#include "liveops/race/ui/RaceEventBotVisuals.h"
#include "liveops/race/ui/RaceEventBoxesPile.h"
#include "ui/hud/ResourceInfoWidget.h"

namespace game {

namespace {
void ShowRaceObject(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* live = object.Get()) {
        live->SetActive(shown);
    }
}

// The entry for a place (1 first), none past either end of the list.
template <typename T>
const T* ForRacePlace(const std::vector<T>& byPlace, int place) {
    // With four entries, place 4 gives index 3, while 0 and 5 give null. The pointer leads into
    // the caller's list and is valid only while that list is unchanged.
    return place >= 1 && place <= static_cast<int>(byPlace.size())
               ? &byPlace[static_cast<std::size_t>(place - 1)]
               : nullptr;
}
}  // namespace

void RaceEventPlaceWidgetV2::Describe(engine::Schema<RaceEventPlaceWidgetV2>& s) {
    s.Field("percentageText", &RaceEventPlaceWidgetV2::percentageText);
    s.Field("totalProgressText", &RaceEventPlaceWidgetV2::totalProgressText);
    s.Field("completedIcon", &RaceEventPlaceWidgetV2::completedIcon);
    s.Field("glow", &RaceEventPlaceWidgetV2::glow);
    s.Field("rays", &RaceEventPlaceWidgetV2::rays);
    s.Field("starVfx", &RaceEventPlaceWidgetV2::starVfx);
    s.Field("icon", &RaceEventPlaceWidgetV2::icon);
    s.Field("frame", &RaceEventPlaceWidgetV2::frame);
    s.Field("orderedIconSprites", &RaceEventPlaceWidgetV2::orderedIconSprites);
    s.Field("orderedFrameSprites", &RaceEventPlaceWidgetV2::orderedFrameSprites);
    s.Field("glowColors", &RaceEventPlaceWidgetV2::glowColors);
    s.Field("animationPlayer", &RaceEventPlaceWidgetV2::animationPlayer);
    s.Field("finishedClip", &RaceEventPlaceWidgetV2::finishedClip);
}

void RaceEventPlaceWidgetV2::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &RaceEventPlaceWidgetV2::Construct);
}

void RaceEventPlaceWidgetV2::Construct(IRaceEventFacade& raceEventFacade) {
    facade_ = &raceEventFacade;
}

void RaceEventPlaceWidgetV2::Setup(RaceEventParticipantTypeId type) {
    type_ = type;
    Refresh();
}

// Height of the badge above a pile. An empty pile has its own fixed height, 1 to 8 boxes grow by
// one box height each plus the gap, and from 9 on the badge stays at the maximum. So 3 boxes give
// 3 * SINGLE_BOX_HEIGHT + BOX_AND_PLACE_WIDGET_GAP.
float RaceEventPlaceWidgetV2::CalculateHeight(int boxAmount) {
    if (boxAmount <= 0) {
        return 55.0F;
    }
    if (boxAmount >= 9) {
        return PLACE_WIDGET_MAX_HEIGHT;
    }
    return static_cast<float>(boxAmount) * SINGLE_BOX_HEIGHT + BOX_AND_PLACE_WIDGET_GAP;
}

// Half a second times 1 + 1/2 + ... + 1/n, so each further box adds less time: 1 box takes 0.5 s,
// 2 take 0.75 s, 4 about 1.04 s. No boxes give 0. Unlike the height, the time has no upper limit.
float RaceEventPlaceWidgetV2::CalculatePlaceWidgetDuration(int boxAmount) {
    float harmonic = 0.0F;
    for (int i = 1; i <= boxAmount; ++i) {
        harmonic += 1.0F / static_cast<float>(i);
    }
    return 0.5F * harmonic;
}

// Reads the position back and changes y alone, so the horizontal placement from the layout is
// kept.
void RaceEventPlaceWidgetV2::SetPositionY(float y) {
    if (auto* rect = GetRectTransform()) {
        auto position = rect->AnchoredPosition();
        position.y = y;
        rect->SetAnchoredPosition(position);
    }
}

// Puts the badge where the player last saw it, then decides whether it has to move. With 2 boxes
// seen and 5 now, it starts at the height for 2 and climbs to that for 5. The texts show the
// current score from the start, without waiting for the climb. The seen amount must not be saved
// before this runs, or boxes would equal seen and no climb would play.
void RaceEventPlaceWidgetV2::Refresh() {
    if (facade_ == nullptr) {
        return;
    }
    gameObject()->SetActive(true);
    RefreshTexts();
    const int boxes =
        facade_->Progress().CalculateBoxAmount(facade_->Progress().GetProgress(type_));
    const int seen = facade_->Saves().GetLastSeenBoxesAmount(type_);
    // A climb left from an earlier opening would carry the badge off its place.
    if (engine::RectTransform* rect = GetRectTransform()) {
        engine::TweenManager::Current().KillTarget(rect);
    }
    SetPositionY(CalculateHeight(seen));
    if (boxes == seen) {
        RefreshVisuals(false);
    } else {
        Move(boxes);
    }
}

// Icon and frame change at the start of the climb; star, glow, rays and the completed look wait
// for its end. The duration follows the total number of boxes, not the distance: going from 3 to 4
// takes as long as going from 0 to 4.
void RaceEventPlaceWidgetV2::Move(int boxAmount) {
    const int place = static_cast<int>(facade_->Progress().GetPlace(type_));
    SetIconSpriteForPlace(place);
    SetFrameSpriteForPlace(place);
    engine::RectTransform* rect = GetRectTransform();
    // Nothing can be moved without a rect, so the end state is applied directly.
    if (rect == nullptr) {
        RefreshVisuals(true);
        return;
    }
    engine::TweenManager::Current().KillTarget(rect);
    // The completion callback captures this, so the tween is linked to the widget's lifetime
    // watch.
    engine::DoAnchorPosY(*rect, CalculateHeight(boxAmount), CalculatePlaceWidgetDuration(boxAmount))
        .SetEase(engine::Ease::InOutCubic)
        .SetUpdate(true)
        .SetLink(Watch())
        .OnComplete([this] { RefreshVisuals(true); });
}

void RaceEventPlaceWidgetV2::RefreshTexts() {
    auto& progress = facade_->Progress();
    const int score = progress.GetProgress(type_);
    const int goal = progress.MaxResources();
    // The product is widened to long long so that a large score times 100 does not overflow int.
    // The result is rounded down and capped, and a goal of 0 gives 0 instead of dividing: 7 of 30
    // shows 23%, 35 of 30 shows 100% with a total of 30.
    const long long percent =
        goal == 0 ? 0 : std::min<long long>(100, static_cast<long long>(score) * 100 / goal);
    if (engine::Text* text = percentageText.Get()) {
        text->SetText(std::to_string(percent) + "%");
    }
    if (engine::Text* text = totalProgressText.Get()) {
        text->SetText(std::to_string(std::min(score, goal)));
    }
}

// Applies the whole look for the current place. The place is read anew because this may run at the
// end of a climb, some time after Move read it. The flag matters only for a participant who has
// reached the goal.
void RaceEventPlaceWidgetV2::RefreshVisuals(bool withAnimation) {
    const int place = static_cast<int>(facade_->Progress().GetPlace(type_));
    ShowRaceObject(starVfx, place == FIRST_PLACE);
    ShowRaceObject(glow, place != LAST_PLACE);
    ShowRaceObject(rays, place != LAST_PLACE);
    SetIconSpriteForPlace(place);
    SetFrameSpriteForPlace(place);
    SetGlowColorForPlace(place);
    if (facade_->Progress().IsMaxResourcesCollected(type_)) {
        ShowCompleteVisuals(withAnimation);
    } else {
        SetUncompletedVisuals();
    }
}

void RaceEventPlaceWidgetV2::SetIconSpriteForPlace(int place) {
    if (const SpriteAddress* sprite = ForRacePlace(orderedIconSprites, place)) {
        ShowSprite(icon.Get(), *sprite);
    }
}

void RaceEventPlaceWidgetV2::SetFrameSpriteForPlace(int place) {
    if (const SpriteAddress* sprite = ForRacePlace(orderedFrameSprites, place)) {
        ShowSprite(frame.Get(), *sprite);
    }
}

// glow is held as a game object, so its image has to be looked up. A place without a color keeps
// the previous tint.
void RaceEventPlaceWidgetV2::SetGlowColorForPlace(int place) {
    const engine::Color* color = ForRacePlace(glowColors, place);
    engine::GameObject* shown = glow.Get();
    if (color == nullptr || shown == nullptr) {
        return;
    }
    if (auto* image = shown->GetComponent<engine::Image>()) {
        image->SetColor(*color);
    }
}

// Swaps both texts for the completed icon. The clip plays from its start only after a climb; a
// badge that was already at its height on opening gets the icon without the animation.
void RaceEventPlaceWidgetV2::ShowCompleteVisuals(bool withAnimation) {
    for (const auto& text : {percentageText, totalProgressText}) {
        if (engine::Text* live = text.Get()) {
            live->gameObject()->SetActive(false);
        }
    }
    ShowRaceObject(completedIcon, true);
    engine::AnimationPlayer* player = animationPlayer.Get();
    if (withAnimation && player != nullptr && finishedClip.clip.Get() != nullptr) {
        player->Play(finishedClip, finishedClip.fadeDuration, engine::FadeMode::FromStart);
    }
}

// Undoes ShowCompleteVisuals, which is needed because the same badge may be set up again for a new
// race or another participant.
void RaceEventPlaceWidgetV2::SetUncompletedVisuals() {
    for (const auto& text : {percentageText, totalProgressText}) {
        if (engine::Text* live = text.Get()) {
            live->gameObject()->SetActive(true);
        }
    }
    ShowRaceObject(completedIcon, false);
}

void RaceEventParticipantColumn::Describe(engine::Schema<RaceEventParticipantColumn>& s) {
    s.Field("participantName", &RaceEventParticipantColumn::participantName);
    s.Field("nameBackground", &RaceEventParticipantColumn::nameBackground);
    s.Field("characterVisuals", &RaceEventParticipantColumn::characterVisuals);
    s.Field("placeWidget", &RaceEventParticipantColumn::placeWidget);
    s.Field("boxesPile", &RaceEventParticipantColumn::boxesPile);
}

void RaceEventParticipantColumn::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &RaceEventParticipantColumn::Construct);
}

void RaceEventParticipantColumn::Construct(IRaceEventFacade& raceEventFacade,
                                           ILocalizationService& localization) {
    facade_ = &raceEventFacade;
    localization_ = &localization;
}

void RaceEventParticipantColumn::Setup(RaceEventParticipantTypeId type) {
    if (facade_ == nullptr) {
        return;
    }
    // Set before SetParticipantName below, which uses it to tell the player's column from a bot's.
    type_ = type;
    // The pile and the badge read the last-seen values before they are saved below.
    if (RaceEventBoxesPile* pile = boxesPile.Get()) {
        pile->Setup(type);
    }
    if (RaceEventPlaceWidgetV2* place = placeWidget.Get()) {
        place->Setup(type);
    }
    SetupBotCharacter(type);
    SetParticipantName(facade_->Saves().GetParticipantName(type));
    SaveLastSeenProgress(type);
}

// A column whose character holds no bot visuals is left alone. During the bot search the figure is
// still hidden at this point, as the race dialog shows it after Setup.
void RaceEventParticipantColumn::SetupBotCharacter(RaceEventParticipantTypeId type) {
    engine::GameObject* character = characterVisuals.Get();
    if (auto* bot = character != nullptr
                        ? character->GetComponentInChildren<RaceEventBotVisuals>(true)
                        : nullptr) {
        bot->Setup(type);
        bot->PlayIdleAnimation();
    }
}

// The background follows the name passed in, while the player's text is the localized "YOU"
// whatever that name is. An empty name therefore blanks a bot's label and hides its background,
// which the search uses before a bot has turned up.
void RaceEventParticipantColumn::SetParticipantName(const std::string& name) {
    ShowRaceObject(nameBackground, !name.empty());
    if (engine::Text* text = participantName.Get()) {
        text->SetText(type_ == RaceEventParticipantTypeId::Player && localization_ != nullptr
                          ? localization_->GetLocalizedString("YOU")
                          : name);
    }
}

void RaceEventParticipantColumn::ShowPlace() {
    if (RaceEventPlaceWidgetV2* place = placeWidget.Get()) {
        place->gameObject()->SetActive(true);
    }
}

// The badge does not stay hidden past the next Setup, because its Refresh activates it again.
void RaceEventParticipantColumn::HidePlace() {
    if (RaceEventPlaceWidgetV2* place = placeWidget.Get()) {
        place->gameObject()->SetActive(false);
    }
}

void RaceEventParticipantColumn::ShowCharacter(bool shown) {
    ShowRaceObject(characterVisuals, shown);
}

// Box count and score are saved from the same reading so that they agree. The next Setup then
// finds no difference and plays no climb until the number of boxes changes.
void RaceEventParticipantColumn::SaveLastSeenProgress(RaceEventParticipantTypeId type) {
    auto& progress = facade_->Progress();
    const int score = progress.GetProgress(type);
    facade_->Saves().SetLastSeenBoxesAmount(type, progress.CalculateBoxAmount(score));
    facade_->Saves().SetLastSeenProgress(type, score);
}

}  // namespace game
