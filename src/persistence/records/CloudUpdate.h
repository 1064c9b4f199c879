#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/schema/Schema.h"
#include "foundation/utils/EnumInfo.h"
#include "persistence/records/NullableText.h"

namespace game {

class GameSaveDataV2;
class InventorySaveData;

enum class ResourceRequestType : int {
    Add = 0,
    Remove = 1,
    Set = 2,
};

template <>
struct EnumInfo<ResourceRequestType> {
    static constexpr std::array<std::pair<ResourceRequestType, std::string_view>, 3> entries{{
        {ResourceRequestType::Add, "Add"},
        {ResourceRequestType::Remove, "Remove"},
        {ResourceRequestType::Set, "Set"},
    }};
};

struct ResourceCloudRequest {
    NullableText key;
    int count = 0;
    ResourceRequestType type = ResourceRequestType::Add;

    static void Describe(engine::Schema<ResourceCloudRequest>& s);
};

// A correction of resource counts, applied at most once per identifier.
class CloudUpdate {
public:
    // A new correction gets a new identifier; one read from a document keeps its own.
    CloudUpdate();

    // Applies the requests to the inventory unless the main record names this correction as
    // applied already. Only existing resource entries change; one that falls below 1 is
    // removed. Nothing is saved.
    void UpdateRaw(GameSaveDataV2& gameData, InventorySaveData& inventory) const;

    std::vector<ResourceCloudRequest> resourceRequests;
    std::string updateIdentifier;

    static void Describe(engine::Schema<CloudUpdate>& s);
};

}  // namespace game
