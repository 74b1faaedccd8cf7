#!/usr/bin/python3
"""A whole game through the accessibility tree only, as a screen reader sees it.

Runs inside a session bus with the accessibility bus enabled and an X server
(vorlesen_atspi.sh sets them up). Starts the game, accepts the options dialog
with the computer at "Anfänger" and the aids on, and plays by the palette's
buttons' actions: each time a sentence is announced and the buttons are
available, it presses the one whose description promises the most flowers.
Every announcement is heard as an AT-SPI event; each is checked against the
game's own state (the score texts after it, the winner, the game record the
game keeps on disk). Nothing here looks at pixels or coordinates.

Usage: vorlesen_atspi.py <fesko> <lauf>
  lauf "ganz":       early end off, a whole game to its winning score
  lauf "vorzeitig":  early end on, the question answered "Ja" once, then "Nein"
  "ganz-en", "vorzeitig-en": the same in English
"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402
import pyatspi  # noqa: E402

FESKO, LAUF = sys.argv[1], sys.argv[2]
VORZEITIG = LAUF.startswith("vorzeitig")

# The game's words in the language of the run, as the player hears them.
WOERTER = {
    "de": dict(
        sprache="C.UTF-8", optionen="Optionen", ok="Übernehmen", anfaenger="Anfänger",
        hilfen="Spielhilfen", vorzeitig="Vorzeitiges Spielende erlauben", neu="Neues Spiel",
        wiese="Wiese", person="SPIELER", ja="Ja", nein="Nein", neues_spiel="Neues Spiel",
        zug=r"(Du nimmst|Computer nimmt) ([\w ]+): (eine Blume|\d+ Blumen), (\d+) zu (\d+)\.",
        du="Du nimmst", ende="Spielende.", frage="bereits als Sieger fest",
        weiter="Es wird weitergespielt.", nein_ende="Mit „Nein“ beendet",
        sieg=r"(Du gewinnst|Der Computer gewinnt) mit (\d+) zu (\d+) Blumen\.",
        du_siegst="Du gewinnst", aus="Spiel aus", eine="eine Blume", gewinnt="gewinnt "),
    "en": dict(
        sprache="en_US.UTF-8", optionen="Options", ok="OK", anfaenger="Beginner",
        hilfen="Playing Aids", vorzeitig="Allow an early end", neu="New Game",
        wiese="Meadow", person="PLAYER", ja="Yes", nein="No", neues_spiel="New game",
        zug=r"(You take|The computer takes) ([\w ]+): (one flower|\d+ flowers), (\d+) to (\d+)\.",
        du="You take", ende="Game over.", frage="has already won",
        weiter="Play goes on.", nein_ende="Ended with “No”",
        sieg=r"(You win|The computer wins) by (\d+) flowers to (\d+)\.",
        du_siegst="You win", aus="Game over", eine="one flower", gewinnt="wins "),
}
W = WOERTER["en" if LAUF.endswith("-en") else "de"]
# Seconds between two moves, and a file that takes every sentence heard: for
# tools/orca_spricht.sh, which lets a real screen reader listen along.
PAUSE = float(os.environ.get("FESKO_PAUSE", "0"))
ANSAGEN_DATEI = os.environ.get("FESKO_ANSAGEN_DATEI")
# The whole run is bounded: a game has at most a few hundred moves.
FRIST = time.monotonic() + 240


class Fehler(Exception):
    pass


def fehler(text):
    raise Fehler(text)


# ---- Events -------------------------------------------------------------

ansagen = []  # the sentences heard, in order
ereignisse = {"text": 0, "name": 0, "showing": 0}


def hoere(ereignis):
    try:
        quelle = ereignis.source
        if quelle is None or quelle.getRole() != pyatspi.ROLE_NOTIFICATION:
            return
    except Exception:
        return
    if ereignis.type.startswith("object:text-changed:insert"):
        ereignisse["text"] += 1
        ansagen.append(str(ereignis.any_data))
    elif ereignis.type.startswith("object:property-change:accessible-name"):
        ereignisse["name"] += 1
    elif ereignis.type.startswith("object:state-changed:showing"):
        ereignisse["showing"] += 1


pyatspi.Registry.registerEventListener(
    hoere,
    "object:text-changed:insert",
    "object:property-change:accessible-name",
    "object:state-changed:showing",
)
kontext = GLib.MainContext.default()
# Wakes the loop below at least ten times a second, so its bounds hold.
GLib.timeout_add(100, lambda: True)


def warte(bedingung, sekunden, was):
    """Runs the event loop until bedingung() gives a value, within the bounds."""
    ende = min(time.monotonic() + sekunden, FRIST)
    while time.monotonic() < ende:
        kontext.iteration(True)
        wert = bedingung()
        if wert:
            return wert
    fehler(f"{was}: nichts nach {sekunden} s")


# ---- The tree -----------------------------------------------------------


def kinder(obj):
    try:
        return [k for k in obj if k is not None]
    except Exception:
        return []


def suche(obj, passt, tiefe=12):
    if obj is None or tiefe < 0:
        return None
    try:
        if passt(obj):
            return obj
    except Exception:
        return None
    for k in kinder(obj):
        gefunden = suche(k, passt, tiefe - 1)
        if gefunden is not None:
            return gefunden
    return None


def name(obj):
    obj.clear_cache()
    return obj.name or ""


def frei(obj):
    obj.clear_cache()
    return obj.getState().contains(pyatspi.STATE_SENSITIVE)


def druecke(obj, aktion_namen=("Press", "Toggle")):
    aktion = obj.queryAction()
    for i in range(aktion.nActions):
        if aktion.getName(i) in aktion_namen:
            aktion.doAction(i)
            return
    fehler(f"{name(obj)!r} hat keine Aktion {aktion_namen}")


def rolle(r, n=None):
    return lambda o: o.getRole() == r and (n is None or o.name == n)


def programm():
    for app in kinder(pyatspi.Registry.getDesktop(0)):
        if app.name == "Fesko":
            return app
    return None


# ---- The game -----------------------------------------------------------

# The game keeps its record of games and its choices in folders of its own.
ordner = tempfile.mkdtemp(prefix="fesko-vorlesen-")
daten = os.path.join(ordner, "daten")
umgebung = dict(os.environ)
umgebung.update(
    LANG=W["sprache"], LANGUAGE="", LC_ALL="", LC_MESSAGES="", QT_QPA_PLATFORM="xcb",
    SDL_AUDIODRIVER="dummy", XDG_DATA_HOME=daten,
    XDG_CONFIG_HOME=os.path.join(ordner, "konfig"))
# The game's own messages are kept, and shown when the run fails.
protokoll = tempfile.TemporaryFile(mode="w+")
spiel = subprocess.Popen([FESKO], env=umgebung, cwd=os.path.dirname(FESKO),
                         stdout=protokoll, stderr=subprocess.STDOUT)


def ende(code):
    # The game is ended as a desktop ends it, by SIGTERM; it must close
    # cleanly (in the sanitizer build: without a finding, leaks included).
    if spiel.poll() is None:
        spiel.terminate()
        try:
            spiel.wait(60)
        except subprocess.TimeoutExpired:
            spiel.kill()
            spiel.wait()
            print(f"FEHLER ({LAUF}): das Spiel endet nicht auf SIGTERM", file=sys.stderr)
            code = 1
    protokoll.seek(0)
    meldungen = protokoll.read()
    if code == 0 and (spiel.returncode != 0 or "runtime error:" in meldungen or
                      "Sanitizer" in meldungen):
        print(f"FEHLER ({LAUF}): das Spiel endet mit {spiel.returncode}", file=sys.stderr)
        code = 1
    if code != 0:
        print(meldungen[-3000:], file=sys.stderr)
    if ANSAGEN_DATEI:
        with open(ANSAGEN_DATEI, "a", encoding="utf-8") as datei:
            datei.writelines(a + "\n" for a in ansagen)
    shutil.rmtree(ordner, ignore_errors=True)
    sys.exit(code)


try:
    app = warte(programm, 30, "das Programm im Baum")
    optionen = warte(lambda: suche(app, rolle(pyatspi.ROLE_DIALOG, W["optionen"]), 2), 30,
                     "der Optionen-Dialog")
    # The computer at "Anfänger" and the aids on, by the menu's items.
    druecke(warte(lambda: suche(app, lambda o: o.getRole() in (
        pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_RADIO_MENU_ITEM) and o.name == W["anfaenger"]), 10,
        "der Menüpunkt Anfänger"))
    hilfen = warte(lambda: suche(app, lambda o: o.getRole() in (
        pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM) and o.name == W["hilfen"]), 10,
        "der Menüpunkt Spielhilfen")
    druecke(hilfen)
    if VORZEITIG:
        kasten = suche(optionen, rolle(pyatspi.ROLE_CHECK_BOX, W["vorzeitig"]))
        if kasten is None:
            fehler("kein Kästchen „Vorzeitiges Spielende erlauben“")
        druecke(kasten)
    druecke(suche(optionen, rolle(pyatspi.ROLE_PUSH_BUTTON, W["ok"])))

    wiese = warte(lambda: suche(app, rolle(pyatspi.ROLE_PANEL, W["wiese"])), 10, "die Wiese")

    def teile():
        wiese.clear_cache()
        k = kinder(wiese)
        knoepfe = [o for o in k if o.getRole() == pyatspi.ROLE_PUSH_BUTTON]
        texte = [name(o) for o in k if o.getRole() == pyatspi.ROLE_LABEL]
        return knoepfe, texte

    def zahl(text):
        return 1 if text == W["eine"] else int(text.split()[0])

    def punkte(texte):
        werte = []
        for t in texte[:2]:
            m = re.fullmatch(r".+: (%s|\d+ \w+)" % W["eine"], t)
            if not m:
                fehler(f"Punktetext {t!r}")
            werte.append(zahl(m.group(1)))
        return werte

    zug = re.compile(W["zug"])
    gelesen = 0

    def partie(antwort):
        """Plays one game from the announcement of its start to its end.

        `antwort` answers the early-end question, if it comes. Returns the
        winner, the final scores and the number of questions asked."""
        global gelesen
        warte(lambda: any(a.startswith(W["neues_spiel"]) for a in ansagen[gelesen:]), 10,
              "die Ansage des neuen Spiels")
        gelesen = next(i for i in range(gelesen, len(ansagen))
                       if ansagen[i].startswith(W["neues_spiel"])) + 1
        zuege = fragen = eigene_zuege = 0
        gedrueckt = []  # the flowers pressed, in order
        knoepfe, texte = teile()
        anfang = punkte(texte)
        stand = {1: anfang[0], 2: anfang[1]}
        # A new game is announced with the player to move; the palette is
        # available to the person exactly then.
        bereit = True
        neu = []
        while True:
            if not bereit:
                warte(lambda: len(ansagen) > gelesen, 30, f"eine Ansage nach {len(ansagen)}")
                neu, gelesen = ansagen[gelesen:], len(ansagen)
            bereit = False
            for satz in neu:
                for m in zug.finditer(satz):
                    spieler = 2 if m.group(1) == W["du"] else 1
                    stand[spieler] += zahl(m.group(3))
                    # The mover's score first, then the other's: the flowers
                    # announced so far add up to them.
                    if (int(m.group(4)), int(m.group(5))) != (stand[spieler], stand[3 - spieler]):
                        fehler(f"{satz!r} passt nicht zu den angesagten Gewinnen {stand}")
                    if spieler == 2:
                        eigene_zuege += 1
                        if eigene_zuege > len(gedrueckt) or \
                                m.group(2) != gedrueckt[eigene_zuege - 1]:
                            fehler(f"gewählt {gedrueckt[-1:]}, angesagt {satz!r}")
            if any(W["ende"] in s for s in neu):
                break
            knoepfe, texte = teile()
            if any(W["frage"] in s for s in neu):
                fragen += 1
                frage = next(s for s in neu if W["frage"] in s)
                # The box is read as it appears: its description is the
                # question the announcement said.
                box = warte(lambda: suche(app, lambda o: o.getRole() in (
                    pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG) and W["frage"] in " ".join(
                        (o.description or "").split()), 3), 10, "das Fenster der Frage")
                text = " ".join(box.description.split())
                if not frage.endswith(text):
                    fehler(f"die Frage {text!r} ist nicht die angesagte {frage!r}")
                druecke(suche(box, rolle(pyatspi.ROLE_PUSH_BUTTON, W[antwort])))
                continue
            frei_ = [k for k in knoepfe if frei(k)]
            if not frei_ or not texte[2].endswith(": " + W["person"]):
                continue
            # The colour that wins most now, by the aids' descriptions; in
            # the early-end run the one that wins least but something, which
            # plays badly enough for the computer to be settled as the winner
            # before the end, and still brings the game to an end.
            def gewinn(k):
                return zahl((k.description or W["gewinnt"] + "0").replace(W["gewinnt"], ""))
            if VORZEITIG:
                bester = min(frei_, key=lambda k: (gewinn(k) == 0, gewinn(k)))
            else:
                bester = max(frei_, key=gewinn)
            # A pause for a screen reader listening beside the test
            # (tools/orca_spricht.sh); none in the test itself.
            if PAUSE:
                bis = time.monotonic() + PAUSE
                warte(lambda: time.monotonic() >= bis, PAUSE + 1, "die Pause")
            gedrueckt.append(name(bester).split(",")[0])
            druecke(bester)
            zuege += 1
            if zuege > 600:
                fehler("mehr als 600 Züge")

        if PAUSE:
            bis = time.monotonic() + PAUSE
            warte(lambda: time.monotonic() >= bis, PAUSE + 1, "die Pause")
        knoepfe, texte = teile()
        p1, p2 = punkte(texte)
        schluss = ansagen[-1]
        if (p1, p2) != (stand[1], stand[2]):
            fehler(f"angesagt {stand}, die Punktetexte sagen {p1}:{p2}")
        m = re.search(W["sieg"], schluss)
        if not m:
            fehler(f"Spielende ohne Sieger: {schluss!r}")
        sieger = 2 if m.group(1) == W["du_siegst"] else 1
        if (int(m.group(2)), int(m.group(3))) != ((p2, p1) if sieger == 2 else (p1, p2)):
            fehler(f"{schluss!r} passt nicht zu {p1}:{p2}")
        if any(frei(k) for k in knoepfe):
            fehler("nach dem Spielende ist noch eine Farbe wählbar")
        if not texte[2].startswith(W["aus"]):
            fehler(f"nach dem Spielende sagt der Text {texte[2]!r}")
        if antwort == "ja" and fragen and W["weiter"] not in " ".join(ansagen):
            fehler("die Antwort „Ja“ wurde nicht angesagt")
        if antwort == "nein" and fragen and W["nein_ende"] not in schluss:
            fehler(f"nach „Nein“ endet das Spiel so: {schluss!r}")
        print(f"{LAUF}: {zuege} Züge, {fragen} Fragen ({W[antwort]}), {p1}:{p2}; zuletzt: {schluss}")
        return sieger, fragen

    ergebnisse = []
    if not VORZEITIG:
        ergebnisse.append(partie("ja")[0])
    else:
        # The question comes only in a game where one side is cut off from
        # the winning score before the other reaches it; games are played
        # until it has come twice: "Ja" plays on, "Nein" ends the game.
        antworten = ["ja", "nein"]
        for _ in range(12):
            sieger, fragen = partie(antworten[0])
            ergebnisse.append(sieger)
            if fragen:
                antworten.pop(0)
            if not antworten:
                break
            druecke(suche(app, lambda o: o.getRole() == pyatspi.ROLE_MENU_ITEM and
                          o.name == W["neu"]))
        if antworten:
            fehler(f"in 12 Spielen blieb die Frage für {antworten} aus")

    # The record of games the game keeps on disk counts these for
    # "Anfänger": won by the person or lost to the computer.
    bilanz = os.path.join(daten, "Fesko", "Fesko", "bilanz.json")
    erwartet = {"gewonnen": ergebnisse.count(2), "mitHilfe": 0, "verloren": ergebnisse.count(1)}
    zaehler = warte(lambda: os.path.exists(bilanz) and json.load(open(bilanz))
                    .get("staerken", {}).get("anfaenger") == erwartet and erwartet, 10,
                    f"die Bilanz {erwartet} auf der Platte")
    if min(ereignisse.values()) < len(ansagen):
        fehler(f"nicht jede Ansage kam als jedes Ereignis: {ereignisse}, {len(ansagen)} Ansagen")
    ende(0)
except Fehler as e:
    print(f"FEHLER ({LAUF}): {e}", file=sys.stderr)
    ende(1)
except Exception as e:  # an error of the bus or of the tree is a failure, too
    print(f"FEHLER ({LAUF}): {e!r}", file=sys.stderr)
    ende(1)
