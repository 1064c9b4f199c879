#include <cstddef>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/ashcamp/CommandLine.h"
#include "app/ashcamp/GameRunner.h"
#include "engine/core/HeapReserve.h"

namespace {

// Loading grows and shrinks the heap by megabytes at a time. With the default pad the
// allocator hands each freed top back to the kernel and faults it in again moments later;
// keeping this much spare at the top (touched pages stay the process's) saves that churn, and
// a boot to the hub fits in it, on huge pages.
constexpr std::size_t kHeapTopPad = 32 << 20;

}  // namespace

int main(int argc, char** argv) {
    engine::ReserveHeapOnHugePages(kHeapTopPad);
    const auto commandLine =
        ashcamp::CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    if (!commandLine.error.empty()) {
        std::fprintf(stderr, "ashcamp: %s\n%s", commandLine.error.c_str(),
                     ashcamp::CommandLine::Usage());
        return 2;
    }
    if (commandLine.help) {
        std::fputs(ashcamp::CommandLine::Usage(), stdout);
        return 0;
    }
    try {
        return ashcamp::GameRunner(commandLine).Run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "ashcamp: the game cannot start: %s\n", error.what());
        return 1;
    }
}
