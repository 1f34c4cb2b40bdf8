/*
 * Builds the squad grid of one team from the league data, works out the window's sizes and removes
 * a player from squad and line-ups. TablaPlantilla takes the squad positions from OrdenPlantilla,
 * turns each player into fifteen texts with TextosJugador and closes with the totals of
 * TextosResumen; PonerFila writes both kinds of row. A row's key holds the squad position, which
 * differs from the row number once the players are sorted. EliminarJugador shifts the positions
 * behind the deleted player, so a grid built earlier no longer matches the squad afterwards.
 */
#include "people/Plantilla.h"

#include <algorithm>

#include "league/FormatoNumeros.h"
#include "people/Contraste.h"
#include "people/Marca.h"

namespace tornelo {
namespace {

// In twips. The first eleven add up to 7100 and all fifteen to 9275; the grid widths without a bar
// in MedidasDePlantilla, 7125 and 9300, are each 25 more, so a width changed here has to be
// carried over there by hand.
constexpr std::array<int, kColumnasPlantilla> kAnchos = {450, 1800, 675, 1100, 375, 350, 350, 800,
                                                         400, 400,  400, 500,  600, 625, 450};
// The empty headers are columns 7 to 10, which PonerCabecera fills with pictures instead.
constexpr std::array<const char*, kColumnasPlantilla> kCabeceras = {"Nº",   "Nombre Futbolístico",
                                                                    "Año",  "Demarcación",
                                                                    "Jug.", "J.T.",
                                                                    "J.S.", "",
                                                                    "",     "",
                                                                    "",     "Altura",
                                                                    "FIN",  "Clausula",
                                                                    "Ficha"};
constexpr int kAltoFila = 245;
// Compared with >= and counting the header and the summary: the bar appears at 17 rows, which is
// 15 players.
constexpr int kFilasSinBarra = 17;

const Lista<Jugador>& PlantillaDe(const Liga& liga, int equipo) {
  return liga.Equipos[equipo].Plantilla;
}

// Player rows leave a 0 empty.
std::string SiNoCero(int valor) {
  return valor == 0 ? std::string() : std::to_string(valor);
}

std::string Utf8(const std::string& cp1252) {
  return Utf8DesdeCp1252(cp1252);
}

Alineacion AlineacionDe(int columna) {
  if (columna == 0) return Alineacion::Derecha;
  if (columna == kColumnaApodo) return Alineacion::Izquierda;
  return Alineacion::Centro;
}

// Bold are the shirt number and the figures of columns 4 to 10; the contract columns stay plain.
bool Negrita(int columna) {
  return columna == 0 || (columna >= 4 && columna < kPrimeraColumnaContrato);
}

void PonerCabecera(Rejilla& r) {
  for (int c = 0; c < kColumnasPlantilla; ++c) {
    Celda& celda = r.En(0, c);
    celda.Texto = kCabeceras[c];
    celda.Alinear = AlineacionDe(c);
    // Column 7 takes picture 0 and column 10 picture 3. kIconosPlantilla has exactly four entries,
    // so moving either limit means changing that array too.
    if (c >= kColumnaGoles && c < kPrimeraColumnaContrato)
      celda.Imagen = kIconosPlantilla[c - kColumnaGoles];
  }
}

void PonerFila(Rejilla& r, int fila, const std::array<std::string, kColumnasPlantilla>& textos,
               int32_t fondo) {
  for (int c = 0; c < kColumnasPlantilla; ++c) {
    Celda& celda = r.En(fila, c);
    celda.Texto = textos[c];
    celda.Alinear = AlineacionDe(c);
    celda.Negrita = Negrita(c);
    celda.ColorFondo = fondo;
  }
}

// The order of the texts is the column order of kCabeceras and kAnchos; a column added to one has
// to be added to all three.
std::array<std::string, kColumnasPlantilla> TextosJugador(const EstadoLiga& e, int equipo, int i) {
  const Jugador& j = PlantillaDe(e.liga, equipo)[i];
  // A position code past the table falls back to entry 0, so a damaged value does not read beyond
  // kTablaDemarcaciones.
  const int posicion = j.Demarcacion < kDemarcaciones ? j.Demarcacion : 0;
  return {std::to_string(j.Dorsal),
          Utf8(j.Apodo.Texto()),
          j.Nacimiento > 0 ? std::to_string(j.Nacimiento) : std::string(),
          std::string(kTablaDemarcaciones[posicion].nombre),
          SiNoCero(j.Jugados),
          SiNoCero(j.JugadosTitular),
          SiNoCero(j.JugadosSuplente),
          TextoGolesPlantilla(e.liga, e.NumEquipos, equipo, i),
          SiNoCero(GolesPropiosDeMarca(j.GolesJugador)),
          SiNoCero(j.Amarillas),
          SiNoCero(j.Rojas),
          SiNoCero(j.Altura),
          SiNoCero(j.FinContrato),
          SiNoCero(j.Clausula),
          SiNoCero(j.Ficha)};
}

// The mean of the values that are not 0, with a fixed number of digits before the separator
// ("000.0"); empty when no player has one.
struct Media {
  int64_t suma = 0, cuenta = 0;
  void Sumar(int64_t v) {
    // A 0 stands for "not filled in", so it must not pull the mean down: heights 180, 0 and 190
    // give 185, not 123.
    if (v == 0) return;
    suma += v;
    ++cuenta;
  }
  std::string Decimal(int enteros, std::string_view sep) const {
    // Without any value the count would be a divisor of 0.
    if (cuenta == 0) return {};
    std::string t = FormatoDecimal(suma, cuenta, 1, 1, sep);
    // The zeros go between a sign and the digits ("-05.0" from a damaged file, never "0-5.0").
    const std::size_t signo = t.front() == '-' ? 1 : 0;
    // What remains without the separator, the single decimal and the sign. "99.5" has 4 - 1 - 1 -
    // 0 = 2 digits, so with `enteros` 3 one zero is inserted: "099.5".
    const std::size_t digitos = t.size() - sep.size() - 1 - signo;
    if (static_cast<int>(digitos) < enteros) t.insert(signo, enteros - digitos, '0');
    return t;
  }
  std::string Entero() const {
    return cuenta == 0 ? std::string() : std::to_string(RedondeoPar(suma, cuenta));
  }
};

std::array<std::string, kColumnasPlantilla> TextosResumen(const EstadoLiga& e, int equipo,
                                                          std::string_view sep) {
  const Lista<Jugador>& plantilla = PlantillaDe(e.liga, equipo);
  int goles = 0, encajados = 0, propias = 0, amarillas = 0, rojas = 0;
  Media nacimiento, altura, contrato, clausula, ficha;
  for (int i = 0; i < plantilla.Entradas(); ++i) {
    const Jugador& j = plantilla[i];
    // GolesJugador packs two figures: the remainder is read here and the own goals come from
    // GolesPropiosDeMarca below. What the remainder counts depends on the player, as the branches
    // show.
    const int resto = j.GolesJugador % kMarcaPropia;
    // An outfield player's remainder is goals scored. A goalkeeper with Contrastado set has his
    // goals in GolesPortero and the conceded ones from GolesEncajados; without it his remainder is
    // goals conceded. An outfield player with 5, a goalkeeper with 1 scored and 23 conceded, and
    // an unchecked one with 4 give "6[27]".
    if (!EsPortero(j)) {
      goles += resto;
    } else if (EsCierto(j.Contrastado)) {
      goles += j.GolesPortero;
      encajados += GolesEncajados(e.liga, e.NumEquipos, equipo, i);
    } else {
      encajados += resto;
    }
    propias += GolesPropiosDeMarca(j.GolesJugador);
    amarillas += j.Amarillas;
    rojas += j.Rojas;
    // Sumar skips only 0, so a negative year has to be kept out here, as TextosJugador leaves it
    // blank too.
    if (j.Nacimiento > 0) nacimiento.Sumar(j.Nacimiento);
    altura.Sumar(j.Altura);
    contrato.Sumar(j.FinContrato);
    clausula.Sumar(j.Clausula);
    ficha.Sumar(j.Ficha);
  }
  std::string anio;
  if (nacimiento.cuenta > 0) anio = FormatoDecimal(nacimiento.suma, nacimiento.cuenta, 1, 2, sep);
  return {std::to_string(plantilla.Entradas()),
          "RESUMEN",
          anio,
          "",
          "",
          "",
          "",
          std::to_string(goles) + "[" + std::to_string(encajados) + "]",
          std::to_string(propias),
          std::to_string(amarillas),
          std::to_string(rojas),
          altura.Decimal(3, sep),
          contrato.Decimal(4, sep),
          clausula.Entero(),
          ficha.Entero()};
}

}  // namespace

std::string BanderaNacionalidad(int nacionalidad) {
  // Class 1 does get a picture here, whereas ImagenBanderaHoja leaves it out on the match sheet.
  if (nacionalidad < 1 || nacionalidad >= kClasesNacionalidad) return {};
  return ImagenNacionalidad(nacionalidad);
}

std::vector<int> OrdenPlantilla(const Liga& liga, int equipo) {
  const Lista<Jugador>& plantilla = PlantillaDe(liga, equipo);
  std::vector<int> orden(plantilla.Entradas());
  for (int i = 0; i < plantilla.Entradas(); ++i) orden[i] = i;
  // Only the positions are sorted. The squad itself keeps its order, because the rest of the code
  // refers to players by their index in it.
  std::stable_sort(orden.begin(), orden.end(),
                   [&](int a, int b) { return plantilla[a].Dorsal < plantilla[b].Dorsal; });
  return orden;
}

std::string TextoGolesPlantilla(const Liga& liga, int numEquipos, int equipo, int jugador) {
  const Jugador& j = PlantillaDe(liga, equipo)[jugador];
  const int resto = j.GolesJugador % kMarcaPropia;
  if (!EsPortero(j)) return SiNoCero(resto);
  if (!EsCierto(j.Contrastado)) return resto == 0 ? "" : "[" + std::to_string(resto) + "]";
  const int encajados = GolesEncajados(liga, numEquipos, equipo, jugador);
  const std::string texto = SiNoCero(j.GolesPortero) + "[" + std::to_string(encajados) + "]";
  // Only a goalkeeper with neither goals nor goals conceded is blank; one who scored once and
  // conceded none still shows "1[0]".
  return texto == "[0]" ? "" : texto;
}

Rejilla TablaPlantilla(const EstadoLiga& estado, int equipo, bool modoColor, bool expandida,
                       std::string_view separador) {
  const std::vector<int> orden = OrdenPlantilla(estado.liga, equipo);
  // The two extra rows are the header and the summary, so an empty squad still gives a two-row
  // grid.
  const int filas = static_cast<int>(orden.size()) + 2;
  Rejilla r("TablaPlantilla", filas, kColumnasPlantilla);
  r.FilasFijas = 1;
  r.AltoFila = kAltoFila;
  // Collapsed columns get width 0 rather than being left out, so column numbers and cell texts are
  // the same in both states.
  for (int c = 0; c < kColumnasPlantilla; ++c)
    r.FijarAnchoColumna(c, c >= kPrimeraColumnaContrato && !expandida ? 0 : kAnchos[c]);
  PonerCabecera(r);
  for (std::size_t n = 0; n < orden.size(); ++n) {
    const int i = orden[n];
    const Jugador& j = PlantillaDe(estado.liga, equipo)[i];
    const int fila = static_cast<int>(n) + 1;
    PonerFila(r, fila, TextosJugador(estado, equipo, i),
              static_cast<int32_t>(ColoresDemarcacion(j.Demarcacion, modoColor)));
    r.En(fila, kColumnaApodo).Imagen = BanderaNacionalidad(j.Nacionalidad);
    // Leads from a sorted row back to the player: the squad index `i`, not `n`.
    r.Clave(fila) = {.Equipo = equipo, .Jugador = i};
  }
  PonerFila(r, filas - 1, TextosResumen(estado, equipo, separador), 0);
  return r;
}

MedidasPlantilla MedidasDePlantilla(int jugadores, bool expandida) {
  const int filas = jugadores + 2;
  MedidasPlantilla m;
  m.anchoVentana = expandida ? 9720 : 7540;
  m.barra = filas >= kFilasSinBarra;
  // Up to 16 rows the window grows with the squad: 14 players make 16 rows, a grid of 245 * 16 =
  // 3920 and a window of 4670. From 17 rows on the height stays at that 4670, and the grid is 300
  // wider than without the bar.
  if (!m.barra) {
    m.altoRejilla = kAltoFila * filas;
    m.anchoRejilla = expandida ? 9300 : 7125;
    m.altoVentana = m.altoRejilla + 750;
  } else {
    m.altoRejilla = 3935;
    m.anchoRejilla = expandida ? 9600 : 7425;
    m.altoVentana = 4670;
  }
  return m;
}

void EliminarJugador(EstadoLiga& estado, int equipo, int jugador) {
  Lista<Jugador>& plantilla = estado.liga.Equipos[equipo].Plantilla;
  // Line-ups know a player by shirt number, so it is copied before the erase, after which this
  // index belongs to the next player. `jugador` must be a valid squad position; nothing here
  // checks it.
  const int dorsal = plantilla[jugador].Dorsal;
  for (int r = 0; r < JornadasDe(estado.NumEquipos); ++r)
    for (int s = 0; s < estado.NumEquipos / 2; ++s) {
      Partido& p = estado.liga.Partidos[r][s];
      if (!EsCierto(p.Jugado)) continue;
      for (int lado = 0; lado < 2; ++lado) {
        if (p.Equipos[lado] != equipo) continue;
        const int k = PrimeraEntrada(p.Alineacion[lado], dorsal);
        // The entry is blanked in place instead of being removed, so the other entries keep their
        // rows on the match sheet.
        if (k >= 0) p.Alineacion[lado][k] = EntradaAlineacion{};
      }
    }
  plantilla.elementos.erase(plantilla.elementos.begin() + jugador);
}

std::string PreguntaEliminar(const Jugador& j) {
  return "¿Estás seguro de que quieres eliminar al Dorsal " + std::to_string(j.Dorsal) + " " +
         Utf8(j.Apodo.Texto()) + "?";
}

std::string PreguntaNacimiento(const Jugador& j) {
  return "Introduce el nuevo Año de Nacimiento para el Jugador Nº " + std::to_string(j.Dorsal) +
         " " + Utf8(j.Apodo.Texto());
}

}  // namespace tornelo
