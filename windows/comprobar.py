#!/usr/bin/env python3
"""The Windows build under Wine, beside the Linux build (make windows-check).

In a fresh Wine prefix: the installer installs silently (every file of the gathered folder, the
Start-menu entry, the .mpw file type, the entry in the list of installed programs); Tornelo.exe
opens the demo league and shows its main window (a picture is kept); tornelo-cli.exe gives the
same bytes as the Linux tornelo-cli for standings, fixtures, json and site on the demo league and
on an imported real season, and on a league of names that only sort right in Spanish; the
leagues each build writes are the same bytes, so a league saved on Windows opens on Linux with
the same json; and uninstaller.exe, run as the list of installed programs runs it, takes away
everything the installer put there.
"""

import argparse
import hashlib
import os
import re
import shutil
import subprocess
import sys
import time
from pathlib import Path, PureWindowsPath

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "tests" / "uninstaller"))
from wine_test import Failures, Prefix, child  # noqa: E402

CLAVE_QUITAR = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tornelo"
# Team names whose order only comes out right with Spanish collation: accents and case do not
# count, "ch" and "ll" are no letters of their own, Ñ follows N.
EQUIPOS_ESPANOL = ["Zaragoza", "Ñandú", "Nápoles", "Úbeda", "Uruguay", "Ávila", "Álava",
                   "Alcorcón", "Chiclana", "Cádiz", "Llanes", "Lugo", "nubes", "Oviedo"]
ORDEN_ESPANOL = ["Álava", "Alcorcón", "Ávila", "Cádiz", "Chiclana", "Llanes", "Lugo", "Nápoles",
                 "nubes", "Ñandú", "Oviedo", "Úbeda", "Uruguay", "Zaragoza"]
# What Wine itself changes in a prefix while programs run; none of it is the installer's.
RUIDO_WINE = re.compile(r"^(windows/|users/[^/]+/(temp|appdata/local/temp)/|programdata/microsoft/windows/start menu/programs/wine)", re.I)


def arbol(raiz):
    """Every file under a folder, by relative path, with the hash of its bytes."""
    return {p.relative_to(raiz).as_posix(): hashlib.sha256(p.read_bytes()).hexdigest()
            for p in sorted(raiz.rglob("*")) if p.is_file()}


def ficheros_de(drive):
    return {p.relative_to(drive).as_posix() for p in drive.rglob("*")
            if not RUIDO_WINE.match(p.relative_to(drive).as_posix() + ("/" if p.is_dir() else ""))}


class Comprobacion:
    def __init__(self, args):
        self.args = args
        self.trabajo = Path(args.work)
        shutil.rmtree(self.trabajo, ignore_errors=True)
        # Both sides write the calendars' DTSTAMP at one moment, so that the sites compare byte
        # for byte (each side's own clock would be the only difference).
        os.environ["SOURCE_DATE_EPOCH"] = str(int(time.time()))
        self.prefijo = Prefix(args, self.trabajo)
        self.fallos = Failures()
        self.linux = self.trabajo / "linux"
        self.linux.mkdir(parents=True)

    # tornelo-cli on each side, on files under C:\datos (which Linux sees as drive_c/datos).
    def cli_linux(self, *argumentos):
        r = subprocess.run([self.args.linux_cli, *argumentos], capture_output=True, timeout=300)
        if r.returncode != 0:
            raise RuntimeError(f"tornelo-cli {argumentos}: {r.stderr.decode(errors='replace')}")
        return r.stdout

    def cli_windows(self, *argumentos):
        r = self.prefijo.run(str(self.instalado / "tornelo-cli.exe"), *argumentos, check=False)
        if r.returncode != 0:
            raise RuntimeError(f"tornelo-cli.exe {argumentos}: {r.stderr.decode(errors='replace')}")
        return r.stdout

    def en_c(self, ruta):
        return "C:\\" + str(PureWindowsPath(*ruta.relative_to(self.prefijo.drive).parts))

    def instalar(self):
        p = self.prefijo
        p.boot()
        self.antes = ficheros_de(p.drive)
        instalador = Path(self.args.installer).resolve()
        r = subprocess.run([p.wine, f"Z:{instalador}".replace("/", "\\"), "/S"], env=p.env,
                           cwd=p.drive, capture_output=True, timeout=900)
        p.wait()
        self.fallos.check(r.returncode == 0, f"the installer ended with {r.returncode}")
        self.instalado = p.drive / "Program Files" / "Tornelo"
        self.carpeta_windows = "C:\\Program Files\\Tornelo"
        # Exactly the gathered folder, and the removal script beside uninstaller.exe.
        esperado = arbol(Path(self.args.folder))
        hay = arbol(self.instalado) if self.instalado.is_dir() else {}
        self.fallos.check(set(hay) == set(esperado) | {"uninstaller.dat"},
                          f"installed files differ: missing {sorted(set(esperado) - set(hay))}, "
                          f"extra {sorted(set(hay) - set(esperado) - {'uninstaller.dat'})}")
        distintos = [f for f in esperado if f in hay and hay[f] != esperado[f]]
        self.fallos.check(not distintos, f"installed files with other bytes: {distintos}")
        menu = p.drive / "ProgramData" / "Microsoft" / "Windows" / "Start Menu" / "Programs"
        self.acceso = child(child(menu, "Tornelo"), "Tornelo.lnk")
        self.fallos.check(self.acceso.is_file(), f"no Start-menu entry {self.acceso}")
        self.fallos.check("Tornelo.Liga" in self.consulta(r"HKLM\Software\Classes\.mpw"),
                          ".mpw is not Tornelo.Liga")
        icono = self.consulta(r"HKLM\Software\Classes\Tornelo.Liga\DefaultIcon")
        self.fallos.check("Tornelo.exe" in icono, f".mpw icon: {icono}")
        quitar = self.consulta(CLAVE_QUITAR)
        self.fallos.check("uninstaller.exe" in quitar and "DisplayName" in quitar,
                          f"installed-programs entry: {quitar}")

    def consulta(self, clave):
        r = self.prefijo.run("reg", "query", clave, check=False)
        return r.stdout.decode(errors="replace") if r.returncode == 0 else ""

    def igual(self, que, linux, windows):
        if linux != windows:
            (self.trabajo / f"{que}.linux").write_bytes(linux)
            (self.trabajo / f"{que}.windows").write_bytes(windows)
        self.fallos.check(linux == windows, f"{que}: Linux and Windows differ "
                          f"(see {self.trabajo}/{que}.linux and .windows)")

    def comparar_liga(self, nombre, liga):
        """standings, fixtures, json and site of one league file, on both sides."""
        for orden in (["standings"], ["standings", "--format", "csv"], ["fixtures"], ["json"]):
            self.igual(f"{nombre}-{'-'.join(orden)}", self.cli_linux(orden[0], str(liga), *orden[1:]),
                       self.cli_windows(orden[0], self.en_c(liga), *orden[1:]))
        sitio_l, sitio_w = liga.parent / f"{nombre}-sitio-linux", liga.parent / f"{nombre}-sitio-windows"
        self.cli_linux("site", str(liga), "--out", str(sitio_l))
        self.cli_windows("site", self.en_c(liga), "--out", self.en_c(sitio_w))
        l, w = arbol(sitio_l), arbol(sitio_w)
        self.fallos.check(l and l == w, f"{nombre} site: files differ: "
                          f"{sorted(k for k in set(l) | set(w) if l.get(k) != w.get(k))[:10]}")
        return sitio_w

    def programas(self):
        datos = self.prefijo.drive / "datos"
        datos.mkdir()
        # The demo league, written by each build: the same bytes.
        demo = datos / "demo.mpw"
        self.cli_linux("demo", str(demo))
        self.cli_windows("demo", self.en_c(datos / "demo-windows.mpw"))
        self.fallos.check(demo.read_bytes() == (datos / "demo-windows.mpw").read_bytes(),
                          "the demo league written on Windows differs from Linux's")
        self.comparar_liga("demo", demo)

        # A real season imported by each build: the same league file, the same views of it,
        # and the one saved on Windows gives the Linux build the same json.
        temporada = datos / "temporada.json"
        shutil.copy(self.args.season, temporada)
        liga_l, liga_w = datos / "temporada-linux.mpw", datos / "temporada-windows.mpw"
        self.cli_linux("import", str(temporada), str(liga_l), "--points", "3")
        self.cli_windows("import", self.en_c(temporada), self.en_c(liga_w), "--points", "3")
        self.fallos.check(liga_l.read_bytes() == liga_w.read_bytes(),
                          "the imported season saved on Windows differs from Linux's")
        self.igual("temporada-json-del-fichero-windows", self.cli_linux("json", str(liga_l)),
                   self.cli_linux("json", str(liga_w)))
        self.comparar_liga("temporada", liga_l)

        # Spanish order: the cross table of the site lists the teams alphabetically.
        espanol = datos / "espanol.mpw"
        self.cli_windows("new", self.en_c(espanol), "--teams", ",".join(EQUIPOS_ESPANOL))
        sitio = self.comparar_liga("espanol", espanol)
        self.orden_espanol(sitio)

    def orden_espanol(self, sitio):
        """The site's cross table (tabla.html) lists the teams, by short name in capitals, in
        Spanish order."""
        pagina = sitio / "tabla.html"
        if not pagina.is_file():
            self.fallos.check(False, f"no cross table in {sitio}")
            return
        texto = pagina.read_text(encoding="utf-8")
        filas = re.findall(r'class="fija"[^>]*><a href="[^"]*">([^<]*)</a>', texto)
        esperado = [n.upper() for n in ORDEN_ESPANOL]
        self.fallos.check(filas == esperado, f"Spanish order on Windows: {filas}")

    def ventana(self):
        """Tornelo.exe on the demo league under Xvfb: its main window, named after the league."""
        foto = Path(self.args.shot)
        foto.parent.mkdir(parents=True, exist_ok=True)
        foto.unlink(missing_ok=True)
        pantalla = ":%d" % (90 + os.getpid() % 100)
        xvfb = subprocess.Popen(["Xvfb", pantalla, "-screen", "0", "1280x900x24", "-nolisten", "tcp"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            time.sleep(2)
            env = dict(self.prefijo.env, DISPLAY=pantalla)
            tornelo = subprocess.Popen([self.prefijo.wine, str(self.instalado / "Tornelo.exe"),
                                        "C:\\datos\\demo.mpw"], env=env, cwd=self.prefijo.drive,
                                       stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
            nombre = None
            for _ in range(180):
                r = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", r"^demo\.mpw$"],
                                   env=env, capture_output=True, text=True)
                ids = r.stdout.split()
                if ids:
                    nombre = subprocess.run(["xdotool", "getwindowname", ids[0]], env=env,
                                            capture_output=True, text=True).stdout.strip()
                    break
                if tornelo.poll() is not None:
                    break
                time.sleep(1)
            time.sleep(5)  # the board and the statistics box painted
            subprocess.run(["import", "-display", pantalla, "-window", "root", str(foto)],
                           env=env, check=False, capture_output=True)
            self.fallos.check(nombre == "demo.mpw",
                              f"Tornelo.exe showed no main window named after the league ({nombre})")
            self.fallos.check(foto.is_file(), "no picture of the main window")
            subprocess.run([self.prefijo.wineserver, "-k"], env=self.prefijo.env, timeout=60)
            tornelo.wait(timeout=60)
        finally:
            xvfb.terminate()
            xvfb.wait(timeout=30)

    def quitar(self):
        """uninstaller.exe as the list of installed programs starts it."""
        p = self.prefijo
        orden = self.consulta(CLAVE_QUITAR)
        m = re.search(r'UninstallString\s+REG_SZ\s+"([^"]+)"', orden)
        self.fallos.check(m is not None, f"no UninstallString in {orden}")
        if m is None:
            return
        shutil.rmtree(p.drive / "datos", ignore_errors=True)  # the check's own files
        p.run(m.group(1), check=False)
        p.wait()
        time.sleep(2)
        p.wait()
        despues = ficheros_de(p.drive)
        self.fallos.check(despues == self.antes,
                          f"left after removal: {sorted(despues - self.antes)}; "
                          f"gone that were there before: {sorted(self.antes - despues)}")
        for clave in (CLAVE_QUITAR, r"HKLM\Software\Classes\.mpw",
                      r"HKLM\Software\Classes\Tornelo.Liga"):
            self.fallos.check(not p.key_exists(clave), f"{clave} is still there")


def main():
    parser = argparse.ArgumentParser()
    for opcion in ("--installer", "--folder", "--linux-cli", "--season", "--wine", "--wineserver",
                   "--work", "--shot"):
        parser.add_argument(opcion, required=True)
    args = parser.parse_args()
    c = Comprobacion(args)
    c.instalar()
    c.programas()
    c.ventana()
    c.quitar()
    c.prefijo.wait()
    for mensaje in c.fallos.messages:
        print("FAIL:", mensaje)
    if not c.fallos.messages:
        print(f"windows-check: installed, ran and removed under Wine; picture: {args.shot}")
    return 1 if c.fallos.messages else 0


if __name__ == "__main__":
    sys.exit(main())
