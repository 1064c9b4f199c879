#include "engine/assets/FileText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "engine/core/FileDescriptor.h"

namespace engine {

namespace {

// A boot reads some nine hundred files: a stream's buffer, locale and seeks for each cost more
// than the read. `room(size)` gives where the file's bytes go; the file's size, or nothing.
template <typename Room>
std::optional<std::size_t> ReadFile(const char* path, Room room) {
    const FileDescriptor file(::open(path, O_RDONLY | O_CLOEXEC));
    struct stat status {};
    if (file.Get() < 0 || ::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    const auto size = static_cast<std::size_t>(status.st_size);
    char* into = room(size);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::read(file.Get(), into + done, size - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return std::nullopt;
        }
        done += static_cast<std::size_t>(n);
    }
    return size;
}

}  // namespace

char* ReadBuffer::Room(std::size_t size) {
    if (capacity_ < size) {
        bytes_ = std::make_unique_for_overwrite<char[]>(size);
        capacity_ = size;
    }
    return bytes_.get();
}

std::optional<std::string_view> ReadWholeFileInto(const char* path, ReadBuffer& buffer) {
    char* start = nullptr;
    const std::optional<std::size_t> size = ReadFile(path, [&](std::size_t bytes) {
        start = buffer.Room(bytes);
        return start;
    });
    if (!size) {
        return std::nullopt;
    }
    return std::string_view(start, *size);
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
    std::string text;
    const bool read = ReadFile(path.c_str(), [&text](std::size_t bytes) {
                          text.resize(bytes);  // exactly the file's size
                          return text.data();
                      }).has_value();
    if (!read) {
        return std::nullopt;
    }
    return text;
}

}  // namespace engine
