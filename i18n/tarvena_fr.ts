<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ActionBar</name>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>%1% equity</source>
        <translation>%1% d&apos;équité</translation>
    </message>
    <message>
        <source>%1 EV</source>
        <translation>%1 EV</translation>
    </message>
    <message numerus="yes">
        <source>%n combos</source>
        <translation>
            <numerusform>%n combo</numerusform>
            <numerusform>%n combos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 combos</source>
        <comment>weighted count with one decimal</comment>
        <translation>%1 combos</translation>
    </message>
</context>
<context>
    <name>AppController</name>
    <message>
        <source>Invalid/non-local file URL</source>
        <translation>URL de fichier invalide ou non locale</translation>
    </message>
    <message>
        <source>Empty file path</source>
        <translation>Chemin de fichier vide</translation>
    </message>
    <message>
        <source>Failed to open file: %1</source>
        <translation>Impossible d&apos;ouvrir le fichier : %1</translation>
    </message>
    <message>
        <source>Failed to save file: %1</source>
        <translation>Impossible d&apos;enregistrer le fichier : %1</translation>
    </message>
    <message>
        <source>Damaged project file: %1</source>
        <translation>Fichier de projet endommagé : %1</translation>
    </message>
    <message>
        <source>Invalid JSON</source>
        <translation>JSON non valide</translation>
    </message>
    <message>
        <source>Unrecognized project format</source>
        <translation>Format de projet non reconnu</translation>
    </message>
    <message>
        <source>Unsupported project version</source>
        <translation>Version de projet non prise en charge</translation>
    </message>
    <message>
        <source>Not enough memory to open file</source>
        <translation>Mémoire insuffisante pour ouvrir le fichier</translation>
    </message>
    <message>
        <source>File is too large</source>
        <translation>Le fichier est trop volumineux</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Aucun fichier ou dossier de ce nom</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Opération non permise</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Aucun espace disponible sur le périphérique</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Quota de disque dépassé</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Fichier trop volumineux</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>C&apos;est un dossier</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Ce n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Système de fichiers en lecture seule</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nom de fichier trop long</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Trop de niveaux de liens symboliques</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <translation>Trop de fichiers ouverts dans le système</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Erreur d&apos;entrée/sortie</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Périphérique ou ressource occupé</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>Fichier exécutable en cours d&apos;utilisation</translation>
    </message>
    <message>
        <source>Cannot allocate memory</source>
        <translation>Impossible d&apos;allouer de la mémoire</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>The results are for the board %1, but the setup shows the board %2. Set the board back or solve again, then save.</source>
        <translation>Les résultats portent sur le board %1, mais la configuration affiche le board %2. Remettez le board ou résolvez à nouveau, puis enregistrez.</translation>
    </message>
    <message>
        <source>Failed to read file: %1</source>
        <translation>Impossible de lire le fichier : %1</translation>
    </message>
    <message>
        <source>Invalid file URL.</source>
        <translation>URL de fichier invalide.</translation>
    </message>
    <message>
        <source>Only local files are supported.</source>
        <translation>Seuls les fichiers locaux sont pris en charge.</translation>
    </message>
    <message>
        <source>Empty file path.</source>
        <translation>Chemin de fichier vide.</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>Le fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Not a regular file.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>File is too large (%1 bytes).</source>
        <translation>Le fichier est trop volumineux (%1 octets).</translation>
    </message>
    <message>
        <source>The project was not saved, as the file would not open again: %1</source>
        <translation>Le projet n’a pas été enregistré, car le fichier ne pourrait pas être rouvert : %1</translation>
    </message>
    <message>
        <source>The project was not saved: its file would be larger than %1, the most a project file can hold</source>
        <translation>Le projet n’a pas été enregistré : son fichier dépasserait %1, le maximum qu’un fichier de projet peut contenir</translation>
    </message>
</context>
<context>
    <name>AppShell</name>
    <message>
        <source>Settings Will Not Be Kept</source>
        <translation>Les paramètres ne seront pas conservés</translation>
    </message>
    <message>
        <source>Settings cannot be saved: %1 cannot be written. Changes will be lost when you close the program.</source>
        <translation>Impossible d&apos;enregistrer les paramètres : %1 n&apos;est pas accessible en écriture. Les modifications seront perdues à la fermeture du programme.</translation>
    </message>
    <message>
        <source>choose three to five board cards</source>
        <translation>choisissez de trois à cinq cartes de board</translation>
    </message>
    <message>
        <source>fill in all twelve size lists</source>
        <translation>remplissez les douze listes de tailles</translation>
    </message>
    <message>
        <source>select at least one hand in both ranges</source>
        <translation>sélectionnez au moins une main dans chaque range</translation>
    </message>
    <message>
        <source>the pot, the stack and the iteration limit must be above 0</source>
        <translation>le pot, le tapis et la limite d&apos;itérations doivent être supérieurs à 0</translation>
    </message>
    <message>
        <source>estimating the memory the solve needs…</source>
        <translation>estimation de la mémoire nécessaire au solve…</translation>
    </message>
    <message>
        <source>no memory estimate for this spot</source>
        <translation>aucune estimation de mémoire pour ce spot</translation>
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
        <translation>Préflop</translation>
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
        <translation>Le projet actuel contient des modifications ou des résultats non enregistrés. Les enregistrer d&apos;abord, ou les abandonner ?</translation>
    </message>
    <message>
        <source>A solve is running: it stops if you go on.</source>
        <translation>Un solve est en cours : il s&apos;arrête si vous continuez.</translation>
    </message>
    <message>
        <source>Discard Unsaved Work?</source>
        <translation>Abandonner le travail non enregistré ?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>HandBuckets</name>
    <message>
        <source>straight flush</source>
        <translation>quinte flush</translation>
    </message>
    <message>
        <source>quads</source>
        <translation>carré</translation>
    </message>
    <message>
        <source>full house</source>
        <translation>full</translation>
    </message>
    <message>
        <source>flush</source>
        <translation>couleur</translation>
    </message>
    <message>
        <source>straight</source>
        <translation>quinte</translation>
    </message>
    <message>
        <source>set</source>
        <translation>brelan servi</translation>
    </message>
    <message>
        <source>trips</source>
        <translation>brelan</translation>
    </message>
    <message>
        <source>two pair</source>
        <translation>double paire</translation>
    </message>
    <message>
        <source>top pair</source>
        <translation>top paire</translation>
    </message>
    <message>
        <source>overpair</source>
        <translation>overpaire</translation>
    </message>
    <message>
        <source>middle pair</source>
        <translation>paire moyenne</translation>
    </message>
    <message>
        <source>bottom pair</source>
        <translation>petite paire</translation>
    </message>
    <message>
        <source>dry pair</source>
        <translation>paire sous le board</translation>
    </message>
    <message>
        <source>pair</source>
        <translation>paire</translation>
    </message>
    <message>
        <source>flush draw</source>
        <translation>tirage couleur</translation>
    </message>
    <message>
        <source>missed FD</source>
        <translation>tirage couleur manqué</translation>
    </message>
    <message>
        <source>open ended straight draw</source>
        <translation>tirage quinte bilatéral</translation>
    </message>
    <message>
        <source>missed OESD</source>
        <translation>tirage quinte bilatéral manqué</translation>
    </message>
    <message>
        <source>gutter</source>
        <translation>tirage ventral</translation>
    </message>
    <message>
        <source>missed gutter</source>
        <translation>tirage ventral manqué</translation>
    </message>
    <message>
        <source>back door flush draw</source>
        <translation>backdoor couleur</translation>
    </message>
    <message>
        <source>air</source>
        <translation>rien</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Save Failed</source>
        <translation>Échec de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>The project could not be saved to %1.</source>
        <translation>Impossible d&apos;enregistrer le projet dans %1.</translation>
    </message>
    <message>
        <source>Open Failed</source>
        <translation>Échec de l&apos;ouverture</translation>
    </message>
    <message>
        <source>The project %1 could not be opened: %2</source>
        <translation>Impossible d&apos;ouvrir le projet %1 : %2</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erreur inconnue</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message>
        <source>Tarvena Project (*.tarvenaproj)</source>
        <translation>Projet Tarvena (*.tarvenaproj)</translation>
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Ouvrir un projet</translation>
    </message>
    <message>
        <source>Clear Play vs. Solution Stats</source>
        <translation>Effacer les stats de Jouer contre la solution</translation>
    </message>
    <message>
        <source>Clear all Play vs. Solution statistics (today + total)?</source>
        <translation>Effacer toutes les stats de Jouer contre la solution (aujourd&apos;hui + total) ?</translation>
    </message>
    <message>
        <source>Gravitane</source>
        <translation>Gravitane</translation>
    </message>
    <message>
        <source>A modern, high-performance holdem solver</source>
        <translation>Un solver de hold&apos;em moderne et performant</translation>
    </message>
    <message>
        <source>New Solve</source>
        <translation>Nouveau solve</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>spot</source>
        <translation>situation</translation>
    </message>
    <message>
        <source>Saving project…</source>
        <translation>Enregistrement du projet…</translation>
    </message>
    <message>
        <source>Opening project…</source>
        <translation>Ouverture du projet…</translation>
    </message>
</context>
<context>
    <name>HomeQuickActions</name>
    <message>
        <source>Quick Actions</source>
        <translation>Actions rapides</translation>
    </message>
    <message>
        <source>New Solve</source>
        <translation>Nouveau solve</translation>
    </message>
    <message>
        <source>Configure board, ranges, tree</source>
        <translation>Board, ranges, arbre</translation>
    </message>
    <message>
        <source>Quick Solve</source>
        <translation>Solve rapide</translation>
    </message>
    <message>
        <source>Use default settings</source>
        <translation>Réglages par défaut</translation>
    </message>
    <message>
        <source>Import Range</source>
        <translation>Importer une range</translation>
    </message>
    <message>
        <source>Load from file</source>
        <translation>Charger un fichier</translation>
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
        <translation>janv.</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>févr.</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>avr.</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>juil.</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>août</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>sept.</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>oct.</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>nov.</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>déc.</translation>
    </message>
    <message>
        <source>Solve Activity</source>
        <translation>Activité de solve</translation>
    </message>
    <message>
        <source>Last 52 weeks (incl. upcoming days)</source>
        <translation>52 dernières semaines (jours à venir inclus)</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>lun.</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>mar.</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>mer.</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>jeu.</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>ven.</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>sam.</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>dim.</translation>
    </message>
    <message>
        <source>%1%2</source>
        <translation>%1%2</translation>
    </message>
    <message>
        <source> (future)</source>
        <translation> (à venir)</translation>
    </message>
    <message>
        <source>Solves: %1</source>
        <translation>Solves : %1</translation>
    </message>
    <message>
        <source>Avg iters: %1</source>
        <translation>Itér. moy. : %1</translation>
    </message>
    <message>
        <source>Avg expl: %1</source>
        <translation>Expl. moy. : %1</translation>
    </message>
</context>
<context>
    <name>HomeSystemCard</name>
    <message>
        <source>%1 (%2 free)</source>
        <translation>%1 (%2 libre)</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>Moteur</translation>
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
        <translation>Mémoire</translation>
    </message>
    <message numerus="yes">
        <source>%n available</source>
        <comment>threads</comment>
        <translation>
            <numerusform>%n disponible</numerusform>
            <numerusform>%n disponibles</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HomeTrainerStatsCard</name>
    <message>
        <source>Play vs. Solution</source>
        <translation>Jouer contre la solution</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Hands (Today / Total)</source>
        <translation>Mains (aujourd&apos;hui / total)</translation>
    </message>
    <message>
        <source>Accuracy (Today / Total)</source>
        <translation>Précision (aujourd&apos;hui / total)</translation>
    </message>
    <message>
        <source>Avg EV Loss (Today / Total)</source>
        <translation>Perte d&apos;EV moy. (aujourd&apos;hui / total)</translation>
    </message>
</context>
<context>
    <name>InputReaders</name>
    <message>
        <source>&apos;%1&apos; is not a hand</source>
        <translation>&apos;%1&apos; n&apos;est pas une main</translation>
    </message>
    <message>
        <source>%1: write the higher rank first</source>
        <translation>%1 : écrivez d&apos;abord le rang le plus haut</translation>
    </message>
    <message>
        <source>%1 holds the same card twice</source>
        <translation>%1 contient deux fois la même carte</translation>
    </message>
    <message>
        <source>%1: a pair is neither suited nor offsuit</source>
        <translation>%1 : une paire n&apos;est ni suited ni offsuit</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a span</source>
        <translation>&apos;%1&apos; n&apos;est pas un intervalle</translation>
    </message>
    <message>
        <source>%1: write the higher end of the span first</source>
        <translation>%1 : écrivez d&apos;abord l&apos;extrémité haute de l&apos;intervalle</translation>
    </message>
    <message>
        <source>&apos;%1&apos; names no hand</source>
        <translation>&apos;%1&apos; ne désigne aucune main</translation>
    </message>
    <message>
        <source>weight of %1 is missing</source>
        <translation>le poids de %1 manque</translation>
    </message>
    <message>
        <source>weight %1 of %2 is not a number</source>
        <translation>le poids %1 de %2 n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>weight %1 of %2 is above 1</source>
        <translation>le poids %1 de %2 dépasse 1</translation>
    </message>
    <message>
        <source>weight %1 of %2 is below 0</source>
        <translation>le poids %1 de %2 est inférieur à 0</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a percentage</source>
        <translation>&apos;%1&apos; n&apos;est pas un pourcentage</translation>
    </message>
    <message>
        <source>percentage %1 is above 100%</source>
        <translation>le pourcentage %1 dépasse 100%</translation>
    </message>
    <message>
        <source>percentage %1 is below 0%</source>
        <translation>le pourcentage %1 est inférieur à 0%</translation>
    </message>
    <message>
        <source>too many sizes: %1 (at most %2)</source>
        <translation>trop de tailles : %1 (au plus %2)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a size</source>
        <translation>&apos;%1&apos; n&apos;est pas une taille</translation>
    </message>
    <message>
        <source>size %1 is not a positive number</source>
        <translation>la taille %1 n&apos;est pas un nombre positif</translation>
    </message>
    <message>
        <source>size %1 is too large</source>
        <translation>la taille %1 est trop grande</translation>
    </message>
    <message>
        <source>relative raise %1 is only allowed among raise sizes</source>
        <translation>le raise relatif %1 n&apos;est permis que parmi les tailles de raise</translation>
    </message>
    <message>
        <source>relative raise %1 must be above 1x</source>
        <translation>le raise relatif %1 doit dépasser 1x</translation>
    </message>
    <message>
        <source>raise cap %1 is only allowed among raise sizes</source>
        <translation>le plafond de raises %1 n&apos;est permis que parmi les tailles de raise</translation>
    </message>
    <message>
        <source>raise cap of %1 must be at least 1</source>
        <translation>le plafond de raises de %1 doit valoir au moins 1</translation>
    </message>
    <message>
        <source>chip amount %1 must be a whole number</source>
        <translation>le montant en jetons %1 doit être un nombre entier</translation>
    </message>
    <message>
        <source>geometric size %1 needs at least one street</source>
        <translation>la taille géométrique %1 demande au moins une street</translation>
    </message>
    <message>
        <source>the starting street %1 does not match a board of %2 cards</source>
        <translation>la street de départ %1 ne correspond pas à un board de %2 cartes</translation>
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
        <translation>Tailles de bet OOP au flop</translation>
    </message>
    <message>
        <source>OOP flop raise sizes</source>
        <translation>Tailles de raise OOP au flop</translation>
    </message>
    <message>
        <source>OOP turn bet sizes</source>
        <translation>Tailles de bet OOP au turn</translation>
    </message>
    <message>
        <source>OOP turn raise sizes</source>
        <translation>Tailles de raise OOP au turn</translation>
    </message>
    <message>
        <source>OOP river bet sizes</source>
        <translation>Tailles de bet OOP à la river</translation>
    </message>
    <message>
        <source>OOP river raise sizes</source>
        <translation>Tailles de raise OOP à la river</translation>
    </message>
    <message>
        <source>IP flop bet sizes</source>
        <translation>Tailles de bet IP au flop</translation>
    </message>
    <message>
        <source>IP flop raise sizes</source>
        <translation>Tailles de raise IP au flop</translation>
    </message>
    <message>
        <source>IP turn bet sizes</source>
        <translation>Tailles de bet IP au turn</translation>
    </message>
    <message>
        <source>IP turn raise sizes</source>
        <translation>Tailles de raise IP au turn</translation>
    </message>
    <message>
        <source>IP river bet sizes</source>
        <translation>Tailles de bet IP à la river</translation>
    </message>
    <message>
        <source>IP river raise sizes</source>
        <translation>Tailles de raise IP à la river</translation>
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
        <translation>RAM du solve : %1 requis • %2 disponible</translation>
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
        <translation>Choisir une carte</translation>
    </message>
    <message>
        <source>Turn card</source>
        <translation>Carte de la turn</translation>
    </message>
    <message>
        <source>River card</source>
        <translation>Carte de la river</translation>
    </message>
    <message>
        <source>Flop card</source>
        <translation>Carte du flop</translation>
    </message>
    <message>
        <source>Clear card</source>
        <translation>Retirer la carte</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ProjectDeleteProfileDialog</name>
    <message>
        <source>Delete settings profile</source>
        <translation>Supprimer le profil</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this saved profile?</source>
        <translation>Supprimer vraiment ce profil enregistré ?</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>Action irréversible.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>ProjectGameSettingsCard</name>
    <message>
        <source>Starting Pot</source>
        <translation>Pot de départ</translation>
    </message>
    <message>
        <source>e.g., 100</source>
        <translation>ex. 100</translation>
    </message>
    <message>
        <source>Effective Stack</source>
        <translation>Tapis effectif</translation>
    </message>
    <message>
        <source>Rake (%)</source>
        <translation>Rake (%)</translation>
    </message>
    <message>
        <source>e.g., 5.0</source>
        <translation>ex. 5.0</translation>
    </message>
    <message>
        <source>Rake Cap</source>
        <translation>Plafond du rake</translation>
    </message>
    <message>
        <source>e.g., 0</source>
        <translation>ex. 0</translation>
    </message>
    <message>
        <source>Target Exploitability (%)</source>
        <translation>Exploitabilité cible (%)</translation>
    </message>
    <message>
        <source>e.g., 0.10</source>
        <translation>ex. 0,10</translation>
    </message>
    <message>
        <source>Game Settings</source>
        <translation>Paramètres de jeu</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>ProjectLoadProfileDialog</name>
    <message>
        <source>Load Settings Profile</source>
        <translation>Charger un profil</translation>
    </message>
    <message>
        <source>Choose a saved profile:</source>
        <translation>Choisissez un profil enregistré :</translation>
    </message>
    <message>
        <source>No saved profiles yet.</source>
        <translation>Aucun profil enregistré.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
</context>
<context>
    <name>ProjectNumberField</name>
    <message>
        <source>enter a number from %1 to %2</source>
        <translation>saisissez un nombre de %1 à %2</translation>
    </message>
    <message>
        <source>%1 was not taken: %2</source>
        <translation>%1 n&apos;a pas été pris : %2</translation>
    </message>
    <message>
        <source>a minus sign is not allowed here; enter a number from %1 to %2</source>
        <translation>le signe moins n&apos;est pas accepté ici ; saisissez un nombre de %1 à %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not part of a number; enter a number from %2 to %3</source>
        <extracomment>%1 is the character typed, such as a letter.</extracomment>
        <translation>« %1 » ne fait pas partie d&apos;un nombre ; saisissez un nombre de %2 à %3</translation>
    </message>
    <message>
        <source>a number has at most one decimal point; enter a number from %1 to %2</source>
        <translation>un nombre a au plus un séparateur décimal ; saisissez un nombre de %1 à %2</translation>
    </message>
    <message>
        <source>enter a whole number from %1 to %2</source>
        <translation>saisissez un nombre entier de %1 à %2</translation>
    </message>
    <message numerus="yes">
        <source>enter a number from %1 to %2 with at most %n decimals</source>
        <translation>
            <numerusform>saisissez un nombre de %1 à %2 avec au plus %n décimale</numerusform>
            <numerusform>saisissez un nombre de %1 à %2 avec au plus %n décimales</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProjectPage</name>
    <message>
        <source>Project Setup</source>
        <translation>Configuration du projet</translation>
    </message>
    <message>
        <source>Configure your game tree: board, ranges, and bet sizing.</source>
        <translation>Configurez votre arbre : board, ranges et sizings.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Continue to Solve →</source>
        <translation>Passer au solve →</translation>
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
        <translation>Veuillez saisir un nom.</translation>
    </message>
    <message>
        <source>Please select a profile.</source>
        <translation>Veuillez choisir un profil.</translation>
    </message>
    <message>
        <source>Load settings</source>
        <translation>Charger les réglages</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Enregistrer les réglages</translation>
    </message>
    <message>
        <source>Saved Settings Not Read</source>
        <translation>Paramètres enregistrés non lus</translation>
    </message>
    <message>
        <source>Not ready</source>
        <translation>Pas prêt</translation>
    </message>
    <message>
        <source>Some saved settings profiles could not be read.</source>
        <translation>Certains profils de paramètres enregistrés n&apos;ont pas pu être lus.</translation>
    </message>
    <message>
        <source>Some saved custom ranges could not be read.</source>
        <translation>Certaines ranges perso enregistrées n&apos;ont pas pu être lues.</translation>
    </message>
    <message>
        <source>Some saved range overrides could not be read.</source>
        <translation>Certains remplacements de ranges enregistrés n&apos;ont pas pu être lus.</translation>
    </message>
    <message>
        <source>What could be read is in use. The unreadable text is left in the settings file and kept under a dated key when that list next changes.</source>
        <translation>Ce qui a pu être lu est utilisé. Le texte illisible reste dans le fichier de paramètres et sera conservé sous une clé datée lors de la prochaine modification de cette liste.</translation>
    </message>
</context>
<context>
    <name>ProjectSaveProfileDialog</name>
    <message>
        <source>Save Settings Profile</source>
        <translation>Enregistrer le profil</translation>
    </message>
    <message>
        <source>Profile name:</source>
        <translation>Nom du profil :</translation>
    </message>
    <message>
        <source>e.g., 100bb rake-free (fast)</source>
        <translation>ex. 100bb sans rake (rapide)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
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
        <translation>Tailles de bet (%)</translation>
    </message>
    <message>
        <source>Raise sizes (%)</source>
        <translation>Tailles de raise (%)</translation>
    </message>
    <message>
        <source>Add All-In</source>
        <translation>Ajouter all-in</translation>
    </message>
    <message>
        <source>Don&apos;t donk</source>
        <translation>Pas de donk</translation>
    </message>
    <message>
        <source>Add all-in if jam less than</source>
        <translation>All-in si le jam est inférieur à</translation>
    </message>
    <message>
        <source>e.g. 30</source>
        <translation>ex. 30</translation>
    </message>
    <message>
        <source>% pot</source>
        <translation>% du pot</translation>
    </message>
</context>
<context>
    <name>RangeColumn</name>
    <message>
        <source>e.g., AA, KK, AKs, QQ+ or 50%</source>
        <translation>ex. AA, KK, AKs, QQ+ ou 50%</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Poids</translation>
    </message>
</context>
<context>
    <name>RangeDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Effacer</translation>
    </message>
    <message>
        <source>e.g., AA, KK, AKs, QQ+ or 50%</source>
        <translation>ex. AA, KK, AKs, QQ+ ou 50%</translation>
    </message>
    <message numerus="yes">
        <source>%n hands</source>
        <translation>
            <numerusform>%n main</numerusform>
            <numerusform>%n mains</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RangeLibrary</name>
    <message>
        <source>Standard Ranges</source>
        <translation>Ranges standard</translation>
    </message>
    <message>
        <source>Population Ranges</source>
        <translation>Ranges de population</translation>
    </message>
    <message>
        <source>Custom Ranges</source>
        <translation>Ranges perso</translation>
    </message>
    <message>
        <source>No rake</source>
        <translation>Sans rake</translation>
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
        <translation>Call du raise</translation>
    </message>
    <message>
        <source>Check back</source>
        <translation>Check derrière</translation>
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
        <translation>Regs plus faibles</translation>
    </message>
    <message>
        <source>Tighter reg</source>
        <translation>Reg plus serré</translation>
    </message>
    <message>
        <source>Looser reg</source>
        <translation>Reg plus large</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autres</translation>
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
        <translation>Passif</translation>
    </message>
    <message>
        <source>Passive tight</source>
        <translation>Passif serré</translation>
    </message>
    <message>
        <source>Passive neutral</source>
        <translation>Passif neutre</translation>
    </message>
    <message>
        <source>Passive loose</source>
        <translation>Passif large</translation>
    </message>
    <message>
        <source>Extreme loose</source>
        <translation>Extrêmement large</translation>
    </message>
    <message>
        <source>Loose aggressive</source>
        <translation>Large agressif</translation>
    </message>
    <message>
        <source>Standard LAG</source>
        <translation>LAG standard</translation>
    </message>
    <message>
        <source>Maniac</source>
        <translation>Maniac</translation>
    </message>
    <message>
        <source>Failed to load bundled standard presets (resource file missing/empty).</source>
        <translation>Impossible de charger les ranges standard fournies (fichier de ressources absent ou vide).</translation>
    </message>
    <message>
        <source>Failed to load bundled presets: %1</source>
        <translation>Impossible de charger les ranges fournies : %1</translation>
    </message>
</context>
<context>
    <name>RangeLibraryDialogs</name>
    <message>
        <source>unknown error</source>
        <translation>erreur inconnue</translation>
    </message>
    <message>
        <source>Import failed: %1</source>
        <translation>Échec de l&apos;import : %1</translation>
    </message>
    <message>
        <source>Import failed: file contained no recognizable hands.</source>
        <translation>Échec de l&apos;import : aucune main reconnaissable dans le fichier.</translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation>Veuillez saisir un nom.</translation>
    </message>
    <message>
        <source>No range content to import.</source>
        <translation>Aucune range à importer.</translation>
    </message>
    <message>
        <source>Import Range</source>
        <translation>Importer une range</translation>
    </message>
    <message>
        <source>Range text (*.txt)</source>
        <translation>Texte de range (*.txt)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Name this range:</source>
        <translation>Nom de la range :</translation>
    </message>
    <message>
        <source>e.g., BTN open (custom)</source>
        <translation>ex. Open BTN (perso)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Save OOP range</source>
        <translation>Enregistrer la range OOP</translation>
    </message>
    <message>
        <source>Save IP range</source>
        <translation>Enregistrer la range IP</translation>
    </message>
    <message>
        <source>e.g., BTN vs BB (default)</source>
        <translation>ex. BTN vs BB (défaut)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Add folder (OOP)</source>
        <translation>Ajouter un dossier (OOP)</translation>
    </message>
    <message>
        <source>Add folder (IP)</source>
        <translation>Ajouter un dossier (IP)</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Nom du dossier :</translation>
    </message>
    <message>
        <source>e.g., BTN vs BB</source>
        <translation>ex. BTN vs BB</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Delete range</source>
        <translation>Supprimer la range</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>Action irréversible.</translation>
    </message>
    <message numerus="yes">
        <source>This will also delete %n range(s). This cannot be undone.</source>
        <translation>
            <numerusform>Cela supprimera aussi %n range. Action irréversible.</numerusform>
            <numerusform>Cela supprimera aussi %n ranges. Action irréversible.</numerusform>
        </translation>
    </message>
    <message>
        <source>Import failed: the range is longer than a project can hold (at most %1 characters).</source>
        <translation>Échec de l&apos;importation : la range est plus longue que ce qu&apos;un projet peut contenir (%1 caractères au plus).</translation>
    </message>
</context>
<context>
    <name>RangeLibraryPanel</name>
    <message>
        <source>No ranges yet.</source>
        <translation>Aucune range pour l’instant.</translation>
    </message>
    <message>
        <source>Override</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Export standard…</source>
        <translation>Exporter standard…</translation>
    </message>
    <message>
        <source>Clear overrides…</source>
        <translation>Effacer les remplacements…</translation>
    </message>
    <message>
        <source>Export population…</source>
        <translation>Exporter population…</translation>
    </message>
    <message>
        <source>Save current range…</source>
        <translation>Enregistrer la range actuelle…</translation>
    </message>
    <message>
        <source>Import range…</source>
        <translation>Importer une range…</translation>
    </message>
    <message>
        <source>Add folder…</source>
        <translation>Ajouter un dossier…</translation>
    </message>
    <message>
        <source>Delete selected…</source>
        <translation>Supprimer la sélection…</translation>
    </message>
</context>
<context>
    <name>RangeOverrideDialogs</name>
    <message>
        <source>unknown error</source>
        <translation>erreur inconnue</translation>
    </message>
    <message>
        <source>The ranges could not be exported: %1</source>
        <translation>Les ranges n’ont pas pu être exportées : %1</translation>
    </message>
    <message>
        <source>Clear standard overrides</source>
        <translation>Effacer les remplacements standard</translation>
    </message>
    <message>
        <source>Clear all locally overridden standard ranges for %1?</source>
        <translation>Effacer toutes les ranges standard remplacées localement pour %1 ?</translation>
    </message>
    <message>
        <source>Clear population overrides</source>
        <translation>Effacer les remplacements de population</translation>
    </message>
    <message>
        <source>Clear all locally overridden population ranges for %1?</source>
        <translation>Effacer toutes les ranges de population remplacées localement pour %1 ?</translation>
    </message>
    <message>
        <source>Export Standard Ranges</source>
        <translation>Exporter les ranges standard</translation>
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Export Population Ranges</source>
        <translation>Exporter les ranges de population</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Échec de l’export</translation>
    </message>
</context>
<context>
    <name>ResultsBucketsCard</name>
    <message>
        <source>Buckets</source>
        <translation>Catégories</translation>
    </message>
    <message numerus="yes">
        <source>%n shown</source>
        <translation>
            <numerusform>%n affichée</numerusform>
            <numerusform>%n affichées</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 combos</source>
        <comment>weighted count with one decimal</comment>
        <translation>%1 combos</translation>
    </message>
</context>
<context>
    <name>ResultsChancePicker</name>
    <message>
        <source>Random</source>
        <translation>Aléatoire</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ResultsGameTree</name>
    <message>
        <source>Game Tree</source>
        <translation>Arbre de jeu</translation>
    </message>
    <message>
        <source>Available actions</source>
        <translation>Actions possibles</translation>
    </message>
    <message>
        <source>Deal %1</source>
        <translation>Donne %1</translation>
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
            <numerusform>%n option</numerusform>
            <numerusform>%n options</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResultsHandDetails</name>
    <message>
        <source>Hand details</source>
        <translation>Détails de la main</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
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
        <translation>Mains</translation>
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
        <translation>Résumé</translation>
    </message>
    <message>
        <source>Winner: %1</source>
        <translation>Gagnant : %1</translation>
    </message>
    <message>
        <source>Won: %1</source>
        <translation>Gagné : %1</translation>
    </message>
    <message>
        <source>Rake: %1</source>
        <translation>Rake : %1</translation>
    </message>
    <message>
        <source>EV lost: %1</source>
        <translation>EV perdue : %1</translation>
    </message>
    <message>
        <source>Incorrect: %1</source>
        <translation>Incorrect : %1</translation>
    </message>
    <message>
        <source>Correct: %1</source>
        <translation>Correct : %1</translation>
    </message>
</context>
<context>
    <name>ResultsHandDetailsCard</name>
    <message>
        <source>Hand Details</source>
        <translation>Détails des mains</translation>
    </message>
    <message>
        <source>Search (JJ, 56s, JcJd, ...)</source>
        <translation>Rechercher (JJ, 56s, JcJd, ...)</translation>
    </message>
    <message>
        <source>No hand combos to display for this node.</source>
        <translation>Aucun combo de main à afficher pour ce nœud.</translation>
    </message>
    <message>
        <source>Filter: %1</source>
        <translation>Filtre : %1</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>No combos match the current filters.</source>
        <translation>Aucun combo ne correspond aux filtres actuels.</translation>
    </message>
    <message>
        <source>EV:</source>
        <translation>EV :</translation>
    </message>
</context>
<context>
    <name>ResultsHandLog</name>
    <message>
        <source>Hand Log</source>
        <translation>Historique des mains</translation>
    </message>
    <message numerus="yes">
        <source>%n hands</source>
        <translation>
            <numerusform>%n main</numerusform>
            <numerusform>%n mains</numerusform>
        </translation>
    </message>
    <message>
        <source>EV %1</source>
        <translation>EV %1</translation>
    </message>
    <message>
        <source>Perfect</source>
        <translation>Parfait</translation>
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
        <translation>Le node-locking n&apos;est possible que sur les nœuds de décision.</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Poids</translation>
    </message>
    <message>
        <source>Reset weights</source>
        <translation>Réinitialiser les poids</translation>
    </message>
    <message>
        <source>Re-solve</source>
        <translation>Relancer le solve</translation>
    </message>
    <message>
        <source>Tip: select an action above, then click a hand cell in the matrix to lock it.</source>
        <translation>Astuce : choisissez une action ci-dessus, puis cliquez sur une case de la matrice pour la verrouiller.</translation>
    </message>
</context>
<context>
    <name>ResultsPage</name>
    <message>
        <source>Choose River Card</source>
        <translation>Choisir la carte de la river</translation>
    </message>
    <message>
        <source>Choose Turn Card</source>
        <translation>Choisir la carte du turn</translation>
    </message>
    <message>
        <source>Not reached in this solution</source>
        <translation>Non atteint dans cette solution</translation>
    </message>
    <message>
        <source>Not stored in this project: re-solve to browse this node</source>
        <translation>Non enregistré dans ce projet : résolvez à nouveau pour parcourir ce nœud</translation>
    </message>
    <message>
        <source>Stack (%1)</source>
        <translation>Tapis (%1)</translation>
    </message>
    <message>
        <source>each</source>
        <extracomment>Both seats, in &quot;Stack (%1)&quot; where a card is to be dealt and their stacks are the same.</extracomment>
        <translation>chacun</translation>
    </message>
    <message>
        <source>Saved by an earlier version: below the root these numbers count the whole range. Re-solve to update them.</source>
        <translation>Enregistré par une version antérieure : sous la racine, ces chiffres comptent toute la range. Résolvez à nouveau pour les mettre à jour.</translation>
    </message>
</context>
<context>
    <name>ResultsPlaySession</name>
    <message>
        <source>This project does not store this spot: re-solve to play on from here. The hand is not counted.</source>
        <translation>Ce projet n&apos;enregistre pas ce spot : résolvez à nouveau pour continuer à jouer à partir d&apos;ici. La main n&apos;est pas comptée.</translation>
    </message>
    <message>
        <source>The hand cannot go on from here. It is not counted.</source>
        <translation>La main ne peut pas continuer à partir d&apos;ici. Elle n&apos;est pas comptée.</translation>
    </message>
    <message>
        <source>This project does not hold the players&apos; hands here: re-solve to play this spot.</source>
        <translation>Ce projet ne contient pas ici les mains des joueurs : résolvez à nouveau pour jouer ce spot.</translation>
    </message>
    <message>
        <source>No hand of %1&apos;s range can be dealt here: the cards already out block them all.</source>
        <extracomment>%1 is the seat, OOP or IP.</extracomment>
        <translation>Aucune main de la range de %1 ne peut être distribuée ici : les cartes déjà sorties les bloquent toutes.</translation>
    </message>
</context>
<context>
    <name>ResultsPlayTable</name>
    <message>
        <source>Play vs. Solution</source>
        <translation>Jouer contre la solution</translation>
    </message>
    <message>
        <source>Role: %1</source>
        <translation>Rôle : %1</translation>
    </message>
    <message>
        <source>Choose a role to start</source>
        <translation>Choisissez un rôle pour commencer</translation>
    </message>
    <message>
        <source>Play as OOP</source>
        <translation>Jouer OOP</translation>
    </message>
    <message>
        <source>Play as both</source>
        <translation>Jouer les deux</translation>
    </message>
    <message>
        <source>Play as IP</source>
        <translation>Jouer IP</translation>
    </message>
    <message>
        <source>Another hand</source>
        <translation>Autre main</translation>
    </message>
    <message>
        <source>Stop drill</source>
        <translation>Arrêter l&apos;exercice</translation>
    </message>
    <message>
        <source>Drill spot</source>
        <translation>Exercer ce spot</translation>
    </message>
    <message>
        <source>Click Turn/River to change</source>
        <translation>Cliquez sur turn/river pour changer</translation>
    </message>
    <message>
        <source>both</source>
        <comment>the role of a user who plays both seats</comment>
        <translation>les deux</translation>
    </message>
    <message>
        <source>OOP action: %1</source>
        <translation>Action OOP : %1</translation>
    </message>
    <message>
        <source>Click the river to change</source>
        <translation>Cliquez sur la river pour la changer</translation>
    </message>
</context>
<context>
    <name>ResultsStrategyHeader</name>
    <message>
        <source>Strategy View</source>
        <translation>Vue stratégie</translation>
    </message>
    <message>
        <source>%1 to act</source>
        <translation>%1 doit agir</translation>
    </message>
    <message>
        <source>Range view</source>
        <translation>Vue range</translation>
    </message>
    <message>
        <source>Play vs solution</source>
        <translation>Jouer contre la solution</translation>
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
        <translation>Exploitabilité</translation>
    </message>
    <message>
        <source>River card to be dealt</source>
        <translation>Carte de la river à distribuer</translation>
    </message>
    <message>
        <source>Turn card to be dealt</source>
        <translation>Carte du turn à distribuer</translation>
    </message>
</context>
<context>
    <name>ResultsStrategyMatrix</name>
    <message>
        <source>Strategy by Hand</source>
        <translation>Stratégie par main</translation>
    </message>
    <message>
        <source>Pot</source>
        <translation>Pot</translation>
    </message>
    <message>
        <source>To call</source>
        <translation>À suivre</translation>
    </message>
    <message>
        <source>Standard mode</source>
        <translation>Mode standard</translation>
    </message>
    <message>
        <source>Node-lock mode</source>
        <translation>Mode node-lock</translation>
    </message>
</context>
<context>
    <name>ResultsStrategyView</name>
    <message>
        <source>Action Frequencies</source>
        <translation>Fréquences des actions</translation>
    </message>
</context>
<context>
    <name>ResultsTrainer</name>
    <message>
        <source>Correct</source>
        <translation>Correct</translation>
    </message>
    <message>
        <source>Wrong — best: %1 (EV %2)</source>
        <translation>Faux — meilleur : %1 (EV %2)</translation>
    </message>
    <message>
        <source>Pot: %1</source>
        <translation>Pot : %1</translation>
    </message>
    <message>
        <source>Stack: %1</source>
        <translation>Tapis : %1</translation>
    </message>
</context>
<context>
    <name>SaveFileDialog</name>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Replace File?</source>
        <translation>Remplacer le fichier ?</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 existe déjà. Voulez-vous le remplacer ?</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Mode sombre</translation>
    </message>
    <message>
        <source>Use dark color scheme throughout the interface</source>
        <translation>Thème sombre dans toute l&apos;interface</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Change the app language (takes effect immediately)</source>
        <translation>Changer la langue de l&apos;appli (effet immédiat)</translation>
    </message>
    <message>
        <source>Accent Color</source>
        <translation>Couleur d&apos;accent</translation>
    </message>
    <message>
        <source>Customize the app highlight color (buttons, accents, clubs/check).</source>
        <translation>Personnaliser la couleur d&apos;accent (boutons, accents, trèfle/check).</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Licences</translation>
    </message>
    <message>
        <source>oneTBB</source>
        <translation>oneTBB</translation>
    </message>
    <message>
        <source>Threading</source>
        <translation>Multithreading</translation>
    </message>
    <message>
        <source>Apache 2.0</source>
        <translation>Apache 2.0</translation>
    </message>
    <message>
        <source>Third-party notices and license texts are included in the &apos;licenses&apos; folder next to the executable.</source>
        <translation>Les mentions et licences tierces se trouvent dans le dossier « licenses » à côté de l&apos;exécutable.</translation>
    </message>
    <message>
        <source>Open licenses folder</source>
        <translation>Ouvrir le dossier des licences</translation>
    </message>
    <message>
        <source>Open notices</source>
        <translation>Ouvrir les mentions</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Enregistrer les réglages</translation>
    </message>
    <message>
        <source>Runtime (dynamic linking)</source>
        <translation>Bibliothèque d&apos;exécution (liaison dynamique)</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Overview &amp; quick actions</source>
        <translation>Aperçu et actions rapides</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Config</translation>
    </message>
    <message>
        <source>Board, ranges, tree</source>
        <translation>Board, ranges, arbre</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Solve</translation>
    </message>
    <message>
        <source>Run solver</source>
        <translation>Lancer le solver</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Browse strategies</source>
        <translation>Parcourir les stratégies</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Poker Solver</source>
        <translation>Solver de poker</translation>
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
        <translation>Calcul</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Threads</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>The solver always computes in single precision (Float32).</source>
        <translation>Le solver calcule toujours en simple précision (Float32).</translation>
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
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Flop: OOP %1 | IP %2</source>
        <translation>Flop : OOP %1 | IP %2</translation>
    </message>
    <message>
        <source>Target: %1% (≈ %2)</source>
        <translation>Cible : %1% (≈ %2)</translation>
    </message>
    <message>
        <source>Rake: %1% (cap %2)</source>
        <translation>Rake : %1% (plafond %2)</translation>
    </message>
    <message>
        <source>OOP: %1</source>
        <translation>OOP : %1</translation>
    </message>
    <message>
        <source>IP: %1</source>
        <translation>IP : %1</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>Solving...</source>
        <translation>Solve en cours...</translation>
    </message>
    <message>
        <source>Start Solve</source>
        <translation>Lancer le solve</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>View Results →</source>
        <translation>Voir les résultats →</translation>
    </message>
</context>
<context>
    <name>SolvePage</name>
    <message>
        <source>Ready to solve</source>
        <translation>Prêt pour le solve</translation>
    </message>
    <message>
        <source>Iteration %1 | exploitability=%2</source>
        <translation>Itération %1 | exploitabilité=%2</translation>
    </message>
    <message>
        <source>Iterations %1 • Target %2% (≈ %3) • Threads %4</source>
        <translation>Itérations %1 • Cible %2% (≈ %3) • Threads %4</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Solve</translation>
    </message>
    <message>
        <source>Run the CFR solver and monitor progress in real-time.</source>
        <translation>Lancez le solver CFR et suivez la progression en direct.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Finalizing</source>
        <translation>Finalisation</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Init: building game object...</source>
        <translation>Démarrage : création de l&apos;objet de jeu...</translation>
    </message>
    <message>
        <source>Init: building game tree structures...</source>
        <translation>Démarrage : construction de l&apos;arbre de jeu...</translation>
    </message>
    <message>
        <source>Init: starting solver...</source>
        <translation>Démarrage : lancement du solver...</translation>
    </message>
    <message>
        <source>Finalizing: computing results...</source>
        <translation>Finalisation : calcul des résultats...</translation>
    </message>
    <message>
        <source>Finalizing: building result snapshot...</source>
        <translation>Finalisation : assemblage des résultats...</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erreur : %1</translation>
    </message>
</context>
<context>
    <name>SolveProgressCard</name>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Solver converged — finalizing results…</source>
        <translation>Le solver a convergé — finalisation des résultats…</translation>
    </message>
    <message>
        <source>Window %1/%2</source>
        <translation>Fenêtre %1/%2</translation>
    </message>
    <message>
        <source>Iterations: %1</source>
        <translation>Itérations : %1</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>Metrics</source>
        <translation>Mesures</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Écoulé</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>Restant</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Exploitability</source>
        <translation>Exploitabilité</translation>
    </message>
    <message>
        <source>Measuring...</source>
        <translation>Mesure...</translation>
    </message>
</context>
<context>
    <name>SolveRecentRunsCard</name>
    <message>
        <source>Recent Runs</source>
        <translation>Solves récents</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>No runs yet — click Start Solve to record a run here.</source>
        <translation>Aucun solve — cliquez sur Lancer le solve pour en enregistrer un ici.</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échoué</translation>
    </message>
</context>
<context>
    <name>TopBar</name>
    <message>
        <source>Finish or cancel the solve to open %1</source>
        <translation>Terminez ou annulez le solve pour ouvrir %1</translation>
    </message>
    <message>
        <source>Start a new project (or load one) from Home to enable %1</source>
        <translation>Créez (ou ouvrez) un projet depuis l&apos;Accueil pour activer %1</translation>
    </message>
    <message>
        <source>Fill board, ranges, and sizings to enable %1</source>
        <translation>Remplissez board, ranges et sizings pour activer %1</translation>
    </message>
    <message>
        <source>Run a solve to enable %1</source>
        <translation>Lancez un solve pour activer %1</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Config</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Solve</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Finalizing</source>
        <translation>Finalisation</translation>
    </message>
    <message>
        <source>Solving</source>
        <translation>Solve en cours</translation>
    </message>
</context>
<context>
    <name>TreeNode</name>
    <message>
        <source>Deal</source>
        <translation>Donne</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Pot: %1</source>
        <translation>Pot : %1</translation>
    </message>
    <message>
        <source>Freq: %1%</source>
        <translation>Fréq. : %1%</translation>
    </message>
    <message>
        <source>EV: %1</source>
        <translation>EV : %1</translation>
    </message>
</context>
<context>
    <name>tarvena_app::AppController</name>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Not ready: enter a valid board first</source>
        <translation>Pas prêt : saisissez d&apos;abord un board valide</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Démarrage...</translation>
    </message>
    <message>
        <source>Not ready: select at least one hand in both ranges</source>
        <translation>Pas prêt : sélectionnez au moins une main dans chaque range</translation>
    </message>
    <message>
        <source>Not ready: fill out both OOP and IP sizing</source>
        <translation>Pas prêt : remplissez les sizings OOP et IP</translation>
    </message>
    <message>
        <source>Already running</source>
        <translation>Déjà en cours</translation>
    </message>
    <message>
        <source>No previous solve config (solve once first)</source>
        <translation>Aucune config de solve précédente (lancez d&apos;abord un solve)</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annulation...</translation>
    </message>
    <message>
        <source>Solve failed: %1</source>
        <translation>Échec du solve : %1</translation>
    </message>
    <message>
        <source>Board %1 | iters %2 | expl≈%3 | EV(oop)=%4 EV(ip)=%5</source>
        <translation>Board %1 | itér. %2 | expl≈%3 | EV(OOP)=%4 EV(IP)=%5</translation>
    </message>
    <message>
        <source>Not ready: %1</source>
        <translation>Pas prêt : %1</translation>
    </message>
    <message>
        <source>not enough memory: the solve needs %1, %2 available</source>
        <translation>mémoire insuffisante : le solve demande %1, %2 disponibles</translation>
    </message>
    <message>
        <source>not enough memory to set up this spot</source>
        <translation>mémoire insuffisante pour préparer ce spot</translation>
    </message>
    <message>
        <source>this spot cannot be set up: %1</source>
        <translation>impossible de préparer ce spot : %1</translation>
    </message>
    <message>
        <source>Loaded project (%1, %2)</source>
        <translation>Projet chargé (%1, %2)</translation>
    </message>
    <message numerus="yes">
        <source>%n strategy nodes</source>
        <translation>
            <numerusform>%n nœud de stratégie</numerusform>
            <numerusform>%n nœuds de stratégie</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n combo nodes</source>
        <translation>
            <numerusform>%n nœud de combos</numerusform>
            <numerusform>%n nœuds de combos</numerusform>
        </translation>
    </message>
    <message>
        <source>the starting pot must be above 0</source>
        <translation>le pot de départ doit être supérieur à 0</translation>
    </message>
    <message>
        <source>the starting pot must be at most %1</source>
        <translation>le pot de départ doit être d&apos;au plus %1</translation>
    </message>
    <message>
        <source>the effective stack must be above 0</source>
        <translation>le tapis effectif doit être supérieur à 0</translation>
    </message>
    <message>
        <source>the effective stack must be at most %1</source>
        <translation>le tapis effectif doit être d&apos;au plus %1</translation>
    </message>
    <message>
        <source>the iteration limit must be at least 1</source>
        <translation>la limite d&apos;itérations doit être d&apos;au moins 1</translation>
    </message>
    <message>
        <source>the iteration limit must be at most %1</source>
        <translation>la limite d&apos;itérations doit être d&apos;au plus %1</translation>
    </message>
    <message>
        <source>the rake percent must be within 0 to 100</source>
        <translation>le rake doit être compris entre 0 et 100 %</translation>
    </message>
    <message>
        <source>the rake cap must be at least 0</source>
        <translation>le plafond du rake doit être d&apos;au moins 0</translation>
    </message>
    <message>
        <source>the target exploitability must be at least 0</source>
        <translation>l&apos;exploitabilité cible doit être d&apos;au moins 0</translation>
    </message>
    <message>
        <source>enter a valid board first</source>
        <translation>saisissez d&apos;abord un board valide</translation>
    </message>
    <message>
        <source>select at least one hand in both ranges</source>
        <translation>sélectionnez au moins une main dans chaque range</translation>
    </message>
    <message>
        <source>fill out both OOP and IP sizing</source>
        <translation>remplissez les sizings OOP et IP</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erreur : %1</translation>
    </message>
    <message>
        <source>the system could not start the threads this spot needs</source>
        <translation>le système n&apos;a pas pu lancer les threads dont ce spot a besoin</translation>
    </message>
</context>
</TS>
