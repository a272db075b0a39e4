#pragma once

#include <string>
#include <utility>

namespace screens {

// The outcome of an operation that can fail for reasons outside the
// program (a file, a text the user typed). Nothing throws across the
// event loop; callers show message() to the user.
class Status {
public:
    static Status Ok() { return Status(); }
    static Status Error(std::string message) { return Status(std::move(message)); }

    bool ok() const { return ok_; }
    const std::string& message() const { return message_; }

private:
    Status() = default;
    explicit Status(std::string message) : ok_(false), message_(std::move(message)) {}

    bool ok_ = true;
    std::string message_;
};

}  // namespace screens
