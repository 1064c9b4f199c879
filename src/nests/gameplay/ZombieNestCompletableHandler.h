#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"
#include "nests/run/IZombieNestsGameplayServices.h"

namespace game {

class ICompletable;

// Keeps the completion of the completables on its own object (a popup that starts a
// mini-game, switches objects, ...) in the unfinished nest under its GUID, and completes them
// again when a continued run is built. Listed with the run only while enabled.
class ZombieNestCompletableHandler final : public engine::Component,
                                           public engine::IInjectable,
                                           public IZombieNestCompletableHandler {
public:
    std::string guid;

    static void Describe(engine::Schema<ZombieNestCompletableHandler>& s) {
        s.Field("guid", &ZombieNestCompletableHandler::guid);
    }

    void InjectFrom(engine::IInstantiator& from) override;
    void Construct(IZombieNestsGameplayServices& gameplay);

    const std::string& Guid() const override { return guid; }
    void AutoComplete() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleCompletion();

    IZombieNestsCompletableHandlersRegistry* registry_ = nullptr;
    std::vector<ICompletable*> completables_;
    std::vector<engine::ScopedSubscription> completions_;
};

}  // namespace game
