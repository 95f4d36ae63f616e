<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ActionBar</name>
    <message>
        <source>—</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 combos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1% equity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 EV</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppController</name>
    <message>
        <source>Invalid/non-local file URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty file path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save file: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Chip</name>
    <message>
        <source>×</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Gravitane Solver</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayingCard</name>
    <message>
        <source>?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressRing</name>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectBoardCard</name>
    <message>
        <source>Solve RAM: %1 required • %2 available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectCardPickerDialog</name>
    <message>
        <source>Select card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>River card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flop card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectGameSettingsCard</name>
    <message>
        <source>Starting Pot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g., 100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effective Stack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rake (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g., 5.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rake Cap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g., 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target Exploitability (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g., 0.10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectPage</name>
    <message>
        <source>Project Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure your game tree: board, ranges, and bet sizing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup Required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue to Solve →</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OOP Sizing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Sizing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OOP Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Range</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectSizingCard</name>
    <message>
        <source>Flop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>River</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bet sizes (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raise sizes (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add All-In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t donk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add all-in if jam less than</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g. 30</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% pot</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RangeColumn</name>
    <message>
        <source>e.g., AA, KK, AKs, QQ+ or 50%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RangeDialog</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RangeEditor</name>
    <message>
        <source>Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g., AA, KK, AKs, QQ+ or 50%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 hands</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RangeLibrary</name>
    <message>
        <source>Standard Ranges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Population Ranges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Ranges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No rake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50nl rake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100nl rake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>200nl rake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>500nl rake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RFI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6-max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heads up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vs RFI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vs 3bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vs 4bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vs %1 RFI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 vs %2 3bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 3bet vs %2 4bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limp-call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limp-3b</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call raise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3b</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4b</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call 3b</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call 4b</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3b cold call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bomb pot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weaker regs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tighter reg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looser reg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overfolder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (VPIP %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passive tight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passive neutral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passive loose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extreme loose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loose aggressive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard LAG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maniac</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RangeLibraryDialogs</name>
    <message>
        <source>unknown error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import failed: file contained no recognizable hands.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No range content to import.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range text (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name this range:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g., BTN open (custom)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save OOP range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save IP range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g., BTN vs BB (default)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add folder (OOP)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add folder (IP)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g., BTN vs BB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will also delete %1 range(s). This cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultsPage</name>
    <message>
        <source>Results</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overview &amp; quick actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board, ranges, tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run solver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse strategies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poker Solver</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SolveComboBox</name>
    <message>
        <source>▼</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SolveComputeCard</name>
    <message>
        <source>Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The solver always computes in single precision (Float32).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SolveConfigurationCard</name>
    <message>
        <source>—</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flop: OOP %1 | IP %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target: %1% (≈ %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rake: %1% (cap %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OOP: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solving...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Solve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Results →</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SolvePage</name>
    <message>
        <source>Ready to solve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iteration %1 | exploitability=%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iterations %1 • Target %2% (≈ %3) • Threads %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run the CFR solver and monitor progress in real-time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finalizing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SolveProgressCard</name>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solver converged — finalizing results…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window %1/%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iterations: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>—</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metrics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exploitability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measuring...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SolveRecentRunsCard</name>
    <message>
        <source>Recent Runs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No runs yet — click Start Solve to record a run here.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TopBar</name>
    <message>
        <source>Finish or cancel the solve to open %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start a new project (or load one) from Home to enable %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill board, ranges, and sizings to enable %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run a solve to enable %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finalizing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solving</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TreeNode</name>
    <message>
        <source>Deal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pot: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freq: %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EV: %1%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarvena_app::AppController</name>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not ready: enter a valid board first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not ready: the starting pot must be above 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not ready: the effective stack must be above 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not ready: the iteration limit must be at least 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not ready: the rake percent must be within 0 to 100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not ready: the rake cap must be at least 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not ready: the target exploitability must be at least 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not ready: select at least one hand in both ranges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not ready: fill out both OOP and IP sizing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Already running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No previous solve config (solve once first)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solve failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board %1 | iters %2 | expl≈%3 | EV(oop)=%4 EV(ip)=%5</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
