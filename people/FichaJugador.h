// The player card without its window: what the boxes show for a player, the refusals of
// "Aceptar", and the save with its renumbering and goalkeeper conversions. Texts are UTF-8 as
// the boxes hold them; the model keeps Windows-1252.
#pragma once

#include <optional>
#include <string>

#include "league/Liga.h"

namespace tornelo {

// Who opened the card.
enum class OrigenFicha {
  Plantilla = 0,         // the squad window
  PartidoExistente = 1,  // the match sheet, Ctrl + click on a line-up name
  PartidoNuevo = 2,      // the match sheet's "  (Nuevo Jugador)" for a line-up entry
  Estadisticas = 5,      // the player statistics lists
};

// The boxes of the card.
struct CamposFicha {
  std::string Dorsal, Nombre, Apodo, Nacimiento, Altura, Contrato, Clausula, Ficha;
  int Nacionalidad = 0;
  int Demarcacion = 2;
  bool Contrastado = true;
  std::string Jugados = "0", Goles = "0", GolesPP = "0", Amarillas = "0", Rojas = "0";
  int ContadorPortero = 0;  // no box: what a save with the contrast box clear stores as goals
                            // scored by a goalkeeper
  std::string Notas;        // lines end in "\n"
  std::string Foto;         // `FotoEnEdicion`
  bool operator==(const CamposFicha&) const = default;
};

// The pitch picture of a position (resources of the windows).
std::string ImagenDemarcacion(int demarcacion);

// A new player: position "Medio", contrasted, totals "0", everything else empty.
CamposFicha CamposNuevoJugador();

// Player `jugador` of team `equipo` as the card shows him. Goals: a contrasted goalkeeper's goals
// conceded, otherwise `GolesJugador` mod 1000.
CamposFicha CamposDeJugador(const Liga& liga, int numEquipos, int equipo, int jugador);

// A player file loaded into a new player's card: his data with the contrast box clear, his
// totals editable and the goalkeeper counter from the file.
CamposFicha CamposDeFichero(const Jugador& leido);

// The contrast box ticked on the card of stored player `jugador`: he is recounted from the
// played matches at once (the model changes; "Cancelar" puts `guardado` back) and the totals,
// the shirt number and the goals (a goalkeeper by the position chosen on the card) follow.
void ContrastarEnFicha(Liga& liga, int numEquipos, int equipo, int jugador, CamposFicha& campos);

// The match sheet open beneath the card (origins 1 and 2), which a save writes into.
struct HojaAbierta {
  Partido* PartidoEnEdicion = nullptr;
  Partido* PartidoInicial = nullptr;
  int Jornada = 0;  // grid round and slot of the open match
  int Hueco = 0;
  int Lado = 0;     // `LadoEnEdicion`
  int Entrada = 0;  // line-up entry the new player goes into (origin 2)
};

struct Ficha {
  int equipo = 0;
  int jugador = -1;  // `JugadorEnFicha`: -1 for a new player
  OrigenFicha origen = OrigenFicha::Plantilla;
  bool listaDeTodos = true;  // origin 5: the statistics list shows every player
  HojaAbierta hoja;
};

// Why "Aceptar" refuses, in the order it tests; nothing when the card may be saved. None of
// these changes anything.
std::optional<std::string> RechazoFicha(const Liga& liga, const Ficha& ficha,
                                        const CamposFicha& campos);

inline constexpr const char* kNoSePudoGuardarJugador = "No se pudo guardar";

// The record the boxes describe (totals aside).
Jugador RegistroDeCampos(const CamposFicha& campos);

// "Aceptar" after RechazoFicha said nothing: builds the record, converts an existing player
// into or out of goalkeeper (squad and statistics origins), takes the totals from the stored
// player (contrasted) or the boxes (typed by hand), stores a new player at the end of the squad
// or replaces the stored one, renumbering his line-up entries when the shirt number changed.
// The position of the player in the squad, or kNoSePudoGuardarJugador when the squad is full.
struct ResultadoFicha {
  int jugador = -1;
  std::optional<std::string> error;
};
ResultadoFicha AceptarFicha(EstadoLiga& estado, Ficha& ficha, const CamposFicha& campos);

// In every played match where team `equipo` plays, its first line-up entry with shirt number
// `viejo` takes `nuevo`.
void RenumerarJugador(Liga& liga, int numEquipos, int equipo, int viejo, int nuevo);

}  // namespace tornelo
