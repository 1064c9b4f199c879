#pragma once

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"

namespace game {

class IConfigsService;

// Makes the glyphs a distance-field text's font lacks draw with the font's overlay material,
// a frame after it is enabled, once the text has built itself.
class ChangeTextMaterialToOverlay : public engine::Component, public engine::IInjectable {
public:
    static void Describe(engine::Schema<ChangeTextMaterialToOverlay>&) {}

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IConfigsService& configsService);

protected:
    void OnEnable() override;

private:
    void ApplyOverlay();

    IConfigsService* configsService_ = nullptr;
};

}  // namespace game
