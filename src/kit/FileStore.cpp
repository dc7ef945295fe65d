#include "kit/FileStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "kit/PlayerStorage.h"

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

// As many links in a row as the system itself follows before giving up.
constexpr int MaxLinkHops = 40;

// The file a write must replace: the path itself, or, when it is a symbolic
// link (a player keeping his save in a synced folder), the end of its chain,
// so the link stays a link and its target gets the new bytes. Nothing for a
// chain that loops or runs too long.
std::optional<std::string> FinalTarget(const std::string& path) {
    fs::path current = path;
    for (int hop = 0; hop <= MaxLinkHops; ++hop) {
        std::error_code notALink;
        const fs::path next = fs::read_symlink(current, notALink);
        if (notALink) return current.string();
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    return std::nullopt;
}

bool WriteSynced(const std::string& path, const void* bytes, std::size_t size) {
    // What a crash left goes first; O_EXCL then writes into a fresh file of
    // our own, never through a link someone left under that name.
    ::unlink(path.c_str());
    Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    return file.valid() && WriteAll(file.get(), static_cast<const unsigned char*>(bytes), size) &&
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
    const std::optional<std::string> target = FinalTarget(path);
    if (!target) return false;
    const std::string temp = TempPathFor(*target);
    if (!WriteSynced(temp, bytes, size) || ::rename(temp.c_str(), target->c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolderOf(*target);
    return KeepReplacedFile(*target);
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
    if (!file.valid()) return {};
    FileHead head{FileHead::Status::Read, std::vector<unsigned char>(size)};
    std::size_t got = 0;
    while (got < size) {
        const ssize_t read = ::read(file.get(), head.bytes.data() + got, size - got);
        if (read < 0 && errno == EINTR) continue;
        if (read < 0) {
            head.status = FileHead::Status::DeviceError;
            break;
        }
        if (read == 0) break;
        got += static_cast<std::size_t>(read);
    }
    head.bytes.resize(got);
    return head;
}
