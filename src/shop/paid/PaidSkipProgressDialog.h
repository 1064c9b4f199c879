/*
 * Hosts the skip buttons of one running timer and is called back by them. A gems button watches
 * the dialog's OnProgressCompleted, asks IsCompleted whether to show its tint, and has the dialog
 * disable its buttons once less than a second is left. The time and flight subscriptions match the
 * two events a skip button raises: OnTimeUpdated with the new start text, and
 * OnResourcesFlightOver after the clocks have flown.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"
#include "foundation/contracts/shop/IPaidSkipDialogs.h"
#include "foundation/contracts/shop/RewardAdData.h"
#include "shop/paid/PaidDialogBase.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

class IConfigsService;
class ILocalizationService;
class IUiFactory;
class SkipProgressForGemsWidget;
class SkipProgressForTicketsWidget;
class SkipProgressForWatchAdLimitedWidget;
class VipV2OfferSkipProgressButton;

// Shortens a feature's running timer by gems, a limited rewarded ad or speed-up tickets. Every
// skip's new start text goes to the opener at once; the bar follows when the clocks arrive.
class PaidSkipProgressDialog final : public PaidDialogBase {
public:
    // Set in the template.
    engine::Ref<engine::Text> progressBarText;
    engine::Ref<engine::Image> timerIcon;
    engine::Ref<SkipProgressForWatchAdLimitedWidget> skipProgressForWatchAdLimitedWidget;
    engine::Ref<SkipProgressForTicketsWidget> skipProgressWithTicketsWidget;
    engine::Ref<engine::Transform> getForGemsButtonsHolder;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<VipV2OfferSkipProgressButton> vipOfferButton;

    static void Describe(engine::Schema<PaidSkipProgressDialog>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructSkip(IConfigsService& configsService, IUiFactory& uiFactory,
                       ILocalizationService& localizationService);

    bool Setup(PaidSkipProgressRequest request);
    // A gems button calls this with false on each frame after its time has run out, so repeating
    // the same value has to be harmless.
    void SetButtonsInteractable(bool state);
    void Show();
    void Hide();
    void CheckForVipOffer();

    // Gems buttons read this while OnProgressCompleted is being raised, so it must already be true
    // by then or their tint stays hidden.
    bool IsCompleted() const;
    bool IsProgressBarCompleted() const override;
    int SecondsLeft() const;
    const std::string& StartTime() const { return startTime_; }
    const std::vector<engine::Ref<SkipProgressForGemsWidget>>& GemsWidgets() const {
        return skipProgressForGemsWidgets_;
    }

    void OnDestruct() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Refresh() override;

private:
    void RefreshProgressBar();
    float Fraction(int secondsLeft) const;
    void HandleOnTimeUpdated(const std::string& newStartTime);
    void HandleOnResourcesFlightOver();
    engine::Vector3 IconPosition() const;
    // Returns a task, so do not count on the new button being in GemsWidgets() before that task
    // has finished.
    engine::Task<void> CreateGemsButton();

    IUiFactory* uiFactory_ = nullptr;
    ILocalizationService* localizationService_ = nullptr;
    std::string source_;
    std::string skipWithGemsAnalyticKey_;
    int duration_ = 0;
    std::string startTime_;
    std::string updatedStartTime_;
    std::vector<engine::Ref<SkipProgressForGemsWidget>> skipProgressForGemsWidgets_;
    std::function<void(const std::string&)> onStartTimeUpdated_;
    RewardAdData adData_;
    engine::ScopedSubscription adTime_;
    engine::ScopedSubscription adFlight_;
    engine::ScopedSubscription ticketsTime_;
    engine::ScopedSubscription ticketsFlight_;
    engine::ScopedSubscription notEnoughGemsClosed_;
    // A list, because the gems buttons are a list too; the ad and tickets buttons have one named
    // handle per event.
    std::vector<engine::ScopedSubscription> gemsSubscriptions_;
};

}  // namespace game
