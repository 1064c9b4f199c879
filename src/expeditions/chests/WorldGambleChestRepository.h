#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "world/chests/IWorldGambleChestRepository.h"

namespace game {

class GameSaveDataV2;
class ISaveDataService;
class ISceneService;

// Indexes the gamble-chest records of the main progress record by id. The index keeps
// positions in the saved list, not references, so a record added to the list, or a main record
// replaced meanwhile, never leaves a chest reading freed memory; it is rebuilt at every scene
// change (a duplicate id keeps the first record, logged) and whenever the list moved under it.
class WorldGambleChestRepository final : public IWorldGambleChestRepository {
public:
    using Deps = engine::Deps<ISaveDataService, ISceneService>;
    using Contracts = engine::Contracts<IWorldGambleChestRepository>;

    WorldGambleChestRepository(ISaveDataService& saveDataService, ISceneService& sceneService);
    ~WorldGambleChestRepository() override;

    // Valid until the next Get or Clear: callers keep the id, not the reference.
    WorldGambleChestModel& Get(const std::string& id) override;
    void Clear() override;

private:
    GameSaveDataV2& MainRecord();
    void BuildIndex(bool reportDuplicates);
    bool IndexMatches(const GameSaveDataV2& record) const;

    ISaveDataService& saveDataService_;
    std::shared_ptr<GameSaveDataV2> indexed_;
    std::size_t indexedCount_ = 0;
    std::map<std::string, std::size_t, std::less<>> worldChests_;
    engine::ScopedSubscription sceneChangeStarted_;
};

}  // namespace game
