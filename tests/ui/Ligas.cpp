/*
 * Makes leagues in memory with the program's own creation functions, turns them into file bytes
 * and writes them out; LeerLiga goes the other way. Both demo variants seed their generator with
 * kSemillaDemo, so each run starts from the same league, and the long-name variant then overwrites
 * its texts and numbers in place.
 */
#include "Ligas.h"

#include <QFile>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>

#include "formats/FicheroLiga.h"
#include "league/Calendario.h"
#include "people/LigaDemo.h"
#include "tests/comun/LigaDePrueba.h"

namespace tornelo {

namespace {

void Escribir(const QString& ruta, const Liga& liga, int numEquipos) {
  // The team count is narrowed to one byte, so it must not exceed 255.
  const auto datos = EscribirFicheroLiga(liga, static_cast<uint8_t>(numEquipos));
  std::ofstream f(QFile::encodeName(ruta).toStdString(), std::ios::binary);
  f.write(reinterpret_cast<const char*>(datos.data()), static_cast<std::streamsize>(datos.size()));
}

// `n` wide letters, told apart by `numero`: its bits choose "W" or "M" from the end, so that no
// two names of one kind are equal.
std::string Ancho(std::size_t n, unsigned numero) {
  std::string s(n, 'W');
  // With n = 5 and numero = 6 (binary 110) the result is "WWMMW". Bits beyond the n-th are
  // dropped, so numbers from 2^n up would repeat names.
  for (std::size_t i = 0; i < n && numero; ++i, numero >>= 1)
    if (numero & 1) s[n - 1 - i] = 'M';
  return s;
}

template <std::size_t N>
void Llenar(TextoFijo<N>& campo, unsigned numero) {
  // N comes from the field's own type, so each text is exactly as long as its field.
  campo.Asignar(Ancho(N, numero));
}

}  // namespace

QString EscribirLigaDePrueba(const QString& ruta, int numEquipos) {
  Escribir(ruta, CrearLigaNueva(prueba::NombresNumerados(numEquipos, "Equipo ")), numEquipos);
  return ruta;
}

QString EscribirLigaDemo(const QString& ruta) {
  std::mt19937 azar(kSemillaDemo);
  Escribir(ruta, CrearLigaDemo(azar), kEquiposDemo);
  return ruta;
}

Liga LigaNombresLargos() {
  std::mt19937 azar(kSemillaDemo);
  Liga liga = CrearLigaDemo(azar);
  constexpr int32_t kMayor = std::numeric_limits<int32_t>::max();
  for (int t = 0; t < kEquiposDemo; ++t) {
    Llenar(liga.Nombres[t], t);
    Llenar(liga.NombresCortos[t], t);
    Equipo& e = liga.Equipos[t];
    for (auto* campo : {&e.Presidente, &e.Entrenador, &e.Estadio, &e.Ciudad}) Llenar(*campo, t);
    e.Socios = kMayor;
    e.Aforo = kMayor;
    for (int k = 0; k < e.Tacticas.Entradas(); ++k) Llenar(e.Tacticas[k].Nombre, k);
    for (int k = 0; k < e.Plantilla.Entradas(); ++k) {
      Jugador& j = e.Plantilla[k];
      // Numbers stay distinct across teams while a squad has at most 64 entries: team 2, entry 5
      // gives 133.
      const auto numero = static_cast<unsigned>(t * 64 + k);
      Llenar(j.Nombre, numero);
      Llenar(j.Apodo, numero);
      j.Clausula = kMayor;
      j.Ficha = std::numeric_limits<int16_t>::max();
      j.Altura = 255;
    }
  }
  for (int k = 0; k < liga.Arbitros.Entradas(); ++k) {
    Arbitro& a = liga.Arbitros[k];
    // The code is read before the name is replaced and stays as its first character, followed by
    // 49 wide letters.
    a.Nombre.Asignar(std::string(1, static_cast<char>(a.Codigo())) + Ancho(49, k));
  }
  for (auto& jornada : liga.Partidos)
    for (Partido& p : jornada)
      if (EsCierto(p.Jugado)) p.Asistencia = kMayor;
  return liga;
}

QString EscribirLigaNombresLargos(const QString& ruta) {
  Escribir(ruta, LigaNombresLargos(), kEquiposDemo);
  return ruta;
}

Liga LeerLiga(const QString& ruta) {
  std::ifstream f(QFile::encodeName(ruta).toStdString(), std::ios::binary);
  // The extra parentheses keep this from being parsed as a function declaration. A file that does
  // not open yields no bytes.
  std::vector<uint8_t> datos((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  auto leida = LeerFicheroLiga(datos);
  return leida ? leida->liga : Liga{};
}

}  // namespace tornelo
