/*
 * Supplies the card-name file that both test decks share, as raw bytes with CR LF line ends. It
 * has twenty-two quoted lines for the major arcana, then one line of the four suit names, then two
 * lines of seven rank prefixes each, fourteen in all.
 */
#pragma once

#include <QByteArray>

// The standard card-name file, as the shipped deck writes it: numeral first, then the name.
inline QByteArray StandardCardNamesFile() {
  // The adjacent string literals join into one character array, which converts to a QByteArray on
  // return.
  return "\"The Fool\",\"0\"\r\n"
         "\"I\",\"The Magician\"\r\n\"II\",\"The High Priestess\"\r\n\"III\",\"The Empress\"\r\n"
         "\"IV\",\"The Emperor\"\r\n\"V\",\"The Hierophant\"\r\n\"VI\",\"The Lovers\"\r\n"
         "\"VII\",\"The Chariot\"\r\n\"VIII\",\"Strength\"\r\n\"IX\",\"The Hermit\"\r\n"
         "\"X\",\"Wheel of Fortune\"\r\n\"XI\",\"Justice\"\r\n\"XII\",\"The Hanged Man\"\r\n"
         "\"XIII\",\"Death\"\r\n\"XIV\",\"Temperance\"\r\n\"XV\",\"The Devil\"\r\n\"XVI\",\"The Tower\"\r\n"
         "\"XVII\",\"The Star\"\r\n\"XVIII\",\"The Moon\"\r\n\"XIX\",\"The Sun\"\r\n\"XX\",\"Judgement\"\r\n"
         "\"XXI\",\"The World\"\r\n"
         "Wands,Cups,Pentacles,Swords\r\n"
         "Ace of,Two of,Three of,Four of,Five of,Six of,Seven of\r\n"
         "Eight of,Nine of,Ten of,Page of,Knight of,Queen of,King of\r\n";
}
