/*
 * Declares a widget with two independent buttons, whose subscriptions live for different spans.
 * The scene supplies the buttons and the support config, while injection supplies the services.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/References.h"
#include "engine/schema/Schema.h"
#include "ui/core/Widget.h"
#include "ui/hud/SupportConfig.h"

namespace engine {
class IDeviceActions;
}

namespace game {

class Button;
class IVantrelWrapper;

// The settings screen's consent and community entries.
class PauseMiscWidget : public Widget {
public:
    engine::Ref<Button> withdrawConsentButton;  // set in the scene
    engine::Ref<Button> communityButton;
    engine::AssetRef<SupportConfig> supportConfig;

    static void Describe(engine::Schema<PauseMiscWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IVantrelWrapper& vantrel, engine::IDeviceActions& deviceActions);

    void OnInit() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OpenCommunity();

    // Null until Construct runs; the widget does not own either service.
    IVantrelWrapper* vantrel_ = nullptr;
    engine::IDeviceActions* deviceActions_ = nullptr;
    // Held from OnInit onwards, across disabling and enabling.
    engine::ScopedSubscription consentClicked_;
    // Held only while the widget is enabled.
    engine::ScopedSubscription communityClicked_;
};

}  // namespace game
