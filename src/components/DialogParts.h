#pragma once

#include <QString>

class QDialog;
class QHBoxLayout;
class QPushButton;
class QWidget;

// A button with the object name tests and the help refer to.
QPushButton* NamedButton(QWidget* parent, const QString& caption, const QString& name);

// The "&OK" (default button) and "&Cancel" row at the bottom right of a dialog. Cancel rejects
// the dialog; what OK does is the caller's.
QHBoxLayout* OkCancelRow(QDialog* dialog, QPushButton*& ok);

// Places a window, at its present size, in the middle of the screen its parent is on (or of
// the primary screen), rather than over its parent.
void CenterOnScreen(QWidget& window);
