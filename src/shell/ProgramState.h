#pragma once

#include "cards/CardCatalogue.h"
#include "cards/DeckRegistry.h"
#include "components/TarotRandom.h"
#include "reading/LayoutPos.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <vector>

// Named colours of the table top, 0x00BBGGRR.
inline constexpr quint32 kDefaultBackgroundColor = 0xC0FFFF;  // light yellow
inline constexpr quint32 kDefaultForegroundColor = 0x000000;
inline constexpr quint32 kDefaultMaximizeColor = 0x808080;
inline constexpr int kCategoryCount = 32;

// Everything that lives for the whole run and is read by more than one subsystem, under
// its own name and with its start value. One object, owned by the application and passed
// by reference.
struct ProgramState {
  // The program's folder, without a trailing separator.
  QString AppPath;

  // The deck in play: one byte per card, its value the card number; the first is the top.
  QByteArray DeckString;
  int DeckSizeMode = 0;  // 0 complete, 1 Major Arcana, 2 court cards
  bool ReversedOn = false;
  float ReversePercent = 28;

  // The reading: positions 0 (the spread's deck place) to CardCount.
  std::vector<LayoutPos> Layout = std::vector<LayoutPos>(1);
  int CardCount = 0;
  qint32 SpreadId = 0;
  QString SpreadName;
  int LargeTable = 0;
  qint32 LastSpreadId = 1;

  // Table geometry.
  int TableGridSize = 0;
  qint32 CardPicW = 64;
  qint32 CardPicH = 112;
  bool BigPicturesOnly = false;
  int MarginX = 0;
  int MarginY = 0;
  qint32 CellW = 0;
  qint32 CellH = 0;
  int GridLeft = 0;
  int GridTop = 0;
  qint32 LargeCardW = 0;
  qint32 LargeCardH = 0;
  int ExtraStepX = 0;
  int ExtraStepY = 0;

  // Deck stack picture.
  int StackTopH = 0;
  int StackMidH = 0;
  int StackBotH = 0;
  int StackHeight = 0;

  bool DealInProgress = false;
  bool Busy = false;
  float TwipsPerPixelX = 15;
  float TwipsPerPixelY = 15;

  QString QuerentName;
  QString Question;
  QString QuestionCategories;
  QString PendingCategories;  // the question dialog's working copy
  int ViewerPos = 1;   // the card viewer's place: position and slot
  int ViewerSlot = 0;
  QString PrintName;
  QString PrintQuestion;

  std::array<QString, kCategoryCount + 1> CategoryNames = {QStringLiteral("None")};
  int CurrentCategory = 1;

  // Current deck and its names.
  QString DeckName = QStringLiteral("dovra");
  int DeckIndex = 0;
  std::vector<DeckCaption> DeckCaptions;
  QString DeckPath;
  CardNameTables Cards = StandardCardNames();

  QString HTMLPath;
  QString HTMLDeckPath;
  bool AstroKeysOn = false;
  bool AutoQuestionOn = true;
  bool SoundsOn = true;

  // Table top.
  QString BackgroundFile;
  int BackgroundStyle = 2;  // 0 none, 1 centre, 2 tile, 3 stretch
  quint32 BackgroundColor = kDefaultBackgroundColor;
  quint32 ForegroundColor = kDefaultForegroundColor;
  quint32 MaximizeColor = kDefaultMaximizeColor;

  bool BatchMode = false;
  QString BatchFile;

  TarotRandom Random;

  int DeckCount() const { return static_cast<int>(DeckCaptions.size()); }
  QString SettingsPath() const { return AppPath + QStringLiteral("/Tarot.ini"); }
};
