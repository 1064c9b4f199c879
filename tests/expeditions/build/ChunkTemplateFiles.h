#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/records/ExpeditionChunkRecords.h"
#include "engine/scenefile/Template.h"
#include "engine/schema/Record.h"
#include "engine/schema/TypeRegistry.h"
#include "expeditions/ExpeditionTypes.h"

namespace build_test {

const engine::TypeEntry* ExpeditionType(const char* name);

// A chunk template as the parser leaves it: a root named `name` whose ExpeditionChunk has the
// preference and a full square shape of side `side`; without the component when `side` is 0.
std::shared_ptr<const engine::Template> ChunkFile(const std::string& name,
                                                  game::GridPositionPreference preference,
                                                  int side);

}  // namespace build_test
