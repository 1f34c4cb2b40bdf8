/*
 * Keeps the players' season totals in step with the line-up entries of the match grid. A recount
 * zeroes a player and adds his entries from the played matches; the other updates add or take back
 * single entries through AportarEntrada, which turns an entry into changes of the totals. Entries
 * name players by shirt number, and the goals in an entry's Marca are read differently for
 * goalkeepers, so the squad must be consulted before a mark is read. Callers undo an entry while
 * it still holds its old contents, and only then change it and add it again.
 */
#include "people/Contraste.h"

#include <algorithm>
#include <cstdint>

#include "league/Texto.h"
#include "people/Marca.h"

namespace tornelo {
namespace {

Lista<Jugador>& Plantilla(Liga& liga, int equipo) {
  return liga.Equipos[equipo].Plantilla;
}
const Lista<Jugador>& Plantilla(const Liga& liga, int equipo) {
  return liga.Equipos[equipo].Plantilla;
}

// Calls `f(partido, lado)` for every side that team `equipo` plays in a played match.
template <class L, class F>
void PorLadosJugados(L& liga, int numEquipos, int equipo, F&& f) {
  // Only the rounds and matches that a league of numEquipos teams uses are visited. L may be a
  // const Liga, in which case f receives a const match, as GolesEncajados needs.
  for (int r = 0; r < JornadasDe(numEquipos); ++r)
    for (int s = 0; s < numEquipos / 2; ++s) {
      auto& p = liga.Partidos[r][s];
      if (!EsCierto(p.Jugado)) continue;
      for (int lado = 0; lado < 2; ++lado)
        if (p.Equipos[lado] == equipo) f(p, lado);
    }
}

// Same over every match of the grid, played or not.
template <class F>
void PorLadosTodos(Liga& liga, int numEquipos, int equipo, F&& f) {
  // Unplayed matches count here because a change of position alters how a mark is read, and an
  // entry left in the old form would then be misread.
  for (int r = 0; r < JornadasDe(numEquipos); ++r)
    for (int s = 0; s < numEquipos / 2; ++s)
      for (int lado = 0; lado < 2; ++lado)
        if (liga.Partidos[r][s].Equipos[lado] == equipo) f(liga.Partidos[r][s], lado);
}

// A total never goes below 0 nor past what its field holds. Undoing an entry can meet a total
// that is already 0 (a signing who reuses a departed player's shirt number starts at 0).
void Sumar(uint8_t& total, int cantidad) {
  // The sum is made as int and clamped before narrowing: 0 - 1 gives 0, where a plain uint8_t
  // would wrap to 255.
  total = static_cast<uint8_t>(std::clamp(total + cantidad, 0, 255));
}

// `GolesJugador` holds 1000 × own goals + goals: each part is kept from going below 0 (or below
// where a damaged file already left it).
int SumarParte(int parte, int cantidad) {
  // With parte 0 and cantidad -1 the result is 0; with parte already at -3 it stays at -3, neither
  // sinking further nor being repaired.
  return cantidad < 0 ? std::max(parte + cantidad, std::min(parte, 0)) : parte + cantidad;
}
void SumarGoles(int16_t& total, int goles, int propios) {
  // Both parts are changed apart and joined again, so neither borrows from the other: 2005 with
  // one goal more and one own goal less becomes 1000 × 1 + 6 = 1006.
  const int nuevo = kMarcaPropia * SumarParte(GolesPropiosDeMarca(total), propios) +
                    SumarParte(total % kMarcaPropia, goles);
  total = static_cast<int16_t>(std::clamp(nuevo, int{INT16_MIN}, int{INT16_MAX}));
}

// What one line-up entry adds to its player's totals, times `signo` (+1 add, -1 take back).
void AportarEntrada(Jugador& j, const EntradaAlineacion& e, int indice, int signo) {
  const int propios = signo * GolesPropiosDeMarca(e.Marca);
  // The position decides both how Marca is read and which field receives the goals; a goalkeeper's
  // own goals still go to GolesJugador. This is right only while his entries are in the form that
  // matches his position, which the two conversions see to.
  if (EsPortero(j)) {
    SumarGoles(j.GolesJugador, 0, propios);
    Sumar(j.GolesPortero, signo * GolesDeMarca(e.Marca, true));
  } else {
    SumarGoles(j.GolesJugador, signo * GolesDeMarca(e.Marca, false), propios);
  }
  Sumar(j.Jugados, signo);
  // The conditional yields the field itself, not a copy, so Sumar writes into whichever of the two
  // it picks.
  Sumar(EsTitular(indice) ? j.JugadosTitular : j.JugadosSuplente, signo);
  Sumar(j.Amarillas, signo * AmarillasDeTarjeta(e.Tarjeta));
  Sumar(j.Rojas, signo * RojasDeTarjeta(e.Tarjeta));
}

// The squad player named by an entry, or nothing for an empty entry or an unknown number.
const Jugador* JugadorDeEntrada(const Liga& liga, int equipo, const EntradaAlineacion& e) {
  // Number 0 marks an empty entry and must not reach the search, where a player stored with number
  // 0 would match it.
  if (e.Dorsal == 0) return nullptr;
  const int pos = JugadorConDorsal(liga, equipo, e.Dorsal);
  return pos < 0 ? nullptr : &Plantilla(liga, equipo)[pos];
}

Jugador* JugadorDeEntrada(Liga& liga, int equipo, const EntradaAlineacion& e) {
  if (e.Dorsal == 0) return nullptr;
  const int pos = JugadorConDorsal(liga, equipo, e.Dorsal);
  return pos < 0 ? nullptr : &Plantilla(liga, equipo)[pos];
}

bool EntradaDePortero(const Liga& liga, int equipo, const EntradaAlineacion& e) {
  const Jugador* j = JugadorDeEntrada(liga, equipo, e);
  return j != nullptr && EsPortero(*j);
}

// Rebuilds a goalkeeper's mark with a new "not conceded" part, keeping his goals and own goals.
// The entry must already be in the goalkeeper form.
void CambiarNoEncajados(EntradaAlineacion& e, int noEncajados) {
  e.Marca = MarcaPortero(GolesDeMarca(e.Marca, true), GolesPropiosDeMarca(e.Marca), noEncajados);
}

// The gate for single-entry updates: it finds the player by number and passes the entry on only
// when he is contrasted, so totals typed by hand stay as they are.
void AportarSiContrastado(Liga& liga, int equipo, const EntradaAlineacion& e, int indice,
                          int signo) {
  Jugador* j = JugadorDeEntrada(liga, equipo, e);
  if (j != nullptr && EsCierto(j->Contrastado)) AportarEntrada(*j, e, indice, signo);
}

// Side `lado`'s scorer of the goal being taken off, found as the board looks for it: entry by
// entry, a goal of side `lado` before an own goal of the other side. The goal is removed from
// the entry (and from the player's totals when contrasted).
void QuitarGolAlGoleador(Liga& liga, Partido& p, int lado) {
  const int otro = 1 - lado;
  for (int k = 0; k < kEntradasUsadas; ++k) {
    EntradaAlineacion& propia = p.Alineacion[lado][k];
    if (Jugador* j = JugadorDeEntrada(liga, p.Equipos[lado], propia)) {
      const bool portero = EsPortero(*j);
      if (GolesDeMarca(propia.Marca, portero) > 0) {
        // Subtracting one goal in the unit of the player's form leaves the other parts of the mark
        // alone.
        propia.Marca = static_cast<int16_t>(propia.Marca - UnGol(portero));
        if (EsCierto(j->Contrastado)) {
          if (portero)
            Sumar(j->GolesPortero, -1);
          else
            SumarGoles(j->GolesJugador, -1, 0);
        }
        return;
      }
    }
    // Looked at before moving to the next index, so the other side's own goal at entry 2 is taken
    // before a goal of side `lado` at entry 3. If neither side has anything to remove, nothing
    // changes.
    EntradaAlineacion& rival = p.Alineacion[otro][k];
    if (Jugador* j = JugadorDeEntrada(liga, p.Equipos[otro], rival)) {
      if (GolesPropiosDeMarca(rival.Marca) > 0) {
        rival.Marca = static_cast<int16_t>(rival.Marca - kMarcaPropia);
        if (EsCierto(j->Contrastado)) SumarGoles(j->GolesJugador, 0, -1);
        return;
      }
    }
  }
}

}  // namespace

int JugadorConDorsal(const Liga& liga, int equipo, int dorsal) {
  const auto& plantilla = Plantilla(liga, equipo);
  for (int i = 0; i < plantilla.Entradas(); ++i)
    if (plantilla[i].Dorsal == dorsal) return i;
  return -1;
}

int BuscarJugador(const Liga& liga, int equipo, int dorsal) {
  const int pos = JugadorConDorsal(liga, equipo, dorsal);
  return pos < 0 ? 0 : pos;
}

bool DorsalRepetido(const Liga& liga, int equipo, int jugadorEnFicha, int dorsal) {
  const auto& plantilla = Plantilla(liga, equipo);
  // A jugadorEnFicha of -1 equals no index, so for a new player the whole squad is compared.
  for (int i = 0; i < plantilla.Entradas(); ++i)
    if (i != jugadorEnFicha && plantilla[i].Dorsal == dorsal) return true;
  return false;
}

void ContrastarJugador(Liga& liga, int numEquipos, int equipo, int jugador) {
  Jugador& j = Plantilla(liga, equipo)[jugador];
  // Clearing first makes the recount repeatable: a second call gives the same totals instead of
  // doubling them.
  j.GolesJugador = 0;
  j.GolesPortero = j.Jugados = j.JugadosTitular = j.JugadosSuplente = 0;
  j.Amarillas = j.Rojas = 0;
  const uint8_t dorsal = j.Dorsal;
  // AportarEntrada is called directly, past the Contrastado test, so the recount also works for a
  // player who is not marked yet.
  PorLadosJugados(liga, numEquipos, equipo, [&](Partido& p, int lado) {
    for (int k = 0; k < kEntradasUsadas; ++k)
      if (p.Alineacion[lado][k].Dorsal == dorsal) AportarEntrada(j, p.Alineacion[lado][k], k, 1);
  });
}

void ContrastarTodos(Liga& liga, int numEquipos) {
  for (int t = 0; t < numEquipos; ++t)
    for (int i = 0; i < Plantilla(liga, t).Entradas(); ++i) {
      ContrastarJugador(liga, numEquipos, t, i);
      Plantilla(liga, t)[i].Contrastado = kVerdadero;
    }
}

int GolesEncajados(const Liga& liga, int numEquipos, int equipo, int jugador) {
  const uint8_t dorsal = Plantilla(liga, equipo)[jugador].Dorsal;
  int encajados = 0;
  PorLadosJugados(liga, numEquipos, equipo, [&](const Partido& p, int lado) {
    for (int k = 0; k < kEntradasUsadas; ++k)
      if (p.Alineacion[lado][k].Dorsal == dorsal) {
        // If the opponent scored 3 and the entry records 1 as not conceded, this adds 2.
        encajados += EncajadosDeMarca(p.Alineacion[lado][k].Marca, p.Goles[1 - lado]);
        // Leaves only the lambda; the walk goes on with the next match.
        return;  // only his first entry of the match counts
      }
  });
  return encajados;
}

void ConvertirAPortero(Liga& liga, int numEquipos, int equipo, int jugador) {
  Jugador& j = Plantilla(liga, equipo)[jugador];
  // The goals must be taken out before the next statement drops them: 2005 becomes GolesPortero 5
  // and GolesJugador 2000. Demarcacion is not touched; the caller stores the new position
  // afterwards.
  j.GolesPortero = static_cast<uint8_t>(j.GolesJugador % kMarcaPropia);
  j.GolesJugador = static_cast<int16_t>(kMarcaPropia * GolesPropiosDeMarca(j.GolesJugador));
  const uint8_t dorsal = j.Dorsal;
  PorLadosTodos(liga, numEquipos, equipo, [&](Partido& p, int lado) {
    for (int k = 0; k < kEntradasUsadas; ++k) {
      EntradaAlineacion& e = p.Alineacion[lado][k];
      // The mark is read in the outfield form and written in the goalkeeper form, with nothing
      // recorded as not conceded. It must therefore run once per change of position, since a
      // second pass would read the new form as the old one.
      if (e.Dorsal == dorsal)
        e.Marca = MarcaPortero(GolesDeMarca(e.Marca, false), GolesPropiosDeMarca(e.Marca), 0);
    }
  });
}

void ConvertirDePortero(Liga& liga, int numEquipos, int equipo, int jugador) {
  Jugador& j = Plantilla(liga, equipo)[jugador];
  // Own goals 2000 and GolesPortero 5 join again as 2005. Any goals beside the own goals in
  // GolesJugador are left out, as a goalkeeper's goals are counted in GolesPortero.
  j.GolesJugador =
      static_cast<int16_t>(kMarcaPropia * GolesPropiosDeMarca(j.GolesJugador) + j.GolesPortero);
  j.GolesPortero = 0;
  const uint8_t dorsal = j.Dorsal;
  PorLadosTodos(liga, numEquipos, equipo, [&](Partido& p, int lado) {
    for (int k = 0; k < kEntradasUsadas; ++k) {
      EntradaAlineacion& e = p.Alineacion[lado][k];
      // The outfield form has no place for goals not conceded, so that part of the mark is lost
      // here.
      if (e.Dorsal == dorsal)
        e.Marca = MarcaJugador(GolesDeMarca(e.Marca, true), GolesPropiosDeMarca(e.Marca));
    }
  });
}

void SumarEntrada(Liga& liga, int equipo, const EntradaAlineacion& entrada, int indice) {
  AportarSiContrastado(liga, equipo, entrada, indice, 1);
}

void DeshacerEntrada(Liga& liga, int equipo, const EntradaAlineacion& entrada, int indice) {
  AportarSiContrastado(liga, equipo, entrada, indice, -1);
}

void ActualizarContrastados(Liga& liga, const Partido& inicial, const Partido& editado) {
  for (int k = 0; k < kEntradasUsadas; ++k)
    for (int lado = 0; lado < 2; ++lado) {
      // Each copy is used with its own teams and line-up but the same index k, because the index
      // decides whether an appearance counts as a start or as a substitution. Both calls look the
      // player up in the squad as it is now, not as it was when the sheet opened.
      DeshacerEntrada(liga, inicial.Equipos[lado], inicial.Alineacion[lado][k], k);
      SumarEntrada(liga, editado.Equipos[lado], editado.Alineacion[lado][k], k);
    }
}

std::vector<int> EntradasDePortero(const Liga& liga, const Partido& p, int lado) {
  std::vector<int> entradas;
  for (int k = 0; k < kEntradasUsadas; ++k)
    if (EntradaDePortero(liga, p.Equipos[lado], p.Alineacion[lado][k])) entradas.push_back(k);
  return entradas;
}

std::optional<PreguntaEncajados> PreguntaGolesEncajados(const Liga& liga, const Partido& p,
                                                        int lado) {
  const std::vector<int> porteros = EntradasDePortero(liga, p, lado);
  // Fewer than two goalkeepers leave nothing to share out, so there is no question.
  if (porteros.size() < 2) return std::nullopt;
  const EntradaAlineacion& e = p.Alineacion[lado][porteros[0]];
  // The pointer cannot be null: EntradasDePortero lists only entries whose player was found in the
  // squad.
  const Jugador& j = *JugadorDeEntrada(liga, p.Equipos[lado], e);
  PreguntaEncajados pregunta;
  pregunta.entrada = porteros[0];
  pregunta.porDefecto = EncajadosDeMarca(e.Marca, p.Goles[1 - lado]);
  pregunta.texto = "Cuantos Goles encajó el Portero Nº " + std::to_string(e.Dorsal) + " " +
                   Utf8DesdeCp1252(j.Apodo.Texto()) + " del Equipo " +
                   Utf8DesdeCp1252(liga.NombresCortos[p.Equipos[lado]].Crudo());
  return pregunta;
}

void RepartirGolesEncajados(const Liga& liga, Partido& p, int lado, std::optional<int> respuesta) {
  // Asked before the marks are cleared, because the default answer is worked out from the first
  // goalkeeper's old mark.
  const std::optional<PreguntaEncajados> pregunta = PreguntaGolesEncajados(liga, p, lado);
  const std::vector<int> porteros = EntradasDePortero(liga, p, lado);
  for (int k : porteros) CambiarNoEncajados(p.Alineacion[lado][k], 0);
  if (!pregunta) return;  // a lone goalkeeper concedes all the opponent's goals
  const int golesRival = p.Goles[1 - lado];
  int encajados = respuesta.value_or(pregunta->porDefecto);
  if (encajados < 0 || encajados > golesRival) encajados = 0;
  // Marks store what was not conceded, so the shares are crossed. With 3 goals against and an
  // answer of 1, the first gets 2 and so concedes 1, while the second gets 1 and concedes 2.
  CambiarNoEncajados(p.Alineacion[lado][porteros[0]], golesRival - encajados);
  CambiarNoEncajados(p.Alineacion[lado][porteros[1]], encajados);
}

void AnotarGolEnAlineacion(const Liga& liga, Partido& p, int lado) {
  const int otro = 1 - lado;
  const std::vector<int> porteros = EntradasDePortero(liga, p, otro);
  if (porteros.size() > 1) {
    EntradaAlineacion& e = p.Alineacion[otro][porteros[0]];
    // The "not conceded" count is the lowest part of a goalkeeper's mark, so adding 1 raises it
    // alone.
    e.Marca = static_cast<int16_t>(e.Marca + 1);
  }
}

void QuitarGolDeAlineacion(Liga& liga, Partido& p, int lado) {
  QuitarGolAlGoleador(liga, p, lado);
  const int otro = 1 - lado;
  // Only one goalkeeper gives up a goal. When no mark has such a part, the lowered score is enough
  // and no entry changes.
  for (int k : EntradasDePortero(liga, p, otro)) {
    EntradaAlineacion& e = p.Alineacion[otro][k];
    if (NoEncajadosDeMarca(e.Marca) > 0) {
      e.Marca = static_cast<int16_t>(e.Marca - 1);
      return;
    }
  }
}

void EliminarResultado(Liga& liga, Partido& p) {
  for (int lado = 0; lado < 2; ++lado) {
    p.Goles[lado] = 0;
    for (int k = 0; k < kEntradasUsadas; ++k) {
      // Must come before the entry is cleared, since the shirt number and mark are what tells
      // whose totals to reduce and by how much.
      DeshacerEntrada(liga, p.Equipos[lado], p.Alineacion[lado][k], k);
      p.Alineacion[lado][k] = EntradaAlineacion{};
    }
  }
  p.Jugado = kFalso;
}

}  // namespace tornelo
