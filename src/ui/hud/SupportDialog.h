#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/References.h"
#include "engine/schema/Schema.h"
#include "ui/core/Dialog.h"
#include "ui/hud/SupportConfig.h"

namespace engine {
class IDeviceActions;
}

namespace game {

class Button;
class ISupportDetails;
class ITimeService;

// Mail to support or the community link. It pauses like the settings screen; opened from
// there, closing it leaves the game paused.
class SupportDialog : public Dialog {
public:
    engine::Ref<Button> mailButton;  // set in the scene
    engine::Ref<Button> communityButton;
    engine::Ref<Button> resumeButton;
    engine::AssetRef<SupportConfig> supportConfig;

    static void Describe(engine::Schema<SupportDialog>& s);
    static std::string GetEscapeUrl(std::string_view url);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ITimeService& timeService, ISupportDetails& supportDetails,
                   engine::IDeviceActions& deviceActions);

    void OnInit() override;
    void OnDestruct() override;
    void SendMail();
    void OpenCommunity();

protected:
    void BeforeOpen() override;
    void BeforeClose() override;

private:
    ITimeService* timeService_ = nullptr;
    ISupportDetails* supportDetails_ = nullptr;
    engine::IDeviceActions* deviceActions_ = nullptr;
    engine::ScopedSubscription mailClicked_;
    engine::ScopedSubscription communityClicked_;
    engine::ScopedSubscription resumeClicked_;
};

}  // namespace game
