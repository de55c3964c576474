#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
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
};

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
