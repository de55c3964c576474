#pragma once

#include <QString>

// Parts of the program that bring large libraries with them (sound, mail, archives) live in
// shared libraries of their own, loaded the first time they are used, so that a start maps
// none of those libraries. Each part exports `keswin_part`, which returns its one interface
// object; a part stays loaded until the program ends.
//
// Where parts are looked for: the folder named by KESWIN_PARTS_DIR when it is set (tests),
// else "parts" beside the program (a build tree), else the installed parts folder.
const void* LoadPartInterface(const QString& name, QString* error);

template <class Interface>
const Interface* LoadPart(const QString& name, QString* error = nullptr) {
  return static_cast<const Interface*>(LoadPartInterface(name, error));
}

// What a part's own source defines once, so that the entry point is spelled alike in all.
#define KESWIN_PART_ENTRY(object) \
  extern "C" __attribute__((visibility("default"))) const void* keswin_part() { return &(object); }
