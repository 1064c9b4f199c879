// Reads one element past a heap block, so AddressSanitizer reports it; the test around it
// checks that the report names this file and line.
#include <cstdio>
#include <vector>

int main(int argc, char**) {
    std::vector<int> values(3, 0);
    volatile std::size_t past = values.size() + static_cast<std::size_t>(argc - 1);
    std::printf("%d\n", values.data()[past]);
    return 0;
}
