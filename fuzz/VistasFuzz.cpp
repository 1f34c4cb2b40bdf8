// Any bytes that the readers take as a league, then every view a user can open on it: the
// standings under each option and order, the round and league statistics, the team chart, the
// five player lists, each squad grid, each evolution series, the cross-table, the results lists,
// the match sheets, every printed page (to a recording page) and every HTML page (in memory).
// A damaged or foreign file must show, print and export without a crash.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "board/EstadisticasEquipo.h"
#include "board/EstadisticasJornada.h"
#include "board/EstadisticasLiga.h"
#include "competition/Clasificacion.h"
#include "competition/ControlesClasificacion.h"
#include "competition/RejillasTablas.h"
#include "competition/TablaX.h"
#include "competition/Zonas.h"
#include "formats/AbrirGuardar.h"
#include "formats/FicheroLiga.h"
#include "league/ListaPartidos.h"
#include "people/DatosEquipo.h"
#include "people/FichaJugador.h"
#include "people/ImpresionFichas.h"
#include "people/ListasJugadores.h"
#include "people/Plantilla.h"
#include "people/RejillaPartido.h"
#include "reports/ExportacionHTML.h"
#include "reports/Informes.h"
#include "reports/PaginaGrabadora.h"

namespace tornelo {
// VistasEvolucion.cpp: every evolution series (kept apart because its header and the round
// statistics' both name the nationality classes).
void EvolucionesFuzz(const EstadoLiga& e, const EstadoClasificacion& c);
}  // namespace tornelo

namespace {

using namespace tornelo;

constexpr int kAnchoPapel = 11906;  // A4 in twips
constexpr int kAltoPapel = 16838;
constexpr const char* kSeparador = ",";

// A page that only records: every printed view goes through it.
PaginaGrabadora Papel() {
  return PaginaGrabadora(kAnchoPapel, kAltoPapel);
}

void Html(const Rejilla& r) {
  volatile std::size_t n = PaginaTablaHTML(r, {}, {}).size();
  (void)n;
}

// Standings: both win values, head-to-head off, on and complete, then every order; each
// with its grid, zones, printed page and HTML page.
EstadoClasificacion Clasificaciones(const EstadoLiga& e, uint8_t semilla) {
  EstadoClasificacion ultima;
  for (uint8_t puntos : {uint8_t{2}, uint8_t{3}})
    for (int particulares = 0; particulares < 3; ++particulares) {
      EstadoClasificacion c;
      IniciarClasificacion(e, c);
      // Some runs count a round interval only, some filter by dates.
      if (semilla & 1)
        for (int r = 0; r < kMaxJornadas; ++r) c.JornadaIncluida[r] = r % 3 != semilla % 3;
      if (semilla & 2) {
        c.Fechas = true;
        c.FechaInicio = 36526;
        c.FechaFin = 36526 + 365.0 * (semilla >> 2);
      }
      c.AplicarSancion = (semilla & 4) != 0;
      OpcionesClasificacion o = OpcionesDe(e);
      o.PuntosVictoria = puntos;
      o.Particulares = particulares > 0;
      o.ParticularesCompletos = particulares > 1;
      RecalcularClasificacion(e, o, c, true);
      for (uint8_t criterio = 0; criterio <= 10; ++criterio) {
        ReordenarClasificacion(criterio, e.NumEquipos, c);
        const auto marcas = MarcarZonas(e.liga, c.OrdenClasificacion, e.NumEquipos);
        const Rejilla r = RejillaDeClasificacion(e, c, marcas, criterio % 2 == 0, true);
        PaginaGrabadora p = Papel();
        bool impreso = true;
        ImprimirClasificacion(e, c, r, marcas, p, impreso);
        if (criterio == 1) Html(r);
      }
      ultima = c;
    }
  return ultima;
}

void Estadisticas(const EstadoLiga& e, const EstadoClasificacion& c) {
  for (int j = 1; j <= e.NumJornadas; ++j) {
    CalculaEstadisticasJornada(e.liga, e.NumEquipos, j, kSeparador);
    PaginaGrabadora p = Papel();
    ImprimirJornada(e, j, p);
    const volatile std::size_t n = PaginaJornadaHTML(RejillaJornada(e, j)).size();
    (void)n;
  }
  const EstadisticasLiga liga = CalcularEstadisticasLiga(e, c, kSeparador);
  PaginaGrabadora p = Papel();
  bool impreso = true;
  ImprimirEstadisticasLiga(liga, e.TituloFichero, p, impreso);

  const std::vector<EstadisticaEquipo> equipos = CalcularEstadisticasEquipos(e.liga, e.NumEquipos);
  for (int t = 0; t < e.NumEquipos; ++t) {
    ListaComparacion(e.liga, e.NumEquipos, t);
    for (auto concepto :
         {ConceptoGrafico::General, ConceptoGrafico::Goles, ConceptoGrafico::GolesEncajados,
          ConceptoGrafico::Amarillas, ConceptoGrafico::Rojas})
      for (auto lugar : {LugarGrafico::Total, LugarGrafico::Casa, LugarGrafico::Fuera})
        CalcularGrafico(equipos, e.liga, t,
                        t + 1 < e.NumEquipos ? std::optional<int>(t + 1) : std::nullopt,
                        PartidosGrafico::Jugados, lugar, concepto);
  }
}

void ListasDeJugadores(const EstadoLiga& e) {
  for (TipoLista tipo : {TipoLista::Todos, TipoLista::Goleadores, TipoLista::Porteros,
                         TipoLista::Amonestados, TipoLista::Expulsados}) {
    auto lista = ConstruirListaGoles(e.liga, e.NumEquipos, tipo, true, true, kSeparador);
    if (!lista) continue;
    for (int etiqueta = 0; etiqueta < kColumnasGoles; ++etiqueta)
      OrdenarPorEtiqueta(*lista, etiqueta, etiqueta % 2 == 0);
    for (int f = 1; f < lista->tabla.Filas(); ++f)
      for (int col : {kColCuenta, kColJugados}) PartidosDeFilaGoles(*lista, f, col, e);
    PaginaGrabadora p = Papel();
    ImprimirTablaGoles(lista->tabla, lista->titulo, p);
    Html(lista->tabla);
  }
}

void Plantillas(const EstadoLiga& e) {
  for (int t = 0; t < e.NumEquipos; ++t) {
    const Rejilla r = TablaPlantilla(e, t, true, true, kSeparador);
    PaginaGrabadora p = Papel();
    bool impreso = true;
    ImprimirPlantilla("EQUIPO", r, p, impreso);
    Html(r);
    PaginaGrabadora ficha = Papel();
    ImprimirEquipo("EQUIPO", CamposDeEquipo(e.liga, t), ficha, impreso);
    const int jugadores = e.liga.Equipos[t].Plantilla.Entradas();
    for (int k = 0; k < jugadores; ++k) {
      CamposDeJugador(e.liga, e.NumEquipos, t, k);
      for (int tipo = 1; tipo <= 7; ++tipo) {
        const ListaPartidos lista =
            PartidosDelJugador(e, t, e.liga.Equipos[t].Plantilla[k].Dorsal,
                               static_cast<tornelo::ClasePartido>(tipo), tipo % 2 == 0);
        const Rejilla resultados = RejillaDeResultados(e, lista);
        Html(resultados);
        std::vector<PartidoDeLista> partidos;
        for (const auto& pl : lista.Partidos()) partidos.push_back({pl.Jornada, pl.Hueco});
        PaginaGrabadora hoja = Papel();
        ImprimirListaPartidos(e, partidos, "Partidos", hoja);
      }
    }
  }
}

void Partidos(const EstadoLiga& e) {
  const ContenidoTablaX x = ConstruirTablaX(e);
  const Rejilla tabla = RejillaDeTablaX(x);
  PaginaGrabadora p = Papel();
  bool impreso = true;
  ImprimirTablaX(e, tabla, p, impreso);
  Html(tabla);
  for (int j = 0; j < e.NumJornadas; ++j)
    for (int s = 0; s < e.NumEquipos / 2; ++s) {
      const Partido& partido = e.liga.Partidos[j][s];
      if (!EsCierto(partido.Jugado)) continue;
      const Rejilla local = RejillaTitulares(e.liga, partido, 0, true);
      const Rejilla visitante = RejillaTitulares(e.liga, partido, 1, false);
      PaginaGrabadora hoja = Papel();
      ImprimirPartido(e.liga, partido, local, visitante, hoja, impreso);
      const volatile std::size_t n =
          PaginaPartidoHTML(TituloPartidoHTML(e, j + 1, s), local, visitante, {}, {}).size();
      (void)n;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
  const std::span<const uint8_t> entrada(datos, tamano);
  auto leida = LeerFicheroLiga(entrada);
  if (!leida) leida = LeerVersion3x(entrada);
  if (!leida || leida->NumEquipos < 2) return 0;
  EstadoLiga e;
  e.liga = std::move(leida->liga);
  e.NumEquipos = leida->NumEquipos;
  e.NumJornadas = static_cast<uint8_t>(JornadasDe(e.NumEquipos));
  e.TituloFichero = "Liga";
  ValoresLigaAbierta(e);

  const EstadoClasificacion c = Clasificaciones(e, tamano > 0 ? datos[tamano - 1] : 0);
  Estadisticas(e, c);
  ListasDeJugadores(e);
  Plantillas(e);
  EvolucionesFuzz(e, c);
  Partidos(e);
  return 0;
}
