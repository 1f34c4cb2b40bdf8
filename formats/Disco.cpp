#include "formats/Disco.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace tornelo {

#ifdef _WIN32

bool AsegurarFicheroEnDisco(const std::string& ruta) {
  const int fd = _open(ruta.c_str(), _O_RDWR | _O_BINARY);
  if (fd < 0) return false;
  const bool bien = _commit(fd) == 0;
  return _close(fd) == 0 && bien;
}

// NTFS journals its folder entries; there is no folder handle to flush.
void AsegurarCarpetaEnDisco(const std::string&) {}

#else

namespace {

// EINVAL and ENOTSUP: the file system has nothing to flush (pipes, some special mounts).
bool Sincronizar(int fd) {
  while (::fsync(fd) != 0) {
    if (errno == EINVAL || errno == ENOTSUP) return true;
    if (errno != EINTR) return false;
  }
  return true;
}

}  // namespace

bool AsegurarFicheroEnDisco(const std::string& ruta) {
  const int fd = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool bien = Sincronizar(fd);
  return ::close(fd) == 0 && bien;
}

void AsegurarCarpetaEnDisco(const std::string& carpeta) {
  const int fd =
      ::open(carpeta.empty() ? "." : carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  Sincronizar(fd);
  ::close(fd);
}

#endif

}  // namespace tornelo
