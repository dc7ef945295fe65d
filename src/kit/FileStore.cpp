#include "kit/FileStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <filesystem>

#include "kit/PlayerStorage.h"
#include "kit/WriteTarget.h"

namespace fs = std::filesystem;

namespace {

// Closes the descriptor on every path out.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closing reports the last write errors some file systems hold back.
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool WriteAll(int fd, const unsigned char* bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// One fixed name per file, so a temporary left by a crash is replaced by the
// next write instead of piling up (only one copy of the game runs in a folder).
std::string TempPathFor(const std::string& path) { return path + std::string(".tmp"); }

bool WriteSynced(const std::string& path, const WriteTarget& target, const void* bytes,
                 std::size_t size) {
    // What a crash left goes first; O_EXCL then writes into a fresh file of
    // our own, never through a link someone left under that name.
    ::unlink(path.c_str());
    Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, target.mode));
    if (!file.valid()) return false;
    TakeOverAccess(file.get(), target);
    return WriteAll(file.get(), static_cast<const unsigned char*>(bytes), size) &&
           ::fsync(file.get()) == 0 && file.Close();
}

// Makes the rename itself survive a power cut. The file is already whole
// under either name, so a folder that cannot be synced is no failure.
void SyncFolderOf(const std::string& path) {
    fs::path folder = fs::path(path).parent_path();
    if (folder.empty()) folder = fs::path(".");
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.valid()) ::fsync(dir.get());
}

}  // namespace

bool MakeFolders(const std::string& folder) {
    if (folder.empty()) return true;
    struct stat info {};
    if (::stat(folder.c_str(), &info) == 0) return S_ISDIR(info.st_mode);
    const fs::path parent = fs::path(folder).parent_path();
    if (parent != fs::path(folder) && !MakeFolders(parent.string())) return false;
    // The player's files are his alone, as the base directory rules ask.
    return ::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

bool WriteWholeFile(const std::string& path, const void* bytes, std::size_t size) {
    if (!MakeFolders(fs::path(path).parent_path().string())) return false;
    const std::optional<WriteTarget> target = FindWriteTarget(path);
    if (!target) return false;
    const std::string temp = TempPathFor(target->path);
    if (!WriteSynced(temp, *target, bytes, size) ||
        ::rename(temp.c_str(), target->path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolderOf(target->path);
    return KeepReplacedFile(target->path);
}

std::optional<LocalTime> FileModifiedTime(const std::string& path) {
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat info {};
    if (!file.valid() || ::fstat(file.get(), &info) != 0) return std::nullopt;
    std::tm local{};
    if (::localtime_r(&info.st_mtime, &local) == nullptr) return std::nullopt;
    return LocalTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                     local.tm_hour,        local.tm_min,     local.tm_sec};
}

FileHead ReadFileHead(const std::string& path, std::size_t size) {
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.valid()) {
        const bool missing = errno == ENOENT || errno == ENOTDIR;
        return {missing ? FileHead::Status::Missing : FileHead::Status::Unreadable, {}};
    }
    FileHead head{FileHead::Status::Read, std::vector<unsigned char>(size)};
    std::size_t got = 0;
    while (got < size) {
        const ssize_t read = ::read(file.get(), head.bytes.data() + got, size - got);
        if (read < 0 && errno == EINTR) continue;
        if (read < 0) {
            head.status = FileHead::Status::Unreadable;
            break;
        }
        if (read == 0) break;
        got += static_cast<std::size_t>(read);
    }
    head.bytes.resize(got);
    return head;
}
