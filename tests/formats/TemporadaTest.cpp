// Real seasons in and out: what a season file becomes in the league, what is refused and why,
// and that an exported league comes back as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "formats/FicheroLiga.h"
#include "formats/Temporada.h"
#include "league/Calendario.h"

namespace tornelo {
namespace {

// Four teams, six rounds: each pair twice, home and away swapped. The last match is unplayed.
const char* const kCuatro =
    "Date,HomeTeam,AwayTeam,FTHG,FTAG,Round\n"
    "03/08/2024,A,B,1,0,1\n"
    "03/08/2024,C,D,2,2,1\n"
    "10/08/2024,C,A,0,3,2\n"
    "10/08/2024,D,B,1,1,2\n"
    "17/08/2024,A,D,4,1,3\n"
    "17/08/2024,B,C,0,0,3\n"
    "24/08/2024,B,A,2,1,4\n"
    "24/08/2024,D,C,0,1,4\n"
    "31/08/2024,A,C,1,1,5\n"
    "31/08/2024,B,D,3,0,5\n"
    "07/09/2024,D,A,2,0,6\n"
    "07/09/2024,C,B,,,6\n";

// The fixed name "t.csv" is what the expected errors and warnings of the CSV tests start with, so
// changing it here changes those messages too.
ResultadoImportacion Importar(const std::string& texto) {
  return ImportarTemporada(texto, "t.csv", std::nullopt);
}

// Gives the name in the league's own Windows-1252 bytes, without converting to UTF-8. That is why
// expected values are written with escapes such as \xf3, while messages and warnings are compared
// as UTF-8.
std::string Nombre(const EstadoLiga& e, int equipo) {
  return e.liga.Nombres[equipo].Texto();
}

// Cells are reached as Partidos[round][slot], both from 0, and the slot follows the order of the
// rows within a round.
TEST(Temporada, LaTemporadaQuedaEnLaRejillaConSusFechasYResultados) {
  const auto r = Importar(kCuatro);
  ASSERT_TRUE(r.estado) << r.error;
  const EstadoLiga& e = *r.estado;
  EXPECT_EQ(e.NumEquipos, 4);
  EXPECT_EQ(e.NumJornadas, 6);
  // Teams in the order first met.
  for (int t = 0; t < 4; ++t) EXPECT_EQ(Nombre(e, t), std::string(1, static_cast<char>('A' + t)));
  EXPECT_EQ(e.liga.NombresCortos[0].Texto(), "A");
  const Partido& primero = e.liga.Partidos[0][0];
  EXPECT_EQ(primero.Equipos[0], 0);
  EXPECT_EQ(primero.Equipos[1], 1);
  EXPECT_TRUE(EsCierto(primero.Jugado));
  EXPECT_EQ(primero.Goles[0], 1);
  EXPECT_EQ(primero.Goles[1], 0);
  // Dates are spreadsheet serial days. The day comes first in the text: read as month first,
  // 03/08/2024 would be 8 March, 45359.
  EXPECT_EQ(primero.Fecha, 45507);  // 03/08/2024
  // C-B is the second row of round 6, hence cell [5][1]. By order of appearance C is team 2 and B
  // is team 1.
  const Partido& ultimo = e.liga.Partidos[5][1];
  EXPECT_EQ(ultimo.Equipos[0], 2);
  EXPECT_EQ(ultimo.Equipos[1], 1);
  // Empty goal cells mean unplayed, even though the row carries a date.
  EXPECT_FALSE(EsCierto(ultimo.Jugado));
  EXPECT_EQ(ultimo.Arbitro, kSinArbitro);
  // A new league's settings, and a file that reads back whole.
  EXPECT_EQ(e.liga.PuntosVictoria, 3);
  // Importing results does not move the saved round: it stays at 1 with 11 of the 12 matches
  // played.
  EXPECT_EQ(e.liga.JornadaGuardada, 1);
  // Writes the league to its own file format and reads it back. The assertion has to come before
  // leida is dereferenced, and the comparison covers the whole Liga, so a field lost on the way
  // would show here.
  const auto leida = LeerFicheroLiga(EscribirFicheroLiga(e.liga, e.NumEquipos));
  ASSERT_TRUE(leida);
  EXPECT_TRUE(leida->liga == e.liga);
  EXPECT_TRUE(EquiposDePartidosValidos(leida->liga, 4));
}

TEST(Temporada, LasJornadasSeOrdenanPorSuNumeroYSinJornadaPorFechas) {
  // Round names out of order: "Matchday 10" after "Matchday 9", listed backwards.
  const auto porNombre = ImportarTemporada(
      R"({"matches": [
        {"round": "Matchday 2", "team1": "B", "team2": "A", "score": {"ft": [0, 1]}},
        {"round": "Matchday 1", "team1": "A", "team2": "B", "score": {}}]})",
      "t.json", std::nullopt, 2);
  ASSERT_TRUE(porNombre.estado) << porNombre.error;
  // The first cell must hold the match listed second in the file. Comparing names instead of team
  // numbers keeps the check independent of how the teams were numbered.
  EXPECT_EQ(Nombre(*porNombre.estado, porNombre.estado->liga.Partidos[0][0].Equipos[0]), "A");
  // An empty score object means unplayed, like empty goal cells in a CSV.
  EXPECT_FALSE(EsCierto(porNombre.estado->liga.Partidos[0][0].Jugado));
  // The fourth argument sets the points for a win, in place of the 3 that a plain import gives.
  EXPECT_EQ(porNombre.estado->liga.PuntosVictoria, 2);

  // No round column: A-B of the first weekend was put off to the end and still belongs to it.
  const auto porFecha = Importar(
      "Date,HomeTeam,AwayTeam,FTHG,FTAG\n"
      "03/08/2024,C,D,2,2\n"
      "10/08/2024,C,A,0,3\n"
      "10/08/2024,D,B,1,1\n"
      "17/08/2024,A,D,4,1\n"
      "17/08/2024,B,C,0,0\n"
      "24/08/2024,B,A,2,1\n"
      "24/08/2024,D,C,0,1\n"
      "31/08/2024,A,C,1,1\n"
      "31/08/2024,B,D,3,0\n"
      "07/09/2024,D,A,2,0\n"
      "07/09/2024,C,B,1,2\n"
      "20/09/2024,A,B,1,0\n");
  ASSERT_TRUE(porFecha.estado) << porFecha.error;
  // Counting each team's matches in date order would fail here: it would make C-A of 10 August A's
  // first match and A-B of 20 September its sixth. A-B must fill the hole in round 1, and takes
  // slot 1 because C-D comes before it in the file.
  const Partido& aplazado = porFecha.estado->liga.Partidos[0][1];
  EXPECT_EQ(Nombre(*porFecha.estado, aplazado.Equipos[0]), "A");
  EXPECT_EQ(Nombre(*porFecha.estado, aplazado.Equipos[1]), "B");
}

// Replaces B with an accented name and D with one over the limit wherever they stand between
// commas, home or away, so each name stays the same team in all its matches.
TEST(Temporada, LosNombresPasanAWindows1252YLosLargosSeCortanConAviso) {
  std::string texto = kCuatro;
  const std::string largo = "Real Club Deportivo de la Ciudad de Málaga y su Provincia Unida";
  std::size_t pos = 0;
  while ((pos = texto.find(",B,", pos)) != std::string::npos) texto.replace(pos, 3, ",Córdoba,");
  // The first loop ends with pos at npos. Without this reset the next search would start there,
  // find nothing and leave every D in place.
  pos = 0;
  while ((pos = texto.find(",D,", pos)) != std::string::npos)
    texto.replace(pos, 3, "," + largo + ",");
  const auto r = Importar(texto);
  ASSERT_TRUE(r.estado) << r.error;
  EXPECT_EQ(Nombre(*r.estado, 1), "C\xf3rdoba");
  // Upper-casing works on Windows-1252 letters too: \xf3 becomes \xd3. An ASCII-only conversion
  // would leave the accented letter in lower case.
  EXPECT_EQ(r.estado->liga.NombresCortos[1].Texto(), "C\xd3RDOBA");
  // The cut falls after 50 characters, not 50 UTF-8 bytes: the á takes two bytes in the source
  // text but one in the stored name.
  EXPECT_EQ(Nombre(*r.estado, 3), "Real Club Deportivo de la Ciudad de M\xe1laga y su Pr");
  ASSERT_EQ(r.avisos.size(), 1u);
  EXPECT_EQ(r.avisos[0], "t.csv, línea 3: el nombre «" + largo +
                             "» pasa de 50 caracteres; se guarda como «Real Club Deportivo de "
                             "la Ciudad de Málaga y su Pr»");
}

// One refused file. caso becomes part of the test's name, so it must be unique and made of
// letters, digits or underscores. mensaje is the full error text expected.
struct Roto {
  const char* caso;
  std::string texto;
  std::string mensaje;
};

// `kCuatro` with line `linea` (1-based, the header is line 1) replaced.
std::string CuatroCon(int linea, const std::string& nueva) {
  // Each pass of the loop moves ini just past the next newline, so linea 1 takes no pass and linea
  // 8 takes seven, ending at the start of the B-A row. linea has to be one of the 13 lines of
  // kCuatro. The replacement stops before the newline, so later rows keep their line numbers.
  std::string t = kCuatro;
  std::size_t ini = 0;
  for (int l = 1; l < linea; ++l) ini = t.find('\n', ini) + 1;
  return t.replace(ini, t.find('\n', ini) - ini, nueva);
}

std::string Veintisiete() {
  std::string t = "Date,HomeTeam,AwayTeam,FTHG,FTAG\n";
  for (int i = 0; i < 27; i += 2)
    t += "01/01/2024,T" + std::to_string(i) + ",T" + std::to_string(i + 1) + ",1,0\n";
  return t;
}

class TemporadaRota : public testing::TestWithParam<Roto> {};

TEST_P(TemporadaRota, SeRechazaConSuMensaje) {
  const Roto& c = GetParam();
  // The JSON cases all start with a brace and the CSV ones with their header, so the first
  // character picks the file name that the expected message begins with.
  const bool json = c.texto[0] == '{';
  const auto r = ImportarTemporada(c.texto, json ? "t.json" : "t.csv", std::nullopt);
  // A refusal leaves no league at all, not a partly filled one. The message is then compared
  // whole, so line numbers, quoted values and punctuation all count.
  EXPECT_FALSE(r.estado);
  EXPECT_EQ(r.error, c.mensaje);
}

const std::string kVuelta = ": cada pareja se enfrenta dos veces, una en cada campo";

INSTANTIATE_TEST_SUITE_P(
    Casos, TemporadaRota,
    testing::Values(
        Roto{"UnEquipo", "Date,HomeTeam,AwayTeam,FTHG,FTAG\n,A,A,1,0\n",
             "t.csv: hay 1 equipo y una liga tiene de 2 a 26"},
        Roto{"Impar", "Date,HomeTeam,AwayTeam,FTHG,FTAG\n,A,B,1,0\n,B,C,1,0\n",
             "t.csv: hay 3 equipos y una liga necesita un número par de equipos"},
        Roto{"Veintisiete", Veintisiete(),
             "t.csv, línea 15: más de 26 equipos: una liga tiene de 2 a 26 (el siguiente es "
             "«T26»)"},
        Roto{"SinVuelta", "Date,HomeTeam,AwayTeam,FTHG,FTAG,Round\n,A,B,1,0,1\n",
             "t.csv, línea 2: falta la vuelta B - A" + kVuelta},
        Roto{"DosVecesIgual", CuatroCon(8, "24/08/2024,A,B,2,1,4"),
             "t.csv, línea 8: el partido A - B se juega dos veces con el mismo local (ya en "
             "línea 2)"},
        Roto{"ContraSiMismo", CuatroCon(8, "24/08/2024,A,A,2,1,4"),
             "t.csv, línea 8: «A» juega contra sí mismo"},
        Roto{"DosVecesEnLaJornada", CuatroCon(4, "10/08/2024,C,A,0,3,1"),
             "t.csv, línea 4: «C» juega dos veces en la jornada «1» (también en línea 3)"},
        Roto{"SieteJornadas", CuatroCon(13, "07/09/2024,C,B,,,7"),
             "t.csv: hay 7 jornadas y una liga de 4 equipos tiene 6"},
        Roto{"GolesNoNumericos", CuatroCon(3, "03/08/2024,C,D,dos,2,1"),
             "t.csv, línea 3: el resultado debe ser dos números enteros de 0 a 255 (hay «dos»)"},
        Roto{"GolesDeMas", CuatroCon(3, "03/08/2024,C,D,2,256,1"),
             "t.csv, línea 3: el resultado debe ser dos números enteros de 0 a 255 (hay «256»)"},
        Roto{"GolesNegativos", CuatroCon(3, "03/08/2024,C,D,-1,2,1"),
             "t.csv, línea 3: el resultado debe ser dos números enteros de 0 a 255 (hay «-1»)"},
        Roto{"UnSoloGol", CuatroCon(3, "03/08/2024,C,D,2,,1"),
             "t.csv, línea 3: falta uno de los dos goles del resultado"},
        Roto{"FechaImposible", CuatroCon(5, "31/02/2024,D,B,1,1,2"),
             "t.csv, línea 5: la fecha «31/02/2024» no es una fecha"},
        Roto{"FechaNoEsFecha", CuatroCon(5, "ayer,D,B,1,1,2"),
             "t.csv, línea 5: la fecha «ayer» no es una fecha"},
        Roto{"CaracterSinCabida", CuatroCon(2, "03/08/2024,Ωmega,B,1,0,1"),
             "t.csv, línea 2: el nombre «Ωmega» tiene un carácter que no cabe en el fichero de "
             "la liga (Windows-1252): «Ω» (U+03A9)"},
        Roto{"FaltaColumna", "Date,HomeTeam,AwayTeam,FTHG\n,A,B,1\n",
             "t.csv, línea 1: falta la columna «FTAG» (la cabecera debe ser "
             "Date,HomeTeam,AwayTeam,FTHG,FTAG o Fecha,Local,Visitante,GL,GV)"},
        Roto{"FaltanCampos", CuatroCon(6, "17/08/2024,A,D"),
             "t.csv, línea 6: faltan campos: hay 3 y la cabecera tiene 6"},
        Roto{"ComillasSinCerrar", CuatroCon(7, "17/08/2024,\"B,C,0,0,3"),
             "t.csv, línea 7: CSV mal formado: unas comillas no se cierran"},
        Roto{"JsonCortado", "{\"matches\": [\n  {\"team1\": \"A\",\n",
             "t.json, línea 3: JSON mal formado (columna 1)"},
        Roto{"JsonSinPartidos", "{\"name\": \"Liga\"}",
             "t.json: no es una temporada de football.json: falta la lista «matches»"},
        Roto{"JsonUnGol", R"({"matches": [{"team1": "A", "team2": "B", "score": {"ft": [1]}}]})",
             "t.json, partido 1 (A - B): el resultado debe ser dos números enteros de 0 a 255 "
             "(hay [1])"},
        Roto{"JsonGolTexto",
             R"({"matches": [{"team1": "A", "team2": "B", "score": {"ft": ["1", 0]}}]})",
             "t.json, partido 1 (A - B): el resultado debe ser dos números enteros de 0 a 255 "
             "(hay \"1\")"},
        Roto{"CaracterDeControl", R"({"matches": [{"team1": "A\u0001", "team2": "B"}]})",
             "t.json, partido 1 (A\x01 - B): el nombre «A\x01» tiene un carácter de control"},
        Roto{"JsonSinVisitante", R"({"matches": [{"team1": "A"}]})",
             "t.json, partido 1: falta el campo «team2»"},
        Roto{"JsonFecha", R"({"matches": [{"team1": "A", "team2": "B", "date": "2024-13-01"}]})",
             "t.json, partido 1 (A - B): la fecha «2024-13-01» no es una fecha"}),
    [](const testing::TestParamInfo<Roto>& i) { return std::string(i.param.caso); });

// What the layouts carry of each match slot: pairings (by name: teams are numbered again in
// the order first met), results, dates, played flags.
void MismosPartidos(const EstadoLiga& a, const EstadoLiga& b) {
  // A failed ASSERT returns from this helper alone, not from the test that called it, but it does
  // keep the loops from comparing leagues of different sizes. Matches are paired by round and
  // slot, so their order within a round must survive as well.
  ASSERT_EQ(a.NumEquipos, b.NumEquipos);
  for (int r = 0; r < a.NumJornadas; ++r)
    for (int s = 0; s < a.NumEquipos / 2; ++s) {
      const Partido& p = a.liga.Partidos[r][s];
      const Partido& q = b.liga.Partidos[r][s];
      EXPECT_EQ(Nombre(a, p.Equipos[0]), Nombre(b, q.Equipos[0])) << r << "/" << s;
      EXPECT_EQ(Nombre(a, p.Equipos[1]), Nombre(b, q.Equipos[1])) << r << "/" << s;
      EXPECT_EQ(p.Jugado, q.Jugado) << r << "/" << s;
      EXPECT_EQ(p.Goles, q.Goles) << r << "/" << s;
      EXPECT_EQ(p.Fecha, q.Fecha) << r << "/" << s;
    }
}

TEST(Temporada, UnaLigaExportadaVuelveIgualEnLosDosFormatos) {
  // A generated fixture (not the season's) with names that need quoting and accents, some
  // results and dates, and unplayed matches.
  EstadoLiga e;
  // The comma and the quotes would break a CSV row unless escaped, and the accents have to go from
  // Windows-1252 to UTF-8 and back. Six teams give 2 × 5 = 10 rounds of 6 / 2 = 3 matches, the
  // sizes set below.
  e.liga = CrearLigaNueva({"Atl\xe9tico, S.A.D.", "\"El\" Puerto", "Ni\xf1o", "D", "E", "F"});
  e.NumEquipos = 6;
  e.NumJornadas = 10;
  // Results go to rounds 0 to 6; rounds 7 to 9 stay unplayed.
  for (int r = 0; r < 7; ++r)
    for (int s = 0; s < 3; ++s) {
      Partido& p = e.liga.Partidos[r][s];
      if (r == 3 && s == 1) continue;  // unplayed, without date
      p.Jugado = kVerdadero;
      // Cell [0][0] gets a played 0-0, which must not come back as unplayed. The last one filled,
      // [6][2], is 6-4.
      p.Goles = {static_cast<uint8_t>(r), static_cast<uint8_t>(s * 2), 0};
      // Round 2 has results but no date, written as 0. The others are a week apart, from 45500 for
      // round 0 to 45542 for round 6.
      p.Fecha = r == 2 ? 0 : 45500 + 7 * r;
    }
  for (FormatoTemporada f : {FormatoTemporada::Json, FormatoTemporada::Csv}) {
    const std::string texto = ExportarTemporada(e, f, "Prueba");
    EXPECT_EQ(AdivinarFormato(texto), f);
    // The name has no extension, so nothing in it tells the two layouts apart.
    const auto r = ImportarTemporada(texto, "exportada", std::nullopt);
    ASSERT_TRUE(r.estado) << r.error;
    MismosPartidos(e, *r.estado);
  }
}

TEST(Temporada, ElCsvExportadoEsElDeLaHojaDeCalculo) {
  const auto r = Importar(kCuatro);
  ASSERT_TRUE(r.estado);
  const std::string csv = ExportarTemporada(*r.estado, FormatoTemporada::Csv, "x");
  // The inner find gives the end of the header and the outer one the end of the first row; the
  // final + 1 keeps its newline, so exactly two lines are compared.
  EXPECT_EQ(csv.substr(0, csv.find('\n', csv.find('\n') + 1) + 1),
            "Date,HomeTeam,AwayTeam,FTHG,FTAG,Round\n03/08/2024,A,B,1,0,1\n");
  // An unplayed match goes out with its date and round and with empty goal cells, not as 0-0.
  EXPECT_NE(csv.find("\n07/09/2024,C,B,,,6\n"), std::string::npos);
}

// A spreadsheet's CSV as saved in Spain: Windows-1252, ";" between fields, two-digit years,
// Spanish headers, a referee and an attendance column, and columns the league cannot hold.
const char* const kHojaEspanola =
    "Fecha;Local;Visitante;GL;GV;\xc1rbitro;Espectadores;HTHG;HTAG;HS;AS;B365H\r\n"
    "03/08/24;M\xe1laga CF;C\xe1"
    "diz CF;1;0;Mateu L\xe1hoz;25.000;0;0;10;4;1,5\r\n"
    "03/08/24;Celta;Deportivo;2;2;Gil Manzano;;1;1;8;8;2\r\n"
    "10/08/24;Celta;M\xe1laga CF;0;3;Mateu L\xe1hoz;18000;0;1;5;9;2\r\n"
    "10/08/24;Deportivo;C\xe1"
    "diz CF;1;1;;;0;0;3;3;2\r\n"
    "17/08/24;M\xe1laga CF;Deportivo;4;1;;;2;0;12;2;1,2\r\n"
    "17/08/24;C\xe1"
    "diz CF;Celta;0;0;;;0;0;6;6;2\r\n"
    "24/08/24;C\xe1"
    "diz CF;M\xe1laga CF;2;1;;;1;1;7;7;3\r\n"
    "24/08/24;Deportivo;Celta;0;1;;;0;0;2;2;2\r\n"
    "31/08/24;M\xe1laga CF;Celta;1;1;;;0;0;4;4;2\r\n"
    "31/08/24;C\xe1"
    "diz CF;Deportivo;3;0;;;1;0;9;9;2\r\n"
    "07/09/24;Deportivo;M\xe1laga CF;2;0;;;0;0;5;5;2\r\n"
    "07/09/24;Celta;C\xe1"
    "diz CF;;;;;;;;;\r\n";

TEST(Temporada, LaHojaDeCalculoEnWindows1252ConSusArbitrosYEspectadores) {
  const auto r = Importar(kHojaEspanola);
  ASSERT_TRUE(r.estado) << r.error;
  const EstadoLiga& e = *r.estado;
  EXPECT_EQ(Nombre(e, 0), "M\xe1laga CF");
  EXPECT_EQ(e.liga.NombresCortos[0].Texto(), "M\xc1LAGA CF");
  const Partido& primero = e.liga.Partidos[0][0];
  // The sheet writes the year as 24, which must be read as 2024.
  EXPECT_EQ(primero.Fecha, 45507);  // 03/08/2024
  // The cell says "25.000": the dot separates thousands and is not a decimal point.
  EXPECT_EQ(primero.Asistencia, 25000);
  // Three rows name a referee, but two of them name the same one, so the list has two entries.
  // Matches point to an entry by its code.
  ASSERT_EQ(e.liga.Arbitros.Entradas(), 2);
  EXPECT_EQ(e.liga.Arbitros[0].NombreVisible(), "Mateu L\xe1hoz");
  EXPECT_EQ(primero.Arbitro, e.liga.Arbitros[0].Codigo());
  EXPECT_EQ(e.liga.Partidos[1][0].Arbitro, primero.Arbitro);  // the same referee again
  EXPECT_EQ(e.liga.Partidos[0][1].Arbitro, e.liga.Arbitros[1].Codigo());
  EXPECT_EQ(e.liga.Partidos[1][1].Arbitro, kSinArbitro);
  // The five columns that cannot be kept are reported as three kinds of data, the two half-time
  // columns as one and the two shots columns as another.
  EXPECT_EQ(r.fuera,
            (std::vector<std::string>{"goles al descanso", "tiros", "cuotas de apuestas"}));
  const std::string resumen = ResumenImportacion(r);
  EXPECT_NE(resumen.find("2 árbitros"), std::string::npos) << resumen;
  EXPECT_NE(resumen.find("asistencia de 2 partidos"), std::string::npos) << resumen;
  EXPECT_NE(resumen.find("Se deja fuera (la liga no lo guarda): goles al descanso, tiros, "
                         "cuotas de apuestas."),
            std::string::npos)
      << resumen;

  // Referees and attendances go out and come back in both layouts.
  for (FormatoTemporada f : {FormatoTemporada::Json, FormatoTemporada::Csv}) {
    // Codes are compared as well as names, so the referees must be numbered again in the same
    // order after the trip.
    const auto otra = ImportarTemporada(ExportarTemporada(e, f, "x"), "x", std::nullopt);
    ASSERT_TRUE(otra.estado) << otra.error;
    EXPECT_EQ(otra.estado->liga.Arbitros, e.liga.Arbitros);
    for (int j = 0; j < e.NumJornadas; ++j)
      for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(otra.estado->liga.Partidos[j][k].Arbitro, e.liga.Partidos[j][k].Arbitro);
        EXPECT_EQ(otra.estado->liga.Partidos[j][k].Asistencia, e.liga.Partidos[j][k].Asistencia);
      }
  }
}

TEST(Temporada, ElFormatoNuevoConVariasTemporadasSeEligeUna) {
  std::string texto = "Country,League,Season,Date,Time,Home,Away,HG,AG,Res\n";
  // Both seasons have the same teams and dates, so the Season column is what separates them. The
  // character t[3] is '2' in "2022/2023" and '3' in "2023/2024", which gives B two goals in the
  // first season's return match and three in the second's.
  for (const char* t : {"2022/2023", "2023/2024"})
    texto += std::string("Spain,La Liga,") + t + ",05/08/2023,20:00,A,B,1,0,H\n" +
             "Spain,La Liga," + t + ",12/08/2023,20:00,B,A," + (t[3] == '2' ? "2" : "3") + ",0,H\n";
  const auto sinElegir = ImportarTemporada(texto, "t.csv", std::nullopt);
  EXPECT_EQ(sinElegir.error,
            "t.csv: el fichero tiene 2 temporadas (2022/2023, 2023/2024): elija una con --season");
  EXPECT_EQ(TemporadasDelFichero(texto), (std::vector<std::string>{"2022/2023", "2023/2024"}));
  // The season is asked for as "2023-24" although the file spells it "2023/2024": the dash and the
  // short second year must still match. The league's name keeps the file's spelling.
  const auto r = ImportarTemporada(texto, "t.csv", std::nullopt, 3, "2023-24");
  ASSERT_TRUE(r.estado) << r.error;
  // Three goals show that the rows came from the second season; the first would give 2.
  EXPECT_EQ(r.estado->liga.Partidos[1][0].Goles[0], 3);
  EXPECT_EQ(r.nombre, "Spain La Liga 2023/2024");
  EXPECT_TRUE(EsCierto(r.estado->liga.Particulares));  // the Spanish league's tie-break
  EXPECT_NE(r.fuera.end(), std::find(r.fuera.begin(), r.fuera.end(), "hora"));
  EXPECT_EQ(ImportarTemporada(texto, "t.csv", std::nullopt, 3, "2019/2020").error,
            "t.csv: la temporada «2019/2020» no está en el fichero; tiene 2022/2023, 2023/2024");
}

TEST(Temporada, ElDesempateEsElDeLaCompeticion) {
  // Two teams meeting home and away make the smallest league accepted, which leaves the
  // competition's name as the one thing that varies between the calls below.
  const std::string partidos =
      R"("matches": [{"round": "1", "team1": "A", "team2": "B"},
                     {"round": "2", "team1": "B", "team2": "A"}])";
  // The name is pasted into the JSON as it is, so it must not contain quotes or backslashes.
  const auto conNombre = [&](const std::string& nombre) {
    return ImportarTemporada("{\"name\": \"" + nombre + "\", " + partidos + "}", "t.json",
                             std::nullopt);
  };
  EXPECT_TRUE(EsCierto(conNombre("Italy Serie A 2017/18").estado->liga.Particulares));
  const auto inglesa = conNombre("English Premier League 2016/17");
  EXPECT_FALSE(EsCierto(inglesa.estado->liga.Particulares));
  EXPECT_EQ(inglesa.desempate,
            "La liga de Inglaterra desempata por la diferencia de goles, sin enfrentamientos "
            "particulares");
  EXPECT_EQ(inglesa.nombre, "English Premier League 2016/17");
  // Unknown: said so, and off.
  const auto otra = conNombre("Liga de la Costa 2024");
  EXPECT_FALSE(EsCierto(otra.estado->liga.Particulares));
  // rfind with position 0 tests for a prefix. The text matters because the flag is off for the
  // English league too, so the flag alone cannot tell a known rule from an unknown one.
  EXPECT_EQ(otra.desempate.rfind("No se sabe", 0), 0u) << otra.desempate;
}

TEST(Temporada, LaEleccionDelUsuarioSeCompruebaYSeAplica) {
  auto r = Importar(kCuatro);
  ASSERT_TRUE(r.estado);
  // Short names go by team number and arrive as UTF-8; the É given as \xc3\x89 is stored as the
  // single byte \xc9. After them come the points for a win and the head-to-head tie-break.
  EleccionImportacion e{{"ATL\xc3\x89TICO", "b", "C", "D"}, 2, true};
  // An empty string means the choice was accepted; otherwise the return value is the message for
  // the user.
  EXPECT_EQ(AplicarEleccion(*r.estado, e), "");
  EXPECT_EQ(r.estado->liga.NombresCortos[0].Texto(), "ATL\xc9TICO");
  EXPECT_EQ(r.estado->liga.NombresCortos[1].Texto(), "B");  // upper case
  EXPECT_EQ(r.estado->liga.PuntosVictoria, 2);
  EXPECT_TRUE(EsCierto(r.estado->liga.Particulares));
  // Nineteen characters, one over the limit of 18.
  e.nombresCortos[2] = std::string(19, 'X');
  EXPECT_EQ(AplicarEleccion(*r.estado, e),
            "el nombre corto «XXXXXXXXXXXXXXXXXXX» de «C» pasa de 18 caracteres");
  e.nombresCortos[2] = " ";
  // A short name made of spaces counts as missing.
  EXPECT_EQ(AplicarEleccion(*r.estado, e), "falta el nombre corto de «C»");
  // The slash would split a file name into directories, so it becomes a dash; accents and spaces
  // stay.
  EXPECT_EQ(NombreDeFichero("Spain Primera División 2025/26"), "Spain Primera División 2025-26");
}

// The league as kept during the season: the last round not played yet, a match sheet on a
// played match.
TEST(Temporada, LaActualizacionRellenaLaJornadaYGuardaLasFichas) {
  std::string sinUltima = kCuatro;
  // Takes away the 2-0 of D-A. C-B had no result already, so the whole of round 6 is now waiting
  // to be filled.
  sinUltima.replace(sinUltima.find("07/09/2024,D,A,2,0,6"), 20, "07/09/2024,D,A,,,6");
  auto r = Importar(sinUltima);
  ASSERT_TRUE(r.estado);
  EstadoLiga liga = *r.estado;
  liga.liga.Partidos[0][0].Alineacion[0][0] = {9, 1, 1};  // a scorer with a yellow card
  liga.liga.Partidos[0][0].Notas = "gol en el 90";
  // Copied after the match sheet is added, so that the later comparisons can show the updates left
  // the sheet alone.
  const Liga antes = liga.liga;

  std::string fichero = std::string(kCuatro) + "";
  // Besides the 1-1, the match moves by a day, from 7 to 8 September, so the update has to take
  // the date from the file as well.
  fichero.replace(fichero.find("07/09/2024,C,B,,,6"), 18, "08/09/2024,C,B,1,1,6");
  fichero.replace(0, std::string("Date,HomeTeam,AwayTeam,FTHG,FTAG,Round").size(),
                  "Date,HomeTeam,AwayTeam,FTHG,FTAG,Round,Referee,Attendance");
  // Just the two rows of round 6 end in ",6", so they alone get a referee and an attendance. The
  // other ten stay two fields short of the new header and must still be accepted. Each search
  // resumes past the replaced text.
  for (std::size_t p = 0; (p = fichero.find(",6\n", p)) != std::string::npos; p += 3)
    fichero.replace(p, 3, ",6,Pepe,1200\n");
  // Makes the file contradict a result the league already has, 1-0 against 2-0.
  fichero.replace(fichero.find("03/08/2024,A,B,1,0,1"), 20, "03/08/2024,A,B,2,0,1");
  const auto a = ActualizarTemporada(liga, fichero, "f.csv", std::nullopt, false);
  ASSERT_EQ(a.error, "");
  // The twelve matches split up as 2 filled, 0 changed, 1 different and 9 equal. A different score
  // is listed but not applied, because the last argument is false.
  EXPECT_EQ(a.rellenados, 2);
  EXPECT_EQ(a.cambiados, 0);
  EXPECT_EQ(a.distintos, (std::vector<std::string>{"A - B: 1-0 en la liga, 2-0 en el fichero"}));
  EXPECT_EQ(a.iguales, 9);
  const Partido& relleno = liga.liga.Partidos[5][1];
  EXPECT_TRUE(EsCierto(relleno.Jugado));
  EXPECT_EQ(relleno.Goles[0], 1);
  EXPECT_EQ(relleno.Fecha, 45543);  // 08/09/2024
  EXPECT_EQ(relleno.Asistencia, 1200);
  ASSERT_EQ(liga.liga.Arbitros.Entradas(), 1);
  EXPECT_EQ(relleno.Arbitro, liga.liga.Arbitros[0].Codigo());
  EXPECT_EQ(liga.liga.Partidos[0][0].Alineacion, antes.Partidos[0][0].Alineacion);
  EXPECT_EQ(liga.liga.Partidos[0][0].Notas, "gol en el 90");
  EXPECT_EQ(liga.liga.Partidos[0][0].Goles[0], 1);  // left alone
  EXPECT_NE(ResumenActualizacion(a).find("2 partidos rellenados, 0 cambiados"), std::string::npos);

  // Asked to, the file's score replaces the league's.
  const auto forzada = ActualizarTemporada(liga, fichero, "f.csv", std::nullopt, true);
  // Just A-B changes now, since the earlier call already filled round 6. Replacing the score still
  // keeps the match sheet.
  EXPECT_EQ(forzada.cambiados, 1);
  EXPECT_EQ(liga.liga.Partidos[0][0].Goles[0], 2);
  EXPECT_EQ(liga.liga.Partidos[0][0].Alineacion, antes.Partidos[0][0].Alineacion);

  // A team the league does not have: refused, nothing changed.
  const Liga despues = liga.liga;
  std::string otro = fichero;
  // Z matches neither a full nor a short name in the league, and one such row is enough to refuse
  // the whole file.
  otro.replace(otro.find("31/08/2024,B,D"), 14, "31/08/2024,B,Z");
  const auto rechazada = ActualizarTemporada(liga, otro, "f.csv", std::nullopt, false);
  EXPECT_EQ(rechazada.error,
            "f.csv: la liga no tiene el equipo «Z» (se busca por el nombre completo o el corto)");
  EXPECT_TRUE(liga.liga == despues);
}

}  // namespace
}  // namespace tornelo
