#include "sweep/ZstdFrame.h"

#include <zstd.h>

namespace sweep {

namespace {

// Level 1: the rows are repetitive enough that stronger levels save little
// and would cost more time than evaluating them.
constexpr int kLevel = 1;

}  // namespace

struct ZstdFrameWriter::State {
    ZSTD_CCtx* context = ZSTD_createCCtx();
};

ZstdFrameWriter::ZstdFrameWriter() : state_(new State) {
    if (!state_->context) return;  // Compress says so
    ZSTD_CCtx_setParameter(state_->context, ZSTD_c_compressionLevel, kLevel);
    ZSTD_CCtx_setParameter(state_->context, ZSTD_c_checksumFlag, 1);
    ZSTD_CCtx_setParameter(state_->context, ZSTD_c_contentSizeFlag, 1);
}

ZstdFrameWriter::~ZstdFrameWriter() {
    ZSTD_freeCCtx(state_->context);
    delete state_;
}

bool ZstdFrameWriter::Compress(std::string_view text, std::string& frame, std::string& error) {
    if (!state_->context) {
        error = "zstd could not start";
        return false;
    }
    frame.resize(ZSTD_compressBound(text.size()));
    const size_t size = ZSTD_compress2(state_->context, frame.data(), frame.size(), text.data(), text.size());
    if (ZSTD_isError(size)) {
        error = ZSTD_getErrorName(size);
        frame.clear();
        return false;
    }
    frame.resize(size);
    return true;
}

}  // namespace sweep
