// File and folder names built from user text (team names, player names, file titles): whether
// they can be written, and where they land.
#pragma once

#include <filesystem>
#include <string_view>

namespace tornelo {

// Whether a file or folder name built from user text can be written: not empty, not "." or
// "..", and free of control characters and of \ / : * ? " < > |.
bool NombreFicheroSeguro(std::string_view nombreUtf8);

// `carpeta` joined with a UTF-8 file name.
std::filesystem::path RutaEn(const std::filesystem::path& carpeta, std::string_view nombreUtf8);

}  // namespace tornelo
