#pragma once

namespace engine {

enum class CpuOf { ThisProcess, WaitedChildren };

// User and system seconds so far: of every thread of this process, or of every child process
// waited for.
double CpuSeconds(CpuOf whose);

}  // namespace engine
