/*
 * Interns names as ints: an id is the name's position in a list that only grows, and a map leads
 * from the spelling back to that id.
 */
#include "engine/render/ShaderProperty.h"

#include <functional>
#include <map>
#include <vector>

namespace engine {
namespace {

struct IdTable {
    std::vector<std::string> names;
    std::map<std::string, int, std::less<>> ids;
};

IdTable& Table() {
    static IdTable table;
    return table;
}

}  // namespace

int ShaderProperty::PropertyToId(std::string_view name) {
    IdTable& table = Table();
    if (const auto it = table.ids.find(name); it != table.ids.end()) {
        return it->second;
    }
    // Read before the append, so the first name gets 0 and the third gets 2; list and map must
    // gain a name together.
    const int id = static_cast<int>(table.names.size());
    table.names.emplace_back(name);
    table.ids.emplace(std::string(name), id);
    return id;
}

std::string_view ShaderProperty::NameOf(int id) {
    return IsKnownId(id) ? std::string_view(Table().names[static_cast<std::size_t>(id)])
                         : std::string_view();
}

bool ShaderProperty::IsKnownId(int id) {
    return id >= 0 && id < static_cast<int>(Table().names.size());
}

}  // namespace engine
