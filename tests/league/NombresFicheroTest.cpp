// Names built from user text that may or may not become files.
#include <gtest/gtest.h>

#include "league/NombresFichero.h"

using namespace tornelo;

TEST(NombresFicheroTest, SafeFileNames) {
  for (const char* bueno : {"Jornada 5.htm", "Jornada 1 Partido ATLÉTICO - B.htm", "a.b"}) {
    EXPECT_TRUE(NombreFicheroSeguro(bueno)) << bueno;
  }
  for (const char* malo : {"", ".", "..", "A/B.htm", "..\\x.htm", "C:x", "a*", "a?", "a\"b", "a<b",
                           "a>b", "a|b", "tab\there", "nl\n"}) {
    EXPECT_FALSE(NombreFicheroSeguro(malo)) << malo;
  }
}
