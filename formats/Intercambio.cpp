/*
 * Turns one team or one player into a self-contained block of bytes and back, and moves such
 * blocks to and from disk. The byte functions settle the layout: the league file's own record and,
 * for a team, its two name fields behind it. The file functions wrap them with stream handling, so
 * a change of layout has to be made in the matching pair of byte functions. The bulk exports first
 * secure their folder, then build a name and a block per entry and count the writes that
 * succeeded. Failures travel up as false or an empty optional, and no state is kept between calls.
 */
#include "formats/Intercambio.h"

#include <fstream>
#include <iterator>

#include "formats/RegistrosFichero.h"
#include "league/NombresFichero.h"
#include "league/Texto.h"

namespace tornelo {

namespace fs = std::filesystem;

namespace {

bool EscribirBytes(const fs::path& ruta, const std::vector<uint8_t>& datos) {
  std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
  if (!f) return false;
  f.write(reinterpret_cast<const char*>(datos.data()), static_cast<std::streamsize>(datos.size()));
  // Output is buffered, so a full disk may show up only when the last bytes are flushed. Closing
  // before the test lets fail() cover that flush too.
  f.close();
  return !f.fail();
}

std::optional<std::vector<uint8_t>> LeerBytes(const fs::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  if (!f) return std::nullopt;
  std::vector<uint8_t> datos{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  if (f.bad()) return std::nullopt;
  return datos;
}

// Takes N bytes off the front of `datos` and moves the view past them, so successive calls read
// successive fields. When fewer than N bytes are left, neither argument is touched.
template <std::size_t N>
bool TomarTexto(std::span<const uint8_t>& datos, TextoFijo<N>& texto) {
  if (datos.size() < N) return false;
  std::copy_n(datos.begin(), N, texto.bytes.begin());
  datos = datos.subspan(N);
  return true;
}

// Writes into `carpeta` under a name built from user text, only when the name is safe: the
// file never lands outside the folder.
bool EscribirEn(const fs::path& carpeta, const std::string& nombreUtf8,
                const std::vector<uint8_t>& datos) {
  if (!NombreFicheroSeguro(nombreUtf8)) return false;
  return EscribirBytes(RutaEn(carpeta, nombreUtf8), datos);
}

}  // namespace

std::vector<uint8_t> BytesFicheroEquipo(const Liga& liga, int t) {
  std::vector<uint8_t> datos;
  AnadirEquipo(datos, liga.Equipos[t]);
  const auto& nombre = liga.Nombres[t].bytes;
  const auto& corto = liga.NombresCortos[t].bytes;
  // Both name fields go in at their full fixed width, 50 and then 18 bytes, so a team file is its
  // record plus 68 bytes. No lengths are stored: LeerBytesEquipo depends on this order and these
  // widths.
  datos.insert(datos.end(), nombre.begin(), nombre.end());
  datos.insert(datos.end(), corto.begin(), corto.end());
  return datos;
}

std::vector<uint8_t> BytesFicheroJugador(const Jugador& jugador) {
  std::vector<uint8_t> datos;
  AnadirJugador(datos, jugador);
  return datos;
}

std::optional<EquipoIntercambio> LeerBytesEquipo(std::span<const uint8_t> datos) {
  EquipoIntercambio leido;
  const std::optional<std::size_t> usados = LeerEquipo(datos, leido.equipo);
  if (!usados) return std::nullopt;
  // The record's length varies with its lists, so the names can be found only from the count
  // LeerEquipo gives back.
  datos = datos.subspan(*usados);
  if (!TomarTexto(datos, leido.nombre) || !TomarTexto(datos, leido.nombreCorto))
    return std::nullopt;
  return leido;
}

std::optional<Jugador> LeerBytesJugador(std::span<const uint8_t> datos) {
  Jugador jugador;
  if (!LeerJugador(datos, jugador)) return std::nullopt;
  return jugador;
}

bool EscribirFicheroEquipo(const fs::path& ruta, const Liga& liga, int t) {
  return EscribirBytes(ruta, BytesFicheroEquipo(liga, t));
}

bool EscribirFicheroJugador(const fs::path& ruta, const Jugador& jugador) {
  return EscribirBytes(ruta, BytesFicheroJugador(jugador));
}

std::optional<EquipoIntercambio> LeerFicheroEquipo(const fs::path& ruta) {
  const auto datos = LeerBytes(ruta);
  if (!datos) return std::nullopt;
  return LeerBytesEquipo(*datos);
}

std::optional<Jugador> LeerFicheroJugador(const fs::path& ruta) {
  const auto datos = LeerBytes(ruta);
  if (!datos) return std::nullopt;
  return LeerBytesJugador(*datos);
}

void PonerEquipo(Liga& liga, int t, const EquipoIntercambio& leido) {
  liga.Equipos[t] = leido.equipo;
  liga.Nombres[t] = leido.nombre;
  liga.NombresCortos[t] = leido.nombreCorto;
}

std::optional<fs::path> CarpetaIntercambio(const fs::path& base, const std::string& tituloFichero,
                                           const char* subcarpeta) {
  // The suffix is added before the check, so what is judged is the very folder name that will be
  // created.
  const std::string datos = tituloFichero + ".datos";
  if (!NombreFicheroSeguro(datos)) return std::nullopt;
  const fs::path carpeta = RutaEn(base, datos) / subcarpeta;
  std::error_code ec;
  fs::create_directories(carpeta, ec);  // an existing folder is fine
  // The outcome is decided here and not by the error code above: whatever create_directories
  // reported, the folder is usable if it is there as a directory.
  if (!fs::is_directory(carpeta, ec)) return std::nullopt;
  return carpeta;
}

std::string NombreFicheroEquipo(const Liga& liga, int t) {
  return Utf8DesdeCp1252(liga.NombresCortos[t].Texto()) + ".deq";
}

std::string NombreFicheroJugador(const Liga& liga, int t, const Jugador& jugador) {
  return Utf8DesdeCp1252(jugador.Apodo.Texto()) + "__" +
         Utf8DesdeCp1252(liga.NombresCortos[t].Texto()) + ".dju";
}

ResultadoExportacion ExportarEquipos(const EstadoLiga& estado, const fs::path& base) {
  ResultadoExportacion r;
  const auto carpeta = CarpetaIntercambio(base, estado.TituloFichero, kCarpetaEquipos);
  if (!carpeta) return r;
  // Set before any write, so a result with a folder and `escritos` at 0 means that the folder was
  // there but no file was written.
  r.carpeta = *carpeta;
  const Liga& liga = estado.liga;
  for (int t = 0; t < estado.NumEquipos; ++t)
    if (EscribirEn(r.carpeta, NombreFicheroEquipo(liga, t), BytesFicheroEquipo(liga, t)))
      ++r.escritos;
  return r;
}

ResultadoExportacion ExportarJugadores(const EstadoLiga& estado, const fs::path& base) {
  ResultadoExportacion r;
  const auto carpeta = CarpetaIntercambio(base, estado.TituloFichero, kCarpetaJugadores);
  if (!carpeta) return r;
  r.carpeta = *carpeta;
  const Liga& liga = estado.liga;
  if (!HayJugadores(liga, estado.NumEquipos)) return r;
  for (int t = 0; t < estado.NumEquipos; ++t) {
    const Lista<Jugador>& plantilla = liga.Equipos[t].Plantilla;
    for (int p = 0; p < plantilla.Entradas(); ++p) {
      const Jugador& j = plantilla[p];
      if (EscribirEn(r.carpeta, NombreFicheroJugador(liga, t, j), BytesFicheroJugador(j)))
        ++r.escritos;
    }
  }
  return r;
}

}  // namespace tornelo
