#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Dialog.h"

namespace engine {
class Text;
}

namespace game {

// Tells the player something failed. Its close button closes it and, while it is enabled,
// also runs the action given to the latest Open.
class FailDialog : public Dialog {
public:
    using Action = std::function<void()>;

    engine::Ref<engine::Text> headerText;  // set in the template
    engine::Ref<engine::Text> messageText;
    engine::Ref<engine::Text> confirmText;  // the close button's caption

    static void Describe(engine::Schema<FailDialog>& s);

    // The texts are shown as given.
    void Open(const std::string& header, const std::string& message, const std::string& buttonText,
              Action onClose);
    using Dialog::Open;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Action onClose_;
    engine::ScopedSubscription closeClicked_;
};

}  // namespace game
