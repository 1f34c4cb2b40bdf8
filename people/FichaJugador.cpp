/*
 * Turns a player record into the texts of his card and an accepted card back into a record.
 * RechazoFicha only checks; AceptarFicha does not call it, so the caller must do so first.
 * Acceptance builds a fresh record from the boxes, gives it totals from the old record or from the
 * boxes, and replaces the stored one. Changes of position or shirt number also rewrite line-up
 * entries in the grid, and an open match sheet is brought into line.
 */
#include "people/FichaJugador.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "people/Contraste.h"
#include "people/Marca.h"
#include "people/TextoTecleado.h"

namespace tornelo {
namespace {

// Goals share `GolesJugador` with the own goals, which count in thousands, so a 1000th goal would
// read as an own goal.
constexpr int kMaxGolesCaja = 999;
// `GolesJugador` is 16-bit: 32 own goals (32 × 1000 + 999) is the most it holds.
constexpr int kMaxPropiasCaja = 32;

std::string Numero(int valor) {
  return std::to_string(valor);
}
// A number shown only when `mostrar`; otherwise the box stays empty.
std::string NumeroSi(int valor, bool mostrar) {
  return mostrar ? Numero(valor) : std::string();
}
std::string Utf8(const std::string& cp1252) {
  return Utf8DesdeCp1252(cp1252);
}
std::string Cp(const std::string& utf8) {
  return Cp1252DesdeUtf8(utf8);
}
// Brings an index outside 0 to n - 1 to 0, so an unknown position from a record or a card becomes
// the first one.
int DentroDe(int valor, int n) {
  return valor >= 0 && valor < n ? valor : 0;
}

// The totals boxes from a record: goals as the card shows them for a goalkeeper or not.
void TotalesDe(const Jugador& j, int goles, CamposFicha& c) {
  c.Jugados = Numero(j.Jugados);
  c.Goles = Numero(goles);
  c.GolesPP = Numero(GolesPropiosDeMarca(j.GolesJugador));
  c.Amarillas = Numero(j.Amarillas);
  c.Rojas = Numero(j.Rojas);
}

// The personal boxes from a record; `vacioBajoUno` empties the numbers below 1 (a loaded file),
// otherwise only those that are 0.
void PersonalesDe(const Jugador& j, bool vacioBajoUno, CamposFicha& c) {
  // A value of -5 is shown when it comes from the league's record but left blank when it comes
  // from a file; 0 is blank in both.
  auto mostrar = [vacioBajoUno](int v) { return vacioBajoUno ? v >= 1 : v != 0; };
  c.Dorsal = Numero(j.Dorsal);
  c.Nombre = Utf8(j.Nombre.Texto());
  c.Apodo = Utf8(j.Apodo.Texto());
  c.Nacimiento = NumeroSi(j.Nacimiento, mostrar(j.Nacimiento));
  c.Altura = NumeroSi(j.Altura, j.Altura != 0);
  c.Clausula = NumeroSi(j.Clausula, mostrar(j.Clausula));
  c.Ficha = NumeroSi(j.Ficha, mostrar(j.Ficha));
  c.Contrato = NumeroSi(j.FinContrato, mostrar(j.FinContrato));
  c.Notas = SaltosDeCaja(Recortar(Utf8(j.Notas)));
  c.Demarcacion = DentroDe(j.Demarcacion, kDemarcaciones);
  c.Nacionalidad = ClaseNacionalidad(j.Nacionalidad);
  // Carried along as a number so that TotalesDeCajas can put it back in `GolesPortero` on
  // acceptance.
  c.ContadorPortero = j.GolesPortero;
  c.Foto = Recortar(Utf8(j.Foto.Texto()));
}

// `Contrastado` is not among the copied fields; the caller sets it.
void CopiarTotales(const Jugador& de, Jugador& a) {
  a.GolesJugador = de.GolesJugador;
  a.Jugados = de.Jugados;
  a.JugadosTitular = de.JugadosTitular;
  a.JugadosSuplente = de.JugadosSuplente;
  a.Amarillas = de.Amarillas;
  a.Rojas = de.Rojas;
  a.GolesPortero = de.GolesPortero;
}

// Totals typed by hand: the record is marked as not contrasted, so line-up changes leave it alone
// from then on.
void TotalesDeCajas(const CamposFicha& c, Jugador& j) {
  j.Contrastado = kFalso;
  const int goles = static_cast<int>(EnteroCaja(c.Goles, 0, kMaxGolesCaja));
  const int propias = static_cast<int>(EnteroCaja(c.GolesPP, 0, kMaxPropiasCaja));
  // 5 goals and 2 own goals are stored as 2005.
  j.GolesJugador = MarcaJugador(goles, propias);
  j.Jugados = static_cast<uint8_t>(EnteroCaja(c.Jugados, 0, 255));
  j.Amarillas = static_cast<uint8_t>(EnteroCaja(c.Amarillas, 0, 255));
  j.Rojas = static_cast<uint8_t>(EnteroCaja(c.Rojas, 0, 255));
  j.GolesPortero = static_cast<uint8_t>(std::clamp(c.ContadorPortero, 0, 255));
  // The card holds only the total of matches, so the division into starts and substitutions is not
  // known.
  j.JugadosTitular = j.JugadosSuplente = 0;
}

// True for cards opened from a match sheet. There RechazoFicha refuses a change to or from
// goalkeeper, and AceptarFicha skips the conversion.
bool GuardaCambioDePortero(OrigenFicha origen) {
  return origen == OrigenFicha::PartidoExistente || origen == OrigenFicha::PartidoNuevo;
}

// The open match sheet follows a renumbering: its copy of the match as stored is read again
// and the edited line-up's entries take the new number.
void RenumerarEnHoja(const Liga& liga, HojaAbierta& hoja, int viejo, int nuevo) {
  if (!hoja.PartidoEnEdicion) return;
  // Needs the grid to be renumbered already. A copy still holding the old number would later find
  // no player to take the old contribution from when the sheet is accepted.
  if (hoja.PartidoInicial) *hoja.PartidoInicial = liga.Partidos[hoja.Jornada][hoja.Hueco];
  for (int k = 0; k < kEntradasUsadas; ++k) {
    EntradaAlineacion& e = hoja.PartidoEnEdicion->Alineacion[hoja.Lado][k];
    if (e.Dorsal == viejo) e.Dorsal = static_cast<uint8_t>(nuevo);
  }
}

ResultadoFicha GuardarNuevo(EstadoLiga& estado, Ficha& ficha, Jugador nuevo) {
  Lista<Jugador>& plantilla = estado.liga.Equipos[ficha.equipo].Plantilla;
  // Checked before adding, so a full squad stays as it was and the card still counts as new.
  if (plantilla.Entradas() >= kMaxJugadores) return {-1, kNoSePudoGuardarJugador};
  plantilla.Agregar(nuevo);
  // From here on the card refers to a stored player, so accepting it again edits him instead of
  // adding another.
  ficha.jugador = plantilla.Entradas() - 1;
  // A player created from a match sheet goes straight into the line-up entry he was created for,
  // replacing what it held, with no goals or cards.
  if (ficha.origen == OrigenFicha::PartidoNuevo && ficha.hoja.PartidoEnEdicion)
    ficha.hoja.PartidoEnEdicion->Alineacion[ficha.hoja.Lado][ficha.hoja.Entrada] = {nuevo.Dorsal, 0,
                                                                                    0};
  return {ficha.jugador, std::nullopt};
}

}  // namespace

std::string ImagenDemarcacion(int demarcacion) {
  // One picture for each position, shared by the plain and the central forms of a line.
  switch (demarcacion) {
    case 4:
      demarcacion = 1;
      break;
    case 9:
      demarcacion = 2;
      break;
    case 17:
      demarcacion = 3;
      break;
    // Positions in range that are not listed keep their own number; a value out of range takes
    // picture 2. Position 4, for example, gives demarcacion1.svg.
    default:
      if (demarcacion < 0 || demarcacion >= kDemarcaciones) demarcacion = 2;
  }
  return ":/equipo/demarcacion" + std::to_string(demarcacion) + ".svg";
}

CamposFicha CamposNuevoJugador() {
  return CamposFicha{};
}

CamposFicha CamposDeJugador(const Liga& liga, int numEquipos, int equipo, int jugador) {
  const Jugador& j = liga.Equipos[equipo].Plantilla[jugador];
  CamposFicha c;
  PersonalesDe(j, false, c);
  c.Contrastado = EsCierto(j.Contrastado);
  // Only a contrasted goalkeeper shows goals conceded, which are worked out from the matches.
  // Others show the goals part of `GolesJugador`, such as 5 for 2005.
  const bool encajados = c.Contrastado && EsPortero(j);
  TotalesDe(
      j,
      encajados ? GolesEncajados(liga, numEquipos, equipo, jugador) : j.GolesJugador % kMarcaPropia,
      c);
  return c;
}

CamposFicha CamposDeFichero(const Jugador& leido) {
  CamposFicha c;
  PersonalesDe(leido, true, c);
  // Totals from a file do not come from this league's matches, so they enter as if typed by hand.
  c.Contrastado = false;
  TotalesDe(leido, leido.GolesJugador % kMarcaPropia, c);
  return c;
}

void ContrastarEnFicha(Liga& liga, int numEquipos, int equipo, int jugador, CamposFicha& campos) {
  // Writes the new totals into the stored record at once, without waiting for the card to be
  // accepted.
  ContrastarJugador(liga, numEquipos, equipo, jugador);
  const Jugador& j = liga.Equipos[equipo].Plantilla[jugador];
  // Taken from the card and not from the record, so a position just chosen but not yet accepted
  // already decides which goals are shown.
  const bool portero = campos.Demarcacion == kPosicionPortero;
  TotalesDe(
      j,
      portero ? GolesEncajados(liga, numEquipos, equipo, jugador) : j.GolesJugador % kMarcaPropia,
      campos);
  // The recount went by the stored number, so the box returns to it, dropping any number typed but
  // not accepted.
  campos.Dorsal = Numero(j.Dorsal);
}

std::optional<std::string> RechazoFicha(const Liga& liga, const Ficha& ficha,
                                        const CamposFicha& campos) {
  if (ficha.origen == OrigenFicha::Estadisticas && !ficha.listaDeTodos)
    return "Imposible modificar datos en esta zona de la Aplicación";
  // Rounded before the test: a shirt number that would be stored as 0 is no number at all.
  const int64_t dorsal = EnteroCaja(campos.Dorsal, -1, 256);
  if (dorsal <= 0 || dorsal > 255) return "Valor no Válido de Dorsal";
  if (DorsalRepetido(liga, ficha.equipo, ficha.jugador, static_cast<int>(dorsal)))
    return "Valor no válido de Dorsal";
  // A new player has no earlier position to compare with.
  if (ficha.jugador >= 0 && GuardaCambioDePortero(ficha.origen)) {
    const bool eraPortero = EsPortero(liga.Equipos[ficha.equipo].Plantilla[ficha.jugador]);
    const bool seraPortero = campos.Demarcacion == kPosicionPortero;
    if (!eraPortero && seraPortero)
      return "Imposible Cambiar a Portero de otra Demarcación en esta zona de la Aplicación";
    if (eraPortero && !seraPortero)
      return "Imposible Cambiar de Portero a otra Demarcación en esta zona de la Aplicación";
  }
  return std::nullopt;
}

// Fills the personal data only. Totals and `Contrastado` are left for the caller to settle.
Jugador RegistroDeCampos(const CamposFicha& c) {
  constexpr int64_t kMax16 = std::numeric_limits<int16_t>::max();
  constexpr int64_t kMax32 = std::numeric_limits<int32_t>::max();
  Jugador j;
  j.Dorsal = static_cast<uint8_t>(EnteroCaja(c.Dorsal, 0, 255));
  const std::string nombre = Cp(Recortar(c.Nombre));
  j.Nombre.Asignar(nombre);
  const std::string apodo = Cp(Recortar(c.Apodo));
  // Without a nickname, one is made from the name; a typed one is kept in upper case.
  j.Apodo.Asignar(apodo.empty() ? NombreCorto(nombre) : MayusculasCp1252(apodo));
  j.Demarcacion = static_cast<uint8_t>(DentroDe(c.Demarcacion, kDemarcaciones));
  j.Nacionalidad = static_cast<uint8_t>(ClaseNacionalidad(c.Nacionalidad));
  j.Nacimiento = static_cast<int16_t>(EnteroCaja(c.Nacimiento, 0, kMax16));
  j.Clausula = static_cast<int32_t>(EnteroCaja(c.Clausula, 0, kMax32));
  j.FinContrato = static_cast<int16_t>(EnteroCaja(c.Contrato, 0, kMax16));
  j.Ficha = static_cast<int16_t>(EnteroCaja(c.Ficha, 0, kMax16));
  const int64_t altura = EnteroCaja(c.Altura, 0, 255);
  // 255 is what an oversized height is held to, so it is treated as not valid: 254 is stored,
  // while 255 and 300 become 0.
  j.Altura = static_cast<uint8_t>(!Recortar(c.Altura).empty() && altura < 255 ? altura : 0);
  j.Notas = Cp(Recortar(SaltosAlmacenados(c.Notas)));
  j.Foto.Asignar(Cp(Recortar(c.Foto)));
  return j;
}

ResultadoFicha AceptarFicha(EstadoLiga& estado, Ficha& ficha, const CamposFicha& campos) {
  Liga& liga = estado.liga;
  Jugador nuevo = RegistroDeCampos(campos);
  if (ficha.jugador < 0) {
    if (campos.Contrastado)
      nuevo.Contrastado = kVerdadero;  // no matches yet: every total starts at 0
    else
      TotalesDeCajas(campos, nuevo);
    return GuardarNuevo(estado, ficha, nuevo);
  }
  Jugador& guardado = liga.Equipos[ficha.equipo].Plantilla[ficha.jugador];
  if (!GuardaCambioDePortero(ficha.origen)) {
    // Done while the stored record still has its old number and totals: the conversion finds the
    // player's entries by that number and moves his goals in place, ready to be copied below.
    if (!EsPortero(guardado) && EsPortero(nuevo))
      ConvertirAPortero(liga, estado.NumEquipos, ficha.equipo, ficha.jugador);
    else if (EsPortero(guardado) && !EsPortero(nuevo))
      ConvertirDePortero(liga, estado.NumEquipos, ficha.equipo, ficha.jugador);
  }
  if (campos.Contrastado) {
    nuevo.Contrastado = kVerdadero;
    // The recounted totals win over the boxes. After a change to goalkeeper, a record of 2005 has
    // already become 2000 with 5 in `GolesPortero`, and that is what is copied.
    CopiarTotales(guardado, nuevo);
  } else {
    TotalesDeCajas(campos, nuevo);
  }
  // Kept aside because the record is about to be replaced.
  const int viejo = guardado.Dorsal;
  if (nuevo.Dorsal != viejo) {
    // The grid comes first, since RenumerarEnHoja reads the stored match again from it.
    RenumerarJugador(liga, estado.NumEquipos, ficha.equipo, viejo, nuevo.Dorsal);
    if (ficha.origen == OrigenFicha::PartidoExistente)
      RenumerarEnHoja(liga, ficha.hoja, viejo, nuevo.Dorsal);
  }
  guardado = nuevo;
  return {ficha.jugador, std::nullopt};
}

// Changes the number in played matches only. The new number must be free in the squad, as
// RechazoFicha checks; otherwise the entries of two players could no longer be told apart.
void RenumerarJugador(Liga& liga, int numEquipos, int equipo, int viejo, int nuevo) {
  for (int r = 0; r < JornadasDe(numEquipos); ++r)
    for (int s = 0; s < numEquipos / 2; ++s) {
      Partido& p = liga.Partidos[r][s];
      if (!EsCierto(p.Jugado)) continue;
      for (int lado = 0; lado < 2; ++lado) {
        if (p.Equipos[lado] != equipo) continue;
        for (int k = 0; k < kEntradasUsadas; ++k)
          if (p.Alineacion[lado][k].Dorsal == viejo) {
            p.Alineacion[lado][k].Dorsal = static_cast<uint8_t>(nuevo);
            // At most one entry for each side changes, the first with the old number.
            break;
          }
      }
    }
}

}  // namespace tornelo
