/*
 * Turns compiler type names into readable ones, falling back to the raw name when demangling
 * fails.
 */
#include "engine/di/TypeName.h"
#include "engine/di/TypeIndexName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string QualifiedName(const std::type_info& type) {
    return QualifiedName(std::type_index(type));
}

std::string QualifiedName(std::type_index type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

std::string ShortName(std::string_view qualifiedName) {
    // Only the outer name loses its scope: "a::Box<b::Item>" becomes "Box<b::Item>".
    const std::size_t templateStart = qualifiedName.find('<');
    // Without a '<' the outer part is the whole name. For "game::BootstrapState" the scope is
    // found at 4 and the result starts at 6.
    const std::string_view outer = qualifiedName.substr(0, templateStart);
    const std::size_t scope = outer.rfind("::");
    return std::string(scope == std::string_view::npos ? qualifiedName
                                                       : qualifiedName.substr(scope + 2));
}

}  // namespace engine
