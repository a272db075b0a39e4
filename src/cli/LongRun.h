#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

namespace cli {

// Raises Raised() on Ctrl+C while it lives, for a long run to stop at and
// keep what it has; the earlier handler is back when it goes.
class InterruptGuard {
public:
    InterruptGuard();
    ~InterruptGuard();
    InterruptGuard(const InterruptGuard&) = delete;
    InterruptGuard& operator=(const InterruptGuard&) = delete;
    const std::atomic<bool>& Raised() const;

private:
    void (*previous_)(int);
};

// How far a long run is, on standard error when that is a terminal and the
// run has taken a second; the line ends when the bar goes, before anything
// else is said.
class ProgressBar {
public:
    // What follows the count: the time the sweep has left, or the word for
    // what the optimiser counts.
    enum class Tail { kTimeLeft, kEvaluations };
    explicit ProgressBar(Tail tail);
    ~ProgressBar();
    ProgressBar(const ProgressBar&) = delete;
    ProgressBar& operator=(const ProgressBar&) = delete;
    void Update(std::uint64_t done, std::uint64_t total);

private:
    Tail tail_;
    bool enabled_;
    bool shown_ = false;
    std::chrono::steady_clock::time_point start_;
};

}  // namespace cli
