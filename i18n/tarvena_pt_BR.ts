<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>ActionBar</name>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>%1% equity</source>
        <translation>%1% de equity</translation>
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
        <translation>URL de arquivo inválida ou não local</translation>
    </message>
    <message>
        <source>Empty file path</source>
        <translation>Caminho de arquivo vazio</translation>
    </message>
    <message>
        <source>Failed to open file: %1</source>
        <translation>Falha ao abrir o arquivo: %1</translation>
    </message>
    <message>
        <source>Failed to save file: %1</source>
        <translation>Falha ao salvar o arquivo: %1</translation>
    </message>
    <message>
        <source>Damaged project file: %1</source>
        <translation>Arquivo de projeto danificado: %1</translation>
    </message>
    <message>
        <source>Invalid JSON</source>
        <translation>JSON inválido</translation>
    </message>
    <message>
        <source>Unrecognized project format</source>
        <translation>Formato de projeto não reconhecido</translation>
    </message>
    <message>
        <source>Unsupported project version</source>
        <translation>Versão de projeto não suportada</translation>
    </message>
    <message>
        <source>Not enough memory to open file</source>
        <translation>Memória insuficiente para abrir o arquivo</translation>
    </message>
    <message>
        <source>File is too large</source>
        <translation>O arquivo é grande demais</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Não é um arquivo comum</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Arquivo ou diretório inexistente</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permissão negada</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operação não permitida</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Não há espaço disponível no dispositivo</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Cota de disco excedida</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Arquivo grande demais</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>É um diretório</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Não é um diretório</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Sistema de arquivos somente leitura</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nome de arquivo longo demais</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Níveis demais de links simbólicos</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Arquivos abertos demais</translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <translation>Arquivos abertos demais no sistema</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Erro de entrada/saída</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Dispositivo ou recurso ocupado</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>Arquivo executável em uso</translation>
    </message>
    <message>
        <source>Cannot allocate memory</source>
        <translation>Não foi possível alocar memória</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
    <message>
        <source>The results are for the board %1, but the setup shows the board %2. Set the board back or solve again, then save.</source>
        <translation>Os resultados são do board %1, mas o setup mostra o board %2. Volte ao board anterior ou resolva de novo e depois salve.</translation>
    </message>
    <message>
        <source>Failed to read file: %1</source>
        <translation>Falha ao ler o arquivo: %1</translation>
    </message>
    <message>
        <source>Invalid file URL.</source>
        <translation>URL de arquivo inválida.</translation>
    </message>
    <message>
        <source>Only local files are supported.</source>
        <translation>Somente arquivos locais são suportados.</translation>
    </message>
    <message>
        <source>Empty file path.</source>
        <translation>Caminho de arquivo vazio.</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>O arquivo não existe.</translation>
    </message>
    <message>
        <source>Not a regular file.</source>
        <translation>Não é um arquivo comum.</translation>
    </message>
    <message>
        <source>File is too large (%1 bytes).</source>
        <translation>O arquivo é grande demais (%1 bytes).</translation>
    </message>
    <message>
        <source>The project was not saved, as the file would not open again: %1</source>
        <translation>O projeto não foi salvo, pois o arquivo não poderia ser aberto de novo: %1</translation>
    </message>
    <message>
        <source>The project was not saved: its file would be larger than %1, the most a project file can hold</source>
        <translation>O projeto não foi salvo: o arquivo teria mais de %1, o máximo que um arquivo de projeto comporta</translation>
    </message>
</context>
<context>
    <name>AppShell</name>
    <message>
        <source>Settings Will Not Be Kept</source>
        <translation>As configurações não serão mantidas</translation>
    </message>
    <message>
        <source>Settings cannot be saved: %1 cannot be written. Changes will be lost when you close the program.</source>
        <translation>Não é possível salvar as configurações: não é possível gravar em %1. As alterações serão perdidas ao fechar o programa.</translation>
    </message>
    <message>
        <source>choose three to five board cards</source>
        <translation>escolha de três a cinco cartas do board</translation>
    </message>
    <message>
        <source>fill in all twelve size lists</source>
        <translation>preencha as doze listas de tamanhos</translation>
    </message>
    <message>
        <source>select at least one hand in both ranges</source>
        <translation>selecione ao menos uma mão nos dois ranges</translation>
    </message>
    <message>
        <source>the pot, the stack and the iteration limit must be above 0</source>
        <translation>o pote, o stack e o limite de iterações precisam ser maiores que 0</translation>
    </message>
    <message>
        <source>estimating the memory the solve needs…</source>
        <translation>estimando a memória de que o solve precisa…</translation>
    </message>
    <message>
        <source>no memory estimate for this spot</source>
        <translation>nenhuma estimativa de memória para este spot</translation>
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
        <translation>Pré-flop</translation>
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
        <translation>O projeto atual tem alterações ou resultados não salvos. Salvá-los antes ou descartá-los?</translation>
    </message>
    <message>
        <source>A solve is running: it stops if you go on.</source>
        <translation>Um solve está em andamento: ele para se você continuar.</translation>
    </message>
    <message>
        <source>Discard Unsaved Work?</source>
        <translation>Descartar o trabalho não salvo?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>HandBuckets</name>
    <message>
        <source>straight flush</source>
        <translation>straight flush</translation>
    </message>
    <message>
        <source>quads</source>
        <translation>quadra</translation>
    </message>
    <message>
        <source>full house</source>
        <translation>full house</translation>
    </message>
    <message>
        <source>flush</source>
        <translation>flush</translation>
    </message>
    <message>
        <source>straight</source>
        <translation>sequência</translation>
    </message>
    <message>
        <source>set</source>
        <translation>set</translation>
    </message>
    <message>
        <source>trips</source>
        <translation>trinca</translation>
    </message>
    <message>
        <source>two pair</source>
        <translation>dois pares</translation>
    </message>
    <message>
        <source>top pair</source>
        <translation>par do topo</translation>
    </message>
    <message>
        <source>overpair</source>
        <translation>overpair</translation>
    </message>
    <message>
        <source>middle pair</source>
        <translation>par do meio</translation>
    </message>
    <message>
        <source>bottom pair</source>
        <translation>par de baixo</translation>
    </message>
    <message>
        <source>dry pair</source>
        <translation>par abaixo do board</translation>
    </message>
    <message>
        <source>pair</source>
        <translation>par</translation>
    </message>
    <message>
        <source>flush draw</source>
        <translation>projeto de flush</translation>
    </message>
    <message>
        <source>missed FD</source>
        <translation>projeto de flush perdido</translation>
    </message>
    <message>
        <source>open ended straight draw</source>
        <translation>projeto de sequência aberta</translation>
    </message>
    <message>
        <source>missed OESD</source>
        <translation>projeto de sequência aberta perdido</translation>
    </message>
    <message>
        <source>gutter</source>
        <translation>gutshot</translation>
    </message>
    <message>
        <source>missed gutter</source>
        <translation>gutshot perdido</translation>
    </message>
    <message>
        <source>back door flush draw</source>
        <translation>backdoor de flush</translation>
    </message>
    <message>
        <source>air</source>
        <translation>nada</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Save Failed</source>
        <translation>Falha ao salvar</translation>
    </message>
    <message>
        <source>The project could not be saved to %1.</source>
        <translation>Não foi possível salvar o projeto em %1.</translation>
    </message>
    <message>
        <source>Open Failed</source>
        <translation>Falha ao abrir</translation>
    </message>
    <message>
        <source>The project %1 could not be opened: %2</source>
        <translation>Não foi possível abrir o projeto %1: %2</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erro desconhecido</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Salvar projeto</translation>
    </message>
    <message>
        <source>Tarvena Project (*.tarvenaproj)</source>
        <translation>Projeto Tarvena (*.tarvenaproj)</translation>
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Abrir projeto</translation>
    </message>
    <message>
        <source>Clear Play vs. Solution Stats</source>
        <translation>Limpar estatísticas de Jogar contra a solução</translation>
    </message>
    <message>
        <source>Clear all Play vs. Solution statistics (today + total)?</source>
        <translation>Limpar todas as estatísticas de Jogar contra a solução (hoje + total)?</translation>
    </message>
    <message>
        <source>Gravitane</source>
        <translation>Gravitane</translation>
    </message>
    <message>
        <source>A modern, high-performance holdem solver</source>
        <translation>Um solver de hold&apos;em moderno e de alto desempenho</translation>
    </message>
    <message>
        <source>New Solve</source>
        <translation>Novo solve</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>spot</source>
        <translation>situação</translation>
    </message>
    <message>
        <source>Saving project…</source>
        <translation>Salvando o projeto…</translation>
    </message>
    <message>
        <source>Opening project…</source>
        <translation>Abrindo o projeto…</translation>
    </message>
</context>
<context>
    <name>HomeQuickActions</name>
    <message>
        <source>Quick Actions</source>
        <translation>Ações rápidas</translation>
    </message>
    <message>
        <source>New Solve</source>
        <translation>Novo solve</translation>
    </message>
    <message>
        <source>Configure board, ranges, tree</source>
        <translation>Board, ranges, árvore</translation>
    </message>
    <message>
        <source>Quick Solve</source>
        <translation>Solve rápido</translation>
    </message>
    <message>
        <source>Use default settings</source>
        <translation>Configurações padrão</translation>
    </message>
    <message>
        <source>Import Range</source>
        <translation>Importar range</translation>
    </message>
    <message>
        <source>Load from file</source>
        <translation>Carregar de arquivo</translation>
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
        <translation>jan.</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>fev.</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>mar.</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>abr.</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mai.</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>jun.</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>jul.</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>ago.</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>set.</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>out.</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>nov.</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>dez.</translation>
    </message>
    <message>
        <source>Solve Activity</source>
        <translation>Atividade de solves</translation>
    </message>
    <message>
        <source>Last 52 weeks (incl. upcoming days)</source>
        <translation>Últimas 52 semanas (incl. próximos dias)</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>seg</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>ter</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>qua</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>qui</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>sex</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>sáb</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>dom</translation>
    </message>
    <message>
        <source>%1%2</source>
        <translation>%1%2</translation>
    </message>
    <message>
        <source> (future)</source>
        <translation> (futuro)</translation>
    </message>
    <message>
        <source>Solves: %1</source>
        <translation>Solves: %1</translation>
    </message>
    <message>
        <source>Avg iters: %1</source>
        <translation>Iter. médias: %1</translation>
    </message>
    <message>
        <source>Avg expl: %1</source>
        <translation>Expl. média: %1</translation>
    </message>
</context>
<context>
    <name>HomeSystemCard</name>
    <message>
        <source>%1 (%2 free)</source>
        <translation>%1 (%2 livre)</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>Motor</translation>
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
        <translation>Memória</translation>
    </message>
    <message numerus="yes">
        <source>%n available</source>
        <comment>threads</comment>
        <translation>
            <numerusform>%n disponível</numerusform>
            <numerusform>%n disponíveis</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HomeTrainerStatsCard</name>
    <message>
        <source>Play vs. Solution</source>
        <translation>Jogar contra a solução</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Hands (Today / Total)</source>
        <translation>Mãos (hoje / total)</translation>
    </message>
    <message>
        <source>Accuracy (Today / Total)</source>
        <translation>Precisão (hoje / total)</translation>
    </message>
    <message>
        <source>Avg EV Loss (Today / Total)</source>
        <translation>Perda média de EV (hoje / total)</translation>
    </message>
</context>
<context>
    <name>InputReaders</name>
    <message>
        <source>&apos;%1&apos; is not a hand</source>
        <translation>&apos;%1&apos; não é uma mão</translation>
    </message>
    <message>
        <source>%1: write the higher rank first</source>
        <translation>%1: escreva primeiro a carta mais alta</translation>
    </message>
    <message>
        <source>%1 holds the same card twice</source>
        <translation>%1 tem a mesma carta duas vezes</translation>
    </message>
    <message>
        <source>%1: a pair is neither suited nor offsuit</source>
        <translation>%1: um par não é nem suited nem offsuit</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a span</source>
        <translation>&apos;%1&apos; não é um intervalo</translation>
    </message>
    <message>
        <source>%1: write the higher end of the span first</source>
        <translation>%1: escreva primeiro a ponta mais alta do intervalo</translation>
    </message>
    <message>
        <source>&apos;%1&apos; names no hand</source>
        <translation>&apos;%1&apos; não indica nenhuma mão</translation>
    </message>
    <message>
        <source>weight of %1 is missing</source>
        <translation>falta o peso de %1</translation>
    </message>
    <message>
        <source>weight %1 of %2 is not a number</source>
        <translation>o peso %1 de %2 não é um número</translation>
    </message>
    <message>
        <source>weight %1 of %2 is above 1</source>
        <translation>o peso %1 de %2 é maior que 1</translation>
    </message>
    <message>
        <source>weight %1 of %2 is below 0</source>
        <translation>o peso %1 de %2 é menor que 0</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a percentage</source>
        <translation>&apos;%1&apos; não é uma porcentagem</translation>
    </message>
    <message>
        <source>percentage %1 is above 100%</source>
        <translation>a porcentagem %1 é maior que 100%</translation>
    </message>
    <message>
        <source>percentage %1 is below 0%</source>
        <translation>a porcentagem %1 é menor que 0%</translation>
    </message>
    <message>
        <source>too many sizes: %1 (at most %2)</source>
        <translation>tamanhos demais: %1 (no máximo %2)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a size</source>
        <translation>&apos;%1&apos; não é um tamanho</translation>
    </message>
    <message>
        <source>size %1 is not a positive number</source>
        <translation>o tamanho %1 não é um número positivo</translation>
    </message>
    <message>
        <source>size %1 is too large</source>
        <translation>o tamanho %1 é grande demais</translation>
    </message>
    <message>
        <source>relative raise %1 is only allowed among raise sizes</source>
        <translation>o raise relativo %1 só é permitido entre os tamanhos de raise</translation>
    </message>
    <message>
        <source>relative raise %1 must be above 1x</source>
        <translation>o raise relativo %1 precisa ser maior que 1x</translation>
    </message>
    <message>
        <source>raise cap %1 is only allowed among raise sizes</source>
        <translation>o limite de raises %1 só é permitido entre os tamanhos de raise</translation>
    </message>
    <message>
        <source>raise cap of %1 must be at least 1</source>
        <translation>o limite de raises de %1 precisa ser pelo menos 1</translation>
    </message>
    <message>
        <source>chip amount %1 must be a whole number</source>
        <translation>o valor em fichas %1 precisa ser um número inteiro</translation>
    </message>
    <message>
        <source>geometric size %1 needs at least one street</source>
        <translation>o tamanho geométrico %1 precisa de pelo menos uma street</translation>
    </message>
    <message>
        <source>the starting street %1 does not match a board of %2 cards</source>
        <translation>a street inicial %1 não corresponde a um board de %2 cartas</translation>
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
        <translation>Tamanhos de bet OOP no flop</translation>
    </message>
    <message>
        <source>OOP flop raise sizes</source>
        <translation>Tamanhos de raise OOP no flop</translation>
    </message>
    <message>
        <source>OOP turn bet sizes</source>
        <translation>Tamanhos de bet OOP no turn</translation>
    </message>
    <message>
        <source>OOP turn raise sizes</source>
        <translation>Tamanhos de raise OOP no turn</translation>
    </message>
    <message>
        <source>OOP river bet sizes</source>
        <translation>Tamanhos de bet OOP no river</translation>
    </message>
    <message>
        <source>OOP river raise sizes</source>
        <translation>Tamanhos de raise OOP no river</translation>
    </message>
    <message>
        <source>IP flop bet sizes</source>
        <translation>Tamanhos de bet IP no flop</translation>
    </message>
    <message>
        <source>IP flop raise sizes</source>
        <translation>Tamanhos de raise IP no flop</translation>
    </message>
    <message>
        <source>IP turn bet sizes</source>
        <translation>Tamanhos de bet IP no turn</translation>
    </message>
    <message>
        <source>IP turn raise sizes</source>
        <translation>Tamanhos de raise IP no turn</translation>
    </message>
    <message>
        <source>IP river bet sizes</source>
        <translation>Tamanhos de bet IP no river</translation>
    </message>
    <message>
        <source>IP river raise sizes</source>
        <translation>Tamanhos de raise IP no river</translation>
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
        <translation>RAM do solve: %1 necessária • %2 disponível</translation>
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
        <translation>Escolher carta</translation>
    </message>
    <message>
        <source>Turn card</source>
        <translation>Carta do turn</translation>
    </message>
    <message>
        <source>River card</source>
        <translation>Carta do river</translation>
    </message>
    <message>
        <source>Flop card</source>
        <translation>Carta do flop</translation>
    </message>
    <message>
        <source>Clear card</source>
        <translation>Remover carta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ProjectDeleteProfileDialog</name>
    <message>
        <source>Delete settings profile</source>
        <translation>Excluir perfil</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this saved profile?</source>
        <translation>Tem certeza de que deseja excluir este perfil salvo?</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>Não é possível desfazer.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
</context>
<context>
    <name>ProjectGameSettingsCard</name>
    <message>
        <source>Starting Pot</source>
        <translation>Pote inicial</translation>
    </message>
    <message>
        <source>e.g., 100</source>
        <translation>ex.: 100</translation>
    </message>
    <message>
        <source>Effective Stack</source>
        <translation>Stack efetivo</translation>
    </message>
    <message>
        <source>Rake (%)</source>
        <translation>Rake (%)</translation>
    </message>
    <message>
        <source>e.g., 5.0</source>
        <translation>ex.: 5.0</translation>
    </message>
    <message>
        <source>Rake Cap</source>
        <translation>Cap do rake</translation>
    </message>
    <message>
        <source>e.g., 0</source>
        <translation>ex.: 0</translation>
    </message>
    <message>
        <source>Target Exploitability (%)</source>
        <translation>Exploitabilidade alvo (%)</translation>
    </message>
    <message>
        <source>e.g., 0.10</source>
        <translation>ex.: 0,10</translation>
    </message>
    <message>
        <source>Game Settings</source>
        <translation>Configurações do jogo</translation>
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
        <translation>Carregar perfil</translation>
    </message>
    <message>
        <source>Choose a saved profile:</source>
        <translation>Escolha um perfil salvo:</translation>
    </message>
    <message>
        <source>No saved profiles yet.</source>
        <translation>Nenhum perfil salvo ainda.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carregar</translation>
    </message>
</context>
<context>
    <name>ProjectNumberField</name>
    <message>
        <source>enter a number from %1 to %2</source>
        <translation>digite um número de %1 a %2</translation>
    </message>
    <message>
        <source>%1 was not taken: %2</source>
        <translation>%1 não foi aceito: %2</translation>
    </message>
    <message>
        <source>a minus sign is not allowed here; enter a number from %1 to %2</source>
        <translation>o sinal de menos não é aceito aqui; digite um número de %1 a %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not part of a number; enter a number from %2 to %3</source>
        <extracomment>%1 is the character typed, such as a letter.</extracomment>
        <translation>&apos;%1&apos; não faz parte de um número; digite um número de %2 a %3</translation>
    </message>
    <message>
        <source>a number has at most one decimal point; enter a number from %1 to %2</source>
        <translation>um número tem no máximo um separador decimal; digite um número de %1 a %2</translation>
    </message>
    <message>
        <source>enter a whole number from %1 to %2</source>
        <translation>digite um número inteiro de %1 a %2</translation>
    </message>
    <message numerus="yes">
        <source>enter a number from %1 to %2 with at most %n decimals</source>
        <translation>
            <numerusform>digite um número de %1 a %2 com no máximo %n casa decimal</numerusform>
            <numerusform>digite um número de %1 a %2 com no máximo %n casas decimais</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProjectPage</name>
    <message>
        <source>Project Setup</source>
        <translation>Setup do projeto</translation>
    </message>
    <message>
        <source>Configure your game tree: board, ranges, and bet sizing.</source>
        <translation>Configure sua árvore: board, ranges e bet sizing.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Continue to Solve →</source>
        <translation>Ir para o solve →</translation>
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
        <translation>Digite um nome.</translation>
    </message>
    <message>
        <source>Please select a profile.</source>
        <translation>Selecione um perfil.</translation>
    </message>
    <message>
        <source>Load settings</source>
        <translation>Carregar configurações</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Salvar configurações</translation>
    </message>
    <message>
        <source>Saved Settings Not Read</source>
        <translation>Configurações salvas não lidas</translation>
    </message>
    <message>
        <source>Not ready</source>
        <translation>Não pronto</translation>
    </message>
    <message>
        <source>Some saved settings profiles could not be read.</source>
        <translation>Alguns perfis de configurações salvos não puderam ser lidos.</translation>
    </message>
    <message>
        <source>Some saved custom ranges could not be read.</source>
        <translation>Alguns ranges personalizados salvos não puderam ser lidos.</translation>
    </message>
    <message>
        <source>Some saved range overrides could not be read.</source>
        <translation>Algumas sobrescritas de ranges salvas não puderam ser lidas.</translation>
    </message>
    <message>
        <source>What could be read is in use. The unreadable text is left in the settings file and kept under a dated key when that list next changes.</source>
        <translation>O que pôde ser lido está em uso. O texto ilegível fica no arquivo de configurações e é guardado sob uma chave com data na próxima vez que essa lista mudar.</translation>
    </message>
</context>
<context>
    <name>ProjectSaveProfileDialog</name>
    <message>
        <source>Save Settings Profile</source>
        <translation>Salvar perfil</translation>
    </message>
    <message>
        <source>Profile name:</source>
        <translation>Nome do perfil:</translation>
    </message>
    <message>
        <source>e.g., 100bb rake-free (fast)</source>
        <translation>ex.: 100bb sem rake (rápido)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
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
        <translation>Tamanhos de bet (%)</translation>
    </message>
    <message>
        <source>Raise sizes (%)</source>
        <translation>Tamanhos de raise (%)</translation>
    </message>
    <message>
        <source>Add All-In</source>
        <translation>Adicionar all-in</translation>
    </message>
    <message>
        <source>Don&apos;t donk</source>
        <translation>Sem donk</translation>
    </message>
    <message>
        <source>Add all-in if jam less than</source>
        <translation>All-in se o jam for menor que</translation>
    </message>
    <message>
        <source>e.g. 30</source>
        <translation>ex.: 30</translation>
    </message>
    <message>
        <source>% pot</source>
        <translation>% do pote</translation>
    </message>
</context>
<context>
    <name>RangeColumn</name>
    <message>
        <source>e.g., AA, KK, AKs, QQ+ or 50%</source>
        <translation>ex.: AA, KK, AKs, QQ+ ou 50%</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Peso</translation>
    </message>
</context>
<context>
    <name>RangeDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Limpar</translation>
    </message>
    <message>
        <source>e.g., AA, KK, AKs, QQ+ or 50%</source>
        <translation>ex.: AA, KK, AKs, QQ+ ou 50%</translation>
    </message>
    <message numerus="yes">
        <source>%n hands</source>
        <translation>
            <numerusform>%n mão</numerusform>
            <numerusform>%n mãos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RangeLibrary</name>
    <message>
        <source>Standard Ranges</source>
        <translation>Ranges padrão</translation>
    </message>
    <message>
        <source>Population Ranges</source>
        <translation>Ranges da população</translation>
    </message>
    <message>
        <source>Custom Ranges</source>
        <translation>Ranges personalizados</translation>
    </message>
    <message>
        <source>No rake</source>
        <translation>Sem rake</translation>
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
        <translation>vs RFI do %1</translation>
    </message>
    <message>
        <source>%1 vs %2 3bet</source>
        <translation>%1 vs 3bet do %2</translation>
    </message>
    <message>
        <source>%1 3bet vs %2 4bet</source>
        <translation>3bet do %1 vs 4bet do %2</translation>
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
        <translation>Call no raise</translation>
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
        <translation>Regs mais fracos</translation>
    </message>
    <message>
        <source>Tighter reg</source>
        <translation>Reg mais tight</translation>
    </message>
    <message>
        <source>Looser reg</source>
        <translation>Reg mais loose</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Outros</translation>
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
        <translation>Passivo</translation>
    </message>
    <message>
        <source>Passive tight</source>
        <translation>Passivo tight</translation>
    </message>
    <message>
        <source>Passive neutral</source>
        <translation>Passivo neutro</translation>
    </message>
    <message>
        <source>Passive loose</source>
        <translation>Passivo loose</translation>
    </message>
    <message>
        <source>Extreme loose</source>
        <translation>Extremamente loose</translation>
    </message>
    <message>
        <source>Loose aggressive</source>
        <translation>Loose agressivo</translation>
    </message>
    <message>
        <source>Standard LAG</source>
        <translation>LAG padrão</translation>
    </message>
    <message>
        <source>Maniac</source>
        <translation>Maníaco</translation>
    </message>
    <message>
        <source>Failed to load bundled standard presets (resource file missing/empty).</source>
        <translation>Não foi possível carregar os ranges padrão incluídos (arquivo de recursos ausente ou vazio).</translation>
    </message>
    <message>
        <source>Failed to load bundled presets: %1</source>
        <translation>Não foi possível carregar os ranges incluídos: %1</translation>
    </message>
</context>
<context>
    <name>RangeLibraryDialogs</name>
    <message>
        <source>unknown error</source>
        <translation>erro desconhecido</translation>
    </message>
    <message>
        <source>Import failed: %1</source>
        <translation>Falha na importação: %1</translation>
    </message>
    <message>
        <source>Import failed: file contained no recognizable hands.</source>
        <translation>Falha na importação: o arquivo não tem mãos reconhecíveis.</translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation>Digite um nome.</translation>
    </message>
    <message>
        <source>No range content to import.</source>
        <translation>Nenhum range para importar.</translation>
    </message>
    <message>
        <source>Import Range</source>
        <translation>Importar range</translation>
    </message>
    <message>
        <source>Range text (*.txt)</source>
        <translation>Texto de range (*.txt)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Name this range:</source>
        <translation>Nome do range:</translation>
    </message>
    <message>
        <source>e.g., BTN open (custom)</source>
        <translation>ex.: Open BTN (personalizado)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Save OOP range</source>
        <translation>Salvar range OOP</translation>
    </message>
    <message>
        <source>Save IP range</source>
        <translation>Salvar range IP</translation>
    </message>
    <message>
        <source>e.g., BTN vs BB (default)</source>
        <translation>ex.: BTN vs BB (padrão)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Add folder (OOP)</source>
        <translation>Adicionar pasta (OOP)</translation>
    </message>
    <message>
        <source>Add folder (IP)</source>
        <translation>Adicionar pasta (IP)</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Nome da pasta:</translation>
    </message>
    <message>
        <source>e.g., BTN vs BB</source>
        <translation>ex.: BTN vs BB</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Delete range</source>
        <translation>Excluir range</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>Não é possível desfazer.</translation>
    </message>
    <message numerus="yes">
        <source>This will also delete %n range(s). This cannot be undone.</source>
        <translation>
            <numerusform>Isso também vai excluir %n range. Não dá para desfazer.</numerusform>
            <numerusform>Isso também vai excluir %n ranges. Não dá para desfazer.</numerusform>
        </translation>
    </message>
    <message>
        <source>Import failed: the range is longer than a project can hold (at most %1 characters).</source>
        <translation>Falha na importação: o range é mais longo do que um projeto pode guardar (no máximo %1 caracteres).</translation>
    </message>
</context>
<context>
    <name>RangeLibraryPanel</name>
    <message>
        <source>No ranges yet.</source>
        <translation>Nenhum range ainda.</translation>
    </message>
    <message>
        <source>Override</source>
        <translation>Sobrescrever</translation>
    </message>
    <message>
        <source>Export standard…</source>
        <translation>Exportar padrão…</translation>
    </message>
    <message>
        <source>Clear overrides…</source>
        <translation>Limpar sobrescritas…</translation>
    </message>
    <message>
        <source>Export population…</source>
        <translation>Exportar população…</translation>
    </message>
    <message>
        <source>Save current range…</source>
        <translation>Salvar range atual…</translation>
    </message>
    <message>
        <source>Import range…</source>
        <translation>Importar range…</translation>
    </message>
    <message>
        <source>Add folder…</source>
        <translation>Adicionar pasta…</translation>
    </message>
    <message>
        <source>Delete selected…</source>
        <translation>Excluir seleção…</translation>
    </message>
</context>
<context>
    <name>RangeOverrideDialogs</name>
    <message>
        <source>unknown error</source>
        <translation>erro desconhecido</translation>
    </message>
    <message>
        <source>The ranges could not be exported: %1</source>
        <translation>Não foi possível exportar os ranges: %1</translation>
    </message>
    <message>
        <source>Clear standard overrides</source>
        <translation>Limpar sobrescritas padrão</translation>
    </message>
    <message>
        <source>Clear all locally overridden standard ranges for %1?</source>
        <translation>Limpar todos os ranges padrão sobrescritos localmente para %1?</translation>
    </message>
    <message>
        <source>Clear population overrides</source>
        <translation>Limpar sobrescritas da população</translation>
    </message>
    <message>
        <source>Clear all locally overridden population ranges for %1?</source>
        <translation>Limpar todos os ranges da população sobrescritos localmente para %1?</translation>
    </message>
    <message>
        <source>Export Standard Ranges</source>
        <translation>Exportar ranges padrão</translation>
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Export Population Ranges</source>
        <translation>Exportar ranges da população</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Falha na exportação</translation>
    </message>
</context>
<context>
    <name>ResultsBucketsCard</name>
    <message>
        <source>Buckets</source>
        <translation>Categorias</translation>
    </message>
    <message numerus="yes">
        <source>%n shown</source>
        <translation>
            <numerusform>%n exibida</numerusform>
            <numerusform>%n exibidas</numerusform>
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
        <translation>Aleatória</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>ResultsGameTree</name>
    <message>
        <source>Game Tree</source>
        <translation>Árvore de jogo</translation>
    </message>
    <message>
        <source>Available actions</source>
        <translation>Ações disponíveis</translation>
    </message>
    <message>
        <source>Deal %1</source>
        <translation>Distribuir %1</translation>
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
            <numerusform>%n opção</numerusform>
            <numerusform>%n opções</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResultsHandDetails</name>
    <message>
        <source>Hand details</source>
        <translation>Detalhes da mão</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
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
        <translation>Mãos</translation>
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
        <translation>Resumo</translation>
    </message>
    <message>
        <source>Winner: %1</source>
        <translation>Vencedor: %1</translation>
    </message>
    <message>
        <source>Won: %1</source>
        <translation>Ganho: %1</translation>
    </message>
    <message>
        <source>Rake: %1</source>
        <translation>Rake: %1</translation>
    </message>
    <message>
        <source>EV lost: %1</source>
        <translation>EV perdido: %1</translation>
    </message>
    <message>
        <source>Incorrect: %1</source>
        <translation>Incorreta: %1</translation>
    </message>
    <message>
        <source>Correct: %1</source>
        <translation>Correta: %1</translation>
    </message>
</context>
<context>
    <name>ResultsHandDetailsCard</name>
    <message>
        <source>Hand Details</source>
        <translation>Detalhes das mãos</translation>
    </message>
    <message>
        <source>Search (JJ, 56s, JcJd, ...)</source>
        <translation>Buscar (JJ, 56s, JcJd, ...)</translation>
    </message>
    <message>
        <source>No hand combos to display for this node.</source>
        <translation>Nenhum combo de mão para mostrar neste nó.</translation>
    </message>
    <message>
        <source>Filter: %1</source>
        <translation>Filtro: %1</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>No combos match the current filters.</source>
        <translation>Nenhum combo corresponde aos filtros atuais.</translation>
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
        <translation>Histórico de mãos</translation>
    </message>
    <message numerus="yes">
        <source>%n hands</source>
        <translation>
            <numerusform>%n mão</numerusform>
            <numerusform>%n mãos</numerusform>
        </translation>
    </message>
    <message>
        <source>EV %1</source>
        <translation>EV %1</translation>
    </message>
    <message>
        <source>Perfect</source>
        <translation>Perfeito</translation>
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
        <translation>O node-locking só está disponível em nós de decisão.</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Reset weights</source>
        <translation>Redefinir pesos</translation>
    </message>
    <message>
        <source>Re-solve</source>
        <translation>Refazer o solve</translation>
    </message>
    <message>
        <source>Tip: select an action above, then click a hand cell in the matrix to lock it.</source>
        <translation>Dica: selecione uma ação acima e clique em uma célula da matriz para travá-la.</translation>
    </message>
</context>
<context>
    <name>ResultsPage</name>
    <message>
        <source>Choose River Card</source>
        <translation>Escolher a carta do river</translation>
    </message>
    <message>
        <source>Choose Turn Card</source>
        <translation>Escolher a carta do turn</translation>
    </message>
    <message>
        <source>Not reached in this solution</source>
        <translation>Não alcançado nesta solução</translation>
    </message>
    <message>
        <source>Not stored in this project: re-solve to browse this node</source>
        <translation>Não salvo neste projeto: resolva de novo para explorar este nó</translation>
    </message>
    <message>
        <source>Stack (%1)</source>
        <translation>Stack (%1)</translation>
    </message>
    <message>
        <source>each</source>
        <extracomment>Both seats, in &quot;Stack (%1)&quot; where a card is to be dealt and their stacks are the same.</extracomment>
        <translation>cada um</translation>
    </message>
    <message>
        <source>Saved by an earlier version: below the root these numbers count the whole range. Re-solve to update them.</source>
        <translation>Salvo por uma versão anterior: abaixo da raiz estes números contam o range inteiro. Resolva de novo para atualizá-los.</translation>
    </message>
</context>
<context>
    <name>ResultsPlaySession</name>
    <message>
        <source>This project does not store this spot: re-solve to play on from here. The hand is not counted.</source>
        <translation>Este projeto não salva este spot: resolva de novo para continuar jogando a partir daqui. A mão não é contada.</translation>
    </message>
    <message>
        <source>The hand cannot go on from here. It is not counted.</source>
        <translation>A mão não pode continuar a partir daqui. Ela não é contada.</translation>
    </message>
    <message>
        <source>This project does not hold the players&apos; hands here: re-solve to play this spot.</source>
        <translation>Este projeto não contém aqui as mãos dos jogadores: resolva de novo para jogar este spot.</translation>
    </message>
    <message>
        <source>No hand of %1&apos;s range can be dealt here: the cards already out block them all.</source>
        <extracomment>%1 is the seat, OOP or IP.</extracomment>
        <translation>Nenhuma mão do range de %1 pode ser distribuída aqui: as cartas já distribuídas bloqueiam todas.</translation>
    </message>
</context>
<context>
    <name>ResultsPlayTable</name>
    <message>
        <source>Play vs. Solution</source>
        <translation>Jogar contra a solução</translation>
    </message>
    <message>
        <source>Role: %1</source>
        <translation>Papel: %1</translation>
    </message>
    <message>
        <source>Choose a role to start</source>
        <translation>Escolha um papel para começar</translation>
    </message>
    <message>
        <source>Play as OOP</source>
        <translation>Jogar como OOP</translation>
    </message>
    <message>
        <source>Play as both</source>
        <translation>Jogar com ambos</translation>
    </message>
    <message>
        <source>Play as IP</source>
        <translation>Jogar como IP</translation>
    </message>
    <message>
        <source>Another hand</source>
        <translation>Outra mão</translation>
    </message>
    <message>
        <source>Stop drill</source>
        <translation>Parar treino</translation>
    </message>
    <message>
        <source>Drill spot</source>
        <translation>Treinar spot</translation>
    </message>
    <message>
        <source>Click Turn/River to change</source>
        <translation>Clique no turn/river para trocar</translation>
    </message>
    <message>
        <source>both</source>
        <comment>the role of a user who plays both seats</comment>
        <translation>ambos</translation>
    </message>
    <message>
        <source>OOP action: %1</source>
        <translation>Ação do OOP: %1</translation>
    </message>
    <message>
        <source>Click the river to change</source>
        <translation>Clique no river para trocá-lo</translation>
    </message>
</context>
<context>
    <name>ResultsStrategyHeader</name>
    <message>
        <source>Strategy View</source>
        <translation>Visão da estratégia</translation>
    </message>
    <message>
        <source>%1 to act</source>
        <translation>%1 a agir</translation>
    </message>
    <message>
        <source>Range view</source>
        <translation>Visão de range</translation>
    </message>
    <message>
        <source>Play vs solution</source>
        <translation>Jogar contra a solução</translation>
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
        <translation>Exploitabilidade</translation>
    </message>
    <message>
        <source>River card to be dealt</source>
        <translation>Carta do river a distribuir</translation>
    </message>
    <message>
        <source>Turn card to be dealt</source>
        <translation>Carta do turn a distribuir</translation>
    </message>
</context>
<context>
    <name>ResultsStrategyMatrix</name>
    <message>
        <source>Strategy by Hand</source>
        <translation>Estratégia por mão</translation>
    </message>
    <message>
        <source>Pot</source>
        <translation>Pote</translation>
    </message>
    <message>
        <source>To call</source>
        <translation>Para pagar</translation>
    </message>
    <message>
        <source>Standard mode</source>
        <translation>Modo padrão</translation>
    </message>
    <message>
        <source>Node-lock mode</source>
        <translation>Modo node-lock</translation>
    </message>
</context>
<context>
    <name>ResultsStrategyView</name>
    <message>
        <source>Action Frequencies</source>
        <translation>Frequências das ações</translation>
    </message>
</context>
<context>
    <name>ResultsTrainer</name>
    <message>
        <source>Correct</source>
        <translation>Certo</translation>
    </message>
    <message>
        <source>Wrong — best: %1 (EV %2)</source>
        <translation>Errado — melhor: %1 (EV %2)</translation>
    </message>
    <message>
        <source>Pot: %1</source>
        <translation>Pote: %1</translation>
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
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Replace File?</source>
        <translation>Substituir arquivo?</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 já existe. Deseja substituí-lo?</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Padrão do sistema</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aparência</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Modo escuro</translation>
    </message>
    <message>
        <source>Use dark color scheme throughout the interface</source>
        <translation>Usar o esquema escuro em toda a interface</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Change the app language (takes effect immediately)</source>
        <translation>Alterar o idioma do app (efeito imediato)</translation>
    </message>
    <message>
        <source>Accent Color</source>
        <translation>Cor de destaque</translation>
    </message>
    <message>
        <source>Customize the app highlight color (buttons, accents, clubs/check).</source>
        <translation>Personalize a cor de destaque (botões, acentos, paus/check).</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Licenças</translation>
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
        <translation>Os avisos e licenças de terceiros estão na pasta &quot;licenses&quot; ao lado do executável.</translation>
    </message>
    <message>
        <source>Open licenses folder</source>
        <translation>Abrir pasta de licenças</translation>
    </message>
    <message>
        <source>Open notices</source>
        <translation>Abrir avisos</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Restaurar padrões</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Salvar configurações</translation>
    </message>
    <message>
        <source>Runtime (dynamic linking)</source>
        <translation>Biblioteca de execução (vinculação dinâmica)</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Home</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Overview &amp; quick actions</source>
        <translation>Visão geral e ações rápidas</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>Board, ranges, tree</source>
        <translation>Board, ranges, árvore</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Solve</translation>
    </message>
    <message>
        <source>Run solver</source>
        <translation>Rodar o solver</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Browse strategies</source>
        <translation>Explorar estratégias</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>Poker Solver</source>
        <translation>Solver de pôquer</translation>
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
        <translation>Máx.</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Processamento</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Threads</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Precisão</translation>
    </message>
    <message>
        <source>The solver always computes in single precision (Float32).</source>
        <translation>O solver sempre calcula em precisão simples (Float32).</translation>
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
        <translation>Configuração</translation>
    </message>
    <message>
        <source>Flop: OOP %1 | IP %2</source>
        <translation>Flop: OOP %1 | IP %2</translation>
    </message>
    <message>
        <source>Target: %1% (≈ %2)</source>
        <translation>Alvo: %1% (≈ %2)</translation>
    </message>
    <message>
        <source>Rake: %1% (cap %2)</source>
        <translation>Rake: %1% (teto %2)</translation>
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
        <translation>Controles</translation>
    </message>
    <message>
        <source>Solving...</source>
        <translation>Solve em andamento...</translation>
    </message>
    <message>
        <source>Start Solve</source>
        <translation>Iniciar solve</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>View Results →</source>
        <translation>Ver resultados →</translation>
    </message>
</context>
<context>
    <name>SolvePage</name>
    <message>
        <source>Ready to solve</source>
        <translation>Pronto para o solve</translation>
    </message>
    <message>
        <source>Iteration %1 | exploitability=%2</source>
        <translation>Iteração %1 | exploitabilidade=%2</translation>
    </message>
    <message>
        <source>Iterations %1 • Target %2% (≈ %3) • Threads %4</source>
        <translation>Iterações %1 • Alvo %2% (≈ %3) • Threads %4</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Solve</translation>
    </message>
    <message>
        <source>Run the CFR solver and monitor progress in real-time.</source>
        <translation>Rode o solver CFR e acompanhe o progresso em tempo real.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Finalizing</source>
        <translation>Finalizando</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Em andamento</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Init: building game object...</source>
        <translation>Início: criando o objeto de jogo...</translation>
    </message>
    <message>
        <source>Init: building game tree structures...</source>
        <translation>Início: montando a árvore de jogo...</translation>
    </message>
    <message>
        <source>Init: starting solver...</source>
        <translation>Início: iniciando o solver...</translation>
    </message>
    <message>
        <source>Finalizing: computing results...</source>
        <translation>Finalizando: calculando os resultados...</translation>
    </message>
    <message>
        <source>Finalizing: building result snapshot...</source>
        <translation>Finalizando: reunindo os resultados...</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erro: %1</translation>
    </message>
</context>
<context>
    <name>SolveProgressCard</name>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Solver converged — finalizing results…</source>
        <translation>O solver convergiu — finalizando resultados…</translation>
    </message>
    <message>
        <source>Window %1/%2</source>
        <translation>Janela %1/%2</translation>
    </message>
    <message>
        <source>Iterations: %1</source>
        <translation>Iterações: %1</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>Metrics</source>
        <translation>Métricas</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Decorrido</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>Restante</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Exploitability</source>
        <translation>Exploitabilidade</translation>
    </message>
    <message>
        <source>Measuring...</source>
        <translation>Medindo...</translation>
    </message>
</context>
<context>
    <name>SolveRecentRunsCard</name>
    <message>
        <source>Recent Runs</source>
        <translation>Solves recentes</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>No runs yet — click Start Solve to record a run here.</source>
        <translation>Nenhum solve ainda — clique em Iniciar solve para registrar um aqui.</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Em execução</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
</context>
<context>
    <name>TopBar</name>
    <message>
        <source>Finish or cancel the solve to open %1</source>
        <translation>Conclua ou cancele o solve para abrir %1</translation>
    </message>
    <message>
        <source>Start a new project (or load one) from Home to enable %1</source>
        <translation>Crie (ou abra) um projeto no Início para liberar %1</translation>
    </message>
    <message>
        <source>Fill board, ranges, and sizings to enable %1</source>
        <translation>Preencha board, ranges e sizings para liberar %1</translation>
    </message>
    <message>
        <source>Run a solve to enable %1</source>
        <translation>Rode um solve para liberar %1</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Início</translation>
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
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Finalizing</source>
        <translation>Finalizando</translation>
    </message>
    <message>
        <source>Solving</source>
        <translation>Solve em andamento</translation>
    </message>
</context>
<context>
    <name>TreeNode</name>
    <message>
        <source>Deal</source>
        <translation>Distribuição</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Pot: %1</source>
        <translation>Pote: %1</translation>
    </message>
    <message>
        <source>Freq: %1%</source>
        <translation>Freq.: %1%</translation>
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
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Not ready: enter a valid board first</source>
        <translation>Não pronto: informe primeiro um board válido</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Iniciando...</translation>
    </message>
    <message>
        <source>Not ready: select at least one hand in both ranges</source>
        <translation>Não pronto: selecione ao menos uma mão nos dois ranges</translation>
    </message>
    <message>
        <source>Not ready: fill out both OOP and IP sizing</source>
        <translation>Não pronto: preencha o sizing OOP e IP</translation>
    </message>
    <message>
        <source>Already running</source>
        <translation>Já em andamento</translation>
    </message>
    <message>
        <source>No previous solve config (solve once first)</source>
        <translation>Nenhuma configuração anterior (rode um solve antes)</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Cancelando...</translation>
    </message>
    <message>
        <source>Solve failed: %1</source>
        <translation>Falha no solve: %1</translation>
    </message>
    <message>
        <source>Board %1 | iters %2 | expl≈%3 | EV(oop)=%4 EV(ip)=%5</source>
        <translation>Board %1 | iter. %2 | expl≈%3 | EV(OOP)=%4 EV(IP)=%5</translation>
    </message>
    <message>
        <source>Not ready: %1</source>
        <translation>Não pronto: %1</translation>
    </message>
    <message>
        <source>not enough memory: the solve needs %1, %2 available</source>
        <translation>memória insuficiente: o solve precisa de %1, há %2 disponíveis</translation>
    </message>
    <message>
        <source>not enough memory to set up this spot</source>
        <translation>memória insuficiente para montar este spot</translation>
    </message>
    <message>
        <source>this spot cannot be set up: %1</source>
        <translation>não é possível montar este spot: %1</translation>
    </message>
    <message>
        <source>Loaded project (%1, %2)</source>
        <translation>Projeto carregado (%1, %2)</translation>
    </message>
    <message numerus="yes">
        <source>%n strategy nodes</source>
        <translation>
            <numerusform>%n nó de estratégia</numerusform>
            <numerusform>%n nós de estratégia</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n combo nodes</source>
        <translation>
            <numerusform>%n nó de combos</numerusform>
            <numerusform>%n nós de combos</numerusform>
        </translation>
    </message>
    <message>
        <source>the starting pot must be above 0</source>
        <translation>o pote inicial deve ser maior que 0</translation>
    </message>
    <message>
        <source>the starting pot must be at most %1</source>
        <translation>o pote inicial deve ser no máximo %1</translation>
    </message>
    <message>
        <source>the effective stack must be above 0</source>
        <translation>o stack efetivo deve ser maior que 0</translation>
    </message>
    <message>
        <source>the effective stack must be at most %1</source>
        <translation>o stack efetivo deve ser no máximo %1</translation>
    </message>
    <message>
        <source>the iteration limit must be at least 1</source>
        <translation>o limite de iterações deve ser pelo menos 1</translation>
    </message>
    <message>
        <source>the iteration limit must be at most %1</source>
        <translation>o limite de iterações deve ser no máximo %1</translation>
    </message>
    <message>
        <source>the rake percent must be within 0 to 100</source>
        <translation>o rake deve estar entre 0 e 100%</translation>
    </message>
    <message>
        <source>the rake cap must be at least 0</source>
        <translation>o cap do rake deve ser pelo menos 0</translation>
    </message>
    <message>
        <source>the target exploitability must be at least 0</source>
        <translation>a exploitabilidade alvo deve ser pelo menos 0</translation>
    </message>
    <message>
        <source>enter a valid board first</source>
        <translation>informe primeiro um board válido</translation>
    </message>
    <message>
        <source>select at least one hand in both ranges</source>
        <translation>selecione ao menos uma mão nos dois ranges</translation>
    </message>
    <message>
        <source>fill out both OOP and IP sizing</source>
        <translation>preencha o sizing OOP e IP</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erro: %1</translation>
    </message>
    <message>
        <source>the system could not start the threads this spot needs</source>
        <translation>o sistema não conseguiu iniciar as threads de que este spot precisa</translation>
    </message>
</context>
</TS>
