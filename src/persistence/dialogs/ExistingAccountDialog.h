#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Dialog.h"

namespace game {

class Button;

// Shown when the Google account to link already belongs to another player account: the player
// may sign in to that account (the dialog stays open while the switch runs) or go back.
class ExistingAccountDialog : public Dialog {
public:
    using Action = std::function<void()>;

    engine::Ref<Button> signInButton;  // set in the template
    engine::Ref<Button> returnButton;

    static void Describe(engine::Schema<ExistingAccountDialog>& s);

    void Show(Action onSignIn, Action onReturn);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Return();

    Action onSignIn_;
    Action onReturn_;
    engine::ScopedSubscription signInClicked_;
    engine::ScopedSubscription returnClicked_;
};

}  // namespace game
