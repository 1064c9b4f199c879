#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Why an asset could not be loaded: an unknown key, an unreadable or malformed file, a member
// of the wrong type, a reference that does not resolve, or a failure forced by a test.
class AssetLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    ~AssetLoadError() override;
};

}  // namespace engine
