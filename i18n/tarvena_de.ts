<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ActionBar</name>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>%1% equity</source>
        <translation>%1% Equity</translation>
    </message>
    <message>
        <source>%1 EV</source>
        <translation>%1 EV</translation>
    </message>
    <message numerus="yes">
        <source>%n combos</source>
        <translation>
            <numerusform>%n Kombo</numerusform>
            <numerusform>%n Kombos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 combos</source>
        <comment>weighted count with one decimal</comment>
        <translation>%1 Kombos</translation>
    </message>
</context>
<context>
    <name>AppController</name>
    <message>
        <source>Invalid/non-local file URL</source>
        <translation>Ungültige oder nicht lokale Datei-URL</translation>
    </message>
    <message>
        <source>Empty file path</source>
        <translation>Leerer Dateipfad</translation>
    </message>
    <message>
        <source>Failed to open file: %1</source>
        <translation>Datei konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Failed to save file: %1</source>
        <translation>Datei konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Damaged project file: %1</source>
        <translation>Beschädigte Projektdatei: %1</translation>
    </message>
    <message>
        <source>Invalid JSON</source>
        <translation>Ungültiges JSON</translation>
    </message>
    <message>
        <source>Unrecognized project format</source>
        <translation>Unbekanntes Projektformat</translation>
    </message>
    <message>
        <source>Unsupported project version</source>
        <translation>Nicht unterstützte Projektversion</translation>
    </message>
    <message>
        <source>Not enough memory to open file</source>
        <translation>Nicht genug Speicher zum Öffnen der Datei</translation>
    </message>
    <message>
        <source>File is too large</source>
        <translation>Datei ist zu groß</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Keine reguläre Datei</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Datei oder Verzeichnis nicht gefunden</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Keine Berechtigung</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Vorgang nicht zulässig</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Kein Speicherplatz mehr auf dem Gerät</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Speicherkontingent überschritten</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Datei zu groß</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Ist ein Verzeichnis</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Ist kein Verzeichnis</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Dateisystem ist schreibgeschützt</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Dateiname zu lang</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Zu viele Ebenen symbolischer Verknüpfungen</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zu viele offene Dateien</translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <translation>Zu viele offene Dateien im System</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Ein-/Ausgabefehler</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Gerät oder Ressource belegt</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>Programmdatei wird gerade verwendet</translation>
    </message>
    <message>
        <source>Cannot allocate memory</source>
        <translation>Speicher kann nicht reserviert werden</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>The results are for the board %1, but the setup shows the board %2. Set the board back or solve again, then save.</source>
        <translation>Die Ergebnisse gehören zum Board %1, im Setup steht aber das Board %2. Stellen Sie das Board zurück oder lösen Sie erneut und speichern Sie dann.</translation>
    </message>
    <message>
        <source>Failed to read file: %1</source>
        <translation>Datei konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Invalid file URL.</source>
        <translation>Ungültige Datei-URL.</translation>
    </message>
    <message>
        <source>Only local files are supported.</source>
        <translation>Nur lokale Dateien werden unterstützt.</translation>
    </message>
    <message>
        <source>Empty file path.</source>
        <translation>Leerer Dateipfad.</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>Not a regular file.</source>
        <translation>Keine reguläre Datei.</translation>
    </message>
    <message>
        <source>File is too large (%1 bytes).</source>
        <translation>Die Datei ist zu groß (%1 Bytes).</translation>
    </message>
    <message>
        <source>The project was not saved, as the file would not open again: %1</source>
        <translation>Das Projekt wurde nicht gespeichert, da sich die Datei nicht wieder öffnen ließe: %1</translation>
    </message>
    <message>
        <source>The project was not saved: its file would be larger than %1, the most a project file can hold</source>
        <translation>Das Projekt wurde nicht gespeichert: Die Datei wäre größer als %1, das Höchste, was eine Projektdatei fassen kann</translation>
    </message>
</context>
<context>
    <name>AppShell</name>
    <message>
        <source>Settings Will Not Be Kept</source>
        <translation>Einstellungen werden nicht behalten</translation>
    </message>
    <message>
        <source>Settings cannot be saved: %1 cannot be written. Changes will be lost when you close the program.</source>
        <translation>Einstellungen können nicht gespeichert werden: %1 ist nicht beschreibbar. Änderungen gehen verloren, wenn Sie das Programm schließen.</translation>
    </message>
    <message>
        <source>choose three to five board cards</source>
        <translation>drei bis fünf Board-Karten wählen</translation>
    </message>
    <message>
        <source>fill in all twelve size lists</source>
        <translation>alle zwölf Größenlisten ausfüllen</translation>
    </message>
    <message>
        <source>select at least one hand in both ranges</source>
        <translation>in beiden Ranges mindestens eine Hand wählen</translation>
    </message>
    <message>
        <source>the pot, the stack and the iteration limit must be above 0</source>
        <translation>Pot, Stack und Iterationslimit müssen größer als 0 sein</translation>
    </message>
    <message>
        <source>estimating the memory the solve needs…</source>
        <translation>Speicherbedarf des Solves wird geschätzt…</translation>
    </message>
    <message>
        <source>no memory estimate for this spot</source>
        <translation>keine Speicherschätzung für diesen Spot</translation>
    </message>
</context>
<context>
    <name>BoardDisplay</name>
    <message>
        <source>River</source>
        <translation>River</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Turn</translation>
    </message>
    <message>
        <source>Flop</source>
        <translation>Flop</translation>
    </message>
    <message>
        <source>Preflop</source>
        <translation>Preflop</translation>
    </message>
</context>
<context>
    <name>Chip</name>
    <message>
        <source>×</source>
        <translation>×</translation>
    </message>
</context>
<context>
    <name>DiscardQuestion</name>
    <message>
        <source>The current project has changes or results that have not been saved. Save them first, or discard them?</source>
        <translation>Das aktuelle Projekt hat ungespeicherte Änderungen oder Ergebnisse. Zuerst speichern oder verwerfen?</translation>
    </message>
    <message>
        <source>A solve is running: it stops if you go on.</source>
        <translation>Ein Solve läuft: Er wird beendet, wenn Sie fortfahren.</translation>
    </message>
    <message>
        <source>Discard Unsaved Work?</source>
        <translation>Ungespeicherte Arbeit verwerfen?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>HandBuckets</name>
    <message>
        <source>straight flush</source>
        <translation>Straight Flush</translation>
    </message>
    <message>
        <source>quads</source>
        <translation>Vierling</translation>
    </message>
    <message>
        <source>full house</source>
        <translation>Full House</translation>
    </message>
    <message>
        <source>flush</source>
        <translation>Flush</translation>
    </message>
    <message>
        <source>straight</source>
        <translation>Straße</translation>
    </message>
    <message>
        <source>set</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>trips</source>
        <translation>Drilling</translation>
    </message>
    <message>
        <source>two pair</source>
        <translation>Zwei Paare</translation>
    </message>
    <message>
        <source>top pair</source>
        <translation>Top Pair</translation>
    </message>
    <message>
        <source>overpair</source>
        <translation>Overpair</translation>
    </message>
    <message>
        <source>middle pair</source>
        <translation>Mittleres Paar</translation>
    </message>
    <message>
        <source>bottom pair</source>
        <translation>Unteres Paar</translation>
    </message>
    <message>
        <source>dry pair</source>
        <translation>Underpair</translation>
    </message>
    <message>
        <source>pair</source>
        <translation>Paar</translation>
    </message>
    <message>
        <source>flush draw</source>
        <translation>Flush-Draw</translation>
    </message>
    <message>
        <source>missed FD</source>
        <translation>Verpasster Flush-Draw</translation>
    </message>
    <message>
        <source>open ended straight draw</source>
        <translation>Open-Ended Straight-Draw</translation>
    </message>
    <message>
        <source>missed OESD</source>
        <translation>Verpasster OESD</translation>
    </message>
    <message>
        <source>gutter</source>
        <translation>Gutshot</translation>
    </message>
    <message>
        <source>missed gutter</source>
        <translation>Verpasster Gutshot</translation>
    </message>
    <message>
        <source>back door flush draw</source>
        <translation>Backdoor-Flush-Draw</translation>
    </message>
    <message>
        <source>air</source>
        <translation>Luft</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Save Failed</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
    <message>
        <source>The project could not be saved to %1.</source>
        <translation>Das Projekt konnte nicht unter %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>Open Failed</source>
        <translation>Öffnen fehlgeschlagen</translation>
    </message>
    <message>
        <source>The project %1 could not be opened: %2</source>
        <translation>Das Projekt %1 konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>Tarvena Project (*.tarvenaproj)</source>
        <translation>Tarvena-Projekt (*.tarvenaproj)</translation>
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Projekt öffnen</translation>
    </message>
    <message>
        <source>Clear Play vs. Solution Stats</source>
        <translation>Statistik „Spiel gegen die Lösung“ leeren</translation>
    </message>
    <message>
        <source>Clear all Play vs. Solution statistics (today + total)?</source>
        <translation>Die gesamte Statistik „Spiel gegen die Lösung“ leeren (heute + gesamt)?</translation>
    </message>
    <message>
        <source>Gravitane</source>
        <translation>Gravitane</translation>
    </message>
    <message>
        <source>A modern, high-performance holdem solver</source>
        <translation>Ein moderner, leistungsstarker Hold&apos;em-Solver</translation>
    </message>
    <message>
        <source>New Solve</source>
        <translation>Neuer Solve</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>spot</source>
        <translation>Spot</translation>
    </message>
    <message>
        <source>Saving project…</source>
        <translation>Projekt wird gespeichert…</translation>
    </message>
    <message>
        <source>Opening project…</source>
        <translation>Projekt wird geöffnet…</translation>
    </message>
</context>
<context>
    <name>HomeQuickActions</name>
    <message>
        <source>Quick Actions</source>
        <translation>Schnellaktionen</translation>
    </message>
    <message>
        <source>New Solve</source>
        <translation>Neuer Solve</translation>
    </message>
    <message>
        <source>Configure board, ranges, tree</source>
        <translation>Board, Ranges, Baum einrichten</translation>
    </message>
    <message>
        <source>Quick Solve</source>
        <translation>Schneller Solve</translation>
    </message>
    <message>
        <source>Use default settings</source>
        <translation>Standardeinstellungen</translation>
    </message>
    <message>
        <source>Import Range</source>
        <translation>Range importieren</translation>
    </message>
    <message>
        <source>Load from file</source>
        <translation>Aus Datei laden</translation>
    </message>
    <message>
        <source>→</source>
        <translation>→</translation>
    </message>
</context>
<context>
    <name>HomeSolveActivityCard</name>
    <message>
        <source>Jan</source>
        <translation>Jan.</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>Feb.</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>März</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>Apr.</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>Aug.</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>Sep.</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>Okt.</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>Nov.</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Dez.</translation>
    </message>
    <message>
        <source>Solve Activity</source>
        <translation>Solve-Aktivität</translation>
    </message>
    <message>
        <source>Last 52 weeks (incl. upcoming days)</source>
        <translation>Letzte 52 Wochen (inkl. kommender Tage)</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>So</translation>
    </message>
    <message>
        <source>%1%2</source>
        <translation>%1%2</translation>
    </message>
    <message>
        <source> (future)</source>
        <translation> (Zukunft)</translation>
    </message>
    <message>
        <source>Solves: %1</source>
        <translation>Solves: %1</translation>
    </message>
    <message>
        <source>Avg iters: %1</source>
        <translation>Ø Iterationen: %1</translation>
    </message>
    <message>
        <source>Avg expl: %1</source>
        <translation>Ø Expl.: %1</translation>
    </message>
</context>
<context>
    <name>HomeSystemCard</name>
    <message>
        <source>%1 (%2 free)</source>
        <translation>%1 (%2 frei)</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>Engine</translation>
    </message>
    <message>
        <source>Gravitane Core</source>
        <translation>Gravitane Core</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Threads</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Speicher</translation>
    </message>
    <message numerus="yes">
        <source>%n available</source>
        <comment>threads</comment>
        <translation>
            <numerusform>%n verfügbar</numerusform>
            <numerusform>%n verfügbar</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HomeTrainerStatsCard</name>
    <message>
        <source>Play vs. Solution</source>
        <translation>Spiel gegen die Lösung</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Hands (Today / Total)</source>
        <translation>Hände (heute / gesamt)</translation>
    </message>
    <message>
        <source>Accuracy (Today / Total)</source>
        <translation>Genauigkeit (heute / gesamt)</translation>
    </message>
    <message>
        <source>Avg EV Loss (Today / Total)</source>
        <translation>Ø EV-Verlust (heute / gesamt)</translation>
    </message>
</context>
<context>
    <name>InputReaders</name>
    <message>
        <source>&apos;%1&apos; is not a hand</source>
        <translation>&apos;%1&apos; ist keine Hand</translation>
    </message>
    <message>
        <source>%1: write the higher rank first</source>
        <translation>%1: den höheren Rang zuerst schreiben</translation>
    </message>
    <message>
        <source>%1 holds the same card twice</source>
        <translation>%1 enthält dieselbe Karte zweimal</translation>
    </message>
    <message>
        <source>%1: a pair is neither suited nor offsuit</source>
        <translation>%1: ein Paar ist weder suited noch offsuit</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a span</source>
        <translation>&apos;%1&apos; ist keine Spanne</translation>
    </message>
    <message>
        <source>%1: write the higher end of the span first</source>
        <translation>%1: das höhere Ende der Spanne zuerst schreiben</translation>
    </message>
    <message>
        <source>&apos;%1&apos; names no hand</source>
        <translation>&apos;%1&apos; nennt keine Hand</translation>
    </message>
    <message>
        <source>weight of %1 is missing</source>
        <translation>Gewicht von %1 fehlt</translation>
    </message>
    <message>
        <source>weight %1 of %2 is not a number</source>
        <translation>Gewicht %1 von %2 ist keine Zahl</translation>
    </message>
    <message>
        <source>weight %1 of %2 is above 1</source>
        <translation>Gewicht %1 von %2 ist größer als 1</translation>
    </message>
    <message>
        <source>weight %1 of %2 is below 0</source>
        <translation>Gewicht %1 von %2 ist kleiner als 0</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a percentage</source>
        <translation>&apos;%1&apos; ist kein Prozentwert</translation>
    </message>
    <message>
        <source>percentage %1 is above 100%</source>
        <translation>Prozentwert %1 ist größer als 100%</translation>
    </message>
    <message>
        <source>percentage %1 is below 0%</source>
        <translation>Prozentwert %1 ist kleiner als 0%</translation>
    </message>
    <message>
        <source>too many sizes: %1 (at most %2)</source>
        <translation>zu viele Größen: %1 (höchstens %2)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a size</source>
        <translation>&apos;%1&apos; ist keine Größe</translation>
    </message>
    <message>
        <source>size %1 is not a positive number</source>
        <translation>Größe %1 ist keine positive Zahl</translation>
    </message>
    <message>
        <source>size %1 is too large</source>
        <translation>Größe %1 ist zu groß</translation>
    </message>
    <message>
        <source>relative raise %1 is only allowed among raise sizes</source>
        <translation>relativer Raise %1 ist nur bei den Raise-Größen erlaubt</translation>
    </message>
    <message>
        <source>relative raise %1 must be above 1x</source>
        <translation>relativer Raise %1 muss größer als 1x sein</translation>
    </message>
    <message>
        <source>raise cap %1 is only allowed among raise sizes</source>
        <translation>Raise-Limit %1 ist nur bei den Raise-Größen erlaubt</translation>
    </message>
    <message>
        <source>raise cap of %1 must be at least 1</source>
        <translation>Raise-Limit von %1 muss mindestens 1 sein</translation>
    </message>
    <message>
        <source>chip amount %1 must be a whole number</source>
        <translation>Chip-Betrag %1 muss eine ganze Zahl sein</translation>
    </message>
    <message>
        <source>geometric size %1 needs at least one street</source>
        <translation>geometrische Größe %1 braucht mindestens eine Straße</translation>
    </message>
    <message>
        <source>the starting street %1 does not match a board of %2 cards</source>
        <translation>die Startstraße %1 passt nicht zu einem Board mit %2 Karten</translation>
    </message>
    <message>
        <source>OOP range</source>
        <translation>OOP-Range</translation>
    </message>
    <message>
        <source>IP range</source>
        <translation>IP-Range</translation>
    </message>
    <message>
        <source>OOP flop bet sizes</source>
        <translation>OOP-Flop-Bet-Größen</translation>
    </message>
    <message>
        <source>OOP flop raise sizes</source>
        <translation>OOP-Flop-Raise-Größen</translation>
    </message>
    <message>
        <source>OOP turn bet sizes</source>
        <translation>OOP-Turn-Bet-Größen</translation>
    </message>
    <message>
        <source>OOP turn raise sizes</source>
        <translation>OOP-Turn-Raise-Größen</translation>
    </message>
    <message>
        <source>OOP river bet sizes</source>
        <translation>OOP-River-Bet-Größen</translation>
    </message>
    <message>
        <source>OOP river raise sizes</source>
        <translation>OOP-River-Raise-Größen</translation>
    </message>
    <message>
        <source>IP flop bet sizes</source>
        <translation>IP-Flop-Bet-Größen</translation>
    </message>
    <message>
        <source>IP flop raise sizes</source>
        <translation>IP-Flop-Raise-Größen</translation>
    </message>
    <message>
        <source>IP turn bet sizes</source>
        <translation>IP-Turn-Bet-Größen</translation>
    </message>
    <message>
        <source>IP turn raise sizes</source>
        <translation>IP-Turn-Raise-Größen</translation>
    </message>
    <message>
        <source>IP river bet sizes</source>
        <translation>IP-River-Bet-Größen</translation>
    </message>
    <message>
        <source>IP river raise sizes</source>
        <translation>IP-River-Raise-Größen</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Gravitane Solver</source>
        <translation>Gravitane Solver</translation>
    </message>
</context>
<context>
    <name>PlayingCard</name>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
</context>
<context>
    <name>ProgressRing</name>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
</context>
<context>
    <name>ProjectBoardCard</name>
    <message>
        <source>Solve RAM: %1 required • %2 available</source>
        <translation>Solve-RAM: %1 benötigt • %2 verfügbar</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Board</translation>
    </message>
</context>
<context>
    <name>ProjectCardPickerDialog</name>
    <message>
        <source>Select card</source>
        <translation>Karte wählen</translation>
    </message>
    <message>
        <source>Turn card</source>
        <translation>Turn-Karte</translation>
    </message>
    <message>
        <source>River card</source>
        <translation>River-Karte</translation>
    </message>
    <message>
        <source>Flop card</source>
        <translation>Flop-Karte</translation>
    </message>
    <message>
        <source>Clear card</source>
        <translation>Karte entfernen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ProjectDeleteProfileDialog</name>
    <message>
        <source>Delete settings profile</source>
        <translation>Einstellungsprofil löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this saved profile?</source>
        <translation>Dieses gespeicherte Profil wirklich löschen?</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>Das kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>ProjectGameSettingsCard</name>
    <message>
        <source>Starting Pot</source>
        <translation>Startpot</translation>
    </message>
    <message>
        <source>e.g., 100</source>
        <translation>z. B. 100</translation>
    </message>
    <message>
        <source>Effective Stack</source>
        <translation>Effektiver Stack</translation>
    </message>
    <message>
        <source>Rake (%)</source>
        <translation>Rake (%)</translation>
    </message>
    <message>
        <source>e.g., 5.0</source>
        <translation>z. B. 5.0</translation>
    </message>
    <message>
        <source>Rake Cap</source>
        <translation>Rake-Cap</translation>
    </message>
    <message>
        <source>e.g., 0</source>
        <translation>z. B. 0</translation>
    </message>
    <message>
        <source>Target Exploitability (%)</source>
        <translation>Ziel-Exploitability (%)</translation>
    </message>
    <message>
        <source>e.g., 0.10</source>
        <translation>z. B. 0,10</translation>
    </message>
    <message>
        <source>Game Settings</source>
        <translation>Spieleinstellungen</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>ProjectLoadProfileDialog</name>
    <message>
        <source>Load Settings Profile</source>
        <translation>Einstellungsprofil laden</translation>
    </message>
    <message>
        <source>Choose a saved profile:</source>
        <translation>Gespeichertes Profil wählen:</translation>
    </message>
    <message>
        <source>No saved profiles yet.</source>
        <translation>Noch keine gespeicherten Profile.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
</context>
<context>
    <name>ProjectNumberField</name>
    <message>
        <source>enter a number from %1 to %2</source>
        <translation>eine Zahl von %1 bis %2 eingeben</translation>
    </message>
    <message>
        <source>%1 was not taken: %2</source>
        <translation>%1 wurde nicht übernommen: %2</translation>
    </message>
    <message>
        <source>a minus sign is not allowed here; enter a number from %1 to %2</source>
        <translation>ein Minuszeichen ist hier nicht erlaubt; eine Zahl von %1 bis %2 eingeben</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not part of a number; enter a number from %2 to %3</source>
        <extracomment>%1 is the character typed, such as a letter.</extracomment>
        <translation>&apos;%1&apos; gehört nicht zu einer Zahl; eine Zahl von %2 bis %3 eingeben</translation>
    </message>
    <message>
        <source>a number has at most one decimal point; enter a number from %1 to %2</source>
        <translation>eine Zahl hat höchstens ein Dezimalzeichen; eine Zahl von %1 bis %2 eingeben</translation>
    </message>
    <message>
        <source>enter a whole number from %1 to %2</source>
        <translation>eine ganze Zahl von %1 bis %2 eingeben</translation>
    </message>
    <message numerus="yes">
        <source>enter a number from %1 to %2 with at most %n decimals</source>
        <translation>
            <numerusform>eine Zahl von %1 bis %2 mit höchstens %n Nachkommastelle eingeben</numerusform>
            <numerusform>eine Zahl von %1 bis %2 mit höchstens %n Nachkommastellen eingeben</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProjectPage</name>
    <message>
        <source>Project Setup</source>
        <translation>Projekt-Setup</translation>
    </message>
    <message>
        <source>Configure your game tree: board, ranges, and bet sizing.</source>
        <translation>Spielbaum konfigurieren: Board, Ranges und Bet-Sizing.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Continue to Solve →</source>
        <translation>Weiter zum Solve →</translation>
    </message>
    <message>
        <source>OOP Sizing</source>
        <translation>OOP-Sizing</translation>
    </message>
    <message>
        <source>IP Sizing</source>
        <translation>IP-Sizing</translation>
    </message>
    <message>
        <source>OOP Range</source>
        <translation>OOP-Range</translation>
    </message>
    <message>
        <source>IP Range</source>
        <translation>IP-Range</translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation>Bitte einen Namen eingeben.</translation>
    </message>
    <message>
        <source>Please select a profile.</source>
        <translation>Bitte ein Profil wählen.</translation>
    </message>
    <message>
        <source>Load settings</source>
        <translation>Einstellungen laden</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>Saved Settings Not Read</source>
        <translation>Gespeicherte Einstellungen nicht gelesen</translation>
    </message>
    <message>
        <source>Not ready</source>
        <translation>Nicht bereit</translation>
    </message>
    <message>
        <source>Some saved settings profiles could not be read.</source>
        <translation>Einige gespeicherte Einstellungsprofile konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Some saved custom ranges could not be read.</source>
        <translation>Einige gespeicherte eigene Ranges konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Some saved range overrides could not be read.</source>
        <translation>Einige gespeicherte Range-Überschreibungen konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>What could be read is in use. The unreadable text is left in the settings file and kept under a dated key when that list next changes.</source>
        <translation>Was gelesen werden konnte, wird verwendet. Der unlesbare Text bleibt in der Einstellungsdatei und wird bei der nächsten Änderung dieser Liste unter einem Schlüssel mit Datum aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>ProjectSaveProfileDialog</name>
    <message>
        <source>Save Settings Profile</source>
        <translation>Einstellungsprofil speichern</translation>
    </message>
    <message>
        <source>Profile name:</source>
        <translation>Profilname:</translation>
    </message>
    <message>
        <source>e.g., 100bb rake-free (fast)</source>
        <translation>z. B. 100bb ohne Rake (schnell)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>ProjectSizingCard</name>
    <message>
        <source>Flop</source>
        <translation>Flop</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Turn</translation>
    </message>
    <message>
        <source>River</source>
        <translation>River</translation>
    </message>
    <message>
        <source>Bet sizes (%)</source>
        <translation>Bet-Größen (%)</translation>
    </message>
    <message>
        <source>Raise sizes (%)</source>
        <translation>Raise-Größen (%)</translation>
    </message>
    <message>
        <source>Add All-In</source>
        <translation>All-in hinzufügen</translation>
    </message>
    <message>
        <source>Don&apos;t donk</source>
        <translation>Kein Donk</translation>
    </message>
    <message>
        <source>Add all-in if jam less than</source>
        <translation>All-in, wenn Jam kleiner als</translation>
    </message>
    <message>
        <source>e.g. 30</source>
        <translation>z. B. 30</translation>
    </message>
    <message>
        <source>% pot</source>
        <translation>% Pot</translation>
    </message>
</context>
<context>
    <name>RangeColumn</name>
    <message>
        <source>e.g., AA, KK, AKs, QQ+ or 50%</source>
        <translation>z. B. AA, KK, AKs, QQ+ oder 50%</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Gewicht</translation>
    </message>
</context>
<context>
    <name>RangeDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>RangeEditor</name>
    <message>
        <source>Range</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>e.g., AA, KK, AKs, QQ+ or 50%</source>
        <translation>z. B. AA, KK, AKs, QQ+ oder 50%</translation>
    </message>
    <message numerus="yes">
        <source>%n hands</source>
        <translation>
            <numerusform>%n Hand</numerusform>
            <numerusform>%n Hände</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RangeLibrary</name>
    <message>
        <source>Standard Ranges</source>
        <translation>Standard-Ranges</translation>
    </message>
    <message>
        <source>Population Ranges</source>
        <translation>Population-Ranges</translation>
    </message>
    <message>
        <source>Custom Ranges</source>
        <translation>Eigene Ranges</translation>
    </message>
    <message>
        <source>No rake</source>
        <translation>Kein Rake</translation>
    </message>
    <message>
        <source>50nl rake</source>
        <translation>50NL-Rake</translation>
    </message>
    <message>
        <source>100nl rake</source>
        <translation>100NL-Rake</translation>
    </message>
    <message>
        <source>200nl rake</source>
        <translation>200NL-Rake</translation>
    </message>
    <message>
        <source>500nl rake</source>
        <translation>500NL-Rake</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Call</translation>
    </message>
    <message>
        <source>Fold</source>
        <translation>Fold</translation>
    </message>
    <message>
        <source>RFI</source>
        <translation>RFI</translation>
    </message>
    <message>
        <source>3bet</source>
        <translation>3-Bet</translation>
    </message>
    <message>
        <source>4bet</source>
        <translation>4-Bet</translation>
    </message>
    <message>
        <source>6-max</source>
        <translation>6-max</translation>
    </message>
    <message>
        <source>Heads up</source>
        <translation>Heads-up</translation>
    </message>
    <message>
        <source>vs RFI</source>
        <translation>vs RFI</translation>
    </message>
    <message>
        <source>vs 3bet</source>
        <translation>vs 3-Bet</translation>
    </message>
    <message>
        <source>vs 4bet</source>
        <translation>vs 4-Bet</translation>
    </message>
    <message>
        <source>vs %1 RFI</source>
        <translation>vs %1 RFI</translation>
    </message>
    <message>
        <source>%1 vs %2 3bet</source>
        <translation>%1 vs %2 3-Bet</translation>
    </message>
    <message>
        <source>%1 3bet vs %2 4bet</source>
        <translation>%1 3-Bet vs %2 4-Bet</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Limp</source>
        <translation>Limp</translation>
    </message>
    <message>
        <source>Limp-call</source>
        <translation>Limp-Call</translation>
    </message>
    <message>
        <source>Limp-3b</source>
        <translation>Limp-3B</translation>
    </message>
    <message>
        <source>Call raise</source>
        <translation>Raise callen</translation>
    </message>
    <message>
        <source>Check back</source>
        <translation>Check behind</translation>
    </message>
    <message>
        <source>3b</source>
        <translation>3B</translation>
    </message>
    <message>
        <source>4b</source>
        <translation>4B</translation>
    </message>
    <message>
        <source>Call 3b</source>
        <translation>3B callen</translation>
    </message>
    <message>
        <source>Call 4b</source>
        <translation>4B callen</translation>
    </message>
    <message>
        <source>3b cold call</source>
        <translation>3B Cold Call</translation>
    </message>
    <message>
        <source>Bomb pot</source>
        <translation>Bomb Pot</translation>
    </message>
    <message>
        <source>Weaker regs</source>
        <translation>Schwächere Regs</translation>
    </message>
    <message>
        <source>Tighter reg</source>
        <translation>Tighterer Reg</translation>
    </message>
    <message>
        <source>Looser reg</source>
        <translation>Looserer Reg</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>Nit</source>
        <translation>Nit</translation>
    </message>
    <message>
        <source>Overfolder</source>
        <translation>Overfolder</translation>
    </message>
    <message>
        <source>%1 (VPIP %2)</source>
        <translation>%1 (VPIP %2)</translation>
    </message>
    <message>
        <source>Passive</source>
        <translation>Passiv</translation>
    </message>
    <message>
        <source>Passive tight</source>
        <translation>Passiv tight</translation>
    </message>
    <message>
        <source>Passive neutral</source>
        <translation>Passiv neutral</translation>
    </message>
    <message>
        <source>Passive loose</source>
        <translation>Passiv loose</translation>
    </message>
    <message>
        <source>Extreme loose</source>
        <translation>Extrem loose</translation>
    </message>
    <message>
        <source>Loose aggressive</source>
        <translation>Loose-aggressiv</translation>
    </message>
    <message>
        <source>Standard LAG</source>
        <translation>Standard-LAG</translation>
    </message>
    <message>
        <source>Maniac</source>
        <translation>Maniac</translation>
    </message>
    <message>
        <source>Failed to load bundled standard presets (resource file missing/empty).</source>
        <translation>Die mitgelieferten Standard-Ranges konnten nicht geladen werden (Ressourcendatei fehlt oder ist leer).</translation>
    </message>
    <message>
        <source>Failed to load bundled presets: %1</source>
        <translation>Die mitgelieferten Ranges konnten nicht geladen werden: %1</translation>
    </message>
</context>
<context>
    <name>RangeLibraryDialogs</name>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>Import failed: %1</source>
        <translation>Import fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Import failed: file contained no recognizable hands.</source>
        <translation>Import fehlgeschlagen: Datei enthielt keine erkennbaren Hände.</translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation>Bitte einen Namen eingeben.</translation>
    </message>
    <message>
        <source>No range content to import.</source>
        <translation>Kein Range-Inhalt zum Importieren.</translation>
    </message>
    <message>
        <source>Import Range</source>
        <translation>Range importieren</translation>
    </message>
    <message>
        <source>Range text (*.txt)</source>
        <translation>Range-Text (*.txt)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Name this range:</source>
        <translation>Name der Range:</translation>
    </message>
    <message>
        <source>e.g., BTN open (custom)</source>
        <translation>z. B. BTN Open (eigene)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Save OOP range</source>
        <translation>OOP-Range speichern</translation>
    </message>
    <message>
        <source>Save IP range</source>
        <translation>IP-Range speichern</translation>
    </message>
    <message>
        <source>e.g., BTN vs BB (default)</source>
        <translation>z. B. BTN vs BB (Standard)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Add folder (OOP)</source>
        <translation>Ordner hinzufügen (OOP)</translation>
    </message>
    <message>
        <source>Add folder (IP)</source>
        <translation>Ordner hinzufügen (IP)</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Ordnername:</translation>
    </message>
    <message>
        <source>e.g., BTN vs BB</source>
        <translation>z. B. BTN vs BB</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Delete range</source>
        <translation>Range löschen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>Das kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message numerus="yes">
        <source>This will also delete %n range(s). This cannot be undone.</source>
        <translation>
            <numerusform>Dadurch wird auch %n Range gelöscht. Das kann nicht rückgängig gemacht werden.</numerusform>
            <numerusform>Dadurch werden auch %n Ranges gelöscht. Das kann nicht rückgängig gemacht werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Import failed: the range is longer than a project can hold (at most %1 characters).</source>
        <translation>Import fehlgeschlagen: Die Range ist länger, als ein Projekt fassen kann (höchstens %1 Zeichen).</translation>
    </message>
</context>
<context>
    <name>RangeLibraryPanel</name>
    <message>
        <source>No ranges yet.</source>
        <translation>Noch keine Ranges.</translation>
    </message>
    <message>
        <source>Override</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Export standard…</source>
        <translation>Standard exportieren…</translation>
    </message>
    <message>
        <source>Clear overrides…</source>
        <translation>Überschreibungen löschen…</translation>
    </message>
    <message>
        <source>Export population…</source>
        <translation>Population exportieren…</translation>
    </message>
    <message>
        <source>Save current range…</source>
        <translation>Aktuelle Range speichern…</translation>
    </message>
    <message>
        <source>Import range…</source>
        <translation>Range importieren…</translation>
    </message>
    <message>
        <source>Add folder…</source>
        <translation>Ordner hinzufügen…</translation>
    </message>
    <message>
        <source>Delete selected…</source>
        <translation>Auswahl löschen…</translation>
    </message>
</context>
<context>
    <name>RangeOverrideDialogs</name>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>The ranges could not be exported: %1</source>
        <translation>Die Ranges konnten nicht exportiert werden: %1</translation>
    </message>
    <message>
        <source>Clear standard overrides</source>
        <translation>Standard-Überschreibungen löschen</translation>
    </message>
    <message>
        <source>Clear all locally overridden standard ranges for %1?</source>
        <translation>Alle lokal überschriebenen Standard-Ranges für %1 löschen?</translation>
    </message>
    <message>
        <source>Clear population overrides</source>
        <translation>Population-Überschreibungen löschen</translation>
    </message>
    <message>
        <source>Clear all locally overridden population ranges for %1?</source>
        <translation>Alle lokal überschriebenen Population-Ranges für %1 löschen?</translation>
    </message>
    <message>
        <source>Export Standard Ranges</source>
        <translation>Standard-Ranges exportieren</translation>
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Export Population Ranges</source>
        <translation>Population-Ranges exportieren</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Export fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>ResultsBucketsCard</name>
    <message>
        <source>Buckets</source>
        <translation>Buckets</translation>
    </message>
    <message numerus="yes">
        <source>%n shown</source>
        <translation>
            <numerusform>%n angezeigt</numerusform>
            <numerusform>%n angezeigt</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 combos</source>
        <comment>weighted count with one decimal</comment>
        <translation>%1 Kombos</translation>
    </message>
</context>
<context>
    <name>ResultsChancePicker</name>
    <message>
        <source>Random</source>
        <translation>Zufall</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ResultsGameTree</name>
    <message>
        <source>Game Tree</source>
        <translation>Spielbaum</translation>
    </message>
    <message>
        <source>Available actions</source>
        <translation>Verfügbare Aktionen</translation>
    </message>
    <message>
        <source>Deal %1</source>
        <translation>%1 geben</translation>
    </message>
    <message>
        <source>River</source>
        <translation>River</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Turn</translation>
    </message>
    <message numerus="yes">
        <source>%n options</source>
        <translation>
            <numerusform>%n Option</numerusform>
            <numerusform>%n Optionen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResultsHandDetails</name>
    <message>
        <source>Hand details</source>
        <translation>Handdetails</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Flop</source>
        <translation>Flop</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Turn</translation>
    </message>
    <message>
        <source>River</source>
        <translation>River</translation>
    </message>
    <message>
        <source>Hands</source>
        <translation>Hände</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>OOP</source>
        <translation>OOP</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>Winner: %1</source>
        <translation>Gewinner: %1</translation>
    </message>
    <message>
        <source>Won: %1</source>
        <translation>Gewonnen: %1</translation>
    </message>
    <message>
        <source>Rake: %1</source>
        <translation>Rake: %1</translation>
    </message>
    <message>
        <source>EV lost: %1</source>
        <translation>EV verloren: %1</translation>
    </message>
    <message>
        <source>Incorrect: %1</source>
        <translation>Falsch: %1</translation>
    </message>
    <message>
        <source>Correct: %1</source>
        <translation>Richtig: %1</translation>
    </message>
</context>
<context>
    <name>ResultsHandDetailsCard</name>
    <message>
        <source>Hand Details</source>
        <translation>Handdetails</translation>
    </message>
    <message>
        <source>Search (JJ, 56s, JcJd, ...)</source>
        <translation>Suche (JJ, 56s, JcJd, ...)</translation>
    </message>
    <message>
        <source>No hand combos to display for this node.</source>
        <translation>Für diesen Knoten gibt es keine Hand-Kombos.</translation>
    </message>
    <message>
        <source>Filter: %1</source>
        <translation>Filter: %1</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>No combos match the current filters.</source>
        <translation>Keine Kombos passen zu den aktuellen Filtern.</translation>
    </message>
    <message>
        <source>EV:</source>
        <translation>EV:</translation>
    </message>
</context>
<context>
    <name>ResultsHandLog</name>
    <message>
        <source>Hand Log</source>
        <translation>Hand-Log</translation>
    </message>
    <message numerus="yes">
        <source>%n hands</source>
        <translation>
            <numerusform>%n Hand</numerusform>
            <numerusform>%n Hände</numerusform>
        </translation>
    </message>
    <message>
        <source>EV %1</source>
        <translation>EV %1</translation>
    </message>
    <message>
        <source>Perfect</source>
        <translation>Perfekt</translation>
    </message>
</context>
<context>
    <name>ResultsNodeLockPanel</name>
    <message>
        <source>Node-Locking</source>
        <translation>Node-Locking</translation>
    </message>
    <message>
        <source>Node-locking is only available on decision nodes.</source>
        <translation>Node-Locking ist nur an Entscheidungsknoten möglich.</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>Reset weights</source>
        <translation>Gewichte zurücksetzen</translation>
    </message>
    <message>
        <source>Re-solve</source>
        <translation>Erneut solven</translation>
    </message>
    <message>
        <source>Tip: select an action above, then click a hand cell in the matrix to lock it.</source>
        <translation>Tipp: Wähle oben eine Aktion und klicke dann auf eine Handzelle der Matrix, um sie zu sperren.</translation>
    </message>
</context>
<context>
    <name>ResultsPage</name>
    <message>
        <source>Choose River Card</source>
        <translation>River-Karte wählen</translation>
    </message>
    <message>
        <source>Choose Turn Card</source>
        <translation>Turn-Karte wählen</translation>
    </message>
    <message>
        <source>Not reached in this solution</source>
        <translation>In dieser Lösung nicht erreicht</translation>
    </message>
    <message>
        <source>Not stored in this project: re-solve to browse this node</source>
        <translation>Nicht in diesem Projekt gespeichert: neu lösen, um diesen Knoten anzusehen</translation>
    </message>
    <message>
        <source>Stack (%1)</source>
        <translation>Stack (%1)</translation>
    </message>
    <message>
        <source>each</source>
        <extracomment>Both seats, in &quot;Stack (%1)&quot; where a card is to be dealt and their stacks are the same.</extracomment>
        <translation>je</translation>
    </message>
    <message>
        <source>Saved by an earlier version: below the root these numbers count the whole range. Re-solve to update them.</source>
        <translation>Mit einer früheren Version gespeichert: Unterhalb der Wurzel zählen diese Zahlen die ganze Range. Neu lösen, um sie zu aktualisieren.</translation>
    </message>
</context>
<context>
    <name>ResultsPlaySession</name>
    <message>
        <source>This project does not store this spot: re-solve to play on from here. The hand is not counted.</source>
        <translation>Dieses Projekt speichert diesen Spot nicht: neu lösen, um von hier aus weiterzuspielen. Die Hand wird nicht gezählt.</translation>
    </message>
    <message>
        <source>The hand cannot go on from here. It is not counted.</source>
        <translation>Die Hand kann von hier aus nicht weitergehen. Sie wird nicht gezählt.</translation>
    </message>
    <message>
        <source>This project does not hold the players&apos; hands here: re-solve to play this spot.</source>
        <translation>Dieses Projekt enthält hier nicht die Hände der Spieler: neu lösen, um diesen Spot zu spielen.</translation>
    </message>
    <message>
        <source>No hand of %1&apos;s range can be dealt here: the cards already out block them all.</source>
        <extracomment>%1 is the seat, OOP or IP.</extracomment>
        <translation>Keine Hand aus der Range von %1 kann hier ausgeteilt werden: Die bereits ausgegebenen Karten blockieren sie alle.</translation>
    </message>
</context>
<context>
    <name>ResultsPlayTable</name>
    <message>
        <source>Play vs. Solution</source>
        <translation>Spiel gegen die Lösung</translation>
    </message>
    <message>
        <source>Role: %1</source>
        <translation>Rolle: %1</translation>
    </message>
    <message>
        <source>Choose a role to start</source>
        <translation>Wähle eine Rolle, um zu beginnen</translation>
    </message>
    <message>
        <source>Play as OOP</source>
        <translation>Als OOP spielen</translation>
    </message>
    <message>
        <source>Play as both</source>
        <translation>Beide spielen</translation>
    </message>
    <message>
        <source>Play as IP</source>
        <translation>Als IP spielen</translation>
    </message>
    <message>
        <source>Another hand</source>
        <translation>Nächste Hand</translation>
    </message>
    <message>
        <source>Stop drill</source>
        <translation>Drill beenden</translation>
    </message>
    <message>
        <source>Drill spot</source>
        <translation>Spot drillen</translation>
    </message>
    <message>
        <source>Click Turn/River to change</source>
        <translation>Turn/River anklicken zum Ändern</translation>
    </message>
    <message>
        <source>both</source>
        <comment>the role of a user who plays both seats</comment>
        <translation>beide</translation>
    </message>
    <message>
        <source>OOP action: %1</source>
        <translation>OOP-Aktion: %1</translation>
    </message>
    <message>
        <source>Click the river to change</source>
        <translation>River anklicken, um ihn zu ändern</translation>
    </message>
</context>
<context>
    <name>ResultsStrategyHeader</name>
    <message>
        <source>Strategy View</source>
        <translation>Strategieansicht</translation>
    </message>
    <message>
        <source>%1 to act</source>
        <translation>%1 am Zug</translation>
    </message>
    <message>
        <source>Range view</source>
        <translation>Range-Ansicht</translation>
    </message>
    <message>
        <source>Play vs solution</source>
        <translation>Spiel gegen die Lösung</translation>
    </message>
    <message>
        <source>EV (OOP)</source>
        <translation>EV (OOP)</translation>
    </message>
    <message>
        <source>EV (IP)</source>
        <translation>EV (IP)</translation>
    </message>
    <message>
        <source>Exploitability</source>
        <translation>Exploitability</translation>
    </message>
    <message>
        <source>River card to be dealt</source>
        <translation>River-Karte wird ausgeteilt</translation>
    </message>
    <message>
        <source>Turn card to be dealt</source>
        <translation>Turn-Karte wird ausgeteilt</translation>
    </message>
</context>
<context>
    <name>ResultsStrategyMatrix</name>
    <message>
        <source>Strategy by Hand</source>
        <translation>Strategie nach Hand</translation>
    </message>
    <message>
        <source>Pot</source>
        <translation>Pot</translation>
    </message>
    <message>
        <source>To call</source>
        <translation>Zu callen</translation>
    </message>
    <message>
        <source>Standard mode</source>
        <translation>Standardmodus</translation>
    </message>
    <message>
        <source>Node-lock mode</source>
        <translation>Node-Lock-Modus</translation>
    </message>
</context>
<context>
    <name>ResultsStrategyView</name>
    <message>
        <source>Action Frequencies</source>
        <translation>Aktionshäufigkeiten</translation>
    </message>
</context>
<context>
    <name>ResultsTrainer</name>
    <message>
        <source>Correct</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Wrong — best: %1 (EV %2)</source>
        <translation>Falsch — am besten: %1 (EV %2)</translation>
    </message>
    <message>
        <source>Pot: %1</source>
        <translation>Pot: %1</translation>
    </message>
    <message>
        <source>Stack: %1</source>
        <translation>Stack: %1</translation>
    </message>
</context>
<context>
    <name>SaveFileDialog</name>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Replace File?</source>
        <translation>Datei ersetzen?</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden. Möchten Sie die Datei ersetzen?</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Dunkler Modus</translation>
    </message>
    <message>
        <source>Use dark color scheme throughout the interface</source>
        <translation>Dunkles Farbschema in der ganzen Oberfläche</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Change the app language (takes effect immediately)</source>
        <translation>Sprache der App ändern (wirkt sofort)</translation>
    </message>
    <message>
        <source>Accent Color</source>
        <translation>Akzentfarbe</translation>
    </message>
    <message>
        <source>Customize the app highlight color (buttons, accents, clubs/check).</source>
        <translation>Hervorhebungsfarbe der App anpassen (Buttons, Akzente, Kreuz/Check).</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Lizenzen</translation>
    </message>
    <message>
        <source>oneTBB</source>
        <translation>oneTBB</translation>
    </message>
    <message>
        <source>Threading</source>
        <translation>Threading</translation>
    </message>
    <message>
        <source>Apache 2.0</source>
        <translation>Apache 2.0</translation>
    </message>
    <message>
        <source>Third-party notices and license texts are included in the &apos;licenses&apos; folder next to the executable.</source>
        <translation>Hinweise und Lizenztexte Dritter liegen im Ordner „licenses“ neben der Programmdatei.</translation>
    </message>
    <message>
        <source>Open licenses folder</source>
        <translation>Lizenzordner öffnen</translation>
    </message>
    <message>
        <source>Open notices</source>
        <translation>Hinweise öffnen</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Auf Standard zurücksetzen</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>Runtime (dynamic linking)</source>
        <translation>Laufzeitbibliothek (dynamisch gelinkt)</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Overview &amp; quick actions</source>
        <translation>Übersicht &amp; Schnellaktionen</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>Board, ranges, tree</source>
        <translation>Board, Ranges, Baum</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Solve</translation>
    </message>
    <message>
        <source>Run solver</source>
        <translation>Solver starten</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Browse strategies</source>
        <translation>Strategien ansehen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Präferenzen</translation>
    </message>
    <message>
        <source>Poker Solver</source>
        <translation>Poker-Solver</translation>
    </message>
</context>
<context>
    <name>SolveComboBox</name>
    <message>
        <source>▼</source>
        <translation>▼</translation>
    </message>
</context>
<context>
    <name>SolveComputeCard</name>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Rechenleistung</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Threads</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Genauigkeit</translation>
    </message>
    <message>
        <source>The solver always computes in single precision (Float32).</source>
        <translation>Der Solver rechnet immer mit einfacher Genauigkeit (Float32).</translation>
    </message>
</context>
<context>
    <name>SolveConfigurationCard</name>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Flop: OOP %1 | IP %2</source>
        <translation>Flop: OOP %1 | IP %2</translation>
    </message>
    <message>
        <source>Target: %1% (≈ %2)</source>
        <translation>Ziel: %1% (≈ %2)</translation>
    </message>
    <message>
        <source>Rake: %1% (cap %2)</source>
        <translation>Rake: %1% (Cap %2)</translation>
    </message>
    <message>
        <source>OOP: %1</source>
        <translation>OOP: %1</translation>
    </message>
    <message>
        <source>IP: %1</source>
        <translation>IP: %1</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Steuerung</translation>
    </message>
    <message>
        <source>Solving...</source>
        <translation>Solve läuft...</translation>
    </message>
    <message>
        <source>Start Solve</source>
        <translation>Solve starten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>View Results →</source>
        <translation>Ergebnisse ansehen →</translation>
    </message>
</context>
<context>
    <name>SolvePage</name>
    <message>
        <source>Ready to solve</source>
        <translation>Bereit zum Solven</translation>
    </message>
    <message>
        <source>Iteration %1 | exploitability=%2</source>
        <translation>Iteration %1 | Exploitability=%2</translation>
    </message>
    <message>
        <source>Iterations %1 • Target %2% (≈ %3) • Threads %4</source>
        <translation>Iterationen %1 • Ziel %2% (≈ %3) • Threads %4</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Solve</translation>
    </message>
    <message>
        <source>Run the CFR solver and monitor progress in real-time.</source>
        <translation>CFR-Solver starten und den Fortschritt live verfolgen.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Finalizing</source>
        <translation>Abschluss</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Läuft</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Init: building game object...</source>
        <translation>Start: Spielobjekt wird erstellt...</translation>
    </message>
    <message>
        <source>Init: building game tree structures...</source>
        <translation>Start: Spielbaum wird aufgebaut...</translation>
    </message>
    <message>
        <source>Init: starting solver...</source>
        <translation>Start: Solver wird gestartet...</translation>
    </message>
    <message>
        <source>Finalizing: computing results...</source>
        <translation>Abschluss: Ergebnisse werden berechnet...</translation>
    </message>
    <message>
        <source>Finalizing: building result snapshot...</source>
        <translation>Abschluss: Ergebnisse werden zusammengestellt...</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
</context>
<context>
    <name>SolveProgressCard</name>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Solver converged — finalizing results…</source>
        <translation>Solver konvergiert — Ergebnisse werden abgeschlossen…</translation>
    </message>
    <message>
        <source>Window %1/%2</source>
        <translation>Fenster %1/%2</translation>
    </message>
    <message>
        <source>Iterations: %1</source>
        <translation>Iterationen: %1</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>Metrics</source>
        <translation>Kennzahlen</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Vergangen</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>Verbleibend</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Exploitability</source>
        <translation>Exploitability</translation>
    </message>
    <message>
        <source>Measuring...</source>
        <translation>Wird gemessen...</translation>
    </message>
</context>
<context>
    <name>SolveRecentRunsCard</name>
    <message>
        <source>Recent Runs</source>
        <translation>Letzte Läufe</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>No runs yet — click Start Solve to record a run here.</source>
        <translation>Noch keine Läufe — klicke auf „Solve starten“, um hier einen Lauf aufzuzeichnen.</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Läuft</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>TopBar</name>
    <message>
        <source>Finish or cancel the solve to open %1</source>
        <translation>Solve beenden oder abbrechen, um %1 zu öffnen</translation>
    </message>
    <message>
        <source>Start a new project (or load one) from Home to enable %1</source>
        <translation>Unter Start ein neues Projekt anlegen (oder laden), um %1 freizuschalten</translation>
    </message>
    <message>
        <source>Fill board, ranges, and sizings to enable %1</source>
        <translation>Board, Ranges und Sizings ausfüllen, um %1 freizuschalten</translation>
    </message>
    <message>
        <source>Run a solve to enable %1</source>
        <translation>Einen Solve ausführen, um %1 freizuschalten</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Solve</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Finalizing</source>
        <translation>Abschluss</translation>
    </message>
    <message>
        <source>Solving</source>
        <translation>Solve läuft</translation>
    </message>
</context>
<context>
    <name>TreeNode</name>
    <message>
        <source>Deal</source>
        <translation>Geben</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Endknoten</translation>
    </message>
    <message>
        <source>Pot: %1</source>
        <translation>Pot: %1</translation>
    </message>
    <message>
        <source>Freq: %1%</source>
        <translation>Häuf.: %1%</translation>
    </message>
    <message>
        <source>EV: %1</source>
        <translation>EV: %1</translation>
    </message>
</context>
<context>
    <name>tarvena_app::AppController</name>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Not ready: enter a valid board first</source>
        <translation>Nicht bereit: zuerst ein gültiges Board eingeben</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Startet...</translation>
    </message>
    <message>
        <source>Not ready: select at least one hand in both ranges</source>
        <translation>Nicht bereit: in beiden Ranges mindestens eine Hand wählen</translation>
    </message>
    <message>
        <source>Not ready: fill out both OOP and IP sizing</source>
        <translation>Nicht bereit: OOP- und IP-Sizing ausfüllen</translation>
    </message>
    <message>
        <source>Already running</source>
        <translation>Läuft bereits</translation>
    </message>
    <message>
        <source>No previous solve config (solve once first)</source>
        <translation>Keine frühere Solve-Konfiguration (zuerst einmal solven)</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Wird abgebrochen...</translation>
    </message>
    <message>
        <source>Solve failed: %1</source>
        <translation>Solve fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Board %1 | iters %2 | expl≈%3 | EV(oop)=%4 EV(ip)=%5</source>
        <translation>Board %1 | Iter. %2 | Expl≈%3 | EV(OOP)=%4 EV(IP)=%5</translation>
    </message>
    <message>
        <source>Not ready: %1</source>
        <translation>Nicht bereit: %1</translation>
    </message>
    <message>
        <source>not enough memory: the solve needs %1, %2 available</source>
        <translation>nicht genug Speicher: der Solve braucht %1, verfügbar sind %2</translation>
    </message>
    <message>
        <source>not enough memory to set up this spot</source>
        <translation>nicht genug Speicher, um diesen Spot aufzusetzen</translation>
    </message>
    <message>
        <source>this spot cannot be set up: %1</source>
        <translation>dieser Spot lässt sich nicht aufsetzen: %1</translation>
    </message>
    <message>
        <source>Loaded project (%1, %2)</source>
        <translation>Projekt geladen (%1, %2)</translation>
    </message>
    <message numerus="yes">
        <source>%n strategy nodes</source>
        <translation>
            <numerusform>%n Strategieknoten</numerusform>
            <numerusform>%n Strategieknoten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n combo nodes</source>
        <translation>
            <numerusform>%n Kombinationsknoten</numerusform>
            <numerusform>%n Kombinationsknoten</numerusform>
        </translation>
    </message>
    <message>
        <source>the starting pot must be above 0</source>
        <translation>der Startpot muss über 0 liegen</translation>
    </message>
    <message>
        <source>the starting pot must be at most %1</source>
        <translation>der Startpot darf höchstens %1 sein</translation>
    </message>
    <message>
        <source>the effective stack must be above 0</source>
        <translation>der effektive Stack muss über 0 liegen</translation>
    </message>
    <message>
        <source>the effective stack must be at most %1</source>
        <translation>der effektive Stack darf höchstens %1 sein</translation>
    </message>
    <message>
        <source>the iteration limit must be at least 1</source>
        <translation>das Iterationslimit muss mindestens 1 sein</translation>
    </message>
    <message>
        <source>the iteration limit must be at most %1</source>
        <translation>das Iterationslimit darf höchstens %1 sein</translation>
    </message>
    <message>
        <source>the rake percent must be within 0 to 100</source>
        <translation>der Rake muss zwischen 0 und 100 % liegen</translation>
    </message>
    <message>
        <source>the rake cap must be at least 0</source>
        <translation>das Rake-Cap muss mindestens 0 sein</translation>
    </message>
    <message>
        <source>the target exploitability must be at least 0</source>
        <translation>die Ziel-Exploitability muss mindestens 0 sein</translation>
    </message>
    <message>
        <source>enter a valid board first</source>
        <translation>zuerst ein gültiges Board eingeben</translation>
    </message>
    <message>
        <source>select at least one hand in both ranges</source>
        <translation>in beiden Ranges mindestens eine Hand wählen</translation>
    </message>
    <message>
        <source>fill out both OOP and IP sizing</source>
        <translation>OOP- und IP-Sizing ausfüllen</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>the system could not start the threads this spot needs</source>
        <translation>das System konnte die Threads, die dieser Spot braucht, nicht starten</translation>
    </message>
</context>
</TS>
