#pragma once

#include "economy/ui/ListEntryAnimations.h"
#include "engine/di/Injectable.h"
#include "engine/schema/Schema.h"

namespace game {

class IUIManager;

// A courier card's opening (it grows from nothing on the trader list's opening curve,
// re-laying the list at every step) and its highlight, both in real time.
class CourierConverterAnimations final : public ListEntryAnimations, public engine::IInjectable {
public:
    static constexpr float POP = 0.06F;

    static void Describe(engine::Schema<CourierConverterAnimations>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IUIManager& uiManager);

    void PlayOpenAnimation();
    void PlayHighlightAnimation();

private:
    IUIManager* uiManager_ = nullptr;
};

}  // namespace game
