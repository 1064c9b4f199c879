#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "hub/radio/RadioStationDialog.h"
#include "ui/core/Button.h"

namespace engine {
class RectTransform;
}

namespace game {

class ITimeService;
class IUIManager;
// One camp service on the radio: shown when the service is there, a dot while it has something
// to collect, and a press that hands the radio over to the service's screen (closing that
// screen brings the radio back).
class RadioStationContactWidget : public Button {
public:
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::GameObject> notification;
    bool checkInternetConnection = false;
    engine::Ref<engine::GameObject> connectedButton;
    engine::Ref<engine::GameObject> notConnectedButton;

    static void Describe(engine::Schema<RadioStationContactWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ITimeService& timeService, IUIManager& uiManager);

    virtual bool IsNotificationActive() = 0;
    virtual bool CanBeShown() { return true; }

    void Setup();
    void RefreshNotification();
    void ClickPerformed() override;
    void PlayOpenAnimation(float delay, float duration, const engine::AnimationCurve& curve);

protected:
    virtual void OnClickSuccessful() = 0;

    // Hands the radio over to the registered dialog of the class; none registered logs and
    // the radio stays open.
    template <typename T>
    T* Forward() {
        RadioStationDialog* station = Station();
        return station != nullptr ? station->template ForwardTo<T>() : nullptr;
    }
    // The same for a screen known by its class's full name.
    Dialog* ForwardNamed(const std::string& typeName);

    IUIManager* UIManager() const { return uiManager_; }
    ITimeService* TimeService() const { return timeService_; }
    RadioStationDialog* Station() const;
    // Scene-change subscriptions of the derived contacts, dropped when a scene change starts.
    engine::SubscriptionBag& Subscriptions() { return subscriptions_; }

private:
    bool Connected() const;

    ITimeService* timeService_ = nullptr;
    IUIManager* uiManager_ = nullptr;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
