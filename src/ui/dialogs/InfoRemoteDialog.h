#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Dialog.h"

namespace engine {
class Text;
}

namespace game {

class IInfoPopupService;
class ILocalizationService;

// Shows the remote information message as plain text; its info button acknowledges it.
class InfoRemoteDialog : public Dialog {
public:
    engine::Ref<engine::Text> informationText;  // set in the template
    engine::Ref<engine::Text> buttonText;
    engine::Ref<Button> infoButton;

    static void Describe(engine::Schema<InfoRemoteDialog>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IInfoPopupService& infoPopupService, ILocalizationService& localizationService);

    // Reads the message once, when the dialog is created. A scene's dialogs are initialised
    // while the scene's UI manager is injected, possibly before the dialog itself is.
    void OnInit() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Fills the texts once both the services and the initialisation are there.
    void ShowMessage();

    bool initialized_ = false;
    IInfoPopupService* infoPopupService_ = nullptr;
    ILocalizationService* localizationService_ = nullptr;
    engine::ScopedSubscription infoClicked_;
};

}  // namespace game
