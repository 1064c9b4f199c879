#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Button.h"

namespace engine {
class GameObject;
}

namespace game {

class ITimeService;
class IUIManager;

// Base of buttons that need the connection: offline a click opens the no-connection dialog
// instead of raising OnClick, and the no-connection mark shows while offline.
class InternetButton : public Button {
public:
    engine::Ref<engine::GameObject> noConnectionImage;  // set in the template; optional

    static void Describe(engine::Schema<InternetButton>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ITimeService& timeService, IUIManager& uiManager);

    void ClickPerformed() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Runs on every connection refresh while enabled.
    virtual void OnInternetConnectionChanged();

private:
    void ShowConnectionState();

    ITimeService* timeService_ = nullptr;
    IUIManager* uiManager_ = nullptr;
    engine::ScopedSubscription connectionRefresh_;
};

}  // namespace game
