#pragma once

#include <thread>

// Loads the desktop's font configuration on a second core while the program starts. Parsing it
// (some fifty files) is the largest single step of a start; the toolkit then finds it loaded
// when it first needs a font, and a run that draws no text no longer loads it when the toolkit
// closes. Waits for the load to end when destroyed.
class FontConfigWarmUp {
 public:
  FontConfigWarmUp();
  ~FontConfigWarmUp();
  FontConfigWarmUp(const FontConfigWarmUp&) = delete;
  FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

 private:
  std::thread thread_;
};
