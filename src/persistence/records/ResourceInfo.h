#pragma once

#include <string>
#include <utility>

#include "engine/schema/Schema.h"
#include "persistence/records/NullableText.h"

namespace game {

// The saved entry of one resource.
struct ResourceInfo {
    NullableText Key;
    int Amount = 0;
    bool IsNew = false;

    ResourceInfo() = default;
    ResourceInfo(std::string key, int amount, bool isNew)
        : Key(std::move(key)), Amount(amount), IsNew(isNew) {}

    static void Describe(engine::Schema<ResourceInfo>& s);
};

}  // namespace game
