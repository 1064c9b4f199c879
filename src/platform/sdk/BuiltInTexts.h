#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// Text resources shipped inside the game, by name (the shipped configuration document).
class BuiltInTexts {
public:
    void Add(std::string name, std::string text) {
        texts_.insert_or_assign(std::move(name), std::move(text));
    }
    std::optional<std::string> Find(std::string_view name) const {
        const auto found = texts_.find(name);
        return found == texts_.end() ? std::nullopt : std::optional<std::string>(found->second);
    }

private:
    std::map<std::string, std::string, std::less<>> texts_;
};

}  // namespace game
