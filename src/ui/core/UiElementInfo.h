#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace game {

// One row of the UI element table: an element's class, by its full type name
// ("game::ShopDialog"), and the asset address of its template ("" for an element placed in
// the scene). The default row has neither and is what a search yields when nothing matches.
class UiElementInfo {
public:
    UiElementInfo() = default;
    UiElementInfo(std::string type, std::string address)
        : type_(std::move(type)), address_(std::move(address)) {}

    const std::string& Type() const { return type_; }
    const std::string& Address() const { return address_; }

    bool operator==(const UiElementInfo&) const = default;

private:
    std::string type_;
    std::string address_;
};

}  // namespace game

template <>
struct std::hash<game::UiElementInfo> {
    std::size_t operator()(const game::UiElementInfo& info) const noexcept {
        const std::size_t type = std::hash<std::string>{}(info.Type());
        return type ^
               (std::hash<std::string>{}(info.Address()) + 0x9e3779b9u + (type << 6) + (type >> 2));
    }
};
