#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/schema/Schema.h"
#include "objectives/tutorial/Guidance.h"

namespace game {

// The lesson of the ultimate weapon, apart from the chain: at a combat start with an ultimate
// weapon equipped the finger points at its button, and a tap on it ends the lesson.
class UltimateWeaponGuidance final : public Guidance {
public:
    static constexpr const char* kIdentifier = "UltimateWeaponTutorial";

    static void Describe(engine::Schema<UltimateWeaponGuidance>&) {}

    void StartGuidance() override;
    std::string GetIdentifier() const override { return kIdentifier; }

protected:
    void OnInit() override;
    void OnDestroy() override;

private:
    void OnButtonClicked();

    engine::ScopedSubscription combatStart_;
    engine::ScopedSubscription buttonClick_;
};

}  // namespace game
