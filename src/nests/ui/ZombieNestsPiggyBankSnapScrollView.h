#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/controls/SnapScrollView.h"

namespace game {

class Button;
class ISounds;

// The piggy-bank offer's carousel of bank cards: previous and next buttons step it, and each
// change of card plays the scroll sound.
class ZombieNestsPiggyBankSnapScrollView final : public SnapScrollView {
public:
    engine::Ref<Button> previousButton;  // set in the scene
    engine::Ref<Button> nextButton;
    std::string scrollSound;  // a sound event; optional

    static void Describe(engine::Schema<ZombieNestsPiggyBankSnapScrollView>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructSounds(ISounds& sounds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ISounds* sounds_ = nullptr;
    engine::ScopedSubscription previousClicked_;
    engine::ScopedSubscription nextClicked_;
    engine::ScopedSubscription indexChanged_;
};

}  // namespace game
