#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

// Readable type names for messages: the full qualified name ("game::BootstrapState") and the
// class name alone ("BootstrapState"), which the game writes into its log lines.
std::string QualifiedName(const std::type_info& type);
std::string ShortName(std::string_view qualifiedName);

template <typename T>
const std::string& TypeName() {
    static const std::string name = QualifiedName(typeid(T));
    return name;
}

// The class name of an object's dynamic type, without namespaces.
template <typename T>
std::string ShortTypeNameOf(const T& object) {
    return ShortName(QualifiedName(typeid(object)));
}

}  // namespace engine
