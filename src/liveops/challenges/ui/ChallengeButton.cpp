/*
 * Runs the challenge button of the HUD: whether it is shown, its dot, its place in the panel and
 * its tap. Enabling, a connection change and a view update all lead to CheckShowState, which
 * decides visibility and then refreshes the dot. While the button is enabled, a trigger increase
 * refreshes only the dot and the order.
 */
#include "liveops/challenges/ui/ChallengeButton.h"

#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/contracts/world/MapTypeExtensions.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "liveops/DailyChallengeDialog.h"
#include "liveops/challenges/IChallenges.h"

namespace game {
namespace {

constexpr int kFirstOrder = 0;
constexpr int kLastOrder = 100;

}  // namespace

bool ChallengesNeedAttention(IChallenges& facade, ITimeService& time) {
    // The connection is checked first, so offline the facade is not asked and the answer is false.
    // Online, a single claimable reward is enough, even with 0 claimable challenges.
    return time.HasConnection() &&
           (facade.GetAllClaimableChallenges() > 0 || facade.GetAllClaimableRewards() > 0);
}

void ChallengeButton::Describe(engine::Schema<ChallengeButton>& s) {
    s.Base<ExpandableInternetButton>();
    s.Field("notificationObject", &ChallengeButton::notificationObject);
}

void ChallengeButton::InjectFrom(engine::IInstantiator& instantiator) {
    ExpandableInternetButton::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ChallengeButton::Construct);
}

void ChallengeButton::Construct(MapTypeProvider& mapTypeProvider, IChallenges& facade,
                                ITimeService& time, IUIManager& uiManager) {
    mapTypeProvider_ = &mapTypeProvider;
    facade_ = &facade;
    time_ = &time;
    uiManager_ = &uiManager;
}

void ChallengeButton::OnEnable() {
    // Subscribes only if injection came first; otherwise the dot misses count changes until the
    // button is enabled again.
    if (facade_ != nullptr) {
        triggerIncrease_ = engine::ScopedSubscription(facade_->OnTriggerIncrease(),
                                                      [this] { UpdateNotification(); });
    }
    ExpandableInternetButton::OnEnable();
    CheckShowState();
}

void ChallengeButton::OnDisable() {
    ExpandableInternetButton::OnDisable();
    // Pairs with OnEnable, so a disabled button no longer reacts to counts.
    triggerIncrease_.Reset();
}

void ChallengeButton::OnInternetConnectionChanged() {
    ExpandableInternetButton::OnInternetConnectionChanged();
    CheckShowState();
}

void ChallengeButton::UpdateView() {
    ExpandableInternetButton::UpdateView();
    CheckShowState();
}

void ChallengeButton::CheckShowState() {
    if (mapTypeProvider_ == nullptr || facade_ == nullptr) {
        return;
    }
    const MapType map = mapTypeProvider_->MapType();
    // The map is tested first, so availability is asked for only where the button may appear at
    // all.
    const bool shown = (MapTypeExtensions::IsHub(map) || map == MapType::TutorialZone) &&
                       facade_->AreChallengesAvailable();
    SetIsActive(shown);
    if (shown) {
        UpdateNotification();
    }
}

void ChallengeButton::UpdateNotification() {
    if (facade_ == nullptr || time_ == nullptr) {
        return;
    }
    const bool attention = ChallengesNeedAttention(*facade_, *time_);
    if (engine::GameObject* dot = notificationObject.Get()) {
        dot->SetActive(attention);
    }
    // Moves the button between order 0 and 100 together with the dot, so both come from the same
    // answer.
    SetOrder(attention ? kFirstOrder : kLastOrder);
}

void ChallengeButton::ClickPerformed() {
    ExpandableInternetButton::ClickPerformed();
    // The base handles the tap in either case; offline, the dialog is simply not opened.
    if (time_ != nullptr && time_->HasConnection() && uiManager_ != nullptr) {
        uiManager_->OpenDialog<DailyChallengeDialog>();
    }
}

}  // namespace game
