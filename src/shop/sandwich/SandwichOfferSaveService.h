/*
 * Gives the other sandwich services typed access to the rotation state (place in the order, start
 * time, duration) and to the flag for the ladder's opening scroll. Callers set the fields one by
 * one, so those that belong together, such as start and duration, have to be written together by
 * the caller.
 */
#pragma once

#include <cstdint>

#include "engine/di/Declarations.h"
#include "shop/sandwich/ISandwichOfferServices.h"

namespace game {

class ISaveDataService;
struct SandwichOfferData;

// The sandwich fields of the cached shop record; it never saves the record itself.
class SandwichOfferSaveService final : public ISandwichOfferSaveService {
public:
    using Deps = engine::Deps<ISaveDataService>;
    using Contracts = engine::Contracts<ISandwichOfferSaveService>;

    explicit SandwichOfferSaveService(ISaveDataService& saveDataService)
        : saveDataService_(saveDataService) {}

    int GetLastShownOfferIndex() override;
    std::int64_t GetLastOfferInitializationTime() override;
    std::int64_t GetLastOfferDuration() override;
    void SetShownOfferIndex(int index) override;
    void SetLastOfferInitializationTime(std::int64_t unixSeconds) override;
    void SetLastOfferDuration(std::int64_t seconds) override;
    void SetScrollFromBottomToTopShown(bool shown) override;
    bool IsScrollFromBottomToTopShown() override;

private:
    SandwichOfferData& Data();

    // Not owned; the save data service must outlive this object.
    ISaveDataService& saveDataService_;
};

}  // namespace game
