#include "Ligas.h"

#include <QFile>
#include <fstream>
#include <iterator>

#include "league/Calendario.h"
#include "league/FicheroLiga.h"
#include "tests/comun/LigaDePrueba.h"

namespace tornelo {

QString EscribirLigaDePrueba(const QString& ruta, int numEquipos) {
  const Liga liga = CrearLigaNueva(prueba::NombresNumerados(numEquipos, "Equipo "));
  const auto datos = EscribirFicheroLiga(liga, static_cast<uint8_t>(numEquipos));
  std::ofstream f(QFile::encodeName(ruta).toStdString(), std::ios::binary);
  f.write(reinterpret_cast<const char*>(datos.data()), static_cast<std::streamsize>(datos.size()));
  return ruta;
}

Liga LeerLiga(const QString& ruta) {
  std::ifstream f(QFile::encodeName(ruta).toStdString(), std::ios::binary);
  std::vector<uint8_t> datos((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  auto leida = LeerFicheroLiga(datos);
  return leida ? leida->liga : Liga{};
}

}  // namespace tornelo
