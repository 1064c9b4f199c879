#pragma once

#include "foundation/utils/DebugToolsBuild.h"

#if ASHCAMP_DEBUG_TOOLS

#include <memory>
#include <string>

#include "assets/pools/IPoolable.h"
#include "ui/core/Button.h"

namespace game {
class IGameStateMachine;
class ISaveDataService;
class ITimeService;
}  // namespace game

namespace game::debugpanel {

struct DebugSavesConfig;

// One preset of the saves page. A click checks every record text of the preset, then writes
// them all and reboots; a text that does not read, or a click before the server time is
// known (some records would wait for it and the reboot would mix two states), writes nothing.
class LoadSaveButton final : public Button, public IPoolable {
public:
    static void Describe(engine::Schema<LoadSaveButton>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISaveDataService& saveDataService, IGameStateMachine& gameStateMachine,
                   ITimeService& timeService);
    void Setup(std::shared_ptr<const DebugSavesConfig> saveConfig, const std::string& name);
    void ClickPerformed() override;

    const std::string& PresetName() const { return name_; }
    // True when the preset's records were written and the game reboots.
    bool LoadDebugSaveData();

private:
    ISaveDataService* saveDataService_ = nullptr;
    IGameStateMachine* gameStateMachine_ = nullptr;
    ITimeService* timeService_ = nullptr;
    std::shared_ptr<const DebugSavesConfig> saveConfig_;
    std::string name_;
};

}  // namespace game::debugpanel

#endif
