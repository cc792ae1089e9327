<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <extracomment>The window&apos;s title; the menu entry opens it</extracomment>
        <translation>Over Tarrowin</translation>
    </message>
    <message>
        <source>Version %1.%2</source>
        <extracomment>%1.%2: the version&apos;s two numbers, 3.14</extracomment>
        <translation>Versie %1.%2</translation>
    </message>
    <message>
        <source>Email The Author: %1</source>
        <extracomment>A link that writes a mail to the author; %1: the author&apos;s name</extracomment>
        <translation>E-mail aan de auteur: %1</translation>
    </message>
    <message>
        <source>%1 Web Site:</source>
        <extracomment>Above the link to the maker&apos;s web site; %1: the maker&apos;s name</extracomment>
        <translation>Website van %1:</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL. A numbers game against the clock.</source>
        <translation>Vrije software onder de GNU GPL. Een getallenspel tegen de klok.</translation>
    </message>
</context>
<context>
    <name>AgreementDialog</name>
    <message>
        <source>End User License Agreement</source>
        <translation>Licentieovereenkomst voor eindgebruikers</translation>
    </message>
    <message>
        <source>This program is free software under the GNU General Public License. Please read the summary of your rights below before you go on.</source>
        <translation>Dit programma is vrije software onder de GNU General Public License. Lees hieronder de samenvatting van je rechten voordat je verdergaat.</translation>
    </message>
    <message>
        <source>I agree with the terms and conditions of this license above.</source>
        <translation>Ik ga akkoord met de voorwaarden van de licentie hierboven.</translation>
    </message>
    <message>
        <source>I do NOT agree with the terms and conditions of this license.</source>
        <translation>Ik ga NIET akkoord met de voorwaarden van deze licentie.</translation>
    </message>
</context>
<context>
    <name>AgreementText</name>
    <message>
        <source>Tarrowin is free software: you may use it, share it and change it freely, under the GNU General Public License, version 3 or (at your choice) any later version.</source>
        <translation>Tarrowin is vrije software: je mag het vrij gebruiken, delen en aanpassen onder de GNU General Public License, versie 3 of (naar jouw keuze) elke latere versie.</translation>
    </message>
    <message>
        <source>This summary of that licence is given to you, the user of Tarrowin, by the author of Tarrowin, who holds its copyright:</source>
        <extracomment>Followed by the author&apos;s name and mail address, on a line of their own</extracomment>
        <translation>Deze samenvatting van de licentie krijg je als gebruiker van Tarrowin van de auteur van Tarrowin, die er het auteursrecht op heeft:</translation>
    </message>
    <message>
        <source>You may run Tarrowin for any purpose, on as many computers as you like, without charge. You may give copies of it to anybody, for nothing or for a fee, as long as you pass on the same freedoms: the licence goes with every copy, and so does the source code or an offer of it. You may study how Tarrowin works and change it; a changed version that you share comes under the same licence.</source>
        <translation>Je mag Tarrowin voor elk doel gebruiken, op zoveel computers als je wilt, zonder kosten. Je mag er kopieën van geven aan wie je maar wilt, gratis of tegen betaling, zolang je dezelfde vrijheden doorgeeft: de licentie gaat mee met elke kopie, en ook de broncode of een aanbod daarvan. Je mag bestuderen hoe Tarrowin werkt en het aanpassen; een aangepaste versie die je deelt, valt onder dezelfde licentie.</translation>
    </message>
    <message>
        <source>The full text of the licence, which binds where this summary leaves anything out, is in the file LICENSE that comes with Tarrowin, and at %1.</source>
        <extracomment>%1: the game&apos;s web address</extracomment>
        <translation>De volledige tekst van de licentie, die geldt waar deze samenvatting iets weglaat, staat in het bestand LICENSE dat bij Tarrowin hoort, en op %1.</translation>
    </message>
    <message>
        <source>Nobody promises that Tarrowin is free of faults or that it suits any particular use.</source>
        <translation>Niemand belooft dat Tarrowin foutloos is of dat het geschikt is voor een bepaald gebruik.</translation>
    </message>
    <message>
        <source>TARROWIN COMES WITH NO WARRANTY, AS FAR AS THE LAW ALLOWS. IT IS GIVEN AS IT IS, AND THE WHOLE RISK OF HOW WELL IT WORKS IS YOURS. NEITHER THE AUTHOR NOR ANYBODY WHO SHARES OR CHANGES TARROWIN IS LIABLE FOR ANY LOSS OR DAMAGE THAT COMES FROM USING IT OR FROM BEING UNABLE TO USE IT.</source>
        <extracomment>In capitals, as warranty disclaimers are written</extracomment>
        <translation>TARROWIN WORDT GELEVERD ZONDER ENIGE GARANTIE, VOOR ZOVER DE WET DAT TOESTAAT. HET WORDT GELEVERD ZOALS HET IS, EN HET VOLLEDIGE RISICO VAN HOE GOED HET WERKT LIGT BIJ JOU. NOCH DE AUTEUR NOCH IEMAND DIE TARROWIN DEELT OF AANPAST IS AANSPRAKELIJK VOOR ENIG VERLIES OF ENIGE SCHADE DIE VOORTKOMT UIT HET GEBRUIK ERVAN OF UIT HET NIET KUNNEN GEBRUIKEN ERVAN.</translation>
    </message>
    <message>
        <source>Accepting this agreement only says that you have read this summary: the licence asks nothing of you for running Tarrowin.</source>
        <translation>Met het aanvaarden van deze overeenkomst zeg je alleen dat je deze samenvatting hebt gelezen: de licentie vraagt niets van je om Tarrowin te gebruiken.</translation>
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
        <translation>min</translation>
    </message>
    <message>
        <source>times</source>
        <translation>keer</translation>
    </message>
    <message>
        <source>divided by</source>
        <translation>gedeeld door</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Je antwoord</translation>
    </message>
    <message>
        <source>Your answer: the numbers with + - x / and brackets; Return checks it</source>
        <translation>Je antwoord: de getallen met + - x / en haakjes; Enter controleert het</translation>
    </message>
    <message>
        <source>Check</source>
        <extracomment>The button that checks the player&apos;s answer</extracomment>
        <translation>Controleren</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>Resultaat kopiëren</translation>
    </message>
    <message>
        <source>Copies today&apos;s result, without the answer, to share</source>
        <translation>Kopieert het resultaat van vandaag, zonder het antwoord, om te delen</translation>
    </message>
    <message numerus="yes">
        <source>You reached %1 exactly: %n point(s)</source>
        <extracomment>%1: the answer&apos;s value; the points it scores</extracomment>
        <translation>
            <numerusform>Precies %1 bereikt: %n&#xa0;punt</numerusform>
            <numerusform>Precies %1 bereikt: %n&#xa0;punten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You reached %1, %2 away: %n point(s)</source>
        <extracomment>%1: the answer&apos;s value; %2: how far it is from the target; the points it scores</extracomment>
        <translation>
            <numerusform>%1 bereikt, %2 ernaast: %n&#xa0;punt</numerusform>
            <numerusform>%1 bereikt, %2 ernaast: %n&#xa0;punten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (not counted: the clock never ran)</source>
        <extracomment>%1: the result (&quot;You reached ...&quot;), which is not the round&apos;s: STOP came while the target rolled</extracomment>
        <translation>%1 (telt niet: de klok heeft niet gelopen)</translation>
    </message>
    <message>
        <source>%1 (not counted: a manual setup)</source>
        <extracomment>%1: the result, which counts for nothing: the round is a manual setup</extracomment>
        <translation>%1 (telt niet: eigen opgave)</translation>
    </message>
    <message>
        <source>%1 (not counted: played before, for practice)</source>
        <extracomment>%1: the result, which counts for nothing: today&apos;s game or the code was played before</extracomment>
        <translation>%1 (telt niet: al eerder gespeeld, ter oefening)</translation>
    </message>
    <message>
        <source>the answer is empty</source>
        <translation>het antwoord is leeg</translation>
    </message>
    <message numerus="yes">
        <source>the answer is longer than %n characters</source>
        <translation>
            <numerusform>het antwoord is langer dan %n teken</numerusform>
            <numerusform>het antwoord is langer dan %n tekens</numerusform>
        </translation>
    </message>
    <message>
        <source>this character is not a number, an operator or a bracket</source>
        <translation>dit teken is geen getal, rekenteken of haakje</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number, an operator or a bracket</source>
        <extracomment>%1: the character typed</extracomment>
        <translation>‘%1’ is geen getal, rekenteken of haakje</translation>
    </message>
    <message>
        <source>%1 is too large to be one of the numbers</source>
        <translation>%1 is te groot voor een van de getallen</translation>
    </message>
    <message>
        <source>a number is missing before %1</source>
        <extracomment>%1: an operator at the start of the answer, as typed</extracomment>
        <translation>er ontbreekt een getal vóór %1</translation>
    </message>
    <message>
        <source>a number is missing after %1</source>
        <extracomment>%1: a number, an operator or a bracket, as typed</extracomment>
        <translation>er ontbreekt een getal na %1</translation>
    </message>
    <message>
        <source>an operator is missing between %1 and %2</source>
        <extracomment>%1 and %2: numbers or brackets, as typed</extracomment>
        <translation>er ontbreekt een rekenteken tussen %1 en %2</translation>
    </message>
    <message>
        <source>too many closing brackets</source>
        <translation>te veel sluithaakjes</translation>
    </message>
    <message numerus="yes">
        <source>%n brackets are not closed</source>
        <translation>
            <numerusform>een haakje is niet gesloten</numerusform>
            <numerusform>%n haakjes zijn niet gesloten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not one of the numbers</source>
        <translation>%1 is niet een van de getallen</translation>
    </message>
    <message>
        <source>%1 is used more times than it is dealt</source>
        <translation>%1 wordt vaker gebruikt dan het is uitgedeeld</translation>
    </message>
    <message>
        <source>%1 %2 %3 is not a whole number</source>
        <extracomment>A step of the answer: %1 and %3 are numbers, %2 the operator as typed (&quot;75 / 2&quot;)</extracomment>
        <translation>%1 %2 %3 geeft geen geheel getal</translation>
    </message>
    <message>
        <source>%1 %2 %3 goes below 1</source>
        <extracomment>A step of the answer: %1 and %3 are numbers, %2 the operator as typed (&quot;3 - 7&quot;)</extracomment>
        <translation>%1 %2 %3 geeft minder dan 1</translation>
    </message>
    <message>
        <source>%1 %2 %3 goes above %4</source>
        <extracomment>A step of the answer: %1 and %3 are numbers, %2 the operator as typed; %4: the largest value a step may reach</extracomment>
        <translation>%1 %2 %3 geeft meer dan %4</translation>
    </message>
    <message>
        <source>Copied</source>
        <extracomment>The share button, once the result is on the clipboard</extracomment>
        <translation>Gekopieerd</translation>
    </message>
    <message>
        <source>%1 (not counted: the clock had stopped)</source>
        <extracomment>%1: the result of a check after the round&apos;s answer was settled by the clock&apos;s stop</extracomment>
        <translation>%1 (telt niet: de klok was al gestopt)</translation>
    </message>
    <message numerus="yes">
        <source>Your answer makes %1 exactly: %n point(s)</source>
        <extracomment>While the clock runs, what the answer typed so far is worth; %1: its value</extracomment>
        <translation>
            <numerusform>Je antwoord maakt precies %1: %n&#xa0;punt</numerusform>
            <numerusform>Je antwoord maakt precies %1: %n&#xa0;punten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your answer makes %1, %2 away: %n point(s)</source>
        <extracomment>While the clock runs, what the answer typed so far is worth; %1: its value, %2: how far from the target</extracomment>
        <translation>
            <numerusform>Je antwoord maakt %1, %2 ernaast: %n&#xa0;punt</numerusform>
            <numerusform>Je antwoord maakt %1, %2 ernaast: %n&#xa0;punten</numerusform>
        </translation>
    </message>
    <message>
        <source>Time is up: no answer was given.</source>
        <translation>De tijd is om: er is geen antwoord gegeven.</translation>
    </message>
    <message>
        <source>The clock was stopped before an answer was given.</source>
        <translation>De klok is gestopt voordat er een antwoord was gegeven.</translation>
    </message>
    <message>
        <source>Time is up; this answer does not count: %1</source>
        <extracomment>%1: the rule the answer in the entry broke when the time ran out</extracomment>
        <translation>De tijd is om; dit antwoord telt niet: %1</translation>
    </message>
    <message>
        <source>The clock was stopped; this answer does not count: %1</source>
        <extracomment>%1: the rule the answer in the entry broke when the clock was stopped</extracomment>
        <translation>De klok is gestopt; dit antwoord telt niet: %1</translation>
    </message>
    <message>
        <source>undo the last step (Ctrl+Z)</source>
        <translation>laatste stap ongedaan maken (Ctrl+Z)</translation>
    </message>
    <message>
        <source>clear every step</source>
        <translation>alle stappen wissen</translation>
    </message>
    <message numerus="yes">
        <source>Closest so far: %1, exactly: %n point(s)</source>
        <extracomment>While the clock runs, the working&apos;s value nearest the target, the answer it holds; %1: that value</extracomment>
        <translation>
            <numerusform>Het dichtst tot nu toe: precies %1: %n&#xa0;punt</numerusform>
            <numerusform>Het dichtst tot nu toe: precies %1: %n&#xa0;punten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Closest so far: %1, %2 away: %n point(s)</source>
        <extracomment>While the clock runs, the working&apos;s value nearest the target; %1: the value, %2: how far from the target</extracomment>
        <translation>
            <numerusform>Het dichtst tot nu toe: %1, %2 ernaast: %n&#xa0;punt</numerusform>
            <numerusform>Het dichtst tot nu toe: %1, %2 ernaast: %n&#xa0;punten</numerusform>
        </translation>
    </message>
    <message>
        <source>Not taken: %1</source>
        <extracomment>%1: the rule a step of the working breaks (&quot;7 − 8 goes below 1&quot;); the step is not taken</extracomment>
        <translation>Niet uitgevoerd: %1</translation>
    </message>
    <message>
        <source>New step: %1</source>
        <extracomment>Told to a screen reader as the player&apos;s working gains a step: %1 the step (&quot;100 × 8 = 800&quot;)</extracomment>
        <translation>Nieuwe stap: %1</translation>
    </message>
</context>
<context>
    <name>AnswerPanel</name>
    <message>
        <source>Show Answer(s)</source>
        <translation>Oplossingen tonen</translation>
    </message>
    <message>
        <source>Stop Search</source>
        <translation>Zoeken stoppen</translation>
    </message>
    <message>
        <source>Search Finished</source>
        <translation>Zoeken voltooid</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Zoeken…</translation>
    </message>
    <message>
        <source>Searching... %1</source>
        <extracomment>The search&apos;s count of combinations so far</extracomment>
        <translation>Zoeken… %1</translation>
    </message>
    <message numerus="yes">
        <source>Searched %n combinations: </source>
        <translation>
            <numerusform>%Ln combinatie doorzocht:</numerusform>
            <numerusform>%Ln combinaties doorzocht:</numerusform>
        </translation>
    </message>
    <message>
        <source>Search Stopped at combination %1</source>
        <translation>Zoeken gestopt bij combinatie %1</translation>
    </message>
    <message numerus="yes">
        <source>%n answers found.</source>
        <extracomment>The answers listed, those of an earlier search of the round included</extracomment>
        <translation>
            <numerusform>%Ln oplossing gevonden.</numerusform>
            <numerusform>%Ln oplossingen gevonden.</numerusform>
        </translation>
    </message>
    <message>
        <source>No target from %1 to %2 can be reached with these numbers.</source>
        <translation>Met deze getallen is geen doelgetal van %1 tot en met %2 bereikbaar.</translation>
    </message>
    <message>
        <source>Nothing reaches %1</source>
        <translation>%1 is onbereikbaar</translation>
    </message>
    <message>
        <source>answers</source>
        <extracomment>What a screen reader calls the list of the game&apos;s answers</extracomment>
        <translation>oplossingen</translation>
    </message>
    <message>
        <source>Game code: %1</source>
        <translation>Spelcode: %1</translation>
    </message>
    <message>
        <source>Today&apos;s game. %1</source>
        <extracomment>Before START of today&apos;s game: how hard it is (&quot;Difficulty: tricky, harder than ...&quot;)</extracomment>
        <translation>Spel van de dag. %1</translation>
    </message>
    <message>
        <source>Your time: %1 s.</source>
        <extracomment>The seconds the round took until its clock stopped</extracomment>
        <translation>Je tijd: %1&#xa0;s.</translation>
    </message>
    <message>
        <source>The target can be reached exactly.</source>
        <translation>Het doelgetal is precies bereikbaar.</translation>
    </message>
    <message>
        <source>Nothing reaches %1; the nearest is %2 (%3 away).</source>
        <extracomment>%1: the target; %2: the value nearest to it; %3: how far it is from the target</extracomment>
        <translation>%1 is onbereikbaar; het dichtst bij komt %2 (%3 ernaast).</translation>
    </message>
    <message>
        <source>Nothing reaches %1; the nearest are %2 and %3 (%4 away).</source>
        <extracomment>%1: the target; %2 and %3: the two values nearest to it, one below and one above; %4: how far both are from the target</extracomment>
        <translation>%1 is onbereikbaar; het dichtst bij komen %2 en %3 (%4 ernaast).</translation>
    </message>
    <message>
        <source>This round was not kept in your statistics: %1</source>
        <extracomment>%1: why the round could not be written to the record of rounds</extracomment>
        <translation>Deze ronde is niet in je statistieken bewaard: %1</translation>
    </message>
    <message>
        <source>No target from %1 to %2 is “%3” with these numbers.</source>
        <extracomment>%1 and %2: the range of targets; %3: the difficulty asked for in the settings, such as Tricky</extracomment>
        <translation>Met deze getallen is geen doelgetal van %1 tot en met %2 ‘%3’.</translation>
    </message>
</context>
<context>
    <name>CodeDialog</name>
    <message>
        <source>Type a game code, such as TW-2345AB.</source>
        <translation>Typ een spelcode, zoals TW-2345AB.</translation>
    </message>
    <message>
        <source>A game code starts with TW-.</source>
        <translation>Een spelcode begint met TW-.</translation>
    </message>
    <message>
        <source>Character %1, “%2”, is in no game code: they hold the digits 2 to 9 and the letters other than I, L and O.</source>
        <extracomment>%1: the character&apos;s place in the code, from 1; %2: the character</extracomment>
        <translation>Teken %1, ‘%2’, komt in geen enkele spelcode voor: spelcodes bevatten de cijfers 2 tot en met 9 en de letters behalve I, L en O.</translation>
    </message>
    <message numerus="yes">
        <source>This code is too short: %n characters after TW-, where a code has %1 or %2.</source>
        <extracomment>%1 and %2: the lengths a code has, 6 and 10</extracomment>
        <translation>
            <numerusform>Deze code is te kort: %n teken na TW-, maar een code heeft er %1 of %2.</numerusform>
            <numerusform>Deze code is te kort: %n tekens na TW-, maar een code heeft er %1 of %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This code has %n characters after TW-, where a code has %1 or %2.</source>
        <extracomment>%1 and %2: the lengths a code has, 6 and 10</extracomment>
        <translation>
            <numerusform>Deze code heeft %n teken na TW-, maar een code heeft er %1 of %2.</numerusform>
            <numerusform>Deze code heeft %n tekens na TW-, maar een code heeft er %1 of %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This code is too long: %n characters after TW-, where a code has %1 or %2.</source>
        <extracomment>%1 and %2: the lengths a code has, 6 and 10</extracomment>
        <translation>
            <numerusform>Deze code is te lang: %n teken na TW-, maar een code heeft er %1 of %2.</numerusform>
            <numerusform>Deze code is te lang: %n tekens na TW-, maar een code heeft er %1 of %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>This code does not check out: a character is mistyped, or two are swapped.</source>
        <translation>Deze code klopt niet: er is een teken verkeerd getypt of er zijn er twee verwisseld.</translation>
    </message>
    <message>
        <source>This code holds numbers that no board deals.</source>
        <translation>Deze code bevat getallen die geen speelbord uitdeelt.</translation>
    </message>
    <message>
        <source>This code&apos;s target, %1, is out of range.</source>
        <translation>Het doelgetal van deze code, %1, valt buiten het bereik.</translation>
    </message>
    <message>
        <source>This is not a game code.</source>
        <translation>Dit is geen spelcode.</translation>
    </message>
    <message>
        <source>Play a code</source>
        <translation>Code spelen</translation>
    </message>
    <message>
        <source>Type the game code of a round, and play the same six numbers and target:</source>
        <translation>Typ de spelcode van een ronde en speel dezelfde zes getallen met hetzelfde doelgetal:</translation>
    </message>
    <message>
        <source>game code</source>
        <translation>spelcode</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>Plays the round of the code typed</extracomment>
        <translation>Spelen</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Deze hulp tonen en afsluiten.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>De versie tonen en afsluiten.</translation>
    </message>
    <message>
        <source>unexpected argument: %1</source>
        <translation>onverwacht argument: %1</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <extracomment>A command-line option given more than once; %1 is its name (&quot;--code&quot;)</extracomment>
        <translation>%1 is twee keer opgegeven</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>A game in progress: six numbers chosen, target 250, the clock at 5</source>
        <extracomment>The store page</extracomment>
        <translation>Een lopend spel: zes getallen gekozen, doelgetal 250, de klok op 5</translation>
    </message>
    <message>
        <source>Numbers Puzzle</source>
        <extracomment>The menu entry</extracomment>
        <translation>Getallenpuzzel</translation>
    </message>
    <message>
        <source>Reach a target number from six tiles before the clock runs out</source>
        <extracomment>The menu entry and the store page</extracomment>
        <translation>Bereik een doelgetal met zes tegels voordat de tijd om is</translation>
    </message>
    <message>
        <source>Tarrowin</source>
        <extracomment>The menu entry and the store page</extracomment>
        <translation>Tarrowin</translation>
    </message>
    <message>
        <source>Tarrowin is a numbers puzzle against the clock. Pick six face-down tiles from the board: the small ones hold 1 to 10, the large ones 25, 50, 75 and 100. Press START and a target between 101 and 999 is rolled, then a 30-second clock face starts to run, with music that ends with it. Reach the target with addition, subtraction, multiplication and division, using each tile at most once.</source>
        <extracomment>The store page</extracomment>
        <translation>Tarrowin is een getallenpuzzel tegen de klok. Kies zes omgekeerde tegels van het speelbord: de kleine hebben 1 tot en met 10, de grote 25, 50, 75 en 100. Druk op START en er wordt een doelgetal tussen 101 en 999 geloot; daarna gaat een klok van 30 seconden lopen, met muziek die samen met de klok eindigt. Bereik het doelgetal met optellen, aftrekken, vermenigvuldigen en delen, en gebruik elke tegel hoogstens één keer.</translation>
    </message>
    <message>
        <source>The game offers:</source>
        <extracomment>The store page</extracomment>
        <translation>Het spel biedt:</translation>
    </message>
    <message>
        <source>When the time is up, the game shows every answer its search finds for the round, and how many combinations it tried. Play again deals a new board.</source>
        <extracomment>The store page</extracomment>
        <translation>Als de tijd om is, toont het spel elke oplossing die zijn zoektocht voor de ronde vindt, en hoeveel combinaties het heeft geprobeerd. Nieuwe ronde deelt een nieuw speelbord uit.</translation>
    </message>
    <message>
        <source>a manual setup: play your own six numbers and target</source>
        <extracomment>The store page</extracomment>
        <translation>een eigen opgave: speel met je eigen zes getallen en je eigen doelgetal</translation>
    </message>
    <message>
        <source>arithmetic</source>
        <extracomment>The store page</extracomment>
        <translation>rekenen</translation>
    </message>
    <message>
        <source>numbers</source>
        <extracomment>The store page</extracomment>
        <translation>getallen</translation>
    </message>
    <message>
        <source>numbers;arithmetic;maths;math;puzzle;target;clock;</source>
        <extracomment>Words that find the game in the menu&apos;s search, each ended by &quot;;&quot;</extracomment>
        <translation>getallen;cijfers;rekenen;hoofdrekenen;wiskunde;puzzel;doelgetal;klok;</translation>
    </message>
    <message>
        <source>puzzle</source>
        <extracomment>The store page</extracomment>
        <translation>puzzel</translation>
    </message>
    <message>
        <source>settings for the lowest and highest target, the speed of the clock, the seconds on the clock face and the sound</source>
        <extracomment>The store page</extracomment>
        <translation>instellingen voor het kleinste en grootste doelgetal, de snelheid van de klok, de seconden op de wijzerplaat en het geluid</translation>
    </message>
    <message>
        <source>target</source>
        <extracomment>The store page</extracomment>
        <translation>doelgetal</translation>
    </message>
    <message>
        <source>tarrowin-solve, a command-line solver that lists every answer for six numbers and a target, runs a complete search on request and counts how many games each search solves</source>
        <extracomment>The store page</extracomment>
        <translation>tarrowin-solve, een oplosser voor de opdrachtregel die elke oplossing voor zes getallen en een doelgetal geeft, op verzoek een volledige zoektocht uitvoert en telt hoeveel spellen elke zoektocht oplost</translation>
    </message>
</context>
<context>
    <name>Difficulty</name>
    <message>
        <source>gentle</source>
        <extracomment>The easiest of the five steps of difficulty, as a word on its own</extracomment>
        <translation>makkelijk</translation>
    </message>
    <message>
        <source>fair</source>
        <extracomment>The second of the five steps of difficulty</extracomment>
        <translation>redelijk</translation>
    </message>
    <message>
        <source>tricky</source>
        <extracomment>The middle step of difficulty</extracomment>
        <translation>lastig</translation>
    </message>
    <message>
        <source>hard</source>
        <extracomment>The fourth of the five steps of difficulty</extracomment>
        <translation>moeilijk</translation>
    </message>
    <message>
        <source>fiendish</source>
        <extracomment>The hardest of the five steps of difficulty</extracomment>
        <translation>duivels</translation>
    </message>
    <message>
        <source>Difficulty: %1, harder than %2 % of all games.</source>
        <extracomment>%1: the game&apos;s step of difficulty (tricky); %2: the share of all games that are easier, in per cent</extracomment>
        <translation>Moeilijkheid: %1, moeilijker dan %2% van alle spellen.</translation>
    </message>
    <message>
        <source>Gentle</source>
        <extracomment>The easiest of the five steps of difficulty</extracomment>
        <translation>Makkelijk</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Redelijk</translation>
    </message>
    <message>
        <source>Tricky</source>
        <translation>Lastig</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Moeilijk</translation>
    </message>
    <message>
        <source>Fiendish</source>
        <extracomment>The hardest of the five steps of difficulty</extracomment>
        <translation>Duivels</translation>
    </message>
    <message>
        <source>harder than %1 % of all games</source>
        <extracomment>%1: a percentage, 1 to 99</extracomment>
        <translation>moeilijker dan %1% van alle spellen</translation>
    </message>
    <message>
        <source>among the easiest of all games</source>
        <extracomment>Said of a game that no game is easier than</extracomment>
        <translation>een van de makkelijkste spellen</translation>
    </message>
    <message>
        <source>Difficulty: %1, among the easiest of all games.</source>
        <extracomment>%1: the game&apos;s step of difficulty (gentle), of a game that no game is easier than</extracomment>
        <translation>Moeilijkheid: %1, een van de makkelijkste spellen.</translation>
    </message>
</context>
<context>
    <name>DisplayWatch</name>
    <message>
        <source>no display could be opened: neither DISPLAY nor WAYLAND_DISPLAY is set. Start the game from a desktop session, or under a virtual X server (xvfb-run).</source>
        <translation>er kon geen beeldscherm worden geopend: DISPLAY en WAYLAND_DISPLAY zijn geen van beide ingesteld. Start het spel vanuit een bureaubladsessie of onder een virtuele X-server (xvfb-run).</translation>
    </message>
    <message>
        <source>no display could be opened: DISPLAY is not set.</source>
        <translation>er kon geen beeldscherm worden geopend: DISPLAY is niet ingesteld.</translation>
    </message>
    <message>
        <source>no display could be opened: no X server answers at DISPLAY=&quot;%1&quot;.</source>
        <translation>er kon geen beeldscherm worden geopend: geen X-server antwoordt op DISPLAY=&quot;%1&quot;.</translation>
    </message>
    <message>
        <source>no display could be opened: no Wayland compositor answers at WAYLAND_DISPLAY=&quot;%1&quot;.</source>
        <translation>er kon geen beeldscherm worden geopend: geen Wayland-compositor antwoordt op WAYLAND_DISPLAY=&quot;%1&quot;.</translation>
    </message>
    <message>
        <source>no display could be opened with the window system platform &quot;%1&quot; (QT_QPA_PLATFORM).</source>
        <translation>er kon geen beeldscherm worden geopend met het vensterplatform ‘%1’ (QT_QPA_PLATFORM).</translation>
    </message>
</context>
<context>
    <name>FormText</name>
    <message>
        <source> Difficulty </source>
        <extracomment>The caption of settingfrm.json LightTab1</extracomment>
        <translation> Moeilijkheid </translation>
    </message>
    <message>
        <source> General </source>
        <extracomment>The caption of settingfrm.json LightTab1</extracomment>
        <translation> Algemeen </translation>
    </message>
    <message>
        <source> Timing </source>
        <extracomment>The caption of settingfrm.json LightTab1</extracomment>
        <translation> Tijd </translation>
    </message>
    <message>
        <source>Apply</source>
        <extracomment>The caption of settingfrm.json ButtonEx1(2)</extracomment>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The caption of settingfrm.json ButtonEx1(0)</extracomment>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Continue</source>
        <extracomment>The caption of eulafrm.json cmd1</extracomment>
        <translation>Doorgaan</translation>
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
        <translation>Tarrowin, een getallenpuzzel: bereik het doelgetal met zes tegels voordat de tijd om is.
Neemt geen argumenten behalve de opties hieronder.</translation>
    </message>
    <message>
        <source>Start with the round of a game code (TW-...), as &quot;Play a code&quot; does.</source>
        <extracomment>tarrowin --help: what --code does; &quot;Play a code&quot; is the menu entry</extracomment>
        <translation>Beginnen met de ronde van een spelcode (TW-...), zoals ‘Code spelen’.</translation>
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
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Setting</source>
        <translation>&amp;Instellingen</translation>
    </message>
    <message>
        <source>&amp;Manual setup</source>
        <translation>&amp;Eigen opgave</translation>
    </message>
    <message>
        <source>To&amp;day&apos;s game</source>
        <translation>Spel van de &amp;dag</translation>
    </message>
    <message>
        <source>Play a &amp;code...</source>
        <translation>&amp;Code spelen…</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>S&amp;tatistieken</translation>
    </message>
    <message>
        <source>START / STOP / PLAY AGAIN</source>
        <extracomment>The key that presses the big button, named by its three captions</extracomment>
        <translation>START / STOP / NIEUWE RONDE</translation>
    </message>
    <message>
        <source>Show Answer(s) / Stop Search</source>
        <extracomment>The key that presses the answer button, named by its two captions</extracomment>
        <translation>Oplossingen tonen / Zoeken stoppen</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nieuwe ronde</translation>
    </message>
    <message>
        <source>Pick a small number</source>
        <translation>Klein getal pakken</translation>
    </message>
    <message>
        <source>Pick a large number</source>
        <translation>Groot getal pakken</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Undo the last step</source>
        <extracomment>The key that takes back the working&apos;s last step</extracomment>
        <translation>Laatste stap ongedaan maken</translation>
    </message>
</context>
<context>
    <name>ManualSetupDialog</name>
    <message>
        <source>Manual Overide</source>
        <extracomment>The manual setup&apos;s title: the player&apos;s own numbers and target replace the deal</extracomment>
        <translation>Eigen opgave</translation>
    </message>
    <message>
        <source>Select 6 numbers to use: </source>
        <translation>Kies 6 getallen: </translation>
    </message>
    <message>
        <source>Enter the Target (between 101 and 999):</source>
        <translation>Typ het doelgetal (101 tot en met 999):</translation>
    </message>
    <message>
        <source>Find Answers</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>The target must be more than 101</source>
        <translation>Het doelgetal moet minstens 101 zijn</translation>
    </message>
    <message>
        <source>Invalid Target.</source>
        <translation>Ongeldig doelgetal.</translation>
    </message>
    <message>
        <source>You must choose 6 numbers to use.</source>
        <translation>Je moet 6 getallen kiezen.</translation>
    </message>
    <message>
        <source>More numbers required</source>
        <translation>Meer getallen nodig</translation>
    </message>
</context>
<context>
    <name>PointsChart</name>
    <message>
        <source>No rounds recorded yet</source>
        <translation>Nog geen rondes vastgelegd</translation>
    </message>
    <message>
        <source>moving average</source>
        <extracomment>The chart&apos;s legend: the line of the average of the last rounds</extracomment>
        <translation>voortschrijdend gemiddelde</translation>
    </message>
    <message>
        <source>points</source>
        <extracomment>The chart&apos;s legend: the dots of each round&apos;s points</extracomment>
        <translation>punten</translation>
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
        <translation>Uitgedeeld</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>Eigen opgave</translation>
    </message>
    <message>
        <source>Daily game</source>
        <extracomment>A round of the daily game (of its day, not always today)</extracomment>
        <translation>Spel van de dag</translation>
    </message>
    <message>
        <source>Game code</source>
        <extracomment>A round played from a game code</extracomment>
        <translation>Spelcode</translation>
    </message>
    <message>
        <source>%1 (practice)</source>
        <extracomment>%1: the kind of round, such as Daily game</extracomment>
        <translation>%1 (oefening)</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>geen antwoord</translation>
    </message>
    <message>
        <source>being worked out</source>
        <translation>wordt berekend</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>onbekend</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>%1: the step of difficulty, such as Tricky; %2: harder than 47 % of all games</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>no code</source>
        <translation>geen spelcode</translation>
    </message>
    <message>
        <source>Played</source>
        <extracomment>The column of the date and time a round was played</extracomment>
        <translation>Gespeeld</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Getallen</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Doelgetal</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Je antwoord</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punten</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Moeilijkheid</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Spelcode</translation>
    </message>
    <message>
        <source>Round</source>
        <extracomment>The column of the kind of round: dealt, daily game, game code, manual setup</extracomment>
        <translation>Ronde</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Target Number Properties:</source>
        <translation>Bereik van het doelgetal:</translation>
    </message>
    <message>
        <source>Lowest Value:</source>
        <translation>Kleinste waarde:</translation>
    </message>
    <message>
        <source>Highest Value:</source>
        <translation>Grootste waarde:</translation>
    </message>
    <message>
        <source>Only targets that can be reached</source>
        <translation>Alleen bereikbare doelgetallen</translation>
    </message>
    <message>
        <source>…by the game&apos;s own search</source>
        <extracomment>Goes on from &quot;Only targets that can be reached&quot;, the box above it</extracomment>
        <translation>…die het spel zelf vindt</translation>
    </message>
    <message>
        <source>Time allowed:</source>
        <translation>Bedenktijd:</translation>
    </message>
    <message>
        <source>Show Tarrowin Seconds </source>
        <extracomment>The seconds on the clock face. The text stands left of its box</extracomment>
        <translation>Seconden tonen </translation>
    </message>
    <message>
        <source>Turn off sounds:</source>
        <extracomment>The text stands left of its box</extracomment>
        <translation>Geluid uit:</translation>
    </message>
    <message>
        <source>Please note that the Tarrowin music will only be audible during the last 30 seconds of the Tarrowin.</source>
        <translation>Let op: de muziek van Tarrowin is alleen te horen in de laatste 30 seconden van een ronde.</translation>
    </message>
    <message>
        <source>Adjust the clock to synchronize with the music. Use the slider to slow down or quicken the clock.</source>
        <translation>Stem de klok af op de muziek. Met de schuifregelaar loopt de klok langzamer of sneller.</translation>
    </message>
    <message>
        <source>The Lowest value must be less than the Highest value.</source>
        <translation>De kleinste waarde mag niet groter zijn dan de grootste.</translation>
    </message>
    <message>
        <source>Invalid values.</source>
        <translation>Ongeldige waarden.</translation>
    </message>
    <message>
        <source>Difficulty of the targets:</source>
        <translation>Moeilijkheid van de doelgetallen:</translation>
    </message>
    <message>
        <source>Any difficulty</source>
        <extracomment>The first entry of the list of difficulties: the roll ends on any target</extracomment>
        <translation>Elke moeilijkheid</translation>
    </message>
</context>
<context>
    <name>ShareText</name>
    <message>
        <source>Tarrowin %1 (practice)</source>
        <extracomment>%1: the day of the daily game, 2026-12-15, played again for practice</extracomment>
        <translation>Tarrowin %1 (oefening)</translation>
    </message>
    <message>
        <source>Tarrowin %1</source>
        <extracomment>%1: the day of the daily game, 2026-12-15</extracomment>
        <translation>Tarrowin %1</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>geen antwoord</translation>
    </message>
    <message numerus="yes">
        <source>%n point(s) (exact)</source>
        <translation>
            <numerusform>%n punt (precies)</numerusform>
            <numerusform>%n punten (precies)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n point(s) (%1 away)</source>
        <extracomment>%1: how far the answer was from the target</extracomment>
        <translation>
            <numerusform>%n punt (%1 ernaast)</numerusform>
            <numerusform>%n punten (%1 ernaast)</numerusform>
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
        <translation>Tarrowin %1 (%2, oefening)</translation>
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
        <translation>Gebruik: tarrowin-solve N1 N2 N3 N4 N5 N6 TARGET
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

Geeft elke oplossing die de zoektocht van het spel vindt voor zes getallen
en een doelgetal, in de volgorde waarin ze gevonden worden, gevolgd door het
verslag van de zoektocht in twee regels. Getallen zijn gehele getallen van 1
tot en met 9999, het doelgetal van 1 tot en met 2147483647.

Zonder argumenten leest het één spel per regel van de standaardinvoer (zes
getallen en het doelgetal, gescheiden door spaties) en geeft het voor elk
spel de oplossingen en het verslag, gevolgd door een lege regel. Lege regels
en regels die met ‘#’ beginnen, worden overgeslagen; een regel die geen spel
is, wordt gemeld op de standaardfoutuitvoer en overgeslagen, en de
afsluitstatus is dan 1.

--full voert de volledige zoektocht uit: elke afzonderlijke oplossing met
een willekeurige deelverzameling van de getallen, die met de minste getallen
eerst, dan een regel met hun aantal; als geen oplossing het doelgetal
bereikt, de dichtstbijzijnde waarde (allebei, als er een onder en een boven
even dichtbij liggen) met een uitdrukking ervoor.

--check controleert het antwoord van een speler, zoals &quot;(25+2)x8&quot;, en geeft
de waarde, de afstand tot het doelgetal en de punten; een overtreden regel
wordt met zijn plaats gemeld op de standaardfoutuitvoer, en de
afsluitstatus is dan 1. Met --full geeft het ook wat de volledige zoektocht
voor het spel kan doen.

--rate zegt hoe moeilijk het spel is, volgens de volledige zoektocht: of
het doelgetal bereikbaar is, de dichtstbijzijnde waarde (het doelgetal zelf
als het bereikbaar is), het kleinste aantal getallen dat een oplossing
nodig heeft, het aantal verschillende oplossingen, de moeilijkheid van 1
tot 5 (gentle, fair, tricky, hard, fiendish) en het deel van alle spellen
dat makkelijker is; elk op een eigen regel.

--code neemt het spel uit een spelcode zoals TW-W4WD3Z (hoofdletters,
spaties en streepjes maken niet uit) in plaats van uit zes getallen en een
doelgetal: geeft de getallen en het doelgetal en gaat dan verder zoals
daarmee.

--daily geeft de datum, de getallen, het doelgetal en de code van het spel
van de dag van die datum (hetzelfde voor elke speler op dezelfde UTC-datum);
zonder datum dat van vandaag.

--census telt voor elk speelbord (zes tegels uit 1 tot en met 10 twee keer
en 25, 50, 75, 100 één keer) en elk doelgetal van 101 tot en met 999 welke
spellen de zoektocht van het spel en de volledige zoektocht oplossen, per
aantal grote tegels.
  -j N        N threads gebruiken (standaard: één per processor)
  --csv FILE  ook de aantallen van elk speelbord naar FILE schrijven
  --large N   alleen de speelborden met N grote tegels (0 tot en met 4)

--stats geeft de statistieken van een rondebestand (het spel houdt zijn
eigen bij in ~/.local/share/tarrowin/rounds.jsonl), zoals het
statistiekvenster ze toont.
</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 is een map, geen bestand.</translation>
    </message>
    <message>
        <source>%1 is a named pipe, not a file.</source>
        <translation>%1 is een named pipe, geen bestand.</translation>
    </message>
    <message>
        <source>%1 is a device, not a file.</source>
        <translation>%1 is een apparaat, geen bestand.</translation>
    </message>
    <message>
        <source>%1 is a socket, not a file.</source>
        <translation>%1 is een socket, geen bestand.</translation>
    </message>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 is geen bestand.</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB.</source>
        <extracomment>%2: the largest record read, in megabytes (4)</extracomment>
        <translation>%1 is groter dan %2&#xa0;MB.</translation>
    </message>
    <message>
        <source>The symbolic links of %1 go round in circles.</source>
        <translation>De symbolische koppelingen van %1 verwijzen in een kringetje.</translation>
    </message>
    <message>
        <source>A symbolic link of %1 changed while it was read.</source>
        <translation>Een symbolische koppeling van %1 veranderde tijdens het lezen.</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be used.</source>
        <extracomment>%1: the lock file beside the record, which keeps two games from writing at once</extracomment>
        <translation>Het vergrendelbestand %1 is niet te gebruiken.</translation>
    </message>
    <message>
        <source>Every name for a backup of %1 is taken; try again in a moment.</source>
        <translation>Elke naam voor een reservekopie van %1 is al bezet; probeer het zo dadelijk opnieuw.</translation>
    </message>
    <message>
        <source>You are not allowed to move %1.</source>
        <translation>Je mag %1 niet verplaatsen.</translation>
    </message>
    <message>
        <source>You are not allowed to read %1.</source>
        <translation>Je mag %1 niet lezen.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1: a file; %2: the system&apos;s own words for what went wrong</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The statistics cannot be read.</source>
        <translation>De statistieken kunnen niet worden gelezen.</translation>
    </message>
    <message>
        <source>The statistics were not reset.</source>
        <translation>De statistieken zijn niet gewist.</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistieken</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Rondes</translation>
    </message>
    <message>
        <source>Daily games</source>
        <translation>Spellen van de dag</translation>
    </message>
    <message>
        <source>Not counted</source>
        <translation>Telt niet</translation>
    </message>
    <message>
        <source>&amp;Reset statistics...</source>
        <translation>Statistieken &amp;wissen…</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>A figure&apos;s name before its value</extracomment>
        <translation>%1:</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of the record hold no round; they are kept but not counted.</source>
        <translation>
            <numerusform>%n regel van het logboek bevat geen ronde; die blijft bewaard, maar telt niet.</numerusform>
            <numerusform>%n regels van het logboek bevatten geen ronde; ze blijven bewaard, maar tellen niet.</numerusform>
        </translation>
    </message>
    <message>
        <source>Points per round</source>
        <translation>Punten per ronde</translation>
    </message>
    <message numerus="yes">
        <source>Points per round over the last %n round(s), with their average over %1 rounds</source>
        <extracomment>%1: how many rounds the moving average takes, 10</extracomment>
        <translation>
            <numerusform>Punten van de laatste ronde, met het gemiddelde over %1 rondes</numerusform>
            <numerusform>Punten per ronde in de laatste %n rondes, met het gemiddelde over %1 rondes</numerusform>
        </translation>
    </message>
    <message>
        <source>No rounds yet.</source>
        <translation>Nog geen rondes.</translation>
    </message>
    <message numerus="yes">
        <source>Latest round: %1 points; average over the last %n rounds: %2.</source>
        <extracomment>%1: the points of the latest round; %2: the moving average, with two decimals; the rounds it takes</extracomment>
        <translation>
            <numerusform>Punten in de laatste ronde: %1; gemiddelde van de laatste ronde: %2.</numerusform>
            <numerusform>Punten in de laatste ronde: %1; gemiddelde van de laatste %n rondes: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>-</source>
        <extracomment>The value of an average of nothing (no rounds yet)</extracomment>
        <translation>–</translation>
    </message>
    <message>
        <source>Rounds played</source>
        <translation>Gespeelde rondes</translation>
    </message>
    <message>
        <source>Exact answers</source>
        <translation>Precieze antwoorden</translation>
    </message>
    <message>
        <source>Total points</source>
        <translation>Punten in totaal</translation>
    </message>
    <message>
        <source>Average points</source>
        <translation>Gemiddelde punten</translation>
    </message>
    <message>
        <source>Average distance</source>
        <translation>Gemiddelde afstand</translation>
    </message>
    <message>
        <source>Best streak of exact answers</source>
        <translation>Beste reeks precieze antwoorden</translation>
    </message>
    <message>
        <source>Current streak of exact answers</source>
        <translation>Huidige reeks precieze antwoorden</translation>
    </message>
    <message>
        <source>Manual setups</source>
        <translation>Eigen opgaven</translation>
    </message>
    <message>
        <source>Practice rounds</source>
        <translation>Oefenrondes</translation>
    </message>
    <message>
        <source>Days played</source>
        <translation>Gespeelde dagen</translation>
    </message>
    <message>
        <source>Days in a row</source>
        <translation>Dagen op rij</translation>
    </message>
    <message>
        <source>Longest run of days</source>
        <translation>Langste reeks dagen</translation>
    </message>
    <message>
        <source>Reset statistics</source>
        <translation>Statistieken wissen</translation>
    </message>
    <message>
        <source>Start the statistics afresh?

The record of your rounds is kept as a backup beside it:
%1</source>
        <extracomment>%1: the file of the record of rounds</extracomment>
        <translation>De statistieken opnieuw beginnen?

Het logboek van je rondes blijft als reservekopie in dezelfde map bewaard:
%1</translation>
    </message>
    <message>
        <source>The old record was kept as %1.</source>
        <extracomment>%1: the file the old record of rounds was moved to</extracomment>
        <translation>Het oude logboek is bewaard als %1.</translation>
    </message>
    <message>
        <source>The last round played was not kept, so it is not counted here: %1</source>
        <extracomment>%1: why the last round played could not be written to the record of rounds</extracomment>
        <translation>De laatst gespeelde ronde is niet bewaard en telt hier dus niet mee: %1</translation>
    </message>
    <message>
        <source>You are not allowed to write %1.</source>
        <translation>Je mag %1 niet schrijven.</translation>
    </message>
    <message>
        <source>%1 is on a file system that can only be read.</source>
        <translation>%1 staat op een bestandssysteem dat alleen gelezen kan worden.</translation>
    </message>
    <message>
        <source>There is no room left for %1.</source>
        <translation>Er is geen ruimte meer voor %1.</translation>
    </message>
    <message>
        <source>&amp;Figures</source>
        <translation>&amp;Cijfers</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Geschiedenis</translation>
    </message>
    <message>
        <source>By difficulty</source>
        <translation>Per moeilijkheid</translation>
    </message>
    <message>
        <source>History of rounds</source>
        <translation>Geschiedenis van de rondes</translation>
    </message>
    <message>
        <source>&amp;Play this round again</source>
        <translation>Deze ronde &amp;opnieuw spelen</translation>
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
        <translation>Het logboek bevat de spelcode van deze ronde niet, dus je kunt haar niet opnieuw spelen.</translation>
    </message>
    <message>
        <source>A round cannot start while the target rolls or the search runs; try again when it has ended.</source>
        <translation>Er kan geen ronde beginnen terwijl het doelgetal wordt geloot of de zoektocht loopt; probeer het opnieuw als die klaar is.</translation>
    </message>
</context>
<context>
    <name>TargetAndClock</name>
    <message>
        <source>clock</source>
        <translation>klok</translation>
    </message>
    <message>
        <source>target: rolling</source>
        <translation>doelgetal: wordt geloot</translation>
    </message>
    <message>
        <source>target: %1</source>
        <translation>doelgetal: %1</translation>
    </message>
    <message>
        <source>target: not rolled yet</source>
        <translation>doelgetal: nog niet geloot</translation>
    </message>
    <message>
        <source>number %1: empty</source>
        <extracomment>What a screen reader says of an empty slot; %1: its place, 1 to 6</extracomment>
        <translation>getal %1: leeg</translation>
    </message>
    <message>
        <source>number %1: %2, used</source>
        <extracomment>What a screen reader says of a slot whose number is in the answer; %1: its place, %2: its number</extracomment>
        <translation>getal %1: %2, gebruikt</translation>
    </message>
    <message>
        <source>number %1: %2</source>
        <extracomment>What a screen reader says of a slot; %1: its place, 1 to 6, %2: its number</extracomment>
        <translation>getal %1: %2</translation>
    </message>
    <message>
        <source>clock: time is up</source>
        <translation>klok: de tijd is om</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n seconds</source>
        <extracomment>The clock&apos;s description for a screen reader: %1 seconds have gone of the time allowed</extracomment>
        <translation>
            <numerusform>%1 van %n seconde</numerusform>
            <numerusform>%1 van %n seconden</numerusform>
        </translation>
    </message>
    <message>
        <source>number %1: %2, chosen</source>
        <extracomment>What a screen reader says of a slot chosen for the working&apos;s next step; %1: its place, %2: its number</extracomment>
        <translation>getal %1: %2, gekozen</translation>
    </message>
</context>
<context>
    <name>TileBoard</name>
    <message>
        <source>small number tile, row %1, place %2</source>
        <extracomment>What a screen reader says of a tile of the first two rows (1 to 10)</extracomment>
        <translation>kleine getaltegel, rij %1, plaats %2</translation>
    </message>
    <message>
        <source>large number tile, row %1, place %2</source>
        <extracomment>What a screen reader says of a tile of the last row (25, 50, 75 and 100)</extracomment>
        <translation>grote getaltegel, rij %1, plaats %2</translation>
    </message>
    <message>
        <source>START</source>
        <extracomment>The big button: the target rolls and the clock starts. In capitals, as the game shows it</extracomment>
        <translation>START</translation>
    </message>
    <message>
        <source>STOP</source>
        <extracomment>The big button: the clock stops</extracomment>
        <translation>STOP</translation>
    </message>
    <message>
        <source>PLAY AGAIN</source>
        <extracomment>The big button: a new board is dealt</extracomment>
        <translation>NIEUWE RONDE</translation>
    </message>
    <message>
        <source>Select 6 numbers from below. The first 2 rows contain the numbers 1 to 10, the last row contains the numbers 25, 50, 75 and 100.</source>
        <translation>Kies hieronder 6 getallen. De eerste 2 rijen bevatten de getallen 1 tot en met 10, de laatste rij de getallen 25, 50, 75 en 100.</translation>
    </message>
</context>
<context>
    <name>WorkingSteps</name>
    <message>
        <source>%1, the result of %2, used</source>
        <extracomment>A step&apos;s line for a screen reader: %1 its result, %2 the step (&quot;100 × 8&quot;)</extracomment>
        <translation>%1, de uitkomst van %2, gebruikt</translation>
    </message>
    <message>
        <source>%1, the result of %2, chosen</source>
        <translation>%1, de uitkomst van %2, gekozen</translation>
    </message>
    <message>
        <source>%1, the result of %2, unused</source>
        <translation>%1, de uitkomst van %2, vrij</translation>
    </message>
    <message>
        <source>best possible: %1</source>
        <extracomment>What a screen reader calls the best possible&apos;s steps beside the player&apos;s</extracomment>
        <translation>best mogelijke: %1</translation>
    </message>
</context>
</TS>
