#pragma once

class Messages;
class PicDraw;
class QWidget;
struct MainMenus;
struct ProgramState;

// Enables and connects the report entries: File > "Show Report", "Print Report", "Print Reading
// Layout", "Report to File" > "RTF File", "HTML File" and "PDF File...", Options > "HTML
// Path...", and Test > "Printer Sizes" and "Printer Test Sheet". Printing draws with `draw`.
void ConnectReportMenus(MainMenus& menus, ProgramState& state, Messages& messages, QWidget* window, PicDraw& draw);
