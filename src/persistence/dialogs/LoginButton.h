#pragma once

#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Button.h"

namespace engine {
class GameObject;
class INetworkReachability;
}  // namespace engine

namespace game {

class IGameStateMachine;
class INakamaLinkingService;
class UIManagerProvider;

// Signs the player in with their Google identity; a link that did not fail boots the game
// again on the linked account. Offline it only says so.
class LoginButton : public Button {
public:
    static constexpr const char* OFFLINE_TEXT = "INTERNET_IS_OFFLINE";
    static constexpr float OFFLINE_TEXT_LIFETIME = 1.0f;

    engine::Ref<engine::GameObject> loginButtonApple;  // set in the template
    engine::Ref<engine::GameObject> loginButtonGoogle;

    static void Describe(engine::Schema<LoginButton>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IGameStateMachine& stateMachine, UIManagerProvider& uiManagerProvider,
                   INakamaLinkingService& linkingService,
                   engine::INetworkReachability& reachability);

    void ClickPerformed() override;

protected:
    void OnEnable() override;

private:
    void SignIn();
    void ShowOffline();

    IGameStateMachine* stateMachine_ = nullptr;
    UIManagerProvider* uiManagerProvider_ = nullptr;
    INakamaLinkingService* linkingService_ = nullptr;
    engine::INetworkReachability* reachability_ = nullptr;
};

}  // namespace game
