#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "config/records/ResourceConfigs.h"
#include "engine/scenefile/Template.h"
#include "engine/schema/TypeRegistry.h"
#include "expeditions/ExpeditionTypes.h"

namespace zones_test {

// A unique-item template as the parser leaves it: a root with a LootUniqueItem whose Id and
// resource address are set, the resource kept among the template's assets.
std::shared_ptr<const engine::Template> UniqueItemTemplate(
    const std::string& id, std::shared_ptr<const game::ResourceBaseConfig> resource);

std::shared_ptr<const game::ResourceConfig> UniqueResource(const std::string& key);

}  // namespace zones_test
