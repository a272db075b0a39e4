#include "gis/OutputFiles.h"

#include <cpl_string.h>
#include <cpl_vsi.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "files/FileSystem.h"

namespace gis {

namespace {

struct Shared;
Shared& State();

// GDAL hands a name under this prefix to the callbacks below with the
// prefix taken off. The name is the prefix and the absolute path, so what
// is left is that path: GDAL 3.6 removes a file of such a handler itself,
// with the name left (its unlink callback is never called). Each copy of
// this code (the program's module, a test that links the writer too) has a
// prefix of its own, so that its files are its own.
const std::string& Prefix() {
    static const std::string prefix = [] {
        char text[40];
        std::snprintf(text, sizeof text, "/vsigridvale%jx/",
                      static_cast<std::uintmax_t>(reinterpret_cast<std::uintptr_t>(&State())));
        return std::string(text);
    }();
    return prefix;
}

struct Shared {
    std::mutex writing;
    // Guards the rest: GDAL may call from threads of its own.
    std::mutex guard;
    int firstError = 0;
    std::vector<std::string> made;
    // The file the write puts in place, which alone is synced.
    std::string kept;
    FileFault fault;
};

Shared& State() {
    static Shared state;
    return state;
}

void Failed(int error) {
    Shared& s = State();
    const std::lock_guard lock(s.guard);
    if (s.firstError == 0) s.firstError = error ? error : EIO;
}

// The test's fault for this step, recorded as a failure; 0 for none.
int Fault(FileStep step, const std::string& path) {
    FileFault fault;
    {
        Shared& s = State();
        const std::lock_guard lock(s.guard);
        fault = s.fault;
    }
    const int error = fault ? fault(step, path) : 0;
    if (error) {
        Failed(error);
        errno = error;
    }
    return error;
}

void Made(const std::string& path, bool add) {
    Shared& s = State();
    const std::lock_guard lock(s.guard);
    const auto at = std::find(s.made.begin(), s.made.end(), path);
    if (add && at == s.made.end()) s.made.push_back(path);
    if (!add && at != s.made.end()) s.made.erase(at);
}

std::string RealPath(const char* name) {
    return *name == '/' ? name : std::string("/") + name;
}

// As the callbacks see it.
std::string Absolute(const std::string& path) {
    std::error_code error;
    const std::string absolute = std::filesystem::absolute(path, error).lexically_normal().string();
    return error || absolute.empty() ? path : absolute;
}

struct Handle {
    std::FILE* file;
    std::string path;
    bool writing;
};

Handle& Of(void* handle) {
    return *static_cast<Handle*>(handle);
}

// A step's outcome: a failure of a file being written is the write's.
bool Check(bool ok, const Handle& handle) {
    if (!ok && handle.writing) Failed(errno);
    return ok;
}

void* Open(void*, const char* name, const char* access) {
    const std::string path = RealPath(name);
    const bool writing = std::strpbrk(access, "wa+") != nullptr;
    if (writing && Fault(FileStep::Open, path)) return nullptr;
    // GDAL's modes may carry letters of its own; stdio takes these.
    std::string mode;
    for (const char* c = access; *c; ++c)
        if (std::strchr("rwab+", *c)) mode += *c;
    struct stat before {};
    const bool existed = ::stat(path.c_str(), &before) == 0;
    std::FILE* file = std::fopen(path.c_str(), mode.c_str());
    if (!file) {
        if (writing) Failed(errno);
        return nullptr;
    }
    if (writing && !existed) Made(path, true);
    return new Handle{file, path, writing};
}

size_t Write(void* handle, const void* buffer, size_t size, size_t count) {
    Handle& h = Of(handle);
    if (Fault(FileStep::Write, h.path)) return 0;
    errno = 0;
    const size_t written = std::fwrite(buffer, size, count, h.file);
    Check(written == count, h);
    return written;
}

size_t Read(void* handle, void* buffer, size_t size, size_t count) {
    Handle& h = Of(handle);
    const size_t read = std::fread(buffer, size, count, h.file);
    Check(read == count || !std::ferror(h.file), h);
    return read;
}

int Seek(void* handle, vsi_l_offset offset, int whence) {
    Handle& h = Of(handle);
    return Check(fseeko(h.file, static_cast<off_t>(offset), whence) == 0, h) ? 0 : -1;
}

vsi_l_offset Tell(void* handle) {
    return static_cast<vsi_l_offset>(ftello(Of(handle).file));
}

int Eof(void* handle) {
    return std::feof(Of(handle).file);
}

int Flush(void* handle) {
    Handle& h = Of(handle);
    if (Fault(FileStep::Flush, h.path)) return -1;
    return Check(std::fflush(h.file) == 0, h) ? 0 : -1;
}

int Truncate(void* handle, vsi_l_offset size) {
    Handle& h = Of(handle);
    return Check(std::fflush(h.file) == 0 && ftruncate(fileno(h.file), static_cast<off_t>(size)) == 0, h) ? 0 : -1;
}

bool IsKept(const std::string& path) {
    Shared& s = State();
    const std::lock_guard lock(s.guard);
    return path == s.kept;
}

// What was written reaches the disk before the file is closed: a full disk
// or a file size limit may show only here. A journal or a driver's scratch
// file is gone by the end and is not synced.
int Close(void* handle) {
    Handle* h = static_cast<Handle*>(handle);
    bool ok = true;
    if (h->writing) {
        ok = !Fault(FileStep::Flush, h->path) && Check(std::fflush(h->file) == 0, *h);
        if (IsKept(h->path)) ok = ok && !Fault(FileStep::Sync, h->path) && Check(fsync(fileno(h->file)) == 0, *h);
        ok = !Fault(FileStep::Close, h->path) && ok;
    }
    // Closed whatever failed before, so that no descriptor is lost.
    ok = Check(std::fclose(h->file) == 0, *h) && ok;
    delete h;
    return ok ? 0 : -1;
}

int Stat(void*, const char* name, VSIStatBufL* status, int) {
    return stat64(RealPath(name).c_str(), status);
}

int Unlink(void*, const char* name) {
    const std::string path = RealPath(name);
    const int result = ::unlink(path.c_str());
    if (result == 0) Made(path, false);
    return result;
}

int RenameFile(void*, const char* from, const char* to) {
    const std::string source = RealPath(from), target = RealPath(to);
    const int result = std::rename(source.c_str(), target.c_str());
    if (result == 0) {
        Made(source, false);
        Made(target, true);
    }
    return result;
}

int MakeFolder(void*, const char* name, long mode) {
    return ::mkdir(RealPath(name).c_str(), static_cast<mode_t>(mode));
}

int RemoveFolder(void*, const char* name) {
    return ::rmdir(RealPath(name).c_str());
}

char** ReadFolder(void*, const char* name, int most) {
    return VSIReadDirEx(RealPath(name).c_str(), most);
}

void Install() {
    static std::once_flag once;
    std::call_once(once, [] {
        // Kept for the program's life, as GDAL keeps the handler.
        static VSIFilesystemPluginCallbacksStruct* callbacks = VSIAllocFilesystemPluginCallbacksStruct();
        callbacks->open = Open;
        callbacks->read = Read;
        callbacks->write = Write;
        callbacks->seek = Seek;
        callbacks->tell = Tell;
        callbacks->eof = Eof;
        callbacks->flush = Flush;
        callbacks->truncate = Truncate;
        callbacks->close = Close;
        callbacks->stat = Stat;
        callbacks->unlink = Unlink;
        callbacks->rename = RenameFile;
        callbacks->mkdir = MakeFolder;
        callbacks->rmdir = RemoveFolder;
        callbacks->read_dir = ReadFolder;
        VSIInstallPluginHandler(Prefix().c_str(), callbacks);
    });
}

}  // namespace

void SetFileFault(FileFault fault) {
    Shared& s = State();
    const std::lock_guard lock(s.guard);
    s.fault = std::move(fault);
}

OutputFiles::OutputFiles() : lock_(State().writing) {
    Install();
    Shared& s = State();
    const std::lock_guard lock(s.guard);
    s.firstError = 0;
    s.made.clear();
    s.kept.clear();
}

OutputFiles::~OutputFiles() {
    Shared& s = State();
    const std::lock_guard lock(s.guard);
    for (const std::string& path : s.made) ::unlink(path.c_str());
    s.made.clear();
}

std::string OutputFiles::GdalName(const std::string& path) {
    Shared& s = State();
    const std::lock_guard lock(s.guard);
    s.kept = Absolute(path);
    return Prefix() + s.kept;
}

int OutputFiles::FirstError() const {
    Shared& s = State();
    const std::lock_guard lock(s.guard);
    return s.firstError;
}

int OutputFiles::Rename(const std::string& from, const std::string& to) {
    if (const int error = Fault(FileStep::Rename, from)) return error;
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        const int error = errno;
        Failed(error);
        return error;
    }
    Made(Absolute(from), false);
    return 0;
}

status::Message ReasonOfError(int error) {
    using status::Message;
    switch (error) {
        case ENOSPC: return Message::Text("the disk is full");
        case EDQUOT: return Message::Text("the disk quota is used up");
        case EFBIG: return Message::Text("the file size limit was reached");
        case EACCES:
        case EPERM: return Message::Text("permission denied");
        case EROFS: return Message::Text("the disk is read-only");
        case ENOENT: return Message::Text("the folder does not exist");
        case ENOTDIR: return Message::Text("a part of the path is not a folder");
        case EISDIR: return Message::Text("it is a folder");
        case ENAMETOOLONG: return Message::Text("the name is too long");
        case EIO: return Message::Text("the disk could not be read or written");
        case EMFILE:
        case ENFILE: return Message::Text("too many files are open");
        case ENOMEM: return Message::Text("there is not enough memory");
        // strerror is not safe on the threads GDAL calls back from.
        default: return Message::Verbatim(files::Reason(error));
    }
}

}  // namespace gis
