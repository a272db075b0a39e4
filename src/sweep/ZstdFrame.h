#pragma once

#include <string>
#include <string_view>

namespace sweep {

// Compresses texts into whole zstd frames, each carrying its size and a
// checksum, so a reader tells a cut or damaged file from a short one.
class ZstdFrameWriter {
public:
    ZstdFrameWriter();
    ~ZstdFrameWriter();
    ZstdFrameWriter(const ZstdFrameWriter&) = delete;
    ZstdFrameWriter& operator=(const ZstdFrameWriter&) = delete;

    // Replaces frame with text compressed as one frame; false with the
    // library's reason in error when it fails.
    bool Compress(std::string_view text, std::string& frame, std::string& error);

private:
    struct State;
    State* state_;
};

}  // namespace sweep
