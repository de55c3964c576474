#include "draw/TableTop.h"

void ResetTableTop(TableTop& top, const QString& appPath) {
  top.BackgroundFile = appPath + QStringLiteral("/tiles/02.jpg");
  top.BackgroundStyle = 2;
  top.BackgroundColor = kDefaultBackgroundColor;
  top.ForegroundColor = kDefaultForegroundColor;
  top.MaximizeColor = kDefaultMaximizeColor;
}
