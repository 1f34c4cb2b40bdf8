/*
 * Checks the team card from typed text to stored team and back. The boxes are read with
 * CamposDeEquipo, edited, then passed to AceptarEquipo, which either returns a message and leaves
 * the league equal to its former copy, or returns nothing and writes names, numbers, notes and
 * picture paths.
 */
#include <gtest/gtest.h>

#include "league/Calendario.h"
#include "people/DatosEquipo.h"

namespace tornelo {
namespace {

TEST(DatosEquipo, PenaltyPointsAndNumberBoxesAsTyped) {
  struct Caso {
    const char* texto;
    const char* sancion;
    const char* otro;
  } casos[] = {
      {"51", "0", "51"}, {"50", "50", "50"}, {"-1", "0", "0"}, {"", "", ""}, {"7", "7", "7"},
  };
  // The two corrections differ above 50: "51" becomes "0" as a penalty but stays "51" in the other
  // boxes. Blank stays blank in both.
  for (const Caso& c : casos) {
    EXPECT_EQ(CorregirSancion(c.texto), c.sancion) << c.texto;
    EXPECT_EQ(CorregirNoNegativo(c.texto), c.otro) << c.texto;
  }
}

TEST(DatosEquipo, AcceptStoresTheFieldsAndNames) {
  Liga l = CrearLigaNueva({"Uno", "Dos"});
  CamposEquipo c = CamposDeEquipo(l, 1);
  EXPECT_EQ(c.Completo, "Dos");
  EXPECT_EQ(TituloFichaEquipo(l, 1), "Datos de Dos" + std::string(47, ' '));
  c.Completo = "  Club Atlético Peñarrubia de la Sierra  ";
  c.Parcial = "";
  c.Ciudad = "Peñarrubia";
  c.Sancion = "3";
  c.Aforo = "99999999999";  // beyond 32 bits: the largest capacity the field holds
  c.Clasificado = 2;
  c.Memo = "  línea uno\nlínea dos  ";
  c.Fotos[kFotoEscudo] = "/fotos/escudo.png";
  ASSERT_FALSE(AceptarEquipo(l, 1, c));
  // The blank short name is built from the official one: trimmed, put in capitals and cut at 18
  // characters, so "PEÑARRUBIA" ends at "PEÑA".
  EXPECT_EQ(l.NombresCortos[1].Texto(), Cp1252DesdeUtf8("CLUB ATLÉTICO PEÑA"));
  EXPECT_EQ(l.Nombres[1].Texto(), Cp1252DesdeUtf8("Club Atlético Peñarrubia de la Sierra"));
  const Equipo& e = l.Equipos[1];
  EXPECT_EQ(e.PuntosSancion, 3);
  EXPECT_EQ(e.Aforo, 2147483647);
  EXPECT_EQ(e.Clasificado, 2);
  EXPECT_EQ(e.Memo.Texto(), Cp1252DesdeUtf8("línea uno\r\nlínea dos"));
  EXPECT_EQ(e.Escudo.Texto(), "/fotos/escudo.png");
  EXPECT_EQ(CamposDeEquipo(l, 1).Memo, "línea uno\nlínea dos");
}

TEST(DatosEquipo, BlankOfficialNameIsRefusedAndNothingChanges) {
  Liga l = CrearLigaNueva({"Uno", "Dos"});
  const Liga antes = l;
  CamposEquipo c = CamposDeEquipo(l, 0);
  c.Completo = "   ";
  c.Sancion = "9";
  EXPECT_EQ(AceptarEquipo(l, 0, c).value_or(""),
            "Debes Introducir un Nombre Válido para el Equipo");
  EXPECT_EQ(l, antes);
}

}  // namespace
}  // namespace tornelo
