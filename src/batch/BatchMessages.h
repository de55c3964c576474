#pragma once

#include "components/Messages.h"

#include <cstdio>

// Messages of a run without a screen: each one line on standard error, answered with the
// default button, since nobody is there to answer.
class StreamMessages : public Messages {
 public:
  explicit StreamMessages(std::FILE* stream = stderr) : stream_(stream) {}
  MessageAnswer Show(const QString& text, const QString& title, MessageButtons buttons, MessageIcon icon) override;

 private:
  std::FILE* stream_;
};

// The line a run without a screen writes for a message: "keswin-tarot: ", the title when it
// names one, and the text with its line breaks as blanks.
QString StreamMessageLine(const QString& text, const QString& title);
