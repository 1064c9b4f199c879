#pragma once

#include "engine/tasks/Task.h"
#include "persistence/backend/Response.h"

namespace game::gamekit {

// A sign-in with a platform account.
class IAuthProvider {
public:
    virtual ~IAuthProvider() = default;
    // The provider can run on this device.
    virtual bool Supported() const = 0;
    // The provider holds a usable sign-in.
    virtual bool Authenticated() const = 0;
    virtual engine::Task<Response<>> Authenticate() = 0;
};

// Succeeds without any platform.
class MockAuthProvider final : public IAuthProvider {
public:
    bool Supported() const override { return true; }
    bool Authenticated() const override { return authenticated_; }
    engine::Task<Response<>> Authenticate() override {
        authenticated_ = true;
        return engine::Task<Response<>>::FromResult(Response<>());
    }

private:
    bool authenticated_ = false;
};

}  // namespace game::gamekit
