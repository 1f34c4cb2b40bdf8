// Pushing what was written through to the disk, so that a save survives a power cut and not
// only a killed program. The only platform-specific calls of the core live in Disco.cpp.
#pragma once

#include <string>

namespace tornelo {

// Flushes the contents of the closed file at `ruta` to the disk. False when the system reports
// a failure; a file system that cannot flush (nothing to do there) counts as flushed.
bool AsegurarFicheroEnDisco(const std::string& ruta);

// Flushes the folder's entries (the names just created or renamed in it). Best effort: where
// a folder cannot be flushed the entries are already as safe as the system makes them.
void AsegurarCarpetaEnDisco(const std::string& carpeta);

}  // namespace tornelo
