#!/usr/bin/env python3
"""`make install` as a packager or a user runs it: install into a throw-away DESTDIR, then check
that the menu entry validates, that the desktop recognises the league and exchange files by the
installed MIME package, and that the installed programs start from there (never from the build
folder): tornelo-cli writes and reads a league, Tornelo opens it under the offscreen platform.

Usage: instalacion_test.py BUILD_FOLDER
"""

import os
import shutil
import subprocess
import sys
import tempfile

PREFIJO = "/usr"


class Fallo(Exception):
    pass


def ejecutar(orden, **kw):
    r = subprocess.run(orden, capture_output=True, text=True, timeout=120, **kw)
    return r.returncode, r.stdout + r.stderr


def exigir(condicion, texto):
    if not condicion:
        raise Fallo(texto)


def instalar(build, destdir):
    entorno = dict(os.environ, DESTDIR=destdir)
    rc, salida = ejecutar(["cmake", "--install", build, "--prefix", PREFIJO], env=entorno)
    exigir(rc == 0, "cmake --install failed:\n" + salida)
    raiz = destdir + PREFIJO
    for f in ["bin/Tornelo", "bin/tornelo-cli", "share/applications/tornelo.desktop",
              "share/icons/hicolor/scalable/apps/tornelo.svg", "share/mime/packages/tornelo.xml"]:
        exigir(os.path.isfile(os.path.join(raiz, f)), f + " was not installed")
    return raiz


def comprobar_escritorio(raiz):
    entrada = os.path.join(raiz, "share/applications/tornelo.desktop")
    rc, salida = ejecutar(["desktop-file-validate", entrada])
    exigir(rc == 0 and "error" not in salida.lower(), "desktop-file-validate:\n" + salida)
    texto = open(entrada, encoding="utf-8").read()
    for linea in ["Exec=Tornelo %f", "Icon=tornelo", "MimeType=application/x-tornelo-liga;"]:
        exigir(linea in texto, "the menu entry lacks " + linea)


def comprobar_tipos(raiz, carpeta, liga):
    rc, salida = ejecutar(["update-mime-database", os.path.join(raiz, "share/mime")])
    exigir(rc == 0, "update-mime-database:\n" + salida)
    entorno = dict(os.environ, XDG_DATA_DIRS=os.path.join(raiz, "share"),
                   XDG_DATA_HOME=os.path.join(carpeta, "datos-usuario"),
                   XDG_CURRENT_DESKTOP="", KDE_FULL_SESSION="", GNOME_DESKTOP_SESSION_ID="")
    for nombre, tipo in [(liga, "application/x-tornelo-liga"),
                         ("x.deq", "application/x-tornelo-equipo"),
                         ("x.dju", "application/x-tornelo-jugador")]:
        ruta = os.path.join(carpeta, nombre)
        if not os.path.exists(ruta):
            open(ruta, "wb").write(b"\x09\x00\x01\x02")
        rc, salida = ejecutar(["xdg-mime", "query", "filetype", ruta], env=entorno)
        exigir(rc == 0 and salida.strip() == tipo, "xdg-mime on %s: %r" % (nombre, salida))


def arrancar(raiz, carpeta):
    # From a folder of its own, with a bare environment: nothing points at the build.
    entorno = {"PATH": "/usr/bin:/bin", "HOME": carpeta, "TORNELO_SALIR_TRAS_PINTAR": "1",
               "XDG_RUNTIME_DIR": carpeta, "LANG": "C.UTF-8"}
    cli = os.path.join(raiz, "bin/tornelo-cli")
    liga = os.path.join(carpeta, "demo.mpw")
    rc, salida = ejecutar([cli, "demo", liga], cwd=carpeta, env=entorno)
    exigir(rc == 0 and os.path.isfile(liga), "installed tornelo-cli demo:\n" + salida)
    rc, salida = ejecutar([cli, "info", liga], cwd=carpeta, env=entorno)
    exigir(rc == 0 and "Equipos: 20" in salida, "installed tornelo-cli info:\n" + salida)

    tornelo = [os.path.join(raiz, "bin/Tornelo"), "-platform", "offscreen"]
    rc, salida = ejecutar(tornelo + [liga], cwd=carpeta, env=entorno)
    exigir(rc == 0 and "liga abierta" in salida, "installed Tornelo on a league (rc %d):\n%s"
           % (rc, salida))
    # The same start on a file that is not there: it paints with the message up and says so.
    rc, salida = ejecutar(tornelo + [os.path.join(carpeta, "no-esta.mpw")], cwd=carpeta,
                          env=entorno)
    exigir(rc == 2 and "sin liga" in salida, "installed Tornelo without a league (rc %d):\n%s"
           % (rc, salida))
    return "demo.mpw"


def sin_rutas_de_build(raiz, build):
    if not shutil.which("readelf"):
        return
    for programa in ["Tornelo", "tornelo-cli"]:
        rc, salida = ejecutar(["readelf", "-d", os.path.join(raiz, "bin", programa)])
        exigir(os.path.realpath(build) not in salida, programa + " still points at the build:\n"
               + salida)


def main():
    build = os.path.abspath(sys.argv[1])
    carpeta = tempfile.mkdtemp(prefix="tornelo-instalacion-")
    try:
        raiz = instalar(build, os.path.join(carpeta, "destdir"))
        comprobar_escritorio(raiz)
        sin_rutas_de_build(raiz, build)
        liga = arrancar(raiz, carpeta)
        comprobar_tipos(raiz, carpeta, liga)
    except Fallo as f:
        print("FAIL:", f)
        return 1
    finally:
        shutil.rmtree(carpeta, ignore_errors=True)
    print("installed Tornelo starts, validates and recognises its files")
    return 0


if __name__ == "__main__":
    sys.exit(main())
