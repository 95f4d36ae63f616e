<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>ActionBar</name>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>%1% equity</source>
        <translation>Equity: %1%</translation>
    </message>
    <message>
        <source>%1 EV</source>
        <translation>%1 EV</translation>
    </message>
    <message numerus="yes">
        <source>%n combos</source>
        <translation>
            <numerusform>%n kombinacja</numerusform>
            <numerusform>%n kombinacje</numerusform>
            <numerusform>%n kombinacji</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 combos</source>
        <comment>weighted count with one decimal</comment>
        <translation>%1 kombinacji</translation>
    </message>
</context>
<context>
    <name>AppController</name>
    <message>
        <source>Invalid/non-local file URL</source>
        <translation>Nieprawidłowy lub nielokalny adres pliku</translation>
    </message>
    <message>
        <source>Empty file path</source>
        <translation>Pusta ścieżka pliku</translation>
    </message>
    <message>
        <source>Failed to open file: %1</source>
        <translation>Nie udało się otworzyć pliku: %1</translation>
    </message>
    <message>
        <source>Failed to save file: %1</source>
        <translation>Nie udało się zapisać pliku: %1</translation>
    </message>
    <message>
        <source>Damaged project file: %1</source>
        <translation>Uszkodzony plik projektu: %1</translation>
    </message>
    <message>
        <source>Invalid JSON</source>
        <translation>Nieprawidłowy JSON</translation>
    </message>
    <message>
        <source>Unrecognized project format</source>
        <translation>Nierozpoznany format projektu</translation>
    </message>
    <message>
        <source>Unsupported project version</source>
        <translation>Nieobsługiwana wersja projektu</translation>
    </message>
    <message>
        <source>Not enough memory to open file</source>
        <translation>Za mało pamięci, aby otworzyć plik</translation>
    </message>
    <message>
        <source>File is too large</source>
        <translation>Plik jest za duży</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>To nie jest zwykły plik</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Nie ma takiego pliku ani katalogu</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Brak uprawnień</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operacja niedozwolona</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Brak miejsca na urządzeniu</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Przekroczono limit miejsca na dysku</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Plik jest za duży</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>To jest katalog</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>To nie jest katalog</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>System plików tylko do odczytu</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Za długa nazwa pliku</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Zbyt wiele poziomów dowiązań symbolicznych</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zbyt wiele otwartych plików</translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <translation>Zbyt wiele otwartych plików w systemie</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Błąd wejścia/wyjścia</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Urządzenie lub zasób jest zajęty</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>Plik wykonywalny jest w użyciu</translation>
    </message>
    <message>
        <source>Cannot allocate memory</source>
        <translation>Nie można przydzielić pamięci</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Nieznany błąd</translation>
    </message>
    <message>
        <source>The results are for the board %1, but the setup shows the board %2. Set the board back or solve again, then save.</source>
        <translation>Wyniki dotyczą boardu %1, ale konfiguracja pokazuje board %2. Przywróć board albo rozwiąż ponownie, a potem zapisz.</translation>
    </message>
    <message>
        <source>Failed to read file: %1</source>
        <translation>Nie udało się odczytać pliku: %1</translation>
    </message>
    <message>
        <source>Invalid file URL.</source>
        <translation>Nieprawidłowy adres pliku.</translation>
    </message>
    <message>
        <source>Only local files are supported.</source>
        <translation>Obsługiwane są tylko pliki lokalne.</translation>
    </message>
    <message>
        <source>Empty file path.</source>
        <translation>Pusta ścieżka pliku.</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>Plik nie istnieje.</translation>
    </message>
    <message>
        <source>Not a regular file.</source>
        <translation>To nie jest zwykły plik.</translation>
    </message>
    <message>
        <source>File is too large (%1 bytes).</source>
        <translation>Plik jest za duży (bajtów: %1).</translation>
    </message>
    <message>
        <source>The project was not saved, as the file would not open again: %1</source>
        <translation>Projekt nie został zapisany, ponieważ pliku nie dałoby się ponownie otworzyć: %1</translation>
    </message>
    <message>
        <source>The project was not saved: its file would be larger than %1, the most a project file can hold</source>
        <translation>Projekt nie został zapisany: plik byłby większy niż %1, czyli najwięcej, ile może mieć plik projektu</translation>
    </message>
</context>
<context>
    <name>AppShell</name>
    <message>
        <source>Settings Will Not Be Kept</source>
        <translation>Ustawienia nie zostaną zachowane</translation>
    </message>
    <message>
        <source>Settings cannot be saved: %1 cannot be written. Changes will be lost when you close the program.</source>
        <translation>Nie można zapisać ustawień: brak możliwości zapisu do %1. Zmiany zostaną utracone po zamknięciu programu.</translation>
    </message>
    <message>
        <source>choose three to five board cards</source>
        <translation>wybierz od trzech do pięciu kart boardu</translation>
    </message>
    <message>
        <source>fill in all twelve size lists</source>
        <translation>wypełnij wszystkie dwanaście list wielkości</translation>
    </message>
    <message>
        <source>select at least one hand in both ranges</source>
        <translation>wybierz co najmniej jedną rękę w obu range&apos;ach</translation>
    </message>
    <message>
        <source>the pot, the stack and the iteration limit must be above 0</source>
        <translation>pula, stack i limit iteracji muszą być większe od 0</translation>
    </message>
    <message>
        <source>estimating the memory the solve needs…</source>
        <translation>szacowanie pamięci potrzebnej do solve&apos;a…</translation>
    </message>
    <message>
        <source>no memory estimate for this spot</source>
        <translation>brak oszacowania pamięci dla tego spotu</translation>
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
        <translation>Bieżący projekt ma niezapisane zmiany lub wyniki. Najpierw je zapisać czy odrzucić?</translation>
    </message>
    <message>
        <source>A solve is running: it stops if you go on.</source>
        <translation>Trwa solve: zostanie zatrzymany, jeśli będziesz kontynuować.</translation>
    </message>
    <message>
        <source>Discard Unsaved Work?</source>
        <translation>Odrzucić niezapisaną pracę?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
</context>
<context>
    <name>HandBuckets</name>
    <message>
        <source>straight flush</source>
        <translation>poker</translation>
    </message>
    <message>
        <source>quads</source>
        <translation>kareta</translation>
    </message>
    <message>
        <source>full house</source>
        <translation>full</translation>
    </message>
    <message>
        <source>flush</source>
        <translation>kolor</translation>
    </message>
    <message>
        <source>straight</source>
        <translation>strit</translation>
    </message>
    <message>
        <source>set</source>
        <translation>set</translation>
    </message>
    <message>
        <source>trips</source>
        <translation>trójka</translation>
    </message>
    <message>
        <source>two pair</source>
        <translation>dwie pary</translation>
    </message>
    <message>
        <source>top pair</source>
        <translation>najwyższa para</translation>
    </message>
    <message>
        <source>overpair</source>
        <translation>overpara</translation>
    </message>
    <message>
        <source>middle pair</source>
        <translation>środkowa para</translation>
    </message>
    <message>
        <source>bottom pair</source>
        <translation>najniższa para</translation>
    </message>
    <message>
        <source>dry pair</source>
        <translation>para kieszonkowa pod boardem</translation>
    </message>
    <message>
        <source>pair</source>
        <translation>para</translation>
    </message>
    <message>
        <source>flush draw</source>
        <translation>draw do koloru</translation>
    </message>
    <message>
        <source>missed FD</source>
        <translation>nietrafiony draw do koloru</translation>
    </message>
    <message>
        <source>open ended straight draw</source>
        <translation>obustronny draw do strita</translation>
    </message>
    <message>
        <source>missed OESD</source>
        <translation>nietrafiony obustronny draw do strita</translation>
    </message>
    <message>
        <source>gutter</source>
        <translation>gutshot</translation>
    </message>
    <message>
        <source>missed gutter</source>
        <translation>nietrafiony gutshot</translation>
    </message>
    <message>
        <source>back door flush draw</source>
        <translation>backdoor do koloru</translation>
    </message>
    <message>
        <source>air</source>
        <translation>powietrze</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Save Failed</source>
        <translation>Zapis nieudany</translation>
    </message>
    <message>
        <source>The project could not be saved to %1.</source>
        <translation>Nie udało się zapisać projektu w %1.</translation>
    </message>
    <message>
        <source>Open Failed</source>
        <translation>Otwarcie nieudane</translation>
    </message>
    <message>
        <source>The project %1 could not be opened: %2</source>
        <translation>Nie udało się otworzyć projektu %1: %2</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>nieznany błąd</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Zapisz projekt</translation>
    </message>
    <message>
        <source>Tarvena Project (*.tarvenaproj)</source>
        <translation>Projekt Tarvena (*.tarvenaproj)</translation>
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Otwórz projekt</translation>
    </message>
    <message>
        <source>Clear Play vs. Solution Stats</source>
        <translation>Wyczyść statystyki Gry przeciw rozwiązaniu</translation>
    </message>
    <message>
        <source>Clear all Play vs. Solution statistics (today + total)?</source>
        <translation>Wyczyścić wszystkie statystyki Gry przeciw rozwiązaniu (dziś + łącznie)?</translation>
    </message>
    <message>
        <source>Gravitane</source>
        <translation>Gravitane</translation>
    </message>
    <message>
        <source>A modern, high-performance holdem solver</source>
        <translation>Nowoczesny, wydajny solver hold&apos;ema</translation>
    </message>
    <message>
        <source>New Solve</source>
        <translation>Nowy solve</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>spot</source>
        <translation>rozdanie</translation>
    </message>
    <message>
        <source>Saving project…</source>
        <translation>Zapisywanie projektu…</translation>
    </message>
    <message>
        <source>Opening project…</source>
        <translation>Otwieranie projektu…</translation>
    </message>
</context>
<context>
    <name>HomeQuickActions</name>
    <message>
        <source>Quick Actions</source>
        <translation>Szybkie akcje</translation>
    </message>
    <message>
        <source>New Solve</source>
        <translation>Nowy solve</translation>
    </message>
    <message>
        <source>Configure board, ranges, tree</source>
        <translation>Board, range, drzewo</translation>
    </message>
    <message>
        <source>Quick Solve</source>
        <translation>Szybki solve</translation>
    </message>
    <message>
        <source>Use default settings</source>
        <translation>Ustawienia domyślne</translation>
    </message>
    <message>
        <source>Import Range</source>
        <translation>Importuj range</translation>
    </message>
    <message>
        <source>Load from file</source>
        <translation>Wczytaj z pliku</translation>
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
        <translation>sty</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>lut</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>mar</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>kwi</translation>
    </message>
    <message>
        <source>May</source>
        <translation>maj</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>cze</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>lip</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>sie</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>wrz</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>paź</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>lis</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>gru</translation>
    </message>
    <message>
        <source>Solve Activity</source>
        <translation>Aktywność solve&apos;ów</translation>
    </message>
    <message>
        <source>Last 52 weeks (incl. upcoming days)</source>
        <translation>Ostatnie 52 tygodnie (z nadchodzącymi dniami)</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>pon</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>wt</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>śr</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>czw</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>pt</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>sob</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>nd</translation>
    </message>
    <message>
        <source>%1%2</source>
        <translation>%1%2</translation>
    </message>
    <message>
        <source> (future)</source>
        <translation> (przyszłość)</translation>
    </message>
    <message>
        <source>Solves: %1</source>
        <translation>Solve&apos;y: %1</translation>
    </message>
    <message>
        <source>Avg iters: %1</source>
        <translation>Śr. iteracji: %1</translation>
    </message>
    <message>
        <source>Avg expl: %1</source>
        <translation>Śr. ekspl.: %1</translation>
    </message>
</context>
<context>
    <name>HomeSystemCard</name>
    <message>
        <source>%1 (%2 free)</source>
        <translation>%1 (wolne: %2)</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>Silnik</translation>
    </message>
    <message>
        <source>Gravitane Core</source>
        <translation>Gravitane Core</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Wątki</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Pamięć</translation>
    </message>
    <message numerus="yes">
        <source>%n available</source>
        <comment>threads</comment>
        <translation>
            <numerusform>%n dostępny</numerusform>
            <numerusform>%n dostępne</numerusform>
            <numerusform>%n dostępnych</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HomeTrainerStatsCard</name>
    <message>
        <source>Play vs. Solution</source>
        <translation>Gra przeciw rozwiązaniu</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Hands (Today / Total)</source>
        <translation>Ręce (dziś / łącznie)</translation>
    </message>
    <message>
        <source>Accuracy (Today / Total)</source>
        <translation>Trafność (dziś / łącznie)</translation>
    </message>
    <message>
        <source>Avg EV Loss (Today / Total)</source>
        <translation>Śr. strata EV (dziś / łącznie)</translation>
    </message>
</context>
<context>
    <name>InputReaders</name>
    <message>
        <source>&apos;%1&apos; is not a hand</source>
        <translation>&apos;%1&apos; nie jest ręką</translation>
    </message>
    <message>
        <source>%1: write the higher rank first</source>
        <translation>%1: najpierw wpisz wyższą kartę</translation>
    </message>
    <message>
        <source>%1 holds the same card twice</source>
        <translation>%1 zawiera dwa razy tę samą kartę</translation>
    </message>
    <message>
        <source>%1: a pair is neither suited nor offsuit</source>
        <translation>%1: para nie jest ani suited, ani offsuit</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a span</source>
        <translation>&apos;%1&apos; nie jest przedziałem</translation>
    </message>
    <message>
        <source>%1: write the higher end of the span first</source>
        <translation>%1: najpierw wpisz wyższy koniec przedziału</translation>
    </message>
    <message>
        <source>&apos;%1&apos; names no hand</source>
        <translation>&apos;%1&apos; nie wskazuje żadnej ręki</translation>
    </message>
    <message>
        <source>weight of %1 is missing</source>
        <translation>brak wagi dla %1</translation>
    </message>
    <message>
        <source>weight %1 of %2 is not a number</source>
        <translation>waga %1 dla %2 nie jest liczbą</translation>
    </message>
    <message>
        <source>weight %1 of %2 is above 1</source>
        <translation>waga %1 dla %2 jest większa niż 1</translation>
    </message>
    <message>
        <source>weight %1 of %2 is below 0</source>
        <translation>waga %1 dla %2 jest mniejsza niż 0</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a percentage</source>
        <translation>&apos;%1&apos; nie jest procentem</translation>
    </message>
    <message>
        <source>percentage %1 is above 100%</source>
        <translation>procent %1 jest większy niż 100%</translation>
    </message>
    <message>
        <source>percentage %1 is below 0%</source>
        <translation>procent %1 jest mniejszy niż 0%</translation>
    </message>
    <message>
        <source>too many sizes: %1 (at most %2)</source>
        <translation>za dużo wielkości: %1 (najwyżej %2)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a size</source>
        <translation>&apos;%1&apos; nie jest wielkością</translation>
    </message>
    <message>
        <source>size %1 is not a positive number</source>
        <translation>wielkość %1 nie jest liczbą dodatnią</translation>
    </message>
    <message>
        <source>size %1 is too large</source>
        <translation>wielkość %1 jest za duża</translation>
    </message>
    <message>
        <source>relative raise %1 is only allowed among raise sizes</source>
        <translation>względny raise %1 jest dozwolony tylko wśród wielkości raise&apos;ów</translation>
    </message>
    <message>
        <source>relative raise %1 must be above 1x</source>
        <translation>względny raise %1 musi być większy niż 1x</translation>
    </message>
    <message>
        <source>raise cap %1 is only allowed among raise sizes</source>
        <translation>limit raise&apos;ów %1 jest dozwolony tylko wśród wielkości raise&apos;ów</translation>
    </message>
    <message>
        <source>raise cap of %1 must be at least 1</source>
        <translation>limit raise&apos;ów w %1 musi wynosić co najmniej 1</translation>
    </message>
    <message>
        <source>chip amount %1 must be a whole number</source>
        <translation>kwota w żetonach %1 musi być liczbą całkowitą</translation>
    </message>
    <message>
        <source>geometric size %1 needs at least one street</source>
        <translation>wielkość geometryczna %1 wymaga co najmniej jednej ulicy</translation>
    </message>
    <message>
        <source>the starting street %1 does not match a board of %2 cards</source>
        <translation>ulica początkowa %1 nie pasuje do boardu (liczba kart: %2)</translation>
    </message>
    <message>
        <source>OOP range</source>
        <translation>Range OOP</translation>
    </message>
    <message>
        <source>IP range</source>
        <translation>Range IP</translation>
    </message>
    <message>
        <source>OOP flop bet sizes</source>
        <translation>Wielkości betów OOP na flopie</translation>
    </message>
    <message>
        <source>OOP flop raise sizes</source>
        <translation>Wielkości raise&apos;ów OOP na flopie</translation>
    </message>
    <message>
        <source>OOP turn bet sizes</source>
        <translation>Wielkości betów OOP na turnie</translation>
    </message>
    <message>
        <source>OOP turn raise sizes</source>
        <translation>Wielkości raise&apos;ów OOP na turnie</translation>
    </message>
    <message>
        <source>OOP river bet sizes</source>
        <translation>Wielkości betów OOP na riverze</translation>
    </message>
    <message>
        <source>OOP river raise sizes</source>
        <translation>Wielkości raise&apos;ów OOP na riverze</translation>
    </message>
    <message>
        <source>IP flop bet sizes</source>
        <translation>Wielkości betów IP na flopie</translation>
    </message>
    <message>
        <source>IP flop raise sizes</source>
        <translation>Wielkości raise&apos;ów IP na flopie</translation>
    </message>
    <message>
        <source>IP turn bet sizes</source>
        <translation>Wielkości betów IP na turnie</translation>
    </message>
    <message>
        <source>IP turn raise sizes</source>
        <translation>Wielkości raise&apos;ów IP na turnie</translation>
    </message>
    <message>
        <source>IP river bet sizes</source>
        <translation>Wielkości betów IP na riverze</translation>
    </message>
    <message>
        <source>IP river raise sizes</source>
        <translation>Wielkości raise&apos;ów IP na riverze</translation>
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
        <translation>RAM do solve&apos;a: wymagane %1 • dostępne %2</translation>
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
        <translation>Wybierz kartę</translation>
    </message>
    <message>
        <source>Turn card</source>
        <translation>Karta turnu</translation>
    </message>
    <message>
        <source>River card</source>
        <translation>Karta rivera</translation>
    </message>
    <message>
        <source>Flop card</source>
        <translation>Karta flopa</translation>
    </message>
    <message>
        <source>Clear card</source>
        <translation>Usuń kartę</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>ProjectDeleteProfileDialog</name>
    <message>
        <source>Delete settings profile</source>
        <translation>Usuń profil ustawień</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this saved profile?</source>
        <translation>Na pewno usunąć ten zapisany profil?</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>Tego nie można cofnąć.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>ProjectGameSettingsCard</name>
    <message>
        <source>Starting Pot</source>
        <translation>Pula początkowa</translation>
    </message>
    <message>
        <source>e.g., 100</source>
        <translation>np. 100</translation>
    </message>
    <message>
        <source>Effective Stack</source>
        <translation>Efektywny stack</translation>
    </message>
    <message>
        <source>Rake (%)</source>
        <translation>Rake (%)</translation>
    </message>
    <message>
        <source>e.g., 5.0</source>
        <translation>np. 5.0</translation>
    </message>
    <message>
        <source>Rake Cap</source>
        <translation>Limit rake&apos;u</translation>
    </message>
    <message>
        <source>e.g., 0</source>
        <translation>np. 0</translation>
    </message>
    <message>
        <source>Target Exploitability (%)</source>
        <translation>Docelowa eksploatowalność (%)</translation>
    </message>
    <message>
        <source>e.g., 0.10</source>
        <translation>np. 0,10</translation>
    </message>
    <message>
        <source>Game Settings</source>
        <translation>Ustawienia gry</translation>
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
        <translation>Wczytaj profil ustawień</translation>
    </message>
    <message>
        <source>Choose a saved profile:</source>
        <translation>Wybierz zapisany profil:</translation>
    </message>
    <message>
        <source>No saved profiles yet.</source>
        <translation>Brak zapisanych profili.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Wczytaj</translation>
    </message>
</context>
<context>
    <name>ProjectNumberField</name>
    <message>
        <source>enter a number from %1 to %2</source>
        <translation>wpisz liczbę od %1 do %2</translation>
    </message>
    <message>
        <source>%1 was not taken: %2</source>
        <translation>%1 nie zostało przyjęte: %2</translation>
    </message>
    <message>
        <source>a minus sign is not allowed here; enter a number from %1 to %2</source>
        <translation>znak minus nie jest tu dozwolony; wpisz liczbę od %1 do %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not part of a number; enter a number from %2 to %3</source>
        <extracomment>%1 is the character typed, such as a letter.</extracomment>
        <translation>&apos;%1&apos; nie jest częścią liczby; wpisz liczbę od %2 do %3</translation>
    </message>
    <message>
        <source>a number has at most one decimal point; enter a number from %1 to %2</source>
        <translation>liczba ma najwyżej jeden separator dziesiętny; wpisz liczbę od %1 do %2</translation>
    </message>
    <message>
        <source>enter a whole number from %1 to %2</source>
        <translation>wpisz liczbę całkowitą od %1 do %2</translation>
    </message>
    <message numerus="yes">
        <source>enter a number from %1 to %2 with at most %n decimals</source>
        <translation>
            <numerusform>wpisz liczbę od %1 do %2 z najwyżej %n miejscem po przecinku</numerusform>
            <numerusform>wpisz liczbę od %1 do %2 z najwyżej %n miejscami po przecinku</numerusform>
            <numerusform>wpisz liczbę od %1 do %2 z najwyżej %n miejscami po przecinku</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProjectPage</name>
    <message>
        <source>Project Setup</source>
        <translation>Konfiguracja projektu</translation>
    </message>
    <message>
        <source>Configure your game tree: board, ranges, and bet sizing.</source>
        <translation>Skonfiguruj drzewo gry: board, range i sizing betów.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Continue to Solve →</source>
        <translation>Przejdź do solve&apos;a →</translation>
    </message>
    <message>
        <source>OOP Sizing</source>
        <translation>Sizing OOP</translation>
    </message>
    <message>
        <source>IP Sizing</source>
        <translation>Sizing IP</translation>
    </message>
    <message>
        <source>OOP Range</source>
        <translation>Range OOP</translation>
    </message>
    <message>
        <source>IP Range</source>
        <translation>Range IP</translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation>Podaj nazwę.</translation>
    </message>
    <message>
        <source>Please select a profile.</source>
        <translation>Wybierz profil.</translation>
    </message>
    <message>
        <source>Load settings</source>
        <translation>Wczytaj ustawienia</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Zapisz ustawienia</translation>
    </message>
    <message>
        <source>Saved Settings Not Read</source>
        <translation>Nie odczytano zapisanych ustawień</translation>
    </message>
    <message>
        <source>Not ready</source>
        <translation>Niegotowe</translation>
    </message>
    <message>
        <source>Some saved settings profiles could not be read.</source>
        <translation>Niektórych zapisanych profili ustawień nie udało się odczytać.</translation>
    </message>
    <message>
        <source>Some saved custom ranges could not be read.</source>
        <translation>Niektórych zapisanych własnych range nie udało się odczytać.</translation>
    </message>
    <message>
        <source>Some saved range overrides could not be read.</source>
        <translation>Niektórych zapisanych nadpisań range nie udało się odczytać.</translation>
    </message>
    <message>
        <source>What could be read is in use. The unreadable text is left in the settings file and kept under a dated key when that list next changes.</source>
        <translation>To, co udało się odczytać, jest używane. Nieczytelny tekst zostaje w pliku ustawień i przy następnej zmianie tej listy zostanie zachowany pod kluczem z datą.</translation>
    </message>
</context>
<context>
    <name>ProjectSaveProfileDialog</name>
    <message>
        <source>Save Settings Profile</source>
        <translation>Zapisz profil ustawień</translation>
    </message>
    <message>
        <source>Profile name:</source>
        <translation>Nazwa profilu:</translation>
    </message>
    <message>
        <source>e.g., 100bb rake-free (fast)</source>
        <translation>np. 100bb bez rake&apos;u (szybki)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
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
        <translation>Wielkości betów (%)</translation>
    </message>
    <message>
        <source>Raise sizes (%)</source>
        <translation>Wielkości raise&apos;ów (%)</translation>
    </message>
    <message>
        <source>Add All-In</source>
        <translation>Dodaj all-in</translation>
    </message>
    <message>
        <source>Don&apos;t donk</source>
        <translation>Bez donka</translation>
    </message>
    <message>
        <source>Add all-in if jam less than</source>
        <translation>All-in, gdy jam mniejszy niż</translation>
    </message>
    <message>
        <source>e.g. 30</source>
        <translation>np. 30</translation>
    </message>
    <message>
        <source>% pot</source>
        <translation>% puli</translation>
    </message>
</context>
<context>
    <name>RangeColumn</name>
    <message>
        <source>e.g., AA, KK, AKs, QQ+ or 50%</source>
        <translation>np. AA, KK, AKs, QQ+ lub 50%</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Waga</translation>
    </message>
</context>
<context>
    <name>RangeDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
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
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>e.g., AA, KK, AKs, QQ+ or 50%</source>
        <translation>np. AA, KK, AKs, QQ+ lub 50%</translation>
    </message>
    <message numerus="yes">
        <source>%n hands</source>
        <translation>
            <numerusform>%n ręka</numerusform>
            <numerusform>%n ręce</numerusform>
            <numerusform>%n rąk</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RangeLibrary</name>
    <message>
        <source>Standard Ranges</source>
        <translation>Range standardowe</translation>
    </message>
    <message>
        <source>Population Ranges</source>
        <translation>Range populacji</translation>
    </message>
    <message>
        <source>Custom Ranges</source>
        <translation>Własne range</translation>
    </message>
    <message>
        <source>No rake</source>
        <translation>Bez rake&apos;u</translation>
    </message>
    <message>
        <source>50nl rake</source>
        <translation>Rake NL50</translation>
    </message>
    <message>
        <source>100nl rake</source>
        <translation>Rake NL100</translation>
    </message>
    <message>
        <source>200nl rake</source>
        <translation>Rake NL200</translation>
    </message>
    <message>
        <source>500nl rake</source>
        <translation>Rake NL500</translation>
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
        <translation>3bet</translation>
    </message>
    <message>
        <source>4bet</source>
        <translation>4bet</translation>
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
        <translation>vs 3bet</translation>
    </message>
    <message>
        <source>vs 4bet</source>
        <translation>vs 4bet</translation>
    </message>
    <message>
        <source>vs %1 RFI</source>
        <translation>vs RFI %1</translation>
    </message>
    <message>
        <source>%1 vs %2 3bet</source>
        <translation>%1 vs 3bet %2</translation>
    </message>
    <message>
        <source>%1 3bet vs %2 4bet</source>
        <translation>3bet %1 vs 4bet %2</translation>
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
        <translation>Limp-call</translation>
    </message>
    <message>
        <source>Limp-3b</source>
        <translation>Limp-3b</translation>
    </message>
    <message>
        <source>Call raise</source>
        <translation>Call raise&apos;a</translation>
    </message>
    <message>
        <source>Check back</source>
        <translation>Check back</translation>
    </message>
    <message>
        <source>3b</source>
        <translation>3b</translation>
    </message>
    <message>
        <source>4b</source>
        <translation>4b</translation>
    </message>
    <message>
        <source>Call 3b</source>
        <translation>Call 3b</translation>
    </message>
    <message>
        <source>Call 4b</source>
        <translation>Call 4b</translation>
    </message>
    <message>
        <source>3b cold call</source>
        <translation>Cold call 3b</translation>
    </message>
    <message>
        <source>Bomb pot</source>
        <translation>Bomb pot</translation>
    </message>
    <message>
        <source>Weaker regs</source>
        <translation>Słabsi regularzy</translation>
    </message>
    <message>
        <source>Tighter reg</source>
        <translation>Bardziej tight reg</translation>
    </message>
    <message>
        <source>Looser reg</source>
        <translation>Bardziej loose reg</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Inne</translation>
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
        <translation>Pasywny</translation>
    </message>
    <message>
        <source>Passive tight</source>
        <translation>Pasywny tight</translation>
    </message>
    <message>
        <source>Passive neutral</source>
        <translation>Pasywny neutralny</translation>
    </message>
    <message>
        <source>Passive loose</source>
        <translation>Pasywny loose</translation>
    </message>
    <message>
        <source>Extreme loose</source>
        <translation>Skrajnie loose</translation>
    </message>
    <message>
        <source>Loose aggressive</source>
        <translation>Loose agresywny</translation>
    </message>
    <message>
        <source>Standard LAG</source>
        <translation>Standardowy LAG</translation>
    </message>
    <message>
        <source>Maniac</source>
        <translation>Maniak</translation>
    </message>
    <message>
        <source>Failed to load bundled standard presets (resource file missing/empty).</source>
        <translation>Nie udało się wczytać wbudowanych range standardowych (brak pliku zasobów lub jest pusty).</translation>
    </message>
    <message>
        <source>Failed to load bundled presets: %1</source>
        <translation>Nie udało się wczytać wbudowanych range: %1</translation>
    </message>
</context>
<context>
    <name>RangeLibraryDialogs</name>
    <message>
        <source>unknown error</source>
        <translation>nieznany błąd</translation>
    </message>
    <message>
        <source>Import failed: %1</source>
        <translation>Import nieudany: %1</translation>
    </message>
    <message>
        <source>Import failed: file contained no recognizable hands.</source>
        <translation>Import nieudany: plik nie zawiera rozpoznawalnych rąk.</translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation>Podaj nazwę.</translation>
    </message>
    <message>
        <source>No range content to import.</source>
        <translation>Brak range&apos;u do importu.</translation>
    </message>
    <message>
        <source>Import Range</source>
        <translation>Importuj range</translation>
    </message>
    <message>
        <source>Range text (*.txt)</source>
        <translation>Tekst range&apos;u (*.txt)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Name this range:</source>
        <translation>Nazwa range&apos;u:</translation>
    </message>
    <message>
        <source>e.g., BTN open (custom)</source>
        <translation>np. Open BTN (własny)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Save OOP range</source>
        <translation>Zapisz range OOP</translation>
    </message>
    <message>
        <source>Save IP range</source>
        <translation>Zapisz range IP</translation>
    </message>
    <message>
        <source>e.g., BTN vs BB (default)</source>
        <translation>np. BTN vs BB (domyślny)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Add folder (OOP)</source>
        <translation>Dodaj folder (OOP)</translation>
    </message>
    <message>
        <source>Add folder (IP)</source>
        <translation>Dodaj folder (IP)</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Nazwa folderu:</translation>
    </message>
    <message>
        <source>e.g., BTN vs BB</source>
        <translation>np. BTN vs BB</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Delete range</source>
        <translation>Usuń range</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>Tego nie można cofnąć.</translation>
    </message>
    <message numerus="yes">
        <source>This will also delete %n range(s). This cannot be undone.</source>
        <translation>
            <numerusform>Zostanie też usunięty %n range. Tego nie można cofnąć.</numerusform>
            <numerusform>Zostaną też usunięte %n range. Tego nie można cofnąć.</numerusform>
            <numerusform>Zostanie też usuniętych %n range. Tego nie można cofnąć.</numerusform>
        </translation>
    </message>
    <message>
        <source>Import failed: the range is longer than a project can hold (at most %1 characters).</source>
        <translation>Import nie powiódł się: zakres jest dłuższy, niż projekt może pomieścić (najwyżej %1 znaków).</translation>
    </message>
</context>
<context>
    <name>RangeLibraryPanel</name>
    <message>
        <source>No ranges yet.</source>
        <translation>Brak range.</translation>
    </message>
    <message>
        <source>Override</source>
        <translation>Nadpisz</translation>
    </message>
    <message>
        <source>Export standard…</source>
        <translation>Eksportuj standardowe…</translation>
    </message>
    <message>
        <source>Clear overrides…</source>
        <translation>Wyczyść nadpisania…</translation>
    </message>
    <message>
        <source>Export population…</source>
        <translation>Eksportuj populację…</translation>
    </message>
    <message>
        <source>Save current range…</source>
        <translation>Zapisz bieżącą range…</translation>
    </message>
    <message>
        <source>Import range…</source>
        <translation>Importuj range…</translation>
    </message>
    <message>
        <source>Add folder…</source>
        <translation>Dodaj folder…</translation>
    </message>
    <message>
        <source>Delete selected…</source>
        <translation>Usuń zaznaczone…</translation>
    </message>
</context>
<context>
    <name>RangeOverrideDialogs</name>
    <message>
        <source>unknown error</source>
        <translation>nieznany błąd</translation>
    </message>
    <message>
        <source>The ranges could not be exported: %1</source>
        <translation>Nie udało się wyeksportować range: %1</translation>
    </message>
    <message>
        <source>Clear standard overrides</source>
        <translation>Wyczyść nadpisania standardowe</translation>
    </message>
    <message>
        <source>Clear all locally overridden standard ranges for %1?</source>
        <translation>Wyczyścić wszystkie lokalnie nadpisane range standardowe dla %1?</translation>
    </message>
    <message>
        <source>Clear population overrides</source>
        <translation>Wyczyść nadpisania populacji</translation>
    </message>
    <message>
        <source>Clear all locally overridden population ranges for %1?</source>
        <translation>Wyczyścić wszystkie lokalnie nadpisane range populacji dla %1?</translation>
    </message>
    <message>
        <source>Export Standard Ranges</source>
        <translation>Eksportuj range standardowe</translation>
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Export Population Ranges</source>
        <translation>Eksportuj range populacji</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Eksport nie powiódł się</translation>
    </message>
</context>
<context>
    <name>ResultsBucketsCard</name>
    <message>
        <source>Buckets</source>
        <translation>Kategorie</translation>
    </message>
    <message numerus="yes">
        <source>%n shown</source>
        <translation>
            <numerusform>%n pokazana</numerusform>
            <numerusform>%n pokazane</numerusform>
            <numerusform>%n pokazanych</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 combos</source>
        <comment>weighted count with one decimal</comment>
        <translation>%1 kombinacji</translation>
    </message>
</context>
<context>
    <name>ResultsChancePicker</name>
    <message>
        <source>Random</source>
        <translation>Losowa</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>ResultsGameTree</name>
    <message>
        <source>Game Tree</source>
        <translation>Drzewo gry</translation>
    </message>
    <message>
        <source>Available actions</source>
        <translation>Dostępne akcje</translation>
    </message>
    <message>
        <source>Deal %1</source>
        <translation>Rozdanie: %1</translation>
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
            <numerusform>%n opcja</numerusform>
            <numerusform>%n opcje</numerusform>
            <numerusform>%n opcji</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResultsHandDetails</name>
    <message>
        <source>Hand details</source>
        <translation>Szczegóły rozdania</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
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
        <translation>Ręce</translation>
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
        <translation>Podsumowanie</translation>
    </message>
    <message>
        <source>Winner: %1</source>
        <translation>Zwycięzca: %1</translation>
    </message>
    <message>
        <source>Won: %1</source>
        <translation>Wygrana: %1</translation>
    </message>
    <message>
        <source>Rake: %1</source>
        <translation>Rake: %1</translation>
    </message>
    <message>
        <source>EV lost: %1</source>
        <translation>Utracone EV: %1</translation>
    </message>
    <message>
        <source>Incorrect: %1</source>
        <translation>Błędna: %1</translation>
    </message>
    <message>
        <source>Correct: %1</source>
        <translation>Poprawna: %1</translation>
    </message>
</context>
<context>
    <name>ResultsHandDetailsCard</name>
    <message>
        <source>Hand Details</source>
        <translation>Szczegóły rąk</translation>
    </message>
    <message>
        <source>Search (JJ, 56s, JcJd, ...)</source>
        <translation>Szukaj (JJ, 56s, JcJd, ...)</translation>
    </message>
    <message>
        <source>No hand combos to display for this node.</source>
        <translation>Brak kombinacji rąk do pokazania dla tego węzła.</translation>
    </message>
    <message>
        <source>Filter: %1</source>
        <translation>Filtr: %1</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>No combos match the current filters.</source>
        <translation>Żadna kombinacja nie pasuje do bieżących filtrów.</translation>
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
        <translation>Historia rozdań</translation>
    </message>
    <message numerus="yes">
        <source>%n hands</source>
        <translation>
            <numerusform>%n ręka</numerusform>
            <numerusform>%n ręce</numerusform>
            <numerusform>%n rąk</numerusform>
        </translation>
    </message>
    <message>
        <source>EV %1</source>
        <translation>EV %1</translation>
    </message>
    <message>
        <source>Perfect</source>
        <translation>Bezbłędnie</translation>
    </message>
</context>
<context>
    <name>ResultsNodeLockPanel</name>
    <message>
        <source>Node-Locking</source>
        <translation>Node-locking</translation>
    </message>
    <message>
        <source>Node-locking is only available on decision nodes.</source>
        <translation>Node-locking jest dostępny tylko w węzłach decyzyjnych.</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Waga</translation>
    </message>
    <message>
        <source>Reset weights</source>
        <translation>Resetuj wagi</translation>
    </message>
    <message>
        <source>Re-solve</source>
        <translation>Ponów solve</translation>
    </message>
    <message>
        <source>Tip: select an action above, then click a hand cell in the matrix to lock it.</source>
        <translation>Wskazówka: wybierz akcję powyżej, a potem kliknij komórkę ręki w macierzy, aby ją zablokować.</translation>
    </message>
</context>
<context>
    <name>ResultsPage</name>
    <message>
        <source>Choose River Card</source>
        <translation>Wybierz kartę rivera</translation>
    </message>
    <message>
        <source>Choose Turn Card</source>
        <translation>Wybierz kartę turnu</translation>
    </message>
    <message>
        <source>Not reached in this solution</source>
        <translation>Nieosiągnięty w tym rozwiązaniu</translation>
    </message>
    <message>
        <source>Not stored in this project: re-solve to browse this node</source>
        <translation>Nie zapisano w tym projekcie: rozwiąż ponownie, aby przeglądać ten węzeł</translation>
    </message>
    <message>
        <source>Stack (%1)</source>
        <translation>Stack (%1)</translation>
    </message>
    <message>
        <source>each</source>
        <extracomment>Both seats, in &quot;Stack (%1)&quot; where a card is to be dealt and their stacks are the same.</extracomment>
        <translation>każdy</translation>
    </message>
    <message>
        <source>Saved by an earlier version: below the root these numbers count the whole range. Re-solve to update them.</source>
        <translation>Zapisano we wcześniejszej wersji: poniżej korzenia te liczby obejmują cały range. Rozwiąż ponownie, aby je zaktualizować.</translation>
    </message>
</context>
<context>
    <name>ResultsPlaySession</name>
    <message>
        <source>This project does not store this spot: re-solve to play on from here. The hand is not counted.</source>
        <translation>Ten projekt nie zapisuje tego spotu: rozwiąż ponownie, aby grać dalej od tego miejsca. Rozdanie nie jest liczone.</translation>
    </message>
    <message>
        <source>The hand cannot go on from here. It is not counted.</source>
        <translation>Rozdanie nie może być kontynuowane od tego miejsca. Nie jest liczone.</translation>
    </message>
    <message>
        <source>This project does not hold the players&apos; hands here: re-solve to play this spot.</source>
        <translation>Ten projekt nie zawiera tutaj rąk graczy: rozwiąż ponownie, aby zagrać ten spot.</translation>
    </message>
    <message>
        <source>No hand of %1&apos;s range can be dealt here: the cards already out block them all.</source>
        <extracomment>%1 is the seat, OOP or IP.</extracomment>
        <translation>Nie można tu rozdać żadnej ręki z zakresu %1: karty, które już wyszły, blokują je wszystkie.</translation>
    </message>
</context>
<context>
    <name>ResultsPlayTable</name>
    <message>
        <source>Play vs. Solution</source>
        <translation>Gra przeciw rozwiązaniu</translation>
    </message>
    <message>
        <source>Role: %1</source>
        <translation>Rola: %1</translation>
    </message>
    <message>
        <source>Choose a role to start</source>
        <translation>Wybierz rolę, aby zacząć</translation>
    </message>
    <message>
        <source>Play as OOP</source>
        <translation>Graj jako OOP</translation>
    </message>
    <message>
        <source>Play as both</source>
        <translation>Graj oboma</translation>
    </message>
    <message>
        <source>Play as IP</source>
        <translation>Graj jako IP</translation>
    </message>
    <message>
        <source>Another hand</source>
        <translation>Kolejne rozdanie</translation>
    </message>
    <message>
        <source>Stop drill</source>
        <translation>Zakończ trening</translation>
    </message>
    <message>
        <source>Drill spot</source>
        <translation>Trenuj spot</translation>
    </message>
    <message>
        <source>Click Turn/River to change</source>
        <translation>Kliknij turn/river, aby zmienić</translation>
    </message>
    <message>
        <source>both</source>
        <comment>the role of a user who plays both seats</comment>
        <translation>obie pozycje</translation>
    </message>
    <message>
        <source>OOP action: %1</source>
        <translation>Akcja OOP: %1</translation>
    </message>
    <message>
        <source>Click the river to change</source>
        <translation>Kliknij river, aby go zmienić</translation>
    </message>
</context>
<context>
    <name>ResultsStrategyHeader</name>
    <message>
        <source>Strategy View</source>
        <translation>Widok strategii</translation>
    </message>
    <message>
        <source>%1 to act</source>
        <translation>Ruch: %1</translation>
    </message>
    <message>
        <source>Range view</source>
        <translation>Widok zakresu</translation>
    </message>
    <message>
        <source>Play vs solution</source>
        <translation>Graj przeciw rozwiązaniu</translation>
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
        <translation>Eksploatowalność</translation>
    </message>
    <message>
        <source>River card to be dealt</source>
        <translation>Karta river do rozdania</translation>
    </message>
    <message>
        <source>Turn card to be dealt</source>
        <translation>Karta turn do rozdania</translation>
    </message>
</context>
<context>
    <name>ResultsStrategyMatrix</name>
    <message>
        <source>Strategy by Hand</source>
        <translation>Strategia według ręki</translation>
    </message>
    <message>
        <source>Pot</source>
        <translation>Pula</translation>
    </message>
    <message>
        <source>To call</source>
        <translation>Do sprawdzenia</translation>
    </message>
    <message>
        <source>Standard mode</source>
        <translation>Tryb standardowy</translation>
    </message>
    <message>
        <source>Node-lock mode</source>
        <translation>Tryb node-lock</translation>
    </message>
</context>
<context>
    <name>ResultsStrategyView</name>
    <message>
        <source>Action Frequencies</source>
        <translation>Częstotliwości akcji</translation>
    </message>
</context>
<context>
    <name>ResultsTrainer</name>
    <message>
        <source>Correct</source>
        <translation>Dobrze</translation>
    </message>
    <message>
        <source>Wrong — best: %1 (EV %2)</source>
        <translation>Źle — najlepsza: %1 (EV %2)</translation>
    </message>
    <message>
        <source>Pot: %1</source>
        <translation>Pula: %1</translation>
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
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Replace File?</source>
        <translation>Zastąpić plik?</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 już istnieje. Czy chcesz go zastąpić?</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Domyślny systemu</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Wygląd</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Tryb ciemny</translation>
    </message>
    <message>
        <source>Use dark color scheme throughout the interface</source>
        <translation>Ciemny schemat kolorów w całym interfejsie</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Change the app language (takes effect immediately)</source>
        <translation>Zmień język aplikacji (działa od razu)</translation>
    </message>
    <message>
        <source>Accent Color</source>
        <translation>Kolor akcentu</translation>
    </message>
    <message>
        <source>Customize the app highlight color (buttons, accents, clubs/check).</source>
        <translation>Dostosuj kolor wyróżnień (przyciski, akcenty, trefl/check).</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Licencje</translation>
    </message>
    <message>
        <source>oneTBB</source>
        <translation>oneTBB</translation>
    </message>
    <message>
        <source>Threading</source>
        <translation>Wielowątkowość</translation>
    </message>
    <message>
        <source>Apache 2.0</source>
        <translation>Apache 2.0</translation>
    </message>
    <message>
        <source>Third-party notices and license texts are included in the &apos;licenses&apos; folder next to the executable.</source>
        <translation>Informacje i licencje stron trzecich są w folderze „licenses” obok pliku programu.</translation>
    </message>
    <message>
        <source>Open licenses folder</source>
        <translation>Otwórz folder licencji</translation>
    </message>
    <message>
        <source>Open notices</source>
        <translation>Otwórz informacje</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Zapisz ustawienia</translation>
    </message>
    <message>
        <source>Runtime (dynamic linking)</source>
        <translation>Biblioteka uruchomieniowa (łączenie dynamiczne)</translation>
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
        <translation>Przegląd i szybkie akcje</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Konfiguracja</translation>
    </message>
    <message>
        <source>Board, ranges, tree</source>
        <translation>Board, range, drzewo</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Solve</translation>
    </message>
    <message>
        <source>Run solver</source>
        <translation>Uruchom solver</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Wyniki</translation>
    </message>
    <message>
        <source>Browse strategies</source>
        <translation>Przeglądaj strategie</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencje</translation>
    </message>
    <message>
        <source>Poker Solver</source>
        <translation>Solver pokerowy</translation>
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
        <translation>Maks.</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Obliczenia</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Wątki</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Precyzja</translation>
    </message>
    <message>
        <source>The solver always computes in single precision (Float32).</source>
        <translation>Solver zawsze liczy w pojedynczej precyzji (Float32).</translation>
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
        <translation>Konfiguracja</translation>
    </message>
    <message>
        <source>Flop: OOP %1 | IP %2</source>
        <translation>Flop: OOP %1 | IP %2</translation>
    </message>
    <message>
        <source>Target: %1% (≈ %2)</source>
        <translation>Cel: %1% (≈ %2)</translation>
    </message>
    <message>
        <source>Rake: %1% (cap %2)</source>
        <translation>Rake: %1% (limit %2)</translation>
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
        <translation>Sterowanie</translation>
    </message>
    <message>
        <source>Solving...</source>
        <translation>Solve w toku...</translation>
    </message>
    <message>
        <source>Start Solve</source>
        <translation>Uruchom solve</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>View Results →</source>
        <translation>Zobacz wyniki →</translation>
    </message>
</context>
<context>
    <name>SolvePage</name>
    <message>
        <source>Ready to solve</source>
        <translation>Gotowe do solve&apos;a</translation>
    </message>
    <message>
        <source>Iteration %1 | exploitability=%2</source>
        <translation>Iteracja %1 | eksploatowalność=%2</translation>
    </message>
    <message>
        <source>Iterations %1 • Target %2% (≈ %3) • Threads %4</source>
        <translation>Iteracje %1 • Cel %2% (≈ %3) • Wątki %4</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Solve</translation>
    </message>
    <message>
        <source>Run the CFR solver and monitor progress in real-time.</source>
        <translation>Uruchom solver CFR i śledź postęp na bieżąco.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Finalizing</source>
        <translation>Finalizowanie</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>W toku</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Anulowano</translation>
    </message>
    <message>
        <source>Init: building game object...</source>
        <translation>Start: tworzenie obiektu gry...</translation>
    </message>
    <message>
        <source>Init: building game tree structures...</source>
        <translation>Start: budowanie drzewa gry...</translation>
    </message>
    <message>
        <source>Init: starting solver...</source>
        <translation>Start: uruchamianie solvera...</translation>
    </message>
    <message>
        <source>Finalizing: computing results...</source>
        <translation>Kończenie: obliczanie wyników...</translation>
    </message>
    <message>
        <source>Finalizing: building result snapshot...</source>
        <translation>Kończenie: zestawianie wyników...</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Błąd: %1</translation>
    </message>
</context>
<context>
    <name>SolveProgressCard</name>
    <message>
        <source>Progress</source>
        <translation>Postęp</translation>
    </message>
    <message>
        <source>Solver converged — finalizing results…</source>
        <translation>Solver osiągnął zbieżność — finalizowanie wyników…</translation>
    </message>
    <message>
        <source>Window %1/%2</source>
        <translation>Okno %1/%2</translation>
    </message>
    <message>
        <source>Iterations: %1</source>
        <translation>Iteracje: %1</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>Metrics</source>
        <translation>Metryki</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Upłynęło</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>Pozostało</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Szybkość</translation>
    </message>
    <message>
        <source>Exploitability</source>
        <translation>Eksploatowalność</translation>
    </message>
    <message>
        <source>Measuring...</source>
        <translation>Pomiar...</translation>
    </message>
</context>
<context>
    <name>SolveRecentRunsCard</name>
    <message>
        <source>Recent Runs</source>
        <translation>Ostatnie solve&apos;y</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>No runs yet — click Start Solve to record a run here.</source>
        <translation>Brak solve&apos;ów — kliknij Uruchom solve, aby zapisać tu przebieg.</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>W toku</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Ukończono</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Anulowano</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Niepowodzenie</translation>
    </message>
</context>
<context>
    <name>TopBar</name>
    <message>
        <source>Finish or cancel the solve to open %1</source>
        <translation>Zakończ lub anuluj solve, aby otworzyć %1</translation>
    </message>
    <message>
        <source>Start a new project (or load one) from Home to enable %1</source>
        <translation>Utwórz (lub wczytaj) projekt na stronie Start, aby włączyć %1</translation>
    </message>
    <message>
        <source>Fill board, ranges, and sizings to enable %1</source>
        <translation>Uzupełnij board, range i sizingi, aby włączyć %1</translation>
    </message>
    <message>
        <source>Run a solve to enable %1</source>
        <translation>Uruchom solve, aby włączyć %1</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Konfiguracja</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Solve</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Wyniki</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Finalizing</source>
        <translation>Finalizowanie</translation>
    </message>
    <message>
        <source>Solving</source>
        <translation>Solve w toku</translation>
    </message>
</context>
<context>
    <name>TreeNode</name>
    <message>
        <source>Deal</source>
        <translation>Rozdanie</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Węzeł końcowy</translation>
    </message>
    <message>
        <source>Pot: %1</source>
        <translation>Pula: %1</translation>
    </message>
    <message>
        <source>Freq: %1%</source>
        <translation>Częst.: %1%</translation>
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
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Not ready: enter a valid board first</source>
        <translation>Niegotowe: najpierw podaj poprawny board</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Uruchamianie...</translation>
    </message>
    <message>
        <source>Not ready: select at least one hand in both ranges</source>
        <translation>Niegotowe: wybierz co najmniej jedną rękę w obu range&apos;ach</translation>
    </message>
    <message>
        <source>Not ready: fill out both OOP and IP sizing</source>
        <translation>Niegotowe: uzupełnij sizing OOP i IP</translation>
    </message>
    <message>
        <source>Already running</source>
        <translation>Już trwa</translation>
    </message>
    <message>
        <source>No previous solve config (solve once first)</source>
        <translation>Brak poprzedniej konfiguracji (najpierw uruchom solve)</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Anulowanie...</translation>
    </message>
    <message>
        <source>Solve failed: %1</source>
        <translation>Solve nieudany: %1</translation>
    </message>
    <message>
        <source>Board %1 | iters %2 | expl≈%3 | EV(oop)=%4 EV(ip)=%5</source>
        <translation>Board %1 | iter. %2 | ekspl.≈%3 | EV(OOP)=%4 EV(IP)=%5</translation>
    </message>
    <message>
        <source>Not ready: %1</source>
        <translation>Niegotowe: %1</translation>
    </message>
    <message>
        <source>not enough memory: the solve needs %1, %2 available</source>
        <translation>za mało pamięci: solve wymaga %1, dostępne %2</translation>
    </message>
    <message>
        <source>not enough memory to set up this spot</source>
        <translation>za mało pamięci, by przygotować ten spot</translation>
    </message>
    <message>
        <source>this spot cannot be set up: %1</source>
        <translation>nie można przygotować tego spotu: %1</translation>
    </message>
    <message>
        <source>Loaded project (%1, %2)</source>
        <translation>Wczytano projekt (%1, %2)</translation>
    </message>
    <message numerus="yes">
        <source>%n strategy nodes</source>
        <translation>
            <numerusform>%n węzeł strategii</numerusform>
            <numerusform>%n węzły strategii</numerusform>
            <numerusform>%n węzłów strategii</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n combo nodes</source>
        <translation>
            <numerusform>%n węzeł kombinacji</numerusform>
            <numerusform>%n węzły kombinacji</numerusform>
            <numerusform>%n węzłów kombinacji</numerusform>
        </translation>
    </message>
    <message>
        <source>the starting pot must be above 0</source>
        <translation>pula początkowa musi być większa od 0</translation>
    </message>
    <message>
        <source>the starting pot must be at most %1</source>
        <translation>pula początkowa może wynosić co najwyżej %1</translation>
    </message>
    <message>
        <source>the effective stack must be above 0</source>
        <translation>efektywny stack musi być większy od 0</translation>
    </message>
    <message>
        <source>the effective stack must be at most %1</source>
        <translation>efektywny stack może wynosić co najwyżej %1</translation>
    </message>
    <message>
        <source>the iteration limit must be at least 1</source>
        <translation>limit iteracji musi wynosić co najmniej 1</translation>
    </message>
    <message>
        <source>the iteration limit must be at most %1</source>
        <translation>limit iteracji może wynosić co najwyżej %1</translation>
    </message>
    <message>
        <source>the rake percent must be within 0 to 100</source>
        <translation>rake musi mieścić się w zakresie 0–100%</translation>
    </message>
    <message>
        <source>the rake cap must be at least 0</source>
        <translation>limit rake&apos;u musi wynosić co najmniej 0</translation>
    </message>
    <message>
        <source>the target exploitability must be at least 0</source>
        <translation>docelowa eksploatowalność musi wynosić co najmniej 0</translation>
    </message>
    <message>
        <source>enter a valid board first</source>
        <translation>najpierw podaj poprawny board</translation>
    </message>
    <message>
        <source>select at least one hand in both ranges</source>
        <translation>wybierz co najmniej jedną rękę w obu range&apos;ach</translation>
    </message>
    <message>
        <source>fill out both OOP and IP sizing</source>
        <translation>uzupełnij sizing OOP i IP</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Błąd: %1</translation>
    </message>
    <message>
        <source>the system could not start the threads this spot needs</source>
        <translation>system nie mógł uruchomić wątków potrzebnych dla tego spotu</translation>
    </message>
</context>
</TS>
