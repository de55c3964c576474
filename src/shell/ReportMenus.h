#pragma once

class Messages;
class QWidget;
struct MainMenus;
struct ProgramState;

// Enables and connects the report entries: File > "Show Report", "Report to File" > "RTF File"
// and "HTML File", and Options > "HTML Path...".
void ConnectReportMenus(MainMenus& menus, ProgramState& state, Messages& messages, QWidget* window);
