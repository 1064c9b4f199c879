#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Dialog.h"

namespace engine {
class INetworkReachability;
class Text;
}  // namespace engine

namespace game {

class ILocalizationService;
class ISceneService;
class ITimeService;

// Says why the game is offline and pauses it while open. When the network is there but the
// server time never came, it offers to ask for the time again.
class NoConnectionDialog : public Dialog {
public:
    static constexpr const char* NO_CONNECTION_TEXT = "CONNECTION_ISSUES_DESCRIPTION";
    static constexpr const char* NO_SERVER_TIME_TEXT = "SERVER_TIMEOUT_ISSUES_DESCRIPTION";

    engine::Ref<Button> reloadGameButton;  // set in the template
    engine::Ref<Button> backgroundCloseButton;
    engine::Ref<engine::Text> informationalText;

    static void Describe(engine::Schema<NoConnectionDialog>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISceneService& sceneService, ITimeService& timeService,
                   ILocalizationService& localizationService,
                   engine::INetworkReachability& reachability);

protected:
    void OpenOver() override;
    void BeforeClose() override;

private:
    void RefreshView();

    ITimeService* timeService_ = nullptr;
    ILocalizationService* localizationService_ = nullptr;
    engine::INetworkReachability* reachability_ = nullptr;
    // Both buttons and the scene-change listener; a scene change ends them all.
    engine::SubscriptionBag connections_;
};

}  // namespace game
