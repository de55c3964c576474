#pragma once

#include <QString>

// Makes text safe inside RTF: backslash and braces are escaped, characters above 127 are
// written as \'hh in Windows-1252 (or \uN? when the code page has no such character).
// Line breaks and tabs are kept as they are; other control characters are left out.
QString RtfEscape(const QString& text);
