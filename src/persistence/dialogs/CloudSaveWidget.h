#pragma once

#include "engine/core/Event.h"
#include "engine/core/Lifetime.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"
#include "ui/core/Widget.h"

namespace engine {
class GameObject;
class IClipboard;
class Text;
}  // namespace engine

namespace game {

class Button;
class IConfigsService;
class ISaveDataService;
class ITimeService;
class LoginButton;
class MapTypeProvider;

namespace gamekit {
class IAccountLinkingService;
class ISessionService;
}  // namespace gamekit

// The cloud-save panel: the account id with a copy button once the account is linked, else
// the sign-in button. Shown only online where cloud saves are offered and, when payers'
// saves are protected, only to players who paid real money.
class CloudSaveWidget : public Widget {
public:
    static constexpr const char* COPIED_TEXT = "ID Copied to clipboard";
    static constexpr float COPIED_TEXT_LIFETIME = 1.0f;

    engine::Ref<engine::Text> cloudIdText;  // set in the template
    engine::Ref<engine::GameObject> idHolder;
    engine::Ref<Button> copyIdButton;
    engine::Ref<LoginButton> loginButton;

    static void Describe(engine::Schema<CloudSaveWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISaveDataService& saveDataService, MapTypeProvider& mapTypeProvider,
                   IConfigsService& configsService, gamekit::ISessionService& sessionService,
                   gamekit::IAccountLinkingService& accountLinkingService,
                   ITimeService& timeService, engine::IClipboard& clipboard);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool ShouldBeVisible();
    engine::Task<void> Fill(engine::LifetimeWatch alive);
    void CopyId();

    ISaveDataService* saveDataService_ = nullptr;
    MapTypeProvider* mapTypeProvider_ = nullptr;
    IConfigsService* configsService_ = nullptr;
    gamekit::ISessionService* sessionService_ = nullptr;
    gamekit::IAccountLinkingService* accountLinkingService_ = nullptr;
    ITimeService* timeService_ = nullptr;
    engine::IClipboard* clipboard_ = nullptr;
    engine::ScopedSubscription copyClick_;
};

}  // namespace game
