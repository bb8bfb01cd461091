/*
 * Defines the substrings that the codes from 128 up stand for. The include must stay: its extern
 * declaration gives the const array external linkage, without which it would be local to this
 * file.
 */
#include "files/compression_tables.h"

namespace vk::compression {

// The position is the code, so entries must not be moved: ", " at index 34 is code 162. "th"
// stands twice, at 147 and 178; dropping one would shift later codes.
const std::array<std::string_view, 128> kDictionary = {
    "van", "ij ", " de", "het", "ing", "de ", "en ", " an",  // 128
    "ng ", "nd ", "een", " en", "te ", " of", " wa", "of ",  // 136
    "sc",  "e ",  " t",  "th",  " a",  "s ",  "he",  "in",   // 144
    "t ",  "er",  "d ",  "re",  " s",  " o",  "or",  "an",   // 152
    "n ",  " i",  ", ",  "r ",  "ou",  "te",  "on",  "ro",   // 160
    " w",  "y ",  "to",  "o ",  "le",  "is",  "nd",  "at",   // 168
    "es",  " c",  "th",  "ed",  "ar",  "en",  "ti",  "se",   // 176
    " f",  "ng",  "it",  "f ",  "st",  " b",  "me",  ". ",   // 184
    " m",  "ve",  "of",  "al",  "ha",  "ne",  "nt",  " r",   // 192
    "as",  " d",  "ra",  "ri",  "a ",  "de",  "ll",  " p",   // 200
    "co",  "et",  "l ",  "hi",  "g ",  "il",  "ut",  "la",   // 208
    "ea",  "be",  "us",  "ma",  "pe",  "am",  " e",  "wi",   // 216
    " l",  "lo",  " n",  " h",  "tr",  "om",  "ow",  "h ",   // 224
    "el",  "ch",  "pr",  ": ",  "ec",  "uu",  "si",  "io",   // 232
    "ur",  "oe",  " y",  "ac",  "li",  "ca",  " :",  "fo",   // 240
    "ee",  "fi",  "di",  "De",  "rs",  "ic",  " u",  "mo",   // 248
};

}  // namespace vk::compression
