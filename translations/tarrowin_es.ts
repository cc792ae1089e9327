<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <extracomment>The window&apos;s title; the menu entry opens it</extracomment>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Version %1.%2</source>
        <extracomment>%1.%2: the version&apos;s two numbers, 3.14</extracomment>
        <translation>Versión %1.%2</translation>
    </message>
    <message>
        <source>Email The Author: %1</source>
        <extracomment>A link that writes a mail to the author; %1: the author&apos;s name</extracomment>
        <translation>Escribir al autor: %1</translation>
    </message>
    <message>
        <source>%1 Web Site:</source>
        <extracomment>Above the link to the maker&apos;s web site; %1: the maker&apos;s name</extracomment>
        <translation>Sitio web de %1:</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL. A numbers game against the clock.</source>
        <translation>Software libre bajo la licencia GNU GPL. Un juego de números contra el reloj.</translation>
    </message>
</context>
<context>
    <name>AgreementDialog</name>
    <message>
        <source>End User License Agreement</source>
        <translation>Contrato de licencia de usuario final</translation>
    </message>
    <message>
        <source>This program is free software under the GNU General Public License. Please read the summary of your rights below before you go on.</source>
        <translation>Este programa es software libre bajo la licencia GNU GPL. Lee el resumen de tus derechos más abajo antes de continuar.</translation>
    </message>
    <message>
        <source>I agree with the terms and conditions of this license above.</source>
        <translation>Acepto los términos y condiciones de la licencia anterior.</translation>
    </message>
    <message>
        <source>I do NOT agree with the terms and conditions of this license.</source>
        <translation>NO acepto los términos y condiciones de esta licencia.</translation>
    </message>
</context>
<context>
    <name>AgreementText</name>
    <message>
        <source>Tarrowin is free software: you may use it, share it and change it freely, under the GNU General Public License, version 3 or (at your choice) any later version.</source>
        <translation>Tarrowin es software libre: puedes usarlo, compartirlo y modificarlo libremente bajo la Licencia Pública General de GNU, versión 3 o (a tu elección) cualquier versión posterior.</translation>
    </message>
    <message>
        <source>This summary of that licence is given to you, the user of Tarrowin, by the author of Tarrowin, who holds its copyright:</source>
        <extracomment>Followed by the author&apos;s name and mail address, on a line of their own</extracomment>
        <translation>Este resumen de la licencia te lo da a ti, usuario de Tarrowin, el autor de Tarrowin, titular de sus derechos de autor:</translation>
    </message>
    <message>
        <source>You may run Tarrowin for any purpose, on as many computers as you like, without charge. You may give copies of it to anybody, for nothing or for a fee, as long as you pass on the same freedoms: the licence goes with every copy, and so does the source code or an offer of it. You may study how Tarrowin works and change it; a changed version that you share comes under the same licence.</source>
        <translation>Puedes ejecutar Tarrowin con cualquier fin, en tantos ordenadores como quieras, sin coste alguno. Puedes dar copias a quien quieras, gratis o a cambio de dinero, siempre que transmitas las mismas libertades: la licencia acompaña a cada copia, y también el código fuente o una oferta de él. Puedes estudiar cómo funciona Tarrowin y modificarlo; una versión modificada que compartas queda bajo la misma licencia.</translation>
    </message>
    <message>
        <source>The full text of the licence, which binds where this summary leaves anything out, is in the file LICENSE that comes with Tarrowin, and at %1.</source>
        <extracomment>%1: the game&apos;s web address</extracomment>
        <translation>El texto completo de la licencia, que prevalece donde este resumen omite algo, está en el archivo LICENSE que acompaña a Tarrowin, y en %1.</translation>
    </message>
    <message>
        <source>Nobody promises that Tarrowin is free of faults or that it suits any particular use.</source>
        <translation>Nadie promete que Tarrowin esté libre de fallos ni que sirva para un uso concreto.</translation>
    </message>
    <message>
        <source>TARROWIN COMES WITH NO WARRANTY, AS FAR AS THE LAW ALLOWS. IT IS GIVEN AS IT IS, AND THE WHOLE RISK OF HOW WELL IT WORKS IS YOURS. NEITHER THE AUTHOR NOR ANYBODY WHO SHARES OR CHANGES TARROWIN IS LIABLE FOR ANY LOSS OR DAMAGE THAT COMES FROM USING IT OR FROM BEING UNABLE TO USE IT.</source>
        <extracomment>In capitals, as warranty disclaimers are written</extracomment>
        <translation>TARROWIN SE OFRECE SIN NINGUNA GARANTÍA, EN LA MEDIDA EN QUE LO PERMITA LA LEY. SE ENTREGA TAL CUAL, Y TODO EL RIESGO EN CUANTO A SU FUNCIONAMIENTO CORRE DE TU CUENTA. NI EL AUTOR NI NADIE QUE COMPARTA O MODIFIQUE TARROWIN RESPONDE DE NINGUNA PÉRDIDA O DAÑO DERIVADOS DE SU USO O DE LA IMPOSIBILIDAD DE USARLO.</translation>
    </message>
    <message>
        <source>Accepting this agreement only says that you have read this summary: the licence asks nothing of you for running Tarrowin.</source>
        <translation>Aceptar este contrato solo indica que has leído este resumen: la licencia no te pide nada por ejecutar Tarrowin.</translation>
    </message>
</context>
<context>
    <name>AnswerEntry</name>
    <message>
        <source>plus</source>
        <translation>más</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>menos</translation>
    </message>
    <message>
        <source>times</source>
        <translation>por</translation>
    </message>
    <message>
        <source>divided by</source>
        <translation>dividido entre</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Tu solución</translation>
    </message>
    <message>
        <source>Your answer: the numbers with + - x / and brackets; Return checks it</source>
        <translation>Tu solución: los números con + - x / y paréntesis; la tecla Intro la comprueba</translation>
    </message>
    <message>
        <source>Check</source>
        <extracomment>The button that checks the player&apos;s answer</extracomment>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>Copiar resultado</translation>
    </message>
    <message>
        <source>Copies today&apos;s result, without the answer, to share</source>
        <translation>Copia el resultado de hoy, sin la solución, para compartirlo</translation>
    </message>
    <message numerus="yes">
        <source>You reached %1 exactly: %n point(s)</source>
        <extracomment>%1: the answer&apos;s value; the points it scores</extracomment>
        <translation>
            <numerusform>Has llegado exactamente a %1: %n&#xa0;punto</numerusform>
            <numerusform>Has llegado exactamente a %1: %n&#xa0;puntos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You reached %1, %2 away: %n point(s)</source>
        <extracomment>%1: the answer&apos;s value; %2: how far it is from the target; the points it scores</extracomment>
        <translation>
            <numerusform>Has llegado a %1, a %2 del objetivo: %n&#xa0;punto</numerusform>
            <numerusform>Has llegado a %1, a %2 del objetivo: %n&#xa0;puntos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (not counted: the clock never ran)</source>
        <extracomment>%1: the result (&quot;You reached ...&quot;), which is not the round&apos;s: STOP came while the target rolled</extracomment>
        <translation>%1 (no cuenta: el reloj no llegó a correr)</translation>
    </message>
    <message>
        <source>%1 (not counted: a manual setup)</source>
        <extracomment>%1: the result, which counts for nothing: the round is a manual setup</extracomment>
        <translation>%1 (no cuenta: partida manual)</translation>
    </message>
    <message>
        <source>%1 (not counted: played before, for practice)</source>
        <extracomment>%1: the result, which counts for nothing: today&apos;s game or the code was played before</extracomment>
        <translation>%1 (no cuenta: partida ya jugada, de práctica)</translation>
    </message>
    <message>
        <source>the answer is empty</source>
        <translation>la solución está vacía</translation>
    </message>
    <message numerus="yes">
        <source>the answer is longer than %n characters</source>
        <translation>
            <numerusform>la solución tiene más de %n carácter</numerusform>
            <numerusform>la solución tiene más de %n caracteres</numerusform>
        </translation>
    </message>
    <message>
        <source>this character is not a number, an operator or a bracket</source>
        <translation>este carácter no es un número, un operador ni un paréntesis</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number, an operator or a bracket</source>
        <extracomment>%1: the character typed</extracomment>
        <translation>«%1» no es un número, un operador ni un paréntesis</translation>
    </message>
    <message>
        <source>%1 is too large to be one of the numbers</source>
        <translation>%1 es demasiado grande para ser uno de los números</translation>
    </message>
    <message>
        <source>a number is missing before %1</source>
        <extracomment>%1: an operator at the start of the answer, as typed</extracomment>
        <translation>falta un número antes de %1</translation>
    </message>
    <message>
        <source>a number is missing after %1</source>
        <extracomment>%1: a number, an operator or a bracket, as typed</extracomment>
        <translation>falta un número después de %1</translation>
    </message>
    <message>
        <source>an operator is missing between %1 and %2</source>
        <extracomment>%1 and %2: numbers or brackets, as typed</extracomment>
        <translation>falta un operador entre %1 y %2</translation>
    </message>
    <message>
        <source>too many closing brackets</source>
        <translation>sobran paréntesis de cierre</translation>
    </message>
    <message numerus="yes">
        <source>%n brackets are not closed</source>
        <translation>
            <numerusform>un paréntesis no está cerrado</numerusform>
            <numerusform>%n paréntesis no están cerrados</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not one of the numbers</source>
        <translation>%1 no es uno de los números</translation>
    </message>
    <message>
        <source>%1 is used more times than it is dealt</source>
        <translation>%1 se usa más veces de las que ha salido</translation>
    </message>
    <message>
        <source>%1 %2 %3 is not a whole number</source>
        <extracomment>A step of the answer: %1 and %3 are numbers, %2 the operator as typed (&quot;75 / 2&quot;)</extracomment>
        <translation>%1 %2 %3 no da un número entero</translation>
    </message>
    <message>
        <source>%1 %2 %3 goes below 1</source>
        <extracomment>A step of the answer: %1 and %3 are numbers, %2 the operator as typed (&quot;3 - 7&quot;)</extracomment>
        <translation>%1 %2 %3 da menos de 1</translation>
    </message>
    <message>
        <source>%1 %2 %3 goes above %4</source>
        <extracomment>A step of the answer: %1 and %3 are numbers, %2 the operator as typed; %4: the largest value a step may reach</extracomment>
        <translation>%1 %2 %3 supera %4</translation>
    </message>
    <message>
        <source>Copied</source>
        <extracomment>The share button, once the result is on the clipboard</extracomment>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>%1 (not counted: the clock had stopped)</source>
        <extracomment>%1: the result of a check after the round&apos;s answer was settled by the clock&apos;s stop</extracomment>
        <translation>%1 (no cuenta: el reloj ya se había parado)</translation>
    </message>
    <message numerus="yes">
        <source>Your answer makes %1 exactly: %n point(s)</source>
        <extracomment>While the clock runs, what the answer typed so far is worth; %1: its value</extracomment>
        <translation>
            <numerusform>Tu solución da exactamente %1: %n&#xa0;punto</numerusform>
            <numerusform>Tu solución da exactamente %1: %n&#xa0;puntos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your answer makes %1, %2 away: %n point(s)</source>
        <extracomment>While the clock runs, what the answer typed so far is worth; %1: its value, %2: how far from the target</extracomment>
        <translation>
            <numerusform>Tu solución da %1, a %2 del objetivo: %n&#xa0;punto</numerusform>
            <numerusform>Tu solución da %1, a %2 del objetivo: %n&#xa0;puntos</numerusform>
        </translation>
    </message>
    <message>
        <source>Time is up: no answer was given.</source>
        <translation>Se acabó el tiempo: no se dio ninguna solución.</translation>
    </message>
    <message>
        <source>The clock was stopped before an answer was given.</source>
        <translation>El reloj se paró antes de que se diera una solución.</translation>
    </message>
    <message>
        <source>Time is up; this answer does not count: %1</source>
        <extracomment>%1: the rule the answer in the entry broke when the time ran out</extracomment>
        <translation>Se acabó el tiempo; esta solución no cuenta: %1</translation>
    </message>
    <message>
        <source>The clock was stopped; this answer does not count: %1</source>
        <extracomment>%1: the rule the answer in the entry broke when the clock was stopped</extracomment>
        <translation>El reloj se paró; esta solución no cuenta: %1</translation>
    </message>
    <message>
        <source>undo the last step (Ctrl+Z)</source>
        <translation>deshacer el último paso (Ctrl+Z)</translation>
    </message>
    <message>
        <source>clear every step</source>
        <translation>borrar todos los pasos</translation>
    </message>
    <message numerus="yes">
        <source>Closest so far: %1, exactly: %n point(s)</source>
        <extracomment>While the clock runs, the working&apos;s value nearest the target, the answer it holds; %1: that value</extracomment>
        <translation>
            <numerusform>Lo más cercano por ahora: exactamente %1: %n&#xa0;punto</numerusform>
            <numerusform>Lo más cercano por ahora: exactamente %1: %n&#xa0;puntos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Closest so far: %1, %2 away: %n point(s)</source>
        <extracomment>While the clock runs, the working&apos;s value nearest the target; %1: the value, %2: how far from the target</extracomment>
        <translation>
            <numerusform>Lo más cercano por ahora: %1, a %2 del objetivo: %n&#xa0;punto</numerusform>
            <numerusform>Lo más cercano por ahora: %1, a %2 del objetivo: %n&#xa0;puntos</numerusform>
        </translation>
    </message>
    <message>
        <source>Not taken: %1</source>
        <extracomment>%1: the rule a step of the working breaks (&quot;7 − 8 goes below 1&quot;); the step is not taken</extracomment>
        <translation>Paso rechazado: %1</translation>
    </message>
    <message>
        <source>New step: %1</source>
        <extracomment>Told to a screen reader as the player&apos;s working gains a step: %1 the step (&quot;100 × 8 = 800&quot;)</extracomment>
        <translation>Nuevo paso: %1</translation>
    </message>
</context>
<context>
    <name>AnswerPanel</name>
    <message>
        <source>Show Answer(s)</source>
        <translation>Ver soluciones</translation>
    </message>
    <message>
        <source>Stop Search</source>
        <translation>Detener búsqueda</translation>
    </message>
    <message>
        <source>Search Finished</source>
        <translation>Búsqueda terminada</translation>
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
            <numerusform>%Ln combinación examinada:</numerusform>
            <numerusform>%Ln combinaciones examinadas:</numerusform>
        </translation>
    </message>
    <message>
        <source>Search Stopped at combination %1</source>
        <translation>Búsqueda detenida en la combinación %1</translation>
    </message>
    <message numerus="yes">
        <source>%n answers found.</source>
        <extracomment>The answers listed, those of an earlier search of the round included</extracomment>
        <translation>
            <numerusform>%Ln solución encontrada.</numerusform>
            <numerusform>%Ln soluciones encontradas.</numerusform>
        </translation>
    </message>
    <message>
        <source>No target from %1 to %2 can be reached with these numbers.</source>
        <translation>Con estos números no se alcanza ningún objetivo de %1 a %2.</translation>
    </message>
    <message>
        <source>Nothing reaches %1</source>
        <translation>No se puede llegar a %1</translation>
    </message>
    <message>
        <source>answers</source>
        <extracomment>What a screen reader calls the list of the game&apos;s answers</extracomment>
        <translation>soluciones</translation>
    </message>
    <message>
        <source>Game code: %1</source>
        <translation>Código de partida: %1</translation>
    </message>
    <message>
        <source>Today&apos;s game. %1</source>
        <extracomment>Before START of today&apos;s game: how hard it is (&quot;Difficulty: tricky, harder than ...&quot;)</extracomment>
        <translation>Partida del día. %1</translation>
    </message>
    <message>
        <source>Your time: %1 s.</source>
        <extracomment>The seconds the round took until its clock stopped</extracomment>
        <translation>Tu tiempo: %1&#xa0;s.</translation>
    </message>
    <message>
        <source>The target can be reached exactly.</source>
        <translation>El objetivo se puede alcanzar exactamente.</translation>
    </message>
    <message>
        <source>Nothing reaches %1; the nearest is %2 (%3 away).</source>
        <extracomment>%1: the target; %2: the value nearest to it; %3: how far it is from the target</extracomment>
        <translation>No se puede llegar a %1; lo más cercano es %2 (a %3).</translation>
    </message>
    <message>
        <source>Nothing reaches %1; the nearest are %2 and %3 (%4 away).</source>
        <extracomment>%1: the target; %2 and %3: the two values nearest to it, one below and one above; %4: how far both are from the target</extracomment>
        <translation>No se puede llegar a %1; los más cercanos son %2 y %3 (a %4).</translation>
    </message>
    <message>
        <source>This round was not kept in your statistics: %1</source>
        <extracomment>%1: why the round could not be written to the record of rounds</extracomment>
        <translation>Esta ronda no se guardó en tus estadísticas: %1</translation>
    </message>
    <message>
        <source>No target from %1 to %2 is “%3” with these numbers.</source>
        <extracomment>%1 and %2: the range of targets; %3: the difficulty asked for in the settings, such as Tricky</extracomment>
        <translation>Con estos números ningún objetivo de %1 a %2 es «%3».</translation>
    </message>
</context>
<context>
    <name>CodeDialog</name>
    <message>
        <source>Type a game code, such as TW-2345AB.</source>
        <translation>Escribe un código de partida, por ejemplo TW-2345AB.</translation>
    </message>
    <message>
        <source>A game code starts with TW-.</source>
        <translation>Un código de partida empieza por TW-.</translation>
    </message>
    <message>
        <source>Character %1, “%2”, is in no game code: they hold the digits 2 to 9 and the letters other than I, L and O.</source>
        <extracomment>%1: the character&apos;s place in the code, from 1; %2: the character</extracomment>
        <translation>El carácter %1, «%2», no aparece en ningún código de partida: los códigos llevan las cifras del 2 al 9 y las letras salvo la I, la L y la O.</translation>
    </message>
    <message numerus="yes">
        <source>This code is too short: %n characters after TW-, where a code has %1 or %2.</source>
        <extracomment>%1 and %2: the lengths a code has, 6 and 10</extracomment>
        <translation>
            <numerusform>Este código es demasiado corto: %n carácter tras TW-, pero un código tiene %1 o %2.</numerusform>
            <numerusform>Este código es demasiado corto: %n caracteres tras TW-, pero un código tiene %1 o %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This code has %n characters after TW-, where a code has %1 or %2.</source>
        <extracomment>%1 and %2: the lengths a code has, 6 and 10</extracomment>
        <translation>
            <numerusform>Este código tiene %n carácter tras TW-, pero un código tiene %1 o %2.</numerusform>
            <numerusform>Este código tiene %n caracteres tras TW-, pero un código tiene %1 o %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This code is too long: %n characters after TW-, where a code has %1 or %2.</source>
        <extracomment>%1 and %2: the lengths a code has, 6 and 10</extracomment>
        <translation>
            <numerusform>Este código es demasiado largo: %n carácter tras TW-, pero un código tiene %1 o %2.</numerusform>
            <numerusform>Este código es demasiado largo: %n caracteres tras TW-, pero un código tiene %1 o %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>This code does not check out: a character is mistyped, or two are swapped.</source>
        <translation>Este código no cuadra: hay un carácter mal escrito, o dos intercambiados.</translation>
    </message>
    <message>
        <source>This code holds numbers that no board deals.</source>
        <translation>Este código tiene números que ningún tablero reparte.</translation>
    </message>
    <message>
        <source>This code&apos;s target, %1, is out of range.</source>
        <translation>El objetivo de este código, %1, está fuera de rango.</translation>
    </message>
    <message>
        <source>This is not a game code.</source>
        <translation>Esto no es un código de partida.</translation>
    </message>
    <message>
        <source>Play a code</source>
        <translation>Jugar un código</translation>
    </message>
    <message>
        <source>Type the game code of a round, and play the same six numbers and target:</source>
        <translation>Escribe el código de partida de una ronda y juega los mismos seis números con el mismo objetivo:</translation>
    </message>
    <message>
        <source>game code</source>
        <translation>código de partida</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>Plays the round of the code typed</extracomment>
        <translation>Jugar</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Muestra la versión y termina.</translation>
    </message>
    <message>
        <source>unexpected argument: %1</source>
        <translation>argumento inesperado: %1</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <extracomment>A command-line option given more than once; %1 is its name (&quot;--code&quot;)</extracomment>
        <translation>%1 aparece dos veces</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>A game in progress: six numbers chosen, target 250, the clock at 5</source>
        <extracomment>The store page</extracomment>
        <translation>Una partida en curso: seis números elegidos, objetivo 250, el reloj en 5</translation>
    </message>
    <message>
        <source>Numbers Puzzle</source>
        <extracomment>The menu entry</extracomment>
        <translation>Rompecabezas de números</translation>
    </message>
    <message>
        <source>Reach a target number from six tiles before the clock runs out</source>
        <extracomment>The menu entry and the store page</extracomment>
        <translation>Alcanza un número objetivo con seis fichas antes de que se acabe el tiempo</translation>
    </message>
    <message>
        <source>Tarrowin</source>
        <extracomment>The menu entry and the store page</extracomment>
        <translation>Tarrowin</translation>
    </message>
    <message>
        <source>Tarrowin is a numbers puzzle against the clock. Pick six face-down tiles from the board: the small ones hold 1 to 10, the large ones 25, 50, 75 and 100. Press START and a target between 101 and 999 is rolled, then a 30-second clock face starts to run, with music that ends with it. Reach the target with addition, subtraction, multiplication and division, using each tile at most once.</source>
        <extracomment>The store page</extracomment>
        <translation>Tarrowin es un rompecabezas de números contra el reloj. Elige seis fichas boca abajo del tablero: las pequeñas llevan del 1 al 10; las grandes, 25, 50, 75 y 100. Pulsa EMPEZAR y se sortea un objetivo entre 101 y 999; entonces empieza a correr un reloj de 30 segundos, con una música que termina con él. Alcanza el objetivo con sumas, restas, multiplicaciones y divisiones, usando cada ficha como mucho una vez.</translation>
    </message>
    <message>
        <source>The game offers:</source>
        <extracomment>The store page</extracomment>
        <translation>El juego ofrece:</translation>
    </message>
    <message>
        <source>When the time is up, the game shows every answer its search finds for the round, and how many combinations it tried. Play again deals a new board.</source>
        <extracomment>The store page</extracomment>
        <translation>Cuando se acaba el tiempo, el juego muestra cada solución que su búsqueda encuentra para la ronda y cuántas combinaciones ha examinado. Otra ronda reparte un tablero nuevo.</translation>
    </message>
    <message>
        <source>a manual setup: play your own six numbers and target</source>
        <extracomment>The store page</extracomment>
        <translation>una partida manual: juega tus propios seis números con tu propio objetivo</translation>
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
        <translation>números;aritmética;cálculo;matemáticas;rompecabezas;objetivo;reloj;</translation>
    </message>
    <message>
        <source>puzzle</source>
        <extracomment>The store page</extracomment>
        <translation>rompecabezas</translation>
    </message>
    <message>
        <source>settings for the lowest and highest target, the speed of the clock, the seconds on the clock face and the sound</source>
        <extracomment>The store page</extracomment>
        <translation>ajustes para el objetivo mínimo y máximo, la velocidad del reloj, los segundos en la esfera y el sonido</translation>
    </message>
    <message>
        <source>target</source>
        <extracomment>The store page</extracomment>
        <translation>objetivo</translation>
    </message>
    <message>
        <source>tarrowin-solve, a command-line solver that lists every answer for six numbers and a target, runs a complete search on request and counts how many games each search solves</source>
        <extracomment>The store page</extracomment>
        <translation>tarrowin-solve, un solucionador de línea de comandos que lista cada solución para seis números y un objetivo, ejecuta una búsqueda completa si se le pide y cuenta cuántas partidas resuelve cada búsqueda</translation>
    </message>
</context>
<context>
    <name>Difficulty</name>
    <message>
        <source>gentle</source>
        <extracomment>The easiest of the five steps of difficulty, as a word on its own</extracomment>
        <translation>sencilla</translation>
    </message>
    <message>
        <source>fair</source>
        <extracomment>The second of the five steps of difficulty</extracomment>
        <translation>asequible</translation>
    </message>
    <message>
        <source>tricky</source>
        <extracomment>The middle step of difficulty</extracomment>
        <translation>enrevesada</translation>
    </message>
    <message>
        <source>hard</source>
        <extracomment>The fourth of the five steps of difficulty</extracomment>
        <translation>difícil</translation>
    </message>
    <message>
        <source>fiendish</source>
        <extracomment>The hardest of the five steps of difficulty</extracomment>
        <translation>endiablada</translation>
    </message>
    <message>
        <source>Difficulty: %1, harder than %2 % of all games.</source>
        <extracomment>%1: the game&apos;s step of difficulty (tricky); %2: the share of all games that are easier, in per cent</extracomment>
        <translation>Dificultad: %1, más difícil que el %2&#xa0;% de las partidas.</translation>
    </message>
    <message>
        <source>Gentle</source>
        <extracomment>The easiest of the five steps of difficulty</extracomment>
        <translation>Sencilla</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Asequible</translation>
    </message>
    <message>
        <source>Tricky</source>
        <translation>Enrevesada</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>Fiendish</source>
        <extracomment>The hardest of the five steps of difficulty</extracomment>
        <translation>Endiablada</translation>
    </message>
    <message>
        <source>harder than %1 % of all games</source>
        <extracomment>%1: a percentage, 1 to 99</extracomment>
        <translation>más difícil que el %1&#xa0;% de las partidas</translation>
    </message>
    <message>
        <source>among the easiest of all games</source>
        <extracomment>Said of a game that no game is easier than</extracomment>
        <translation>entre las partidas más fáciles</translation>
    </message>
    <message>
        <source>Difficulty: %1, among the easiest of all games.</source>
        <extracomment>%1: the game&apos;s step of difficulty (gentle), of a game that no game is easier than</extracomment>
        <translation>Dificultad: %1, entre las partidas más fáciles.</translation>
    </message>
</context>
<context>
    <name>DisplayWatch</name>
    <message>
        <source>no display could be opened: neither DISPLAY nor WAYLAND_DISPLAY is set. Start the game from a desktop session, or under a virtual X server (xvfb-run).</source>
        <translation>no se pudo abrir ninguna pantalla: no está definida ni DISPLAY ni WAYLAND_DISPLAY. Inicia el juego desde una sesión de escritorio o con un servidor X virtual (xvfb-run).</translation>
    </message>
    <message>
        <source>no display could be opened: DISPLAY is not set.</source>
        <translation>no se pudo abrir ninguna pantalla: DISPLAY no está definida.</translation>
    </message>
    <message>
        <source>no display could be opened: no X server answers at DISPLAY=&quot;%1&quot;.</source>
        <translation>no se pudo abrir ninguna pantalla: ningún servidor X responde en DISPLAY=&quot;%1&quot;.</translation>
    </message>
    <message>
        <source>no display could be opened: no Wayland compositor answers at WAYLAND_DISPLAY=&quot;%1&quot;.</source>
        <translation>no se pudo abrir ninguna pantalla: ningún compositor Wayland responde en WAYLAND_DISPLAY=&quot;%1&quot;.</translation>
    </message>
    <message>
        <source>no display could be opened with the window system platform &quot;%1&quot; (QT_QPA_PLATFORM).</source>
        <translation>no se pudo abrir ninguna pantalla con la plataforma de ventanas «%1» (QT_QPA_PLATFORM).</translation>
    </message>
</context>
<context>
    <name>FormText</name>
    <message>
        <source> Difficulty </source>
        <extracomment>The caption of settingfrm.json LightTab1</extracomment>
        <translation> Dificultad </translation>
    </message>
    <message>
        <source> General </source>
        <extracomment>The caption of settingfrm.json LightTab1</extracomment>
        <translation> General </translation>
    </message>
    <message>
        <source> Timing </source>
        <extracomment>The caption of settingfrm.json LightTab1</extracomment>
        <translation> Tiempo </translation>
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
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>GameCommandLine</name>
    <message>
        <source>Tarrowin, a numbers puzzle: reach the target from six tiles before the clock runs out.
Takes no arguments besides the options below.</source>
        <extracomment>tarrowin --help: the lines under the usage line</extracomment>
        <translation>Tarrowin, un rompecabezas de números: alcanza el objetivo con seis fichas antes de que se acabe el tiempo.
No admite argumentos aparte de las opciones de abajo.</translation>
    </message>
    <message>
        <source>Start with the round of a game code (TW-...), as &quot;Play a code&quot; does.</source>
        <extracomment>tarrowin --help: what --code does; &quot;Play a code&quot; is the menu entry</extracomment>
        <translation>Empieza con la ronda de un código de partida (TW-...), como «Jugar un código».</translation>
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
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Setting</source>
        <translation>&amp;Ajustes</translation>
    </message>
    <message>
        <source>&amp;Manual setup</source>
        <translation>Partida &amp;manual</translation>
    </message>
    <message>
        <source>To&amp;day&apos;s game</source>
        <translation>Partida del &amp;día</translation>
    </message>
    <message>
        <source>Play a &amp;code...</source>
        <translation>Jugar un &amp;código…</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ace&amp;rca de</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>&amp;Estadísticas</translation>
    </message>
    <message>
        <source>START / STOP / PLAY AGAIN</source>
        <extracomment>The key that presses the big button, named by its three captions</extracomment>
        <translation>EMPEZAR / PARAR / OTRA RONDA</translation>
    </message>
    <message>
        <source>Show Answer(s) / Stop Search</source>
        <extracomment>The key that presses the answer button, named by its two captions</extracomment>
        <translation>Ver soluciones / Detener búsqueda</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nueva ronda</translation>
    </message>
    <message>
        <source>Pick a small number</source>
        <translation>Elegir un número pequeño</translation>
    </message>
    <message>
        <source>Pick a large number</source>
        <translation>Elegir un número grande</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Undo the last step</source>
        <extracomment>The key that takes back the working&apos;s last step</extracomment>
        <translation>Deshacer el último paso</translation>
    </message>
</context>
<context>
    <name>ManualSetupDialog</name>
    <message>
        <source>Manual Overide</source>
        <extracomment>The manual setup&apos;s title: the player&apos;s own numbers and target replace the deal</extracomment>
        <translation>Partida manual</translation>
    </message>
    <message>
        <source>Select 6 numbers to use: </source>
        <translation>Elige 6 números: </translation>
    </message>
    <message>
        <source>Enter the Target (between 101 and 999):</source>
        <translation>Escribe el objetivo (de 101 a 999):</translation>
    </message>
    <message>
        <source>Find Answers</source>
        <translation>Buscar soluciones</translation>
    </message>
    <message>
        <source>The target must be more than 101</source>
        <translation>El objetivo debe ser al menos 101</translation>
    </message>
    <message>
        <source>Invalid Target.</source>
        <translation>Objetivo no válido.</translation>
    </message>
    <message>
        <source>You must choose 6 numbers to use.</source>
        <translation>Tienes que elegir 6 números.</translation>
    </message>
    <message>
        <source>More numbers required</source>
        <translation>Faltan números</translation>
    </message>
</context>
<context>
    <name>PointsChart</name>
    <message>
        <source>No rounds recorded yet</source>
        <translation>Aún no hay rondas registradas</translation>
    </message>
    <message>
        <source>moving average</source>
        <extracomment>The chart&apos;s legend: the line of the average of the last rounds</extracomment>
        <translation>media móvil</translation>
    </message>
    <message>
        <source>points</source>
        <extracomment>The chart&apos;s legend: the dots of each round&apos;s points</extracomment>
        <translation>puntos</translation>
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
        <translation>Repartida</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>Partida manual</translation>
    </message>
    <message>
        <source>Daily game</source>
        <extracomment>A round of the daily game (of its day, not always today)</extracomment>
        <translation>Partida del día</translation>
    </message>
    <message>
        <source>Game code</source>
        <extracomment>A round played from a game code</extracomment>
        <translation>Código de partida</translation>
    </message>
    <message>
        <source>%1 (practice)</source>
        <extracomment>%1: the kind of round, such as Daily game</extracomment>
        <translation>%1 (práctica)</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>sin respuesta</translation>
    </message>
    <message>
        <source>being worked out</source>
        <translation>calculándose</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>desconocida</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>%1: the step of difficulty, such as Tricky; %2: harder than 47 % of all games</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>no code</source>
        <translation>sin código</translation>
    </message>
    <message>
        <source>Played</source>
        <extracomment>The column of the date and time a round was played</extracomment>
        <translation>Jugada</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Números</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Objetivo</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Tu solución</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Dificultad</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Round</source>
        <extracomment>The column of the kind of round: dealt, daily game, game code, manual setup</extracomment>
        <translation>Ronda</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Target Number Properties:</source>
        <translation>Rango del objetivo:</translation>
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
        <translation>Solo objetivos alcanzables</translation>
    </message>
    <message>
        <source>Time allowed:</source>
        <translation>Tiempo límite:</translation>
    </message>
    <message>
        <source>Show Tarrowin Seconds </source>
        <extracomment>The seconds on the clock face. The text stands left of its box</extracomment>
        <translation>Mostrar segundos </translation>
    </message>
    <message>
        <source>Turn off sounds:</source>
        <extracomment>The text stands left of its box</extracomment>
        <translation>Silenciar:</translation>
    </message>
    <message>
        <source>Please note that the Tarrowin music will only be audible during the last 30 seconds of the Tarrowin.</source>
        <translation>Ten en cuenta que la música de Tarrowin solo se oye durante los últimos 30 segundos de la ronda.</translation>
    </message>
    <message>
        <source>Adjust the clock to synchronize with the music. Use the slider to slow down or quicken the clock.</source>
        <translation>Ajusta el reloj a la música. El deslizador hace que el reloj vaya más lento o más rápido.</translation>
    </message>
    <message>
        <source>The Lowest value must be less than the Highest value.</source>
        <translation>El valor mínimo no puede ser mayor que el máximo.</translation>
    </message>
    <message>
        <source>Invalid values.</source>
        <translation>Valores no válidos.</translation>
    </message>
    <message>
        <source>…by the game&apos;s own search</source>
        <extracomment>Goes on from &quot;Only targets that can be reached&quot;, the box above it</extracomment>
        <translation>…que encuentra la búsqueda del juego</translation>
    </message>
    <message>
        <source>Difficulty of the targets:</source>
        <translation>Dificultad de los objetivos:</translation>
    </message>
    <message>
        <source>Any difficulty</source>
        <extracomment>The first entry of the list of difficulties: the roll ends on any target</extracomment>
        <translation>Cualquier dificultad</translation>
    </message>
</context>
<context>
    <name>ShareText</name>
    <message>
        <source>Tarrowin %1 (practice)</source>
        <extracomment>%1: the day of the daily game, 2026-12-15, played again for practice</extracomment>
        <translation>Tarrowin %1 (práctica)</translation>
    </message>
    <message>
        <source>Tarrowin %1</source>
        <extracomment>%1: the day of the daily game, 2026-12-15</extracomment>
        <translation>Tarrowin %1</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>sin respuesta</translation>
    </message>
    <message numerus="yes">
        <source>%n point(s) (exact)</source>
        <translation>
            <numerusform>%n punto (exacto)</numerusform>
            <numerusform>%n puntos (exacto)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n point(s) (%1 away)</source>
        <extracomment>%1: how far the answer was from the target</extracomment>
        <translation>
            <numerusform>%n punto (a %1)</numerusform>
            <numerusform>%n puntos (a %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 in %3 s — %4</source>
        <extracomment>The shared line: %1 the game and day, %2 the points, %3 the seconds taken, %4 the game code</extracomment>
        <translation>%1: %2 en %3 s — %4</translation>
    </message>
    <message>
        <source>Tarrowin %1 (%2, practice)</source>
        <extracomment>%1: the day of the daily game, 2026-12-15, played again for practice; %2: its difficulty (tricky)</extracomment>
        <translation>Tarrowin %1 (%2, práctica)</translation>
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

Lista cada solución que la búsqueda del juego encuentra para seis números
y un objetivo, en el orden en que las encuentra, y después el informe de
la búsqueda, en dos líneas. Los números son enteros del 1 al 9999; el
objetivo, del 1 al 2147483647.

Sin argumentos, lee una partida por línea de la entrada estándar (seis
números y el objetivo, separados por espacios) e imprime las soluciones y
el informe de cada partida, seguidos de una línea vacía. Las líneas vacías
y las que empiezan por &apos;#&apos; se saltan; una línea que no es una partida se
notifica en la salida de errores y se salta, y el código de salida es
entonces 1.

--full ejecuta la búsqueda completa: cada solución distinta con cualquier
subconjunto de los números, primero las que usan menos, y después una
línea con cuántas son; si ninguna solución alcanza el objetivo, el valor
más cercano (los dos, si uno por debajo y otro por encima están igual de
cerca) con una expresión que lo da.

--check comprueba la solución de un jugador, por ejemplo &quot;(25+2)x8&quot;, e
imprime su valor, su distancia al objetivo y sus puntos; una regla
incumplida se indica en la salida de errores con su posición, y el código
de salida es entonces 1. Con --full, imprime también lo que la búsqueda
completa puede hacer en la partida.

--rate dice lo difícil que es la partida, según la búsqueda completa: si
se puede llegar al objetivo, el valor más cercano (el propio objetivo
cuando se puede), los menos números que necesita una solución, el número
de soluciones distintas, la dificultad de 1 a 5 (gentle, fair, tricky,
hard, fiendish) y la parte de todas las partidas que son más fáciles; una
línea cada uno.

--code toma la partida de un código de partida como TW-W4WD3Z (no importan
mayúsculas, espacios ni guiones) en lugar de seis números y un objetivo:
imprime los números y el objetivo, y sigue como con ellos.

--daily imprime la fecha, los números, el objetivo y el código de la
partida del día de esa fecha (la misma para todos los jugadores en la
misma fecha UTC); sin fecha, la de hoy.

--census cuenta, para cada tablero (seis fichas de entre 1 y 10 repetidas
dos veces y 25, 50, 75, 100 una vez) y cada objetivo del 101 al 999, qué
partidas resuelven la búsqueda del juego y la búsqueda completa, según el
número de fichas grandes.
  -j N        usar N hilos (por defecto: uno por procesador)
  --csv FILE  escribir también los recuentos de cada tablero en FILE
  --large N   solo los tableros con N fichas grandes (0 a 4)

--stats imprime las estadísticas de un archivo de rondas (el juego guarda
el suyo en ~/.local/share/tarrowin/rounds.jsonl), tal como las muestra su
ventana de estadísticas.
</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Rondas</translation>
    </message>
    <message>
        <source>Daily games</source>
        <translation>Partidas del día</translation>
    </message>
    <message>
        <source>Not counted</source>
        <translation>No cuentan</translation>
    </message>
    <message>
        <source>&amp;Reset statistics...</source>
        <translation>&amp;Restablecer estadísticas…</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>A figure&apos;s name before its value</extracomment>
        <translation>%1:</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of the record hold no round; they are kept but not counted.</source>
        <translation>
            <numerusform>%n línea del registro no contiene ninguna ronda; se conserva, pero no cuenta.</numerusform>
            <numerusform>%n líneas del registro no contienen ninguna ronda; se conservan, pero no cuentan.</numerusform>
        </translation>
    </message>
    <message>
        <source>Points per round</source>
        <translation>Puntos por ronda</translation>
    </message>
    <message numerus="yes">
        <source>Points per round over the last %n round(s), with their average over %1 rounds</source>
        <extracomment>%1: how many rounds the moving average takes, 10</extracomment>
        <translation>
            <numerusform>Puntos de la última ronda, con la media de %1 rondas</numerusform>
            <numerusform>Puntos por ronda en las últimas %n rondas, con la media de %1 rondas</numerusform>
        </translation>
    </message>
    <message>
        <source>No rounds yet.</source>
        <translation>Aún no hay rondas.</translation>
    </message>
    <message numerus="yes">
        <source>Latest round: %1 points; average over the last %n rounds: %2.</source>
        <extracomment>%1: the points of the latest round; %2: the moving average, with two decimals; the rounds it takes</extracomment>
        <translation>
            <numerusform>Última ronda: %1 puntos; media de la última ronda: %2.</numerusform>
            <numerusform>Última ronda: %1 puntos; media de las últimas %n rondas: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>-</source>
        <extracomment>The value of an average of nothing (no rounds yet)</extracomment>
        <translation>–</translation>
    </message>
    <message>
        <source>Rounds played</source>
        <translation>Rondas jugadas</translation>
    </message>
    <message>
        <source>Exact answers</source>
        <translation>Soluciones exactas</translation>
    </message>
    <message>
        <source>Total points</source>
        <translation>Puntos en total</translation>
    </message>
    <message>
        <source>Average points</source>
        <translation>Media de puntos</translation>
    </message>
    <message>
        <source>Average distance</source>
        <translation>Distancia media</translation>
    </message>
    <message>
        <source>Best streak of exact answers</source>
        <translation>Mejor racha de soluciones exactas</translation>
    </message>
    <message>
        <source>Current streak of exact answers</source>
        <translation>Racha actual de soluciones exactas</translation>
    </message>
    <message>
        <source>Manual setups</source>
        <translation>Partidas manuales</translation>
    </message>
    <message>
        <source>Practice rounds</source>
        <translation>Rondas de práctica</translation>
    </message>
    <message>
        <source>Days played</source>
        <translation>Días jugados</translation>
    </message>
    <message>
        <source>Days in a row</source>
        <translation>Días seguidos</translation>
    </message>
    <message>
        <source>Longest run of days</source>
        <translation>Racha más larga de días</translation>
    </message>
    <message>
        <source>Reset statistics</source>
        <translation>Restablecer estadísticas</translation>
    </message>
    <message>
        <source>Start the statistics afresh?

The record of your rounds is kept as a backup beside it:
%1</source>
        <extracomment>%1: the file of the record of rounds</extracomment>
        <translation>¿Empezar de cero las estadísticas?

El registro de tus rondas se guarda al lado como copia de seguridad:
%1</translation>
    </message>
    <message>
        <source>The old record was kept as %1.</source>
        <extracomment>%1: the file the old record of rounds was moved to</extracomment>
        <translation>El registro anterior se guardó como %1.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>%1 is a named pipe, not a file.</source>
        <translation>%1 es una tubería con nombre, no un archivo.</translation>
    </message>
    <message>
        <source>%1 is a device, not a file.</source>
        <translation>%1 es un dispositivo, no un archivo.</translation>
    </message>
    <message>
        <source>%1 is a socket, not a file.</source>
        <translation>%1 es un socket, no un archivo.</translation>
    </message>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 no es un archivo.</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB.</source>
        <extracomment>%2: the largest record read, in megabytes (4)</extracomment>
        <translation>%1 ocupa más de %2&#xa0;MB.</translation>
    </message>
    <message>
        <source>The symbolic links of %1 go round in circles.</source>
        <translation>Los enlaces simbólicos de %1 forman un círculo.</translation>
    </message>
    <message>
        <source>A symbolic link of %1 changed while it was read.</source>
        <translation>Un enlace simbólico de %1 cambió mientras se leía.</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be used.</source>
        <extracomment>%1: the lock file beside the record, which keeps two games from writing at once</extracomment>
        <translation>No se puede usar el archivo de bloqueo %1.</translation>
    </message>
    <message>
        <source>Every name for a backup of %1 is taken; try again in a moment.</source>
        <translation>Todos los nombres para una copia de seguridad de %1 están ocupados; vuelve a intentarlo en un momento.</translation>
    </message>
    <message>
        <source>You are not allowed to move %1.</source>
        <translation>No tienes permiso para mover %1.</translation>
    </message>
    <message>
        <source>You are not allowed to read %1.</source>
        <translation>No tienes permiso para leer %1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1: a file; %2: the system&apos;s own words for what went wrong</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The statistics cannot be read.</source>
        <translation>No se pueden leer las estadísticas.</translation>
    </message>
    <message>
        <source>The statistics were not reset.</source>
        <translation>No se han restablecido las estadísticas.</translation>
    </message>
    <message>
        <source>The last round played was not kept, so it is not counted here: %1</source>
        <extracomment>%1: why the last round played could not be written to the record of rounds</extracomment>
        <translation>La última ronda jugada no se guardó, así que aquí no cuenta: %1</translation>
    </message>
    <message>
        <source>You are not allowed to write %1.</source>
        <translation>No tienes permiso para escribir %1.</translation>
    </message>
    <message>
        <source>%1 is on a file system that can only be read.</source>
        <translation>%1 está en un sistema de archivos de solo lectura.</translation>
    </message>
    <message>
        <source>There is no room left for %1.</source>
        <translation>No queda espacio para %1.</translation>
    </message>
    <message>
        <source>&amp;Figures</source>
        <translation>&amp;Cifras</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Historial</translation>
    </message>
    <message>
        <source>By difficulty</source>
        <translation>Por dificultad</translation>
    </message>
    <message>
        <source>History of rounds</source>
        <translation>Historial de rondas</translation>
    </message>
    <message>
        <source>&amp;Play this round again</source>
        <translation>&amp;Jugar otra vez esta ronda</translation>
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
        <translation>El registro no guarda el código de partida de esta ronda, así que no se puede volver a jugar.</translation>
    </message>
    <message>
        <source>A round cannot start while the target rolls or the search runs; try again when it has ended.</source>
        <translation>No puede empezar una ronda mientras se sortea el objetivo o dura la búsqueda; vuelve a intentarlo cuando termine.</translation>
    </message>
</context>
<context>
    <name>TargetAndClock</name>
    <message>
        <source>clock</source>
        <translation>reloj</translation>
    </message>
    <message>
        <source>target: rolling</source>
        <translation>objetivo: en sorteo</translation>
    </message>
    <message>
        <source>target: %1</source>
        <translation>objetivo: %1</translation>
    </message>
    <message>
        <source>target: not rolled yet</source>
        <translation>objetivo: aún sin sortear</translation>
    </message>
    <message>
        <source>number %1: empty</source>
        <extracomment>What a screen reader says of an empty slot; %1: its place, 1 to 6</extracomment>
        <translation>número %1: vacío</translation>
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
        <translation>reloj: se acabó el tiempo</translation>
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
        <translation>número %1: %2, elegido</translation>
    </message>
</context>
<context>
    <name>TileBoard</name>
    <message>
        <source>small number tile, row %1, place %2</source>
        <extracomment>What a screen reader says of a tile of the first two rows (1 to 10)</extracomment>
        <translation>ficha pequeña, fila %1, posición %2</translation>
    </message>
    <message>
        <source>large number tile, row %1, place %2</source>
        <extracomment>What a screen reader says of a tile of the last row (25, 50, 75 and 100)</extracomment>
        <translation>ficha grande, fila %1, posición %2</translation>
    </message>
    <message>
        <source>START</source>
        <extracomment>The big button: the target rolls and the clock starts. In capitals, as the game shows it</extracomment>
        <translation>EMPEZAR</translation>
    </message>
    <message>
        <source>STOP</source>
        <extracomment>The big button: the clock stops</extracomment>
        <translation>PARAR</translation>
    </message>
    <message>
        <source>PLAY AGAIN</source>
        <extracomment>The big button: a new board is dealt</extracomment>
        <translation>OTRA RONDA</translation>
    </message>
    <message>
        <source>Select 6 numbers from below. The first 2 rows contain the numbers 1 to 10, the last row contains the numbers 25, 50, 75 and 100.</source>
        <translation>Elige abajo 6 números. Las 2 primeras filas tienen los números del 1 al 10; la última, los números 25, 50, 75 y 100.</translation>
    </message>
</context>
<context>
    <name>WorkingSteps</name>
    <message>
        <source>%1, the result of %2, used</source>
        <extracomment>A step&apos;s line for a screen reader: %1 its result, %2 the step (&quot;100 × 8&quot;)</extracomment>
        <translation>%1, el resultado de %2, usado</translation>
    </message>
    <message>
        <source>%1, the result of %2, chosen</source>
        <translation>%1, el resultado de %2, elegido</translation>
    </message>
    <message>
        <source>%1, the result of %2, unused</source>
        <translation>%1, el resultado de %2, libre</translation>
    </message>
    <message>
        <source>best possible: %1</source>
        <extracomment>What a screen reader calls the best possible&apos;s steps beside the player&apos;s</extracomment>
        <translation>mejor resultado posible: %1</translation>
    </message>
</context>
</TS>
