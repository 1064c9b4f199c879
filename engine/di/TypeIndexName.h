#pragma once

#include <string>
#include <typeindex>

namespace engine {

// QualifiedName for a type known only by its index (a type registry's entry, a map key).
std::string QualifiedName(std::type_index type);

}  // namespace engine
