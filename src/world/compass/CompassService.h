#pragma once

#include <string>

#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"
#include "world/ICompassService.h"

namespace game {

class ICompassFactory;
class ICompassRepository;
class IConfigsService;

// The compasses the game shows, switched as a whole by the remote configuration.
class CompassService final : public ICompassService, public engine::ITickable {
public:
    using Deps = engine::Deps<ICompassRepository, ICompassFactory, IConfigsService>;
    using Contracts = engine::Contracts<ICompassService, engine::ITickable>;

    CompassService(ICompassRepository& compassRepository, ICompassFactory& compassFactory,
                   IConfigsService& configsService);
    ~CompassService() override;

    // An empty GUID while the compass is switched off.
    engine::Task<std::string> Display(engine::Vector3 position) override;
    void Disable(const std::string& guid) override;
    void DisableAll() override;
    void Restart() override;
    void Pause() override;
    void Resume() override;
    void Tick() override;

private:
    ICompassRepository& compassRepository_;
    ICompassFactory& compassFactory_;
    IConfigsService& configsService_;
};

}  // namespace game
