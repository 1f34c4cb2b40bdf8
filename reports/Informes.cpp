/*
 * Lays out two reports on a Pagina: one round of the league, or a list of chosen matches. Both
 * check the paper first and return before drawing when it fails; otherwise they print the title,
 * switch to the body font, print one line per match and end the document. A shared helper places
 * names and goals around the page centre, and the position the page is left at gives the y of the
 * next line.
 */
#include "reports/Informes.h"

#include "league/Texto.h"
#include "reports/Rejilla.h"

namespace tornelo {

namespace {

constexpr double kYTitulo = 1000;
constexpr double kYCuerpo = 1500;
constexpr double kPuntosTitulo = 12;
constexpr double kPuntosCuerpo = 12;
constexpr double kBordeJornadaLista = 1000;

// Horizontal anchors around the centre C of the page.
struct Anclas {
  double golesLocal, golesVisitante, nombreLocal, nombreVisitante, centro;
  // Halves are whole twips. On a page 11900 wide the centre is 5950: home names end at 5350, home
  // goals end at 5850, away goals start at 6050 and away names at 6550.
  explicit Anclas(int ancho)
      : golesLocal(ancho / 2 - 100),
        golesVisitante(ancho / 2 + 100),
        nombreLocal(ancho / 2 - 600),
        nombreVisitante(ancho / 2 + 600),
        centro(ancho / 2) {}
};

std::string NombreCortoUtf8(const EstadoLiga& estado, int equipo) {
  return Utf8DesdeCp1252(estado.liga.NombresCortos.elementos.at(equipo).Texto());
}

// One line of a match at y.
void LineaPartido(const EstadoLiga& estado, const Partido& p, bool conGoles, double y,
                  const Anclas& a, Pagina& pagina) {
  // Each print moves the page down a line, so all the texts of a match are given the same y.
  pagina.TextoDerecha(NombreCortoUtf8(estado, p.Equipos[0]), a.nombreLocal, y);
  if (conGoles) {
    pagina.TextoDerecha(std::to_string(p.Goles[0]), a.golesLocal, y);
    pagina.TextoIzquierda(std::to_string(p.Goles[1]), a.golesVisitante, y);
  }
  pagina.TextoCentrado("-", a.centro, y);
  pagina.TextoIzquierda(NombreCortoUtf8(estado, p.Equipos[1]), a.nombreVisitante, y);
}

// Has to run after the title, which leaves its own size and colour set on the page.
void Cuerpo(int32_t color, Pagina& pagina) {
  pagina.FijarFuente(std::string(kFuenteInformes), kPuntosCuerpo, false);
  pagina.FijarColor(color);
}

}  // namespace

ResultadoPapel ImprimirJornada(const EstadoLiga& estado, int jornada, Pagina& pagina) {
  ResultadoPapel papel = pagina.ComprobarPapel(true);
  if (papel != ResultadoPapel::Correcto) return papel;
  const Anclas anclas(pagina.Ancho());
  // The number keeps the leading blank of a plainly written positive number: "Jornada  5".
  pagina.TituloCentrado(
      "Jornada  " + std::to_string(jornada) + " del Campeonato de :  " + estado.TituloFichero,
      kPuntosTitulo, kAzul, kYTitulo);
  Cuerpo(kAzul, pagina);
  // `jornada` counts from 1 and the rounds from 0: round 5 is element 4.
  const std::vector<Partido>& ronda = estado.liga.Partidos.at(jornada - 1);
  double y = kYCuerpo;
  for (int i = 0; i < estado.NumEquipos / 2; ++i) {
    const Partido& p = ronda.at(i);
    LineaPartido(estado, p, EsCierto(p.Jugado), y, anclas, pagina);
    y = pagina.Y();  // the line after the last print
  }
  pagina.FinDocumento();
  return papel;
}

ResultadoPapel ImprimirListaPartidos(const EstadoLiga& estado,
                                     const std::vector<PartidoDeLista>& lista,
                                     const std::string& titulo, Pagina& pagina) {
  ResultadoPapel papel = pagina.ComprobarPapel(false);
  if (papel != ResultadoPapel::Correcto) return papel;
  const Anclas anclas(pagina.Ancho());
  pagina.TituloCentrado(Recortar(titulo), kPuntosTitulo, kNegro, kYTitulo);
  Cuerpo(kNegro, pagina);
  double y = kYCuerpo;
  for (const PartidoDeLista& entrada : lista) {
    const Partido& p = estado.liga.Partidos.at(entrada.Jornada).at(entrada.Hueco);
    LineaPartido(estado, p, true, y, anclas, pagina);
    // Aligned by its right edge, so that rounds 9 and 10 end at the same x.
    pagina.TextoDerecha(std::to_string(entrada.Jornada + 1), kBordeJornadaLista, y);
    y = pagina.Y();
  }
  pagina.FinDocumento();
  return papel;
}

}  // namespace tornelo
