#pragma once

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "files/FileSystem.h"

// A file system that passes every call to the system's and fails the one a
// test names, as LevelDB's tests wrap their Env: the nth call of a kind
// fails with the error given. While a UseFileSystem of it lives, every file
// the program writes goes through it.
//
// Files keep what they are given until flushed. A failed flush or close
// first hands half of it to the system, as a disk that fills up part way
// does, so a failure leaves a partial file for the writer to clear away.
class FaultyFileSystem : public files::FileSystem {
public:
    enum class Call { kOpen, kAppend, kFlush, kSync, kClose, kRename, kLink, kRemove, kTruncate, kSize, kCount };
    static constexpr std::array<const char*, 10> kNames = {"open",   "append", "flush",  "sync",     "close",
                                                           "rename", "link",   "remove", "truncate", "size"};

    // The nth call (from 1) of kind call fails with error; with nth 0, every
    // call of the kind.
    void FailAt(Call call, int nth, files::Error error) {
        failing_ = call;
        failAt_ = nth;
        error_ = error;
    }
    // How many calls of the kind were made so far.
    int Count(Call call) const { return counts_[static_cast<int>(call)]; }
    // Whether the chosen failure happened.
    bool Failed() const { return failing_ != Call::kCount && Count(failing_) >= std::max(failAt_, 1); }
    void ResetCounts() { counts_.fill(0); }

    // 0 to go on, else the error to fail the call with.
    files::Error Next(Call call) {
        const int n = ++counts_[static_cast<int>(call)];
        return call == failing_ && (failAt_ == 0 || n == failAt_) ? error_ : 0;
    }

    files::Error Open(const std::string& path, files::OpenMode mode,
                      std::unique_ptr<files::WritableFile>& file) override {
        if (const files::Error error = Next(Call::kOpen)) return error;
        std::unique_ptr<files::WritableFile> inner;
        if (const files::Error error = system_.Open(path, mode, inner)) return error;
        file = std::make_unique<File>(*this, std::move(inner));
        return 0;
    }
    files::Error Rename(const std::string& from, const std::string& to) override {
        if (const files::Error error = Next(Call::kRename)) return error;
        return system_.Rename(from, to);
    }
    files::Error Link(const std::string& from, const std::string& to) override {
        if (const files::Error error = Next(Call::kLink)) return error;
        return system_.Link(from, to);
    }
    files::Error Remove(const std::string& path) override {
        if (const files::Error error = Next(Call::kRemove)) return error;
        return system_.Remove(path);
    }
    files::Error Truncate(const std::string& path, std::uint64_t size) override {
        if (const files::Error error = Next(Call::kTruncate)) return error;
        return system_.Truncate(path, size);
    }
    files::Error Size(const std::string& path, std::uint64_t& size) override {
        if (const files::Error error = Next(Call::kSize)) return error;
        return system_.Size(path, size);
    }

    struct Fault {
        Call call;
        files::Error error;
    };
    // Each call a writer makes that can fail, with an error the system
    // gives there.
    static constexpr std::array<Fault, 8> kFaults = {{
        {Call::kOpen, EACCES},
        {Call::kAppend, ENOSPC},
        {Call::kFlush, ENOSPC},
        {Call::kSync, EIO},
        {Call::kClose, EIO},
        {Call::kRename, EXDEV},
        {Call::kLink, EMLINK},
        {Call::kSize, EIO},
    }};

private:
    class File : public files::WritableFile {
    public:
        File(FaultyFileSystem& fs, std::unique_ptr<files::WritableFile> inner) : fs_(fs), inner_(std::move(inner)) {}
        files::Error Append(std::string_view bytes) override {
            if (const files::Error error = fs_.Next(Call::kAppend)) return error;
            held_.append(bytes);
            return 0;
        }
        files::Error Flush() override {
            if (const files::Error error = fs_.Next(Call::kFlush)) return PartWay(error);
            return Pass();
        }
        files::Error Sync() override {
            if (const files::Error error = fs_.Next(Call::kSync)) return error;
            if (const files::Error error = Pass()) return error;
            return inner_->Sync();
        }
        files::Error Close() override {
            if (const files::Error error = fs_.Next(Call::kClose)) {
                PartWay(error);
                (void)inner_->Close();
                return error;
            }
            if (const files::Error error = Pass()) {
                (void)inner_->Close();
                return error;
            }
            return inner_->Close();
        }

    private:
        files::Error Pass() {
            const std::string bytes = std::move(held_);
            held_.clear();
            if (const files::Error error = inner_->Append(bytes)) return error;
            return inner_->Flush();
        }
        files::Error PartWay(files::Error error) {
            held_.resize(held_.size() / 2);
            (void)Pass();
            return error;
        }

        FaultyFileSystem& fs_;
        std::unique_ptr<files::WritableFile> inner_;
        std::string held_;
    };

    files::FileSystem& system_ = files::SystemFileSystem();
    std::array<int, static_cast<int>(Call::kCount)> counts_{};
    Call failing_ = Call::kCount;
    int failAt_ = 0;
    files::Error error_ = 0;
};

// Another run saving into the same folder: it takes each of the next
// `rivals` names a file is about to be linked to, just before it is.
class RivalSaves : public FaultyFileSystem {
public:
    files::Error Link(const std::string& from, const std::string& to) override {
        if (rivals > 0) {
            --rivals;
            if (std::FILE* file = std::fopen(to.c_str(), "wx")) {
                std::fputs("rival", file);
                std::fclose(file);
            }
        }
        return FaultyFileSystem::Link(from, to);
    }
    int rivals = 0;
};
