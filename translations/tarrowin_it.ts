<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <extracomment>The window&apos;s title; the menu entry opens it</extracomment>
        <translation>Informazioni su Tarrowin</translation>
    </message>
    <message>
        <source>Version %1.%2</source>
        <extracomment>%1.%2: the version&apos;s two numbers, 3.14</extracomment>
        <translation>Versione %1.%2</translation>
    </message>
    <message>
        <source>Email The Author: %1</source>
        <extracomment>A link that writes a mail to the author; %1: the author&apos;s name</extracomment>
        <translation>Scrivi all’autore: %1</translation>
    </message>
    <message>
        <source>%1 Web Site:</source>
        <extracomment>Above the link to the maker&apos;s web site; %1: the maker&apos;s name</extracomment>
        <translation>Sito web di %1:</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL. A numbers game against the clock.</source>
        <translation>Software libero sotto la GNU GPL. Un gioco di numeri contro l’orologio.</translation>
    </message>
</context>
<context>
    <name>AgreementDialog</name>
    <message>
        <source>End User License Agreement</source>
        <translation>Contratto di licenza con l’utente finale</translation>
    </message>
    <message>
        <source>This program is free software under the GNU General Public License. Please read the summary of your rights below before you go on.</source>
        <translation>Questo programma è software libero sotto la GNU General Public License. Prima di continuare, leggi qui sotto il riassunto dei tuoi diritti.</translation>
    </message>
    <message>
        <source>I agree with the terms and conditions of this license above.</source>
        <translation>Accetto i termini e le condizioni della licenza qui sopra.</translation>
    </message>
    <message>
        <source>I do NOT agree with the terms and conditions of this license.</source>
        <translation>NON accetto i termini e le condizioni di questa licenza.</translation>
    </message>
</context>
<context>
    <name>AgreementText</name>
    <message>
        <source>Tarrowin is free software: you may use it, share it and change it freely, under the GNU General Public License, version 3 or (at your choice) any later version.</source>
        <translation>Tarrowin è software libero: puoi usarlo, condividerlo e modificarlo liberamente, secondo la GNU General Public License, versione 3 o (a tua scelta) qualsiasi versione successiva.</translation>
    </message>
    <message>
        <source>This summary of that licence is given to you, the user of Tarrowin, by the author of Tarrowin, who holds its copyright:</source>
        <extracomment>Followed by the author&apos;s name and mail address, on a line of their own</extracomment>
        <translation>Questo riassunto della licenza ti viene dato, come utente di Tarrowin, dall’autore di Tarrowin, che ne detiene il diritto d’autore:</translation>
    </message>
    <message>
        <source>You may run Tarrowin for any purpose, on as many computers as you like, without charge. You may give copies of it to anybody, for nothing or for a fee, as long as you pass on the same freedoms: the licence goes with every copy, and so does the source code or an offer of it. You may study how Tarrowin works and change it; a changed version that you share comes under the same licence.</source>
        <translation>Puoi eseguire Tarrowin per qualsiasi scopo, su tutti i computer che vuoi, gratuitamente. Puoi darne copie a chiunque, gratis o a pagamento, purché tu trasmetta le stesse libertà: la licenza accompagna ogni copia, e così il codice sorgente o l’offerta di fornirlo. Puoi studiare come funziona Tarrowin e modificarlo; una versione modificata che condividi è soggetta alla stessa licenza.</translation>
    </message>
    <message>
        <source>The full text of the licence, which binds where this summary leaves anything out, is in the file LICENSE that comes with Tarrowin, and at %1.</source>
        <extracomment>%1: the game&apos;s web address</extracomment>
        <translation>Il testo completo della licenza, che vale dove questo riassunto tralascia qualcosa, si trova nel file LICENSE fornito con Tarrowin e all’indirizzo %1.</translation>
    </message>
    <message>
        <source>Nobody promises that Tarrowin is free of faults or that it suits any particular use.</source>
        <translation>Nessuno garantisce che Tarrowin sia privo di difetti o adatto a un uso particolare.</translation>
    </message>
    <message>
        <source>TARROWIN COMES WITH NO WARRANTY, AS FAR AS THE LAW ALLOWS. IT IS GIVEN AS IT IS, AND THE WHOLE RISK OF HOW WELL IT WORKS IS YOURS. NEITHER THE AUTHOR NOR ANYBODY WHO SHARES OR CHANGES TARROWIN IS LIABLE FOR ANY LOSS OR DAMAGE THAT COMES FROM USING IT OR FROM BEING UNABLE TO USE IT.</source>
        <extracomment>In capitals, as warranty disclaimers are written</extracomment>
        <translation>TARROWIN È FORNITO SENZA ALCUNA GARANZIA, NEI LIMITI CONSENTITI DALLA LEGGE. È FORNITO COSÌ COM’È, E TUTTO IL RISCHIO RELATIVO AL SUO FUNZIONAMENTO È TUO. NÉ L’AUTORE NÉ CHIUNQUE CONDIVIDA O MODIFICHI TARROWIN È RESPONSABILE DI PERDITE O DANNI DERIVANTI DAL SUO USO O DALL’IMPOSSIBILITÀ DI USARLO.</translation>
    </message>
    <message>
        <source>Accepting this agreement only says that you have read this summary: the licence asks nothing of you for running Tarrowin.</source>
        <translation>Accettare questo contratto significa solo che hai letto questo riassunto: per usare Tarrowin la licenza non ti chiede nulla.</translation>
    </message>
</context>
<context>
    <name>AnswerEntry</name>
    <message>
        <source>plus</source>
        <translation>più</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>meno</translation>
    </message>
    <message>
        <source>times</source>
        <translation>per</translation>
    </message>
    <message>
        <source>divided by</source>
        <translation>diviso</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>La tua risposta</translation>
    </message>
    <message>
        <source>Your answer: the numbers with + - x / and brackets; Return checks it</source>
        <translation>La tua risposta: i numeri con + - x / e parentesi; Invio la verifica</translation>
    </message>
    <message>
        <source>Check</source>
        <extracomment>The button that checks the player&apos;s answer</extracomment>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>Copia risultato</translation>
    </message>
    <message>
        <source>Copies today&apos;s result, without the answer, to share</source>
        <translation>Copia il risultato di oggi, senza la risposta, da condividere</translation>
    </message>
    <message numerus="yes">
        <source>You reached %1 exactly: %n point(s)</source>
        <extracomment>%1: the answer&apos;s value; the points it scores</extracomment>
        <translation>
            <numerusform>Hai raggiunto esattamente %1: %n&#xa0;punto</numerusform>
            <numerusform>Hai raggiunto esattamente %1: %n&#xa0;punti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You reached %1, %2 away: %n point(s)</source>
        <extracomment>%1: the answer&apos;s value; %2: how far it is from the target; the points it scores</extracomment>
        <translation>
            <numerusform>Hai raggiunto %1, con %2 di scarto: %n&#xa0;punto</numerusform>
            <numerusform>Hai raggiunto %1, con %2 di scarto: %n&#xa0;punti</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (not counted: the clock never ran)</source>
        <extracomment>%1: the result (&quot;You reached ...&quot;), which is not the round&apos;s: STOP came while the target rolled</extracomment>
        <translation>%1 (non conta: l’orologio non è partito)</translation>
    </message>
    <message>
        <source>%1 (not counted: a manual setup)</source>
        <extracomment>%1: the result, which counts for nothing: the round is a manual setup</extracomment>
        <translation>%1 (non conta: partita personalizzata)</translation>
    </message>
    <message>
        <source>%1 (not counted: played before, for practice)</source>
        <extracomment>%1: the result, which counts for nothing: today&apos;s game or the code was played before</extracomment>
        <translation>%1 (non conta: partita già giocata, per allenamento)</translation>
    </message>
    <message>
        <source>the answer is empty</source>
        <translation>la risposta è vuota</translation>
    </message>
    <message numerus="yes">
        <source>the answer is longer than %n characters</source>
        <translation>
            <numerusform>la risposta è più lunga di %n carattere</numerusform>
            <numerusform>la risposta è più lunga di %n caratteri</numerusform>
        </translation>
    </message>
    <message>
        <source>this character is not a number, an operator or a bracket</source>
        <translation>questo carattere non è né un numero, né un operatore, né una parentesi</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number, an operator or a bracket</source>
        <extracomment>%1: the character typed</extracomment>
        <translation>«%1» non è né un numero, né un operatore, né una parentesi</translation>
    </message>
    <message>
        <source>%1 is too large to be one of the numbers</source>
        <translation>%1 è troppo grande per essere uno dei numeri</translation>
    </message>
    <message>
        <source>a number is missing before %1</source>
        <extracomment>%1: an operator at the start of the answer, as typed</extracomment>
        <translation>manca un numero prima di %1</translation>
    </message>
    <message>
        <source>a number is missing after %1</source>
        <extracomment>%1: a number, an operator or a bracket, as typed</extracomment>
        <translation>manca un numero dopo %1</translation>
    </message>
    <message>
        <source>an operator is missing between %1 and %2</source>
        <extracomment>%1 and %2: numbers or brackets, as typed</extracomment>
        <translation>manca un operatore tra %1 e %2</translation>
    </message>
    <message>
        <source>too many closing brackets</source>
        <translation>troppe parentesi chiuse</translation>
    </message>
    <message numerus="yes">
        <source>%n brackets are not closed</source>
        <translation>
            <numerusform>una parentesi non è chiusa</numerusform>
            <numerusform>%n parentesi non sono chiuse</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not one of the numbers</source>
        <translation>%1 non è uno dei numeri</translation>
    </message>
    <message>
        <source>%1 is used more times than it is dealt</source>
        <translation>%1 è usato più volte di quanto sia stato distribuito</translation>
    </message>
    <message>
        <source>%1 %2 %3 is not a whole number</source>
        <extracomment>A step of the answer: %1 and %3 are numbers, %2 the operator as typed (&quot;75 / 2&quot;)</extracomment>
        <translation>%1 %2 %3 non dà un numero intero</translation>
    </message>
    <message>
        <source>%1 %2 %3 goes below 1</source>
        <extracomment>A step of the answer: %1 and %3 are numbers, %2 the operator as typed (&quot;3 - 7&quot;)</extracomment>
        <translation>%1 %2 %3 dà meno di 1</translation>
    </message>
    <message>
        <source>%1 %2 %3 goes above %4</source>
        <extracomment>A step of the answer: %1 and %3 are numbers, %2 the operator as typed; %4: the largest value a step may reach</extracomment>
        <translation>%1 %2 %3 supera %4</translation>
    </message>
    <message>
        <source>Copied</source>
        <extracomment>The share button, once the result is on the clipboard</extracomment>
        <translation>Copiato</translation>
    </message>
    <message>
        <source>%1 (not counted: the clock had stopped)</source>
        <extracomment>%1: the result of a check after the round&apos;s answer was settled by the clock&apos;s stop</extracomment>
        <translation>%1 (non conta: l’orologio si era già fermato)</translation>
    </message>
    <message numerus="yes">
        <source>Your answer makes %1 exactly: %n point(s)</source>
        <extracomment>While the clock runs, what the answer typed so far is worth; %1: its value</extracomment>
        <translation>
            <numerusform>La tua risposta fa esattamente %1: %n&#xa0;punto</numerusform>
            <numerusform>La tua risposta fa esattamente %1: %n&#xa0;punti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your answer makes %1, %2 away: %n point(s)</source>
        <extracomment>While the clock runs, what the answer typed so far is worth; %1: its value, %2: how far from the target</extracomment>
        <translation>
            <numerusform>La tua risposta fa %1, con %2 di scarto: %n&#xa0;punto</numerusform>
            <numerusform>La tua risposta fa %1, con %2 di scarto: %n&#xa0;punti</numerusform>
        </translation>
    </message>
    <message>
        <source>Time is up: no answer was given.</source>
        <translation>Tempo scaduto: non è stata data nessuna risposta.</translation>
    </message>
    <message>
        <source>The clock was stopped before an answer was given.</source>
        <translation>L’orologio è stato fermato prima che fosse data una risposta.</translation>
    </message>
    <message>
        <source>Time is up; this answer does not count: %1</source>
        <extracomment>%1: the rule the answer in the entry broke when the time ran out</extracomment>
        <translation>Tempo scaduto; questa risposta non conta: %1</translation>
    </message>
    <message>
        <source>The clock was stopped; this answer does not count: %1</source>
        <extracomment>%1: the rule the answer in the entry broke when the clock was stopped</extracomment>
        <translation>L’orologio è stato fermato; questa risposta non conta: %1</translation>
    </message>
    <message>
        <source>undo the last step (Ctrl+Z)</source>
        <translation>annulla l’ultimo passaggio (Ctrl+Z)</translation>
    </message>
    <message>
        <source>clear every step</source>
        <translation>cancella tutti i passaggi</translation>
    </message>
    <message numerus="yes">
        <source>Closest so far: %1, exactly: %n point(s)</source>
        <extracomment>While the clock runs, the working&apos;s value nearest the target, the answer it holds; %1: that value</extracomment>
        <translation>
            <numerusform>Il più vicino finora: esattamente %1: %n&#xa0;punto</numerusform>
            <numerusform>Il più vicino finora: esattamente %1: %n&#xa0;punti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Closest so far: %1, %2 away: %n point(s)</source>
        <extracomment>While the clock runs, the working&apos;s value nearest the target; %1: the value, %2: how far from the target</extracomment>
        <translation>
            <numerusform>Il più vicino finora: %1, con %2 di scarto: %n&#xa0;punto</numerusform>
            <numerusform>Il più vicino finora: %1, con %2 di scarto: %n&#xa0;punti</numerusform>
        </translation>
    </message>
    <message>
        <source>Not taken: %1</source>
        <extracomment>%1: the rule a step of the working breaks (&quot;7 − 8 goes below 1&quot;); the step is not taken</extracomment>
        <translation>Passaggio rifiutato: %1</translation>
    </message>
    <message>
        <source>New step: %1</source>
        <extracomment>Told to a screen reader as the player&apos;s working gains a step: %1 the step (&quot;100 × 8 = 800&quot;)</extracomment>
        <translation>Nuovo passaggio: %1</translation>
    </message>
</context>
<context>
    <name>AnswerPanel</name>
    <message>
        <source>Show Answer(s)</source>
        <translation>Mostra soluzioni</translation>
    </message>
    <message>
        <source>Stop Search</source>
        <translation>Ferma ricerca</translation>
    </message>
    <message>
        <source>Search Finished</source>
        <translation>Ricerca terminata</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Ricerca…</translation>
    </message>
    <message>
        <source>Searching... %1</source>
        <extracomment>The search&apos;s count of combinations so far</extracomment>
        <translation>Ricerca… %1</translation>
    </message>
    <message numerus="yes">
        <source>Searched %n combinations: </source>
        <translation>
            <numerusform>%Ln combinazione esaminata:</numerusform>
            <numerusform>%Ln combinazioni esaminate:</numerusform>
        </translation>
    </message>
    <message>
        <source>Search Stopped at combination %1</source>
        <translation>Ricerca fermata alla combinazione %1</translation>
    </message>
    <message numerus="yes">
        <source>%n answers found.</source>
        <extracomment>The answers listed, those of an earlier search of the round included</extracomment>
        <translation>
            <numerusform>%Ln soluzione trovata.</numerusform>
            <numerusform>%Ln soluzioni trovate.</numerusform>
        </translation>
    </message>
    <message>
        <source>No target from %1 to %2 can be reached with these numbers.</source>
        <translation>Con questi numeri non si raggiunge nessun obiettivo da %1 a %2.</translation>
    </message>
    <message>
        <source>Nothing reaches %1</source>
        <translation>%1 è irraggiungibile</translation>
    </message>
    <message>
        <source>answers</source>
        <extracomment>What a screen reader calls the list of the game&apos;s answers</extracomment>
        <translation>soluzioni</translation>
    </message>
    <message>
        <source>Game code: %1</source>
        <translation>Codice partita: %1</translation>
    </message>
    <message>
        <source>Today&apos;s game. %1</source>
        <extracomment>Before START of today&apos;s game: how hard it is (&quot;Difficulty: tricky, harder than ...&quot;)</extracomment>
        <translation>Partita del giorno. %1</translation>
    </message>
    <message>
        <source>Your time: %1 s.</source>
        <extracomment>The seconds the round took until its clock stopped</extracomment>
        <translation>Il tuo tempo: %1&#xa0;s.</translation>
    </message>
    <message>
        <source>The target can be reached exactly.</source>
        <translation>L’obiettivo si raggiunge esattamente.</translation>
    </message>
    <message>
        <source>Nothing reaches %1; the nearest is %2 (%3 away).</source>
        <extracomment>%1: the target; %2: the value nearest to it; %3: how far it is from the target</extracomment>
        <translation>%1 è irraggiungibile; il più vicino è %2 (%3 di scarto).</translation>
    </message>
    <message>
        <source>Nothing reaches %1; the nearest are %2 and %3 (%4 away).</source>
        <extracomment>%1: the target; %2 and %3: the two values nearest to it, one below and one above; %4: how far both are from the target</extracomment>
        <translation>%1 è irraggiungibile; i più vicini sono %2 e %3 (%4 di scarto).</translation>
    </message>
    <message>
        <source>This round was not kept in your statistics: %1</source>
        <extracomment>%1: why the round could not be written to the record of rounds</extracomment>
        <translation>Questa manche non è stata salvata nelle tue statistiche: %1</translation>
    </message>
    <message>
        <source>No target from %1 to %2 is “%3” with these numbers.</source>
        <extracomment>%1 and %2: the range of targets; %3: the difficulty asked for in the settings, such as Tricky</extracomment>
        <translation>Con questi numeri nessun obiettivo da %1 a %2 è «%3».</translation>
    </message>
</context>
<context>
    <name>CodeDialog</name>
    <message>
        <source>Type a game code, such as TW-2345AB.</source>
        <translation>Inserisci un codice partita, per esempio TW-2345AB.</translation>
    </message>
    <message>
        <source>A game code starts with TW-.</source>
        <translation>Un codice partita inizia con TW-.</translation>
    </message>
    <message>
        <source>Character %1, “%2”, is in no game code: they hold the digits 2 to 9 and the letters other than I, L and O.</source>
        <extracomment>%1: the character&apos;s place in the code, from 1; %2: the character</extracomment>
        <translation>Il carattere %1, «%2», non compare in nessun codice partita: i codici contengono le cifre da 2 a 9 e le lettere tranne I, L e O.</translation>
    </message>
    <message numerus="yes">
        <source>This code is too short: %n characters after TW-, where a code has %1 or %2.</source>
        <extracomment>%1 and %2: the lengths a code has, 6 and 10</extracomment>
        <translation>
            <numerusform>Questo codice è troppo corto: %n carattere dopo TW-, ma un codice ne ha %1 o %2.</numerusform>
            <numerusform>Questo codice è troppo corto: %n caratteri dopo TW-, ma un codice ne ha %1 o %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This code has %n characters after TW-, where a code has %1 or %2.</source>
        <extracomment>%1 and %2: the lengths a code has, 6 and 10</extracomment>
        <translation>
            <numerusform>Questo codice ha %n carattere dopo TW-, ma un codice ne ha %1 o %2.</numerusform>
            <numerusform>Questo codice ha %n caratteri dopo TW-, ma un codice ne ha %1 o %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This code is too long: %n characters after TW-, where a code has %1 or %2.</source>
        <extracomment>%1 and %2: the lengths a code has, 6 and 10</extracomment>
        <translation>
            <numerusform>Questo codice è troppo lungo: %n carattere dopo TW-, ma un codice ne ha %1 o %2.</numerusform>
            <numerusform>Questo codice è troppo lungo: %n caratteri dopo TW-, ma un codice ne ha %1 o %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>This code does not check out: a character is mistyped, or two are swapped.</source>
        <translation>Questo codice non è valido: un carattere è sbagliato o due sono invertiti.</translation>
    </message>
    <message>
        <source>This code holds numbers that no board deals.</source>
        <translation>Questo codice contiene numeri che nessun tabellone distribuisce.</translation>
    </message>
    <message>
        <source>This code&apos;s target, %1, is out of range.</source>
        <translation>L’obiettivo di questo codice, %1, è fuori dall’intervallo.</translation>
    </message>
    <message>
        <source>This is not a game code.</source>
        <translation>Questo non è un codice partita.</translation>
    </message>
    <message>
        <source>Play a code</source>
        <translation>Gioca un codice</translation>
    </message>
    <message>
        <source>Type the game code of a round, and play the same six numbers and target:</source>
        <translation>Inserisci il codice partita di una manche e gioca gli stessi sei numeri con lo stesso obiettivo:</translation>
    </message>
    <message>
        <source>game code</source>
        <translation>codice partita</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>Plays the round of the code typed</extracomment>
        <translation>Gioca</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra questo aiuto ed esci.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostra la versione ed esci.</translation>
    </message>
    <message>
        <source>unexpected argument: %1</source>
        <translation>argomento inatteso: %1</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <extracomment>A command-line option given more than once; %1 is its name (&quot;--code&quot;)</extracomment>
        <translation>%1 è indicato due volte</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>A game in progress: six numbers chosen, target 250, the clock at 5</source>
        <extracomment>The store page</extracomment>
        <translation>Una partita in corso: sei numeri scelti, obiettivo 250, l’orologio a 5</translation>
    </message>
    <message>
        <source>Numbers Puzzle</source>
        <extracomment>The menu entry</extracomment>
        <translation>Rompicapo numerico</translation>
    </message>
    <message>
        <source>Reach a target number from six tiles before the clock runs out</source>
        <extracomment>The menu entry and the store page</extracomment>
        <translation>Raggiungi un numero obiettivo con sei tessere prima che scada il tempo</translation>
    </message>
    <message>
        <source>Tarrowin</source>
        <extracomment>The menu entry and the store page</extracomment>
        <translation>Tarrowin</translation>
    </message>
    <message>
        <source>Tarrowin is a numbers puzzle against the clock. Pick six face-down tiles from the board: the small ones hold 1 to 10, the large ones 25, 50, 75 and 100. Press START and a target between 101 and 999 is rolled, then a 30-second clock face starts to run, with music that ends with it. Reach the target with addition, subtraction, multiplication and division, using each tile at most once.</source>
        <extracomment>The store page</extracomment>
        <translation>Tarrowin è un rompicapo numerico contro il tempo. Scegli sei tessere coperte dal tabellone: le piccole vanno da 1 a 10, le grandi sono 25, 50, 75 e 100. Premi INIZIA e viene estratto un obiettivo tra 101 e 999, poi parte un orologio di 30 secondi, con una musica che finisce insieme a lui. Raggiungi l’obiettivo con addizione, sottrazione, moltiplicazione e divisione, usando ogni tessera al massimo una volta.</translation>
    </message>
    <message>
        <source>The game offers:</source>
        <extracomment>The store page</extracomment>
        <translation>Il gioco offre:</translation>
    </message>
    <message>
        <source>When the time is up, the game shows every answer its search finds for the round, and how many combinations it tried. Play again deals a new board.</source>
        <extracomment>The store page</extracomment>
        <translation>Allo scadere del tempo, il gioco mostra ogni soluzione che la sua ricerca trova per la manche, e quante combinazioni ha esaminato. Nuova manche distribuisce un nuovo tabellone.</translation>
    </message>
    <message>
        <source>a manual setup: play your own six numbers and target</source>
        <extracomment>The store page</extracomment>
        <translation>una partita personalizzata: gioca i tuoi sei numeri con il tuo obiettivo</translation>
    </message>
    <message>
        <source>arithmetic</source>
        <extracomment>The store page</extracomment>
        <translation>aritmetica</translation>
    </message>
    <message>
        <source>numbers</source>
        <extracomment>The store page</extracomment>
        <translation>numeri</translation>
    </message>
    <message>
        <source>numbers;arithmetic;maths;math;puzzle;target;clock;</source>
        <extracomment>Words that find the game in the menu&apos;s search, each ended by &quot;;&quot;</extracomment>
        <translation>numeri;aritmetica;calcolo;matematica;rompicapo;obiettivo;orologio;</translation>
    </message>
    <message>
        <source>puzzle</source>
        <extracomment>The store page</extracomment>
        <translation>rompicapo</translation>
    </message>
    <message>
        <source>settings for the lowest and highest target, the speed of the clock, the seconds on the clock face and the sound</source>
        <extracomment>The store page</extracomment>
        <translation>impostazioni per l’obiettivo minimo e massimo, la velocità dell’orologio, i secondi sul quadrante e il suono</translation>
    </message>
    <message>
        <source>target</source>
        <extracomment>The store page</extracomment>
        <translation>obiettivo</translation>
    </message>
    <message>
        <source>tarrowin-solve, a command-line solver that lists every answer for six numbers and a target, runs a complete search on request and counts how many games each search solves</source>
        <extracomment>The store page</extracomment>
        <translation>tarrowin-solve, un risolutore da riga di comando che elenca ogni soluzione per sei numeri e un obiettivo, esegue su richiesta una ricerca completa e conta quante partite risolve ciascuna ricerca</translation>
    </message>
</context>
<context>
    <name>Difficulty</name>
    <message>
        <source>gentle</source>
        <extracomment>The easiest of the five steps of difficulty, as a word on its own</extracomment>
        <translation>facile</translation>
    </message>
    <message>
        <source>fair</source>
        <extracomment>The second of the five steps of difficulty</extracomment>
        <translation>abbordabile</translation>
    </message>
    <message>
        <source>tricky</source>
        <extracomment>The middle step of difficulty</extracomment>
        <translation>insidiosa</translation>
    </message>
    <message>
        <source>hard</source>
        <extracomment>The fourth of the five steps of difficulty</extracomment>
        <translation>difficile</translation>
    </message>
    <message>
        <source>fiendish</source>
        <extracomment>The hardest of the five steps of difficulty</extracomment>
        <translation>diabolica</translation>
    </message>
    <message>
        <source>Difficulty: %1, harder than %2 % of all games.</source>
        <extracomment>%1: the game&apos;s step of difficulty (tricky); %2: the share of all games that are easier, in per cent</extracomment>
        <translation>Difficoltà: %1, più difficile del %2% delle partite.</translation>
    </message>
    <message>
        <source>Gentle</source>
        <extracomment>The easiest of the five steps of difficulty</extracomment>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Abbordabile</translation>
    </message>
    <message>
        <source>Tricky</source>
        <translation>Insidiosa</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Fiendish</source>
        <extracomment>The hardest of the five steps of difficulty</extracomment>
        <translation>Diabolica</translation>
    </message>
    <message>
        <source>harder than %1 % of all games</source>
        <extracomment>%1: a percentage, 1 to 99</extracomment>
        <translation>più difficile del %1% di tutte le partite</translation>
    </message>
    <message>
        <source>among the easiest of all games</source>
        <extracomment>Said of a game that no game is easier than</extracomment>
        <translation>tra le partite più facili</translation>
    </message>
    <message>
        <source>Difficulty: %1, among the easiest of all games.</source>
        <extracomment>%1: the game&apos;s step of difficulty (gentle), of a game that no game is easier than</extracomment>
        <translation>Difficoltà: %1, tra le partite più facili.</translation>
    </message>
</context>
<context>
    <name>DisplayWatch</name>
    <message>
        <source>no display could be opened: neither DISPLAY nor WAYLAND_DISPLAY is set. Start the game from a desktop session, or under a virtual X server (xvfb-run).</source>
        <translation>impossibile aprire uno schermo: né DISPLAY né WAYLAND_DISPLAY sono impostati. Avvia il gioco da una sessione desktop o con un server X virtuale (xvfb-run).</translation>
    </message>
    <message>
        <source>no display could be opened: DISPLAY is not set.</source>
        <translation>impossibile aprire uno schermo: DISPLAY non è impostato.</translation>
    </message>
    <message>
        <source>no display could be opened: no X server answers at DISPLAY=&quot;%1&quot;.</source>
        <translation>impossibile aprire uno schermo: nessun server X risponde su DISPLAY=&quot;%1&quot;.</translation>
    </message>
    <message>
        <source>no display could be opened: no Wayland compositor answers at WAYLAND_DISPLAY=&quot;%1&quot;.</source>
        <translation>impossibile aprire uno schermo: nessun compositor Wayland risponde su WAYLAND_DISPLAY=&quot;%1&quot;.</translation>
    </message>
    <message>
        <source>no display could be opened with the window system platform &quot;%1&quot; (QT_QPA_PLATFORM).</source>
        <translation>impossibile aprire uno schermo con la piattaforma del sistema di finestre «%1» (QT_QPA_PLATFORM).</translation>
    </message>
</context>
<context>
    <name>FormText</name>
    <message>
        <source> Difficulty </source>
        <extracomment>The caption of settingfrm.json LightTab1</extracomment>
        <translation> Difficoltà </translation>
    </message>
    <message>
        <source> General </source>
        <extracomment>The caption of settingfrm.json LightTab1</extracomment>
        <translation> Generale </translation>
    </message>
    <message>
        <source> Timing </source>
        <extracomment>The caption of settingfrm.json LightTab1</extracomment>
        <translation> Tempo </translation>
    </message>
    <message>
        <source>Apply</source>
        <extracomment>The caption of settingfrm.json ButtonEx1(2)</extracomment>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The caption of settingfrm.json ButtonEx1(0)</extracomment>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Continue</source>
        <extracomment>The caption of eulafrm.json cmd1</extracomment>
        <translation>Continua</translation>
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
        <translation>Tarrowin, un rompicapo numerico: raggiungi l’obiettivo con sei tessere prima che scada il tempo.
Non accetta argomenti oltre alle opzioni qui sotto.</translation>
    </message>
    <message>
        <source>Start with the round of a game code (TW-...), as &quot;Play a code&quot; does.</source>
        <extracomment>tarrowin --help: what --code does; &quot;Play a code&quot; is the menu entry</extracomment>
        <translation>Inizia con la manche di un codice partita (TW-...), come «Gioca un codice».</translation>
    </message>
    <message>
        <source>CODE</source>
        <extracomment>tarrowin --help: what follows --code, in capitals</extracomment>
        <translation>CODICE</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Menu entries: each a single word or two, with the access key after &quot;&amp;&quot;</extracomment>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Setting</source>
        <translation>Impo&amp;stazioni</translation>
    </message>
    <message>
        <source>&amp;Manual setup</source>
        <translation>Pe&amp;rsonalizzata</translation>
    </message>
    <message>
        <source>To&amp;day&apos;s game</source>
        <translation>Partita &amp;del giorno</translation>
    </message>
    <message>
        <source>Play a &amp;code...</source>
        <translation>Gioca un &amp;codice…</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>S&amp;tatistiche</translation>
    </message>
    <message>
        <source>START / STOP / PLAY AGAIN</source>
        <extracomment>The key that presses the big button, named by its three captions</extracomment>
        <translation>INIZIA / STOP / NUOVA MANCHE</translation>
    </message>
    <message>
        <source>Show Answer(s) / Stop Search</source>
        <extracomment>The key that presses the answer button, named by its two captions</extracomment>
        <translation>Mostra soluzioni / Ferma ricerca</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nuova manche</translation>
    </message>
    <message>
        <source>Pick a small number</source>
        <translation>Prendi un numero piccolo</translation>
    </message>
    <message>
        <source>Pick a large number</source>
        <translation>Prendi un numero grande</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Undo the last step</source>
        <extracomment>The key that takes back the working&apos;s last step</extracomment>
        <translation>Annulla l’ultimo passaggio</translation>
    </message>
</context>
<context>
    <name>ManualSetupDialog</name>
    <message>
        <source>Manual Overide</source>
        <extracomment>The manual setup&apos;s title: the player&apos;s own numbers and target replace the deal</extracomment>
        <translation>Partita personalizzata</translation>
    </message>
    <message>
        <source>Select 6 numbers to use: </source>
        <translation>Scegli 6 numeri: </translation>
    </message>
    <message>
        <source>Enter the Target (between 101 and 999):</source>
        <translation>Inserisci l’obiettivo (da 101 a 999):</translation>
    </message>
    <message>
        <source>Find Answers</source>
        <translation>Cerca soluzioni</translation>
    </message>
    <message>
        <source>The target must be more than 101</source>
        <translation>L’obiettivo deve essere almeno 101</translation>
    </message>
    <message>
        <source>Invalid Target.</source>
        <translation>Obiettivo non valido.</translation>
    </message>
    <message>
        <source>You must choose 6 numbers to use.</source>
        <translation>Devi scegliere 6 numeri.</translation>
    </message>
    <message>
        <source>More numbers required</source>
        <translation>Servono altri numeri</translation>
    </message>
</context>
<context>
    <name>PointsChart</name>
    <message>
        <source>No rounds recorded yet</source>
        <translation>Ancora nessuna manche registrata</translation>
    </message>
    <message>
        <source>moving average</source>
        <extracomment>The chart&apos;s legend: the line of the average of the last rounds</extracomment>
        <translation>media mobile</translation>
    </message>
    <message>
        <source>points</source>
        <extracomment>The chart&apos;s legend: the dots of each round&apos;s points</extracomment>
        <translation>punti</translation>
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
        <translation>Distribuita</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>Partita personalizzata</translation>
    </message>
    <message>
        <source>Daily game</source>
        <extracomment>A round of the daily game (of its day, not always today)</extracomment>
        <translation>Partita del giorno</translation>
    </message>
    <message>
        <source>Game code</source>
        <extracomment>A round played from a game code</extracomment>
        <translation>Codice partita</translation>
    </message>
    <message>
        <source>%1 (practice)</source>
        <extracomment>%1: the kind of round, such as Daily game</extracomment>
        <translation>%1 (allenamento)</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>nessuna risposta</translation>
    </message>
    <message>
        <source>being worked out</source>
        <translation>in calcolo</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>sconosciuta</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>%1: the step of difficulty, such as Tricky; %2: harder than 47 % of all games</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>no code</source>
        <translation>nessun codice</translation>
    </message>
    <message>
        <source>Played</source>
        <extracomment>The column of the date and time a round was played</extracomment>
        <translation>Giocata</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Numeri</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Obiettivo</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>La tua risposta</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Difficoltà</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Codice</translation>
    </message>
    <message>
        <source>Round</source>
        <extracomment>The column of the kind of round: dealt, daily game, game code, manual setup</extracomment>
        <translation>Manche</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Target Number Properties:</source>
        <translation>Intervallo dell’obiettivo:</translation>
    </message>
    <message>
        <source>Lowest Value:</source>
        <translation>Minimo:</translation>
    </message>
    <message>
        <source>Highest Value:</source>
        <translation>Massimo:</translation>
    </message>
    <message>
        <source>Only targets that can be reached</source>
        <translation>Solo obiettivi raggiungibili</translation>
    </message>
    <message>
        <source>…by the game&apos;s own search</source>
        <extracomment>Goes on from &quot;Only targets that can be reached&quot;, the box above it</extracomment>
        <translation>…che il gioco stesso trova</translation>
    </message>
    <message>
        <source>Time allowed:</source>
        <translation>Tempo limite:</translation>
    </message>
    <message>
        <source>Show Tarrowin Seconds </source>
        <extracomment>The seconds on the clock face. The text stands left of its box</extracomment>
        <translation>Mostra i secondi </translation>
    </message>
    <message>
        <source>Turn off sounds:</source>
        <extracomment>The text stands left of its box</extracomment>
        <translation>Disattiva l’audio:</translation>
    </message>
    <message>
        <source>Please note that the Tarrowin music will only be audible during the last 30 seconds of the Tarrowin.</source>
        <translation>Nota: la musica di Tarrowin si sente solo negli ultimi 30 secondi della manche.</translation>
    </message>
    <message>
        <source>Adjust the clock to synchronize with the music. Use the slider to slow down or quicken the clock.</source>
        <translation>Regola l’orologio sulla musica. Con il cursore l’orologio rallenta o accelera.</translation>
    </message>
    <message>
        <source>The Lowest value must be less than the Highest value.</source>
        <translation>Il minimo non può superare il massimo.</translation>
    </message>
    <message>
        <source>Invalid values.</source>
        <translation>Valori non validi.</translation>
    </message>
    <message>
        <source>Difficulty of the targets:</source>
        <translation>Difficoltà degli obiettivi:</translation>
    </message>
    <message>
        <source>Any difficulty</source>
        <extracomment>The first entry of the list of difficulties: the roll ends on any target</extracomment>
        <translation>Qualsiasi difficoltà</translation>
    </message>
</context>
<context>
    <name>ShareText</name>
    <message>
        <source>Tarrowin %1 (practice)</source>
        <extracomment>%1: the day of the daily game, 2026-12-15, played again for practice</extracomment>
        <translation>Tarrowin %1 (allenamento)</translation>
    </message>
    <message>
        <source>Tarrowin %1</source>
        <extracomment>%1: the day of the daily game, 2026-12-15</extracomment>
        <translation>Tarrowin %1</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>nessuna risposta</translation>
    </message>
    <message numerus="yes">
        <source>%n point(s) (exact)</source>
        <translation>
            <numerusform>%n punto (esatto)</numerusform>
            <numerusform>%n punti (esatto)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n point(s) (%1 away)</source>
        <extracomment>%1: how far the answer was from the target</extracomment>
        <translation>
            <numerusform>%n punto (%1 di scarto)</numerusform>
            <numerusform>%n punti (%1 di scarto)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 in %3 s — %4</source>
        <extracomment>The shared line: %1 the game and day, %2 the points, %3 the seconds taken, %4 the game code</extracomment>
        <translation>%1: %2 in %3 s — %4</translation>
    </message>
    <message>
        <source>Tarrowin %1 (%2, practice)</source>
        <extracomment>%1: the day of the daily game, 2026-12-15, played again for practice; %2: its difficulty (tricky)</extracomment>
        <translation>Tarrowin %1 (%2, allenamento)</translation>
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
        <translation>Utilizzo: tarrowin-solve N1 N2 N3 N4 N5 N6 TARGET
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

Elenca ogni soluzione che la ricerca del gioco trova per sei numeri e un
obiettivo, nell’ordine in cui le trova, seguite dal rapporto della ricerca
su due righe. I numeri sono interi da 1 a 9999, l’obiettivo da 1 a
2147483647.

Senza argomenti, legge una partita per riga dallo standard input (sei
numeri e l’obiettivo, separati da spazi) e stampa per ogni partita le sue
soluzioni e il suo rapporto, seguiti da una riga vuota. Le righe vuote e
quelle che iniziano con «#» vengono saltate; una riga che non è una partita
viene segnalata sullo standard error e saltata, e lo stato di uscita è
allora 1.

--full esegue la ricerca completa: ogni soluzione distinta con qualsiasi
sottoinsieme dei numeri, prima quelle con meno numeri, poi una riga con il
loro conteggio; se nessuna soluzione raggiunge l’obiettivo, il valore più
vicino (entrambi, se uno sotto e uno sopra sono ugualmente vicini) con
un’espressione che lo dà.

--check verifica la risposta di un giocatore, per esempio &quot;(25+2)x8&quot;, e ne
stampa il valore, la distanza dall’obiettivo e i punti; una regola violata
viene stampata sullo standard error con la sua posizione, e lo stato di
uscita è allora 1. Con --full stampa anche che cosa può fare la ricerca
completa per la partita.

--rate dice quanto è difficile la partita, secondo la ricerca completa: se
l’obiettivo si può raggiungere, il valore più vicino (l’obiettivo stesso
quando si può), i numeri minimi che una soluzione richiede, il numero di
soluzioni distinte, la difficoltà da 1 a 5 (gentle, fair, tricky, hard,
fiendish) e la quota di tutte le partite più facili; una riga ciascuno.

--code prende la partita da un codice partita come TW-W4WD3Z (maiuscole,
spazi e trattini non contano) invece che da sei numeri e un obiettivo:
stampa i numeri e l’obiettivo, poi continua come con essi.

--daily stampa la data, i numeri, l’obiettivo e il codice della partita del
giorno di quella data (la stessa per tutti i giocatori nella stessa data
UTC); senza data, quella di oggi.

--census conta, per ogni tabellone (sei tessere tra 1 e 10 due volte e 25,
50, 75, 100 una volta) e ogni obiettivo da 101 a 999, quali partite
risolvono la ricerca del gioco e la ricerca completa, per numero di tessere
grandi.
  -j N        usa N thread (predefinito: uno per processore)
  --csv FILE  scrive anche i conteggi di ogni tabellone in FILE
  --large N   solo i tabelloni con N tessere grandi (da 0 a 4)

--stats stampa le statistiche di un file di manche (il gioco tiene il suo
in ~/.local/share/tarrowin/rounds.jsonl), come le mostra la sua finestra
delle statistiche.
</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 è una cartella, non un file.</translation>
    </message>
    <message>
        <source>%1 is a named pipe, not a file.</source>
        <translation>%1 è una pipe con nome, non un file.</translation>
    </message>
    <message>
        <source>%1 is a device, not a file.</source>
        <translation>%1 è un dispositivo, non un file.</translation>
    </message>
    <message>
        <source>%1 is a socket, not a file.</source>
        <translation>%1 è un socket, non un file.</translation>
    </message>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 non è un file.</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB.</source>
        <extracomment>%2: the largest record read, in megabytes (4)</extracomment>
        <translation>%1 supera %2&#xa0;MB.</translation>
    </message>
    <message>
        <source>The symbolic links of %1 go round in circles.</source>
        <translation>I collegamenti simbolici di %1 girano in tondo.</translation>
    </message>
    <message>
        <source>A symbolic link of %1 changed while it was read.</source>
        <translation>Un collegamento simbolico di %1 è cambiato durante la lettura.</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be used.</source>
        <extracomment>%1: the lock file beside the record, which keeps two games from writing at once</extracomment>
        <translation>Il file di blocco %1 non è utilizzabile.</translation>
    </message>
    <message>
        <source>Every name for a backup of %1 is taken; try again in a moment.</source>
        <translation>Tutti i nomi per una copia di sicurezza di %1 sono già presi; riprova tra un momento.</translation>
    </message>
    <message>
        <source>You are not allowed to move %1.</source>
        <translation>Non hai il permesso di spostare %1.</translation>
    </message>
    <message>
        <source>You are not allowed to read %1.</source>
        <translation>Non hai il permesso di leggere %1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1: a file; %2: the system&apos;s own words for what went wrong</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The statistics cannot be read.</source>
        <translation>Impossibile leggere le statistiche.</translation>
    </message>
    <message>
        <source>The statistics were not reset.</source>
        <translation>Le statistiche non sono state azzerate.</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Manche</translation>
    </message>
    <message>
        <source>Daily games</source>
        <translation>Partite del giorno</translation>
    </message>
    <message>
        <source>Not counted</source>
        <translation>Non contano</translation>
    </message>
    <message>
        <source>&amp;Reset statistics...</source>
        <translation>&amp;Azzera statistiche…</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>A figure&apos;s name before its value</extracomment>
        <translation>%1:</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of the record hold no round; they are kept but not counted.</source>
        <translation>
            <numerusform>%n riga del registro non contiene alcuna manche; viene conservata, ma non conta.</numerusform>
            <numerusform>%n righe del registro non contengono alcuna manche; vengono conservate, ma non contano.</numerusform>
        </translation>
    </message>
    <message>
        <source>Points per round</source>
        <translation>Punti per manche</translation>
    </message>
    <message numerus="yes">
        <source>Points per round over the last %n round(s), with their average over %1 rounds</source>
        <extracomment>%1: how many rounds the moving average takes, 10</extracomment>
        <translation>
            <numerusform>Punti dell’ultima manche, con la media su %1 manche</numerusform>
            <numerusform>Punti per manche nelle ultime %n manche, con la media su %1 manche</numerusform>
        </translation>
    </message>
    <message>
        <source>No rounds yet.</source>
        <translation>Ancora nessuna manche.</translation>
    </message>
    <message numerus="yes">
        <source>Latest round: %1 points; average over the last %n rounds: %2.</source>
        <extracomment>%1: the points of the latest round; %2: the moving average, with two decimals; the rounds it takes</extracomment>
        <translation>
            <numerusform>Punti dell’ultima manche: %1; media dell’ultima manche: %2.</numerusform>
            <numerusform>Punti dell’ultima manche: %1; media delle ultime %n manche: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>-</source>
        <extracomment>The value of an average of nothing (no rounds yet)</extracomment>
        <translation>–</translation>
    </message>
    <message>
        <source>Rounds played</source>
        <translation>Manche giocate</translation>
    </message>
    <message>
        <source>Exact answers</source>
        <translation>Risposte esatte</translation>
    </message>
    <message>
        <source>Total points</source>
        <translation>Punti totali</translation>
    </message>
    <message>
        <source>Average points</source>
        <translation>Media dei punti</translation>
    </message>
    <message>
        <source>Average distance</source>
        <translation>Scarto medio</translation>
    </message>
    <message>
        <source>Best streak of exact answers</source>
        <translation>Serie migliore di risposte esatte</translation>
    </message>
    <message>
        <source>Current streak of exact answers</source>
        <translation>Serie attuale di risposte esatte</translation>
    </message>
    <message>
        <source>Manual setups</source>
        <translation>Partite personalizzate</translation>
    </message>
    <message>
        <source>Practice rounds</source>
        <translation>Manche di allenamento</translation>
    </message>
    <message>
        <source>Days played</source>
        <translation>Giorni giocati</translation>
    </message>
    <message>
        <source>Days in a row</source>
        <translation>Giorni di fila</translation>
    </message>
    <message>
        <source>Longest run of days</source>
        <translation>Serie più lunga di giorni</translation>
    </message>
    <message>
        <source>Reset statistics</source>
        <translation>Azzera statistiche</translation>
    </message>
    <message>
        <source>Start the statistics afresh?

The record of your rounds is kept as a backup beside it:
%1</source>
        <extracomment>%1: the file of the record of rounds</extracomment>
        <translation>Ricominciare le statistiche da zero?

Il registro delle tue manche viene conservato come copia di sicurezza nella stessa cartella:
%1</translation>
    </message>
    <message>
        <source>The old record was kept as %1.</source>
        <extracomment>%1: the file the old record of rounds was moved to</extracomment>
        <translation>Il vecchio registro è stato conservato come %1.</translation>
    </message>
    <message>
        <source>The last round played was not kept, so it is not counted here: %1</source>
        <extracomment>%1: why the last round played could not be written to the record of rounds</extracomment>
        <translation>L’ultima manche giocata non è stata salvata, quindi qui non conta: %1</translation>
    </message>
    <message>
        <source>You are not allowed to write %1.</source>
        <translation>Non hai il permesso di scrivere %1.</translation>
    </message>
    <message>
        <source>%1 is on a file system that can only be read.</source>
        <translation>%1 si trova su un file system di sola lettura.</translation>
    </message>
    <message>
        <source>There is no room left for %1.</source>
        <translation>Non c’è più spazio per %1.</translation>
    </message>
    <message>
        <source>&amp;Figures</source>
        <translation>&amp;Dati</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Cronologia</translation>
    </message>
    <message>
        <source>By difficulty</source>
        <translation>Per difficoltà</translation>
    </message>
    <message>
        <source>History of rounds</source>
        <translation>Cronologia delle manche</translation>
    </message>
    <message>
        <source>&amp;Play this round again</source>
        <translation>&amp;Gioca di nuovo questa manche</translation>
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
        <translation>Il registro non contiene il codice partita di questa manche, quindi non si può rigiocare.</translation>
    </message>
    <message>
        <source>A round cannot start while the target rolls or the search runs; try again when it has ended.</source>
        <translation>Non si può iniziare una manche mentre l’obiettivo viene estratto o la ricerca è in corso; riprova quando è finita.</translation>
    </message>
</context>
<context>
    <name>TargetAndClock</name>
    <message>
        <source>clock</source>
        <translation>orologio</translation>
    </message>
    <message>
        <source>target: rolling</source>
        <translation>obiettivo: in estrazione</translation>
    </message>
    <message>
        <source>target: %1</source>
        <translation>obiettivo: %1</translation>
    </message>
    <message>
        <source>target: not rolled yet</source>
        <translation>obiettivo: non ancora estratto</translation>
    </message>
    <message>
        <source>number %1: empty</source>
        <extracomment>What a screen reader says of an empty slot; %1: its place, 1 to 6</extracomment>
        <translation>numero %1: vuoto</translation>
    </message>
    <message>
        <source>number %1: %2, used</source>
        <extracomment>What a screen reader says of a slot whose number is in the answer; %1: its place, %2: its number</extracomment>
        <translation>numero %1: %2, usato</translation>
    </message>
    <message>
        <source>number %1: %2</source>
        <extracomment>What a screen reader says of a slot; %1: its place, 1 to 6, %2: its number</extracomment>
        <translation>numero %1: %2</translation>
    </message>
    <message>
        <source>clock: time is up</source>
        <translation>orologio: tempo scaduto</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n seconds</source>
        <extracomment>The clock&apos;s description for a screen reader: %1 seconds have gone of the time allowed</extracomment>
        <translation>
            <numerusform>%1 di %n secondo</numerusform>
            <numerusform>%1 di %n secondi</numerusform>
        </translation>
    </message>
    <message>
        <source>number %1: %2, chosen</source>
        <extracomment>What a screen reader says of a slot chosen for the working&apos;s next step; %1: its place, %2: its number</extracomment>
        <translation>numero %1: %2, scelto</translation>
    </message>
</context>
<context>
    <name>TileBoard</name>
    <message>
        <source>small number tile, row %1, place %2</source>
        <extracomment>What a screen reader says of a tile of the first two rows (1 to 10)</extracomment>
        <translation>tessera piccola, fila %1, posto %2</translation>
    </message>
    <message>
        <source>large number tile, row %1, place %2</source>
        <extracomment>What a screen reader says of a tile of the last row (25, 50, 75 and 100)</extracomment>
        <translation>tessera grande, fila %1, posto %2</translation>
    </message>
    <message>
        <source>START</source>
        <extracomment>The big button: the target rolls and the clock starts. In capitals, as the game shows it</extracomment>
        <translation>INIZIA</translation>
    </message>
    <message>
        <source>STOP</source>
        <extracomment>The big button: the clock stops</extracomment>
        <translation>STOP</translation>
    </message>
    <message>
        <source>PLAY AGAIN</source>
        <extracomment>The big button: a new board is dealt</extracomment>
        <translation>NUOVA MANCHE</translation>
    </message>
    <message>
        <source>Select 6 numbers from below. The first 2 rows contain the numbers 1 to 10, the last row contains the numbers 25, 50, 75 and 100.</source>
        <translation>Scegli qui sotto 6 numeri. Le prime 2 file contengono i numeri da 1 a 10, l’ultima fila i numeri 25, 50, 75 e 100.</translation>
    </message>
</context>
<context>
    <name>WorkingSteps</name>
    <message>
        <source>%1, the result of %2, used</source>
        <extracomment>A step&apos;s line for a screen reader: %1 its result, %2 the step (&quot;100 × 8&quot;)</extracomment>
        <translation>%1, il risultato di %2, usato</translation>
    </message>
    <message>
        <source>%1, the result of %2, chosen</source>
        <translation>%1, il risultato di %2, scelto</translation>
    </message>
    <message>
        <source>%1, the result of %2, unused</source>
        <translation>%1, il risultato di %2, libero</translation>
    </message>
    <message>
        <source>best possible: %1</source>
        <extracomment>What a screen reader calls the best possible&apos;s steps beside the player&apos;s</extracomment>
        <translation>miglior risultato possibile: %1</translation>
    </message>
</context>
</TS>
