/*
 * Keeps an off-screen target's size, its created flag and running counts of Create and Release
 * calls.
 */
#include "engine/render/RenderTexture.h"

#include <utility>

#include "engine/core/Log.h"

namespace engine {

RenderTexture::RenderTexture(std::string name, int width, int height)
    : name_(std::move(name)), width_(width < 0 ? 0 : width), height_(height < 0 ? 0 : height) {
    // Tests the arguments, since the members are already clamped: -5 by 20 is logged as given and
    // stored as 0 by 20.
    if (width < 0 || height < 0) {
        log::Error("RenderTexture \"" + name_ + "\": negative size " + std::to_string(width) + "x" +
                   std::to_string(height) + " taken as 0");
    }
}

void RenderTexture::Create() {
    created_ = true;
    ++createCount_;
}

void RenderTexture::Release() {
    created_ = false;
    ++releaseCount_;
}

}  // namespace engine
