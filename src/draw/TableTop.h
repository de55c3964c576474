#pragma once

struct ProgramState;

// Restores the five table-top settings to their defaults; draws and writes nothing.
void ResetTableTop(ProgramState& state);
