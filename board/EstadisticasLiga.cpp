/*
 * Finds the season totals and, for each row of kFiguras, the team with the highest or lowest
 * count, and writes them as label texts. CalcularEstadisticasLiga builds a standings table of its
 * own over all rounds, FigurasDeLiga reduces it to numbers, and TextosEstadisticasLiga words them.
 * Row i of kFiguras, destacados[i] and label i + 2 belong together, since the first two labels are
 * the headings. Without matches the labels stay unfilled and hayPartidos is false.
 */
#include "board/EstadisticasLiga.h"

#include <string>

#include "league/FormatoNumeros.h"

namespace tornelo {
namespace {

enum class Extremo { Mas, Menos };

// One row joins a search, by counter and direction, with the wording, place and colour of its
// label, so a figure is changed in a single spot.
struct FiguraEquipo {
  std::string_view etiqueta;
  // Pointer to the counter inside a standings row, which lets one Buscar serve every figure.
  Contador FilaClasificacion::*campo;
  Extremo extremo;
  std::string_view prefijo;
  int izquierda;
  int arriba;
  uint32_t color;
};

// Left edges of the two columns. kIzq is also what TextosEstadisticasLiga compares with to choose
// the alignment.
constexpr int kIzq = 0;
constexpr int kDer = 4500;
// The right column ends at 4500 + 4100 = 8600, just inside the window's width of 8610, and 400
// remain free between the columns.
constexpr int kAnchoEquipo = 4100;
// Red and dark blue mark the most and the fewest among match results; maroon and navy do the same
// for goals.
constexpr uint32_t kRojo = ColorRgb(0xFF, 0x00, 0x00);
constexpr uint32_t kAzulOscuro = ColorRgb(0x00, 0x00, 0xC0);
constexpr uint32_t kGranate = ColorRgb(0x80, 0x00, 0x00);
constexpr uint32_t kMarino = ColorRgb(0x00, 0x00, 0x80);

using F = FilaClasificacion;
constexpr Extremo kMas = Extremo::Mas, kMenos = Extremo::Menos;

// `Etiqueta2` … `etiqueta31`: figure, prefix and place in the window.
constexpr FiguraEquipo kFiguras[kFigurasEquipo] = {
    {"Etiqueta2", &F::GanadosCasa, kMas, "Más Victorias Locales: ", kIzq, 615, kRojo},
    {"etiqueta3", &F::GanadosFuera, kMas, "Más Victorias Foráneas: ", kIzq, 825, kRojo},
    {"Etiqueta4", &F::Ganados, kMas, "Más Victorias: ", kIzq, 1050, kRojo},
    {"etiqueta5", &F::EmpatadosCasa, kMas, "Más Empates Locales: ", kIzq, 1365, kRojo},
    {"Etiqueta6", &F::EmpatadosFuera, kMas, "Más Empates Foráneos: ", kIzq, 1590, kRojo},
    {"Etiqueta7", &F::Empatados, kMas, "Más Empates: ", kIzq, 1800, kRojo},
    {"Etiqueta8", &F::PerdidosCasa, kMas, "Más Derrotas Locales: ", kIzq, 2115, kRojo},
    {"etiqueta9", &F::PerdidosFuera, kMas, "Más Derrotas Foráneas: ", kIzq, 2340, kRojo},
    {"etiqueta10", &F::Perdidos, kMas, "Más Derrotas: ", kIzq, 2550, kRojo},
    {"etiqueta11", &F::GanadosCasa, kMenos, "Menos Victorias Locales: ", kDer, 615, kAzulOscuro},
    {"etiqueta12", &F::GanadosFuera, kMenos, "Menos Victorias Foráneas: ", kDer, 825, kAzulOscuro},
    {"etiqueta13", &F::Ganados, kMenos, "Menos Victorias: ", kDer, 1050, kAzulOscuro},
    {"etiqueta14", &F::EmpatadosCasa, kMenos, "Menos Empates Locales: ", kDer, 1365, kAzulOscuro},
    {"etiqueta15", &F::EmpatadosFuera, kMenos, "Menos Empates Foráneos: ", kDer, 1590, kAzulOscuro},
    {"etiqueta16", &F::Empatados, kMenos, "Menos Empates: ", kDer, 1800, kAzulOscuro},
    {"etiqueta17", &F::PerdidosCasa, kMenos, "Menos Derrotas Locales: ", kDer, 2115, kAzulOscuro},
    {"etiqueta18", &F::PerdidosFuera, kMenos, "Menos Derrotas Foráneas: ", kDer, 2340, kAzulOscuro},
    {"etiqueta19", &F::Perdidos, kMenos, "Menos Derrotas: ", kDer, 2550, kAzulOscuro},
    {"etiqueta20", &F::GolesFavorCasa, kMas, "Más Goleador en Casa: ", kIzq, 3015, kGranate},
    {"etiqueta21", &F::GolesFavorFuera, kMas, "Más Goleador Fuera: ", kIzq, 3225, kGranate},
    {"etiqueta22", &F::GolesFavor, kMas, "Más Goleador: ", kIzq, 3450, kGranate},
    {"etiqueta23", &F::GolesFavorCasa, kMenos, "Menos Goleador en Casa: ", kDer, 3015, kMarino},
    {"etiqueta24", &F::GolesFavorFuera, kMenos, "Menos Goleador Fuera: ", kDer, 3225, kMarino},
    {"etiqueta25", &F::GolesFavor, kMenos, "Menos Goleador: ", kDer, 3450, kMarino},
    {"etiqueta26", &F::GolesContraCasa, kMas, "Más Goleado en Casa: ", kIzq, 3765, kGranate},
    {"etiqueta27", &F::GolesContraFuera, kMas, "Más Goleado Fuera: ", kIzq, 3975, kGranate},
    {"etiqueta28", &F::GolesContra, kMas, "Más Goleado: ", kIzq, 4185, kGranate},
    {"etiqueta29", &F::GolesContraCasa, kMenos, "Menos Goleado en Casa: ", kDer, 3765, kMarino},
    {"etiqueta30", &F::GolesContraFuera, kMenos, "Menos goleado Fuera: ", kDer, 3975, kMarino},
    {"etiqueta31", &F::GolesContra, kMenos, "Menos goleado: ", kDer, 4185, kMarino},
};

Destacado Buscar(const TablaClasificacion& tabla, int numEquipos, const FiguraEquipo& figura) {
  // Starting from team 0's own value, not from zero, lets the search for the fewest work too. The
  // table therefore needs at least one row.
  Destacado d{0, tabla[0].*figura.campo};
  for (int t = 1; t < numEquipos; ++t) {
    const Contador v = tabla[t].*figura.campo;
    // Strict comparison keeps the first team on a tie. With 5, 8 and 8 wins, the most goes to team
    // 1 and the fewest to team 0.
    if (figura.extremo == Extremo::Mas ? v > d.valor : v < d.valor) d = {t, v};
  }
  return d;
}

// Appends the pieces from left to right; literals, strings and string views can be mixed.
template <class... Piezas>
std::string Concatenar(const Piezas&... piezas) {
  std::string texto;
  (texto.append(piezas), ...);
  return texto;
}

std::string Numero(Contador n) {
  return std::to_string(n);
}

// Called only when there are matches, so m is above 0. Each percentage is worked out on its own,
// and nothing here makes the three add up to 100.
std::string TextoPartidos(const FigurasLiga& f) {
  const Contador m = f.partidos;
  return Concatenar(Numero(m), " Partidos: ", Numero(f.victoriasLocales), " Victorias Locales(",
                    Numero(Porcentaje(f.victoriasLocales, m)), "%), ", Numero(f.empates),
                    " Empates(", Numero(Porcentaje(f.empates, m)), "%) y ",
                    Numero(f.victoriasVisitantes), " Victorias Foráneas(",
                    Numero(Porcentaje(f.victoriasVisitantes, m)), "%)");
}

std::string TextoGoles(const FigurasLiga& f, std::string_view separador) {
  // A fixed text covers the goalless season, where the shares would be taken of a total of 0.
  if (f.goles == 0)
    return "0 Goles: 0 por Locales(0%) y 0 por Visitantes(0%). Media por Partido: 0";
  // The away share is what the home share leaves, so the two always add up to 100.
  const int locales = Porcentaje(f.golesLocales, f.goles);
  // With a home share of 58, the away share is written as 42. The mean divides by the matches,
  // which the caller has already found to be above 0.
  return Concatenar(" ", Numero(f.goles), " Goles: ", Numero(f.golesLocales), " por Locales(",
                    Numero(locales), "%) y ", Numero(f.golesVisitantes), " por Visitantes(",
                    Numero(100 - locales), "%)",
                    ". Media por Partido: ", FormatoDecimal(f.goles, f.partidos, 1, 5, separador));
}

// Both headings are black and centred over nearly the whole width; only their height in the window
// differs.
EtiquetaEstadistica EtiquetaCabecera(std::string_view nombre, std::string texto, int arriba) {
  return {nombre, std::move(texto), ColorRgb(0, 0, 0), 0, arriba, 8500, Alineacion::Centro};
}

}  // namespace

// Adds up the rows of all teams. A win or a goal stands in one team's row only, so those sums are
// already right, while matches and draws come out double and are halved.
FigurasLiga FigurasDeLiga(const TablaClasificacion& tabla, int numEquipos) {
  FigurasLiga f;
  Contador jugados = 0, empatados = 0;
  for (int t = 0; t < numEquipos; ++t) {
    const FilaClasificacion& fila = tabla[t];
    jugados += fila.Jugados;
    empatados += fila.Empatados;
    f.victoriasLocales += fila.GanadosCasa;
    f.victoriasVisitantes += fila.GanadosFuera;
    f.goles += fila.GolesFavor;
    f.golesLocales += fila.GolesFavorCasa;
    f.golesVisitantes += fila.GolesFavorFuera;
  }
  // Every match is in the rows of both its teams.
  f.partidos = jugados / 2;
  // With 6 matches of which 2 were drawn, the rows add up to 12 played and 4 drawn, giving 6 and
  // 2.
  f.empates = empatados / 2;
  // Runs even without matches; team 0 then holds every figure with the value 0, and no text is
  // made from it.
  for (int i = 0; i < kFigurasEquipo; ++i) f.destacados[i] = Buscar(tabla, numEquipos, kFiguras[i]);
  return f;
}

// Takes finished figures and uses the league only for the short names, converted here from code
// page 1252.
EstadisticasLiga TextosEstadisticasLiga(const FigurasLiga& figuras, const Liga& liga,
                                        std::string_view separador) {
  EstadisticasLiga e;
  e.figuras = figuras;
  e.hayPartidos = figuras.partidos > 0;
  // The labels are left at their defaults, so callers have to check hayPartidos before using them.
  if (!e.hayPartidos) return e;
  e.etiquetas[0] = EtiquetaCabecera("Etiqueta1", TextoPartidos(figuras), 50);
  e.etiquetas[1] = EtiquetaCabecera("etiqueta32", TextoGoles(figuras, separador), 300);
  for (int i = 0; i < kFigurasEquipo; ++i) {
    const FiguraEquipo& f = kFiguras[i];
    const Destacado& d = figuras.destacados[i];
    // The prefix, the team and its count make up a text such as "Más Victorias: Name(8)". Labels
    // of the right column are aligned to their right edge.
    e.etiquetas[i + 2] = {
        f.etiqueta,
        Concatenar(f.prefijo, Utf8DesdeCp1252(liga.NombresCortos[d.equipo].Texto()), "(",
                   Numero(d.valor), ")"),
        f.color,
        f.izquierda,
        f.arriba,
        kAnchoEquipo,
        f.izquierda == kIzq ? Alineacion::Izquierda : Alineacion::Derecha};
  }
  return e;
}

EstadisticasLiga CalcularEstadisticasLiga(const EstadoLiga& liga,
                                          const EstadoClasificacion& clasificacion,
                                          std::string_view separador) {
  // A copy of the standings state: every round counts here, and the standings' own tables and
  // last counted matches stay as the standings window left them.
  EstadoClasificacion todas = clasificacion;
  // The copy may carry a selection of rounds, which would otherwise limit the season's figures.
  todas.JornadaIncluida.fill(true);
  TablaClasificacion tabla{};
  // The rows of this league's teams are cleared before the results are accumulated into them.
  LimpiarTabla(tabla, liga.NumEquipos);
  // The table covers all teams, as the search compares every row below NumEquipos.
  AcumularClasificacion(liga, TodosLosEquipos(), tabla, todas);
  return TextosEstadisticasLiga(FigurasDeLiga(tabla, liga.NumEquipos), liga.liga, separador);
}

}  // namespace tornelo
