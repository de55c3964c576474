#pragma once

// Hostile inputs must be refused quickly and cheaply: each one is read inside a BoundedRun, which
// fails the test when it takes 2 seconds or more or makes the process's peak memory grow by
// 200 MB or more. A read that would block for ever (a pipe with no writer) ends the whole test
// program by an alarm instead of hanging it.
#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

class BoundedRun {
 public:
  explicit BoundedRun(const char* what) : what_(what) {
    alarm(30);
    peakBefore_ = PeakKilobytes();
    timer_.start();
  }
  ~BoundedRun() {
    const qint64 elapsed = timer_.elapsed();
    alarm(0);
    EXPECT_LT(elapsed, 2000) << what_ << " took " << elapsed << " ms";
    const long grown = PeakKilobytes() - peakBefore_;
    EXPECT_LT(grown, 200L * 1024) << what_ << " grew the memory by " << grown << " KB";
  }
  BoundedRun(const BoundedRun&) = delete;
  BoundedRun& operator=(const BoundedRun&) = delete;

 private:
  static long PeakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
  }
  const char* what_;
  long peakBefore_ = 0;
  QElapsedTimer timer_;
};
