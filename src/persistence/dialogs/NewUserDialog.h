#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Dialog.h"

namespace game {

class LoginButton;

// Lets a new player sign in or play as a guest; playing as a guest has no flow yet.
class NewUserDialog : public Dialog {
public:
    engine::Ref<LoginButton> loginButton;  // set in the template
    engine::Ref<Button> guestButton;

    static void Describe(engine::Schema<NewUserDialog>& s);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::ScopedSubscription guestClick_;
};

}  // namespace game
