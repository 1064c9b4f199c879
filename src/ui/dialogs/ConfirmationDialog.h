#pragma once

#include <functional>
#include <string>

#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Dialog.h"

namespace engine {
class Text;
}

namespace game {

class Button;
class ILocalizationService;

// Asks the player to confirm or cancel; each button runs its action (when given) and closes
// the dialog.
class ConfirmationDialog : public Dialog {
public:
    using Action = std::function<void()>;

    static constexpr const char* CONFIRM = "CONFIRM";
    static constexpr const char* CANCEL = "CANCEL";

    engine::Ref<engine::Text> headerText;  // set in the template
    engine::Ref<engine::Text> messageText;
    engine::Ref<Button> confirmButton;
    engine::Ref<Button> cancelButton;

    static void Describe(engine::Schema<ConfirmationDialog>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ILocalizationService& localizationService);

    // A confirm text of exactly CONFIRM and a cancel text of exactly CANCEL are shown
    // localized; other captions as they are.
    void Show(const std::string& header, const std::string& message, const std::string& confirmText,
              const std::string& cancelText, Action onConfirm, Action onCancel);

protected:
    void OnInit() override;

private:
    std::string Caption(const std::string& text, const char* key) const;
    void Answer(bool confirmed);

    ILocalizationService* localizationService_ = nullptr;
    Action onConfirm_;
    Action onCancel_;
};

}  // namespace game
