// The season site built in memory: markup in league texts comes out as text, file names come
// from numbers, pictures are copied only when they can be shown, and the standings page follows
// the league's own settings.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>

#include "../comun/LigaDePrueba.h"
#include "people/LigaDemo.h"
#include "people/Marca.h"
#include "site/SitioWeb.h"

namespace tornelo {
namespace {

namespace fs = std::filesystem;
using prueba::AnadirJugador;
using prueba::EstadoDe;

// 6 September 2025. The tests below expect it as 06/09/25 beside a score and as 2025-09-06 in the
// structured data.
double FechaSabado() {
  return FechaLiga(2025, 9, 6);
}

// The pointer leads into the caller's vector, so it must not outlive that vector or be kept while
// files are added to it. Calling this on a temporary site would leave it dangling.
const FicheroSitio* Buscar(const std::vector<FicheroSitio>& sitio, const std::string& nombre) {
  for (const FicheroSitio& f : sitio)
    if (f.nombre == nombre) return &f;
  return nullptr;
}

// A missing file is recorded as a failure here, and the test goes on with empty text. Without
// that, checks that some text is absent would pass on a page that was never made.
std::string Pagina(const std::vector<FicheroSitio>& sitio, const std::string& nombre) {
  const FicheroSitio* f = Buscar(sitio, nombre);
  EXPECT_NE(f, nullptr) << nombre;
  return f ? f->contenido : std::string();
}

// A league whose team, player, referee and memo hold markup; the player scores in round 1.
EstadoLiga LigaHostil() {
  // The short name keeps the first 18 characters: "A<SCRIPT>X</SCRIPT".
  EstadoLiga e = EstadoDe({"A<script>x</script>", "Dos", "Tres", "Cuatro"});
  e.TituloFichero = "<Liga & \"Cup\">.mpw";
  Jugador& j = AnadirJugador(e.liga, 0, 9);
  // The bytes are single-byte Western text: D1 is Ñ, FA is ú and ED is í. The pages must carry
  // them as UTF-8. The literal is split after each escape because a following letter such as a
  // would be read as one more hex digit.
  j.Nombre.Asignar(
      "<b>\xD1"
      "and\xFA & \"C\xED"
      "a\"</b>");
  j.Demarcacion = 3;
  e.liga.Equipos[0].Memo.Asignar("<img src=x onerror=alert(1)>");
  Arbitro a;
  // The leading byte holds the same number as the match's Arbitro field below, and the page shows
  // just the text after it. It is added as a one-character string because a literal that began
  // with a zero byte would be read as empty.
  a.Nombre.Asignar(std::string(1, '\0') + "<u>Colegiado</u>");
  e.liga.Arbitros.Agregar(a);
  Partido& p = prueba::PartidoDe(e, 0, 0);
  // The draw decides whether team 0 plays at home, so the goal and the line-up entry have to go to
  // whichever side it has.
  const int lado = p.Equipos[0] == 0 ? 0 : 1;
  p.Jugado = kVerdadero;
  p.Goles[lado] = 1;
  // Shirt 9 is the number given to the player added above, which is how the line-up reaches his
  // name. The entry carries a yellow card and one goal, matching the single goal in the score.
  p.Alineacion[lado][0] = {9, kAmarilla, MarcaJugador(1, 0)};
  p.Arbitro = 0;
  p.Asistencia = 1234;
  return e;
}

TEST(SitioWeb, LosTextosDeLaLigaSalenComoTextoEnTodasLasPaginas) {
  OpcionesSitio o;
  // The memo is printed only on request, so without this the check on the img text at the end of
  // the test would find nothing.
  o.notas = true;
  const auto sitio = ConstruirSitio(LigaHostil(), o);
  // Only HTML pages are searched: in a calendar file a less-than sign is ordinary text. The
  // lower-case script tag is sought with its closing bracket, since the pages have a script
  // element of their own that carries a type attribute.
  for (const FicheroSitio& f : sitio) {
    if (!f.nombre.ends_with(".html")) continue;
    for (const char* marcado : {"<script>", "<SCRIPT", "<b>", "<Liga", "<u>", "<img src=x"})
      EXPECT_EQ(f.contenido.find(marcado), std::string::npos) << f.nombre << ": " << marcado;
    EXPECT_NE(f.contenido.find("&lt;Liga &amp; &quot;Cup&quot;&gt;"), std::string::npos)
        << f.nombre;
  }
  EXPECT_NE(Pagina(sitio, "index.html").find("A&lt;script&gt;x&lt;/script&gt;</a>"),
            std::string::npos);
  EXPECT_NE(Pagina(sitio, "equipo-01.html").find("<h1>A&lt;script&gt;x&lt;/script&gt;</h1>"),
            std::string::npos);
  const std::string jornada = Pagina(sitio, "jornada-01.html");
  // The scorer, his card and the referee, in UTF-8.
  const std::string jugador = "&lt;b&gt;Ñandú &amp; &quot;Cía&quot;&lt;/b&gt;";
  // The round page uses the short name, cut to 18 characters before it is escaped. That is why the
  // expected text ends in /SCRIPT without a closing bracket, and why no entity is cut in half.
  EXPECT_NE(jornada.find(jugador + " (A&lt;SCRIPT&gt;X&lt;/SCRIPT)</li>"), std::string::npos);
  EXPECT_NE(jornada.find(jugador + " (A&lt;SCRIPT&gt;X&lt;/SCRIPT): tarjeta amarilla"),
            std::string::npos);
  EXPECT_NE(jornada.find("<dd>&lt;u&gt;Colegiado&lt;/u&gt;</dd>"), std::string::npos);
  EXPECT_NE(jornada.find("<dd>1234</dd>"), std::string::npos);
  EXPECT_NE(Pagina(sitio, "equipo-01.html").find("&lt;img src=x onerror=alert(1)&gt;"),
            std::string::npos);
}

TEST(SitioWeb, LaNotaDelEquipoSoloSaleCuandoSePide) {
  const auto sin = ConstruirSitio(LigaHostil(), OpcionesSitio{});
  // The word onerror would survive escaping, so its absence shows that the memo is left out
  // altogether and not merely escaped.
  EXPECT_EQ(Pagina(sin, "equipo-01.html").find("onerror"), std::string::npos);
  EXPECT_EQ(Pagina(sin, "equipo-01.html").find("Notas"), std::string::npos);
}

TEST(SitioWeb, LosNombresDeFicheroSonNumerosYNingunEnlaceSaleDelSitio) {
  EstadoLiga e = LigaHostil();
  e.liga.Equipos[1].Escudo.Asignar("../../etc/passwd");
  const auto sitio = ConstruirSitio(e, OpcionesSitio{});
  // regex_match has to cover the whole name, so a directory other than img/ or any part of a
  // team's name makes it fail. Teams and rounds appear as two digits.
  const std::regex nombres(
      R"((index|tabla|partidos|equipos|goleadores|porteros|tarjetas|arbitros|jornada-\d\d|)"
      R"(equipo-\d\d)\.html|estilo\.css|img/(equipo|jugador)-\d\d-[a-z0-9-]+\.(png|jpg|gif|bmp)|)"
      R"(calendario\.ics|equipo-\d\d\.ics)");
  int jornadas = 0, equipos = 0;
  for (const FicheroSitio& f : sitio) {
    EXPECT_TRUE(std::regex_match(f.nombre, nombres)) << f.nombre;
    // Each comparison adds 0 or 1. Teams also need the .html ending, because every team has a
    // calendar file that starts with the same prefix.
    jornadas += f.nombre.starts_with("jornada-");
    equipos += f.nombre.starts_with("equipo-") && f.nombre.ends_with(".html");
    // Addresses are sought together with their attribute, since the structured data rightly names
    // schema.org without linking to it.
    for (const char* fuera : {"href=\"/", "href=\"http", "src=\"/", "file:"})
      EXPECT_EQ(f.contenido.find(fuera), std::string::npos) << f.nombre;
  }
  EXPECT_EQ(jornadas, 6);
  EXPECT_EQ(equipos, 4);
}

class SitioConFotos : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs that run at the same time out of each other's folder,
    // which TearDown deletes whole, together with any site written inside it.
    carpeta = fs::temp_directory_path() / ("tornelo-fotos-" + std::to_string(::getpid()));
    fs::create_directories(carpeta / "fotos");
    // Just the start of a PNG: the 8-byte signature, a 4-byte chunk length of 13 (the \r) and the
    // name IHDR. The length 16 is passed explicitly because the string would otherwise end at its
    // first zero byte.
    std::ofstream(carpeta / "fotos" / "escudo.png", std::ios::binary)
        << std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    std::ofstream(carpeta / "fotos" / "nota.txt") << "no soy una imagen";
  }
  void TearDown() override { fs::remove_all(carpeta); }
  fs::path carpeta;
};

TEST_F(SitioConFotos, SoloSeCopianLasImagenesQueSePuedenLeer) {
  EstadoLiga e = EstadoDe(4);
  e.liga.Equipos[0].Escudo.Asignar("fotos/escudo.png");  // relative to the league
  e.liga.Equipos[1].Escudo.Asignar((carpeta / "fotos/escudo.png").string());  // absolute
  e.liga.Equipos[2].Escudo.Asignar("fotos/nota.txt");                         // not a picture
  e.liga.Equipos[3].Escudo.Asignar("fotos/no-existe.png");                    // missing
  AnadirJugador(e.liga, 0, 5).Foto.Asignar("fotos/escudo.png");
  OpcionesSitio o;
  // Relative picture paths are resolved against this folder, not against the directory the test
  // runs in.
  o.carpetaLiga = carpeta;
  const auto sitio = ConstruirSitio(e, o);
  // The copy is named by team number, counted from 1. The player's picture is jugador-01-01, for
  // the first player of the first team, although he wears number 5. ASSERT is needed because the
  // next line follows the pointer.
  ASSERT_NE(Buscar(sitio, "img/equipo-01-escudo.png"), nullptr);
  EXPECT_EQ(Buscar(sitio, "img/equipo-01-escudo.png")->contenido.substr(1, 3), "PNG");
  EXPECT_NE(Buscar(sitio, "img/equipo-02-escudo.png"), nullptr);
  EXPECT_NE(Buscar(sitio, "img/jugador-01-01.png"), nullptr);
  EXPECT_NE(Pagina(sitio, "equipo-01.html").find("src=\"img/equipo-01-escudo.png\""),
            std::string::npos);
  // Neither a text file nor a missing one may leave an img element behind, which would show as a
  // broken picture.
  for (const char* pagina : {"equipo-03.html", "equipo-04.html"})
    EXPECT_EQ(Pagina(sitio, pagina).find("<img"), std::string::npos) << pagina;

  const ResultadoSitio r = EscribirSitio(sitio, carpeta / "sitio");
  EXPECT_TRUE(r.hecho) << r.error;
  EXPECT_EQ(r.ficheros, static_cast<int>(sitio.size()));
  EXPECT_TRUE(fs::is_regular_file(carpeta / "sitio" / "img" / "jugador-01-01.png"));
  EXPECT_TRUE(fs::is_regular_file(carpeta / "sitio" / "index.html"));
}

TEST_F(SitioConFotos, UnaCarpetaQueNoSePuedeCrearSeDiceYNoSeDaPorHecha) {
  // The target lies below nota.txt, a regular file, so the folder cannot be created whatever
  // rights the user has. The failure must come back in the result with the path in it, not as an
  // exception.
  const ResultadoSitio r =
      PublicarSitio(EstadoDe(4), carpeta / "fotos" / "nota.txt" / "sitio", OpcionesSitio{});
  EXPECT_FALSE(r.hecho);
  EXPECT_NE(r.error.find("nota.txt"), std::string::npos);
}

// Teams 0 and 1 level on points; 0 has the better goal difference, 1 won both meetings.
EstadoLiga LigaParticulares(bool particulares) {
  EstadoLiga e = EstadoDe(4);
  e.TituloFichero = "Liga.mpw";
  // Arguments are home, away and their goals. Teams 0 and 1 each win two and lose two. Team 0
  // scores 10 and concedes 2, a difference of +8; team 1 scores 2 and concedes 2, a difference of
  // 0, but won both their meetings. The order of the two therefore depends on Particulares alone.
  prueba::Enfrentar(e, 1, 0, 1, 0);
  prueba::Enfrentar(e, 0, 1, 0, 1);
  prueba::Enfrentar(e, 0, 2, 9, 0);
  prueba::Enfrentar(e, 3, 1, 1, 0);
  prueba::Enfrentar(e, 3, 0, 0, 1);
  prueba::Enfrentar(e, 2, 1, 1, 0);
  e.liga.Particulares = particulares ? kVerdadero : kFalso;
  return e;
}

std::size_t Posicion(const std::string& pagina, const std::string& texto) {
  // The search starts at the standings table, because links to the same team pages elsewhere on
  // the front page would give a false order.
  const std::size_t tabla = pagina.find("class=\"clasificacion\"");
  return pagina.find(texto, tabla);
}

TEST(SitioWeb, LaClasificacionSigueLasOpcionesDeLaLiga) {
  for (bool particulares : {false, true}) {
    const std::string index =
        Pagina(ConstruirSitio(LigaParticulares(particulares), OpcionesSitio{}), "index.html");
    // File names count teams from 1, so equipo-02 is team 1. It must come first when the meetings
    // between level teams decide, and second when goal difference does.
    const bool unoAntes = Posicion(index, "equipo-02.html") < Posicion(index, "equipo-01.html");
    EXPECT_EQ(unoAntes, particulares);
  }
}

TEST(SitioWeb, LasFlechasSalenSoloConLaOpcion) {
  EstadoLiga e = LigaParticulares(false);
  EXPECT_NE(Pagina(ConstruirSitio(e, {}), "index.html").find("class=\"flecha "), std::string::npos);
  e.liga.Flechas = kFalso;
  EXPECT_EQ(Pagina(ConstruirSitio(e, {}), "index.html").find("class=\"flecha "), std::string::npos);
}

// What lies between `<section id="id">` and its end; empty when there is no such section.
std::string SeccionDe(const std::string& pagina, const std::string& id) {
  // The opening tag must match exactly, with no attribute but the id. The text ends at the first
  // closing tag, so a section nested inside would cut it short.
  const std::size_t inicio = pagina.find("<section id=\"" + id + "\">");
  if (inicio == std::string::npos) return {};
  return pagina.substr(inicio, pagina.find("</section>", inicio) - inicio);
}

std::string Nombre(const EstadoLiga& e, int equipo) {
  return e.liga.Nombres[equipo].Texto();
}

// Round 1 with its second match unplayed, round 2 with only its first match played.
EstadoLiga LigaEnCurso() {
  EstadoLiga e = EstadoDe({"Alba", "Brisa", "Cumbre", "Duna"});
  e.TituloFichero = "Liga.mpw";
  prueba::JugarHueco(e.liga, 0, 0, 1, 0);
  prueba::JugarHueco(e.liga, 1, 0, 2, 2);
  return e;
}

TEST(SitioWeb, LaPortadaDiceLoJugadoLoPendienteLoProximoYLoAplazado) {
  const EstadoLiga e = LigaEnCurso();
  const std::string index = Pagina(ConstruirSitio(e, {}), "index.html");
  // Round 2 has a played match, which leaves round 1's open match behind as postponed. Round 2's
  // own open match is merely pending, and it is also the one listed as coming next.
  const Partido& aplazado = e.liga.Partidos[0][1];
  const Partido& pendiente = e.liga.Partidos[1][1];

  const std::string ultima = SeccionDe(index, "ultima");
  EXPECT_NE(ultima.find("Última jornada jugada: <a href=\"jornada-02.html\">"), std::string::npos);
  EXPECT_NE(ultima.find("<span class=\"marcador\">2 - 2</span>"), std::string::npos);
  EXPECT_NE(ultima.find("<li class=\"partido pendiente\">"), std::string::npos);
  EXPECT_NE(ultima.find("<span>pendiente</span>"), std::string::npos);

  const std::string proximos = SeccionDe(index, "proximos");
  EXPECT_NE(proximos.find(Nombre(e, pendiente.Equipos[0])), std::string::npos);
  EXPECT_NE(proximos.find(Nombre(e, pendiente.Equipos[1])), std::string::npos);
  // The first and last list items being the same one means there is just one. Two failed searches
  // would compare equal too, so the name checks above are needed to show that the list is not
  // empty.
  EXPECT_EQ(proximos.find("<li"), proximos.rfind("<li")) << "only round 2's unplayed match";

  const std::string aplazados = SeccionDe(index, "aplazados");
  EXPECT_NE(aplazados.find("<li class=\"partido aplazado\">"), std::string::npos);
  EXPECT_NE(aplazados.find("jornada-01.html"), std::string::npos);
  EXPECT_NE(aplazados.find(Nombre(e, aplazado.Equipos[0])), std::string::npos);
  EXPECT_EQ(aplazados.find("<li"), aplazados.rfind("<li"));

  // Nothing postponed, nothing listed as postponed.
  EstadoLiga alDia = e;
  // With the overdue match played in a copy of the league, the whole section must disappear,
  // heading included.
  prueba::JugarHueco(alDia.liga, 0, 1, 0, 1);
  EXPECT_EQ(SeccionDe(Pagina(ConstruirSitio(alDia, {}), "index.html"), "aplazados"), "");
}

TEST(SitioWeb, LaPaginaDelEquipoTraeSuFormaSusProximosYSusAplazados) {
  EstadoLiga e = LigaEnCurso();
  const int equipo = e.liga.Partidos[0][1].Equipos[0];  // its round 1 match is postponed
  // The result is given from the team's side, so 3-0 is a win wherever the draw puts it in round
  // 2. With that match played, its next one is in round 3, while the one from round 1 stays
  // postponed.
  prueba::JugarEquipo(e, 1, equipo, 3, 0);
  const std::string pagina =
      SeccionDe(Pagina(ConstruirSitio(e, {}), PaginaEquipo(equipo)), "temporada");
  // The form: the letter is the text, the colour its class, the match in the title.
  EXPECT_NE(pagina.find("<span class=\"signo G\" title=\"Ganado: Jornada 2, "), std::string::npos);
  EXPECT_NE(pagina.find(">G</span>"), std::string::npos);
  EXPECT_NE(pagina.find("Partidos aplazados"), std::string::npos);
  EXPECT_NE(pagina.find("<span>aplazado</span>"), std::string::npos);
  EXPECT_NE(pagina.find("title=\"Jornada 3\""), std::string::npos);  // next: round 3 on
}

// Round 1: an imported match (score and date only) and one with a sheet that names one player
// per side and no goal; round 2: a match with a referee but no line-ups, and one whose sheet
// credits one of its two goals.
TEST(SitioWeb, SinHojaSoloMarcadorYFechaYNingunoSoloCuandoLaHojaLoDice) {
  EstadoLiga e = EstadoDe({"Alba", "Brisa", "Cumbre", "Duna"});
  for (int t = 0; t < 4; ++t) AnadirJugador(e.liga, t, 10).Demarcacion = 3;
  Arbitro a;
  a.Nombre.Asignar(std::string(1, '\x02') + "Colegiado");
  e.liga.Arbitros.Agregar(a);
  prueba::JugarHueco(e.liga, 0, 0, 1, 2).Fecha = FechaSabado();
  Partido& conHoja = prueba::JugarHueco(e.liga, 0, 1, 0, 0);
  // Naming one player is enough for a match to have a sheet. With a sheet, no goals and no cards
  // are known facts and the page may say so; without one, the page must keep silent about them.
  conHoja.Alineacion[0][0].Dorsal = 10;
  conHoja.Alineacion[1][0].Dorsal = 10;
  prueba::JugarHueco(e.liga, 1, 0, 1, 0).Arbitro = 2;
  Partido& aMedias = prueba::JugarHueco(e.liga, 1, 1, 2, 0);
  // The score is 2-0 but the scorer's entry accounts for one goal, so the page must report 2 - 1 =
  // 1 goal without a named scorer.
  aMedias.Alineacion[0][0] = {10, 0, MarcaJugador(1, 0)};
  aMedias.Alineacion[1][0].Dorsal = 10;
  const auto sitio = ConstruirSitio(e, {});

  const std::string j1 = Pagina(sitio, "jornada-01.html");
  EXPECT_NE(j1.find("<span class=\"marcador\">1 - 2<small>06/09/25</small></span>"),
            std::string::npos);
  EXPECT_EQ(SeccionDe(j1, "partido-1"), "") << "no part for what the league does not know";
  const std::string sinGoles = SeccionDe(j1, "partido-2");
  EXPECT_NE(sinGoles.find("<h3>Goles</h3>\n<p class=\"nada\">Ninguno</p>"), std::string::npos);
  EXPECT_NE(sinGoles.find("<h3>Tarjetas</h3>\n<p class=\"nada\">Ninguno</p>"), std::string::npos);

  const std::string j2 = Pagina(sitio, "jornada-02.html");
  const std::string arbitro = SeccionDe(j2, "partido-1");
  EXPECT_NE(arbitro.find("<dd>Colegiado</dd>"), std::string::npos);
  for (const char* parte : {"Goles", "Tarjetas", "Ninguno"})
    EXPECT_EQ(arbitro.find(parte), std::string::npos) << parte;
  const std::string aMediasHtml = SeccionDe(j2, "partido-2");
  EXPECT_NE(aMediasHtml.find("1 sin goleador anotado"), std::string::npos);
  // Nobody was booked, so Ninguno may rightly stand under the cards. The text sought runs from
  // that word into the cards heading, which ties it to the goals block.
  EXPECT_EQ(aMediasHtml.find("Ninguno</p>\n</div>\n<div><h3>Tarjetas"), std::string::npos);
}

// The JSON-LD of a page, parsed.
nlohmann::json DatosDe(const std::string& pagina) {
  const std::string abre = "<script type=\"application/ld+json\">";
  const std::size_t inicio = pagina.find(abre);
  EXPECT_NE(inicio, std::string::npos);
  if (inicio == std::string::npos) return {};
  // The data ends at the first closing script tag, as in a browser. A team name that closed the
  // element early would leave broken JSON here, and parse would throw.
  const std::size_t desde = inicio + abre.size();
  return nlohmann::json::parse(pagina.substr(desde, pagina.find("</script>", desde) - desde));
}

TEST(SitioWeb, LasJornadasYLosEquiposLlevanSusPartidosComoSportsEvent) {
  EstadoLiga e = LigaEnCurso();
  // This name holds a closing script tag. It has to come back intact from the parsed data below
  // without ending the element on the page.
  e.liga.Nombres[0].Asignar("</script><b>x");
  e.liga.Partidos[1][0].Fecha = FechaSabado();
  const auto sitio = ConstruirSitio(e, {});
  const nlohmann::json j2 = DatosDe(Pagina(sitio, "jornada-02.html"));
  ASSERT_EQ(j2["@graph"].size(), 2u);
  const nlohmann::json& jugado = j2["@graph"][0];
  EXPECT_EQ(j2["@context"], "https://schema.org");
  EXPECT_EQ(jugado["@type"], "SportsEvent");
  EXPECT_EQ(jugado["startDate"], "2025-09-06");
  EXPECT_EQ(jugado["description"], "Resultado final: 2 - 2");
  const int local = e.liga.Partidos[1][0].Equipos[0];
  EXPECT_EQ(jugado["homeTeam"]["name"], Nombre(e, local));
  // schema.org has no status for a finished event, so a played match stays EventScheduled and its
  // result goes in the description.
  EXPECT_EQ(jugado["eventStatus"], "https://schema.org/EventScheduled");
  EXPECT_FALSE(j2["@graph"][1].contains("startDate"));

  const std::string equipo = Pagina(sitio, "equipo-01.html");
  const nlohmann::json j = DatosDe(equipo);
  // Each team meets the other three twice, so its page lists 2 * 3 = 6 matches.
  EXPECT_EQ(j["@graph"].size(), 6u);
  std::string nombres;
  for (const auto& ev : j["@graph"])
    nombres +=
        ev["homeTeam"]["name"].get<std::string>() + ev["awayTeam"]["name"].get<std::string>();
  EXPECT_NE(nombres.find("</script><b>x"), std::string::npos);
  const std::size_t script = equipo.find("application/ld+json");
  // The first closing tag after the data is also the last on the page, so the team's name added
  // none of its own.
  EXPECT_EQ(equipo.find("</script>", script), equipo.rfind("</script>")) << "one end, ours";
  const nlohmann::json j1 = DatosDe(Pagina(sitio, "jornada-01.html"));
  EXPECT_EQ(j1["@graph"][1]["eventStatus"], "https://schema.org/EventPostponed");
}

TEST(SitioWeb, LosCalendariosEstanEnElSitioYEnlazados) {
  OpcionesSitio o;
  o.ahora = std::chrono::sys_days{std::chrono::year{2026} / 1 / 2};
  EstadoLiga e = LigaEnCurso();
  // One dated match is enough: the other rounds get dates estimated from it, so team 4's calendar
  // has events. With no date at all the calendars would be empty.
  e.liga.Partidos[0][0].Fecha = FechaSabado();
  const auto sitio = ConstruirSitio(e, o);
  EXPECT_NE(Pagina(sitio, "calendario.ics").find("DTSTAMP:20260102T000000Z\r\n"),
            std::string::npos);
  EXPECT_NE(Pagina(sitio, "equipo-04.ics").find("BEGIN:VEVENT"), std::string::npos);
  EXPECT_NE(Pagina(sitio, "index.html").find("href=\"calendario.ics\""), std::string::npos);
  EXPECT_NE(Pagina(sitio, "equipo-04.html").find("href=\"equipo-04.ics\""), std::string::npos);
}

}  // namespace
}  // namespace tornelo
