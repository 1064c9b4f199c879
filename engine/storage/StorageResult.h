#pragma once

#include <string>
#include <utility>

namespace engine {

// Outcome of a write, flush or open: success, or the reason it failed.
class [[nodiscard]] StorageResult {
public:
    static StorageResult Success() { return StorageResult(true, {}); }
    static StorageResult Failure(std::string error) {
        return StorageResult(false, std::move(error));
    }

    bool Ok() const { return ok_; }
    explicit operator bool() const { return ok_; }
    const std::string& Error() const { return error_; }

private:
    StorageResult(bool ok, std::string error) : ok_(ok), error_(std::move(error)) {}
    bool ok_;
    std::string error_;
};

}  // namespace engine
