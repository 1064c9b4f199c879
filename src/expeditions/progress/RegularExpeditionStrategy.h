#pragma once

#include "engine/di/Declarations.h"
#include "expeditions/progress/IExpeditionProgressStrategy.h"

namespace game {

class IExpeditionProgress;
class INpcService;

// A regular level: every kill, chest, unique-item and NPC goal met; a missing level
// configuration counts as goals of 0.
class RegularExpeditionStrategy final : public IExpeditionProgressStrategy {
public:
    using Deps = engine::Deps<IExpeditionProgress, INpcService>;

    RegularExpeditionStrategy(IExpeditionProgress& progress, INpcService& npcService)
        : progress_(progress), npcService_(npcService) {}

    bool IsActivated() const override { return activated_; }
    void SetActivated(bool activated) override { activated_ = activated; }
    bool IsCompleted() override;

private:
    IExpeditionProgress& progress_;
    INpcService& npcService_;
    bool activated_ = true;
};

}  // namespace game
