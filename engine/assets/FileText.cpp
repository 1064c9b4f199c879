#include "engine/assets/FileText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "engine/core/FileDescriptor.h"

namespace engine {

// A boot reads some nine hundred files: a stream's buffer, locale and seeks for each cost more
// than the read.
std::optional<std::string_view> ReadWholeFileInto(const char* path, std::string& buffer) {
    const FileDescriptor file(::open(path, O_RDONLY | O_CLOEXEC));
    struct stat status {};
    if (file.Get() < 0 || ::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    const auto size = static_cast<std::size_t>(status.st_size);
    // Growing a string clears the new part; shrinking it first would clear it again next time.
    if (buffer.size() < size) {
        buffer.resize(size);
    }
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::read(file.Get(), buffer.data() + done, size - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return std::nullopt;
        }
        done += static_cast<std::size_t>(n);
    }
    return std::string_view(buffer.data(), size);
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
    std::string text;
    if (!ReadWholeFileInto(path.c_str(), text)) {
        return std::nullopt;
    }
    return text;  // read into an empty buffer: exactly the file's size
}

}  // namespace engine
