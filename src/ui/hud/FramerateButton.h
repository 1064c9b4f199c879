#pragma once

#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/config/FramerateTypeId.h"
#include "ui/core/Button.h"

namespace engine {
class Text;
}

namespace game {

class IGraphicsQualityService;

// Cycles the target frame rate 30, 60, "MAX"; the choice is stored with the settings.
class FramerateButton : public Button {
public:
    engine::Ref<engine::Text> framerateText;  // set in the scene

    static void Describe(engine::Schema<FramerateButton>& s);
    // Low, Mid, Max, Low... A damaged record's Unknown counts as Max.
    static FramerateTypeId GetNextFramerateType(FramerateTypeId current);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IGraphicsQualityService& graphicsQualityService);

    void Setup();
    // Changes the rate only; it raises no OnClick.
    void ClickPerformed() override;

protected:
    void OnEnable() override;

private:
    void Show(FramerateTypeId framerate);

    IGraphicsQualityService* graphicsQualityService_ = nullptr;
};

}  // namespace game
