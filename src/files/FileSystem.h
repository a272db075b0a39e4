#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace files {

// The system's error number (errno) of a failed call; 0 for success.
using Error = int;

// The system's words for error, e.g. "No space left on device".
std::string Reason(Error error);

// A file open for writing. Each call returns 0 on success, else the
// system's error number; after a failure the file is only worth closing.
class WritableFile {
public:
    virtual ~WritableFile() = default;
    // Takes bytes; they reach the system by the next Flush at the latest.
    virtual Error Append(std::string_view bytes) = 0;
    // Hands what Append took to the system, in one write where the system
    // takes it whole, so that appends of several processes stay whole.
    virtual Error Flush() = 0;
    // Puts what the system holds of the file on the disk.
    virtual Error Sync() = 0;
    // Flushes and closes; a close can be the first to report a failed
    // write. The destructor closes a file not yet closed, quietly.
    virtual Error Close() = 0;
};

enum class OpenMode {
    kCreateNew,  // a new file; EEXIST when the name is taken
    // Appended to, created when missing, and held for this writer alone
    // until closed (an advisory lock, which other appenders wait for up to
    // five seconds), so that a failed append can be cut back without
    // cutting another's.
    kAppend,
    kExisting,  // written in place from its start, never created: a device
};

// The calls the file writers make of the system, as LevelDB's Env: the
// program uses the system's (Current), a test swaps in one that fails any
// call it chooses (UseFileSystem). Paths are in the system's encoding.
// Each call returns 0 on success, else the system's error number.
class FileSystem {
public:
    virtual ~FileSystem() = default;
    // New files are made readable and writable by all, less the umask.
    virtual Error Open(const std::string& path, OpenMode mode, std::unique_ptr<WritableFile>& file) = 0;
    // Puts from in the place of to, replacing a file there.
    virtual Error Rename(const std::string& from, const std::string& to) = 0;
    // Gives the file at from the second name to; EEXIST when that is taken.
    virtual Error Link(const std::string& from, const std::string& to) = 0;
    virtual Error Remove(const std::string& path) = 0;
    // Cuts the file at path back to size bytes.
    virtual Error Truncate(const std::string& path, std::uint64_t size) = 0;
    virtual Error Size(const std::string& path, std::uint64_t& size) = 0;
};

// The system's own file calls.
FileSystem& SystemFileSystem();

// The file system the writers use: the system's unless a test put another
// in place.
FileSystem& Current();

// While it lives, Current() is fileSystem; for tests. Not for use while
// another thread writes files.
class UseFileSystem {
public:
    explicit UseFileSystem(FileSystem& fileSystem);
    ~UseFileSystem();
    UseFileSystem(const UseFileSystem&) = delete;
    UseFileSystem& operator=(const UseFileSystem&) = delete;

private:
    FileSystem* previous_;
};

}  // namespace files
