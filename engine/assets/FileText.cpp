#include "engine/assets/FileText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "engine/core/FileDescriptor.h"

namespace engine {

// A boot reads some nine hundred files: a stream's buffer, locale and seeks for each cost more
// than the read.
bool ReadWholeFileInto(const char* path, std::string& text) {
    const FileDescriptor file(::open(path, O_RDONLY | O_CLOEXEC));
    struct stat status {};
    if (file.Get() < 0 || ::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return false;
    }
    text.resize(static_cast<std::size_t>(status.st_size));
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::read(file.Get(), text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
    std::string text;
    if (!ReadWholeFileInto(path.c_str(), text)) {
        return std::nullopt;
    }
    return text;
}

}  // namespace engine
