#pragma once

#include <QString>

// Makes text safe inside RTF: backslash and braces are escaped, characters above 127 are
// written as \'hh in Windows-1252 (or \uN? when the code page has no such character).
// Line breaks are kept as they are.
QString RtfEscape(const QString& text);
