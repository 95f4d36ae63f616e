<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>ActionBar</name>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>%1% equity</source>
        <translation>Эквити: %1%</translation>
    </message>
    <message>
        <source>%1 EV</source>
        <translation>%1 EV</translation>
    </message>
    <message numerus="yes">
        <source>%n combos</source>
        <translation>
            <numerusform>%n комбо</numerusform>
            <numerusform>%n комбо</numerusform>
            <numerusform>%n комбо</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 combos</source>
        <comment>weighted count with one decimal</comment>
        <translation>%1 комбо</translation>
    </message>
</context>
<context>
    <name>AppController</name>
    <message>
        <source>Invalid/non-local file URL</source>
        <translation>Неверный или нелокальный URL файла</translation>
    </message>
    <message>
        <source>Empty file path</source>
        <translation>Пустой путь к файлу</translation>
    </message>
    <message>
        <source>Failed to open file: %1</source>
        <translation>Не удалось открыть файл: %1</translation>
    </message>
    <message>
        <source>Failed to save file: %1</source>
        <translation>Не удалось сохранить файл: %1</translation>
    </message>
    <message>
        <source>Damaged project file: %1</source>
        <translation>Файл проекта повреждён: %1</translation>
    </message>
    <message>
        <source>Invalid JSON</source>
        <translation>Недопустимый JSON</translation>
    </message>
    <message>
        <source>Unrecognized project format</source>
        <translation>Неизвестный формат проекта</translation>
    </message>
    <message>
        <source>Unsupported project version</source>
        <translation>Неподдерживаемая версия проекта</translation>
    </message>
    <message>
        <source>Not enough memory to open file</source>
        <translation>Недостаточно памяти для открытия файла</translation>
    </message>
    <message>
        <source>File is too large</source>
        <translation>Файл слишком большой</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Это не обычный файл</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Нет такого файла или каталога</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Отказано в доступе</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Операция не разрешена</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>На устройстве не осталось свободного места</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Превышена дисковая квота</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Файл слишком большой</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Это каталог</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Это не каталог</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Файловая система доступна только для чтения</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Слишком длинное имя файла</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Слишком много уровней символических ссылок</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Слишком много открытых файлов</translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <translation>Слишком много открытых файлов в системе</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Ошибка ввода-вывода</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Устройство или ресурс занято</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>Исполняемый файл занят</translation>
    </message>
    <message>
        <source>Cannot allocate memory</source>
        <translation>Не удалось выделить память</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>The results are for the board %1, but the setup shows the board %2. Set the board back or solve again, then save.</source>
        <translation>Результаты относятся к борду %1, а в настройке указан борд %2. Верните прежний борд или выполните расчёт заново, затем сохраните.</translation>
    </message>
    <message>
        <source>Failed to read file: %1</source>
        <translation>Не удалось прочитать файл: %1</translation>
    </message>
    <message>
        <source>Invalid file URL.</source>
        <translation>Неверный URL файла.</translation>
    </message>
    <message>
        <source>Only local files are supported.</source>
        <translation>Поддерживаются только локальные файлы.</translation>
    </message>
    <message>
        <source>Empty file path.</source>
        <translation>Пустой путь к файлу.</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>Файл не существует.</translation>
    </message>
    <message>
        <source>Not a regular file.</source>
        <translation>Это не обычный файл.</translation>
    </message>
    <message>
        <source>File is too large (%1 bytes).</source>
        <translation>Файл слишком большой (байт: %1).</translation>
    </message>
    <message>
        <source>The project was not saved, as the file would not open again: %1</source>
        <translation>Проект не сохранён: такой файл нельзя было бы открыть снова: %1</translation>
    </message>
    <message>
        <source>The project was not saved: its file would be larger than %1, the most a project file can hold</source>
        <translation>Проект не сохранён: файл был бы больше %1 — это предел для файла проекта</translation>
    </message>
</context>
<context>
    <name>AppShell</name>
    <message>
        <source>Settings Will Not Be Kept</source>
        <translation>Настройки не будут сохранены</translation>
    </message>
    <message>
        <source>Settings cannot be saved: %1 cannot be written. Changes will be lost when you close the program.</source>
        <translation>Не удаётся сохранить настройки: запись в %1 невозможна. Изменения будут потеряны при закрытии программы.</translation>
    </message>
    <message>
        <source>choose three to five board cards</source>
        <translation>выберите от трёх до пяти карт борда</translation>
    </message>
    <message>
        <source>fill in all twelve size lists</source>
        <translation>заполните все двенадцать списков размеров</translation>
    </message>
    <message>
        <source>select at least one hand in both ranges</source>
        <translation>выберите хотя бы одну руку в обоих диапазонах</translation>
    </message>
    <message>
        <source>the pot, the stack and the iteration limit must be above 0</source>
        <translation>банк, стек и лимит итераций должны быть больше 0</translation>
    </message>
    <message>
        <source>estimating the memory the solve needs…</source>
        <translation>оценка памяти, нужной для расчёта…</translation>
    </message>
    <message>
        <source>no memory estimate for this spot</source>
        <translation>нет оценки памяти для этого спота</translation>
    </message>
</context>
<context>
    <name>BoardDisplay</name>
    <message>
        <source>River</source>
        <translation>Ривер</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Тёрн</translation>
    </message>
    <message>
        <source>Flop</source>
        <translation>Флоп</translation>
    </message>
    <message>
        <source>Preflop</source>
        <translation>Префлоп</translation>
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
        <translation>В текущем проекте есть несохранённые изменения или результаты. Сначала сохранить их или отбросить?</translation>
    </message>
    <message>
        <source>A solve is running: it stops if you go on.</source>
        <translation>Идёт расчёт: он остановится, если продолжить.</translation>
    </message>
    <message>
        <source>Discard Unsaved Work?</source>
        <translation>Отбросить несохранённую работу?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Отбросить</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>HandBuckets</name>
    <message>
        <source>straight flush</source>
        <translation>стрит-флеш</translation>
    </message>
    <message>
        <source>quads</source>
        <translation>каре</translation>
    </message>
    <message>
        <source>full house</source>
        <translation>фулл-хаус</translation>
    </message>
    <message>
        <source>flush</source>
        <translation>флеш</translation>
    </message>
    <message>
        <source>straight</source>
        <translation>стрит</translation>
    </message>
    <message>
        <source>set</source>
        <translation>сет</translation>
    </message>
    <message>
        <source>trips</source>
        <translation>трипс</translation>
    </message>
    <message>
        <source>two pair</source>
        <translation>две пары</translation>
    </message>
    <message>
        <source>top pair</source>
        <translation>топ-пара</translation>
    </message>
    <message>
        <source>overpair</source>
        <translation>оверпара</translation>
    </message>
    <message>
        <source>middle pair</source>
        <translation>средняя пара</translation>
    </message>
    <message>
        <source>bottom pair</source>
        <translation>нижняя пара</translation>
    </message>
    <message>
        <source>dry pair</source>
        <translation>карманная пара под бордом</translation>
    </message>
    <message>
        <source>pair</source>
        <translation>пара</translation>
    </message>
    <message>
        <source>flush draw</source>
        <translation>флеш-дро</translation>
    </message>
    <message>
        <source>missed FD</source>
        <translation>несобранное флеш-дро</translation>
    </message>
    <message>
        <source>open ended straight draw</source>
        <translation>двустороннее стрит-дро</translation>
    </message>
    <message>
        <source>missed OESD</source>
        <translation>несобранное двустороннее стрит-дро</translation>
    </message>
    <message>
        <source>gutter</source>
        <translation>гатшот</translation>
    </message>
    <message>
        <source>missed gutter</source>
        <translation>несобранный гатшот</translation>
    </message>
    <message>
        <source>back door flush draw</source>
        <translation>бэкдорное флеш-дро</translation>
    </message>
    <message>
        <source>air</source>
        <translation>воздух</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Save Failed</source>
        <translation>Ошибка сохранения</translation>
    </message>
    <message>
        <source>The project could not be saved to %1.</source>
        <translation>Не удалось сохранить проект в %1.</translation>
    </message>
    <message>
        <source>Open Failed</source>
        <translation>Ошибка открытия</translation>
    </message>
    <message>
        <source>The project %1 could not be opened: %2</source>
        <translation>Не удалось открыть проект %1: %2</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>неизвестная ошибка</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Сохранить проект</translation>
    </message>
    <message>
        <source>Tarvena Project (*.tarvenaproj)</source>
        <translation>Проект Tarvena (*.tarvenaproj)</translation>
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Открыть проект</translation>
    </message>
    <message>
        <source>Clear Play vs. Solution Stats</source>
        <translation>Сбросить статистику «Игра против решения»</translation>
    </message>
    <message>
        <source>Clear all Play vs. Solution statistics (today + total)?</source>
        <translation>Сбросить всю статистику «Игра против решения» (сегодня + всего)?</translation>
    </message>
    <message>
        <source>Gravitane</source>
        <translation>Gravitane</translation>
    </message>
    <message>
        <source>A modern, high-performance holdem solver</source>
        <translation>Современный высокопроизводительный солвер холдема</translation>
    </message>
    <message>
        <source>New Solve</source>
        <translation>Новый расчёт</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>spot</source>
        <translation>раздача</translation>
    </message>
    <message>
        <source>Saving project…</source>
        <translation>Сохранение проекта…</translation>
    </message>
    <message>
        <source>Opening project…</source>
        <translation>Открытие проекта…</translation>
    </message>
</context>
<context>
    <name>HomeQuickActions</name>
    <message>
        <source>Quick Actions</source>
        <translation>Быстрые действия</translation>
    </message>
    <message>
        <source>New Solve</source>
        <translation>Новый расчёт</translation>
    </message>
    <message>
        <source>Configure board, ranges, tree</source>
        <translation>Борд, диапазоны, дерево</translation>
    </message>
    <message>
        <source>Quick Solve</source>
        <translation>Быстрый расчёт</translation>
    </message>
    <message>
        <source>Use default settings</source>
        <translation>Настройки по умолчанию</translation>
    </message>
    <message>
        <source>Import Range</source>
        <translation>Импорт диапазона</translation>
    </message>
    <message>
        <source>Load from file</source>
        <translation>Загрузить из файла</translation>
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
        <translation>янв.</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>февр.</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>март</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>апр.</translation>
    </message>
    <message>
        <source>May</source>
        <translation>май</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>июнь</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>июль</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>авг.</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>сент.</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>окт.</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>нояб.</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>дек.</translation>
    </message>
    <message>
        <source>Solve Activity</source>
        <translation>Активность расчётов</translation>
    </message>
    <message>
        <source>Last 52 weeks (incl. upcoming days)</source>
        <translation>Последние 52 недели (вкл. будущие дни)</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>пн</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>вт</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>ср</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>чт</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>пт</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>сб</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>вс</translation>
    </message>
    <message>
        <source>%1%2</source>
        <translation>%1%2</translation>
    </message>
    <message>
        <source> (future)</source>
        <translation> (будущее)</translation>
    </message>
    <message>
        <source>Solves: %1</source>
        <translation>Расчёты: %1</translation>
    </message>
    <message>
        <source>Avg iters: %1</source>
        <translation>Ср. итераций: %1</translation>
    </message>
    <message>
        <source>Avg expl: %1</source>
        <translation>Ср. экспл.: %1</translation>
    </message>
</context>
<context>
    <name>HomeSystemCard</name>
    <message>
        <source>%1 (%2 free)</source>
        <translation>%1 (свободно %2)</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>Движок</translation>
    </message>
    <message>
        <source>Gravitane Core</source>
        <translation>Gravitane Core</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Потоки</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Память</translation>
    </message>
    <message numerus="yes">
        <source>%n available</source>
        <comment>threads</comment>
        <translation>
            <numerusform>%n доступен</numerusform>
            <numerusform>%n доступно</numerusform>
            <numerusform>%n доступно</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HomeTrainerStatsCard</name>
    <message>
        <source>Play vs. Solution</source>
        <translation>Игра против решения</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Hands (Today / Total)</source>
        <translation>Руки (сегодня / всего)</translation>
    </message>
    <message>
        <source>Accuracy (Today / Total)</source>
        <translation>Точность (сегодня / всего)</translation>
    </message>
    <message>
        <source>Avg EV Loss (Today / Total)</source>
        <translation>Ср. потеря EV (сегодня / всего)</translation>
    </message>
</context>
<context>
    <name>InputReaders</name>
    <message>
        <source>&apos;%1&apos; is not a hand</source>
        <translation>«%1» — не рука</translation>
    </message>
    <message>
        <source>%1: write the higher rank first</source>
        <translation>%1: сначала укажите старшую карту</translation>
    </message>
    <message>
        <source>%1 holds the same card twice</source>
        <translation>%1: одна и та же карта дважды</translation>
    </message>
    <message>
        <source>%1: a pair is neither suited nor offsuit</source>
        <translation>%1: пара не бывает ни одномастной, ни разномастной</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a span</source>
        <translation>«%1» — не интервал</translation>
    </message>
    <message>
        <source>%1: write the higher end of the span first</source>
        <translation>%1: сначала укажите старший конец интервала</translation>
    </message>
    <message>
        <source>&apos;%1&apos; names no hand</source>
        <translation>«%1» не задаёт ни одной руки</translation>
    </message>
    <message>
        <source>weight of %1 is missing</source>
        <translation>не указан вес для %1</translation>
    </message>
    <message>
        <source>weight %1 of %2 is not a number</source>
        <translation>вес %1 для %2 — не число</translation>
    </message>
    <message>
        <source>weight %1 of %2 is above 1</source>
        <translation>вес %1 для %2 больше 1</translation>
    </message>
    <message>
        <source>weight %1 of %2 is below 0</source>
        <translation>вес %1 для %2 меньше 0</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a percentage</source>
        <translation>«%1» — не процент</translation>
    </message>
    <message>
        <source>percentage %1 is above 100%</source>
        <translation>процент %1 больше 100%</translation>
    </message>
    <message>
        <source>percentage %1 is below 0%</source>
        <translation>процент %1 меньше 0%</translation>
    </message>
    <message>
        <source>too many sizes: %1 (at most %2)</source>
        <translation>слишком много размеров: %1 (не больше %2)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a size</source>
        <translation>«%1» — не размер</translation>
    </message>
    <message>
        <source>size %1 is not a positive number</source>
        <translation>размер %1 — не положительное число</translation>
    </message>
    <message>
        <source>size %1 is too large</source>
        <translation>размер %1 слишком велик</translation>
    </message>
    <message>
        <source>relative raise %1 is only allowed among raise sizes</source>
        <translation>относительный рейз %1 допустим только среди размеров рейза</translation>
    </message>
    <message>
        <source>relative raise %1 must be above 1x</source>
        <translation>относительный рейз %1 должен быть больше 1x</translation>
    </message>
    <message>
        <source>raise cap %1 is only allowed among raise sizes</source>
        <translation>лимит рейзов %1 допустим только среди размеров рейза</translation>
    </message>
    <message>
        <source>raise cap of %1 must be at least 1</source>
        <translation>лимит рейзов в %1 должен быть не меньше 1</translation>
    </message>
    <message>
        <source>chip amount %1 must be a whole number</source>
        <translation>сумма в фишках %1 должна быть целым числом</translation>
    </message>
    <message>
        <source>geometric size %1 needs at least one street</source>
        <translation>геометрическому размеру %1 нужна хотя бы одна улица</translation>
    </message>
    <message>
        <source>the starting street %1 does not match a board of %2 cards</source>
        <translation>начальная улица %1 не подходит к борду из %2 карт</translation>
    </message>
    <message>
        <source>OOP range</source>
        <translation>Диапазон OOP</translation>
    </message>
    <message>
        <source>IP range</source>
        <translation>Диапазон IP</translation>
    </message>
    <message>
        <source>OOP flop bet sizes</source>
        <translation>Размеры бета OOP на флопе</translation>
    </message>
    <message>
        <source>OOP flop raise sizes</source>
        <translation>Размеры рейза OOP на флопе</translation>
    </message>
    <message>
        <source>OOP turn bet sizes</source>
        <translation>Размеры бета OOP на тёрне</translation>
    </message>
    <message>
        <source>OOP turn raise sizes</source>
        <translation>Размеры рейза OOP на тёрне</translation>
    </message>
    <message>
        <source>OOP river bet sizes</source>
        <translation>Размеры бета OOP на ривере</translation>
    </message>
    <message>
        <source>OOP river raise sizes</source>
        <translation>Размеры рейза OOP на ривере</translation>
    </message>
    <message>
        <source>IP flop bet sizes</source>
        <translation>Размеры бета IP на флопе</translation>
    </message>
    <message>
        <source>IP flop raise sizes</source>
        <translation>Размеры рейза IP на флопе</translation>
    </message>
    <message>
        <source>IP turn bet sizes</source>
        <translation>Размеры бета IP на тёрне</translation>
    </message>
    <message>
        <source>IP turn raise sizes</source>
        <translation>Размеры рейза IP на тёрне</translation>
    </message>
    <message>
        <source>IP river bet sizes</source>
        <translation>Размеры бета IP на ривере</translation>
    </message>
    <message>
        <source>IP river raise sizes</source>
        <translation>Размеры рейза IP на ривере</translation>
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
        <translation>RAM для расчёта: нужно %1 • доступно %2</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Борд</translation>
    </message>
</context>
<context>
    <name>ProjectCardPickerDialog</name>
    <message>
        <source>Select card</source>
        <translation>Выбрать карту</translation>
    </message>
    <message>
        <source>Turn card</source>
        <translation>Карта тёрна</translation>
    </message>
    <message>
        <source>River card</source>
        <translation>Карта ривера</translation>
    </message>
    <message>
        <source>Flop card</source>
        <translation>Карта флопа</translation>
    </message>
    <message>
        <source>Clear card</source>
        <translation>Убрать карту</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>ProjectDeleteProfileDialog</name>
    <message>
        <source>Delete settings profile</source>
        <translation>Удалить профиль настроек</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this saved profile?</source>
        <translation>Удалить этот сохранённый профиль?</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>Это нельзя отменить.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>ProjectGameSettingsCard</name>
    <message>
        <source>Starting Pot</source>
        <translation>Стартовый банк</translation>
    </message>
    <message>
        <source>e.g., 100</source>
        <translation>напр., 100</translation>
    </message>
    <message>
        <source>Effective Stack</source>
        <translation>Эффективный стек</translation>
    </message>
    <message>
        <source>Rake (%)</source>
        <translation>Рейк (%)</translation>
    </message>
    <message>
        <source>e.g., 5.0</source>
        <translation>напр., 5.0</translation>
    </message>
    <message>
        <source>Rake Cap</source>
        <translation>Кэп рейка</translation>
    </message>
    <message>
        <source>e.g., 0</source>
        <translation>напр., 0</translation>
    </message>
    <message>
        <source>Target Exploitability (%)</source>
        <translation>Целевая эксплуатируемость (%)</translation>
    </message>
    <message>
        <source>e.g., 0.10</source>
        <translation>напр., 0,10</translation>
    </message>
    <message>
        <source>Game Settings</source>
        <translation>Параметры игры</translation>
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
        <translation>Загрузить профиль настроек</translation>
    </message>
    <message>
        <source>Choose a saved profile:</source>
        <translation>Выберите сохранённый профиль:</translation>
    </message>
    <message>
        <source>No saved profiles yet.</source>
        <translation>Сохранённых профилей пока нет.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Загрузить</translation>
    </message>
</context>
<context>
    <name>ProjectNumberField</name>
    <message>
        <source>enter a number from %1 to %2</source>
        <translation>введите число от %1 до %2</translation>
    </message>
    <message>
        <source>%1 was not taken: %2</source>
        <translation>%1 не принято: %2</translation>
    </message>
    <message>
        <source>a minus sign is not allowed here; enter a number from %1 to %2</source>
        <translation>знак минус здесь не допускается; введите число от %1 до %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not part of a number; enter a number from %2 to %3</source>
        <extracomment>%1 is the character typed, such as a letter.</extracomment>
        <translation>«%1» не входит в запись числа; введите число от %2 до %3</translation>
    </message>
    <message>
        <source>a number has at most one decimal point; enter a number from %1 to %2</source>
        <translation>в числе не больше одного десятичного разделителя; введите число от %1 до %2</translation>
    </message>
    <message>
        <source>enter a whole number from %1 to %2</source>
        <translation>введите целое число от %1 до %2</translation>
    </message>
    <message numerus="yes">
        <source>enter a number from %1 to %2 with at most %n decimals</source>
        <translation>
            <numerusform>введите число от %1 до %2, не больше %n знака после запятой</numerusform>
            <numerusform>введите число от %1 до %2, не больше %n знаков после запятой</numerusform>
            <numerusform>введите число от %1 до %2, не больше %n знаков после запятой</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProjectPage</name>
    <message>
        <source>Project Setup</source>
        <translation>Конфигурация проекта</translation>
    </message>
    <message>
        <source>Configure your game tree: board, ranges, and bet sizing.</source>
        <translation>Настройте дерево игры: борд, диапазоны и сайзинги ставок.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Continue to Solve →</source>
        <translation>Перейти к расчёту →</translation>
    </message>
    <message>
        <source>OOP Sizing</source>
        <translation>Сайзинг OOP</translation>
    </message>
    <message>
        <source>IP Sizing</source>
        <translation>Сайзинг IP</translation>
    </message>
    <message>
        <source>OOP Range</source>
        <translation>Диапазон OOP</translation>
    </message>
    <message>
        <source>IP Range</source>
        <translation>Диапазон IP</translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation>Введите название.</translation>
    </message>
    <message>
        <source>Please select a profile.</source>
        <translation>Выберите профиль.</translation>
    </message>
    <message>
        <source>Load settings</source>
        <translation>Загрузить настройки</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Сохранить настройки</translation>
    </message>
    <message>
        <source>Saved Settings Not Read</source>
        <translation>Сохранённые настройки не прочитаны</translation>
    </message>
    <message>
        <source>Not ready</source>
        <translation>Не готово</translation>
    </message>
    <message>
        <source>Some saved settings profiles could not be read.</source>
        <translation>Некоторые сохранённые профили настроек не удалось прочитать.</translation>
    </message>
    <message>
        <source>Some saved custom ranges could not be read.</source>
        <translation>Некоторые сохранённые собственные диапазоны не удалось прочитать.</translation>
    </message>
    <message>
        <source>Some saved range overrides could not be read.</source>
        <translation>Некоторые сохранённые переопределения диапазонов не удалось прочитать.</translation>
    </message>
    <message>
        <source>What could be read is in use. The unreadable text is left in the settings file and kept under a dated key when that list next changes.</source>
        <translation>Всё, что удалось прочитать, используется. Нечитаемый текст остаётся в файле настроек и сохраняется под ключом с датой при следующем изменении этого списка.</translation>
    </message>
</context>
<context>
    <name>ProjectSaveProfileDialog</name>
    <message>
        <source>Save Settings Profile</source>
        <translation>Сохранить профиль настроек</translation>
    </message>
    <message>
        <source>Profile name:</source>
        <translation>Имя профиля:</translation>
    </message>
    <message>
        <source>e.g., 100bb rake-free (fast)</source>
        <translation>напр., 100bb без рейка (быстро)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>ProjectSizingCard</name>
    <message>
        <source>Flop</source>
        <translation>Флоп</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Тёрн</translation>
    </message>
    <message>
        <source>River</source>
        <translation>Ривер</translation>
    </message>
    <message>
        <source>Bet sizes (%)</source>
        <translation>Размеры бета (%)</translation>
    </message>
    <message>
        <source>Raise sizes (%)</source>
        <translation>Размеры рейза (%)</translation>
    </message>
    <message>
        <source>Add All-In</source>
        <translation>Добавить олл-ин</translation>
    </message>
    <message>
        <source>Don&apos;t donk</source>
        <translation>Без донка</translation>
    </message>
    <message>
        <source>Add all-in if jam less than</source>
        <translation>Олл-ин, если пуш меньше</translation>
    </message>
    <message>
        <source>e.g. 30</source>
        <translation>напр. 30</translation>
    </message>
    <message>
        <source>% pot</source>
        <translation>% банка</translation>
    </message>
</context>
<context>
    <name>RangeColumn</name>
    <message>
        <source>e.g., AA, KK, AKs, QQ+ or 50%</source>
        <translation>напр., AA, KK, AKs, QQ+ или 50%</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Вес</translation>
    </message>
</context>
<context>
    <name>RangeDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>RangeEditor</name>
    <message>
        <source>Range</source>
        <translation>Диапазон</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>e.g., AA, KK, AKs, QQ+ or 50%</source>
        <translation>напр., AA, KK, AKs, QQ+ или 50%</translation>
    </message>
    <message numerus="yes">
        <source>%n hands</source>
        <translation>
            <numerusform>%n рука</numerusform>
            <numerusform>%n руки</numerusform>
            <numerusform>%n рук</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RangeLibrary</name>
    <message>
        <source>Standard Ranges</source>
        <translation>Стандартные диапазоны</translation>
    </message>
    <message>
        <source>Population Ranges</source>
        <translation>Диапазоны популяции</translation>
    </message>
    <message>
        <source>Custom Ranges</source>
        <translation>Свои диапазоны</translation>
    </message>
    <message>
        <source>No rake</source>
        <translation>Без рейка</translation>
    </message>
    <message>
        <source>50nl rake</source>
        <translation>Рейк NL50</translation>
    </message>
    <message>
        <source>100nl rake</source>
        <translation>Рейк NL100</translation>
    </message>
    <message>
        <source>200nl rake</source>
        <translation>Рейк NL200</translation>
    </message>
    <message>
        <source>500nl rake</source>
        <translation>Рейк NL500</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Колл</translation>
    </message>
    <message>
        <source>Fold</source>
        <translation>Фолд</translation>
    </message>
    <message>
        <source>RFI</source>
        <translation>RFI</translation>
    </message>
    <message>
        <source>3bet</source>
        <translation>3-бет</translation>
    </message>
    <message>
        <source>4bet</source>
        <translation>4-бет</translation>
    </message>
    <message>
        <source>6-max</source>
        <translation>6-max</translation>
    </message>
    <message>
        <source>Heads up</source>
        <translation>Хедз-ап</translation>
    </message>
    <message>
        <source>vs RFI</source>
        <translation>vs RFI</translation>
    </message>
    <message>
        <source>vs 3bet</source>
        <translation>vs 3-бет</translation>
    </message>
    <message>
        <source>vs 4bet</source>
        <translation>vs 4-бет</translation>
    </message>
    <message>
        <source>vs %1 RFI</source>
        <translation>vs RFI %1</translation>
    </message>
    <message>
        <source>%1 vs %2 3bet</source>
        <translation>%1 vs 3-бет %2</translation>
    </message>
    <message>
        <source>%1 3bet vs %2 4bet</source>
        <translation>3-бет %1 vs 4-бет %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Limp</source>
        <translation>Лимп</translation>
    </message>
    <message>
        <source>Limp-call</source>
        <translation>Лимп-колл</translation>
    </message>
    <message>
        <source>Limp-3b</source>
        <translation>Лимп-3б</translation>
    </message>
    <message>
        <source>Call raise</source>
        <translation>Колл рейза</translation>
    </message>
    <message>
        <source>Check back</source>
        <translation>Чек позади</translation>
    </message>
    <message>
        <source>3b</source>
        <translation>3б</translation>
    </message>
    <message>
        <source>4b</source>
        <translation>4б</translation>
    </message>
    <message>
        <source>Call 3b</source>
        <translation>Колл 3б</translation>
    </message>
    <message>
        <source>Call 4b</source>
        <translation>Колл 4б</translation>
    </message>
    <message>
        <source>3b cold call</source>
        <translation>Колд-колл 3б</translation>
    </message>
    <message>
        <source>Bomb pot</source>
        <translation>Бомб-пот</translation>
    </message>
    <message>
        <source>Weaker regs</source>
        <translation>Слабые реги</translation>
    </message>
    <message>
        <source>Tighter reg</source>
        <translation>Тайтовый рег</translation>
    </message>
    <message>
        <source>Looser reg</source>
        <translation>Лузовый рег</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Другое</translation>
    </message>
    <message>
        <source>Nit</source>
        <translation>Нит</translation>
    </message>
    <message>
        <source>Overfolder</source>
        <translation>Оверфолдер</translation>
    </message>
    <message>
        <source>%1 (VPIP %2)</source>
        <translation>%1 (VPIP %2)</translation>
    </message>
    <message>
        <source>Passive</source>
        <translation>Пассивный</translation>
    </message>
    <message>
        <source>Passive tight</source>
        <translation>Пассивный тайт</translation>
    </message>
    <message>
        <source>Passive neutral</source>
        <translation>Пассивный нейтральный</translation>
    </message>
    <message>
        <source>Passive loose</source>
        <translation>Пассивный луз</translation>
    </message>
    <message>
        <source>Extreme loose</source>
        <translation>Очень лузовый</translation>
    </message>
    <message>
        <source>Loose aggressive</source>
        <translation>Лузово-агрессивный</translation>
    </message>
    <message>
        <source>Standard LAG</source>
        <translation>Стандартный LAG</translation>
    </message>
    <message>
        <source>Maniac</source>
        <translation>Маньяк</translation>
    </message>
    <message>
        <source>Failed to load bundled standard presets (resource file missing/empty).</source>
        <translation>Не удалось загрузить встроенные стандартные диапазоны (файл ресурса отсутствует или пуст).</translation>
    </message>
    <message>
        <source>Failed to load bundled presets: %1</source>
        <translation>Не удалось загрузить встроенные диапазоны: %1</translation>
    </message>
</context>
<context>
    <name>RangeLibraryDialogs</name>
    <message>
        <source>unknown error</source>
        <translation>неизвестная ошибка</translation>
    </message>
    <message>
        <source>Import failed: %1</source>
        <translation>Ошибка импорта: %1</translation>
    </message>
    <message>
        <source>Import failed: file contained no recognizable hands.</source>
        <translation>Ошибка импорта: в файле нет распознаваемых рук.</translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation>Введите название.</translation>
    </message>
    <message>
        <source>No range content to import.</source>
        <translation>Нет диапазона для импорта.</translation>
    </message>
    <message>
        <source>Import Range</source>
        <translation>Импорт диапазона</translation>
    </message>
    <message>
        <source>Range text (*.txt)</source>
        <translation>Текст диапазона (*.txt)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Name this range:</source>
        <translation>Название диапазона:</translation>
    </message>
    <message>
        <source>e.g., BTN open (custom)</source>
        <translation>напр., Опен BTN (свой)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Save OOP range</source>
        <translation>Сохранить диапазон OOP</translation>
    </message>
    <message>
        <source>Save IP range</source>
        <translation>Сохранить диапазон IP</translation>
    </message>
    <message>
        <source>e.g., BTN vs BB (default)</source>
        <translation>напр., BTN vs BB (по умолчанию)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Add folder (OOP)</source>
        <translation>Добавить папку (OOP)</translation>
    </message>
    <message>
        <source>Add folder (IP)</source>
        <translation>Добавить папку (IP)</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Имя папки:</translation>
    </message>
    <message>
        <source>e.g., BTN vs BB</source>
        <translation>напр., BTN vs BB</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Delete range</source>
        <translation>Удалить диапазон</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>Это нельзя отменить.</translation>
    </message>
    <message numerus="yes">
        <source>This will also delete %n range(s). This cannot be undone.</source>
        <translation>
            <numerusform>Также будет удалён %n диапазон. Это нельзя отменить.</numerusform>
            <numerusform>Также будут удалены %n диапазона. Это нельзя отменить.</numerusform>
            <numerusform>Также будут удалены %n диапазонов. Это нельзя отменить.</numerusform>
        </translation>
    </message>
    <message>
        <source>Import failed: the range is longer than a project can hold (at most %1 characters).</source>
        <translation>Не удалось импортировать: диапазон длиннее, чем может вместить проект (не более %1 символов).</translation>
    </message>
</context>
<context>
    <name>RangeLibraryPanel</name>
    <message>
        <source>No ranges yet.</source>
        <translation>Диапазонов пока нет.</translation>
    </message>
    <message>
        <source>Override</source>
        <translation>Переопределить</translation>
    </message>
    <message>
        <source>Export standard…</source>
        <translation>Экспорт стандартных…</translation>
    </message>
    <message>
        <source>Clear overrides…</source>
        <translation>Сбросить переопределения…</translation>
    </message>
    <message>
        <source>Export population…</source>
        <translation>Экспорт популяции…</translation>
    </message>
    <message>
        <source>Save current range…</source>
        <translation>Сохранить текущий диапазон…</translation>
    </message>
    <message>
        <source>Import range…</source>
        <translation>Импорт диапазона…</translation>
    </message>
    <message>
        <source>Add folder…</source>
        <translation>Добавить папку…</translation>
    </message>
    <message>
        <source>Delete selected…</source>
        <translation>Удалить выбранное…</translation>
    </message>
</context>
<context>
    <name>RangeOverrideDialogs</name>
    <message>
        <source>unknown error</source>
        <translation>неизвестная ошибка</translation>
    </message>
    <message>
        <source>The ranges could not be exported: %1</source>
        <translation>Не удалось экспортировать диапазоны: %1</translation>
    </message>
    <message>
        <source>Clear standard overrides</source>
        <translation>Сброс стандартных переопределений</translation>
    </message>
    <message>
        <source>Clear all locally overridden standard ranges for %1?</source>
        <translation>Сбросить все локально переопределённые стандартные диапазоны для %1?</translation>
    </message>
    <message>
        <source>Clear population overrides</source>
        <translation>Сброс переопределений популяции</translation>
    </message>
    <message>
        <source>Clear all locally overridden population ranges for %1?</source>
        <translation>Сбросить все локально переопределённые диапазоны популяции для %1?</translation>
    </message>
    <message>
        <source>Export Standard Ranges</source>
        <translation>Экспорт стандартных диапазонов</translation>
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Export Population Ranges</source>
        <translation>Экспорт диапазонов популяции</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Ошибка экспорта</translation>
    </message>
</context>
<context>
    <name>ResultsBucketsCard</name>
    <message>
        <source>Buckets</source>
        <translation>Категории</translation>
    </message>
    <message numerus="yes">
        <source>%n shown</source>
        <translation>
            <numerusform>%n показана</numerusform>
            <numerusform>%n показаны</numerusform>
            <numerusform>%n показано</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 combos</source>
        <comment>weighted count with one decimal</comment>
        <translation>%1 комбо</translation>
    </message>
</context>
<context>
    <name>ResultsChancePicker</name>
    <message>
        <source>Random</source>
        <translation>Случайная</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>ResultsGameTree</name>
    <message>
        <source>Game Tree</source>
        <translation>Дерево игры</translation>
    </message>
    <message>
        <source>Available actions</source>
        <translation>Доступные действия</translation>
    </message>
    <message>
        <source>Deal %1</source>
        <translation>Раздача: %1</translation>
    </message>
    <message>
        <source>River</source>
        <translation>Ривер</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Тёрн</translation>
    </message>
    <message numerus="yes">
        <source>%n options</source>
        <translation>
            <numerusform>%n вариант</numerusform>
            <numerusform>%n варианта</numerusform>
            <numerusform>%n вариантов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResultsHandDetails</name>
    <message>
        <source>Hand details</source>
        <translation>Детали раздачи</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Flop</source>
        <translation>Флоп</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Тёрн</translation>
    </message>
    <message>
        <source>River</source>
        <translation>Ривер</translation>
    </message>
    <message>
        <source>Hands</source>
        <translation>Руки</translation>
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
        <translation>Итог</translation>
    </message>
    <message>
        <source>Winner: %1</source>
        <translation>Победитель: %1</translation>
    </message>
    <message>
        <source>Won: %1</source>
        <translation>Выигрыш: %1</translation>
    </message>
    <message>
        <source>Rake: %1</source>
        <translation>Рейк: %1</translation>
    </message>
    <message>
        <source>EV lost: %1</source>
        <translation>Потеря EV: %1</translation>
    </message>
    <message>
        <source>Incorrect: %1</source>
        <translation>Неверно: %1</translation>
    </message>
    <message>
        <source>Correct: %1</source>
        <translation>Верно: %1</translation>
    </message>
</context>
<context>
    <name>ResultsHandDetailsCard</name>
    <message>
        <source>Hand Details</source>
        <translation>Детали рук</translation>
    </message>
    <message>
        <source>Search (JJ, 56s, JcJd, ...)</source>
        <translation>Поиск (JJ, 56s, JcJd, ...)</translation>
    </message>
    <message>
        <source>No hand combos to display for this node.</source>
        <translation>Для этого узла нет комбинаций рук.</translation>
    </message>
    <message>
        <source>Filter: %1</source>
        <translation>Фильтр: %1</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>No combos match the current filters.</source>
        <translation>Нет комбинаций, подходящих под текущие фильтры.</translation>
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
        <translation>Журнал раздач</translation>
    </message>
    <message numerus="yes">
        <source>%n hands</source>
        <translation>
            <numerusform>%n рука</numerusform>
            <numerusform>%n руки</numerusform>
            <numerusform>%n рук</numerusform>
        </translation>
    </message>
    <message>
        <source>EV %1</source>
        <translation>EV %1</translation>
    </message>
    <message>
        <source>Perfect</source>
        <translation>Идеально</translation>
    </message>
</context>
<context>
    <name>ResultsNodeLockPanel</name>
    <message>
        <source>Node-Locking</source>
        <translation>Фиксация узла</translation>
    </message>
    <message>
        <source>Node-locking is only available on decision nodes.</source>
        <translation>Фиксация стратегии доступна только в узлах решения.</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Вес</translation>
    </message>
    <message>
        <source>Reset weights</source>
        <translation>Сбросить веса</translation>
    </message>
    <message>
        <source>Re-solve</source>
        <translation>Пересчитать</translation>
    </message>
    <message>
        <source>Tip: select an action above, then click a hand cell in the matrix to lock it.</source>
        <translation>Совет: выберите действие выше, затем щёлкните ячейку руки в матрице, чтобы зафиксировать её.</translation>
    </message>
</context>
<context>
    <name>ResultsPage</name>
    <message>
        <source>Choose River Card</source>
        <translation>Выберите карту ривера</translation>
    </message>
    <message>
        <source>Choose Turn Card</source>
        <translation>Выберите карту тёрна</translation>
    </message>
    <message>
        <source>Not reached in this solution</source>
        <translation>В этом решении не достигается</translation>
    </message>
    <message>
        <source>Not stored in this project: re-solve to browse this node</source>
        <translation>Не сохранено в этом проекте: пересчитайте, чтобы просмотреть этот узел</translation>
    </message>
    <message>
        <source>Stack (%1)</source>
        <translation>Стек (%1)</translation>
    </message>
    <message>
        <source>each</source>
        <extracomment>Both seats, in &quot;Stack (%1)&quot; where a card is to be dealt and their stacks are the same.</extracomment>
        <translation>у каждого</translation>
    </message>
    <message>
        <source>Saved by an earlier version: below the root these numbers count the whole range. Re-solve to update them.</source>
        <translation>Сохранено более ранней версией: ниже корня эти числа учитывают весь диапазон. Пересчитайте, чтобы обновить их.</translation>
    </message>
</context>
<context>
    <name>ResultsPlaySession</name>
    <message>
        <source>This project does not store this spot: re-solve to play on from here. The hand is not counted.</source>
        <translation>Этот проект не хранит эту ситуацию: пересчитайте, чтобы продолжить игру отсюда. Раздача не засчитывается.</translation>
    </message>
    <message>
        <source>The hand cannot go on from here. It is not counted.</source>
        <translation>Раздача не может продолжиться отсюда. Она не засчитывается.</translation>
    </message>
    <message>
        <source>This project does not hold the players&apos; hands here: re-solve to play this spot.</source>
        <translation>Этот проект не содержит здесь рук игроков: пересчитайте, чтобы сыграть эту ситуацию.</translation>
    </message>
    <message>
        <source>No hand of %1&apos;s range can be dealt here: the cards already out block them all.</source>
        <extracomment>%1 is the seat, OOP or IP.</extracomment>
        <translation>Ни одну руку из диапазона %1 нельзя раздать здесь: уже открытые карты блокируют их все.</translation>
    </message>
</context>
<context>
    <name>ResultsPlayTable</name>
    <message>
        <source>Play vs. Solution</source>
        <translation>Игра против решения</translation>
    </message>
    <message>
        <source>Role: %1</source>
        <translation>Роль: %1</translation>
    </message>
    <message>
        <source>Choose a role to start</source>
        <translation>Выберите роль, чтобы начать</translation>
    </message>
    <message>
        <source>Play as OOP</source>
        <translation>Играть за OOP</translation>
    </message>
    <message>
        <source>Play as both</source>
        <translation>Играть за обоих</translation>
    </message>
    <message>
        <source>Play as IP</source>
        <translation>Играть за IP</translation>
    </message>
    <message>
        <source>Another hand</source>
        <translation>Ещё раздача</translation>
    </message>
    <message>
        <source>Stop drill</source>
        <translation>Остановить тренировку</translation>
    </message>
    <message>
        <source>Drill spot</source>
        <translation>Тренировать спот</translation>
    </message>
    <message>
        <source>Click Turn/River to change</source>
        <translation>Нажмите на тёрн/ривер, чтобы сменить</translation>
    </message>
    <message>
        <source>both</source>
        <comment>the role of a user who plays both seats</comment>
        <translation>обе позиции</translation>
    </message>
    <message>
        <source>OOP action: %1</source>
        <translation>Действие OOP: %1</translation>
    </message>
    <message>
        <source>Click the river to change</source>
        <translation>Нажмите на ривер, чтобы сменить его</translation>
    </message>
</context>
<context>
    <name>ResultsStrategyHeader</name>
    <message>
        <source>Strategy View</source>
        <translation>Стратегия</translation>
    </message>
    <message>
        <source>%1 to act</source>
        <translation>Ход: %1</translation>
    </message>
    <message>
        <source>Range view</source>
        <translation>Диапазон</translation>
    </message>
    <message>
        <source>Play vs solution</source>
        <translation>Игра против решения</translation>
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
        <translation>Эксплуатируемость</translation>
    </message>
    <message>
        <source>River card to be dealt</source>
        <translation>Будет сдана карта ривера</translation>
    </message>
    <message>
        <source>Turn card to be dealt</source>
        <translation>Будет сдана карта тёрна</translation>
    </message>
</context>
<context>
    <name>ResultsStrategyMatrix</name>
    <message>
        <source>Strategy by Hand</source>
        <translation>Стратегия по рукам</translation>
    </message>
    <message>
        <source>Pot</source>
        <translation>Банк</translation>
    </message>
    <message>
        <source>To call</source>
        <translation>Колл</translation>
    </message>
    <message>
        <source>Standard mode</source>
        <translation>Обычный режим</translation>
    </message>
    <message>
        <source>Node-lock mode</source>
        <translation>Режим фиксации</translation>
    </message>
</context>
<context>
    <name>ResultsStrategyView</name>
    <message>
        <source>Action Frequencies</source>
        <translation>Частоты действий</translation>
    </message>
</context>
<context>
    <name>ResultsTrainer</name>
    <message>
        <source>Correct</source>
        <translation>Верно</translation>
    </message>
    <message>
        <source>Wrong — best: %1 (EV %2)</source>
        <translation>Неверно — лучше: %1 (EV %2)</translation>
    </message>
    <message>
        <source>Pot: %1</source>
        <translation>Банк: %1</translation>
    </message>
    <message>
        <source>Stack: %1</source>
        <translation>Стек: %1</translation>
    </message>
</context>
<context>
    <name>SaveFileDialog</name>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Replace File?</source>
        <translation>Заменить файл?</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 уже существует. Заменить его?</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Как в системе</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Оформление</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Тёмная тема</translation>
    </message>
    <message>
        <source>Use dark color scheme throughout the interface</source>
        <translation>Тёмная цветовая схема во всём интерфейсе</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Change the app language (takes effect immediately)</source>
        <translation>Сменить язык приложения (сразу)</translation>
    </message>
    <message>
        <source>Accent Color</source>
        <translation>Цвет акцента</translation>
    </message>
    <message>
        <source>Customize the app highlight color (buttons, accents, clubs/check).</source>
        <translation>Цвет выделения в приложении (кнопки, акценты, трефы/чек).</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Лицензии</translation>
    </message>
    <message>
        <source>oneTBB</source>
        <translation>oneTBB</translation>
    </message>
    <message>
        <source>Threading</source>
        <translation>Многопоточность</translation>
    </message>
    <message>
        <source>Apache 2.0</source>
        <translation>Apache 2.0</translation>
    </message>
    <message>
        <source>Third-party notices and license texts are included in the &apos;licenses&apos; folder next to the executable.</source>
        <translation>Уведомления и лицензии третьих сторон лежат в папке «licenses» рядом с программой.</translation>
    </message>
    <message>
        <source>Open licenses folder</source>
        <translation>Открыть папку лицензий</translation>
    </message>
    <message>
        <source>Open notices</source>
        <translation>Открыть уведомления</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Сбросить настройки</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Сохранить настройки</translation>
    </message>
    <message>
        <source>Runtime (dynamic linking)</source>
        <translation>Библиотека времени выполнения (динамическая компоновка)</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Home</source>
        <translation>Главная</translation>
    </message>
    <message>
        <source>Overview &amp; quick actions</source>
        <translation>Обзор и быстрые действия</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Конфигурация</translation>
    </message>
    <message>
        <source>Board, ranges, tree</source>
        <translation>Борд, диапазоны, дерево</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Расчёт</translation>
    </message>
    <message>
        <source>Run solver</source>
        <translation>Запуск солвера</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <source>Browse strategies</source>
        <translation>Просмотр стратегий</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Предпочтения</translation>
    </message>
    <message>
        <source>Poker Solver</source>
        <translation>Покерный солвер</translation>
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
        <translation>Макс.</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Вычисления</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Потоки</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Точность</translation>
    </message>
    <message>
        <source>The solver always computes in single precision (Float32).</source>
        <translation>Солвер всегда считает с одинарной точностью (Float32).</translation>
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
        <translation>Конфигурация</translation>
    </message>
    <message>
        <source>Flop: OOP %1 | IP %2</source>
        <translation>Флоп: OOP %1 | IP %2</translation>
    </message>
    <message>
        <source>Target: %1% (≈ %2)</source>
        <translation>Цель: %1% (≈ %2)</translation>
    </message>
    <message>
        <source>Rake: %1% (cap %2)</source>
        <translation>Рейк: %1% (кэп %2)</translation>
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
        <translation>Управление</translation>
    </message>
    <message>
        <source>Solving...</source>
        <translation>Расчёт...</translation>
    </message>
    <message>
        <source>Start Solve</source>
        <translation>Начать расчёт</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>View Results →</source>
        <translation>К результатам →</translation>
    </message>
</context>
<context>
    <name>SolvePage</name>
    <message>
        <source>Ready to solve</source>
        <translation>Готово к расчёту</translation>
    </message>
    <message>
        <source>Iteration %1 | exploitability=%2</source>
        <translation>Итерация %1 | эксплуатируемость=%2</translation>
    </message>
    <message>
        <source>Iterations %1 • Target %2% (≈ %3) • Threads %4</source>
        <translation>Итерации %1 • Цель %2% (≈ %3) • Потоки %4</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Расчёт</translation>
    </message>
    <message>
        <source>Run the CFR solver and monitor progress in real-time.</source>
        <translation>Запустите CFR-солвер и следите за прогрессом в реальном времени.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Finalizing</source>
        <translation>Завершение</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Идёт расчёт</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Отменён</translation>
    </message>
    <message>
        <source>Init: building game object...</source>
        <translation>Запуск: создание объекта игры...</translation>
    </message>
    <message>
        <source>Init: building game tree structures...</source>
        <translation>Запуск: построение дерева игры...</translation>
    </message>
    <message>
        <source>Init: starting solver...</source>
        <translation>Запуск: старт солвера...</translation>
    </message>
    <message>
        <source>Finalizing: computing results...</source>
        <translation>Завершение: расчёт результатов...</translation>
    </message>
    <message>
        <source>Finalizing: building result snapshot...</source>
        <translation>Завершение: сбор результатов...</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Ошибка: %1</translation>
    </message>
</context>
<context>
    <name>SolveProgressCard</name>
    <message>
        <source>Progress</source>
        <translation>Прогресс</translation>
    </message>
    <message>
        <source>Solver converged — finalizing results…</source>
        <translation>Солвер сошёлся — результаты завершаются…</translation>
    </message>
    <message>
        <source>Window %1/%2</source>
        <translation>Окно %1/%2</translation>
    </message>
    <message>
        <source>Iterations: %1</source>
        <translation>Итерации: %1</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>Metrics</source>
        <translation>Метрики</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Прошло</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>Осталось</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>Exploitability</source>
        <translation>Эксплуатируемость</translation>
    </message>
    <message>
        <source>Measuring...</source>
        <translation>Измерение...</translation>
    </message>
</context>
<context>
    <name>SolveRecentRunsCard</name>
    <message>
        <source>Recent Runs</source>
        <translation>Последние расчёты</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>No runs yet — click Start Solve to record a run here.</source>
        <translation>Расчётов пока нет — нажмите «Начать расчёт», чтобы записать его сюда.</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Выполняется</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Завершён</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Отменён</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Ошибка</translation>
    </message>
</context>
<context>
    <name>TopBar</name>
    <message>
        <source>Finish or cancel the solve to open %1</source>
        <translation>Завершите или отмените расчёт, чтобы открыть %1</translation>
    </message>
    <message>
        <source>Start a new project (or load one) from Home to enable %1</source>
        <translation>Создайте (или откройте) проект на Главной, чтобы включить %1</translation>
    </message>
    <message>
        <source>Fill board, ranges, and sizings to enable %1</source>
        <translation>Заполните борд, диапазоны и сайзинги, чтобы включить %1</translation>
    </message>
    <message>
        <source>Run a solve to enable %1</source>
        <translation>Выполните расчёт, чтобы включить %1</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Главная</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Конфигурация</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Расчёт</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Finalizing</source>
        <translation>Завершение</translation>
    </message>
    <message>
        <source>Solving</source>
        <translation>Расчёт</translation>
    </message>
</context>
<context>
    <name>TreeNode</name>
    <message>
        <source>Deal</source>
        <translation>Раздача</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Конечный узел</translation>
    </message>
    <message>
        <source>Pot: %1</source>
        <translation>Банк: %1</translation>
    </message>
    <message>
        <source>Freq: %1%</source>
        <translation>Част.: %1%</translation>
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
        <translation>Готово</translation>
    </message>
    <message>
        <source>Not ready: enter a valid board first</source>
        <translation>Не готово: сначала введите корректный борд</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Запуск...</translation>
    </message>
    <message>
        <source>Not ready: select at least one hand in both ranges</source>
        <translation>Не готово: выберите хотя бы одну руку в обоих диапазонах</translation>
    </message>
    <message>
        <source>Not ready: fill out both OOP and IP sizing</source>
        <translation>Не готово: заполните сайзинги OOP и IP</translation>
    </message>
    <message>
        <source>Already running</source>
        <translation>Уже запущено</translation>
    </message>
    <message>
        <source>No previous solve config (solve once first)</source>
        <translation>Нет прошлой конфигурации (сначала выполните расчёт)</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Отмена...</translation>
    </message>
    <message>
        <source>Solve failed: %1</source>
        <translation>Ошибка расчёта: %1</translation>
    </message>
    <message>
        <source>Board %1 | iters %2 | expl≈%3 | EV(oop)=%4 EV(ip)=%5</source>
        <translation>Борд %1 | итер. %2 | экспл.≈%3 | EV(OOP)=%4 EV(IP)=%5</translation>
    </message>
    <message>
        <source>Not ready: %1</source>
        <translation>Не готово: %1</translation>
    </message>
    <message>
        <source>not enough memory: the solve needs %1, %2 available</source>
        <translation>недостаточно памяти: расчёту нужно %1, доступно %2</translation>
    </message>
    <message>
        <source>not enough memory to set up this spot</source>
        <translation>недостаточно памяти, чтобы подготовить этот спот</translation>
    </message>
    <message>
        <source>this spot cannot be set up: %1</source>
        <translation>этот спот нельзя подготовить: %1</translation>
    </message>
    <message>
        <source>Loaded project (%1, %2)</source>
        <translation>Проект загружен (%1, %2)</translation>
    </message>
    <message numerus="yes">
        <source>%n strategy nodes</source>
        <translation>
            <numerusform>%n узел стратегии</numerusform>
            <numerusform>%n узла стратегии</numerusform>
            <numerusform>%n узлов стратегии</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n combo nodes</source>
        <translation>
            <numerusform>%n узел комбо</numerusform>
            <numerusform>%n узла комбо</numerusform>
            <numerusform>%n узлов комбо</numerusform>
        </translation>
    </message>
    <message>
        <source>the starting pot must be above 0</source>
        <translation>стартовый банк должен быть больше 0</translation>
    </message>
    <message>
        <source>the starting pot must be at most %1</source>
        <translation>стартовый банк должен быть не больше %1</translation>
    </message>
    <message>
        <source>the effective stack must be above 0</source>
        <translation>эффективный стек должен быть больше 0</translation>
    </message>
    <message>
        <source>the effective stack must be at most %1</source>
        <translation>эффективный стек должен быть не больше %1</translation>
    </message>
    <message>
        <source>the iteration limit must be at least 1</source>
        <translation>лимит итераций должен быть не меньше 1</translation>
    </message>
    <message>
        <source>the iteration limit must be at most %1</source>
        <translation>лимит итераций должен быть не больше %1</translation>
    </message>
    <message>
        <source>the rake percent must be within 0 to 100</source>
        <translation>рейк должен быть от 0 до 100 %</translation>
    </message>
    <message>
        <source>the rake cap must be at least 0</source>
        <translation>кэп рейка должен быть не меньше 0</translation>
    </message>
    <message>
        <source>the target exploitability must be at least 0</source>
        <translation>целевая эксплуатируемость должна быть не меньше 0</translation>
    </message>
    <message>
        <source>enter a valid board first</source>
        <translation>сначала введите корректный борд</translation>
    </message>
    <message>
        <source>select at least one hand in both ranges</source>
        <translation>выберите хотя бы одну руку в обоих диапазонах</translation>
    </message>
    <message>
        <source>fill out both OOP and IP sizing</source>
        <translation>заполните сайзинги OOP и IP</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Ошибка: %1</translation>
    </message>
    <message>
        <source>the system could not start the threads this spot needs</source>
        <translation>система не смогла запустить потоки, нужные этому споту</translation>
    </message>
</context>
</TS>
