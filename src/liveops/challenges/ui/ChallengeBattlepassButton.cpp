/*
 * Shows on the battle-pass screen whether a challenge or reward can be claimed, and leads to the
 * challenge dialog. The dot follows the same ChallengesNeedAttention test as the HUD button. It is
 * refreshed on enable or when UpdateNotification is called, as the class subscribes to no count
 * event itself.
 */
#include "liveops/challenges/ui/ChallengeBattlepassButton.h"

#include "foundation/contracts/ui/IUIManager.h"
#include "liveops/DailyChallengeDialog.h"
#include "liveops/battlepass/BattlepassDialog.h"
#include "liveops/challenges/ui/ChallengeButton.h"

namespace game {

void ChallengeBattlepassButton::Describe(engine::Schema<ChallengeBattlepassButton>& s) {
    s.Base<Button>();
    s.Field("notificationObject", &ChallengeBattlepassButton::notificationObject);
}

void ChallengeBattlepassButton::InjectFrom(engine::IInstantiator& instantiator) {
    Button::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ChallengeBattlepassButton::Construct);
}

void ChallengeBattlepassButton::Construct(IChallenges& facade, ITimeService& time,
                                          IUIManager& uiManager) {
    facade_ = &facade;
    time_ = &time;
    uiManager_ = &uiManager;
}

void ChallengeBattlepassButton::OnEnable() {
    Button::OnEnable();
    UpdateNotification();
}

void ChallengeBattlepassButton::UpdateNotification() {
    // Before injection the dot stays as the scene has it, since there is nothing to ask.
    if (facade_ == nullptr || time_ == nullptr) {
        return;
    }
    if (engine::GameObject* dot = notificationObject.Get()) {
        dot->SetActive(ChallengesNeedAttention(*facade_, *time_));
    }
}

void ChallengeBattlepassButton::ClickPerformed() {
    Button::ClickPerformed();
    if (uiManager_ == nullptr) {
        return;
    }
    // The pass is closed before the challenge dialog opens; if there is no such dialog, the
    // challenges open all the same.
    if (auto* battlepass = uiManager_->GetDialog<BattlepassDialog>()) {
        battlepass->Close();
    }
    uiManager_->OpenDialog<DailyChallengeDialog>();
}

}  // namespace game
