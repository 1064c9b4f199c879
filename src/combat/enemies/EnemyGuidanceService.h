#pragma once

#include <memory>
#include <string>

#include "combat/enemies/IEnemyServices.h"
#include "engine/core/Event.h"
#include "engine/di/Declarations.h"

namespace game {

class GuidanceEventsProvider;
class IEnemyCombatService;
class IGuidanceEvents;
class ISceneService;

// The ultimate-weapon guidance lets every registered enemy move and fight while it runs and
// stops them when it ends. It attaches once, to the guidance of the first ready scene, and
// detaches at the next scene change.
class EnemyGuidanceService final : public IEnemyGuidanceService {
public:
    static constexpr const char* ULTIMATE_WEAPON_GUIDANCE = "UltimateWeaponTutorial";

    using Deps = engine::Deps<IEnemyCombatService, ISceneService, GuidanceEventsProvider>;
    using Contracts = engine::Contracts<IEnemyGuidanceService>;

    EnemyGuidanceService(IEnemyCombatService& enemyCombat, ISceneService& sceneService,
                         GuidanceEventsProvider& guidance);
    ~EnemyGuidanceService() override;

    // Attaches to the current guidance, if any; the scene-ready hook calls it.
    void AttachToGuidance();

private:
    void Detach();
    void OnGuidance(const std::string& guidanceId, bool started);

    IEnemyCombatService& enemyCombat_;
    GuidanceEventsProvider& guidance_;
    engine::ScopedSubscription sceneChangeStarted_;
    engine::ScopedSubscription guidanceStart_;
    engine::ScopedSubscription guidanceEnd_;
    std::shared_ptr<char> alive_ = std::make_shared<char>(0);
};

}  // namespace game
