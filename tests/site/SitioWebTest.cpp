// The season site built in memory: markup in league texts comes out as text, file names come
// from numbers, pictures are copied only when they can be shown, and the standings page follows
// the league's own settings.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "../comun/LigaDePrueba.h"
#include "people/Marca.h"
#include "site/SitioWeb.h"

namespace tornelo {
namespace {

namespace fs = std::filesystem;
using prueba::AnadirJugador;
using prueba::EstadoDe;

const FicheroSitio* Buscar(const std::vector<FicheroSitio>& sitio, const std::string& nombre) {
  for (const FicheroSitio& f : sitio)
    if (f.nombre == nombre) return &f;
  return nullptr;
}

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
  j.Nombre.Asignar(
      "<b>\xD1"
      "and\xFA & \"C\xED"
      "a\"</b>");
  j.Demarcacion = 3;
  e.liga.Equipos[0].Memo.Asignar("<img src=x onerror=alert(1)>");
  Arbitro a;
  a.Nombre.Asignar(std::string(1, '\0') + "<u>Colegiado</u>");
  e.liga.Arbitros.Agregar(a);
  Partido& p = prueba::PartidoDe(e, 0, 0);
  const int lado = p.Equipos[0] == 0 ? 0 : 1;
  p.Jugado = kVerdadero;
  p.Goles[lado] = 1;
  p.Alineacion[lado][0] = {9, kAmarilla, MarcaJugador(1, 0)};
  p.Arbitro = 0;
  p.Asistencia = 1234;
  return e;
}

TEST(SitioWeb, LosTextosDeLaLigaSalenComoTextoEnTodasLasPaginas) {
  OpcionesSitio o;
  o.notas = true;
  const auto sitio = ConstruirSitio(LigaHostil(), o);
  for (const FicheroSitio& f : sitio) {
    if (!f.nombre.ends_with(".html")) continue;
    for (const char* marcado : {"<script", "<SCRIPT", "<b>", "<Liga", "<u>", "<img src=x"})
      EXPECT_EQ(f.contenido.find(marcado), std::string::npos) << f.nombre << ": " << marcado;
    EXPECT_NE(f.contenido.find("&lt;Liga &amp; &quot;Cup&quot;&gt;"), std::string::npos)
        << f.nombre;
  }
  EXPECT_NE(Pagina(sitio, "index.html").find("A&lt;SCRIPT&gt;X&lt;/SCRIPT<"), std::string::npos);
  EXPECT_NE(Pagina(sitio, "equipo-01.html").find("<h1>A&lt;script&gt;x&lt;/script&gt;</h1>"),
            std::string::npos);
  const std::string jornada = Pagina(sitio, "jornada-01.html");
  // The scorer, his card and the referee, in UTF-8.
  const std::string jugador = "&lt;b&gt;Ñandú &amp; &quot;Cía&quot;&lt;/b&gt;";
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
  EXPECT_EQ(Pagina(sin, "equipo-01.html").find("onerror"), std::string::npos);
  EXPECT_EQ(Pagina(sin, "equipo-01.html").find("Notas"), std::string::npos);
}

TEST(SitioWeb, LosNombresDeFicheroSonNumerosYNingunEnlaceSaleDelSitio) {
  EstadoLiga e = LigaHostil();
  e.liga.Equipos[1].Escudo.Asignar("../../etc/passwd");
  const auto sitio = ConstruirSitio(e, OpcionesSitio{});
  const std::regex nombres(
      R"((index|tabla|partidos|equipos|goleadores|porteros|tarjetas|arbitros|jornada-\d\d|)"
      R"(equipo-\d\d)\.html|estilo\.css|img/(equipo|jugador)-\d\d-[a-z0-9-]+\.(png|jpg|gif|bmp))");
  int jornadas = 0, equipos = 0;
  for (const FicheroSitio& f : sitio) {
    EXPECT_TRUE(std::regex_match(f.nombre, nombres)) << f.nombre;
    jornadas += f.nombre.starts_with("jornada-");
    equipos += f.nombre.starts_with("equipo-");
    for (const char* fuera : {"href=\"/", "href=\"http", "src=\"/", "file:"})
      EXPECT_EQ(f.contenido.find(fuera), std::string::npos) << f.nombre;
  }
  EXPECT_EQ(jornadas, 6);
  EXPECT_EQ(equipos, 4);
}

class SitioConFotos : public ::testing::Test {
 protected:
  void SetUp() override {
    carpeta = fs::temp_directory_path() / ("tornelo-fotos-" + std::to_string(::getpid()));
    fs::create_directories(carpeta / "fotos");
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
  o.carpetaLiga = carpeta;
  const auto sitio = ConstruirSitio(e, o);
  ASSERT_NE(Buscar(sitio, "img/equipo-01-escudo.png"), nullptr);
  EXPECT_EQ(Buscar(sitio, "img/equipo-01-escudo.png")->contenido.substr(1, 3), "PNG");
  EXPECT_NE(Buscar(sitio, "img/equipo-02-escudo.png"), nullptr);
  EXPECT_NE(Buscar(sitio, "img/jugador-01-01.png"), nullptr);
  EXPECT_NE(Pagina(sitio, "equipo-01.html").find("src=\"img/equipo-01-escudo.png\""),
            std::string::npos);
  for (const char* pagina : {"equipo-03.html", "equipo-04.html"})
    EXPECT_EQ(Pagina(sitio, pagina).find("<img"), std::string::npos) << pagina;

  const ResultadoSitio r = EscribirSitio(sitio, carpeta / "sitio");
  EXPECT_TRUE(r.hecho) << r.error;
  EXPECT_EQ(r.ficheros, static_cast<int>(sitio.size()));
  EXPECT_TRUE(fs::is_regular_file(carpeta / "sitio" / "img" / "jugador-01-01.png"));
  EXPECT_TRUE(fs::is_regular_file(carpeta / "sitio" / "index.html"));
}

TEST_F(SitioConFotos, UnaCarpetaQueNoSePuedeCrearSeDiceYNoSeDaPorHecha) {
  const ResultadoSitio r =
      PublicarSitio(EstadoDe(4), carpeta / "fotos" / "nota.txt" / "sitio", OpcionesSitio{});
  EXPECT_FALSE(r.hecho);
  EXPECT_NE(r.error.find("nota.txt"), std::string::npos);
}

// Teams 0 and 1 level on points; 0 has the better goal difference, 1 won both meetings.
EstadoLiga LigaParticulares(bool particulares) {
  EstadoLiga e = EstadoDe(4);
  e.TituloFichero = "Liga.mpw";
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
  const std::size_t tabla = pagina.find("class=\"clasificacion\"");
  return pagina.find(texto, tabla);
}

TEST(SitioWeb, LaClasificacionSigueLasOpcionesDeLaLiga) {
  for (bool particulares : {false, true}) {
    const std::string index =
        Pagina(ConstruirSitio(LigaParticulares(particulares), OpcionesSitio{}), "index.html");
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

}  // namespace
}  // namespace tornelo
