/*
 * Implements the race's tutorial, the plates of the podium and the finish view with its reward
 * claim. The finish view activates itself, has the figures placed on the podium, then shows the
 * badge and line for the player's place. Claiming closes the race dialog, hides the view and
 * grants the reward, with the offer hooked to the reward dialog's closing beforehand. Button
 * subscriptions are taken on enable and released on disable.
 */
#include "liveops/race/ui/RaceEventPanels.h"

#include <array>
#include <string>

#include "economy/ui/RewardDialog.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "liveops/race/IRaceEventFacade.h"
#include "liveops/race/IRaceEventProgressService.h"
#include "liveops/race/IRaceEventSaveDataService.h"
#include "liveops/race/IShowRaceEventOfferCommand.h"
#include "liveops/race/ui/RaceEventCharactersPreview.h"
#include "liveops/race/ui/RaceEventDialog.h"
#include "ui/core/Button.h"
#include "ui/hud/ResourceInfoWidget.h"

namespace game {

void RaceEventTutorialWidget::Describe(engine::Schema<RaceEventTutorialWidget>& s) {
    s.Field("closeButton", &RaceEventTutorialWidget::closeButton);
    s.Field("infoText", &RaceEventTutorialWidget::infoText);
}

void RaceEventTutorialWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &RaceEventTutorialWidget::Construct);
}

void RaceEventTutorialWidget::Construct(IRaceEventFacade& raceEventFacade,
                                        ILocalizationService& localization) {
    facade_ = &raceEventFacade;
    localization_ = &localization;
}

void RaceEventTutorialWidget::OnEnable() {
    if (Button* button = closeButton.Get()) {
        close_ = engine::ScopedSubscription(button->OnClick, [this] { Close(); });
    }
}

void RaceEventTutorialWidget::OnDisable() {
    close_.Reset();
}

// Refills the goal on every opening, so a changed goal shows up. Construct sets both pointers
// together, so the facade check covers localization_ as well. Without them the panel still opens,
// with its text unchanged.
void RaceEventTutorialWidget::Setup() {
    if (engine::Text* text = infoText.Get(); text != nullptr && facade_ != nullptr) {
        TextValues values;
        values[0] = std::to_string(facade_->Progress().MaxResources());
        text->SetText(localization_->GetLocalizedString("RACE_EVENT_TUTORIAL_INFO", values));
    }
    gameObject()->SetActive(true);
}

void RaceEventTutorialWidget::Close() {
    gameObject()->SetActive(false);
}

void RaceEventFinishInfoWidget::Describe(engine::Schema<RaceEventFinishInfoWidget>& s) {
    s.Field("pointer", &RaceEventFinishInfoWidget::pointer);
    s.Field("nameText", &RaceEventFinishInfoWidget::nameText);
    s.Field("scoreText", &RaceEventFinishInfoWidget::scoreText);
}

// Cleanup switches the pointer off before the new values go in, so a plate reused from the player
// to a bot loses its mark. It leaves name and score alone; those are overwritten here.
void RaceEventFinishInfoWidget::Setup(const std::string& name, int score, bool isPlayerWidget) {
    Cleanup();
    if (engine::Text* text = nameText.Get()) {
        text->SetText(name);
    }
    if (engine::Text* text = scoreText.Get()) {
        text->SetText(std::to_string(score));
    }
    if (engine::GameObject* mark = pointer.Get()) {
        mark->SetActive(isPlayerWidget);
    }
}

void RaceEventFinishInfoWidget::Cleanup() {
    if (engine::GameObject* mark = pointer.Get()) {
        mark->SetActive(false);
    }
}

void RaceEventFinishWidget::Describe(engine::Schema<RaceEventFinishWidget>& s) {
    s.Field("charactersWidget", &RaceEventFinishWidget::charactersWidget);
    s.Field("claimButton", &RaceEventFinishWidget::claimButton);
    s.Field("rewardInfoText", &RaceEventFinishWidget::rewardInfoText);
    s.Field("rewardImage", &RaceEventFinishWidget::rewardImage);
    s.Field("rewardsSprites", &RaceEventFinishWidget::rewardsSprites);
}

void RaceEventFinishWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &RaceEventFinishWidget::Construct);
}

void RaceEventFinishWidget::Construct(IRaceEventFacade& raceEventFacade,
                                      ILocalizationService& localization,
                                      IShowRaceEventOfferCommand& showRaceEventOfferCommand) {
    facade_ = &raceEventFacade;
    localization_ = &localization;
    offerCommand_ = &showRaceEventOfferCommand;
}

void RaceEventFinishWidget::OnEnable() {
    if (Button* button = claimButton.Get()) {
        claim_ = engine::ScopedSubscription(button->OnClick, [this] { ClaimRewards(); });
    }
}

void RaceEventFinishWidget::OnDisable() {
    claim_.Reset();
}

void RaceEventFinishWidget::Setup() {
    if (facade_ == nullptr) {
        return;
    }
    // Shown first: the player's figure picks an idle clip as it is enabled, which would replace
    // the place's clip the podium gives it.
    gameObject()->SetActive(true);
    if (RaceEventCharactersWidget* characters = charactersWidget.Get()) {
        characters->ShowParticipants(RaceEventDialogStateTypeId::Finished);
    }
    // Both the icon and the line come from the player's place as the progress service reports it
    // now.
    ShowPlayerRewardIcon();
    SetRewardInfoText(
        static_cast<int>(facade_->Progress().GetPlace(RaceEventParticipantTypeId::Player)));
}

void RaceEventFinishWidget::ShowPlayerRewardIcon() {
    const int place =
        static_cast<int>(facade_->Progress().GetPlace(RaceEventParticipantTypeId::Player));
    // Places count from 1 and the list from 0, so place 2 takes sprite 1. A place outside the list
    // leaves the image as it was.
    if (place >= 1 && place <= static_cast<int>(rewardsSprites.size())) {
        ShowSprite(rewardImage.Get(), rewardsSprites[static_cast<std::size_t>(place - 1)]);
    }
}

// Places 1 to 4 pick the key at place - 1, so 4 gives the last-place line; other values clear the
// text. Relies on localization_ being set, which Setup covers through its facade check.
void RaceEventFinishWidget::SetRewardInfoText(int playerPlace) {
    static constexpr std::array<const char*, 4> kKeys{
        "RACE_EVENT_REWARD_INFO_FIRST_PLACE", "RACE_EVENT_REWARD_INFO_SECOND_PLACE",
        "RACE_EVENT_REWARD_INFO_THIRD_PLACE", "RACE_EVENT_REWARD_INFO_LAST_PLACE"};
    if (engine::Text* text = rewardInfoText.Get()) {
        text->SetText(playerPlace >= 1 && playerPlace <= 4
                          ? localization_->GetLocalizedString(
                                kKeys[static_cast<std::size_t>(playerPlace - 1)])
                          : std::string{});
    }
}

// The order matters: the view is hidden before the reward is granted, and the offer is attached
// before ClaimReward because the reward dialog opens during that call. OnDisable releases only
// claim_, so hiding the view does not drop the offer subscription.
void RaceEventFinishWidget::ClaimRewards() {
    if (facade_ == nullptr) {
        return;
    }
    if (IUIManager* ui = GetUIManager()) {
        ui->CloseDialog<RaceEventDialog>();
    }
    gameObject()->SetActive(false);
    const int place =
        static_cast<int>(facade_->Progress().GetPlace(RaceEventParticipantTypeId::Player));
    // Attached first: the reward dialog opens as the rewards are granted.
    if (place >= 1 && place <= 3) {
        ShowRaceEventOfferOnRewardDialogClose();
    }
    facade_->ClaimReward();
    // If the save still says unclaimed, the subscription is dropped; otherwise a later, unrelated
    // closing of the reward dialog would bring up the offer.
    if (!facade_->Saves().GetEventData().isRewardsClaimed) {
        offerOnRewardClose_.Reset();
    }
}

// Hooks the offer to the next closing of the reward dialog. The subscription is a member so that
// ClaimRewards can withdraw it, and the handler releases it so that the offer comes once per
// claim. Without a UI manager or reward dialog nothing is attached, and the claim goes on without
// an offer.
void RaceEventFinishWidget::ShowRaceEventOfferOnRewardDialogClose() {
    IUIManager* ui = GetUIManager();
    auto* rewards = ui != nullptr ? ui->GetDialog<RewardDialog>() : nullptr;
    if (rewards == nullptr) {
        return;
    }
    offerOnRewardClose_ = engine::ScopedSubscription(rewards->OnClosed, [this] {
        offerOnRewardClose_.Reset();
        if (offerCommand_ != nullptr) {
            offerCommand_->Execute();
        }
    });
}

}  // namespace game
