/*
 * Replaces a file's whole content through a temporary in the same folder, and reads a whole file
 * back into memory. A write creates, restricts, fills, syncs, closes and renames the temporary in
 * that order, so a failure before the rename leaves the old target untouched. Reading tells a file
 * that does not exist apart from one that cannot be opened or read, so a caller can treat the two
 * differently.
 */
#include "engine/storage/PrivateFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <cstring>
#include "engine/core/FileDescriptor.h"

namespace engine::private_file {
namespace {

// Takes its reason from errno, so it has to run before any cleanup call that may change errno.
std::string SystemError(std::string_view what, const std::filesystem::path& file) {
    return std::string(what) + " " + file.string() + ": " + std::strerror(errno);
}

// A single write may take only part of the bytes: if 10 are offered and 4 are taken, the next
// round offers the other 6. An interrupted call is simply repeated.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

StorageResult WriteAtomically(const std::filesystem::path& file, std::string_view bytes,
                              FolderSync folderSync) {
    const std::filesystem::path folder =
        file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    // The temporary has to share the target's folder because rename cannot cross file systems. For
    // a target named "key" the pattern ends in ".key.XXXXXX", and mkstemp puts the real name into
    // this same string.
    std::string pattern = (folder / ("." + file.filename().string() + ".XXXXXX")).string();
    // mkstemp creates the file with mode 0600 whatever the umask.
    FileDescriptor temp(::mkstemp(pattern.data()));
    if (temp.Get() < 0) {
        return StorageResult::Failure(SystemError("cannot create a temporary file for", file));
    }
    const std::filesystem::path tempPath(pattern);
    auto fail = [&](std::string_view what) {
        // Built before the unlink, which could overwrite errno.
        auto result = StorageResult::Failure(SystemError(what, tempPath));
        ::unlink(tempPath.c_str());
        return result;
    };
    if (::fchmod(temp.Get(), S_IRUSR | S_IWUSR) != 0) {
        return fail("cannot restrict");
    }
    if (!WriteAll(temp.Get(), bytes)) {
        return fail("cannot write");
    }
    if (::fsync(temp.Get()) != 0) {
        return fail("cannot sync");
    }
    // Closing can report a late write error, so it is checked while the old target is still in
    // place.
    if (!temp.Close()) {
        return fail("cannot close");
    }
    if (::rename(tempPath.c_str(), file.c_str()) != 0) {
        return fail("cannot rename");
    }
    if (folderSync == FolderSync::ByNextWrite) {
        return StorageResult::Success();
    }
    // The rename is durable only once the folder itself is synced.
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // The new content is already in place here, so this failure means that the rename may not
    // survive a power loss, not that the old file is back.
    if (dir.Get() < 0 || ::fsync(dir.Get()) != 0) {
        return StorageResult::Failure(SystemError("cannot sync the folder of", file));
    }
    return StorageResult::Success();
}

ReadResult Read(const std::filesystem::path& file) {
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0) {
        if (errno == ENOENT) {
            return {ReadStatus::Missing, {}, {}};
        }
        return {ReadStatus::Failed, {}, SystemError("cannot open", file)};
    }
    std::string bytes;
    char buffer[4096];
    while (true) {
        const ssize_t count = ::read(fd.Get(), buffer, sizeof buffer);
        if (count == 0) {
            break;
        }
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            return {ReadStatus::Failed, {}, SystemError("cannot read", file)};
        }
        bytes.append(buffer, static_cast<std::size_t>(count));
    }
    return {ReadStatus::Ok, std::move(bytes), {}};
}

}  // namespace engine::private_file
