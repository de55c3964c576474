#pragma once

#include <future>
#include <thread>

// Loads the desktop's font configuration on a second core while the program starts. Parsing it
// (some fifty files) is the largest single step of a start; the toolkit then finds it loaded
// when it first needs a font, and a run that draws no text no longer loads it when the toolkit
// closes. Once the application object exists, the same thread can go on to read the list of
// fonts into the toolkit's font database.
class FontConfigWarmUp {
 public:
  FontConfigWarmUp();
  ~FontConfigWarmUp();
  FontConfigWarmUp(const FontConfigWarmUp&) = delete;
  FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

  // Call once the application object exists; the toolkit waits for the list if it needs it first.
  void LoadFontDatabase();
  // Waits for the thread to end; call before the application object goes.
  void Wait();

 private:
  void Go(bool fontDatabase);

  std::promise<bool> fontDatabase_;  // true: read the font list too
  bool told_ = false;
  std::thread thread_;
};
