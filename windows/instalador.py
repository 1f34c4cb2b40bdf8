#!/usr/bin/env python3
"""Writes, from the folder that gets installed, the two lists the installer needs:

  archivos.nsh     the installer's File commands, folder by folder;
  uninstaller.dat  the removal script uninstaller.exe reads (the format of uninstaller/
                   RemovalScript.h): every file installed, then its folders deepest first, the
                   registry keys the installer writes and the Start-menu folder.

Both come from the same walk of the folder, so the removal lists exactly what was installed.
uninstaller.exe itself and its script are not listed: it deletes its script, and the batch it
leaves behind removes it and the installation folder.
"""

import struct
import sys
from pathlib import Path, PureWindowsPath

# The registry keys tornelo.nsi writes, each removed whole.
CLAVES = [
    r"HKEY_LOCAL_MACHINE\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tornelo",
    r"HKEY_LOCAL_MACHINE\Software\Classes\.mpw",
    r"HKEY_LOCAL_MACHINE\Software\Classes\Tornelo.Liga",
]
GRUPO = "Tornelo"  # the folder under the Start menu's Programs
PROPIOS = {"uninstaller.exe", "uninstaller.dat"}


def ventanas(ruta):
    return str(PureWindowsPath(*ruta.parts))


def guion_de_quitar(ficheros, carpetas):
    entradas = [ventanas(f) for f in ficheros if f.as_posix() not in PROPIOS]
    # Deepest first, so each folder is empty when its turn comes.
    entradas += [ventanas(c) + "\\" for c in sorted(carpetas, key=lambda c: -len(c.parts))]
    registro = "".join(clave + ";|" for clave in CLAVES)
    textos = [registro, GRUPO] + [""] * 10  # no links elsewhere; no messages to click through
    datos = struct.pack("<II", 1, 0)  # for all users; never asks to restart
    datos += ("|".join(entradas) + "|").encode("cp1252") + b"\0"
    return datos + b"".join(t.encode("cp1252") + b"\0" for t in textos)


def main():
    origen, destino = Path(sys.argv[1]).resolve(), Path(sys.argv[2])
    destino.mkdir(parents=True, exist_ok=True)
    ficheros = sorted(p.relative_to(origen) for p in origen.rglob("*") if p.is_file())
    carpetas = sorted({p for f in ficheros for p in f.parents if p != Path(".")})

    lineas = []
    for carpeta in [Path(".")] + carpetas:
        propios = [f for f in ficheros if f.parent == carpeta]
        if not propios:
            continue
        sub = "" if carpeta == Path(".") else "\\" + ventanas(carpeta)
        lineas.append(f'SetOutPath "$INSTDIR{sub}"')
        lineas += [f'File "{origen / f}"' for f in propios]
    (destino / "archivos.nsh").write_text("\n".join(lineas) + "\n", encoding="utf-8")
    (destino / "uninstaller.dat").write_bytes(guion_de_quitar(ficheros, carpetas))


if __name__ == "__main__":
    main()
