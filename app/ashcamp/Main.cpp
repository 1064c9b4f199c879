#include <cstdio>

int main() {
    std::puts("ashcamp: the game runner is not composed yet");
    return 0;
}
