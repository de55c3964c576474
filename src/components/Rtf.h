#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTextDocument>
#include <optional>

// Page settings an RTF document carries, in twips; 0 when the document names none.
struct RtfPageSetup {
  int paperWidth = 0;
  int paperHeight = 0;
  int marginLeft = 0;
  int marginRight = 0;
  int marginTop = 0;
  int marginBottom = 0;
  friend bool operator==(const RtfPageSetup&, const RtfPageSetup&) = default;
};

struct RtfReadResult {
  bool isRtf = false;  // false: the input does not start as RTF; nothing was read
  RtfPageSetup page;
  // What of the input went past the reader's bounds and how it was read instead, one sentence
  // each (nesting deeper than kRtfMaxDepth, a \bin length that is negative or runs past the
  // end, a font or colour table longer than kRtfMaxTableEntries, pictures past
  // kRtfMaxDocumentPixels); empty for an ordinary document.
  QStringList limits;
};

// The reader's bounds.
inline constexpr int kRtfMaxDepth = 256;
inline constexpr int kRtfMaxTableEntries = 4096;
// All pictures of one document together, in pixels, no more than one picture may have: past it
// a picture is shown as a grey box with its number and size. At four bytes a pixel the
// document's pictures stay under 120 MB.
inline constexpr qint64 kRtfMaxDocumentPixels = 30'000'000;
// The largest RTF file "Load RTF File" reads; the program's own reports stay far below it.
inline constexpr qint64 kRtfMaxFileBytes = 16 * 1024 * 1024;

// Reads the RTF the program writes and reads (groups, font and colour tables, \plain, \b,
// \i, \ul, \fs, \qc, \ql, \qr, \par, \page, \line, \tab, the quote and dash words, \'hh, \u,
// \bin, JPEG and PNG pictures, paper size and margins) into `document`, replacing its content
// in time linear in the input; the load cannot be undone. Any input, however damaged, is read
// without a crash and with bounded memory; what can be read is kept.
// A fragment that is one RTF group without the "\rtf" header (as the card viewer's text
// is) is read too when `allowFragment` is set.
RtfReadResult ReadRtf(const QByteArray& rtf, QTextDocument& document, bool allowFragment = false);

// Writes text, paragraphs, page breaks, alignment, bold, italic, underline, sizes and pictures
// as RTF that ReadRtf reads back to the same document; control characters are left out.
QByteArray WriteRtf(const QTextDocument& document, const RtfPageSetup& page = {});

// Replaces the first occurrence of `marker` by the picture; false when it is not found.
bool ReplaceTextWithImage(QTextDocument& document, const QString& marker, const QImage& picture);

// The message for a file that is not RTF at all.
QString NotRtfMessage(const QString& path);
// The message for a document read with `limits` (see RtfReadResult); empty when there are none.
QString RtfLimitsMessage(const QString& path, const QStringList& limits);
