/*
 * Builds the league's JSON from the inside out: small converters for players, tactics, teams,
 * matches and referees feed LigaComoJson, which assembles the document. The ordered type keeps
 * insertion order, so the order of the initialisers below is the order of the output. Texts are
 * converted from Windows-1252 to UTF-8 on the way, because the JSON library refuses to serialise
 * invalid UTF-8. Lists share one helper that takes the converter for their element type.
 */
#include "app/cli/LigaJson.h"

#include "people/HojaPartido.h"

namespace tornelo::cli {
namespace {

using Json = nlohmann::ordered_json;

// A Windows-1252 ñ is the single byte F1 and leaves here as the two bytes C3 B1.
template <std::size_t N>
std::string Texto(const TextoFijo<N>& t) {
  return Utf8DesdeCp1252(t.Texto());
}
std::string Texto(const std::string& s) {
  return Utf8DesdeCp1252(s);
}

template <class T, class F>
Json Entradas(const Lista<T>& lista, F convertir) {
  // Starts as an explicit array because a default Json is null: an empty list must come out as [].
  Json arr = Json::array();
  // The bound is Entradas(), the count of real entries, which is what keeps the spare element out.
  for (int i = 0; i < lista.Entradas(); ++i) arr.push_back(convertir(lista[i]));
  return arr;
}

Json JugadorJson(const Jugador& j) {
  // The library reads nested braces as an object only when each element is a pair that starts with
  // a string; one entry of another shape would turn the whole value into an array.
  return Json{{"Dorsal", j.Dorsal},
              {"Nombre", Texto(j.Nombre)},
              {"Apodo", Texto(j.Apodo)},
              {"Nacimiento", j.Nacimiento},
              {"Demarcacion", j.Demarcacion},
              {"Foto", Texto(j.Foto)},
              {"Contrastado", j.Contrastado},
              {"Amarillas", j.Amarillas},
              {"Rojas", j.Rojas},
              {"GolesPortero", j.GolesPortero},
              {"GolesJugador", j.GolesJugador},
              {"JugadosTitular", j.JugadosTitular},
              {"JugadosSuplente", j.JugadosSuplente},
              {"Jugados", j.Jugados},
              {"Nacionalidad", j.Nacionalidad},
              {"FinContrato", j.FinContrato},
              {"Clausula", j.Clausula},
              {"Notas", Texto(j.Notas)},
              {"Altura", j.Altura},
              {"Ficha", j.Ficha}};
}

Json TacticaJson(const Tactica& t) {
  return Json{{"Lineas", t.Lineas}, {"Nombre", Texto(t.Nombre)}};
}

Json EquipoJson(const Equipo& e) {
  // NumTacticas is written as stored, not counted from the list. A present but empty tactics list
  // gives [], distinct from the null of an absent one; Json(nullptr) also gives both arms of the
  // conditional the same type.
  return Json{{"Presidente", Texto(e.Presidente)},
              {"Entrenador", Texto(e.Entrenador)},
              {"Estadio", Texto(e.Estadio)},
              {"FotoPresidente", Texto(e.FotoPresidente)},
              {"FotoEntrenador", Texto(e.FotoEntrenador)},
              {"FotoEstadio", Texto(e.FotoEstadio)},
              {"Escudo", Texto(e.Escudo)},
              {"Memo", Texto(e.Memo)},
              {"PuntosSancion", e.PuntosSancion},
              {"Socios", e.Socios},
              {"Clasificado", e.Clasificado},
              {"Plantilla", Entradas(e.Plantilla, JugadorJson)},
              {"NumTacticas", e.NumTacticas},
              {"Tacticas", e.Tacticas.presente ? Entradas(e.Tacticas, TacticaJson) : Json(nullptr)},
              {"Ciudad", Texto(e.Ciudad)},
              {"AnioFundacion", e.AnioFundacion},
              {"Aforo", e.Aforo}};
}

Json PartidoJson(const Partido& p) {
  // Unpacked from the stored bytes, before any conversion: turning the text into UTF-8 first would
  // change position bytes above 7F.
  const ComentarioYPosiciones c = DesempaquetarComentario(p.ComentarioArbitral);
  Json alineacion = Json::array();
  // The line-up keeps its two levels, an outer array of lines and an inner array of entries, so an
  // entry's place in the output is its place in the match.
  for (const auto& linea : p.Alineacion) {
    Json entradas = Json::array();
    for (const auto& e : linea)
      entradas.push_back(Json{{"Dorsal", e.Dorsal}, {"Tarjeta", e.Tarjeta}, {"Marca", e.Marca}});
    alineacion.push_back(entradas);
  }
  return Json{{"Jugado", p.Jugado},
              {"Equipos", p.Equipos},
              {"Goles", p.Goles},
              {"Alineacion", alineacion},
              {"Tactica", p.Tactica},
              {"Fecha", p.Fecha},
              {"Notas", Texto(p.Notas)},
              {"Asistencia", p.Asistencia},
              {"Arbitro", p.Arbitro},
              {"ComentarioArbitral", Texto(p.ComentarioArbitral)},
              // The stored comment ends in a block of pitch positions, one byte per coordinate,
              // that the text above cannot show: both parts, decoded.
              {"Comentario", Texto(c.comentario)},
              {"PosicionesCampo", c.posiciones}};
}

Json ArbitroJson(const Arbitro& a) {
  // The code and the name come from accessors rather than straight from fields, unlike the three
  // reserved values that follow.
  return Json{{"Codigo", a.Codigo()},
              {"Nombre", Utf8DesdeCp1252(a.NombreVisible())},
              {"Reservado1", Texto(a.Reservado1)},
              {"Reservado2", Texto(a.Reservado2)},
              {"Reservado3", a.Reservado3}};
}

template <std::size_t N>
Json Nombres(const Lista<TextoFijo<N>>& lista) {
  // The lambda is needed because Texto is overloaded, and its bare name could not be deduced as
  // the converter's type.
  return Entradas(lista, [](const TextoFijo<N>& t) { return Texto(t); });
}

}  // namespace

Json LigaComoJson(const EstadoLiga& estado) {
  const Liga& l = estado.liga;
  Json partidos = Json::array();
  // The loops stop at the league's own counts, not at the size of the storage. With 20 teams, 20 /
  // 2 = 10, so each round holds slots 0 to 9; with no rounds, Partidos is [].
  for (int r = 0; r < estado.NumJornadas; ++r) {
    Json ronda = Json::array();
    for (int s = 0; s < estado.NumEquipos / 2; ++s) ronda.push_back(PartidoJson(l.Partidos[r][s]));
    partidos.push_back(ronda);
  }
  Json liga{{"JornadaGuardada", l.JornadaGuardada},
            {"PuntosVictoria", l.PuntosVictoria},
            {"MostrarEstJornada", l.MostrarEstJornada},
            {"Particulares", l.Particulares},
            {"VerificarCambios", l.VerificarCambios},
            {"ZonaCopaEuropa", l.ZonaCopaEuropa},
            {"ZonaUEFA", l.ZonaUEFA},
            {"ZonaPromocion", l.ZonaPromocion},
            {"ZonaDescenso", l.ZonaDescenso},
            {"ZonaAscenso", l.ZonaAscenso},
            {"CopaEuropaDesde", l.CopaEuropaDesde},
            {"CopaEuropaHasta", l.CopaEuropaHasta},
            {"UEFADesde", l.UEFADesde},
            {"UEFAHasta", l.UEFAHasta},
            {"PromocionDesde", l.PromocionDesde},
            {"PromocionHasta", l.PromocionHasta},
            {"DescensoDesde", l.DescensoDesde},
            {"DescensoHasta", l.DescensoHasta},
            {"AscensoDesde", l.AscensoDesde},
            {"AscensoHasta", l.AscensoHasta},
            {"ParticularesCompletos", l.ParticularesCompletos},
            {"MostrarZonas", l.MostrarZonas},
            {"Flechas", l.Flechas},
            {"ActualizarEvolucion", l.ActualizarEvolucion},
            {"Nombres", Nombres(l.Nombres)},
            {"NombresCortos", Nombres(l.NombresCortos)},
            {"Partidos", partidos},
            {"Equipos", Entradas(l.Equipos, EquipoJson)},
            {"Arbitros", Entradas(l.Arbitros, ArbitroJson)}};
  // The two counts stay beside Liga, as they do in the state, and give a reader the dimensions of
  // Partidos: NumJornadas rounds of NumEquipos / 2 matches.
  return Json{{"VersionFichero", estado.VersionFichero},
              {"NumEquipos", estado.NumEquipos},
              {"NumJornadas", estado.NumJornadas},
              {"Liga", liga}};
}

}  // namespace tornelo::cli
