#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// The name a new reading is offered under: "Tarot.bin" when the folder has none of that name,
// else "Tarot001.bin", "Tarot002.bin", ... the first that is free. Names compare without
// regard to letter case.
QString ProposedReadingFileName(const QStringList& namesInFolder);
// The name Save Reading offers: the querent's name, the date and the spread ("Ann 2026-12-14
// Celtic Cross.bin"), numbered " (2)", " (3)", ... when a file of the folder has it.
QString ProposedReadingFileName(const QStringList& namesInFolder, const QString& querent, const QDate& date,
                                const QString& spread);

// The name with ".bin" added unless it already ends so, in any letter case.
QString WithBinExtension(const QString& name);
