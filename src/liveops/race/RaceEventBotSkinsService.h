#pragma once

#include <memory>

#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"
#include "liveops/race/IRaceEventBotSkinsService.h"

namespace game {

class IAssets;
class IConfigsService;
class IRigFactory;

// Skins' parts for the bots' rigs, held under their own release category for the run.
class RaceEventBotSkinsService final : public IRaceEventBotSkinsService,
                                       public engine::IDisposable {
public:
    using Deps = engine::Deps<IAssets, IConfigsService, IRigFactory>;
    using Contracts = engine::Contracts<IRaceEventBotSkinsService, engine::IDisposable>;

    static constexpr const char* kCategory = "RaceEventBotSkinsService";
    static constexpr const char* kRigPartLabel = "rig_part";

    RaceEventBotSkinsService(IAssets& assets, IConfigsService& configs, IRigFactory& rigFactory)
        : assets_(assets), configs_(configs), rigFactory_(rigFactory) {}

    void Initialize() override;
    void EquipSkin(Rig& rig, SkinTypeId skin) override;
    void Dispose() override;

private:
    engine::Task<void> Equip(engine::Ref<Rig> rig, SkinTypeId skin, std::shared_ptr<bool> alive);

    IAssets& assets_;
    IConfigsService& configs_;
    IRigFactory& rigFactory_;
    // Cleared on disposal, so loads that end later attach nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game
