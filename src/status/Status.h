#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "status/Message.h"

namespace status {

// The outcome of an operation that can fail for reasons outside the
// program (a file, a text the user typed). Nothing throws across the
// event loop; a failure carries its message, which callers show.
class [[nodiscard]] Status {
public:
    static Status Ok() { return Status(); }
    static Status Error(Message message) { return Status(std::move(message)); }
    static Status Error(Code code, std::vector<Message> args) { return Error(Message::Of(code, std::move(args))); }

    bool ok() const { return ok_; }
    // Why it failed; empty on success.
    const Message& error() const { return error_; }
    // The failure in English, as the command line says it.
    std::string message() const { return error_.English(); }

private:
    Status() = default;
    explicit Status(Message message) : ok_(false), error_(std::move(message)) {}

    bool ok_ = true;
    Message error_;
};

// The refusals of one text the user gave: each names the whole text first,
// then what the code says of it.
class Refusals {
public:
    explicit Refusals(std::string_view whole) : whole_(Message::Verbatim(std::string(whole))) {}
    Status operator()(Code code, std::vector<Message> more = {}) const {
        more.insert(more.begin(), whole_);
        return Status::Error(code, std::move(more));
    }

private:
    Message whole_;
};

}  // namespace status
