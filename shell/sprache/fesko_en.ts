<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>Befehlszeile</name>
    <message>
        <source>Fesko – Strategiespiel für zwei auf einer Blumenwiese aus 1056 Sechsecken.
Gespielt wird gegen den Computer, zu zweit an einem Bildschirm oder über das Netzwerk (TCP-Port 47110).
Die Musik braucht einen General-MIDI-Soundfont (SDL_SOUNDFONTS oder die Pakete timgm6mb-soundfont, fluid-soundfont-gm); siehe man fesko.</source>
        <translation>Fesko – a strategy game for two on a flower meadow of 1056 hexagons.
Play against the computer, with two players at one screen or over the network (TCP port 47110).
The music needs a General MIDI soundfont (SDL_SOUNDFONTS or the packages timgm6mb-soundfont, fluid-soundfont-gm); see man fesko.</translation>
    </message>
    <message>
        <source>unerwartetes Argument &quot;%1&quot; (siehe fesko --help)</source>
        <translation>unexpected argument &quot;%1&quot; (see fesko --help)</translation>
    </message>
</context>
<context>
    <name>Bilanz</name>
    <message>
        <source>Gewonnen</source>
        <translation>Won</translation>
    </message>
    <message>
        <source>Mit Tipp gewonnen</source>
        <translation>Won with hints</translation>
    </message>
    <message>
        <source>Verloren</source>
        <translation>Lost</translation>
    </message>
    <message>
        <source>Anfänger</source>
        <translation>Beginner</translation>
    </message>
    <message>
        <source>Leicht</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>Mittel</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Schwer</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>Meister</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>Bilanz %1 nicht verwendet (%2); sie bleibt unverändert.</source>
        <translation>Statistics file %1 not used (%2); it is left unchanged.</translation>
    </message>
    <message>
        <source>beschädigt</source>
        <translation>damaged</translation>
    </message>
    <message>
        <source>von einer neueren Version</source>
        <translation>from a newer version</translation>
    </message>
    <message>
        <source>Bilanz %1 nicht geschrieben (%2).</source>
        <translation>Statistics file %1 not written (%2).</translation>
    </message>
    <message>
        <source>Bilanz</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>&amp;Zurücksetzen</source>
        <translation>&amp;Reset</translation>
    </message>
    <message>
        <source>Spiele gegen den Computer, nach Computerstärke:</source>
        <translation>Games against the computer, by computer strength:</translation>
    </message>
    <message>
        <source>Die Bilanz zurücksetzen? Alle gezählten Spiele werden gelöscht:
%1 gewonnen, %2 mit Tipp gewonnen, %3 verloren.</source>
        <translation>Reset the statistics? Every game counted is deleted:
%1 won, %2 won with hints, %3 lost.</translation>
    </message>
    <message>
        <source>Die Datei der Bilanz, die das Spiel nicht lesen konnte, wird dabei überschrieben.</source>
        <translation>The statistics file, which the game could not read, is overwritten.</translation>
    </message>
    <message>
        <source>Bilanz zurücksetzen</source>
        <translation>Reset Statistics</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>Blumen</name>
    <message>
        <source>Weiß</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Margerite</source>
        <translation>daisy</translation>
    </message>
    <message>
        <source>eine Margerite: ein Kranz schmaler Blütenblätter um eine gelbe Mitte</source>
        <translation>a daisy: a ring of narrow petals round a yellow heart</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Kornblume</source>
        <translation>cornflower</translation>
    </message>
    <message>
        <source>vier runde Blütenblätter im Kreuz</source>
        <translation>four round petals in a cross</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Tulpe</source>
        <translation>tulip</translation>
    </message>
    <message>
        <source>eine Tulpe, von der Seite gesehen</source>
        <translation>a tulip, seen from the side</translation>
    </message>
    <message>
        <source>Lila</source>
        <translation>Lilac</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>iris</translation>
    </message>
    <message>
        <source>drei breite Blütenblätter</source>
        <translation>three broad petals</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Sternblume</source>
        <translation>star flower</translation>
    </message>
    <message>
        <source>ein fünfzackiger Stern</source>
        <translation>a five-pointed star</translation>
    </message>
    <message>
        <source>Türkis</source>
        <translation>Turquoise</translation>
    </message>
    <message>
        <source>Glockenblume</source>
        <translation>bellflower</translation>
    </message>
    <message>
        <source>eine hängende Glocke</source>
        <translation>a hanging bell</translation>
    </message>
    <message>
        <source>Hellgrün</source>
        <translation>Light green</translation>
    </message>
    <message>
        <source>Perlenblume</source>
        <translation>bead flower</translation>
    </message>
    <message>
        <source>ein Kranz aus sechs Perlen</source>
        <translation>a ring of six beads</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Mohn</source>
        <translation>poppy</translation>
    </message>
    <message>
        <source>vier spitze Blütenblätter, schräg gestellt</source>
        <translation>four pointed petals, set crosswise</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A palette button as a screen reader reads it: the flower, then its colour as a word in a sentence (&quot;Kornblume, blau&quot;).</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>Einstellungsfehler</name>
    <message>
        <source>Unbekanntes Spielfeldlayout %1: erlaubt sind die Layouts 1 bis %2.</source>
        <translation>Unknown field layout %1: layouts 1 to %2 are allowed.</translation>
    </message>
    <message>
        <source>Unbekannte Startposition %1: erlaubt sind 0 (Ecke), 1 (Mitte) und 2 (Zufall).</source>
        <translation>Unknown start position %1: allowed are 0 (corner), 1 (middle) and 2 (random).</translation>
    </message>
    <message>
        <source>Unbekannter Gegner %1: erlaubt sind 0 (Computer) und 1 (Mensch).</source>
        <translation>Unknown opponent %1: allowed are 0 (computer) and 1 (human).</translation>
    </message>
    <message>
        <source>Blumenfarbe %1 ist weder an (1) noch aus (0).</source>
        <translation>Flower colour %1 is neither on (1) nor off (0).</translation>
    </message>
    <message>
        <source>Es müssen mindestens %1 Blumenfarben im Spiel sein, gewählt sind %2.</source>
        <translation>At least %1 flower colours must be in play; %2 are chosen.</translation>
    </message>
    <message>
        <source>Die Farbzahl %1 stimmt nicht mit den %2 gewählten Blumenfarben überein.</source>
        <translation>The number of colours %1 does not match the %2 flower colours chosen.</translation>
    </message>
    <message>
        <source>Die Farbzahl %1 liegt nicht zwischen %2 und %3.</source>
        <translation>The number of colours %1 is not between %2 and %3.</translation>
    </message>
    <message>
        <source>Unbekannte Computerstärke %1.</source>
        <translation>Unknown computer strength %1.</translation>
    </message>
</context>
<context>
    <name>Partiemeldung</name>
    <message>
        <source>Die Aufzeichnung ist zu groß oder hat eine zu lange Zeile.</source>
        <translation>The record is too large or has a line that is too long.</translation>
    </message>
    <message>
        <source>Die Aufzeichnung enthält ungültige Zeichen.</source>
        <translation>The record contains invalid characters.</translation>
    </message>
    <message>
        <source>Das ist keine Aufzeichnung eines Spiels.</source>
        <translation>This is not the record of a game.</translation>
    </message>
    <message>
        <source>Die Aufzeichnung stammt von einer neueren Version des Spiels.</source>
        <translation>The record comes from a newer version of the game.</translation>
    </message>
    <message>
        <source>Die Aufzeichnung stammt von einer Version, die andere Wiesen baut.</source>
        <translation>The record comes from a version that builds other meadows.</translation>
    </message>
    <message>
        <source>Die Aufzeichnung ist unvollständig.</source>
        <translation>The record is incomplete.</translation>
    </message>
    <message>
        <source>Die Aufzeichnung hat eine unerwartete Zeile.</source>
        <translation>The record has an unexpected line.</translation>
    </message>
    <message>
        <source>Die Aufzeichnung hat einen ungültigen Wert.</source>
        <translation>The record has an invalid value.</translation>
    </message>
    <message>
        <source>Nach dem Ende der Aufzeichnung folgt noch Text.</source>
        <translation>There is more text after the end of the record.</translation>
    </message>
    <message>
        <source>Mit den Einstellungen der Aufzeichnung kann kein Spiel beginnen.</source>
        <translation>No game can start with the settings of the record.</translation>
    </message>
    <message>
        <source>Die Aufzeichnung enthält einen Zug, den die Regeln nicht erlauben.</source>
        <translation>The record contains a move the rules do not allow.</translation>
    </message>
    <message>
        <source>Die Aufzeichnung enthält einen Zug, wo die Antwort auf die Frage nach dem Spielende stehen muss.</source>
        <translation>The record contains a move where the answer to the question about ending the game must stand.</translation>
    </message>
    <message>
        <source>Die Aufzeichnung enthält eine Antwort, wo keine Frage gestellt war.</source>
        <translation>The record contains an answer where no question was asked.</translation>
    </message>
    <message>
        <source>Die Aufzeichnung geht nach dem Spielende weiter.</source>
        <translation>The record goes on after the end of the game.</translation>
    </message>
    <message>
        <source>Die Aufzeichnung nennt eine Stellung, die das Spiel nicht hat.</source>
        <translation>The record names a position the game does not have.</translation>
    </message>
    <message>
        <source>Das Ergebnis der Aufzeichnung passt nicht zu ihren Zügen.</source>
        <translation>The result of the record does not match its moves.</translation>
    </message>
    <message>
        <source>Zeile %1: %2</source>
        <translation>Line %1: %2</translation>
    </message>
</context>
<context>
    <name>Partieschreiber</name>
    <message>
        <source>Das laufende Spiel konnte nicht in %1 gesichert werden (%2).</source>
        <translation>The running game could not be kept in %1 (%2).</translation>
    </message>
    <message>
        <source>Das unterbrochene Spiel in %1 kann nicht fortgesetzt werden: %2 Die Datei liegt nun unter %3.</source>
        <translation>The unfinished game in %1 cannot be continued: %2 The file is now at %3.</translation>
    </message>
    <message>
        <source>Das unterbrochene Spiel in %1 kann nicht fortgesetzt werden: %2 Die Datei bleibt unverändert.</source>
        <translation>The unfinished game in %1 cannot be continued: %2 The file is left unchanged.</translation>
    </message>
</context>
<context>
    <name>Spielende</name>
    <message>
        <source>von dir</source>
        <translation>by you</translation>
    </message>
    <message>
        <source>vom Computer</source>
        <translation>by the computer</translation>
    </message>
    <message>
        <source>von %1</source>
        <translation>by %1</translation>
    </message>
    <message>
        <source>Du gewinnst mit %1 zu %2 Blumen.</source>
        <translation>You win by %1 flowers to %2.</translation>
    </message>
    <message>
        <source>Der Computer gewinnt mit %1 zu %2 Blumen.</source>
        <translation>The computer wins by %1 flowers to %2.</translation>
    </message>
    <message>
        <source>%1 gewinnt mit %2 zu %3 Blumen.</source>
        <translation>%1 wins by %2 flowers to %3.</translation>
    </message>
    <message>
        <source>Vorzeitig entschieden: Du kannst kein Feld mehr gewinnen</source>
        <translation>Decided early: you cannot win another cell</translation>
    </message>
    <message>
        <source>Vorzeitig entschieden: Der Computer kann kein Feld mehr gewinnen</source>
        <translation>Decided early: the computer cannot win another cell</translation>
    </message>
    <message>
        <source>Vorzeitig entschieden: %1 kann kein Feld mehr gewinnen</source>
        <translation>Decided early: %1 cannot win another cell</translation>
    </message>
    <message>
        <source>, das letzte freie Feld ist %1 eingeschlossen</source>
        <translation>, the last free cell is enclosed %1</translation>
    </message>
    <message>
        <source>, die übrigen %1 freien Felder sind %2 eingeschlossen</source>
        <translation>, the remaining %1 free cells are enclosed %2</translation>
    </message>
    <message>
        <source>Mit „Nein“ beendet: Du kommst höchstens noch auf %1 Blumen, zum Sieg braucht es %2.</source>
        <translation>Ended with “No”: you can reach at most %1 flowers, and a win takes %2.</translation>
    </message>
    <message>
        <source>Mit „Nein“ beendet: Der Computer kommt höchstens noch auf %1 Blumen, zum Sieg braucht es %2.</source>
        <translation>Ended with “No”: the computer can reach at most %1 flowers, and a win takes %2.</translation>
    </message>
    <message>
        <source>Mit „Nein“ beendet: %1 kommt höchstens noch auf %2 Blumen, zum Sieg braucht es %3.</source>
        <translation>Ended with “No”: %1 can reach at most %2 flowers, and a win takes %3.</translation>
    </message>
</context>
<context>
    <name>Startkachel</name>
    <message>
        <source>C</source>
        <extracomment>Start tile of the computer: the initial of &quot;Computer&quot;</extracomment>
        <translation>C</translation>
    </message>
    <message>
        <source>S</source>
        <extracomment>Start tile of the player against the computer: the initial of &quot;Spieler&quot; (player)</extracomment>
        <translation>P</translation>
    </message>
    <message>
        <source>T</source>
        <extracomment>Start tile of player 1 of two: the initial of &quot;Tastatur&quot; (keyboard)</extracomment>
        <translation>K</translation>
    </message>
    <message>
        <source>M</source>
        <extracomment>Start tile of player 2 of two: the initial of &quot;Maus&quot; (mouse)</extracomment>
        <translation>M</translation>
    </message>
</context>
<context>
    <name>Tipp</name>
    <message>
        <source>lässt %1 weniger</source>
        <translation>leaves %1 less</translation>
    </message>
    <message>
        <source>zahlt sich später aus</source>
        <translation>pays off later</translation>
    </message>
</context>
<context>
    <name>Vorlesen</name>
    <message>
        <source>Wiese</source>
        <translation>Meadow</translation>
    </message>
    <message>
        <source>eine Blume</source>
        <translation>one flower</translation>
    </message>
    <message>
        <source>%1 Blumen</source>
        <translation>%1 flowers</translation>
    </message>
    <message>
        <source>gewinnt %1</source>
        <translation>wins %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Spiel aus, gewonnen hat %1</source>
        <translation>Game over, %1 has won</translation>
    </message>
    <message>
        <source>Am Zug: %1</source>
        <translation>To move: %1</translation>
    </message>
    <message>
        <source>Zum Sieg: %1</source>
        <translation>To win: %1</translation>
    </message>
    <message>
        <source>Das Spiel ist aus.</source>
        <translation>The game is over.</translation>
    </message>
    <message>
        <source>Du bist am Zug.</source>
        <translation>It is your turn.</translation>
    </message>
    <message>
        <source>Der Computer ist am Zug.</source>
        <translation>It is the computer&apos;s turn.</translation>
    </message>
    <message>
        <source>%1 ist am Zug.</source>
        <translation>It is %1&apos;s turn.</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <translation>%1, %2.</translation>
    </message>
    <message>
        <source>%1 gewinnt %2, danach dem Gegner höchstens %3.</source>
        <translation>%1 wins %2, then leaves the opponent at most %3.</translation>
    </message>
    <message>
        <source>Neues Spiel, Wiese Nr. %1.</source>
        <translation>New game, meadow number %1.</translation>
    </message>
    <message>
        <source>Computer nimmt %1: %2, %3 zu %4.</source>
        <translation>The computer takes %1: %2, %3 to %4.</translation>
    </message>
    <message>
        <source>Du nimmst %1: %2, %3 zu %4.</source>
        <translation>You take %1: %2, %3 to %4.</translation>
    </message>
    <message>
        <source>%1 nimmt %2: %3, %4 zu %5.</source>
        <translation>%1 takes %2: %3, %4 to %5.</translation>
    </message>
    <message>
        <source>Es wird weitergespielt.</source>
        <translation>Play goes on.</translation>
    </message>
    <message>
        <source>Stellung zurückgeholt:</source>
        <translation>Position restored:</translation>
    </message>
    <message>
        <source>Spiel geladen:</source>
        <translation>Game loaded:</translation>
    </message>
    <message>
        <source>Die Gegenseite wird gefragt, ob das Spiel weitergeht.</source>
        <translation>The other side is asked whether to play on.</translation>
    </message>
    <message>
        <source>Spielende.</source>
        <translation>Game over.</translation>
    </message>
    <message>
        <source>Diese Farbe ist gesperrt.</source>
        <translation>This colour is blocked.</translation>
    </message>
    <message>
        <source>Tipp: %1.</source>
        <translation>Tip: %1.</translation>
    </message>
</context>
<context>
    <name>Vorlieben</name>
    <message>
        <source>Einstellungen %1 nicht verwendet (%2); sie bleiben unverändert.</source>
        <translation>Settings file %1 not used (%2); it is left unchanged.</translation>
    </message>
    <message>
        <source>beschädigt</source>
        <translation>damaged</translation>
    </message>
    <message>
        <source>von einer neueren Version</source>
        <translation>from a newer version</translation>
    </message>
    <message>
        <source>Einstellungen %1 nicht geschrieben.</source>
        <translation>Settings file %1 not written.</translation>
    </message>
</context>
<context>
    <name>Vorzeitig</name>
    <message>
        <source>Der Computer steht  bereits als Sieger fest.

Trotzdem weiterspielen ?</source>
        <translation>The computer has already won.

Keep playing anyway?</translation>
    </message>
    <message>
        <source>Du stehst  bereits als Sieger fest.

Trotzdem weiterspielen ?</source>
        <translation>You have already won.

Keep playing anyway?</translation>
    </message>
    <message>
        <source>%1 steht  bereits als Sieger fest.

Trotzdem weiterspielen ?</source>
        <translation>%1 has already won.

Keep playing anyway?</translation>
    </message>
</context>
<context>
    <name>fesko::Anbieter</name>
    <message>
        <source>Port %1 ist schon belegt. Bitte einen anderen wählen.</source>
        <translation>Port %1 is already in use. Please choose another one.</translation>
    </message>
    <message>
        <source>Auf Port %1 kann kein Spiel angeboten werden (%2).</source>
        <translation>Cannot host a game on port %1 (%2).</translation>
    </message>
    <message>
        <source>Ein Anrufer hat sich nicht rechtzeitig gemeldet.</source>
        <translation>A caller did not introduce itself in time.</translation>
    </message>
    <message>
        <source>Die Verbindung ist abgebrochen.</source>
        <translation>The connection was lost.</translation>
    </message>
    <message>
        <source>Es melden sich mehr als %1 Anrufer auf einmal.</source>
        <translation>More than %1 callers are trying to connect at once.</translation>
    </message>
    <message>
        <source>Ein Anrufer kannte den Einladungscode nicht.</source>
        <translation>A caller did not know the invite code.</translation>
    </message>
</context>
<context>
    <name>fesko::Beitritt</name>
    <message>
        <source>%1 hat sich nicht rechtzeitig gemeldet.</source>
        <translation>%1 did not answer in time.</translation>
    </message>
    <message>
        <source>Der Rechner „%1“ wurde nicht gefunden.</source>
        <translation>The computer “%1” was not found.</translation>
    </message>
    <message>
        <source>Auf %1 wird gerade kein Spiel angeboten.</source>
        <translation>No game is being hosted at %1 right now.</translation>
    </message>
    <message>
        <source>Keine Verbindung zu %1 (%2).</source>
        <translation>Cannot connect to %1 (%2).</translation>
    </message>
    <message>
        <source>Die Gegenstelle ist kein Fesko.</source>
        <translation>The other side is not Fesko.</translation>
    </message>
    <message>
        <source>Der Einladungscode nennt keine Adresse.</source>
        <translation>The invite code names no address.</translation>
    </message>
    <message>
        <source>Der Einladungscode passt nicht zum Spiel auf %1, oder die Verbindung wurde unterwegs verändert. Bitte den Code noch einmal genau vom Gastgeber geben lassen.</source>
        <translation>The invite code does not fit the game at %1, or the connection was tampered with on the way. Please ask the host for the exact code again.</translation>
    </message>
    <message>
        <source>Die Verbindung ist abgebrochen.</source>
        <translation>The connection was lost.</translation>
    </message>
    <message>
        <source>Der Gastgeber auf %1 ist gerade beschäftigt: dort melden sich eben zu viele Anrufer auf einmal. Bitte gleich noch einmal beitreten.</source>
        <translation>The host at %1 is busy right now: too many callers are trying to connect at once. Please join again in a moment.</translation>
    </message>
</context>
<context>
    <name>fesko::Duell</name>
    <message>
        <source>Die Verbindung zu %1 wurde getrennt.

%2</source>
        <translation>The connection to %1 was lost.

%2</translation>
    </message>
    <message>
        <source>Spielregeln zur falschen Zeit</source>
        <translation>game rules at the wrong time</translation>
    </message>
    <message>
        <source>eine Antwort, nach der nicht gefragt war</source>
        <translation>an answer nobody asked for</translation>
    </message>
    <message>
        <source>ein zweites Angebot</source>
        <translation>a second offer</translation>
    </message>
    <message>
        <source>eine Antwort auf ein Angebot, das es nicht gab</source>
        <translation>an answer to an offer that was never made</translation>
    </message>
    <message>
        <source>%1 möchte jetzt kein neues Spiel.</source>
        <translation>%1 does not want a new game now.</translation>
    </message>
    <message>
        <source>eine Nachricht zur falschen Zeit</source>
        <translation>a message at the wrong time</translation>
    </message>
    <message>
        <source>einen Zug vor dem Spielbeginn</source>
        <translation>a move before the game began</translation>
    </message>
    <message>
        <source>einen Zug, während hier noch ein Zug lief</source>
        <translation>a move while a move was still being made here</translation>
    </message>
    <message>
        <source>einen Zug nach dem Spielende</source>
        <translation>a move after the game was over</translation>
    </message>
    <message>
        <source>einen Zug außer der Reihe</source>
        <translation>a move out of turn</translation>
    </message>
    <message>
        <source>einen unerlaubten Zug (Farbe %1)</source>
        <translation>an illegal move (colour %1)</translation>
    </message>
    <message>
        <source>%1 ist ein neues Spiel angeboten. Es beginnt, sobald %1 zusagt.</source>
        <translation>A new game has been offered to %1. It starts as soon as %1 accepts.</translation>
    </message>
    <message>
        <source>%1 hat %2 geschickt. Das Netzwerkspiel ist beendet; das Spiel geht an diesem Rechner weiter.</source>
        <translation>%1 sent %2. The network game is over; the game continues on this computer.</translation>
    </message>
</context>
<context>
    <name>fesko::Einladung</name>
    <message>
        <source>Bitte den Einladungscode eingeben.</source>
        <translation>Please enter the invite code.</translation>
    </message>
    <message>
        <source>Das ist kein Einladungscode: er ist viel zu lang.</source>
        <translation>This is not an invite code: it is far too long.</translation>
    </message>
    <message>
        <source>Im Einladungscode steht ein Zeichen, das in keinem Code vorkommt: „%1“.</source>
        <translation>The invite code holds a character that no code contains: “%1”.</translation>
    </message>
    <message>
        <source>Der Einladungscode ist unvollständig oder hat einen Tippfehler. Bitte genau so eingeben, wie er beim Gastgeber steht.</source>
        <translation>The invite code is incomplete or has a typo. Please enter it exactly as the host sees it.</translation>
    </message>
    <message>
        <source>Dieser Einladungscode stammt von einer anderen Fesko-Version.</source>
        <translation>This invite code comes from another version of Fesko.</translation>
    </message>
</context>
<context>
    <name>fesko::FrageBox</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>fesko::Leser</name>
    <message>
        <source>Begrüßung</source>
        <translation>greeting</translation>
    </message>
    <message>
        <source>Spielregeln</source>
        <translation>game rules</translation>
    </message>
    <message>
        <source>Zug</source>
        <translation>move</translation>
    </message>
    <message>
        <source>Antwort</source>
        <translation>answer</translation>
    </message>
    <message>
        <source>Angebot eines neuen Spiels</source>
        <translation>offer of a new game</translation>
    </message>
    <message>
        <source>Antwort auf ein neues Spiel</source>
        <translation>answer to a new game</translation>
    </message>
    <message>
        <source>Lebenszeichen</source>
        <translation>sign of life</translation>
    </message>
    <message>
        <source>Abschied</source>
        <translation>goodbye</translation>
    </message>
    <message>
        <source>Zusage</source>
        <translation>acceptance</translation>
    </message>
    <message>
        <source>Besetztmeldung</source>
        <translation>busy signal</translation>
    </message>
    <message>
        <source>leere Nachricht</source>
        <translation>empty message</translation>
    </message>
    <message>
        <source>Nachricht zu lang (%1 Bytes, erlaubt sind %2)</source>
        <translation>message too long (%1 bytes, %2 allowed)</translation>
    </message>
    <message>
        <source>zu viele Nachrichten auf einmal</source>
        <translation>too many messages at once</translation>
    </message>
    <message>
        <source>unbekannte Nachricht (Art %1)</source>
        <translation>unknown message (type %1)</translation>
    </message>
    <message>
        <source>fehlerhafte Nachricht (%1)</source>
        <translation>malformed message (%1)</translation>
    </message>
</context>
<context>
    <name>fesko::Musik</name>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Datei %1

konnte nicht gefunden werden.</source>
        <translation>The file %1

could not be found.</translation>
    </message>
</context>
<context>
    <name>fesko::Portfreigabe</name>
    <message>
        <source>UPnP: %1; NAT-PMP: %2</source>
        <translation>UPnP: %1; NAT-PMP: %2</translation>
    </message>
    <message>
        <source>nicht gefragt</source>
        <translation>not asked</translation>
    </message>
    <message>
        <source>kein Router hat auf die Suche geantwortet</source>
        <translation>no router answered the search</translation>
    </message>
    <message>
        <source>kein Router hat geantwortet</source>
        <translation>no router answered</translation>
    </message>
    <message>
        <source>der Router meldet keine Verbindung ins Internet</source>
        <translation>the router reports no connection to the internet</translation>
    </message>
    <message>
        <source>das antwortende Gerät ist kein Router</source>
        <translation>the device that answered is not a router</translation>
    </message>
    <message>
        <source>der Router nennt keine äußere Adresse</source>
        <translation>the router gives no outer address</translation>
    </message>
    <message>
        <source>der Router hat die Freigabe abgelehnt (%1)</source>
        <translation>the router refused to forward the port (%1)</translation>
    </message>
    <message>
        <source>kein Router angegeben</source>
        <translation>no router given</translation>
    </message>
    <message>
        <source>die äußere Adresse des Routers (%1) ist selbst eine innere: vor ihm liegt ein weiterer Router</source>
        <translation>the router&apos;s outer address (%1) is itself an inner one: another router lies beyond it</translation>
    </message>
</context>
<context>
    <name>fesko::TAnalysefenster</name>
    <message>
        <source>gewonnen</source>
        <translation>won</translation>
    </message>
    <message>
        <source>verloren</source>
        <translation>lost</translation>
    </message>
    <message>
        <source>gewinnt</source>
        <translation>wins</translation>
    </message>
    <message>
        <source>verliert nicht</source>
        <translation>does not lose</translation>
    </message>
    <message>
        <source>Partieanalyse: %1 gegen %2</source>
        <translation>Game analysis: %1 against %2</translation>
    </message>
    <message>
        <source>Fortschritt der Analyse</source>
        <translation>Progress of the analysis</translation>
    </message>
    <message>
        <source>%v von %m Zügen</source>
        <translation>%v of %m moves</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Analyse abbrechen</source>
        <translation>Cancel the analysis</translation>
    </message>
    <message>
        <source>Fehler, der größte zuerst</source>
        <translation>Mistakes, the largest first</translation>
    </message>
    <message>
        <source>&amp;Fehler, der größte zuerst:</source>
        <translation>&amp;Mistakes, the largest first:</translation>
    </message>
    <message>
        <source>Stellung vor dem Zug</source>
        <translation>Position before the move</translation>
    </message>
    <message>
        <source>Antwort &amp;zeigen</source>
        <translation>Show the &amp;answer</translation>
    </message>
    <message>
        <source>Antwort zeigen</source>
        <translation>Show the answer</translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>Analyse schließen</source>
        <translation>Close the analysis</translation>
    </message>
    <message>
        <source>Wähle einen Fehler aus der Liste: Die Stellung vor dem Zug erscheint.</source>
        <translation>Choose a mistake from the list: the position before the move appears.</translation>
    </message>
    <message>
        <source>Der Computer bewertet jeden Zug …</source>
        <translation>The computer rates every move …</translation>
    </message>
    <message>
        <source>Der Computer bewertet Zug %1 von %2 …</source>
        <translation>The computer rates move %1 of %2 …</translation>
    </message>
    <message>
        <source>Die Analyse wird abgebrochen …</source>
        <translation>The analysis is being cancelled …</translation>
    </message>
    <message>
        <source>Dieses Spiel lässt sich nicht analysieren.</source>
        <translation>This game cannot be analysed.</translation>
    </message>
    <message>
        <source>Abgebrochen: %1 von %2 Zügen bewertet.</source>
        <translation>Cancelled: %1 of %2 moves rated.</translation>
    </message>
    <message>
        <source>Alle Züge bewertet: %1.</source>
        <translation>All moves rated: %1.</translation>
    </message>
    <message>
        <source>Zug %1, %2: %3, besser %4 (%5)</source>
        <translation>Move %1, %2: %3, better %4 (%5)</translation>
    </message>
    <message>
        <source>Kein Zug hat %1 oder mehr gegen die beste Farbe verloren.</source>
        <translation>No move lost %1 or more against the best colour.</translation>
    </message>
    <message>
        <source>Zug %1, %2 am Zug. Was hättest du gezogen? Klicke eine Blume der Palette an oder drücke ihre Ziffer.</source>
        <translation>Move %1, %2 to move. What would you have played? Click a flower on the palette or press its digit.</translation>
    </message>
    <message>
        <source>%1 ist hier nicht erlaubt: Diese Farbe hat gerade ein Spieler.</source>
        <translation>%1 is not allowed here: a player holds this colour.</translation>
    </message>
    <message>
        <source>Der Computer prüft %1 …</source>
        <translation>The computer checks %1 …</translation>
    </message>
    <message>
        <source>%1 ist so gut wie die beste Farbe.</source>
        <translation>%1 is as good as the best colour.</translation>
    </message>
    <message>
        <source>%1 ist der Zug, der gespielt wurde.</source>
        <translation>%1 is the move that was played.</translation>
    </message>
    <message>
        <source>%1 ist besser als der gespielte Zug, aber nicht die beste Farbe.</source>
        <translation>%1 is better than the move played, but not the best colour.</translation>
    </message>
    <message>
        <source>%1 ist so gut wie der gespielte Zug.</source>
        <translation>%1 is as good as the move played.</translation>
    </message>
    <message>
        <source>%1 ist noch schlechter als der gespielte Zug.</source>
        <translation>%1 is even worse than the move played.</translation>
    </message>
    <message>
        <source>Deine Wahl: %1, jetzt +%2 Felder, Vorsprung danach %3</source>
        <translation>Your choice: %1, now +%2 cells, lead after it %3</translation>
    </message>
    <message>
        <source>Gespielt: %1, jetzt +%2 Felder, Vorsprung danach %3</source>
        <translation>Played: %1, now +%2 cells, lead after it %3</translation>
    </message>
    <message>
        <source>Am besten: %1, jetzt +%2 Felder, Vorsprung danach %3</source>
        <translation>Best: %1, now +%2 cells, lead after it %3</translation>
    </message>
    <message>
        <source>Unter den bewerteten Zügen hat keiner %1 oder mehr gegen die beste Farbe verloren.</source>
        <translation>None of the moves rated lost %1 or more against the best colour.</translation>
    </message>
    <message>
        <source>so gut wie gewonnen</source>
        <translation>as good as won</translation>
    </message>
    <message>
        <source>so gut wie verloren</source>
        <translation>as good as lost</translation>
    </message>
    <message>
        <source>hält das Spiel offen</source>
        <translation>keeps the game open</translation>
    </message>
</context>
<context>
    <name>fesko::TAnteilsbild</name>
    <message>
        <source>Verlauf der Anteile an der Wiese</source>
        <translation>Shares of the meadow over the game</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Zug</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Anteil an der Wiese</source>
        <translation>Share of the meadow</translation>
    </message>
    <message>
        <source>Hälfte: Sieg</source>
        <translation>Half: a win</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Mistakes</translation>
    </message>
    <message>
        <source>Nach Zug %1: %2 %3 %, %4 %5 %.</source>
        <translation>After move %1: %2 %3 %, %4 %5 %.</translation>
    </message>
</context>
<context>
    <name>fesko::TFOptionen</name>
    <message>
        <source>SPIELER</source>
        <translation>PLAYER</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Wähle die Wiese</source>
        <translation>Choose the Meadow</translation>
    </message>
    <message>
        <source>Blumenfarben</source>
        <translation>Flower Colours</translation>
    </message>
    <message>
        <source>Startposition</source>
        <translation>Starting Position</translation>
    </message>
    <message>
        <source>Ecke</source>
        <translation>Corner</translation>
    </message>
    <message>
        <source>Mitte</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Zufall</source>
        <translation>Random</translation>
    </message>
    <message>
        <source>Auswahl Gegner</source>
        <translation>Opponent</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Mensch</source>
        <translation>Human</translation>
    </message>
    <message>
        <source>Spielernamen</source>
        <translation>Player Names</translation>
    </message>
    <message>
        <source>Spieler Nr.1 :</source>
        <translation>Player 1:</translation>
    </message>
    <message>
        <source>Spieler Nr.2 :</source>
        <translation>Player 2:</translation>
    </message>
    <message>
        <source>COMPUTER</source>
        <translation>COMPUTER</translation>
    </message>
    <message>
        <source>Vorzeitiges Spielende erlauben</source>
        <translation>Allow an early end</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Spiel beenden</source>
        <translation>Quit Game</translation>
    </message>
    <message>
        <source>Zum Spiel zurück</source>
        <translation>Back to Game</translation>
    </message>
    <message>
        <source>SPIELER 1</source>
        <translation>PLAYER 1</translation>
    </message>
    <message>
        <source>SPIELER 2</source>
        <translation>PLAYER 2</translation>
    </message>
    <message>
        <source>Wiese %1: %2, %3 Blumenfelder</source>
        <translation>Meadow %1: %2, %3 flower cells</translation>
    </message>
</context>
<context>
    <name>fesko::THilfeFenster</name>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Die Hilfedatei „%1“ wurde nicht gefunden oder kann nicht gelesen werden.

Gesucht in:
%2</source>
        <translation>The help file “%1” was not found or cannot be read.

Looked in:
%2</translation>
    </message>
    <message>
        <source>(nirgends)</source>
        <translation>(nowhere)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fesko – Hilfe</source>
        <translation>Fesko – Help</translation>
    </message>
</context>
<context>
    <name>fesko::TInfoBoxDlg</name>
    <message>
        <source>EMail :</source>
        <translation>Email:</translation>
    </message>
    <message>
        <source>Homepage :</source>
        <translation>Website:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version : %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>Info über %1</source>
        <translation>About %1</translation>
    </message>
    <message>
        <source>Autoren : Die Fesko-Entwickler</source>
        <translation>Authors: The Fesko developers</translation>
    </message>
    <message>
        <source>Ein Spiel für zwei Personen</source>
        <translation>A game for two players</translation>
    </message>
    <message>
        <source>oder gegen den Computer,</source>
        <translation>or against the computer,</translation>
    </message>
    <message>
        <source>geschrieben in C++ mit Qt.</source>
        <translation>written in C++ with Qt.</translation>
    </message>
    <message>
        <source>Musik: Die Fesko-Entwickler, mit der Volksweise „Hänschen klein“</source>
        <translation>Music: The Fesko developers, with the folk tune “Hänschen klein”</translation>
    </message>
</context>
<context>
    <name>fesko::TMainform</name>
    <message>
        <source>Eine der folgenden Systemanforderungen ist nicht erfüllt.

- Bildschirmauflösung mindestens 800x600 Pixel
- Farbtiefe mindestens 16bit (Hi-Color)

Bitte Einstellungen berichtigen und Programm neu starten.</source>
        <translation>One of the following system requirements is not met.

- Screen resolution of at least 800x600 pixels
- Colour depth of at least 16 bits (high colour)

Please correct the settings and restart the program.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>&amp;Spiel</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>&amp;Neues Spiel</source>
        <translation>&amp;New Game</translation>
    </message>
    <message>
        <source>Wiese N&amp;r. … spielen</source>
        <translation>&amp;Play Meadow Number…</translation>
    </message>
    <message>
        <source>Ne&amp;tzwerkspiel …</source>
        <translation>Ne&amp;twork Game…</translation>
    </message>
    <message>
        <source>Netzwerkspiel be&amp;enden</source>
        <translation>&amp;End Network Game</translation>
    </message>
    <message>
        <source>Zug &amp;zurücknehmen</source>
        <translation>&amp;Undo Move</translation>
    </message>
    <message>
        <source>Zug &amp;wiederholen</source>
        <translation>&amp;Redo Move</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Optionen</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Spiel&amp;feldlayout wählen</source>
        <translation>Choose Meadow &amp;Layout…</translation>
    </message>
    <message>
        <source>&amp;Ton an</source>
        <translation>Sound &amp;Effects</translation>
    </message>
    <message>
        <source>So&amp;und an</source>
        <translation>&amp;Music</translation>
    </message>
    <message>
        <source>&amp;Kein Sound</source>
        <translation>&amp;No Music</translation>
    </message>
    <message>
        <source>Sound Nr. &amp;1</source>
        <translation>Tune &amp;1</translation>
    </message>
    <message>
        <source>Sound Nr. &amp;2</source>
        <translation>Tune &amp;2</translation>
    </message>
    <message>
        <source>Computer&amp;stärke</source>
        <translation>Computer &amp;Strength</translation>
    </message>
    <message>
        <source>&amp;Leicht</source>
        <translation>&amp;Easy</translation>
    </message>
    <message>
        <source>&amp;Mittel</source>
        <translation>&amp;Medium</translation>
    </message>
    <message>
        <source>&amp;Schwer</source>
        <translation>&amp;Hard</translation>
    </message>
    <message>
        <source>M&amp;eister</source>
        <translation>Ma&amp;ster</translation>
    </message>
    <message>
        <source>Spiel&amp;hilfen</source>
        <translation>Playing &amp;Aids</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>&amp;Diese Wiese neu beginnen (Nr. %1)</source>
        <translation>Re&amp;start This Meadow (No. %1)</translation>
    </message>
    <message>
        <source>T&amp;ipp</source>
        <translation>&amp;Hint</translation>
    </message>
    <message>
        <source>Bi&amp;lanz …</source>
        <translation>Stat&amp;istics…</translation>
    </message>
    <message>
        <source>&amp;Anfänger</source>
        <translation>&amp;Beginner</translation>
    </message>
    <message>
        <source>Fesko</source>
        <translation>Fesko</translation>
    </message>
    <message>
        <source>Das letzte Spiel wurde nicht beendet. Möchten Sie es fortsetzen?</source>
        <translation>The last game was not finished. Do you want to continue it?</translation>
    </message>
    <message>
        <source>Fortsetzen</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Neues Spiel</source>
        <translation>New Game</translation>
    </message>
    <message>
        <source>Fesko-Partien (*.fesko)</source>
        <translation>Fesko games (*.fesko)</translation>
    </message>
    <message>
        <source>Spiel speichern unter</source>
        <translation>Save Game As</translation>
    </message>
    <message>
        <source>Das Spiel konnte nicht in %1 gespeichert werden (%2).</source>
        <translation>The game could not be saved in %1 (%2).</translation>
    </message>
    <message>
        <source>Spiel öffnen</source>
        <translation>Open Game</translation>
    </message>
    <message>
        <source>%1 kann nicht gelesen werden (%2).</source>
        <translation>%1 cannot be read (%2).</translation>
    </message>
    <message>
        <source>%1 ist kein Spiel, das sich öffnen lässt. %2</source>
        <translation>%1 is not a game that can be opened. %2</translation>
    </message>
    <message>
        <source>Der Text in der Zwischenablage</source>
        <translation>The text on the clipboard</translation>
    </message>
    <message>
        <source>Spiel &amp;speichern unter …</source>
        <translation>Sa&amp;ve Game As…</translation>
    </message>
    <message>
        <source>Spiel ö&amp;ffnen …</source>
        <translation>&amp;Open Game…</translation>
    </message>
    <message>
        <source>Partie &amp;kopieren</source>
        <translation>&amp;Copy Game</translation>
    </message>
    <message>
        <source>Partie einf&amp;ügen</source>
        <translation>P&amp;aste Game</translation>
    </message>
    <message>
        <source>Fesko läuft bereits; das Spiel in diesem Fenster wird nicht gesichert.</source>
        <translation>Fesko is already running; the game in this window is not kept.</translation>
    </message>
    <message>
        <source>Von hier weiterspielen</source>
        <translation>Play On from Here</translation>
    </message>
    <message>
        <source>Gegen wen möchten Sie von hier weiterspielen? Der Computer spielt in der eingestellten Stärke (%1).

Ein so fortgesetztes Spiel zählt in der Bilanz wie eines mit Tipp.</source>
        <translation>Against whom do you want to play on from here? The computer plays at the strength set (%1).

A game played on like this counts in the statistics like one with a hint.</translation>
    </message>
    <message>
        <source>&amp;Computer</source>
        <translation>&amp;Computer</translation>
    </message>
    <message>
        <source>&amp;Mensch</source>
        <translation>&amp;Human</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>Ca&amp;ncel</translation>
    </message>
    <message>
        <source>&amp;Partie nachspielen …</source>
        <translation>Rep&amp;lay Game…</translation>
    </message>
    <message>
        <source>Während eines Netzwerkspiels lässt sich nicht von hier weiterspielen.</source>
        <translation>A game cannot be played on from here during a network game.</translation>
    </message>
    <message>
        <source>Partie &amp;analysieren …</source>
        <translation>Anal&amp;yse Game…</translation>
    </message>
</context>
<context>
    <name>fesko::TNachspielfenster</name>
    <message>
        <source>Partie nachspielen</source>
        <translation>Replay Game</translation>
    </message>
    <message>
        <source>Zug %1 von %2</source>
        <translation>Move %1 of %2</translation>
    </message>
    <message>
        <source>Anfang</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Vor</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Schluss</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>&amp;Von hier weiterspielen …</source>
        <translation>&amp;Play On from Here…</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Zum Anfang (Pos1)</source>
        <translation>To the start (Home)</translation>
    </message>
    <message>
        <source>Einen Zug zurück (Pfeil links)</source>
        <translation>One move back (Left arrow)</translation>
    </message>
    <message>
        <source>Einen Zug vor (Pfeil rechts)</source>
        <translation>One move forward (Right arrow)</translation>
    </message>
    <message>
        <source>Zum letzten Zug (Ende)</source>
        <translation>To the last move (End)</translation>
    </message>
    <message>
        <source>Schließen (Esc)</source>
        <translation>Close (Esc)</translation>
    </message>
</context>
<context>
    <name>fesko::TNetzwerk</name>
    <message>
        <source>Netzwerkspiel</source>
        <translation>Network Game</translation>
    </message>
    <message>
        <source>Warte auf die Antwort von %1 …</source>
        <translation>Waiting for %1 to answer…</translation>
    </message>
    <message>
        <source>Netzwerkspiel &amp;beenden</source>
        <translation>&amp;End Network Game</translation>
    </message>
    <message>
        <source>%1 bietet ein neues Spiel an.

Annehmen?</source>
        <translation>%1 offers a new game.

Accept?</translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>fesko::TNetzwerkDialog</name>
    <message>
        <source>Netzwerkspiel</source>
        <translation>Network Game</translation>
    </message>
    <message>
        <source>%1 (%2 Blumenfelder)</source>
        <translation>%1 (%2 flower cells)</translation>
    </message>
    <message>
        <source>&amp;Wiese:</source>
        <translation>&amp;Meadow:</translation>
    </message>
    <message>
        <source>Blumenfarben:</source>
        <translation>Flower colours:</translation>
    </message>
    <message>
        <source>Ecke</source>
        <translation>Corner</translation>
    </message>
    <message>
        <source>Mitte</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Zufall</source>
        <translation>Random</translation>
    </message>
    <message>
        <source>Startposition:</source>
        <translation>Starting position:</translation>
    </message>
    <message>
        <source>Vorzeitiges Spielende erlauben</source>
        <translation>Allow an early end</translation>
    </message>
    <message>
        <source>SPIELER 1</source>
        <translation>PLAYER 1</translation>
    </message>
    <message>
        <source>Dein &amp;Name:</source>
        <translation>Your &amp;name:</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <source>Spiel &amp;anbieten</source>
        <translation>&amp;Host Game</translation>
    </message>
    <message>
        <source>Spiel anbieten</source>
        <translation>Host a Game</translation>
    </message>
    <message>
        <source>SPIELER 2</source>
        <translation>PLAYER 2</translation>
    </message>
    <message>
        <source>Dein N&amp;ame:</source>
        <translation>Your n&amp;ame:</translation>
    </message>
    <message>
        <source>&amp;Beitreten</source>
        <translation>&amp;Join</translation>
    </message>
    <message>
        <source>Beitreten</source>
        <translation>Join a Game</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source> oder </source>
        <translation> or </translation>
    </message>
    <message>
        <source>%1

%2 abgewiesen, zuletzt: %3</source>
        <translation>%1

%2 turned away, most recently: %3</translation>
    </message>
    <message>
        <source>Ein Anrufer wurde</source>
        <translation>One caller was</translation>
    </message>
    <message>
        <source>%1 Anrufer wurden</source>
        <translation>%1 callers were</translation>
    </message>
    <message>
        <source>Verbinde mit %1 …</source>
        <translation>Connecting to %1…</translation>
    </message>
    <message>
        <source>Dein Router leitet Port %2 seiner Adresse %1 an diesen Rechner weiter: Mitspieler von außen treten dort bei.</source>
        <translation>Your router forwards port %2 of its address %1 to this computer: players outside your network join there.</translation>
    </message>
    <message>
        <source>Kein Router hat den Port geöffnet: Leite TCP-Port %1 in deinem Router von Hand an diesen Rechner weiter, damit Mitspieler von außen beitreten können.</source>
        <translation>No router opened the port: forward TCP port %1 in your router to this computer by hand, so that players outside your network can join.</translation>
    </message>
    <message>
        <source>Frage den Router nach einer Weiterleitung für Port %1 …</source>
        <translation>Asking the router to forward port %1…</translation>
    </message>
    <message>
        <source>(erscheint, sobald das Spiel angeboten wird)</source>
        <translation>(appears once the game is hosted)</translation>
    </message>
    <message>
        <source>&amp;Kopieren</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Einladungscode:</source>
        <translation>Invite code:</translation>
    </message>
    <message>
        <source>Einladungscode</source>
        <translation>Invite code</translation>
    </message>
    <message>
        <source>&amp;Einladungscode:</source>
        <translation>&amp;Invite code:</translation>
    </message>
    <message>
        <source>(aus dem Code)</source>
        <translation>(from the code)</translation>
    </message>
    <message>
        <source>&amp;Rechner (nur falls nötig):</source>
        <translation>&amp;Computer (only if needed):</translation>
    </message>
    <message>
        <source>P&amp;ort (mit Rechner):</source>
        <translation>P&amp;ort (with computer):</translation>
    </message>
    <message>
        <source>Verbinde …</source>
        <translation>Connecting…</translation>
    </message>
    <message>
        <source>Warte auf einen Mitspieler …

Sag ihm den Einladungscode (oder schick ihn ihm); er gilt nur für dieses Angebot. Nur wer ihn kennt, kann beitreten; alles im Spiel geht verschlüsselt über das Netz.

Der Code nennt %1 und Port %2. Eine Firewall muss TCP-Port %2 durchlassen.</source>
        <translation>Waiting for another player…

Tell him the invite code (or send it to him); it is good for this offer only. Only who knows it can join; everything in the game travels encrypted over the network.

The code names %1 and port %2. A firewall must let TCP port %2 through.</translation>
    </message>
</context>
<context>
    <name>fesko::TWiesenDialog</name>
    <message>
        <source>Wiese Nr. … spielen</source>
        <translation>Meadow Number</translation>
    </message>
    <message>
        <source>&amp;Nummer der Wiese (1 bis %1):</source>
        <translation>Meadow &amp;number (1 to %1):</translation>
    </message>
    <message>
        <source>&amp;Spielen</source>
        <translation>&amp;Play</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>„%1“ ist keine Wiesennummer.

Bitte eine ganze Zahl von 1 bis %2 eingeben.</source>
        <translation>“%1” is not a meadow number.

Please enter a whole number from 1 to %2.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>fesko::Verbindung</name>
    <message>
        <source>Die Gegenstelle ist kein Fesko.</source>
        <translation>The other side is not Fesko.</translation>
    </message>
    <message>
        <source>Das Fesko auf der anderen Seite spricht Version %1 des Netzwerkspiels, dieses Version %2. Beide brauchen dieselbe Fesko-Version.</source>
        <translation>The Fesko on the other side speaks version %1 of the network game, this one version %2. Both need the same version of Fesko.</translation>
    </message>
    <message>
        <source>Seit %1 Sekunden kam von der anderen Seite kein Lebenszeichen.</source>
        <translation>No sign of life from the other side for %1 seconds.</translation>
    </message>
    <message>
        <source>Die andere Seite nimmt nichts mehr an.</source>
        <translation>The other side has stopped taking anything in.</translation>
    </message>
    <message>
        <source>Die Verbindung ist abgebrochen.</source>
        <translation>The connection was lost.</translation>
    </message>
    <message>
        <source>Die andere Seite hat Ungültiges geschickt: %1.</source>
        <translation>The other side sent something invalid: %1.</translation>
    </message>
    <message>
        <source>Die andere Seite hat das Spiel verlassen.</source>
        <translation>The other side has left the game.</translation>
    </message>
    <message>
        <source>Dieses Fesko kann nicht verschlüsseln: Qt findet kein TLS-Modul mit OpenSSL (Paket libqt6network6, libssl3).</source>
        <translation>This Fesko cannot encrypt: Qt finds no TLS module with OpenSSL (packages libqt6network6, libssl3).</translation>
    </message>
    <message>
        <source>Die verschlüsselte Verbindung wurde unterwegs gestört oder verändert; sie ist beendet.</source>
        <translation>The encrypted connection was disturbed or tampered with on the way; it has ended.</translation>
    </message>
</context>
</TS>
