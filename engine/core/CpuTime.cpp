/*
 * Adds the user and system times that getrusage reports into one number of seconds.
 */
#include "engine/core/CpuTime.h"

#include <sys/resource.h>

namespace engine {

double CpuSeconds(CpuOf whose) {
    rusage usage{};
    ::getrusage(whose == CpuOf::ThisProcess ? RUSAGE_SELF : RUSAGE_CHILDREN, &usage);
    auto seconds = [](const timeval& t) {
        // 2 s and 500000 µs give 2.5.
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

}  // namespace engine
