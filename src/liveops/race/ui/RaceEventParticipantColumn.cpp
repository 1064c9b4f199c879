#include "liveops/race/ui/RaceEventParticipantColumn.h"

#include <algorithm>
#include <string>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "liveops/race/IRaceEventFacade.h"
#include "liveops/race/IRaceEventProgressService.h"
#include "liveops/race/IRaceEventSaveDataService.h"
#include "liveops/race/ui/RaceEventBotVisuals.h"

namespace game {

namespace {
void ShowRaceObject(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* live = object.Get()) {
        live->SetActive(shown);
    }
}
}  // namespace

void RaceEventPlaceWidgetV2::Describe(engine::Schema<RaceEventPlaceWidgetV2>& s) {
    s.Field("percentageText", &RaceEventPlaceWidgetV2::percentageText);
    s.Field("totalProgressText", &RaceEventPlaceWidgetV2::totalProgressText);
    s.Field("completedIcon", &RaceEventPlaceWidgetV2::completedIcon);
    s.Field("glow", &RaceEventPlaceWidgetV2::glow);
    s.Field("rays", &RaceEventPlaceWidgetV2::rays);
    s.Field("starVfx", &RaceEventPlaceWidgetV2::starVfx);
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

float RaceEventPlaceWidgetV2::CalculateHeight(int boxAmount) {
    if (boxAmount <= 0) {
        return 55.0F;
    }
    if (boxAmount >= 9) {
        return PLACE_WIDGET_MAX_HEIGHT;
    }
    return static_cast<float>(boxAmount) * SINGLE_BOX_HEIGHT + BOX_AND_PLACE_WIDGET_GAP;
}

float RaceEventPlaceWidgetV2::CalculatePlaceWidgetDuration(int boxAmount) {
    float harmonic = 0.0F;
    for (int i = 1; i <= boxAmount; ++i) {
        harmonic += 1.0F / static_cast<float>(i);
    }
    return 0.5F * harmonic;
}

void RaceEventPlaceWidgetV2::SetPositionY(float y) {
    if (auto* rect = GetRectTransform()) {
        auto position = rect->AnchoredPosition();
        position.y = y;
        rect->SetAnchoredPosition(position);
    }
}

void RaceEventPlaceWidgetV2::Refresh() {
    if (facade_ == nullptr) {
        return;
    }
    gameObject()->SetActive(true);
    RefreshTexts();
    const int boxes =
        facade_->Progress().CalculateBoxAmount(facade_->Progress().GetProgress(type_));
    SetPositionY(CalculateHeight(boxes));
    RefreshVisuals();
}

void RaceEventPlaceWidgetV2::RefreshTexts() {
    auto& progress = facade_->Progress();
    const int score = progress.GetProgress(type_);
    const int goal = progress.MaxResources();
    const long long percent =
        goal == 0 ? 0 : std::min<long long>(100, static_cast<long long>(score) * 100 / goal);
    if (engine::Text* text = percentageText.Get()) {
        text->SetText(std::to_string(percent) + "%");
    }
    if (engine::Text* text = totalProgressText.Get()) {
        text->SetText(std::to_string(std::min(score, goal)));
    }
}

void RaceEventPlaceWidgetV2::RefreshVisuals() {
    const int place = static_cast<int>(facade_->Progress().GetPlace(type_));
    ShowRaceObject(starVfx, place == FIRST_PLACE);
    ShowRaceObject(glow, place != LAST_PLACE);
    ShowRaceObject(rays, place != LAST_PLACE);
    const bool completed = facade_->Progress().IsMaxResourcesCollected(type_);
    for (const auto& text : {percentageText, totalProgressText}) {
        if (engine::Text* live = text.Get()) {
            live->gameObject()->SetActive(!completed);
        }
    }
    ShowRaceObject(completedIcon, completed);
}

void RaceEventParticipantColumn::Describe(engine::Schema<RaceEventParticipantColumn>& s) {
    s.Field("participantName", &RaceEventParticipantColumn::participantName);
    s.Field("nameBackground", &RaceEventParticipantColumn::nameBackground);
    s.Field("characterVisuals", &RaceEventParticipantColumn::characterVisuals);
    s.Field("placeWidget", &RaceEventParticipantColumn::placeWidget);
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
    type_ = type;
    if (RaceEventPlaceWidgetV2* place = placeWidget.Get()) {
        place->Setup(type);
    }
    SetupBotCharacter(type);
    SetParticipantName(facade_->Saves().GetParticipantName(type));
    SaveLastSeenProgress(type);
}

void RaceEventParticipantColumn::SetupBotCharacter(RaceEventParticipantTypeId type) {
    engine::GameObject* character = characterVisuals.Get();
    if (auto* bot = character != nullptr
                        ? character->GetComponentInChildren<RaceEventBotVisuals>(true)
                        : nullptr) {
        bot->Setup(type);
        bot->PlayIdleAnimation();
    }
}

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

void RaceEventParticipantColumn::HidePlace() {
    if (RaceEventPlaceWidgetV2* place = placeWidget.Get()) {
        place->gameObject()->SetActive(false);
    }
}

void RaceEventParticipantColumn::ShowCharacter(bool shown) {
    ShowRaceObject(characterVisuals, shown);
}

void RaceEventParticipantColumn::SaveLastSeenProgress(RaceEventParticipantTypeId type) {
    auto& progress = facade_->Progress();
    const int score = progress.GetProgress(type);
    facade_->Saves().SetLastSeenBoxesAmount(type, progress.CalculateBoxAmount(score));
    facade_->Saves().SetLastSeenProgress(type, score);
}

}  // namespace game
