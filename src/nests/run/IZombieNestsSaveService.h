#pragma once

#include <cstdint>
#include <string>

namespace game {

struct ZombieNestsData;

// The unfinished nest run as the nests save data holds it. Without an unfinished run the
// per-barrel amounts answer false and 0 and store nothing.
class IZombieNestsSaveService {
public:
    virtual ~IZombieNestsSaveService() = default;
    virtual std::uint32_t GetCurrentSeed() = 0;
    virtual ZombieNestsData& GetZombieNestsSaveData() = 0;
    virtual bool HasAmountOfMutagenInBarrel(const std::string& guid) = 0;
    virtual int GetMutagenInBarrel(const std::string& guid) = 0;
    virtual void SetMutagenInBarrel(const std::string& guid, int amount) = 0;
    // Marks the nests as played at least once; saves nothing.
    virtual void SaveFirstTimePlay() = 0;
};

}  // namespace game
