#pragma once

#include <string>

namespace engine {

// What the platform reports about the graphics hardware; hosts and tests set it. A headless
// run has no graphics device: its name is "Headless" and it has no graphics memory.
class GraphicsDevice {
public:
    static const std::string& Name();
    static void SetName(std::string name);

    // Sizes in megabytes; negative sizes are refused with an error.
    static int SystemMemorySize();
    static void SetSystemMemorySize(int megabytes);
    static int GraphicsMemorySize();
    static void SetGraphicsMemorySize(int megabytes);

    // Back to what the host reports: the headless device and the machine's memory.
    static void ResetForTests();
};

}  // namespace engine
