#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Every failure of the container: a missing or ambiguous binding, a cycle, a binding used
// in the wrong state. The message names the types involved.
class DiError : public std::runtime_error {
public:
    explicit DiError(const std::string& message) : std::runtime_error("DiContainer: " + message) {}
};

}  // namespace engine
