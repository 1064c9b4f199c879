#pragma once

#include "objectives/kinds/CurrentInteractionObjective.h"

namespace game {

class IMiniGameService;
class IMiniGamesFacade;
class ISceneService;

// Win a mini-game while this objective is current; the kinds differ only in the game they
// listen to. The camera is led to the material that flashes.
class MiniGameObjective : public CurrentInteractionObjective {
public:
    static void Describe(engine::Schema<MiniGameObjective>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructMiniGame(ISceneService& sceneService, IMiniGamesFacade& miniGames);

protected:
    virtual IMiniGameService& MiniGame(IMiniGamesFacade& miniGames) = 0;
};

class AdjustPipePressureObjective final : public MiniGameObjective {
public:
    static void Describe(engine::Schema<AdjustPipePressureObjective>& s);

protected:
    IMiniGameService& MiniGame(IMiniGamesFacade& miniGames) override;
};

class ConnectWiresObjective final : public MiniGameObjective {
public:
    static void Describe(engine::Schema<ConnectWiresObjective>& s);

protected:
    IMiniGameService& MiniGame(IMiniGamesFacade& miniGames) override;
};

class CompleteCircuitMiniGameObjective final : public MiniGameObjective {
public:
    static void Describe(engine::Schema<CompleteCircuitMiniGameObjective>& s);

protected:
    IMiniGameService& MiniGame(IMiniGamesFacade& miniGames) override;
};

}  // namespace game
