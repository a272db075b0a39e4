#pragma once

#include <functional>
#include <mutex>
#include <string>

#include "status/Message.h"

namespace gis {

// The steps of writing a file that can fail on the way to the disk.
enum class FileStep { Open, Write, Flush, Sync, Close, Rename };

// A test's fault: asked before each step on a file a GIS write makes, with
// the file's own path; an errno other than 0 fails the step as the system
// would with it. Empty, the steps run as they are.
using FileFault = std::function<int(FileStep step, const std::string& path)>;
void SetFileFault(FileFault fault);

// The files of one GIS write as GDAL makes them, through a file system of
// its own under GDAL's (a VSI handler): it keeps the errno of the first step
// that fails, where GDAL's drivers check few writes and no close, and the
// name of every file it makes, so that none is left behind. One write at a
// time: a second waits until the first is destroyed, which removes every
// file made that is still there.
class OutputFiles {
public:
    OutputFiles();
    ~OutputFiles();
    OutputFiles(const OutputFiles&) = delete;
    OutputFiles& operator=(const OutputFiles&) = delete;

    // The name under which GDAL is to write the file at path, the one file
    // of the write that is kept: it is synced to the disk when closed.
    std::string GdalName(const std::string& path);
    // The errno of the first step that failed, 0 while none has.
    int FirstError() const;
    // Puts the file at from in place of to, as one step; the errno on failure,
    // else 0.
    int Rename(const std::string& from, const std::string& to);

private:
    std::unique_lock<std::mutex> lock_;
};

// What an errno means to someone writing a file, in the program's words
// where it has some, else in the system's.
status::Message ReasonOfError(int error);

}  // namespace gis
