/*
 * Lets a long run be stopped with Ctrl+C and shows how far it has come. A signal handler is given
 * only the signal number, so it sets one file-wide flag, which InterruptGuard clears, arms and
 * hands out by reference. ProgressBar redraws a single line on standard error and stays silent for
 * the first second.
 */
#include "cli/LongRun.h"

#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <string>

namespace cli {

namespace {

std::atomic<bool> interrupted{false};

extern "C" void OnInterrupt(int) {
    interrupted.store(true);
}

}  // namespace

InterruptGuard::InterruptGuard() {
    // Cleared before the handler goes in, so a Ctrl+C from then on is kept.
    interrupted.store(false);
    previous_ = std::signal(SIGINT, OnInterrupt);
}

InterruptGuard::~InterruptGuard() {
    std::signal(SIGINT, previous_);
}

const std::atomic<bool>& InterruptGuard::Raised() const {
    return interrupted;
}

ProgressBar::ProgressBar(Tail tail)
    : tail_(tail), enabled_(isatty(STDERR_FILENO) != 0), start_(std::chrono::steady_clock::now()) {}

ProgressBar::~ProgressBar() {
    if (shown_) std::fputs("\n", stderr);
}

void ProgressBar::Update(std::uint64_t done, std::uint64_t total) {
    if (!enabled_ || total == 0) return;
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    if (elapsed < 1) return;
    // With 250 of 1000 done after 10 s, share is 0.25, which gives 7 marks, 25% and about 30 s
    // left.
    const double share = std::min(1.0, static_cast<double>(done) / static_cast<double>(total));
    std::fprintf(stderr, "\r[%-30s] %3d%%  %llu/%llu", std::string(static_cast<size_t>(share * 30), '#').c_str(),
                 static_cast<int>(share * 100), static_cast<unsigned long long>(done),
                 static_cast<unsigned long long>(total));
    if (tail_ == Tail::kTimeLeft)
        std::fprintf(stderr, "  about %.0f s left ", share > 0 ? elapsed / share - elapsed : 0);
    else
        std::fputs(" evaluations ", stderr);
    std::fflush(stderr);
    shown_ = true;
}

}  // namespace cli
