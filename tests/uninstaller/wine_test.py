#!/usr/bin/env python3
"""Runs uninstaller.exe under Wine over a real installation in a throw-away prefix.

Two runs over the same installation layout:
  1. with the command interpreter switched off, so the self-removal batch stays on disk and its
     exact bytes can be checked, together with everything the removal script names;
  2. with everything on, to see the batch really remove the program, its folder and itself.
"""

import argparse
import os
import shutil
import struct
import subprocess
import sys
from pathlib import Path

BATCH = (
    ':Repeat\r\ndel "C:\\Tornelo\\uninstaller.exe"\r\n'
    'if exist "C:\\Tornelo\\uninstaller.exe" goto Repeat\r\n'
    'rmdir "C:\\Tornelo"\r\ndel "\\tsremov.bat"\r\n'
).encode("ascii")

SHARED_KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\SharedDLLs"
SHARED_SYS = r"C:\windows\system32\tornsh.dll"
SHARED_COMMON = r"C:\Program Files\Common Files\Tornelo\comun.dll"

REGISTRY = r"""REGEDIT4

[HKEY_CURRENT_USER\Software\Tornelo]
"Version"="1.0"

[HKEY_CURRENT_USER\Software\Tornelo\Opciones]
"Color"="rojo"

[HKEY_CURRENT_USER\Software\Tornelo\Opciones\Ventanas]
"Ancho"=dword:00000320

[HKEY_CURRENT_USER\Software\Tornelo Vecino]
"Queda"="si"

[HKEY_LOCAL_MACHINE\Software\Classes\.mpw]
@="Tornelo.Liga"
"Content Type"="application/x-tornelo"

[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows\CurrentVersion\SharedDLLs]
"C:\\windows\\system32\\tornsh.dll"=dword:00000003
"C:\\Program Files\\Common Files\\Tornelo\\comun.dll"=dword:00000001
"""

ENTRIES = "|".join([
    "Tornelo.exe",
    "Tornelo.HLP",
    # On the NT family the fifth field wins: Nuevo.txt goes, the old file stays.
    r"<Win>\tornelo-viejo.txt;x;x;x;<Exe>\Nuevo.txt;",
    # A folder listed before its files cannot go yet; listed after them it does.
    r"Datos\Equipos\Barcelona.deq",
    "Datos\\Equipos\\",
    r"Datos\Liga.mpw",
    "<InstallFolder>\\Datos",
    r"<Autosys>\tornsh.dll",
    r"<CommonFiles>\Tornelo\comun.dll",
    r"<CommonFiles>\Tornelo",
    r"<ProgramFiles>\Tornelo Ligas\Liga.mpw",
    r"<ProgramFiles>\Tornelo Ligas",
    r"<Win>\tornelo.ini",
]) + "|"

REGISTRY_ENTRIES = (
    "HKEY_CURRENT_USER\\Software\\Tornelo;|"
    "hkey_local_machine\\Software\\Classes\\.mpw;Content Type|"
)


class Failures:
    def __init__(self):
        self.messages = []

    def check(self, ok, message):
        if not ok:
            self.messages.append(message)


def script_bytes():
    texts = [REGISTRY_ENTRIES, "Tornelo", "Tornelo;Ayuda", "Tornelo;", "Tornelo;", "Tornelo;"]
    texts += [""] * 6  # no title and no texts: nothing waits for a click
    data = struct.pack("<II", 0, 0) + ENTRIES.encode("cp1252") + b"\0"
    return data + b"".join(text.encode("cp1252") + b"\0" for text in texts)


class Prefix:
    def __init__(self, args, work):
        self.wine = args.wine
        self.wineserver = args.wineserver
        self.root = work / "prefix"
        self.drive = self.root / "drive_c"
        home = work / "home"
        home.mkdir(parents=True)
        self.env = dict(os.environ, WINEPREFIX=str(self.root), WINEDEBUG="-all", HOME=str(home),
                        WINEDLLOVERRIDES="mscoree,mshtml=")
        self.env.pop("DISPLAY", None)
        self.env.pop("WAYLAND_DISPLAY", None)

    def run(self, *command, overrides=None, check=True, timeout=300):
        env = dict(self.env)
        if overrides:
            env["WINEDLLOVERRIDES"] += ";" + overrides
        result = subprocess.run([self.wine, *command], env=env, cwd=self.drive, timeout=timeout,
                                capture_output=True)
        if check and result.returncode != 0:
            raise RuntimeError(f"wine {command} failed: {result.stderr.decode(errors='replace')}")
        return result

    def wait(self):
        subprocess.run([self.wineserver, "-w"], env=self.env, timeout=300, check=True)

    def boot(self):
        self.root.parent.mkdir(parents=True, exist_ok=True)
        subprocess.run([self.wine, "wineboot", "-i"], env=self.env, timeout=300,
                       capture_output=True, check=True)
        self.wait()

    def user_folder(self):
        users = [p for p in (self.drive / "users").iterdir() if p.name != "Public"]
        return users[0]

    def value(self, key, name):
        """The data of a registry value as `reg query` prints it, or None when it is missing."""
        result = self.run("reg", "query", key, "/v", name, check=False)
        if result.returncode != 0:
            return None
        last = result.stdout.decode(errors="replace").strip().splitlines()[-1]
        return last.split()[-1]

    def key_exists(self, key):
        return self.run("reg", "query", key, check=False).returncode == 0


def child(parent, name):
    """The child of a folder as Wine finds it: the name compares without regard to case."""
    if parent.is_dir():
        for entry in parent.iterdir():
            if entry.name.lower() == name.lower():
                return entry
    return parent / name


def folder(root, *names):
    for name in names:
        root = child(root, name)
    return root


class Install:
    def __init__(self, prefix, exe):
        self.prefix = prefix
        self.exe = exe
        drive = prefix.drive
        user = prefix.user_folder()
        roaming = folder(user, "AppData", "Roaming", "Microsoft", "Windows")
        self.desktop = child(user, "Desktop")
        self.start = child(roaming, "Start Menu")
        self.programs = child(self.start, "Programs")
        self.send_to = child(roaming, "SendTo")
        self.startup = child(self.programs, "StartUp")
        self.folder = drive / "Tornelo"
        self.windows = child(drive, "windows")
        self.removed = [
            self.folder / "Tornelo.exe", self.folder / "Tornelo.HLP", self.folder / "Nuevo.txt",
            self.folder / "Datos",
            drive / "Program Files" / "Common Files" / "Tornelo",
            drive / "Program Files" / "Tornelo Ligas", self.windows / "tornelo.ini",
            self.programs / "Tornelo", self.desktop / "Tornelo.lnk",
            self.send_to / "Tornelo.lnk", self.start / "Tornelo.lnk",
            self.startup / "Tornelo.lnk",
        ]
        self.kept = [self.windows / "tornelo-viejo.txt", self.desktop / "Ayuda.lnk",
                     child(self.windows, "system32") / "tornsh.dll"]

    def lay_out(self):
        files = [
            self.folder / "Tornelo.exe", self.folder / "Tornelo.HLP", self.folder / "Nuevo.txt",
            self.folder / "Datos" / "Liga.mpw", self.folder / "Datos" / "Equipos" / "Barcelona.deq",
            self.windows / "tornelo-viejo.txt", self.windows / "tornelo.ini",
            child(self.windows, "system32") / "tornsh.dll",
            self.prefix.drive / "Program Files" / "Common Files" / "Tornelo" / "comun.dll",
            self.prefix.drive / "Program Files" / "Tornelo Ligas" / "Liga.mpw",
            self.programs / "Tornelo" / "Tornelo.lnk", self.programs / "Tornelo" / "Ayuda.lnk",
            self.desktop / "Tornelo.lnk", self.desktop / "Ayuda.lnk",
            self.send_to / "Tornelo.lnk", self.start / "Tornelo.lnk", self.startup / "Tornelo.lnk",
        ]
        for path in files:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_bytes(b"Tornelo\r\n")
        shutil.copy(self.exe, self.folder / "uninstaller.exe")
        (self.folder / "uninstaller.dat").write_bytes(script_bytes())
        reg = self.prefix.drive / "tornelo.reg"
        reg.write_text(REGISTRY.replace("\n", "\r\n"), encoding="ascii")
        self.prefix.run("reg", "import", r"C:\tornelo.reg")
        reg.unlink()
        (self.prefix.drive / "tsremov.bat").unlink(missing_ok=True)

    def uninstall(self, overrides=None):
        self.prefix.run(r"C:\Tornelo\uninstaller.exe", overrides=overrides, check=False)
        self.prefix.wait()

    def check_removal(self, failures):
        for path in self.removed:
            failures.check(not path.exists(), f"{path} should be removed")
        for path in self.kept:
            failures.check(path.exists(), f"{path} should stay")
        failures.check(not (self.folder / "uninstaller.dat").exists(), "script not deleted")
        p = self.prefix
        failures.check(not p.key_exists(r"HKCU\Software\Tornelo"), "key Tornelo not deleted")
        failures.check(p.key_exists(r"HKCU\Software\Tornelo Vecino"), "neighbour key deleted")
        failures.check(p.value(r"HKLM\Software\Classes\.mpw", "Content Type") is None,
                       "value Content Type not deleted")
        failures.check(p.key_exists(r"HKLM\Software\Classes\.mpw"), "key .mpw deleted")
        failures.check(p.value(SHARED_KEY, SHARED_SYS) == "0x2",
                       f"shared count of {SHARED_SYS}: {p.value(SHARED_KEY, SHARED_SYS)}")
        failures.check(p.value(SHARED_KEY, SHARED_COMMON) is None,
                       f"shared count of {SHARED_COMMON} not removed")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--exe", required=True)
    parser.add_argument("--wine", required=True)
    parser.add_argument("--wineserver", required=True)
    parser.add_argument("--work", required=True)
    args = parser.parse_args()

    work = Path(args.work)
    shutil.rmtree(work, ignore_errors=True)
    prefix = Prefix(args, work)
    prefix.boot()
    install = Install(prefix, args.exe)
    failures = Failures()

    # Run 1: the batch cannot start, so it stays to be read.
    install.lay_out()
    install.uninstall(overrides="cmd.exe=d")
    install.check_removal(failures)
    batch = prefix.drive / "tsremov.bat"
    failures.check(batch.exists() and batch.read_bytes() == BATCH,
                   f"tsremov.bat: {batch.read_bytes() if batch.exists() else 'missing'}")
    failures.check((install.folder / "uninstaller.exe").exists(),
                   "uninstaller.exe went without its batch")

    # Run 2: the batch runs and takes the program, its folder and itself away.
    install.lay_out()
    install.uninstall()
    install.check_removal(failures)
    failures.check(not install.folder.exists(), "the program's folder is still there")
    failures.check(not batch.exists(), "tsremov.bat did not delete itself")

    prefix.wait()
    for message in failures.messages:
        print("FAIL:", message)
    if not failures.messages:
        shutil.rmtree(work, ignore_errors=True)
        print("uninstaller removed the installation under Wine")
    return 1 if failures.messages else 0


if __name__ == "__main__":
    sys.exit(main())
