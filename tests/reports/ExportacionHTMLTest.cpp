/*
 * Exports rounds, grids and matches to HTML in a scratch folder and compares what lands on disk
 * with the expected bytes. The fixture gives a test its own empty folder, small builders spell out
 * expected cells and lines, and the file is read back unconverted. Because markup is matched byte
 * by byte, the odd spacing and mixed-case tags in the constants are part of what is checked. Later
 * tests cover saved pictures, escaping, colour and width notation, and the names or folders for
 * which an export must fail without throwing.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "reports/ExportacionHTML.h"
#include "tests/comun/LigaDePrueba.h"

namespace tornelo {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps CR LF as two bytes on platforms that would otherwise translate it. A file that
// cannot be opened reads as an empty string, so a search expecting npos would succeed on it;
// assert the export before reading.
std::string Leer(const fs::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// The last line gets its CR LF too, so an expected file ends with a line break after the closing
// table tag.
std::string ConCrLf(const std::vector<std::string>& lineas) {
  std::string s;
  for (const std::string& l : lineas) s += l + "\r\n";
  return s;
}

class ExportacionHTMLTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder carries the running test's name, so tests of this fixture do not see one
    // another's files.
    carpeta_ = fs::temp_directory_path() /
               ("tornelo-html-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Leftovers of an interrupted run would spoil the file counts and the checks on replaced
    // pictures, so the folder is emptied before use as well as in TearDown.
    fs::remove_all(carpeta_);
    fs::create_directories(carpeta_);
  }
  void TearDown() override { fs::remove_all(carpeta_); }

  // Counts folders as well as files, at any depth: an empty Extraccion folder alone gives 1.
  std::size_t FicherosEn(const fs::path& carpeta) const {
    return static_cast<std::size_t>(std::distance(fs::recursive_directory_iterator(carpeta),
                                                  fs::recursive_directory_iterator()));
  }

  fs::path carpeta_;
};

const std::string kCharset = "<meta charset=\"windows-1252\">";
// The width is the sum of the four cells of a round's row: 175 + 25 + 25 + 175 = 400.
const std::string kTabla0 =
    "<TABLE BORDER=\"2\" CELLSPACING=\"1\" WIDTH=\"400\" BORDERCOLORLIGHT=\"#C0C0C0\" "
    "BORDERCOLORDARK=\"#808080\" BGCOLOR=#000000>";

// The text goes in as given, so callers pass it already escaped and in Windows-1252.
std::string CeldaJornada(int ancho, const std::string& texto) {
  return "<td WIDTH=\"" + std::to_string(ancho) +
         "\" BGCOLOR=#FFFFFF><DIV ALIGN=\"CENTER\"> <FONT SIZE = \"2\" COLOR = \"#000000\" "
         "FACE=\"Arial\">" +
         texto + "</FONT></DIV></tD>";
}

TEST_F(ExportacionHTMLTest, RoundFileOfFourTeamsIsATableInDeclaredWindows1252) {
  const EstadoLiga e = prueba::LigaCuatro();
  const std::optional<fs::path> ruta = ExportarJornada(e, 5, carpeta_);
  ASSERT_TRUE(ruta);
  EXPECT_EQ(*ruta, carpeta_ / "Liga.mpw.datos" / "Extraccion" / "Jornada 5.htm");
  // The \xc9 is É as the single byte Windows-1252 uses, matching the declared charset. The escape
  // ends there only because T is not a hexadecimal digit. The second match is unplayed, so its
  // goal cells are present but empty.
  const std::string esperado =
      ConCrLf({kCharset, kTabla0, "<tr>", CeldaJornada(175, "ATL\xc9TICO RIBERA"), CeldaJornada(25, "2"),
               CeldaJornada(25, "1"), CeldaJornada(175, "PUERTO"), "</tr>", "<tr>",
               CeldaJornada(175, "REAL VALLE"), CeldaJornada(25, ""), CeldaJornada(25, ""),
               CeldaJornada(175, "SIERRA"), "</tr>", "</TABLE>"});
  EXPECT_EQ(Leer(*ruta), esperado);
}

// A 1 x 2 grid: a red cell and one whose colour was never set.
Rejilla RejillaRoja(const std::string& nombre) {
  Rejilla r(nombre, 1, 2);
  // 1930 and 550 twips are written as 175 and 50, which makes a table of 225.
  r.FijarAnchoColumna(0, 1930);
  r.FijarAnchoColumna(1, 550);
  // The blanks around the text must be gone in the output, and the UTF-8 ñ must come out as the
  // one byte \xf1.
  r.En(0, 0).Texto = "  Año ";
  r.En(0, 0).ColorFondo = kRojo;
  r.En(0, 1).ColorTexto = kAzul;
  r.En(0, 1).Fuente = "Times New Roman";
  return r;
}

// The grid writer takes ten from the background's number, whose low byte is red: 255 becomes 245,
// written #F50000, and the unset cell counts as white, 0xFFFFFF, giving 0xFFFFF5, written #F5FFFF.
// Text colours are not shifted. The match writer leaves backgrounds alone, so the same cells come
// out as #FF0000 and #FFFFFF.
TEST_F(ExportacionHTMLTest, GridWriterTakesTenOffColoursMatchWriterDoesNot) {
  ASSERT_TRUE(ExportarTablaHTML(RejillaRoja("Tabla"), carpeta_, {}));
  EXPECT_EQ(Leer(carpeta_ / "Tabla.htm"),
            ConCrLf({kCharset, "<TABLE BORDER=\"2\" CELLSPACING=\"1\" WIDTH=\"225\" "
                     "BORDERCOLORLIGHT=\"#C0C0C0\" BORDERCOLORDARK=\"#808080\" BGCOLOR=#FFFFFF>",
                     "<tr>",
                     "<td WIDTH=\"175\" BGCOLOR=#F50000><DIV ALIGN=\"CENTER\"> <FONT SIZE =\"2\" "
                     "COLOR = \"#000000\" FACE=\"Arial\">A\xf1o</FONT></DIV></tD>",
                     "<td WIDTH=\"50\" BGCOLOR=#F5FFFF><DIV ALIGN=\"CENTER\"> <FONT SIZE =\"2\" "
                     "COLOR = \"#0000FF\" FACE=\"Times New Roman\"></FONT></DIV></tD>",
                     "</tr>", "</TABLE>"}));

  const Rejilla local = RejillaRoja("TablaTitulares0");
  // The same grid serves as both sides, so the table is 2 x 225 = 450 wide and its row holds the
  // two cells twice.
  ASSERT_TRUE(ExportarPartidoHTML("Jornada 3 Partido A - B", local, local, carpeta_, {}));
  const std::string partido = Leer(carpeta_ / "Jornada 3 Partido A - B.htm");
  EXPECT_EQ(partido.substr(0, partido.find("<tr>")),
            ConCrLf({kCharset, "<p>Jornada 3 Partido A - B</p>",
                     "<TABLE BORDER=\"2\" CELLSPACING=\"1\" WIDTH=\"450\" "
                     "BORDERCOLORLIGHT=\"#C0C0C0\" BORDERCOLORDARK=\"#808080\" BGCOLOR=#000000>"}));
  // Not interchangeable with the grid writer's cell: here there is a space on both sides of the
  // equals sign after SIZE, there only before it.
  const std::string celdaRoja =
      "<td WIDTH=\"175\" BGCOLOR=#FF0000><DIV ALIGN=\"CENTER\"> <FONT SIZE = \"2\" COLOR = \"#000000\" "
      "FACE=\"Arial\">A\xf1o</FONT></DIV></tD>\r\n";
  const std::string celdaSinColor =
      "<td WIDTH=\"50\" BGCOLOR=#FFFFFF><DIV ALIGN=\"CENTER\"> <FONT SIZE = \"2\" COLOR = "
      "\"#0000FF\" FACE=\"Times New Roman\"></FONT></DIV></tD>\r\n";
  EXPECT_EQ(
      partido.substr(partido.find("<tr>")),
      "<tr>\r\n" + celdaRoja + celdaSinColor + celdaRoja + celdaSinColor + "</tr>\r\n</TABLE>\r\n");
}

TEST_F(ExportacionHTMLTest, PlayerListsLeaveOutColumnsFiveAndSixButCountTheirWidth) {
  // The grid's name matters twice: it becomes the file name, and it decides whether columns 5 and
  // 6 are left out, as the grid called Tabla below shows.
  Rejilla goles("TablaGoles", 1, 8);
  for (int c = 0; c < 8; ++c) {
    goles.FijarAnchoColumna(c, 110 * (c + 1));
    goles.En(0, c).Texto = "c" + std::to_string(c);
  }
  ASSERT_TRUE(ExportarTablaHTML(goles, carpeta_, {}));
  const std::string html = Leer(carpeta_ / "TablaGoles.htm");
  // Without the widths of the two missing columns, 60 and 70, the total would be 230.
  EXPECT_NE(html.find("WIDTH=\"360\""), std::string::npos);  // 10 + 20 + ... + 80
  for (const std::string celda : {"c0", "c4", "c7"})
    EXPECT_NE(html.find(">" + celda + "<"), std::string::npos);
  for (const std::string celda : {"c5", "c6"}) EXPECT_EQ(html.find(celda), std::string::npos);

  // Any other grid writes every column.
  Rejilla otra("Tabla", 1, 8);
  ASSERT_TRUE(ExportarTablaHTML(otra, carpeta_, {}));
  const std::string todas = Leer(carpeta_ / "Tabla.htm");
  std::size_t celdas = 0;
  // The search is case-sensitive: it counts opening text cells, while picture cells, which start
  // with a capital TD, would be missed. This grid has no pictures.
  for (std::size_t i = todas.find("<td"); i != std::string::npos; i = todas.find("<td", i + 1)) {
    ++celdas;
  }
  EXPECT_EQ(celdas, 8u);
}

// Three cells cover the cases: neither text nor picture, a picture with blank text, and both. Only
// the second may reach the saver, under a file name built from the grid's name, row and column.
TEST_F(ExportacionHTMLTest, PictureCellsSaveABitmapReplacingTheOldOne) {
  Rejilla r("Tabla", 1, 3);
  r.En(0, 1).Imagen = "/escudos/puerto.png";
  // Blanks alone count as no text, so the picture is still used.
  r.En(0, 1).Texto = "  ";
  r.En(0, 2).Imagen = "/escudos/sierra.png";
  r.En(0, 2).Texto = "SIERRA";  // text wins over the picture
  std::ofstream(carpeta_ / "Tabla0-1.bmp") << "vieja";

  std::vector<std::string> guardadas;
  const GuardarBmp guardar = [&](const std::string& origen, const fs::path& destino) {
    EXPECT_FALSE(fs::exists(destino)) << "the older picture is removed first";
    guardadas.push_back(origen + " -> " + destino.filename().string());
    // Leaves a real file behind, so that the second export also has an older picture to remove.
    std::ofstream(destino) << "BM";
    return true;
  };
  // The first pass has to remove the file written above, the second the one the saver made in the
  // first.
  for (int vez = 0; vez < 2; ++vez) ASSERT_TRUE(ExportarTablaHTML(r, carpeta_, guardar));
  EXPECT_EQ(guardadas, std::vector<std::string>(2, "/escudos/puerto.png -> Tabla0-1.bmp"));

  const std::string html = Leer(carpeta_ / "Tabla.htm");
  // The link holds the bare file name, without the export folder.
  EXPECT_NE(html.find("<TD ALIGN=\"CENTER\" WIDTH=\"87\">  <IMG SRC=\"file:///Tabla0-1.bmp\"> "
                      "</TD>\r\n"),
            std::string::npos);
  EXPECT_NE(html.find("\">SIERRA</FONT>"), std::string::npos);
  EXPECT_NE(html.find("FACE=\"Arial\"></FONT>"), std::string::npos);  // blank, no picture

  // A second export with less to say overwrites the whole file.
  r.Redimensionar(0, 3);
  ASSERT_TRUE(ExportarTablaHTML(r, carpeta_, guardar));
  EXPECT_EQ(Leer(carpeta_ / "Tabla.htm").find("<tr>"), std::string::npos);
}

TEST_F(ExportacionHTMLTest, LeagueTextBetweenTagsIsEscaped) {
  // Grid writer: a team named to run a script in a published page.
  Rejilla r("Tabla", 1, 2);
  // The expected text holds &lt; and not &amp;lt;, so an ampersand produced by escaping must not
  // be escaped again.
  r.En(0, 0).Texto = "A<script>x</script>";
  r.En(0, 1).Texto = " \"R&M\" \xc3\xb1 ";  // accents and trimming as before
  ASSERT_TRUE(ExportarTablaHTML(r, carpeta_, {}));
  const std::string tabla = Leer(carpeta_ / "Tabla.htm");
  EXPECT_EQ(tabla.find("<script>"), std::string::npos);
  EXPECT_NE(tabla.find("\">A&lt;script&gt;x&lt;/script&gt;</FONT>"), std::string::npos);
  EXPECT_NE(tabla.find("\">&quot;R&amp;M&quot; \xf1</FONT>"), std::string::npos);

  // Round writer: the short names.
  EstadoLiga e = prueba::LigaCuatro();
  e.liga.NombresCortos[0].Asignar("<b>R&M</b>");
  const std::optional<fs::path> ruta = ExportarJornada(e, 5, carpeta_);
  ASSERT_TRUE(ruta);
  EXPECT_NE(Leer(*ruta).find(CeldaJornada(175, "&lt;b&gt;R&amp;M&lt;/b&gt;")), std::string::npos);

  // Match writer: the title line is escaped, the file keeps its name.
  const Rejilla local = RejillaRoja("TablaTitulares0");
  // The ampersand is legal in a file name, so the name is used raw while the paragraph in the page
  // shows &amp;.
  ASSERT_TRUE(ExportarPartidoHTML("Jornada 1 Partido R&M - B", local, local, carpeta_, {}));
  const std::string partido = Leer(carpeta_ / "Jornada 1 Partido R&M - B.htm");
  EXPECT_EQ(partido.substr(0, partido.find("</p>") + 4),
            kCharset + "\r\n<p>Jornada 1 Partido R&amp;M - B</p>");
}

// In 0x0080FF the low byte FF is red, 80 green and 00 blue, hence #FF8000. Widths are divided by
// 11 and the remainder dropped: 1930 / 11 = 175.45 gives 175, and 10 gives 0.
TEST(NotacionTest, ColoursAndWidths) {
  // Red in the low byte; system colours (negative) as their usual values.
  const std::pair<int32_t, std::string> colores[] = {
      {16777215, "#FFFFFF"},     {255, "#FF0000"},           {0xFF0000, "#0000FF"},
      {0x0080FF, "#FF8000"},     {0, "#000000"},             {-10, "#FFFFFF"},
      {int32_t(0x80000005), "#FFFFFF"}, {int32_t(0x80000008), "#000000"},
      {int32_t(0x8000000F), "#C0C0C0"}};
  for (const auto& [valor, texto] : colores) EXPECT_EQ(ColorHTML(valor), texto) << valor;
  EXPECT_EQ(NotacionAncho(1930), 175);
  EXPECT_EQ(NotacionAncho(275), 25);
  EXPECT_EQ(NotacionAncho(10), 0);
}

TEST_F(ExportacionHTMLTest, NamesFromUserTextThatCannotBeFileNamesWriteNothing) {
  const Rejilla r = RejillaRoja("TablaTitulares0");
  // Exports go one level below the folder being counted, so a path that climbs out with .. is
  // still noticed.
  const fs::path dentro = carpeta_ / "Extraccion";
  fs::create_directories(dentro);
  EXPECT_FALSE(ExportarPartidoHTML("Jornada 1 Partido ../../A - B", r, r, dentro, {}));
  EXPECT_FALSE(ExportarPartidoHTML("Jornada 1 Partido A:B - C", r, r, dentro, {}));
  EXPECT_EQ(FicherosEn(carpeta_), 1u);  // only the empty Extraccion folder

  EstadoLiga e = prueba::LigaCuatro();
  // Joined to the export folder, this title would climb to carpeta_ and put its data folder beside
  // Extraccion. The count must stay at 1, so not even a folder may be made.
  e.TituloFichero = "a/../../b.mpw";
  EXPECT_FALSE(ExportarJornada(e, 5, dentro));
  EXPECT_EQ(FicherosEn(carpeta_), 1u);
}

TEST_F(ExportacionHTMLTest, ExportFolderIsMadeWhenMissingAndFailuresAreQuiet) {
  // The program folder does not exist yet either: the whole chain of folders is created in one
  // call.
  const std::optional<fs::path> c = CarpetaExtraccion(carpeta_ / "programa", "Mi Liga.mpw");
  ASSERT_TRUE(c);
  EXPECT_TRUE(fs::is_directory(carpeta_ / "programa" / "Mi Liga.mpw.datos" / "Extraccion"));
  EXPECT_EQ(CarpetaExtraccion(carpeta_ / "programa", "Mi Liga.mpw"), c);  // exists: fine

  // A folder that is a file: no folder, no file, no exception.
  std::ofstream(carpeta_ / "fichero") << "x";
  // A regular file stands where the parent folder should be, so creation fails and the result is
  // empty.
  EXPECT_FALSE(CarpetaExtraccion(carpeta_ / "fichero", "Mi Liga.mpw"));
  // The grid writer does not create its target folder; it reports false.
  EXPECT_FALSE(ExportarTablaHTML(RejillaRoja("Tabla"), carpeta_ / "no-existe", {}));
}

}  // namespace
}  // namespace tornelo
