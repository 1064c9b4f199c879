#pragma once

#include <functional>

#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "persistence/dialogs/CloudConflictPopupData.h"
#include "ui/core/Dialog.h"

namespace engine {
class Text;
}

namespace game {

class Button;
class ILocalizationService;

// Lets the player keep the device's progress or take the cloud's when they disagree. Each
// choice is confirmed first; confirming runs its action once and closes the dialog.
class CloudSaveConflictDialog : public Dialog {
public:
    static constexpr const char* OVERRIDE_CLOUD_TEXT = "OVERRIDE_CLOUD_DATA";
    static constexpr const char* OVERRIDE_LOCAL_TEXT = "OVERRIDE_LOCAL_DATA";

    // Set in the template.
    engine::Ref<engine::Text> localPlayTimeText;
    engine::Ref<engine::Text> cloudPlayTimeText;
    engine::Ref<Button> localButton;
    engine::Ref<Button> cloudButton;
    engine::Ref<engine::GameObject> choiceObject;
    engine::Ref<engine::GameObject> cloudRecommended;
    engine::Ref<engine::GameObject> localRecommended;
    engine::Ref<engine::GameObject> confirmationObject;
    engine::Ref<engine::Text> confirmationText;
    engine::Ref<Button> confirmButton;
    engine::Ref<Button> cancelButton;

    static void Describe(engine::Schema<CloudSaveConflictDialog>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ILocalizationService& localizationService);

    // Shows both play times on the choice view and opens the dialog.
    void Setup(CloudConflictPopupData data);

protected:
    void OnInit() override;

private:
    void AskToConfirm(const char* textKey, std::function<void()> action);
    void Confirm();
    void ShowChoice();
    std::string PlayTimeText(const engine::TimeSpan& playTime) const;

    ILocalizationService* localizationService_ = nullptr;
    CloudConflictPopupData data_;
    std::function<void()> pendingConfirmation_;
};

}  // namespace game
