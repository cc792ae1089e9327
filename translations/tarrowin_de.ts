<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <extracomment>The window&apos;s title; the menu entry opens it</extracomment>
        <translation>Über Tarrowin</translation>
    </message>
    <message>
        <source>Version %1.%2</source>
        <extracomment>%1.%2: the version&apos;s two numbers, 3.14</extracomment>
        <translation>Version %1.%2</translation>
    </message>
    <message>
        <source>Email The Author: %1</source>
        <extracomment>A link that writes a mail to the author; %1: the author&apos;s name</extracomment>
        <translation>E-Mail an den Autor: %1</translation>
    </message>
    <message>
        <source>%1 Web Site:</source>
        <extracomment>Above the link to the maker&apos;s web site; %1: the maker&apos;s name</extracomment>
        <translation>Website von %1:</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL. A numbers game against the clock.</source>
        <translation>Freie Software unter der GNU GPL. Ein Zahlenspiel gegen die Uhr.</translation>
    </message>
</context>
<context>
    <name>AgreementDialog</name>
    <message>
        <source>End User License Agreement</source>
        <translation>Lizenzvereinbarung für Endbenutzer</translation>
    </message>
    <message>
        <source>This program is free software under the GNU General Public License. Please read the summary of your rights below before you go on.</source>
        <translation>Dieses Programm ist freie Software unter der GNU GPL. Bitte lies unten die Zusammenfassung deiner Rechte, bevor du weitermachst.</translation>
    </message>
    <message>
        <source>I agree with the terms and conditions of this license above.</source>
        <translation>Ich stimme den Bedingungen der obigen Lizenz zu.</translation>
    </message>
    <message>
        <source>I do NOT agree with the terms and conditions of this license.</source>
        <translation>Ich stimme den Bedingungen dieser Lizenz NICHT zu.</translation>
    </message>
</context>
<context>
    <name>AgreementText</name>
    <message>
        <source>Tarrowin is free software: you may use it, share it and change it freely, under the GNU General Public License, version 3 or (at your choice) any later version.</source>
        <translation>Tarrowin ist freie Software: Du darfst es unter der GNU General Public License, Version 3 oder (nach deiner Wahl) jeder späteren Version, frei benutzen, weitergeben und verändern.</translation>
    </message>
    <message>
        <source>This summary of that licence is given to you, the user of Tarrowin, by the author of Tarrowin, who holds its copyright:</source>
        <extracomment>Followed by the author&apos;s name and mail address, on a line of their own</extracomment>
        <translation>Diese Zusammenfassung der Lizenz richtet der Autor von Tarrowin, dem das Urheberrecht daran gehört, an dich als Benutzer von Tarrowin:</translation>
    </message>
    <message>
        <source>You may run Tarrowin for any purpose, on as many computers as you like, without charge. You may give copies of it to anybody, for nothing or for a fee, as long as you pass on the same freedoms: the licence goes with every copy, and so does the source code or an offer of it. You may study how Tarrowin works and change it; a changed version that you share comes under the same licence.</source>
        <translation>Du darfst Tarrowin für jeden Zweck auf beliebig vielen Computern kostenlos ausführen. Du darfst Kopien davon an jeden weitergeben, umsonst oder gegen Gebühr, solange du dieselben Freiheiten weitergibst: Die Lizenz gehört zu jeder Kopie, ebenso der Quellcode oder ein Angebot dafür. Du darfst untersuchen, wie Tarrowin funktioniert, und es verändern; eine veränderte Fassung, die du weitergibst, steht unter derselben Lizenz.</translation>
    </message>
    <message>
        <source>The full text of the licence, which binds where this summary leaves anything out, is in the file LICENSE that comes with Tarrowin, and at %1.</source>
        <extracomment>%1: the game&apos;s web address</extracomment>
        <translation>Der vollständige Text der Lizenz, der gilt, wo diese Zusammenfassung etwas auslässt, steht in der Datei LICENSE, die Tarrowin beiliegt, und unter %1.</translation>
    </message>
    <message>
        <source>Nobody promises that Tarrowin is free of faults or that it suits any particular use.</source>
        <translation>Niemand verspricht, dass Tarrowin fehlerfrei ist oder sich für einen bestimmten Zweck eignet.</translation>
    </message>
    <message>
        <source>TARROWIN COMES WITH NO WARRANTY, AS FAR AS THE LAW ALLOWS. IT IS GIVEN AS IT IS, AND THE WHOLE RISK OF HOW WELL IT WORKS IS YOURS. NEITHER THE AUTHOR NOR ANYBODY WHO SHARES OR CHANGES TARROWIN IS LIABLE FOR ANY LOSS OR DAMAGE THAT COMES FROM USING IT OR FROM BEING UNABLE TO USE IT.</source>
        <extracomment>In capitals, as warranty disclaimers are written</extracomment>
        <translation>TARROWIN WIRD OHNE JEDE GEWÄHRLEISTUNG GELIEFERT, SOWEIT DAS GESETZ ES ZULÄSST. ES WIRD SO GEGEBEN, WIE ES IST, UND DAS GESAMTE RISIKO, WIE GUT ES FUNKTIONIERT, LIEGT BEI DIR. WEDER DER AUTOR NOCH IRGENDJEMAND, DER TARROWIN WEITERGIBT ODER VERÄNDERT, HAFTET FÜR VERLUSTE ODER SCHÄDEN, DIE AUS DER BENUTZUNG ODER DER UNMÖGLICHKEIT DER BENUTZUNG ENTSTEHEN.</translation>
    </message>
    <message>
        <source>Accepting this agreement only says that you have read this summary: the licence asks nothing of you for running Tarrowin.</source>
        <translation>Mit dem Annehmen dieser Vereinbarung bestätigst du nur, dass du diese Zusammenfassung gelesen hast: Für die Benutzung von Tarrowin verlangt die Lizenz nichts von dir.</translation>
    </message>
</context>
<context>
    <name>AnswerEntry</name>
    <message>
        <source>plus</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>minus</translation>
    </message>
    <message>
        <source>times</source>
        <translation>mal</translation>
    </message>
    <message>
        <source>divided by</source>
        <translation>geteilt durch</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Deine Lösung</translation>
    </message>
    <message>
        <source>Your answer: the numbers with + - x / and brackets; Return checks it</source>
        <translation>Deine Lösung: die Zahlen mit + - x / und Klammern; die Eingabetaste prüft sie</translation>
    </message>
    <message>
        <source>Check</source>
        <extracomment>The button that checks the player&apos;s answer</extracomment>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>Ergebnis kopieren</translation>
    </message>
    <message>
        <source>Copies today&apos;s result, without the answer, to share</source>
        <translation>Kopiert das heutige Ergebnis ohne die Lösung, zum Teilen</translation>
    </message>
    <message numerus="yes">
        <source>You reached %1 exactly: %n point(s)</source>
        <extracomment>%1: the answer&apos;s value; the points it scores</extracomment>
        <translation>
            <numerusform>Genau %1 erreicht: %n&#xa0;Punkt</numerusform>
            <numerusform>Genau %1 erreicht: %n&#xa0;Punkte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You reached %1, %2 away: %n point(s)</source>
        <extracomment>%1: the answer&apos;s value; %2: how far it is from the target; the points it scores</extracomment>
        <translation>
            <numerusform>%1 erreicht, %2 daneben: %n&#xa0;Punkt</numerusform>
            <numerusform>%1 erreicht, %2 daneben: %n&#xa0;Punkte</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (not counted: the clock never ran)</source>
        <extracomment>%1: the result (&quot;You reached ...&quot;), which is not the round&apos;s: STOP came while the target rolled</extracomment>
        <translation>%1 (zählt nicht: die Uhr ist nicht gelaufen)</translation>
    </message>
    <message>
        <source>%1 (not counted: a manual setup)</source>
        <extracomment>%1: the result, which counts for nothing: the round is a manual setup</extracomment>
        <translation>%1 (zählt nicht: eigene Vorgabe)</translation>
    </message>
    <message>
        <source>%1 (not counted: played before, for practice)</source>
        <extracomment>%1: the result, which counts for nothing: today&apos;s game or the code was played before</extracomment>
        <translation>%1 (zählt nicht: schon gespielt, zur Übung)</translation>
    </message>
    <message>
        <source>the answer is empty</source>
        <translation>die Lösung ist leer</translation>
    </message>
    <message numerus="yes">
        <source>the answer is longer than %n characters</source>
        <translation>
            <numerusform>die Lösung ist länger als %n Zeichen</numerusform>
            <numerusform>die Lösung ist länger als %n Zeichen</numerusform>
        </translation>
    </message>
    <message>
        <source>this character is not a number, an operator or a bracket</source>
        <translation>dieses Zeichen ist weder Zahl noch Rechenzeichen noch Klammer</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number, an operator or a bracket</source>
        <extracomment>%1: the character typed</extracomment>
        <translation>„%1“ ist weder Zahl noch Rechenzeichen noch Klammer</translation>
    </message>
    <message>
        <source>%1 is too large to be one of the numbers</source>
        <translation>%1 ist zu groß für eine der Zahlen</translation>
    </message>
    <message>
        <source>a number is missing before %1</source>
        <extracomment>%1: an operator at the start of the answer, as typed</extracomment>
        <translation>vor %1 fehlt eine Zahl</translation>
    </message>
    <message>
        <source>a number is missing after %1</source>
        <extracomment>%1: a number, an operator or a bracket, as typed</extracomment>
        <translation>nach %1 fehlt eine Zahl</translation>
    </message>
    <message>
        <source>an operator is missing between %1 and %2</source>
        <extracomment>%1 and %2: numbers or brackets, as typed</extracomment>
        <translation>zwischen %1 und %2 fehlt ein Rechenzeichen</translation>
    </message>
    <message>
        <source>too many closing brackets</source>
        <translation>zu viele schließende Klammern</translation>
    </message>
    <message numerus="yes">
        <source>%n brackets are not closed</source>
        <translation>
            <numerusform>eine Klammer ist nicht geschlossen</numerusform>
            <numerusform>%n Klammern sind nicht geschlossen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not one of the numbers</source>
        <translation>%1 ist keine der Zahlen</translation>
    </message>
    <message>
        <source>%1 is used more times than it is dealt</source>
        <translation>%1 wird öfter benutzt, als es ausgeteilt wurde</translation>
    </message>
    <message>
        <source>%1 %2 %3 is not a whole number</source>
        <extracomment>A step of the answer: %1 and %3 are numbers, %2 the operator as typed (&quot;75 / 2&quot;)</extracomment>
        <translation>%1 %2 %3 ergibt keine ganze Zahl</translation>
    </message>
    <message>
        <source>%1 %2 %3 goes below 1</source>
        <extracomment>A step of the answer: %1 and %3 are numbers, %2 the operator as typed (&quot;3 - 7&quot;)</extracomment>
        <translation>%1 %2 %3 ergibt weniger als 1</translation>
    </message>
    <message>
        <source>%1 %2 %3 goes above %4</source>
        <extracomment>A step of the answer: %1 and %3 are numbers, %2 the operator as typed; %4: the largest value a step may reach</extracomment>
        <translation>%1 %2 %3 ergibt mehr als %4</translation>
    </message>
    <message>
        <source>Copied</source>
        <extracomment>The share button, once the result is on the clipboard</extracomment>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>%1 (not counted: the clock had stopped)</source>
        <extracomment>%1: the result of a check after the round&apos;s answer was settled by the clock&apos;s stop</extracomment>
        <translation>%1 (zählt nicht: die Uhr war schon angehalten)</translation>
    </message>
    <message numerus="yes">
        <source>Your answer makes %1 exactly: %n point(s)</source>
        <extracomment>While the clock runs, what the answer typed so far is worth; %1: its value</extracomment>
        <translation>
            <numerusform>Deine Lösung ergibt genau %1: %n&#xa0;Punkt</numerusform>
            <numerusform>Deine Lösung ergibt genau %1: %n&#xa0;Punkte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your answer makes %1, %2 away: %n point(s)</source>
        <extracomment>While the clock runs, what the answer typed so far is worth; %1: its value, %2: how far from the target</extracomment>
        <translation>
            <numerusform>Deine Lösung ergibt %1, %2 daneben: %n&#xa0;Punkt</numerusform>
            <numerusform>Deine Lösung ergibt %1, %2 daneben: %n&#xa0;Punkte</numerusform>
        </translation>
    </message>
    <message>
        <source>Time is up: no answer was given.</source>
        <translation>Die Zeit ist um: Es wurde keine Lösung angegeben.</translation>
    </message>
    <message>
        <source>The clock was stopped before an answer was given.</source>
        <translation>Die Uhr wurde angehalten, bevor eine Lösung angegeben wurde.</translation>
    </message>
    <message>
        <source>Time is up; this answer does not count: %1</source>
        <extracomment>%1: the rule the answer in the entry broke when the time ran out</extracomment>
        <translation>Die Zeit ist um; diese Lösung zählt nicht: %1</translation>
    </message>
    <message>
        <source>The clock was stopped; this answer does not count: %1</source>
        <extracomment>%1: the rule the answer in the entry broke when the clock was stopped</extracomment>
        <translation>Die Uhr wurde angehalten; diese Lösung zählt nicht: %1</translation>
    </message>
    <message>
        <source>undo the last step (Ctrl+Z)</source>
        <translation>den letzten Schritt zurücknehmen (Strg+Z)</translation>
    </message>
    <message>
        <source>clear every step</source>
        <translation>alle Schritte löschen</translation>
    </message>
    <message numerus="yes">
        <source>Closest so far: %1, exactly: %n point(s)</source>
        <extracomment>While the clock runs, the working&apos;s value nearest the target, the answer it holds; %1: that value</extracomment>
        <translation>
            <numerusform>Am nächsten bisher: genau %1: %n&#xa0;Punkt</numerusform>
            <numerusform>Am nächsten bisher: genau %1: %n&#xa0;Punkte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Closest so far: %1, %2 away: %n point(s)</source>
        <extracomment>While the clock runs, the working&apos;s value nearest the target; %1: the value, %2: how far from the target</extracomment>
        <translation>
            <numerusform>Am nächsten bisher: %1, %2 daneben: %n&#xa0;Punkt</numerusform>
            <numerusform>Am nächsten bisher: %1, %2 daneben: %n&#xa0;Punkte</numerusform>
        </translation>
    </message>
    <message>
        <source>Not taken: %1</source>
        <extracomment>%1: the rule a step of the working breaks (&quot;7 − 8 goes below 1&quot;); the step is not taken</extracomment>
        <translation>Nicht ausgeführt: %1</translation>
    </message>
    <message>
        <source>New step: %1</source>
        <extracomment>Told to a screen reader as the player&apos;s working gains a step: %1 the step (&quot;100 × 8 = 800&quot;)</extracomment>
        <translation>Neuer Schritt: %1</translation>
    </message>
</context>
<context>
    <name>AnswerPanel</name>
    <message>
        <source>Show Answer(s)</source>
        <translation>Lösungen zeigen</translation>
    </message>
    <message>
        <source>Stop Search</source>
        <translation>Suche anhalten</translation>
    </message>
    <message>
        <source>Search Finished</source>
        <translation>Suche beendet</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Suche läuft …</translation>
    </message>
    <message>
        <source>Searching... %1</source>
        <extracomment>The search&apos;s count of combinations so far</extracomment>
        <translation>Suche läuft … %1</translation>
    </message>
    <message numerus="yes">
        <source>Searched %n combinations: </source>
        <translation>
            <numerusform>%Ln Kombination durchsucht:</numerusform>
            <numerusform>%Ln Kombinationen durchsucht:</numerusform>
        </translation>
    </message>
    <message>
        <source>Search Stopped at combination %1</source>
        <translation>Suche bei Kombination %1 angehalten</translation>
    </message>
    <message numerus="yes">
        <source>%n answers found.</source>
        <extracomment>The answers listed, those of an earlier search of the round included</extracomment>
        <translation>
            <numerusform>%Ln Lösung gefunden.</numerusform>
            <numerusform>%Ln Lösungen gefunden.</numerusform>
        </translation>
    </message>
    <message>
        <source>No target from %1 to %2 can be reached with these numbers.</source>
        <translation>Mit diesen Zahlen ist keine Zielzahl von %1 bis %2 erreichbar.</translation>
    </message>
    <message>
        <source>Nothing reaches %1</source>
        <translation>%1 ist nicht erreichbar</translation>
    </message>
    <message>
        <source>answers</source>
        <extracomment>What a screen reader calls the list of the game&apos;s answers</extracomment>
        <translation>Lösungen</translation>
    </message>
    <message>
        <source>Game code: %1</source>
        <translation>Spielcode: %1</translation>
    </message>
    <message>
        <source>Today&apos;s game. %1</source>
        <extracomment>Before START of today&apos;s game: how hard it is (&quot;Difficulty: tricky, harder than ...&quot;)</extracomment>
        <translation>Tagesspiel. %1</translation>
    </message>
    <message>
        <source>Your time: %1 s.</source>
        <extracomment>The seconds the round took until its clock stopped</extracomment>
        <translation>Deine Zeit: %1&#xa0;s.</translation>
    </message>
    <message>
        <source>The target can be reached exactly.</source>
        <translation>Die Zielzahl ist genau erreichbar.</translation>
    </message>
    <message>
        <source>Nothing reaches %1; the nearest is %2 (%3 away).</source>
        <extracomment>%1: the target; %2: the value nearest to it; %3: how far it is from the target</extracomment>
        <translation>%1 ist nicht erreichbar; am nächsten kommt %2 (%3 daneben).</translation>
    </message>
    <message>
        <source>Nothing reaches %1; the nearest are %2 and %3 (%4 away).</source>
        <extracomment>%1: the target; %2 and %3: the two values nearest to it, one below and one above; %4: how far both are from the target</extracomment>
        <translation>%1 ist nicht erreichbar; am nächsten kommen %2 und %3 (%4 daneben).</translation>
    </message>
    <message>
        <source>This round was not kept in your statistics: %1</source>
        <extracomment>%1: why the round could not be written to the record of rounds</extracomment>
        <translation>Diese Runde wurde nicht in deine Statistik aufgenommen: %1</translation>
    </message>
    <message>
        <source>No target from %1 to %2 is “%3” with these numbers.</source>
        <extracomment>%1 and %2: the range of targets; %3: the difficulty asked for in the settings, such as Tricky</extracomment>
        <translation>Mit diesen Zahlen ist keine Zielzahl von %1 bis %2 „%3“.</translation>
    </message>
</context>
<context>
    <name>CodeDialog</name>
    <message>
        <source>Type a game code, such as TW-2345AB.</source>
        <translation>Gib einen Spielcode ein, etwa TW-2345AB.</translation>
    </message>
    <message>
        <source>A game code starts with TW-.</source>
        <translation>Ein Spielcode beginnt mit TW-.</translation>
    </message>
    <message>
        <source>Character %1, “%2”, is in no game code: they hold the digits 2 to 9 and the letters other than I, L and O.</source>
        <extracomment>%1: the character&apos;s place in the code, from 1; %2: the character</extracomment>
        <translation>Zeichen %1, „%2“, kommt in keinem Spielcode vor: Spielcodes enthalten die Ziffern 2 bis 9 und die Buchstaben außer I, L und O.</translation>
    </message>
    <message numerus="yes">
        <source>This code is too short: %n characters after TW-, where a code has %1 or %2.</source>
        <extracomment>%1 and %2: the lengths a code has, 6 and 10</extracomment>
        <translation>
            <numerusform>Dieser Code ist zu kurz: %n Zeichen nach TW-, ein Code hat aber %1 oder %2.</numerusform>
            <numerusform>Dieser Code ist zu kurz: %n Zeichen nach TW-, ein Code hat aber %1 oder %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This code has %n characters after TW-, where a code has %1 or %2.</source>
        <extracomment>%1 and %2: the lengths a code has, 6 and 10</extracomment>
        <translation>
            <numerusform>Dieser Code hat %n Zeichen nach TW-, ein Code hat aber %1 oder %2.</numerusform>
            <numerusform>Dieser Code hat %n Zeichen nach TW-, ein Code hat aber %1 oder %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This code is too long: %n characters after TW-, where a code has %1 or %2.</source>
        <extracomment>%1 and %2: the lengths a code has, 6 and 10</extracomment>
        <translation>
            <numerusform>Dieser Code ist zu lang: %n Zeichen nach TW-, ein Code hat aber %1 oder %2.</numerusform>
            <numerusform>Dieser Code ist zu lang: %n Zeichen nach TW-, ein Code hat aber %1 oder %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>This code does not check out: a character is mistyped, or two are swapped.</source>
        <translation>Dieser Code geht nicht auf: Ein Zeichen ist vertippt, oder zwei sind vertauscht.</translation>
    </message>
    <message>
        <source>This code holds numbers that no board deals.</source>
        <translation>Dieser Code enthält Zahlen, die kein Spielbrett austeilt.</translation>
    </message>
    <message>
        <source>This code&apos;s target, %1, is out of range.</source>
        <translation>Die Zielzahl dieses Codes, %1, liegt außerhalb des Bereichs.</translation>
    </message>
    <message>
        <source>This is not a game code.</source>
        <translation>Das ist kein Spielcode.</translation>
    </message>
    <message>
        <source>Play a code</source>
        <translation>Code spielen</translation>
    </message>
    <message>
        <source>Type the game code of a round, and play the same six numbers and target:</source>
        <translation>Gib den Spielcode einer Runde ein und spiele dieselben sechs Zahlen mit derselben Zielzahl:</translation>
    </message>
    <message>
        <source>game code</source>
        <translation>Spielcode</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>Plays the round of the code typed</extracomment>
        <translation>Spielen</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version zeigen und beenden.</translation>
    </message>
    <message>
        <source>unexpected argument: %1</source>
        <translation>unerwartetes Argument: %1</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <extracomment>A command-line option given more than once; %1 is its name (&quot;--code&quot;)</extracomment>
        <translation>%1 ist zweimal angegeben</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>A game in progress: six numbers chosen, target 250, the clock at 5</source>
        <extracomment>The store page</extracomment>
        <translation>Ein laufendes Spiel: sechs Zahlen gewählt, Zielzahl 250, die Uhr bei 5</translation>
    </message>
    <message>
        <source>Numbers Puzzle</source>
        <extracomment>The menu entry</extracomment>
        <translation>Zahlenrätsel</translation>
    </message>
    <message>
        <source>Reach a target number from six tiles before the clock runs out</source>
        <extracomment>The menu entry and the store page</extracomment>
        <translation>Erreiche eine Zielzahl mit sechs Plättchen, bevor die Uhr abläuft</translation>
    </message>
    <message>
        <source>Tarrowin</source>
        <extracomment>The menu entry and the store page</extracomment>
        <translation>Tarrowin</translation>
    </message>
    <message>
        <source>Tarrowin is a numbers puzzle against the clock. Pick six face-down tiles from the board: the small ones hold 1 to 10, the large ones 25, 50, 75 and 100. Press START and a target between 101 and 999 is rolled, then a 30-second clock face starts to run, with music that ends with it. Reach the target with addition, subtraction, multiplication and division, using each tile at most once.</source>
        <extracomment>The store page</extracomment>
        <translation>Tarrowin ist ein Zahlenrätsel gegen die Uhr. Wähle sechs verdeckte Plättchen vom Spielbrett: Die kleinen tragen 1 bis 10, die großen 25, 50, 75 und 100. Drücke START, und eine Zielzahl zwischen 101 und 999 wird ausgelost; dann läuft eine 30-Sekunden-Uhr los, mit Musik, die mit ihr endet. Erreiche die Zielzahl mit Addition, Subtraktion, Multiplikation und Division, und benutze dabei jedes Plättchen höchstens einmal.</translation>
    </message>
    <message>
        <source>The game offers:</source>
        <extracomment>The store page</extracomment>
        <translation>Das Spiel bietet:</translation>
    </message>
    <message>
        <source>When the time is up, the game shows every answer its search finds for the round, and how many combinations it tried. Play again deals a new board.</source>
        <extracomment>The store page</extracomment>
        <translation>Wenn die Zeit um ist, zeigt das Spiel jede Lösung, die seine Suche für die Runde findet, und wie viele Kombinationen sie durchsucht hat. Eine neue Runde teilt ein neues Spielbrett aus.</translation>
    </message>
    <message>
        <source>a manual setup: play your own six numbers and target</source>
        <extracomment>The store page</extracomment>
        <translation>eine eigene Vorgabe: spiele deine eigenen sechs Zahlen mit deiner eigenen Zielzahl</translation>
    </message>
    <message>
        <source>arithmetic</source>
        <extracomment>The store page</extracomment>
        <translation>Rechnen</translation>
    </message>
    <message>
        <source>numbers</source>
        <extracomment>The store page</extracomment>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>numbers;arithmetic;maths;math;puzzle;target;clock;</source>
        <extracomment>Words that find the game in the menu&apos;s search, each ended by &quot;;&quot;</extracomment>
        <translation>Zahlen;Rechnen;Kopfrechnen;Mathematik;Rätsel;Zielzahl;Uhr;</translation>
    </message>
    <message>
        <source>puzzle</source>
        <extracomment>The store page</extracomment>
        <translation>Rätsel</translation>
    </message>
    <message>
        <source>settings for the lowest and highest target, the speed of the clock, the seconds on the clock face and the sound</source>
        <extracomment>The store page</extracomment>
        <translation>Einstellungen für die kleinste und größte Zielzahl, das Tempo der Uhr, die Sekunden auf dem Zifferblatt und den Ton</translation>
    </message>
    <message>
        <source>target</source>
        <extracomment>The store page</extracomment>
        <translation>Zielzahl</translation>
    </message>
    <message>
        <source>tarrowin-solve, a command-line solver that lists every answer for six numbers and a target, runs a complete search on request and counts how many games each search solves</source>
        <extracomment>The store page</extracomment>
        <translation>tarrowin-solve, ein Löser für die Kommandozeile, der jede Lösung für sechs Zahlen und eine Zielzahl auflistet, auf Wunsch eine vollständige Suche ausführt und zählt, wie viele Spiele jede Suche löst</translation>
    </message>
</context>
<context>
    <name>Difficulty</name>
    <message>
        <source>gentle</source>
        <extracomment>The easiest of the five steps of difficulty, as a word on its own</extracomment>
        <translation>leicht</translation>
    </message>
    <message>
        <source>fair</source>
        <extracomment>The second of the five steps of difficulty</extracomment>
        <translation>machbar</translation>
    </message>
    <message>
        <source>tricky</source>
        <extracomment>The middle step of difficulty</extracomment>
        <translation>knifflig</translation>
    </message>
    <message>
        <source>hard</source>
        <extracomment>The fourth of the five steps of difficulty</extracomment>
        <translation>schwer</translation>
    </message>
    <message>
        <source>fiendish</source>
        <extracomment>The hardest of the five steps of difficulty</extracomment>
        <translation>teuflisch</translation>
    </message>
    <message>
        <source>Difficulty: %1, harder than %2 % of all games.</source>
        <extracomment>%1: the game&apos;s step of difficulty (tricky); %2: the share of all games that are easier, in per cent</extracomment>
        <translation>Schwierigkeit: %1, schwerer als %2&#xa0;% aller Spiele.</translation>
    </message>
    <message>
        <source>Gentle</source>
        <extracomment>The easiest of the five steps of difficulty</extracomment>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Machbar</translation>
    </message>
    <message>
        <source>Tricky</source>
        <translation>Knifflig</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>Fiendish</source>
        <extracomment>The hardest of the five steps of difficulty</extracomment>
        <translation>Teuflisch</translation>
    </message>
    <message>
        <source>harder than %1 % of all games</source>
        <extracomment>%1: a percentage, 1 to 99</extracomment>
        <translation>schwerer als %1&#xa0;% aller Spiele</translation>
    </message>
    <message>
        <source>among the easiest of all games</source>
        <extracomment>Said of a game that no game is easier than</extracomment>
        <translation>eines der leichtesten aller Spiele</translation>
    </message>
    <message>
        <source>Difficulty: %1, among the easiest of all games.</source>
        <extracomment>%1: the game&apos;s step of difficulty (gentle), of a game that no game is easier than</extracomment>
        <translation>Schwierigkeit: %1, eines der leichtesten aller Spiele.</translation>
    </message>
</context>
<context>
    <name>DisplayWatch</name>
    <message>
        <source>no display could be opened: neither DISPLAY nor WAYLAND_DISPLAY is set. Start the game from a desktop session, or under a virtual X server (xvfb-run).</source>
        <translation>es konnte keine Anzeige geöffnet werden: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt. Starte das Spiel aus einer Desktop-Sitzung oder unter einem virtuellen X-Server (xvfb-run).</translation>
    </message>
    <message>
        <source>no display could be opened: DISPLAY is not set.</source>
        <translation>es konnte keine Anzeige geöffnet werden: DISPLAY ist nicht gesetzt.</translation>
    </message>
    <message>
        <source>no display could be opened: no X server answers at DISPLAY=&quot;%1&quot;.</source>
        <translation>es konnte keine Anzeige geöffnet werden: unter DISPLAY=&quot;%1&quot; antwortet kein X-Server.</translation>
    </message>
    <message>
        <source>no display could be opened: no Wayland compositor answers at WAYLAND_DISPLAY=&quot;%1&quot;.</source>
        <translation>es konnte keine Anzeige geöffnet werden: unter WAYLAND_DISPLAY=&quot;%1&quot; antwortet kein Wayland-Compositor.</translation>
    </message>
    <message>
        <source>no display could be opened with the window system platform &quot;%1&quot; (QT_QPA_PLATFORM).</source>
        <translation>mit der Fenstersystem-Plattform „%1“ (QT_QPA_PLATFORM) konnte keine Anzeige geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>FormText</name>
    <message>
        <source> Difficulty </source>
        <extracomment>The caption of settingfrm.json LightTab1</extracomment>
        <translation> Schwierigkeit </translation>
    </message>
    <message>
        <source> General </source>
        <extracomment>The caption of settingfrm.json LightTab1</extracomment>
        <translation> Allgemein </translation>
    </message>
    <message>
        <source> Timing </source>
        <extracomment>The caption of settingfrm.json LightTab1</extracomment>
        <translation> Zeit </translation>
    </message>
    <message>
        <source>Apply</source>
        <extracomment>The caption of settingfrm.json ButtonEx1(2)</extracomment>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The caption of settingfrm.json ButtonEx1(0)</extracomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Continue</source>
        <extracomment>The caption of eulafrm.json cmd1</extracomment>
        <translation>Weiter</translation>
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
        <translation>Tarrowin, ein Zahlenrätsel: Erreiche die Zielzahl mit sechs Plättchen, bevor die Uhr abläuft.
Nimmt außer den Optionen unten keine Argumente.</translation>
    </message>
    <message>
        <source>Start with the round of a game code (TW-...), as &quot;Play a code&quot; does.</source>
        <extracomment>tarrowin --help: what --code does; &quot;Play a code&quot; is the menu entry</extracomment>
        <translation>Mit der Runde eines Spielcodes (TW-...) beginnen, wie „Code spielen“.</translation>
    </message>
    <message>
        <source>CODE</source>
        <extracomment>tarrowin --help: what follows --code, in capitals</extracomment>
        <translation>CODE</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Menu entries: each a single word or two, with the access key after &quot;&amp;&quot;</extracomment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Setting</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Manual setup</source>
        <translation>Eigene &amp;Vorgabe</translation>
    </message>
    <message>
        <source>To&amp;day&apos;s game</source>
        <translation>&amp;Tagesspiel</translation>
    </message>
    <message>
        <source>Play a &amp;code...</source>
        <translation>&amp;Code spielen …</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>St&amp;atistik</translation>
    </message>
    <message>
        <source>START / STOP / PLAY AGAIN</source>
        <extracomment>The key that presses the big button, named by its three captions</extracomment>
        <translation>START / STOPP / NEUE RUNDE</translation>
    </message>
    <message>
        <source>Show Answer(s) / Stop Search</source>
        <extracomment>The key that presses the answer button, named by its two captions</extracomment>
        <translation>Lösungen zeigen / Suche anhalten</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Neue Runde</translation>
    </message>
    <message>
        <source>Pick a small number</source>
        <translation>Kleine Zahl ziehen</translation>
    </message>
    <message>
        <source>Pick a large number</source>
        <translation>Große Zahl ziehen</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Undo the last step</source>
        <extracomment>The key that takes back the working&apos;s last step</extracomment>
        <translation>Letzten Schritt zurücknehmen</translation>
    </message>
</context>
<context>
    <name>ManualSetupDialog</name>
    <message>
        <source>Manual Overide</source>
        <extracomment>The manual setup&apos;s title: the player&apos;s own numbers and target replace the deal</extracomment>
        <translation>Eigene Vorgabe</translation>
    </message>
    <message>
        <source>Select 6 numbers to use: </source>
        <translation>Wähle 6 Zahlen: </translation>
    </message>
    <message>
        <source>Enter the Target (between 101 and 999):</source>
        <translation>Gib die Zielzahl ein (101 bis 999):</translation>
    </message>
    <message>
        <source>Find Answers</source>
        <translation>Lösungen suchen</translation>
    </message>
    <message>
        <source>The target must be more than 101</source>
        <translation>Die Zielzahl muss mindestens 101 sein</translation>
    </message>
    <message>
        <source>Invalid Target.</source>
        <translation>Ungültige Zielzahl.</translation>
    </message>
    <message>
        <source>You must choose 6 numbers to use.</source>
        <translation>Du musst 6 Zahlen wählen.</translation>
    </message>
    <message>
        <source>More numbers required</source>
        <translation>Mehr Zahlen nötig</translation>
    </message>
</context>
<context>
    <name>PointsChart</name>
    <message>
        <source>No rounds recorded yet</source>
        <translation>Noch keine Runden aufgezeichnet</translation>
    </message>
    <message>
        <source>moving average</source>
        <extracomment>The chart&apos;s legend: the line of the average of the last rounds</extracomment>
        <translation>gleitender Durchschnitt</translation>
    </message>
    <message>
        <source>points</source>
        <extracomment>The chart&apos;s legend: the dots of each round&apos;s points</extracomment>
        <translation>Punkte</translation>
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
        <translation>Ausgeteilt</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>Eigene Vorgabe</translation>
    </message>
    <message>
        <source>Daily game</source>
        <extracomment>A round of the daily game (of its day, not always today)</extracomment>
        <translation>Tagesspiel</translation>
    </message>
    <message>
        <source>Game code</source>
        <extracomment>A round played from a game code</extracomment>
        <translation>Spielcode</translation>
    </message>
    <message>
        <source>%1 (practice)</source>
        <extracomment>%1: the kind of round, such as Daily game</extracomment>
        <translation>%1 (Übung)</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>keine Antwort</translation>
    </message>
    <message>
        <source>being worked out</source>
        <translation>wird ermittelt</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>%1: the step of difficulty, such as Tricky; %2: harder than 47 % of all games</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>no code</source>
        <translation>kein Spielcode</translation>
    </message>
    <message>
        <source>Played</source>
        <extracomment>The column of the date and time a round was played</extracomment>
        <translation>Gespielt</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Zielzahl</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Deine Lösung</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Schwierigkeit</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Spielcode</translation>
    </message>
    <message>
        <source>Round</source>
        <extracomment>The column of the kind of round: dealt, daily game, game code, manual setup</extracomment>
        <translation>Runde</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Target Number Properties:</source>
        <translation>Bereich der Zielzahl:</translation>
    </message>
    <message>
        <source>Lowest Value:</source>
        <translation>Kleinster Wert:</translation>
    </message>
    <message>
        <source>Highest Value:</source>
        <translation>Größter Wert:</translation>
    </message>
    <message>
        <source>Only targets that can be reached</source>
        <translation>Nur erreichbare Zielzahlen</translation>
    </message>
    <message>
        <source>Time allowed:</source>
        <translation>Bedenkzeit:</translation>
    </message>
    <message>
        <source>Show Tarrowin Seconds </source>
        <extracomment>The seconds on the clock face. The text stands left of its box</extracomment>
        <translation>Sekunden zeigen </translation>
    </message>
    <message>
        <source>Turn off sounds:</source>
        <extracomment>The text stands left of its box</extracomment>
        <translation>Ton aus:</translation>
    </message>
    <message>
        <source>Please note that the Tarrowin music will only be audible during the last 30 seconds of the Tarrowin.</source>
        <translation>Bitte beachte: Die Tarrowin-Musik ist nur in den letzten 30 Sekunden einer Runde zu hören.</translation>
    </message>
    <message>
        <source>Adjust the clock to synchronize with the music. Use the slider to slow down or quicken the clock.</source>
        <translation>Stelle die Uhr passend zur Musik ein. Mit dem Schieberegler läuft die Uhr langsamer oder schneller.</translation>
    </message>
    <message>
        <source>The Lowest value must be less than the Highest value.</source>
        <translation>Der kleinste Wert darf nicht größer als der größte sein.</translation>
    </message>
    <message>
        <source>Invalid values.</source>
        <translation>Ungültige Werte.</translation>
    </message>
    <message>
        <source>…by the game&apos;s own search</source>
        <extracomment>Goes on from &quot;Only targets that can be reached&quot;, the box above it</extracomment>
        <translation>…die das Spiel selbst findet</translation>
    </message>
    <message>
        <source>Difficulty of the targets:</source>
        <translation>Schwierigkeit der Zielzahlen:</translation>
    </message>
    <message>
        <source>Any difficulty</source>
        <extracomment>The first entry of the list of difficulties: the roll ends on any target</extracomment>
        <translation>Jede Schwierigkeit</translation>
    </message>
</context>
<context>
    <name>ShareText</name>
    <message>
        <source>Tarrowin %1 (practice)</source>
        <extracomment>%1: the day of the daily game, 2026-12-15, played again for practice</extracomment>
        <translation>Tarrowin %1 (Übung)</translation>
    </message>
    <message>
        <source>Tarrowin %1</source>
        <extracomment>%1: the day of the daily game, 2026-12-15</extracomment>
        <translation>Tarrowin %1</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>keine Antwort</translation>
    </message>
    <message numerus="yes">
        <source>%n point(s) (exact)</source>
        <translation>
            <numerusform>%n Punkt (genau)</numerusform>
            <numerusform>%n Punkte (genau)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n point(s) (%1 away)</source>
        <extracomment>%1: how far the answer was from the target</extracomment>
        <translation>
            <numerusform>%n Punkt (%1 daneben)</numerusform>
            <numerusform>%n Punkte (%1 daneben)</numerusform>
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
        <translation>Tarrowin %1 (%2, Übung)</translation>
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
        <translation>Aufruf: tarrowin-solve N1 N2 N3 N4 N5 N6 TARGET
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

Listet für sechs Zahlen und eine Zielzahl jede Lösung auf, die das Spiel
mit seiner eigenen Suche findet, in der Reihenfolge des Findens, und danach
den zweizeiligen Bericht der Suche. Zahlen sind ganze Zahlen von 1 bis 9999,
die Zielzahl von 1 bis 2147483647.

Ohne Argumente liest es ein Spiel pro Zeile von der Standardeingabe (sechs
Zahlen und die Zielzahl, durch Leerzeichen getrennt) und gibt für jedes
Spiel seine Lösungen und seinen Bericht aus, gefolgt von einer Leerzeile.
Leere Zeilen und Zeilen, die mit &apos;#&apos; beginnen, werden übersprungen; eine
Zeile, die kein Spiel ist, wird auf der Standardfehlerausgabe gemeldet und
übersprungen, und der Rückgabewert ist dann 1.

--full führt die vollständige Suche aus: jede verschiedene Lösung mit einer
beliebigen Auswahl der Zahlen, die mit den wenigsten Zahlen zuerst, dann
eine Zeile mit ihrer Anzahl; erreicht keine Lösung die Zielzahl, den
nächsten Wert (beide, wenn einer darunter und einer darüber gleich nah
sind) mit einem Ausdruck dafür.

--check prüft die Lösung eines Spielers, etwa &quot;(25+2)x8&quot;, und gibt ihren
Wert, ihren Abstand von der Zielzahl und ihre Punkte aus; eine verletzte
Regel wird mit ihrer Stelle auf der Standardfehlerausgabe gemeldet, und der
Rückgabewert ist dann 1. Mit --full gibt es auch aus, was die vollständige
Suche für das Spiel erreichen kann.

--rate sagt, wie schwer das Spiel ist, nach der vollständigen Suche: ob die
Zielzahl erreichbar ist, den nächsten Wert (die Zielzahl selbst, wenn sie
erreichbar ist), die wenigsten Zahlen, die eine Lösung braucht, die Anzahl
der verschiedenen Lösungen, die Schwierigkeit von 1 bis 5 (gentle, fair,
tricky, hard, fiendish) und den Anteil aller Spiele, die leichter sind; je
eine Zeile.

--code nimmt das Spiel aus einem Spielcode wie TW-W4WD3Z (Groß- und
Kleinschreibung, Leerzeichen und Bindestriche sind egal) statt aus sechs
Zahlen und einer Zielzahl: gibt die Zahlen und die Zielzahl aus und macht
dann mit ihnen weiter.

--daily gibt Datum, Zahlen, Zielzahl und Code des Tagesspiels dieses Tages
aus (für alle Spieler am selben UTC-Datum dasselbe); ohne Datum das von
heute.

--census zählt für jedes Spielbrett (sechs Plättchen aus 1 bis 10 je
zweimal und 25, 50, 75, 100 je einmal) und jede Zielzahl von 101 bis 999,
welche Spiele die Suche des Spiels und die vollständige Suche lösen, nach
Anzahl der großen Plättchen.
  -j N        N Threads benutzen (Vorgabe: einer pro Prozessor)
  --csv FILE  außerdem die Anzahlen jedes Spielbretts in FILE schreiben
  --large N   nur die Spielbretter mit N großen Plättchen (0 bis 4)

--stats gibt die Statistik einer Rundendatei aus (das Spiel führt seine
eigene in ~/.local/share/tarrowin/rounds.jsonl), wie das Statistikfenster
sie zeigt.
</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>Daily games</source>
        <translation>Tagesspiele</translation>
    </message>
    <message>
        <source>Not counted</source>
        <translation>Nicht gezählt</translation>
    </message>
    <message>
        <source>&amp;Reset statistics...</source>
        <translation>Statistik &amp;zurücksetzen …</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>A figure&apos;s name before its value</extracomment>
        <translation>%1:</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of the record hold no round; they are kept but not counted.</source>
        <translation>
            <numerusform>%n Zeile der Aufzeichnung enthält keine Runde; sie bleibt erhalten, zählt aber nicht.</numerusform>
            <numerusform>%n Zeilen der Aufzeichnung enthalten keine Runde; sie bleiben erhalten, zählen aber nicht.</numerusform>
        </translation>
    </message>
    <message>
        <source>Points per round</source>
        <translation>Punkte pro Runde</translation>
    </message>
    <message numerus="yes">
        <source>Points per round over the last %n round(s), with their average over %1 rounds</source>
        <extracomment>%1: how many rounds the moving average takes, 10</extracomment>
        <translation>
            <numerusform>Punkte der letzten Runde, mit dem Durchschnitt über %1 Runden</numerusform>
            <numerusform>Punkte pro Runde in den letzten %n Runden, mit dem Durchschnitt über %1 Runden</numerusform>
        </translation>
    </message>
    <message>
        <source>No rounds yet.</source>
        <translation>Noch keine Runden.</translation>
    </message>
    <message numerus="yes">
        <source>Latest round: %1 points; average over the last %n rounds: %2.</source>
        <extracomment>%1: the points of the latest round; %2: the moving average, with two decimals; the rounds it takes</extracomment>
        <translation>
            <numerusform>Letzte Runde: %1 Punkte; Durchschnitt der letzten Runde: %2.</numerusform>
            <numerusform>Letzte Runde: %1 Punkte; Durchschnitt der letzten %n Runden: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>-</source>
        <extracomment>The value of an average of nothing (no rounds yet)</extracomment>
        <translation>–</translation>
    </message>
    <message>
        <source>Rounds played</source>
        <translation>Gespielte Runden</translation>
    </message>
    <message>
        <source>Exact answers</source>
        <translation>Genaue Lösungen</translation>
    </message>
    <message>
        <source>Total points</source>
        <translation>Punkte insgesamt</translation>
    </message>
    <message>
        <source>Average points</source>
        <translation>Punkte im Schnitt</translation>
    </message>
    <message>
        <source>Average distance</source>
        <translation>Abstand im Schnitt</translation>
    </message>
    <message>
        <source>Best streak of exact answers</source>
        <translation>Beste Serie genauer Lösungen</translation>
    </message>
    <message>
        <source>Current streak of exact answers</source>
        <translation>Aktuelle Serie genauer Lösungen</translation>
    </message>
    <message>
        <source>Manual setups</source>
        <translation>Eigene Vorgaben</translation>
    </message>
    <message>
        <source>Practice rounds</source>
        <translation>Übungsrunden</translation>
    </message>
    <message>
        <source>Days played</source>
        <translation>Gespielte Tage</translation>
    </message>
    <message>
        <source>Days in a row</source>
        <translation>Tage in Folge</translation>
    </message>
    <message>
        <source>Longest run of days</source>
        <translation>Längste Serie von Tagen</translation>
    </message>
    <message>
        <source>Reset statistics</source>
        <translation>Statistik zurücksetzen</translation>
    </message>
    <message>
        <source>Start the statistics afresh?

The record of your rounds is kept as a backup beside it:
%1</source>
        <extracomment>%1: the file of the record of rounds</extracomment>
        <translation>Die Statistik neu beginnen?

Die Aufzeichnung deiner Runden bleibt als Sicherungskopie im selben Ordner erhalten:
%1</translation>
    </message>
    <message>
        <source>The old record was kept as %1.</source>
        <extracomment>%1: the file the old record of rounds was moved to</extracomment>
        <translation>Die alte Aufzeichnung wurde als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>%1 is a named pipe, not a file.</source>
        <translation>%1 ist eine benannte Pipe, keine Datei.</translation>
    </message>
    <message>
        <source>%1 is a device, not a file.</source>
        <translation>%1 ist ein Gerät, keine Datei.</translation>
    </message>
    <message>
        <source>%1 is a socket, not a file.</source>
        <translation>%1 ist ein Socket, keine Datei.</translation>
    </message>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 ist keine Datei.</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB.</source>
        <extracomment>%2: the largest record read, in megabytes (4)</extracomment>
        <translation>%1 ist größer als %2&#xa0;MB.</translation>
    </message>
    <message>
        <source>The symbolic links of %1 go round in circles.</source>
        <translation>Die symbolischen Verknüpfungen von %1 verweisen im Kreis.</translation>
    </message>
    <message>
        <source>A symbolic link of %1 changed while it was read.</source>
        <translation>Eine symbolische Verknüpfung von %1 hat sich beim Lesen geändert.</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be used.</source>
        <extracomment>%1: the lock file beside the record, which keeps two games from writing at once</extracomment>
        <translation>Die Sperrdatei %1 lässt sich nicht benutzen.</translation>
    </message>
    <message>
        <source>Every name for a backup of %1 is taken; try again in a moment.</source>
        <translation>Jeder Name für eine Sicherungskopie von %1 ist schon vergeben; versuche es gleich noch einmal.</translation>
    </message>
    <message>
        <source>You are not allowed to move %1.</source>
        <translation>Du darfst %1 nicht verschieben.</translation>
    </message>
    <message>
        <source>You are not allowed to read %1.</source>
        <translation>Du darfst %1 nicht lesen.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1: a file; %2: the system&apos;s own words for what went wrong</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The statistics cannot be read.</source>
        <translation>Die Statistik kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The statistics were not reset.</source>
        <translation>Die Statistik wurde nicht zurückgesetzt.</translation>
    </message>
    <message>
        <source>The last round played was not kept, so it is not counted here: %1</source>
        <extracomment>%1: why the last round played could not be written to the record of rounds</extracomment>
        <translation>Die zuletzt gespielte Runde wurde nicht aufgenommen und zählt hier deshalb nicht: %1</translation>
    </message>
    <message>
        <source>You are not allowed to write %1.</source>
        <translation>Du darfst %1 nicht schreiben.</translation>
    </message>
    <message>
        <source>%1 is on a file system that can only be read.</source>
        <translation>%1 liegt auf einem Dateisystem, das nur gelesen werden kann.</translation>
    </message>
    <message>
        <source>There is no room left for %1.</source>
        <translation>Für %1 ist kein Platz mehr frei.</translation>
    </message>
    <message>
        <source>&amp;Figures</source>
        <translation>&amp;Kennzahlen</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Verlauf</translation>
    </message>
    <message>
        <source>By difficulty</source>
        <translation>Nach Schwierigkeit</translation>
    </message>
    <message>
        <source>History of rounds</source>
        <translation>Verlauf der Runden</translation>
    </message>
    <message>
        <source>&amp;Play this round again</source>
        <translation>Diese Runde &amp;nochmal spielen</translation>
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
        <translation>Die Aufzeichnung enthält den Spielcode dieser Runde nicht; sie kann nicht nochmal gespielt werden.</translation>
    </message>
    <message>
        <source>A round cannot start while the target rolls or the search runs; try again when it has ended.</source>
        <translation>Solange die Zielzahl ausgelost wird oder die Suche läuft, kann keine Runde beginnen; versuche es danach noch einmal.</translation>
    </message>
</context>
<context>
    <name>TargetAndClock</name>
    <message>
        <source>clock</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <source>target: rolling</source>
        <translation>Zielzahl: wird ausgelost</translation>
    </message>
    <message>
        <source>target: %1</source>
        <translation>Zielzahl: %1</translation>
    </message>
    <message>
        <source>target: not rolled yet</source>
        <translation>Zielzahl: noch nicht ausgelost</translation>
    </message>
    <message>
        <source>number %1: empty</source>
        <extracomment>What a screen reader says of an empty slot; %1: its place, 1 to 6</extracomment>
        <translation>Zahl %1: leer</translation>
    </message>
    <message>
        <source>number %1: %2, used</source>
        <extracomment>What a screen reader says of a slot whose number is in the answer; %1: its place, %2: its number</extracomment>
        <translation>Zahl %1: %2, benutzt</translation>
    </message>
    <message>
        <source>number %1: %2</source>
        <extracomment>What a screen reader says of a slot; %1: its place, 1 to 6, %2: its number</extracomment>
        <translation>Zahl %1: %2</translation>
    </message>
    <message>
        <source>clock: time is up</source>
        <translation>Uhr: Zeit ist um</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n seconds</source>
        <extracomment>The clock&apos;s description for a screen reader: %1 seconds have gone of the time allowed</extracomment>
        <translation>
            <numerusform>%1 von %n Sekunde</numerusform>
            <numerusform>%1 von %n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>number %1: %2, chosen</source>
        <extracomment>What a screen reader says of a slot chosen for the working&apos;s next step; %1: its place, %2: its number</extracomment>
        <translation>Zahl %1: %2, gewählt</translation>
    </message>
</context>
<context>
    <name>TileBoard</name>
    <message>
        <source>small number tile, row %1, place %2</source>
        <extracomment>What a screen reader says of a tile of the first two rows (1 to 10)</extracomment>
        <translation>kleines Zahlenplättchen, Reihe %1, Platz %2</translation>
    </message>
    <message>
        <source>large number tile, row %1, place %2</source>
        <extracomment>What a screen reader says of a tile of the last row (25, 50, 75 and 100)</extracomment>
        <translation>großes Zahlenplättchen, Reihe %1, Platz %2</translation>
    </message>
    <message>
        <source>START</source>
        <extracomment>The big button: the target rolls and the clock starts. In capitals, as the game shows it</extracomment>
        <translation>START</translation>
    </message>
    <message>
        <source>STOP</source>
        <extracomment>The big button: the clock stops</extracomment>
        <translation>STOPP</translation>
    </message>
    <message>
        <source>PLAY AGAIN</source>
        <extracomment>The big button: a new board is dealt</extracomment>
        <translation>NEUE RUNDE</translation>
    </message>
    <message>
        <source>Select 6 numbers from below. The first 2 rows contain the numbers 1 to 10, the last row contains the numbers 25, 50, 75 and 100.</source>
        <translation>Wähle unten 6 Zahlen. Die ersten 2 Reihen enthalten die Zahlen 1 bis 10, die letzte Reihe die Zahlen 25, 50, 75 und 100.</translation>
    </message>
</context>
<context>
    <name>WorkingSteps</name>
    <message>
        <source>%1, the result of %2, used</source>
        <extracomment>A step&apos;s line for a screen reader: %1 its result, %2 the step (&quot;100 × 8&quot;)</extracomment>
        <translation>%1, das Ergebnis von %2, benutzt</translation>
    </message>
    <message>
        <source>%1, the result of %2, chosen</source>
        <translation>%1, das Ergebnis von %2, gewählt</translation>
    </message>
    <message>
        <source>%1, the result of %2, unused</source>
        <translation>%1, das Ergebnis von %2, frei</translation>
    </message>
    <message>
        <source>best possible: %1</source>
        <extracomment>What a screen reader calls the best possible&apos;s steps beside the player&apos;s</extracomment>
        <translation>bestmögliches Ergebnis: %1</translation>
    </message>
</context>
</TS>
