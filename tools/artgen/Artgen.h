#pragma once

// The generator of every shipped picture and sound. Each part writes its files below the
// program folder `appDir` (the build folder), with fixed seeds so that the same sources always
// give the same files, and returns false after printing what went wrong to stderr.

#include <QString>

// Decks/<folder>/ pictures of every deck listed in dataDir/Decks/Decks.txt, using each deck's
// own dataDir/Decks/<folder>/CardNms.Txt for the names on the cards.
bool WriteDecks(const QString& dataDir, const QString& appDir);
// All pictures of one deck folder on one PNG, for review; `sharp` shows the three-times pictures.
bool WriteContactSheet(const QString& deckFolder, const QString& outputPng, bool sharp);

// Tiles/00.jpg .. Tiles/21.jpg.
bool WriteTiles(const QString& appDir);
// art/: the main window's background, button strips, deck stack pieces, icon, the About
// picture, the batch status window's background and the table-top dialog's sample card.
bool WriteWindowArt(const QString& appDir);

// sound/SHUFFLE.WAV, sound/Shuffle03.wav, sound/Typekey2.wav, sound/cardDrop.WAV.
bool WriteSounds(const QString& appDir);

// THEME_DIR/<size>x<size>/apps/NAME.png for the hicolor sizes and THEME_DIR/scalable/apps/NAME.svg.
bool WriteIcons(const QString& themeDir, const QString& name);
