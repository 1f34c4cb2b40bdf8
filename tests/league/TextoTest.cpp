/*
 * Checks the text helpers that sit between UTF-8 and the single-byte Windows code page: conversion
 * both ways, upper case, the two ways of shortening a name to 18 characters, and texts of fixed
 * width. Accented code page texts are written as hex escapes, since the plain accented literals
 * are UTF-8.
 */
#include <gtest/gtest.h>

#include "league/Texto.h"

namespace tornelo {
namespace {

TEST(Texto, Cp1252AndUtf8BothWays) {
  struct Caso {
    // The literal is split after \xf1 because a hex escape takes in all the hex digits that
    // follow, and the final "a" is one.
    std::string cp1252, utf8;
  } casos[] = {{"Espa\xf1"
                "a",
                "España"},
               {"\x80 \x9c \x9f", "€ œ Ÿ"},
               {"\xe1\xe9\xed\xf3\xfa\xfc\xc1\xd1", "áéíóúüÁÑ"},
               {"", ""}};
  for (const Caso& c : casos) {
    EXPECT_EQ(Utf8DesdeCp1252(c.cp1252), c.utf8);
    EXPECT_EQ(Cp1252DesdeUtf8(c.utf8), c.cp1252);
  }
  EXPECT_EQ(Utf8DesdeCp1252("\x81"), "\xEF\xBF\xBD") << "undefined byte";
  // One question mark replaces a whole character: the arrow takes three bytes in UTF-8 but yields
  // a single "?".
  EXPECT_EQ(Cp1252DesdeUtf8("a→b 日"), "a?b ?") << "characters the code page cannot hold";
  EXPECT_EQ(Cp1252DesdeUtf8("x\xC3"), "x?") << "cut sequence";
}

TEST(Texto, UpperCaseAsWindowsDoesForTheCodePage) {
  // Subtracting 0x20 is not enough: \xff becomes \x9f, while \xf7 (÷) and \xdf (ß) must stay as
  // they are.
  EXPECT_EQ(MayusculasCp1252("\xe1\xf1\xfc\xe7 \x9a\x9c\x9e\xff \xf7\xdf abc"),
            "\xc1\xd1\xdc\xc7 \x8a\x8c\x8e\x9f \xf7\xdf ABC");
}

TEST(Texto, ShortNames) {
  // Leading blanks go before the cut, so they use up none of the 18 characters.
  EXPECT_EQ(NombreCorto("   Real Sociedad de F\xfatbol"), "REAL SOCIEDAD DE F");
  EXPECT_EQ(NombreCorto("m\xe1laga"), "M\xc1LAGA");
  EXPECT_EQ(NombreCorto("   "), "");
}

TEST(Texto, FixedTextsPadCutAndTrim) {
  TextoFijo<5> t;
  EXPECT_TRUE(t.NuncaAsignado());
  EXPECT_EQ(t.Texto(), "");
  t.Asignar("ab");
  EXPECT_EQ(t.Crudo(), "ab   ");
  EXPECT_EQ(t.Texto(), "ab");
  t.Asignar("abcdefgh");
  EXPECT_EQ(t.Crudo(), "abcde");
  t.Asignar(" x ");
  EXPECT_EQ(t.Texto(), "x");
  // Assigning an empty text still counts as assigning, although an untouched text also reads as
  // "".
  t.Asignar("");
  EXPECT_FALSE(t.NuncaAsignado());
}

}  // namespace
}  // namespace tornelo

namespace tornelo {
namespace {

// Short names of real clubs: whole words, kind-of-club words and linking words out first.
TEST(Texto, NombreCortoDePalabrasEnteras) {
  // Words go only until the name fits. "ATLÉTICO DE MADRID" is exactly 18 long and keeps its DE;
  // "ESPANYOL DE BARCELONA" would be 21, so it loses it.
  const std::vector<std::pair<std::string, std::string>> casos = {
      {"Girona FC", "GIRONA FC"},  // fits as it is
      {"Club Atl\xe9tico de Madrid", "ATL\xc9TICO DE MADRID"},
      {"Deportivo La Coru\xf1"
       "a",
       "DEPORTIVO CORU\xd1"
       "A"},
      {"Rayo Vallecano de Madrid", "RAYO VALLECANO"},
      {"RCD Espanyol de Barcelona", "ESPANYOL BARCELONA"},
      {"Real Club Celta de Vigo", "REAL CELTA DE VIGO"},
      {"Real Sociedad de F\xfatbol", "REAL SOCIEDAD"},
      {"Borussia M\xf6nchengladbach", "B. M\xd6NCHENGLADBACH"},
      {"Wolverhampton Wanderers FC", "WOLVERHAMPTON"},
      {"Athletic Club", "ATHLETIC CLUB"},
      {"Internazionalemilanoabcdef", "INTERNAZIONALEMILA"},  // one word: cut
  };
  for (const auto& [nombre, corto] : casos) {
    EXPECT_EQ(NombreCortoEntero(nombre), corto) << nombre;
    EXPECT_LE(NombreCortoEntero(nombre).size(), 18u);
  }
}

}  // namespace
}  // namespace tornelo
