#pragma once

#include <QString>
#include <QStringList>

// The name a new reading is offered under: "Tarot.bin" when the folder has none of that name,
// else "Tarot001.bin", "Tarot002.bin", ... the first that is free. Names compare without
// regard to letter case.
QString ProposedReadingFileName(const QStringList& namesInFolder);

// The name with ".bin" added unless it already ends so, in any letter case.
QString WithBinExtension(const QString& name);
