#pragma once

#include "batch/BatchRun.h"

class PicDraw;

// Prints a batch run's report: on the system's default printer, or into job.pdfFile. An empty
// text, or why nothing (or not everything) was printed; failures while printing are also shown
// through `messages` as they happen.
QString PrintBatchReading(const BatchPrintJob& job, const BatchParts& parts, PicDraw& draw, Messages& messages);
