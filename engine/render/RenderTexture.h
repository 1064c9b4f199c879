#pragma once

#include <string>

namespace engine {

// An off-screen target. Headless nothing is drawn into it: it keeps its size and counts how
// often it was created and released.
class RenderTexture {
public:
    RenderTexture(std::string name, int width, int height);

    const std::string& Name() const { return name_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    bool IsCreated() const { return created_; }
    void Create();
    void Release();
    int CreateCount() const { return createCount_; }
    int ReleaseCount() const { return releaseCount_; }

private:
    std::string name_;
    int width_;
    int height_;
    bool created_ = false;
    int createCount_ = 0;
    int releaseCount_ = 0;
};

}  // namespace engine
