#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/di/TypeName.h"
#include "ui/core/UiElementInfo.h"

namespace game {

// Asked for something the table does not support (a type without a row).
class NotSupportedError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The fixed, ordered table of the game's UI element types. A row's index is the element's
// display order: an element further down is drawn above every element before it. Searches run
// from the top and match the exact class, never a base or a derived class.
class IUiInfoService {
public:
    virtual ~IUiInfoService() = default;

    // The first row's address for exactly T (may be ""); throws NotSupportedError
    // "Window address for {T's full name} is not defined" when T has no row.
    template <typename T>
    std::string GetUiElementAddress() const {
        return AddressOf(engine::TypeName<T>());
    }
    // The index of the first row for the run-time class of the element; 0 when it has none.
    template <typename T>
    int GetUiElementOrder(const T& element) const {
        return OrderOf(engine::QualifiedName(typeid(element)));
    }
    virtual const std::vector<UiElementInfo>& Infos() const = 0;

    // The same searches by full type name.
    virtual std::string AddressOf(std::string_view typeName) const = 0;
    virtual int OrderOf(std::string_view typeName) const = 0;
};

}  // namespace game
