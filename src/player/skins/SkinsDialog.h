#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"
#include "ui/core/Dialog.h"

namespace engine {
class Transform;
}

namespace game {

class Button;
class SkinsGridWidget;

// The skins screen: a busy indicator while the grid fills, then the grid.
class SkinsDialog final : public Dialog {
public:
    static constexpr float kMessageLifetime = 1.0F;

    engine::Ref<Button> secondaryCloseButton;
    engine::Ref<SkinsGridWidget> gridWidget;
    engine::Ref<engine::GameObject> processingGameObject;

    static void Describe(engine::Schema<SkinsDialog>& s);

    using Dialog::Open;
    // Every opening refills the grid.
    void Open(Callback onOpen, Callback onClose) override;

    // A short message of the text key over what was tapped.
    static void ShowMessage(IUIManager* uiManager, const engine::Transform& tapped,
                            const std::string& key);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Task<void> FillGrid();

    engine::SubscriptionId closeSubscription_ = 0;
    engine::Ref<Button> subscribedClose_;
    int fillRun_ = 0;
};

}  // namespace game
