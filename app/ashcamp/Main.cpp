#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/ashcamp/CommandLine.h"
#include "app/ashcamp/GameRunner.h"

int main(int argc, char** argv) {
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
