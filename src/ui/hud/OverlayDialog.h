#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Dialog.h"

namespace game {

class Button;
class MapTypeProvider;
struct PauseDialogKinds;

// The play overlay with the pause button; a tap opens the pause dialog of the current map.
class OverlayDialog : public Dialog {
public:
    engine::Ref<Button> pauseButton;  // set in the scene

    static void Describe(engine::Schema<OverlayDialog>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(MapTypeProvider& mapTypeProvider, const PauseDialogKinds& pauseDialogs);

    void OnInit() override;
    void PauseClicked();

private:
    MapTypeProvider* mapTypeProvider_ = nullptr;
    const PauseDialogKinds* pauseDialogs_ = nullptr;
    engine::ScopedSubscription pauseClicked_;
};

}  // namespace game
