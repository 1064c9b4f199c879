#pragma once

#include <memory>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scenefile/Template.h"

namespace engine {

// A one-root template holding a live object's tree as it is now: flags, local poses and every
// component's fields (written in full, references inside the tree as local ids, those outside
// as externals, assets kept). Null, with error set, when a component's type is not registered.
std::shared_ptr<const Template> Snapshot(const GameObject& original, const TypeRegistry& types,
                                         std::string& error);

}  // namespace engine
