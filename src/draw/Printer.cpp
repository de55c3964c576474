/*
 * Loads the "print" part on first need and asks it for a printer; when loading fails, the reason
 * goes to `error` and null is returned.
 */
#include "draw/Printer.h"

#include "components/LoadedPart.h"

const PrintPart* LoadPrintPart(QString* error) { return LoadPart<PrintPart>(QStringLiteral("print"), error); }

std::unique_ptr<Printer> MakePrinter(QString* error) {
  const PrintPart* part = LoadPrintPart(error);
  return part ? part->MakePrinter() : nullptr;
}
