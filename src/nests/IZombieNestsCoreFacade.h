#pragma once

namespace game {

class IZombieNestsGlobalProgressService {
public:
    virtual ~IZombieNestsGlobalProgressService() = default;
    virtual bool HasUnfinishedNestData() = 0;
};

// The zombie-nests mode as the game flow reaches it.
class IZombieNestsCoreFacade {
public:
    virtual ~IZombieNestsCoreFacade() = default;
    virtual IZombieNestsGlobalProgressService& GlobalProgress() = 0;
    // Resumes the unfinished nest run.
    virtual void ContinueZombieNest() = 0;
};

}  // namespace game
