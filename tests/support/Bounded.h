#pragma once

// Hostile inputs must be refused quickly and cheaply: each one is read inside a BoundedRun, which
// fails the test when it takes 2 seconds of processor time or more (so a busy machine does not
// fail it) or makes the process's peak memory grow by 200 MB or more. A read that would block
// for ever (a pipe with no writer) ends the whole test program by an alarm instead of hanging it.
#include <gtest/gtest.h>
#include <ctime>
#include <sys/resource.h>
#include <unistd.h>

// The sanitizers make every read several times slower and keep freed memory aside for a while:
// under them the bounds are wider, still far below what a runaway read takes.
#if defined(__SANITIZE_ADDRESS__)
#define KESWIN_BOUNDED_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KESWIN_BOUNDED_SANITIZED 1
#endif
#endif
#ifdef KESWIN_BOUNDED_SANITIZED
inline constexpr long kBoundedCpuMilliseconds = 10000;
inline constexpr long kBoundedGrowthKilobytes = 400L * 1024;
#else
inline constexpr long kBoundedCpuMilliseconds = 2000;
inline constexpr long kBoundedGrowthKilobytes = 200L * 1024;
#endif

class BoundedRun {
 public:
  explicit BoundedRun(const char* what) : what_(what) {
    alarm(30);
    peakBefore_ = PeakKilobytes();
    started_ = CpuMilliseconds();
  }
  ~BoundedRun() {
    const long elapsed = CpuMilliseconds() - started_;
    alarm(0);
    EXPECT_LT(elapsed, kBoundedCpuMilliseconds) << what_ << " took " << elapsed << " ms of processor time";
    const long grown = PeakKilobytes() - peakBefore_;
    EXPECT_LT(grown, kBoundedGrowthKilobytes) << what_ << " grew the memory by " << grown << " KB";
  }
  BoundedRun(const BoundedRun&) = delete;
  BoundedRun& operator=(const BoundedRun&) = delete;

 private:
  static long CpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1000 + now.tv_nsec / 1000000;
  }
  static long PeakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
  }
  const char* what_;
  long peakBefore_ = 0;
  long started_ = 0;
};
