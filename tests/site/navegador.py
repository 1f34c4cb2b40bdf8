"""Headless Debian chromium driven over its DevTools pipe (no extra packages).

  with Navegador() as n:
      vista = n.abrir("/ruta/index.html", 375, 800, captura="index-375.png")
      vista.errores      # console errors, uncaught exceptions, failed loads
      vista.ancho_doc    # document.documentElement.scrollWidth
      vista.ancho_vista  # window.innerWidth
      vista.fuera        # the elements that reach past the viewport's sides
"""
import base64
import json
import os
import shutil
import subprocess
import tempfile
import time

OPCIONES = [
    "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    "--remote-debugging-pipe", "--hide-scrollbars", "--mute-audio",
]


def ejecutable():
    for nombre in ("chromium", "chromium-browser"):
        ruta = shutil.which(nombre)
        if ruta:
            return ruta
    return None


class Vista:
    def __init__(self, errores, ancho_doc, ancho_vista, fuera):
        self.errores = errores
        self.ancho_doc = ancho_doc
        self.ancho_vista = ancho_vista
        self.fuera = fuera


# Every shown element whose box reaches past the left or right edge of the viewport, also
# inside a box that scrolls on its own: to read it, the reader would have to scroll sideways.
MEDIR_FUERA = """(() => {
  const ancho = window.innerWidth, fuera = [];
  for (const el of document.querySelectorAll('body *')) {
    const r = el.getBoundingClientRect();
    if (r.width === 0 && r.height === 0) continue;
    if (r.right > ancho + 0.5 || r.left < -0.5) {
      const clase = typeof el.className === 'string' && el.className ? '.' + el.className.trim().split(/\\s+/).join('.') : '';
      fuera.push(el.tagName.toLowerCase() + clase + ' ' + Math.round(r.left) + '..' + Math.round(r.right));
    }
  }
  return fuera;
})()"""


class Navegador:
    def __init__(self, limite=60):
        self.limite = limite
        self.perfil = tempfile.mkdtemp(prefix="tornelo-chromium-")
        lectura_nav, escritura_nuestra = os.pipe()  # we write commands into fd 3
        lectura_nuestra, escritura_nav = os.pipe()  # chromium answers on fd 4
        # The shell puts the two ends where chromium looks for them (3 and 4), then becomes it.
        orden = [ejecutable()] + OPCIONES + ["--user-data-dir=" + self.perfil, "about:blank"]
        self.proceso = subprocess.Popen(
            ["sh", "-c", f'exec "$@" 3<&{lectura_nav} 4>&{escritura_nav}', "sh"] + orden,
            pass_fds=(lectura_nav, escritura_nav),
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(lectura_nav)
        os.close(escritura_nav)
        self.salida = os.fdopen(escritura_nuestra, "wb", buffering=0)
        self.entrada = os.fdopen(lectura_nuestra, "rb", buffering=0)
        self.pendiente = b""
        self.siguiente = 0
        self.eventos = []

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.cerrar()

    def cerrar(self):
        try:
            self.enviar("Browser.close")
        except Exception:
            pass
        try:
            self.proceso.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.proceso.kill()
            self.proceso.wait()
        shutil.rmtree(self.perfil, ignore_errors=True)

    def _leer_mensaje(self):
        while b"\0" not in self.pendiente:
            trozo = self.entrada.read(65536)
            if not trozo:
                raise RuntimeError("chromium cerró la conexión")
            self.pendiente += trozo
        mensaje, self.pendiente = self.pendiente.split(b"\0", 1)
        return json.loads(mensaje)

    def enviar(self, metodo, sesion=None, **parametros):
        self.siguiente += 1
        orden = {"id": self.siguiente, "method": metodo, "params": parametros}
        if sesion:
            orden["sessionId"] = sesion
        self.salida.write(json.dumps(orden).encode() + b"\0")
        fin = time.monotonic() + self.limite
        while time.monotonic() < fin:
            m = self._leer_mensaje()
            if m.get("id") == self.siguiente:
                if "error" in m:
                    raise RuntimeError(f"{metodo}: {m['error']}")
                return m.get("result", {})
            self.eventos.append(m)
        raise TimeoutError(metodo)

    def esperar(self, metodo, sesion):
        fin = time.monotonic() + self.limite
        while time.monotonic() < fin:
            for i, m in enumerate(self.eventos):
                if m.get("method") == metodo and m.get("sessionId") == sesion:
                    del self.eventos[i]
                    return m
            self.eventos.append(self._leer_mensaje())
        raise TimeoutError(metodo)

    def abrir(self, pagina, ancho, alto, captura=None):
        objetivo = self.enviar("Target.createTarget", url="about:blank")["targetId"]
        s = self.enviar("Target.attachToTarget", targetId=objetivo, flatten=True)["sessionId"]
        for dominio in ("Page.enable", "Runtime.enable", "Log.enable"):
            self.enviar(dominio, s)
        self.enviar("Emulation.setDeviceMetricsOverride", s, width=ancho, height=alto,
                    deviceScaleFactor=1, mobile=ancho < 600)
        self.eventos = [e for e in self.eventos if e.get("sessionId") != s]
        self.enviar("Page.navigate", s, url="file://" + os.path.abspath(pagina))
        self.esperar("Page.loadEventFired", s)
        ancho_doc = self.enviar("Runtime.evaluate", s,
                                expression="document.documentElement.scrollWidth",
                                returnByValue=True)["result"]["value"]
        ancho_vista = self.enviar("Runtime.evaluate", s, expression="window.innerWidth",
                                  returnByValue=True)["result"]["value"]
        fuera = self.enviar("Runtime.evaluate", s, expression=MEDIR_FUERA,
                            returnByValue=True)["result"]["value"]
        if captura:
            medidas = self.enviar("Page.getLayoutMetrics", s)["cssContentSize"]
            alto_total = min(int(medidas["height"]) + 1, 6000)
            self.enviar("Emulation.setDeviceMetricsOverride", s, width=ancho, height=alto_total,
                        deviceScaleFactor=1, mobile=ancho < 600)
            imagen = self.enviar("Page.captureScreenshot", s, format="png")["data"]
            with open(captura, "wb") as f:
                f.write(base64.b64decode(imagen))
        errores = []
        for e in self.eventos:
            if e.get("sessionId") != s:
                continue
            p = e.get("params", {})
            if e["method"] == "Runtime.consoleAPICalled" and p.get("type") in ("error", "assert"):
                errores.append("consola: " + json.dumps(p.get("args"))[:300])
            elif e["method"] == "Runtime.exceptionThrown":
                errores.append("excepción: " + json.dumps(p)[:300])
            elif e["method"] == "Log.entryAdded" and p["entry"].get("level") == "error":
                errores.append("registro: " + p["entry"].get("text", "") + " " + p["entry"].get("url", ""))
        self.eventos = [e for e in self.eventos if e.get("sessionId") != s]
        self.enviar("Target.closeTarget", targetId=objetivo)
        return Vista(errores, ancho_doc, ancho_vista, fuera)
