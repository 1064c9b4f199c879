#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Widget.h"

namespace engine {
class Text;
}

namespace game {

class IInventory;

// The mutagen boosters owned, as a plain number; kept current while shown.
class MutagenBoosterWidget final : public Widget {
public:
    static constexpr const char* kBooster = "MutagenBooster";

    engine::Ref<engine::Text> currentMutagenBoostersText;  // set in the scene

    static void Describe(engine::Schema<MutagenBoosterWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IInventory& inventory);

    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    IInventory* inventory_ = nullptr;
    engine::ScopedSubscription resourceAdded_;
    engine::ScopedSubscription resourceRemoved_;
};

}  // namespace game
