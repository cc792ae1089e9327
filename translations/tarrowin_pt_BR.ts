<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <extracomment>The window&apos;s title; the menu entry opens it</extracomment>
        <translation>Sobre o Tarrowin</translation>
    </message>
    <message>
        <source>Version %1.%2</source>
        <extracomment>%1.%2: the version&apos;s two numbers, 3.14</extracomment>
        <translation>Versão %1.%2</translation>
    </message>
    <message>
        <source>Email The Author: %1</source>
        <extracomment>A link that writes a mail to the author; %1: the author&apos;s name</extracomment>
        <translation>Escreva ao autor: %1</translation>
    </message>
    <message>
        <source>%1 Web Site:</source>
        <extracomment>Above the link to the maker&apos;s web site; %1: the maker&apos;s name</extracomment>
        <translation>Site de %1:</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL. A numbers game against the clock.</source>
        <translation>Software livre sob a GNU GPL. Um jogo de números contra o relógio.</translation>
    </message>
</context>
<context>
    <name>AgreementDialog</name>
    <message>
        <source>End User License Agreement</source>
        <translation>Contrato de licença do usuário final</translation>
    </message>
    <message>
        <source>This program is free software under the GNU General Public License. Please read the summary of your rights below before you go on.</source>
        <translation>Este programa é software livre sob a GNU General Public License. Leia abaixo o resumo dos seus direitos antes de continuar.</translation>
    </message>
    <message>
        <source>I agree with the terms and conditions of this license above.</source>
        <translation>Aceito os termos e condições da licença acima.</translation>
    </message>
    <message>
        <source>I do NOT agree with the terms and conditions of this license.</source>
        <translation>NÃO aceito os termos e condições desta licença.</translation>
    </message>
</context>
<context>
    <name>AgreementText</name>
    <message>
        <source>Tarrowin is free software: you may use it, share it and change it freely, under the GNU General Public License, version 3 or (at your choice) any later version.</source>
        <translation>O Tarrowin é software livre: você pode usá-lo, compartilhá-lo e modificá-lo livremente, nos termos da GNU General Public License, versão 3 ou (a seu critério) qualquer versão posterior.</translation>
    </message>
    <message>
        <source>This summary of that licence is given to you, the user of Tarrowin, by the author of Tarrowin, who holds its copyright:</source>
        <extracomment>Followed by the author&apos;s name and mail address, on a line of their own</extracomment>
        <translation>Este resumo da licença é dado a você, usuário do Tarrowin, pelo autor do Tarrowin, que detém os seus direitos autorais:</translation>
    </message>
    <message>
        <source>You may run Tarrowin for any purpose, on as many computers as you like, without charge. You may give copies of it to anybody, for nothing or for a fee, as long as you pass on the same freedoms: the licence goes with every copy, and so does the source code or an offer of it. You may study how Tarrowin works and change it; a changed version that you share comes under the same licence.</source>
        <translation>Você pode executar o Tarrowin para qualquer finalidade, em quantos computadores quiser, sem custo. Você pode dar cópias dele a qualquer pessoa, de graça ou mediante pagamento, desde que repasse as mesmas liberdades: a licença acompanha cada cópia, assim como o código-fonte ou uma oferta dele. Você pode estudar como o Tarrowin funciona e modificá-lo; uma versão modificada que você compartilhe fica sob a mesma licença.</translation>
    </message>
    <message>
        <source>The full text of the licence, which binds where this summary leaves anything out, is in the file LICENSE that comes with Tarrowin, and at %1.</source>
        <extracomment>%1: the game&apos;s web address</extracomment>
        <translation>O texto completo da licença, que vale onde este resumo omite algo, está no arquivo LICENSE que acompanha o Tarrowin, e em %1.</translation>
    </message>
    <message>
        <source>Nobody promises that Tarrowin is free of faults or that it suits any particular use.</source>
        <translation>Ninguém promete que o Tarrowin esteja livre de defeitos nem que sirva para algum uso específico.</translation>
    </message>
    <message>
        <source>TARROWIN COMES WITH NO WARRANTY, AS FAR AS THE LAW ALLOWS. IT IS GIVEN AS IT IS, AND THE WHOLE RISK OF HOW WELL IT WORKS IS YOURS. NEITHER THE AUTHOR NOR ANYBODY WHO SHARES OR CHANGES TARROWIN IS LIABLE FOR ANY LOSS OR DAMAGE THAT COMES FROM USING IT OR FROM BEING UNABLE TO USE IT.</source>
        <extracomment>In capitals, as warranty disclaimers are written</extracomment>
        <translation>O TARROWIN NÃO TEM NENHUMA GARANTIA, NA MEDIDA EM QUE A LEI PERMITE. ELE É FORNECIDO COMO ESTÁ, E TODO O RISCO QUANTO AO SEU FUNCIONAMENTO É SEU. NEM O AUTOR NEM QUEM COMPARTILHA OU MODIFICA O TARROWIN SE RESPONSABILIZA POR QUALQUER PERDA OU DANO QUE RESULTE DO SEU USO OU DA IMPOSSIBILIDADE DE USÁ-LO.</translation>
    </message>
    <message>
        <source>Accepting this agreement only says that you have read this summary: the licence asks nothing of you for running Tarrowin.</source>
        <translation>Aceitar este contrato só indica que você leu este resumo: a licença não pede nada de você para executar o Tarrowin.</translation>
    </message>
</context>
<context>
    <name>AnswerEntry</name>
    <message>
        <source>plus</source>
        <translation>mais</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>menos</translation>
    </message>
    <message>
        <source>times</source>
        <translation>vezes</translation>
    </message>
    <message>
        <source>divided by</source>
        <translation>dividido por</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Sua resposta</translation>
    </message>
    <message>
        <source>Your answer: the numbers with + - x / and brackets; Return checks it</source>
        <translation>Sua resposta: os números com + - x / e parênteses; Enter a verifica</translation>
    </message>
    <message>
        <source>Check</source>
        <extracomment>The button that checks the player&apos;s answer</extracomment>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>Copiar resultado</translation>
    </message>
    <message>
        <source>Copies today&apos;s result, without the answer, to share</source>
        <translation>Copia o resultado de hoje, sem a resposta, para compartilhar</translation>
    </message>
    <message numerus="yes">
        <source>You reached %1 exactly: %n point(s)</source>
        <extracomment>%1: the answer&apos;s value; the points it scores</extracomment>
        <translation>
            <numerusform>Você chegou exatamente a %1: %n&#xa0;ponto</numerusform>
            <numerusform>Você chegou exatamente a %1: %n&#xa0;pontos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You reached %1, %2 away: %n point(s)</source>
        <extracomment>%1: the answer&apos;s value; %2: how far it is from the target; the points it scores</extracomment>
        <translation>
            <numerusform>Você chegou a %1, com %2 de diferença: %n&#xa0;ponto</numerusform>
            <numerusform>Você chegou a %1, com %2 de diferença: %n&#xa0;pontos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (not counted: the clock never ran)</source>
        <extracomment>%1: the result (&quot;You reached ...&quot;), which is not the round&apos;s: STOP came while the target rolled</extracomment>
        <translation>%1 (não conta: o relógio não chegou a correr)</translation>
    </message>
    <message>
        <source>%1 (not counted: a manual setup)</source>
        <extracomment>%1: the result, which counts for nothing: the round is a manual setup</extracomment>
        <translation>%1 (não conta: jogo personalizado)</translation>
    </message>
    <message>
        <source>%1 (not counted: played before, for practice)</source>
        <extracomment>%1: the result, which counts for nothing: today&apos;s game or the code was played before</extracomment>
        <translation>%1 (não conta: jogo já jogado, para treino)</translation>
    </message>
    <message>
        <source>the answer is empty</source>
        <translation>a resposta está vazia</translation>
    </message>
    <message numerus="yes">
        <source>the answer is longer than %n characters</source>
        <translation>
            <numerusform>a resposta tem mais de %n caractere</numerusform>
            <numerusform>a resposta tem mais de %n caracteres</numerusform>
        </translation>
    </message>
    <message>
        <source>this character is not a number, an operator or a bracket</source>
        <translation>este caractere não é um número, um operador nem um parêntese</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number, an operator or a bracket</source>
        <extracomment>%1: the character typed</extracomment>
        <translation>“%1” não é um número, um operador nem um parêntese</translation>
    </message>
    <message>
        <source>%1 is too large to be one of the numbers</source>
        <translation>%1 é grande demais para ser um dos números</translation>
    </message>
    <message>
        <source>a number is missing before %1</source>
        <extracomment>%1: an operator at the start of the answer, as typed</extracomment>
        <translation>falta um número antes de %1</translation>
    </message>
    <message>
        <source>a number is missing after %1</source>
        <extracomment>%1: a number, an operator or a bracket, as typed</extracomment>
        <translation>falta um número depois de %1</translation>
    </message>
    <message>
        <source>an operator is missing between %1 and %2</source>
        <extracomment>%1 and %2: numbers or brackets, as typed</extracomment>
        <translation>falta um operador entre %1 e %2</translation>
    </message>
    <message>
        <source>too many closing brackets</source>
        <translation>há parênteses de fechamento demais</translation>
    </message>
    <message numerus="yes">
        <source>%n brackets are not closed</source>
        <translation>
            <numerusform>um parêntese não está fechado</numerusform>
            <numerusform>%n parênteses não estão fechados</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not one of the numbers</source>
        <translation>%1 não é um dos números</translation>
    </message>
    <message>
        <source>%1 is used more times than it is dealt</source>
        <translation>%1 é usado mais vezes do que foi distribuído</translation>
    </message>
    <message>
        <source>%1 %2 %3 is not a whole number</source>
        <extracomment>A step of the answer: %1 and %3 are numbers, %2 the operator as typed (&quot;75 / 2&quot;)</extracomment>
        <translation>%1 %2 %3 não dá um número inteiro</translation>
    </message>
    <message>
        <source>%1 %2 %3 goes below 1</source>
        <extracomment>A step of the answer: %1 and %3 are numbers, %2 the operator as typed (&quot;3 - 7&quot;)</extracomment>
        <translation>%1 %2 %3 dá menos que 1</translation>
    </message>
    <message>
        <source>%1 %2 %3 goes above %4</source>
        <extracomment>A step of the answer: %1 and %3 are numbers, %2 the operator as typed; %4: the largest value a step may reach</extracomment>
        <translation>%1 %2 %3 passa de %4</translation>
    </message>
    <message>
        <source>Copied</source>
        <extracomment>The share button, once the result is on the clipboard</extracomment>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>%1 (not counted: the clock had stopped)</source>
        <extracomment>%1: the result of a check after the round&apos;s answer was settled by the clock&apos;s stop</extracomment>
        <translation>%1 (não conta: o relógio já tinha parado)</translation>
    </message>
    <message numerus="yes">
        <source>Your answer makes %1 exactly: %n point(s)</source>
        <extracomment>While the clock runs, what the answer typed so far is worth; %1: its value</extracomment>
        <translation>
            <numerusform>Sua resposta dá exatamente %1: %n&#xa0;ponto</numerusform>
            <numerusform>Sua resposta dá exatamente %1: %n&#xa0;pontos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your answer makes %1, %2 away: %n point(s)</source>
        <extracomment>While the clock runs, what the answer typed so far is worth; %1: its value, %2: how far from the target</extracomment>
        <translation>
            <numerusform>Sua resposta dá %1, com %2 de diferença: %n&#xa0;ponto</numerusform>
            <numerusform>Sua resposta dá %1, com %2 de diferença: %n&#xa0;pontos</numerusform>
        </translation>
    </message>
    <message>
        <source>Time is up: no answer was given.</source>
        <translation>O tempo acabou: nenhuma resposta foi dada.</translation>
    </message>
    <message>
        <source>The clock was stopped before an answer was given.</source>
        <translation>O relógio foi parado antes de uma resposta ser dada.</translation>
    </message>
    <message>
        <source>Time is up; this answer does not count: %1</source>
        <extracomment>%1: the rule the answer in the entry broke when the time ran out</extracomment>
        <translation>O tempo acabou; esta resposta não conta: %1</translation>
    </message>
    <message>
        <source>The clock was stopped; this answer does not count: %1</source>
        <extracomment>%1: the rule the answer in the entry broke when the clock was stopped</extracomment>
        <translation>O relógio foi parado; esta resposta não conta: %1</translation>
    </message>
    <message>
        <source>undo the last step (Ctrl+Z)</source>
        <translation>desfazer o último passo (Ctrl+Z)</translation>
    </message>
    <message>
        <source>clear every step</source>
        <translation>limpar todos os passos</translation>
    </message>
    <message numerus="yes">
        <source>Closest so far: %1, exactly: %n point(s)</source>
        <extracomment>While the clock runs, the working&apos;s value nearest the target, the answer it holds; %1: that value</extracomment>
        <translation>
            <numerusform>Mais perto até agora: exatamente %1: %n&#xa0;ponto</numerusform>
            <numerusform>Mais perto até agora: exatamente %1: %n&#xa0;pontos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Closest so far: %1, %2 away: %n point(s)</source>
        <extracomment>While the clock runs, the working&apos;s value nearest the target; %1: the value, %2: how far from the target</extracomment>
        <translation>
            <numerusform>Mais perto até agora: %1, com %2 de diferença: %n&#xa0;ponto</numerusform>
            <numerusform>Mais perto até agora: %1, com %2 de diferença: %n&#xa0;pontos</numerusform>
        </translation>
    </message>
    <message>
        <source>Not taken: %1</source>
        <extracomment>%1: the rule a step of the working breaks (&quot;7 − 8 goes below 1&quot;); the step is not taken</extracomment>
        <translation>Passo recusado: %1</translation>
    </message>
    <message>
        <source>New step: %1</source>
        <extracomment>Told to a screen reader as the player&apos;s working gains a step: %1 the step (&quot;100 × 8 = 800&quot;)</extracomment>
        <translation>Novo passo: %1</translation>
    </message>
</context>
<context>
    <name>AnswerPanel</name>
    <message>
        <source>Show Answer(s)</source>
        <translation>Mostrar soluções</translation>
    </message>
    <message>
        <source>Stop Search</source>
        <translation>Parar busca</translation>
    </message>
    <message>
        <source>Search Finished</source>
        <translation>Busca concluída</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Buscando…</translation>
    </message>
    <message>
        <source>Searching... %1</source>
        <extracomment>The search&apos;s count of combinations so far</extracomment>
        <translation>Buscando… %1</translation>
    </message>
    <message numerus="yes">
        <source>Searched %n combinations: </source>
        <translation>
            <numerusform>%Ln combinação examinada:</numerusform>
            <numerusform>%Ln combinações examinadas:</numerusform>
        </translation>
    </message>
    <message>
        <source>Search Stopped at combination %1</source>
        <translation>Busca interrompida na combinação %1</translation>
    </message>
    <message numerus="yes">
        <source>%n answers found.</source>
        <extracomment>The answers listed, those of an earlier search of the round included</extracomment>
        <translation>
            <numerusform>%Ln solução encontrada.</numerusform>
            <numerusform>%Ln soluções encontradas.</numerusform>
        </translation>
    </message>
    <message>
        <source>No target from %1 to %2 can be reached with these numbers.</source>
        <translation>Nenhum alvo de %1 a %2 pode ser alcançado com estes números.</translation>
    </message>
    <message>
        <source>Nothing reaches %1</source>
        <translation>%1 é inalcançável</translation>
    </message>
    <message>
        <source>answers</source>
        <extracomment>What a screen reader calls the list of the game&apos;s answers</extracomment>
        <translation>soluções</translation>
    </message>
    <message>
        <source>Game code: %1</source>
        <translation>Código do jogo: %1</translation>
    </message>
    <message>
        <source>Today&apos;s game. %1</source>
        <extracomment>Before START of today&apos;s game: how hard it is (&quot;Difficulty: tricky, harder than ...&quot;)</extracomment>
        <translation>Jogo do dia. %1</translation>
    </message>
    <message>
        <source>Your time: %1 s.</source>
        <extracomment>The seconds the round took until its clock stopped</extracomment>
        <translation>Seu tempo: %1&#xa0;s.</translation>
    </message>
    <message>
        <source>The target can be reached exactly.</source>
        <translation>O alvo pode ser alcançado exatamente.</translation>
    </message>
    <message>
        <source>Nothing reaches %1; the nearest is %2 (%3 away).</source>
        <extracomment>%1: the target; %2: the value nearest to it; %3: how far it is from the target</extracomment>
        <translation>%1 é inalcançável; o mais próximo é %2 (%3 de diferença).</translation>
    </message>
    <message>
        <source>Nothing reaches %1; the nearest are %2 and %3 (%4 away).</source>
        <extracomment>%1: the target; %2 and %3: the two values nearest to it, one below and one above; %4: how far both are from the target</extracomment>
        <translation>%1 é inalcançável; os mais próximos são %2 e %3 (%4 de diferença).</translation>
    </message>
    <message>
        <source>This round was not kept in your statistics: %1</source>
        <extracomment>%1: why the round could not be written to the record of rounds</extracomment>
        <translation>Esta rodada não foi guardada nas suas estatísticas: %1</translation>
    </message>
    <message>
        <source>No target from %1 to %2 is “%3” with these numbers.</source>
        <extracomment>%1 and %2: the range of targets; %3: the difficulty asked for in the settings, such as Tricky</extracomment>
        <translation>Com estes números, nenhum alvo de %1 a %2 é “%3”.</translation>
    </message>
</context>
<context>
    <name>CodeDialog</name>
    <message>
        <source>Type a game code, such as TW-2345AB.</source>
        <translation>Digite um código do jogo, como TW-2345AB.</translation>
    </message>
    <message>
        <source>A game code starts with TW-.</source>
        <translation>Um código do jogo começa com TW-.</translation>
    </message>
    <message>
        <source>Character %1, “%2”, is in no game code: they hold the digits 2 to 9 and the letters other than I, L and O.</source>
        <extracomment>%1: the character&apos;s place in the code, from 1; %2: the character</extracomment>
        <translation>O caractere %1, “%2”, não aparece em nenhum código do jogo: os códigos têm os algarismos de 2 a 9 e as letras exceto I, L e O.</translation>
    </message>
    <message numerus="yes">
        <source>This code is too short: %n characters after TW-, where a code has %1 or %2.</source>
        <extracomment>%1 and %2: the lengths a code has, 6 and 10</extracomment>
        <translation>
            <numerusform>Este código é curto demais: %n caractere depois de TW-, mas um código tem %1 ou %2.</numerusform>
            <numerusform>Este código é curto demais: %n caracteres depois de TW-, mas um código tem %1 ou %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This code has %n characters after TW-, where a code has %1 or %2.</source>
        <extracomment>%1 and %2: the lengths a code has, 6 and 10</extracomment>
        <translation>
            <numerusform>Este código tem %n caractere depois de TW-, mas um código tem %1 ou %2.</numerusform>
            <numerusform>Este código tem %n caracteres depois de TW-, mas um código tem %1 ou %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This code is too long: %n characters after TW-, where a code has %1 or %2.</source>
        <extracomment>%1 and %2: the lengths a code has, 6 and 10</extracomment>
        <translation>
            <numerusform>Este código é longo demais: %n caractere depois de TW-, mas um código tem %1 ou %2.</numerusform>
            <numerusform>Este código é longo demais: %n caracteres depois de TW-, mas um código tem %1 ou %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>This code does not check out: a character is mistyped, or two are swapped.</source>
        <translation>Este código não confere: um caractere foi digitado errado ou dois estão trocados.</translation>
    </message>
    <message>
        <source>This code holds numbers that no board deals.</source>
        <translation>Este código tem números que nenhum tabuleiro distribui.</translation>
    </message>
    <message>
        <source>This code&apos;s target, %1, is out of range.</source>
        <translation>O alvo deste código, %1, está fora do intervalo.</translation>
    </message>
    <message>
        <source>This is not a game code.</source>
        <translation>Isto não é um código do jogo.</translation>
    </message>
    <message>
        <source>Play a code</source>
        <translation>Jogar um código</translation>
    </message>
    <message>
        <source>Type the game code of a round, and play the same six numbers and target:</source>
        <translation>Digite o código do jogo de uma rodada e jogue os mesmos seis números com o mesmo alvo:</translation>
    </message>
    <message>
        <source>game code</source>
        <translation>código do jogo</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>Plays the round of the code typed</extracomment>
        <translation>Jogar</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra esta ajuda e sai.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostra a versão e sai.</translation>
    </message>
    <message>
        <source>unexpected argument: %1</source>
        <translation>argumento inesperado: %1</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <extracomment>A command-line option given more than once; %1 is its name (&quot;--code&quot;)</extracomment>
        <translation>%1 foi informado duas vezes</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>A game in progress: six numbers chosen, target 250, the clock at 5</source>
        <extracomment>The store page</extracomment>
        <translation>Um jogo em andamento: seis números escolhidos, alvo 250, o relógio em 5</translation>
    </message>
    <message>
        <source>Numbers Puzzle</source>
        <extracomment>The menu entry</extracomment>
        <translation>Quebra-cabeça numérico</translation>
    </message>
    <message>
        <source>Reach a target number from six tiles before the clock runs out</source>
        <extracomment>The menu entry and the store page</extracomment>
        <translation>Chegue a um número-alvo com seis peças antes que o tempo acabe</translation>
    </message>
    <message>
        <source>Tarrowin</source>
        <extracomment>The menu entry and the store page</extracomment>
        <translation>Tarrowin</translation>
    </message>
    <message>
        <source>Tarrowin is a numbers puzzle against the clock. Pick six face-down tiles from the board: the small ones hold 1 to 10, the large ones 25, 50, 75 and 100. Press START and a target between 101 and 999 is rolled, then a 30-second clock face starts to run, with music that ends with it. Reach the target with addition, subtraction, multiplication and division, using each tile at most once.</source>
        <extracomment>The store page</extracomment>
        <translation>O Tarrowin é um quebra-cabeça numérico contra o relógio. Escolha seis peças viradas para baixo no tabuleiro: as pequenas vão de 1 a 10, as grandes são 25, 50, 75 e 100. Pressione INICIAR e um alvo entre 101 e 999 é sorteado; então um relógio de 30 segundos começa a correr, com uma música que termina junto com ele. Chegue ao alvo com adição, subtração, multiplicação e divisão, usando cada peça no máximo uma vez.</translation>
    </message>
    <message>
        <source>The game offers:</source>
        <extracomment>The store page</extracomment>
        <translation>O jogo oferece:</translation>
    </message>
    <message>
        <source>When the time is up, the game shows every answer its search finds for the round, and how many combinations it tried. Play again deals a new board.</source>
        <extracomment>The store page</extracomment>
        <translation>Quando o tempo acaba, o jogo mostra cada solução que a sua busca encontra para a rodada e quantas combinações examinou. Nova rodada distribui um novo tabuleiro.</translation>
    </message>
    <message>
        <source>a manual setup: play your own six numbers and target</source>
        <extracomment>The store page</extracomment>
        <translation>um jogo personalizado: jogue com seus próprios seis números e seu próprio alvo</translation>
    </message>
    <message>
        <source>arithmetic</source>
        <extracomment>The store page</extracomment>
        <translation>aritmética</translation>
    </message>
    <message>
        <source>numbers</source>
        <extracomment>The store page</extracomment>
        <translation>números</translation>
    </message>
    <message>
        <source>numbers;arithmetic;maths;math;puzzle;target;clock;</source>
        <extracomment>Words that find the game in the menu&apos;s search, each ended by &quot;;&quot;</extracomment>
        <translation>números;aritmética;cálculo;matemática;quebra-cabeça;alvo;relógio;</translation>
    </message>
    <message>
        <source>puzzle</source>
        <extracomment>The store page</extracomment>
        <translation>quebra-cabeça</translation>
    </message>
    <message>
        <source>settings for the lowest and highest target, the speed of the clock, the seconds on the clock face and the sound</source>
        <extracomment>The store page</extracomment>
        <translation>configurações para o alvo mínimo e máximo, a velocidade do relógio, os segundos no mostrador e o som</translation>
    </message>
    <message>
        <source>target</source>
        <extracomment>The store page</extracomment>
        <translation>alvo</translation>
    </message>
    <message>
        <source>tarrowin-solve, a command-line solver that lists every answer for six numbers and a target, runs a complete search on request and counts how many games each search solves</source>
        <extracomment>The store page</extracomment>
        <translation>tarrowin-solve, um solucionador de linha de comando que lista cada solução para seis números e um alvo, executa sob demanda uma busca completa e conta quantos jogos cada busca resolve</translation>
    </message>
</context>
<context>
    <name>Difficulty</name>
    <message>
        <source>gentle</source>
        <extracomment>The easiest of the five steps of difficulty, as a word on its own</extracomment>
        <translation>tranquilo</translation>
    </message>
    <message>
        <source>fair</source>
        <extracomment>The second of the five steps of difficulty</extracomment>
        <translation>razoável</translation>
    </message>
    <message>
        <source>tricky</source>
        <extracomment>The middle step of difficulty</extracomment>
        <translation>traiçoeiro</translation>
    </message>
    <message>
        <source>hard</source>
        <extracomment>The fourth of the five steps of difficulty</extracomment>
        <translation>difícil</translation>
    </message>
    <message>
        <source>fiendish</source>
        <extracomment>The hardest of the five steps of difficulty</extracomment>
        <translation>diabólico</translation>
    </message>
    <message>
        <source>Difficulty: %1, harder than %2 % of all games.</source>
        <extracomment>%1: the game&apos;s step of difficulty (tricky); %2: the share of all games that are easier, in per cent</extracomment>
        <translation>Dificuldade: %1, mais difícil que %2% de todos os jogos.</translation>
    </message>
    <message>
        <source>Gentle</source>
        <extracomment>The easiest of the five steps of difficulty</extracomment>
        <translation>Tranquilo</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Razoável</translation>
    </message>
    <message>
        <source>Tricky</source>
        <translation>Traiçoeiro</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>Fiendish</source>
        <extracomment>The hardest of the five steps of difficulty</extracomment>
        <translation>Diabólico</translation>
    </message>
    <message>
        <source>harder than %1 % of all games</source>
        <extracomment>%1: a percentage, 1 to 99</extracomment>
        <translation>mais difícil que %1% de todos os jogos</translation>
    </message>
    <message>
        <source>among the easiest of all games</source>
        <extracomment>Said of a game that no game is easier than</extracomment>
        <translation>entre os jogos mais fáceis</translation>
    </message>
    <message>
        <source>Difficulty: %1, among the easiest of all games.</source>
        <extracomment>%1: the game&apos;s step of difficulty (gentle), of a game that no game is easier than</extracomment>
        <translation>Dificuldade: %1, entre os jogos mais fáceis.</translation>
    </message>
</context>
<context>
    <name>DisplayWatch</name>
    <message>
        <source>no display could be opened: neither DISPLAY nor WAYLAND_DISPLAY is set. Start the game from a desktop session, or under a virtual X server (xvfb-run).</source>
        <translation>não foi possível abrir uma tela: nem DISPLAY nem WAYLAND_DISPLAY estão definidas. Inicie o jogo a partir de uma sessão de desktop ou sob um servidor X virtual (xvfb-run).</translation>
    </message>
    <message>
        <source>no display could be opened: DISPLAY is not set.</source>
        <translation>não foi possível abrir uma tela: DISPLAY não está definida.</translation>
    </message>
    <message>
        <source>no display could be opened: no X server answers at DISPLAY=&quot;%1&quot;.</source>
        <translation>não foi possível abrir uma tela: nenhum servidor X responde em DISPLAY=&quot;%1&quot;.</translation>
    </message>
    <message>
        <source>no display could be opened: no Wayland compositor answers at WAYLAND_DISPLAY=&quot;%1&quot;.</source>
        <translation>não foi possível abrir uma tela: nenhum compositor Wayland responde em WAYLAND_DISPLAY=&quot;%1&quot;.</translation>
    </message>
    <message>
        <source>no display could be opened with the window system platform &quot;%1&quot; (QT_QPA_PLATFORM).</source>
        <translation>não foi possível abrir uma tela com a plataforma de janelas “%1” (QT_QPA_PLATFORM).</translation>
    </message>
</context>
<context>
    <name>FormText</name>
    <message>
        <source> Difficulty </source>
        <extracomment>The caption of settingfrm.json LightTab1</extracomment>
        <translation> Dificuldade </translation>
    </message>
    <message>
        <source> General </source>
        <extracomment>The caption of settingfrm.json LightTab1</extracomment>
        <translation> Geral </translation>
    </message>
    <message>
        <source> Timing </source>
        <extracomment>The caption of settingfrm.json LightTab1</extracomment>
        <translation> Tempo </translation>
    </message>
    <message>
        <source>Apply</source>
        <extracomment>The caption of settingfrm.json ButtonEx1(2)</extracomment>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The caption of settingfrm.json ButtonEx1(0)</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Continue</source>
        <extracomment>The caption of eulafrm.json cmd1</extracomment>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The caption of aboutfrm.json ButtonEx1, settingfrm.json ButtonEx1(1)</extracomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>GameCommandLine</name>
    <message>
        <source>Tarrowin, a numbers puzzle: reach the target from six tiles before the clock runs out.
Takes no arguments besides the options below.</source>
        <extracomment>tarrowin --help: the lines under the usage line</extracomment>
        <translation>Tarrowin, um quebra-cabeça numérico: chegue ao alvo com seis peças antes que o tempo acabe.
Não aceita argumentos além das opções abaixo.</translation>
    </message>
    <message>
        <source>Start with the round of a game code (TW-...), as &quot;Play a code&quot; does.</source>
        <extracomment>tarrowin --help: what --code does; &quot;Play a code&quot; is the menu entry</extracomment>
        <translation>Começa com a rodada de um código do jogo (TW-...), como “Jogar um código”.</translation>
    </message>
    <message>
        <source>CODE</source>
        <extracomment>tarrowin --help: what follows --code, in capitals</extracomment>
        <translation>CÓDIGO</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Menu entries: each a single word or two, with the access key after &quot;&amp;&quot;</extracomment>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Setting</source>
        <translation>Co&amp;nfigurações</translation>
    </message>
    <message>
        <source>&amp;Manual setup</source>
        <translation>Jogo pe&amp;rsonalizado</translation>
    </message>
    <message>
        <source>To&amp;day&apos;s game</source>
        <translation>Jogo do &amp;dia</translation>
    </message>
    <message>
        <source>Play a &amp;code...</source>
        <translation>Jogar um &amp;código…</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>S&amp;obre</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>&amp;Estatísticas</translation>
    </message>
    <message>
        <source>START / STOP / PLAY AGAIN</source>
        <extracomment>The key that presses the big button, named by its three captions</extracomment>
        <translation>INICIAR / PARAR / NOVA RODADA</translation>
    </message>
    <message>
        <source>Show Answer(s) / Stop Search</source>
        <extracomment>The key that presses the answer button, named by its two captions</extracomment>
        <translation>Mostrar soluções / Parar busca</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nova rodada</translation>
    </message>
    <message>
        <source>Pick a small number</source>
        <translation>Pegar um número pequeno</translation>
    </message>
    <message>
        <source>Pick a large number</source>
        <translation>Pegar um número grande</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>Undo the last step</source>
        <extracomment>The key that takes back the working&apos;s last step</extracomment>
        <translation>Desfazer o último passo</translation>
    </message>
</context>
<context>
    <name>ManualSetupDialog</name>
    <message>
        <source>Manual Overide</source>
        <extracomment>The manual setup&apos;s title: the player&apos;s own numbers and target replace the deal</extracomment>
        <translation>Jogo personalizado</translation>
    </message>
    <message>
        <source>Select 6 numbers to use: </source>
        <translation>Escolha 6 números: </translation>
    </message>
    <message>
        <source>Enter the Target (between 101 and 999):</source>
        <translation>Digite o alvo (de 101 a 999):</translation>
    </message>
    <message>
        <source>Find Answers</source>
        <translation>Buscar soluções</translation>
    </message>
    <message>
        <source>The target must be more than 101</source>
        <translation>O alvo deve ser pelo menos 101</translation>
    </message>
    <message>
        <source>Invalid Target.</source>
        <translation>Alvo inválido.</translation>
    </message>
    <message>
        <source>You must choose 6 numbers to use.</source>
        <translation>Você precisa escolher 6 números.</translation>
    </message>
    <message>
        <source>More numbers required</source>
        <translation>Faltam números</translation>
    </message>
</context>
<context>
    <name>PointsChart</name>
    <message>
        <source>No rounds recorded yet</source>
        <translation>Nenhuma rodada registrada ainda</translation>
    </message>
    <message>
        <source>moving average</source>
        <extracomment>The chart&apos;s legend: the line of the average of the last rounds</extracomment>
        <translation>média móvel</translation>
    </message>
    <message>
        <source>points</source>
        <extracomment>The chart&apos;s legend: the dots of each round&apos;s points</extracomment>
        <translation>pontos</translation>
    </message>
</context>
<context>
    <name>RoundHistoryModel</name>
    <message>
        <source>…</source>
        <extracomment>A round&apos;s difficulty that is still being worked out</extracomment>
        <translation>…</translation>
    </message>
    <message>
        <source>Dealt</source>
        <extracomment>A round of six tiles picked off a dealt board</extracomment>
        <translation>Distribuída</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>Jogo personalizado</translation>
    </message>
    <message>
        <source>Daily game</source>
        <extracomment>A round of the daily game (of its day, not always today)</extracomment>
        <translation>Jogo do dia</translation>
    </message>
    <message>
        <source>Game code</source>
        <extracomment>A round played from a game code</extracomment>
        <translation>Código do jogo</translation>
    </message>
    <message>
        <source>%1 (practice)</source>
        <extracomment>%1: the kind of round, such as Daily game</extracomment>
        <translation>%1 (treino)</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>sem resposta</translation>
    </message>
    <message>
        <source>being worked out</source>
        <translation>em cálculo</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>desconhecida</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>%1: the step of difficulty, such as Tricky; %2: harder than 47 % of all games</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>no code</source>
        <translation>sem código</translation>
    </message>
    <message>
        <source>Played</source>
        <extracomment>The column of the date and time a round was played</extracomment>
        <translation>Jogada</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Números</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Alvo</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Sua resposta</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Dificuldade</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Round</source>
        <extracomment>The column of the kind of round: dealt, daily game, game code, manual setup</extracomment>
        <translation>Rodada</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Target Number Properties:</source>
        <translation>Intervalo do alvo:</translation>
    </message>
    <message>
        <source>Lowest Value:</source>
        <translation>Mínimo:</translation>
    </message>
    <message>
        <source>Highest Value:</source>
        <translation>Máximo:</translation>
    </message>
    <message>
        <source>Only targets that can be reached</source>
        <translation>Só alvos alcançáveis</translation>
    </message>
    <message>
        <source>…by the game&apos;s own search</source>
        <extracomment>Goes on from &quot;Only targets that can be reached&quot;, the box above it</extracomment>
        <translation>…que o próprio jogo encontra</translation>
    </message>
    <message>
        <source>Time allowed:</source>
        <translation>Tempo limite:</translation>
    </message>
    <message>
        <source>Show Tarrowin Seconds </source>
        <extracomment>The seconds on the clock face. The text stands left of its box</extracomment>
        <translation>Mostrar segundos </translation>
    </message>
    <message>
        <source>Turn off sounds:</source>
        <extracomment>The text stands left of its box</extracomment>
        <translation>Sem som:</translation>
    </message>
    <message>
        <source>Please note that the Tarrowin music will only be audible during the last 30 seconds of the Tarrowin.</source>
        <translation>Observação: a música do Tarrowin só pode ser ouvida nos últimos 30 segundos da rodada.</translation>
    </message>
    <message>
        <source>Adjust the clock to synchronize with the music. Use the slider to slow down or quicken the clock.</source>
        <translation>Ajuste o relógio à música. Com o controle deslizante, o relógio fica mais lento ou mais rápido.</translation>
    </message>
    <message>
        <source>The Lowest value must be less than the Highest value.</source>
        <translation>O valor mínimo não pode ser maior que o máximo.</translation>
    </message>
    <message>
        <source>Invalid values.</source>
        <translation>Valores inválidos.</translation>
    </message>
    <message>
        <source>Difficulty of the targets:</source>
        <translation>Dificuldade dos alvos:</translation>
    </message>
    <message>
        <source>Any difficulty</source>
        <extracomment>The first entry of the list of difficulties: the roll ends on any target</extracomment>
        <translation>Qualquer dificuldade</translation>
    </message>
</context>
<context>
    <name>ShareText</name>
    <message>
        <source>Tarrowin %1 (practice)</source>
        <extracomment>%1: the day of the daily game, 2026-12-15, played again for practice</extracomment>
        <translation>Tarrowin %1 (treino)</translation>
    </message>
    <message>
        <source>Tarrowin %1</source>
        <extracomment>%1: the day of the daily game, 2026-12-15</extracomment>
        <translation>Tarrowin %1</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>sem resposta</translation>
    </message>
    <message numerus="yes">
        <source>%n point(s) (exact)</source>
        <translation>
            <numerusform>%n ponto (exato)</numerusform>
            <numerusform>%n pontos (exato)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n point(s) (%1 away)</source>
        <extracomment>%1: how far the answer was from the target</extracomment>
        <translation>
            <numerusform>%n ponto (%1 de diferença)</numerusform>
            <numerusform>%n pontos (%1 de diferença)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 in %3 s — %4</source>
        <extracomment>The shared line: %1 the game and day, %2 the points, %3 the seconds taken, %4 the game code</extracomment>
        <translation>%1: %2 em %3 s — %4</translation>
    </message>
    <message>
        <source>Tarrowin %1 (%2, practice)</source>
        <extracomment>%1: the day of the daily game, 2026-12-15, played again for practice; %2: its difficulty (tricky)</extracomment>
        <translation>Tarrowin %1 (%2, treino)</translation>
    </message>
    <message>
        <source>Tarrowin %1 (%2)</source>
        <extracomment>%1: the day of the daily game, 2026-12-15; %2: its difficulty (tricky)</extracomment>
        <translation>Tarrowin %1 (%2)</translation>
    </message>
</context>
<context>
    <name>SolveCommand</name>
    <message>
        <source>Usage: tarrowin-solve N1 N2 N3 N4 N5 N6 TARGET
       tarrowin-solve &lt; GAMES
       tarrowin-solve --full N1 N2 N3 N4 N5 N6 TARGET
       tarrowin-solve --full &lt; GAMES
       tarrowin-solve --check ANSWER [--full] N1 N2 N3 N4 N5 N6 TARGET
       tarrowin-solve [--full] [--check ANSWER] --code CODE
       tarrowin-solve --rate N1 N2 N3 N4 N5 N6 TARGET
       tarrowin-solve --rate &lt; GAMES
       tarrowin-solve --rate --code CODE
       tarrowin-solve --daily [YYYY-MM-DD]
       tarrowin-solve --census [-j N] [--csv FILE] [--large N]
       tarrowin-solve --stats FILE

Lists every answer the game&apos;s search finds for six numbers and a target,
in the order found, followed by the search&apos;s two-line report.
Numbers are whole numbers from 1 to 9999, the target from 1 to 2147483647.

Without arguments, reads one game per line from standard input (six numbers
and the target, separated by blanks) and prints each game&apos;s answers and
report followed by an empty line. Blank lines and lines starting with &apos;#&apos;
are skipped; a line that is not a game is reported on standard error and
skipped, and the exit status is then 1.

--full runs the complete search: every distinct answer with any subset of
the numbers, fewest numbers first, then a line with their count; when no
answer reaches the target, the nearest value (both when one below and one
above are equally near) with an expression for it.

--check checks a player&apos;s answer, such as &quot;(25+2)x8&quot;, and prints its
value, its distance from the target and its points; a rule it breaks is
printed on standard error with its place, and the exit status is then 1.
With --full, also prints what the complete search can do for the game.

--rate says how hard the game is, from the complete search: whether the
target can be reached, the nearest value (the target itself when it can),
the fewest numbers an answer needs, the number of distinct answers, the
difficulty from 1 to 5 (gentle, fair, tricky, hard, fiendish) and the share
of all games it is harder than; one line each.

--code takes the game from a game code such as TW-W4WD3Z (case, blanks and
dashes do not matter) instead of six numbers and a target: prints the
numbers and the target, then goes on as with them.

--daily prints the date, numbers, target and code of that day&apos;s daily game
(the same for every player on the same UTC date); of today&apos;s without a date.

--census counts, for every board (six tiles from 1 to 10 twice and 25, 50,
75, 100 once) and every target from 101 to 999, which games the game&apos;s
search and the complete search solve, by number of large tiles.
  -j N        use N threads (default: one per processor)
  --csv FILE  also write the counts of every board to FILE
  --large N   only the boards with N large tiles (0 to 4)

--stats prints the statistics of a rounds file (the game keeps its own in
~/.local/share/tarrowin/rounds.jsonl), as its statistics window shows them.
</source>
        <extracomment>tarrowin-solve --help. Translate the words, keep the command lines and options (--full, N1, TARGET, GAMES, YYYY-MM-DD, ...) and the names of the difficulties (gentle, fair, tricky, hard, fiendish, which the output prints in English) as they are, and keep the lines within 80 characters</extracomment>
        <translation>Uso: tarrowin-solve N1 N2 N3 N4 N5 N6 TARGET
     tarrowin-solve &lt; GAMES
     tarrowin-solve --full N1 N2 N3 N4 N5 N6 TARGET
     tarrowin-solve --full &lt; GAMES
     tarrowin-solve --check ANSWER [--full] N1 N2 N3 N4 N5 N6 TARGET
     tarrowin-solve [--full] [--check ANSWER] --code CODE
     tarrowin-solve --rate N1 N2 N3 N4 N5 N6 TARGET
     tarrowin-solve --rate &lt; GAMES
     tarrowin-solve --rate --code CODE
     tarrowin-solve --daily [YYYY-MM-DD]
     tarrowin-solve --census [-j N] [--csv FILE] [--large N]
     tarrowin-solve --stats FILE

Lista cada solução que a busca do jogo encontra para seis números e um
alvo, na ordem em que as encontra, seguidas do relatório da busca em duas
linhas. Os números são inteiros de 1 a 9999, o alvo de 1 a 2147483647.

Sem argumentos, lê um jogo por linha da entrada padrão (seis números e o
alvo, separados por espaços) e mostra para cada jogo as soluções e o
relatório, seguidos de uma linha vazia. Linhas vazias e linhas que começam
com “#” são ignoradas; uma linha que não é um jogo é informada na saída de
erro e ignorada, e o código de saída passa a ser 1.

--full executa a busca completa: cada solução distinta com qualquer
subconjunto dos números, primeiro as que usam menos números, depois uma
linha com a quantidade delas; quando nenhuma solução chega ao alvo, o valor
mais próximo (os dois, quando um abaixo e um acima estão igualmente perto)
com uma expressão para ele.

--check verifica a resposta de um jogador, como &quot;(25+2)x8&quot;, e mostra o seu
valor, a sua diferença para o alvo e os seus pontos; uma regra violada é
informada na saída de erro com a sua posição, e o código de saída passa a
ser 1. Com --full, mostra também o que a busca completa consegue para o
jogo.

--rate diz quão difícil é o jogo, segundo a busca completa: se o alvo
pode ser alcançado, o valor mais próximo (o próprio alvo quando pode), o
menor número de números de que uma solução precisa, o número de soluções
distintas, a dificuldade de 1 a 5 (gentle, fair, tricky, hard, fiendish)
e a parcela de todos os jogos mais fáceis; uma linha cada.

--code pega o jogo de um código do jogo como TW-W4WD3Z (maiúsculas, espaços
e traços não importam) em vez de seis números e um alvo: mostra os números
e o alvo e depois continua como com eles.

--daily mostra a data, os números, o alvo e o código do jogo do dia dessa
data (o mesmo para todos os jogadores na mesma data UTC); sem data, o de
hoje.

--census conta, para cada tabuleiro (seis peças entre 1 e 10 duas vezes e
25, 50, 75, 100 uma vez) e cada alvo de 101 a 999, quais jogos a busca do
jogo e a busca completa resolvem, por número de peças grandes.
  -j N        usa N threads (padrão: uma por processador)
  --csv FILE  também grava as contagens de cada tabuleiro em FILE
  --large N   só os tabuleiros com N peças grandes (0 a 4)

--stats mostra as estatísticas de um arquivo de rodadas (o jogo mantém o
seu em ~/.local/share/tarrowin/rounds.jsonl), como a janela de estatísticas
as mostra.
</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 é uma pasta, não um arquivo.</translation>
    </message>
    <message>
        <source>%1 is a named pipe, not a file.</source>
        <translation>%1 é um pipe nomeado, não um arquivo.</translation>
    </message>
    <message>
        <source>%1 is a device, not a file.</source>
        <translation>%1 é um dispositivo, não um arquivo.</translation>
    </message>
    <message>
        <source>%1 is a socket, not a file.</source>
        <translation>%1 é um socket, não um arquivo.</translation>
    </message>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 não é um arquivo.</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB.</source>
        <extracomment>%2: the largest record read, in megabytes (4)</extracomment>
        <translation>%1 tem mais de %2&#xa0;MB.</translation>
    </message>
    <message>
        <source>The symbolic links of %1 go round in circles.</source>
        <translation>Os links simbólicos de %1 formam um ciclo.</translation>
    </message>
    <message>
        <source>A symbolic link of %1 changed while it was read.</source>
        <translation>Um link simbólico de %1 mudou durante a leitura.</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be used.</source>
        <extracomment>%1: the lock file beside the record, which keeps two games from writing at once</extracomment>
        <translation>O arquivo de trava %1 não pode ser usado.</translation>
    </message>
    <message>
        <source>Every name for a backup of %1 is taken; try again in a moment.</source>
        <translation>Todos os nomes para uma cópia de segurança de %1 estão ocupados; tente de novo daqui a pouco.</translation>
    </message>
    <message>
        <source>You are not allowed to move %1.</source>
        <translation>Você não tem permissão para mover %1.</translation>
    </message>
    <message>
        <source>You are not allowed to read %1.</source>
        <translation>Você não tem permissão para ler %1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1: a file; %2: the system&apos;s own words for what went wrong</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The statistics cannot be read.</source>
        <translation>Não é possível ler as estatísticas.</translation>
    </message>
    <message>
        <source>The statistics were not reset.</source>
        <translation>As estatísticas não foram zeradas.</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Rodadas</translation>
    </message>
    <message>
        <source>Daily games</source>
        <translation>Jogos do dia</translation>
    </message>
    <message>
        <source>Not counted</source>
        <translation>Não contam</translation>
    </message>
    <message>
        <source>&amp;Reset statistics...</source>
        <translation>&amp;Zerar estatísticas…</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>A figure&apos;s name before its value</extracomment>
        <translation>%1:</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of the record hold no round; they are kept but not counted.</source>
        <translation>
            <numerusform>%n linha do registro não contém nenhuma rodada; ela é mantida, mas não conta.</numerusform>
            <numerusform>%n linhas do registro não contêm nenhuma rodada; elas são mantidas, mas não contam.</numerusform>
        </translation>
    </message>
    <message>
        <source>Points per round</source>
        <translation>Pontos por rodada</translation>
    </message>
    <message numerus="yes">
        <source>Points per round over the last %n round(s), with their average over %1 rounds</source>
        <extracomment>%1: how many rounds the moving average takes, 10</extracomment>
        <translation>
            <numerusform>Pontos da última rodada, com a média de %1 rodadas</numerusform>
            <numerusform>Pontos por rodada nas últimas %n rodadas, com a média de %1 rodadas</numerusform>
        </translation>
    </message>
    <message>
        <source>No rounds yet.</source>
        <translation>Nenhuma rodada ainda.</translation>
    </message>
    <message numerus="yes">
        <source>Latest round: %1 points; average over the last %n rounds: %2.</source>
        <extracomment>%1: the points of the latest round; %2: the moving average, with two decimals; the rounds it takes</extracomment>
        <translation>
            <numerusform>Pontos da última rodada: %1; média da última rodada: %2.</numerusform>
            <numerusform>Pontos da última rodada: %1; média das últimas %n rodadas: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>-</source>
        <extracomment>The value of an average of nothing (no rounds yet)</extracomment>
        <translation>–</translation>
    </message>
    <message>
        <source>Rounds played</source>
        <translation>Rodadas jogadas</translation>
    </message>
    <message>
        <source>Exact answers</source>
        <translation>Respostas exatas</translation>
    </message>
    <message>
        <source>Total points</source>
        <translation>Total de pontos</translation>
    </message>
    <message>
        <source>Average points</source>
        <translation>Média de pontos</translation>
    </message>
    <message>
        <source>Average distance</source>
        <translation>Diferença média</translation>
    </message>
    <message>
        <source>Best streak of exact answers</source>
        <translation>Melhor sequência de respostas exatas</translation>
    </message>
    <message>
        <source>Current streak of exact answers</source>
        <translation>Sequência atual de respostas exatas</translation>
    </message>
    <message>
        <source>Manual setups</source>
        <translation>Jogos personalizados</translation>
    </message>
    <message>
        <source>Practice rounds</source>
        <translation>Rodadas de treino</translation>
    </message>
    <message>
        <source>Days played</source>
        <translation>Dias jogados</translation>
    </message>
    <message>
        <source>Days in a row</source>
        <translation>Dias seguidos</translation>
    </message>
    <message>
        <source>Longest run of days</source>
        <translation>Maior sequência de dias</translation>
    </message>
    <message>
        <source>Reset statistics</source>
        <translation>Zerar estatísticas</translation>
    </message>
    <message>
        <source>Start the statistics afresh?

The record of your rounds is kept as a backup beside it:
%1</source>
        <extracomment>%1: the file of the record of rounds</extracomment>
        <translation>Recomeçar as estatísticas do zero?

O registro das suas rodadas é mantido como cópia de segurança na mesma pasta:
%1</translation>
    </message>
    <message>
        <source>The old record was kept as %1.</source>
        <extracomment>%1: the file the old record of rounds was moved to</extracomment>
        <translation>O registro antigo foi mantido como %1.</translation>
    </message>
    <message>
        <source>The last round played was not kept, so it is not counted here: %1</source>
        <extracomment>%1: why the last round played could not be written to the record of rounds</extracomment>
        <translation>A última rodada jogada não foi guardada, por isso não conta aqui: %1</translation>
    </message>
    <message>
        <source>You are not allowed to write %1.</source>
        <translation>Você não tem permissão para escrever %1.</translation>
    </message>
    <message>
        <source>%1 is on a file system that can only be read.</source>
        <translation>%1 está em um sistema de arquivos somente leitura.</translation>
    </message>
    <message>
        <source>There is no room left for %1.</source>
        <translation>Não há mais espaço para %1.</translation>
    </message>
    <message>
        <source>&amp;Figures</source>
        <translation>&amp;Dados</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Histórico</translation>
    </message>
    <message>
        <source>By difficulty</source>
        <translation>Por dificuldade</translation>
    </message>
    <message>
        <source>History of rounds</source>
        <translation>Histórico de rodadas</translation>
    </message>
    <message>
        <source>&amp;Play this round again</source>
        <translation>&amp;Jogar esta rodada de novo</translation>
    </message>
    <message>
        <source>…</source>
        <extracomment>A figure still being worked out</extracomment>
        <translation>…</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <extracomment>%1: a step of difficulty; %2: a figure&apos;s name, such as Rounds played; %3: its value</extracomment>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>The record does not hold this round&apos;s game code, so it cannot be played again.</source>
        <translation>O registro não guarda o código do jogo desta rodada, então ela não pode ser jogada de novo.</translation>
    </message>
    <message>
        <source>A round cannot start while the target rolls or the search runs; try again when it has ended.</source>
        <translation>Nenhuma rodada pode começar enquanto o alvo é sorteado ou a busca está em andamento; tente de novo quando terminar.</translation>
    </message>
</context>
<context>
    <name>TargetAndClock</name>
    <message>
        <source>clock</source>
        <translation>relógio</translation>
    </message>
    <message>
        <source>target: rolling</source>
        <translation>alvo: em sorteio</translation>
    </message>
    <message>
        <source>target: %1</source>
        <translation>alvo: %1</translation>
    </message>
    <message>
        <source>target: not rolled yet</source>
        <translation>alvo: ainda não sorteado</translation>
    </message>
    <message>
        <source>number %1: empty</source>
        <extracomment>What a screen reader says of an empty slot; %1: its place, 1 to 6</extracomment>
        <translation>número %1: vazio</translation>
    </message>
    <message>
        <source>number %1: %2, used</source>
        <extracomment>What a screen reader says of a slot whose number is in the answer; %1: its place, %2: its number</extracomment>
        <translation>número %1: %2, usado</translation>
    </message>
    <message>
        <source>number %1: %2</source>
        <extracomment>What a screen reader says of a slot; %1: its place, 1 to 6, %2: its number</extracomment>
        <translation>número %1: %2</translation>
    </message>
    <message>
        <source>clock: time is up</source>
        <translation>relógio: o tempo acabou</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n seconds</source>
        <extracomment>The clock&apos;s description for a screen reader: %1 seconds have gone of the time allowed</extracomment>
        <translation>
            <numerusform>%1 de %n segundo</numerusform>
            <numerusform>%1 de %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>number %1: %2, chosen</source>
        <extracomment>What a screen reader says of a slot chosen for the working&apos;s next step; %1: its place, %2: its number</extracomment>
        <translation>número %1: %2, escolhido</translation>
    </message>
</context>
<context>
    <name>TileBoard</name>
    <message>
        <source>small number tile, row %1, place %2</source>
        <extracomment>What a screen reader says of a tile of the first two rows (1 to 10)</extracomment>
        <translation>peça pequena, fileira %1, posição %2</translation>
    </message>
    <message>
        <source>large number tile, row %1, place %2</source>
        <extracomment>What a screen reader says of a tile of the last row (25, 50, 75 and 100)</extracomment>
        <translation>peça grande, fileira %1, posição %2</translation>
    </message>
    <message>
        <source>START</source>
        <extracomment>The big button: the target rolls and the clock starts. In capitals, as the game shows it</extracomment>
        <translation>INICIAR</translation>
    </message>
    <message>
        <source>STOP</source>
        <extracomment>The big button: the clock stops</extracomment>
        <translation>PARAR</translation>
    </message>
    <message>
        <source>PLAY AGAIN</source>
        <extracomment>The big button: a new board is dealt</extracomment>
        <translation>NOVA RODADA</translation>
    </message>
    <message>
        <source>Select 6 numbers from below. The first 2 rows contain the numbers 1 to 10, the last row contains the numbers 25, 50, 75 and 100.</source>
        <translation>Escolha abaixo 6 números. As 2 primeiras fileiras têm os números de 1 a 10; a última fileira, os números 25, 50, 75 e 100.</translation>
    </message>
</context>
<context>
    <name>WorkingSteps</name>
    <message>
        <source>%1, the result of %2, used</source>
        <extracomment>A step&apos;s line for a screen reader: %1 its result, %2 the step (&quot;100 × 8&quot;)</extracomment>
        <translation>%1, o resultado de %2, usado</translation>
    </message>
    <message>
        <source>%1, the result of %2, chosen</source>
        <translation>%1, o resultado de %2, escolhido</translation>
    </message>
    <message>
        <source>%1, the result of %2, unused</source>
        <translation>%1, o resultado de %2, livre</translation>
    </message>
    <message>
        <source>best possible: %1</source>
        <extracomment>What a screen reader calls the best possible&apos;s steps beside the player&apos;s</extracomment>
        <translation>melhor resultado possível: %1</translation>
    </message>
</context>
</TS>
