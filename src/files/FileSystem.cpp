#include "files/FileSystem.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace files {
namespace {

// Enough for a report or a row of a sweep in one write; larger files go
// out in pieces of this size.
constexpr std::size_t kBufferBytes = 1 << 16;

class SystemFile final : public WritableFile {
public:
    explicit SystemFile(int fd) : fd_(fd) {}
    ~SystemFile() override {
        if (fd_ >= 0) ::close(fd_);
    }

    Error Append(std::string_view bytes) override {
        buffer_.append(bytes);
        return buffer_.size() >= kBufferBytes ? Flush() : 0;
    }

    Error Flush() override {
        std::size_t done = 0;
        while (done < buffer_.size()) {
            const ssize_t written = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
            if (written < 0 && errno == EINTR) continue;
            if (written < 0) {
                const Error error = errno;
                buffer_.erase(0, done);
                return error;
            }
            // A short write is followed by another, which gives the reason
            // (a full disk, a file size limit) when there is one.
            done += static_cast<std::size_t>(written);
        }
        buffer_.clear();
        return 0;
    }

    Error Sync() override {
        if (::fsync(fd_) == 0) return 0;
        // A device or pipe has nothing to put on a disk.
        return errno == EINVAL || errno == EROFS ? 0 : errno;
    }

    Error Close() override {
        const Error flushed = Flush();
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0 && flushed == 0 && errno != EINTR) return errno;
        return flushed;
    }

private:
    int fd_;
    std::string buffer_;
};

class SystemCalls final : public FileSystem {
public:
    Error Open(const std::string& path, OpenMode mode, std::unique_ptr<WritableFile>& file) override {
        int flags = O_WRONLY | O_CLOEXEC;
        switch (mode) {
            case OpenMode::kCreateNew: flags |= O_CREAT | O_EXCL; break;
            case OpenMode::kAppend: flags |= O_CREAT | O_APPEND; break;
            case OpenMode::kExisting: break;
        }
        int fd;
        do fd = ::open(path.c_str(), flags, 0666);
        while (fd < 0 && errno == EINTR);
        if (fd < 0) return errno;
        file = std::make_unique<SystemFile>(fd);
        if (mode == OpenMode::kAppend) {
            // Another program (a spreadsheet holding the report open) may
            // keep a lock for ever: after a while the append goes on
            // without one, as on a file system without locks, whole still.
            for (int tries = 0; tries < 500; ++tries) {
                if (::flock(fd, LOCK_EX | LOCK_NB) == 0 || (errno != EWOULDBLOCK && errno != EINTR)) break;
                ::usleep(10000);
            }
        }
        return 0;
    }
    Error Rename(const std::string& from, const std::string& to) override {
        return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
    }
    Error Link(const std::string& from, const std::string& to) override {
        return ::link(from.c_str(), to.c_str()) == 0 ? 0 : errno;
    }
    Error Remove(const std::string& path) override { return ::unlink(path.c_str()) == 0 ? 0 : errno; }
    Error Truncate(const std::string& path, std::uint64_t size) override {
        return ::truncate(path.c_str(), static_cast<off_t>(size)) == 0 ? 0 : errno;
    }
    Error Size(const std::string& path, std::uint64_t& size) override {
        struct stat status {};
        if (::stat(path.c_str(), &status) != 0) return errno;
        size = static_cast<std::uint64_t>(status.st_size);
        return 0;
    }
};

std::atomic<FileSystem*> current{nullptr};

}  // namespace

std::string Reason(Error error) {
    // strerror's buffer may be another thread's too.
    char buffer[256] = {};
#if defined(__GLIBC__) && defined(_GNU_SOURCE)
    return strerror_r(error, buffer, sizeof buffer);
#else
    return strerror_r(error, buffer, sizeof buffer) == 0 ? buffer : "unknown error";
#endif
}

FileSystem& SystemFileSystem() {
    static SystemCalls calls;
    return calls;
}

FileSystem& Current() {
    FileSystem* chosen = current.load();
    return chosen ? *chosen : SystemFileSystem();
}

UseFileSystem::UseFileSystem(FileSystem& fileSystem) : previous_(current.exchange(&fileSystem)) {}

UseFileSystem::~UseFileSystem() {
    current.store(previous_);
}

}  // namespace files
