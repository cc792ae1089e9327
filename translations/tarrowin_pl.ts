<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <extracomment>The window&apos;s title; the menu entry opens it</extracomment>
        <translation>O programie Tarrowin</translation>
    </message>
    <message>
        <source>Version %1.%2</source>
        <extracomment>%1.%2: the version&apos;s two numbers, 3.14</extracomment>
        <translation>Wersja %1.%2</translation>
    </message>
    <message>
        <source>Email The Author: %1</source>
        <extracomment>A link that writes a mail to the author; %1: the author&apos;s name</extracomment>
        <translation>Napisz do autora: %1</translation>
    </message>
    <message>
        <source>%1 Web Site:</source>
        <extracomment>Above the link to the maker&apos;s web site; %1: the maker&apos;s name</extracomment>
        <translation>Strona internetowa firmy %1:</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL. A numbers game against the clock.</source>
        <translation>Wolne oprogramowanie na licencji GNU GPL. Gra liczbowa na czas.</translation>
    </message>
</context>
<context>
    <name>AgreementDialog</name>
    <message>
        <source>End User License Agreement</source>
        <translation>Umowa licencyjna użytkownika końcowego</translation>
    </message>
    <message>
        <source>This program is free software under the GNU General Public License. Please read the summary of your rights below before you go on.</source>
        <translation>Ten program jest wolnym oprogramowaniem na licencji GNU General Public License. Zanim przejdziesz dalej, przeczytaj poniżej streszczenie swoich praw.</translation>
    </message>
    <message>
        <source>I agree with the terms and conditions of this license above.</source>
        <translation>Akceptuję warunki powyższej licencji.</translation>
    </message>
    <message>
        <source>I do NOT agree with the terms and conditions of this license.</source>
        <translation>NIE akceptuję warunków tej licencji.</translation>
    </message>
</context>
<context>
    <name>AgreementText</name>
    <message>
        <source>Tarrowin is free software: you may use it, share it and change it freely, under the GNU General Public License, version 3 or (at your choice) any later version.</source>
        <translation>Tarrowin jest wolnym oprogramowaniem: możesz go swobodnie używać, udostępniać i zmieniać na warunkach GNU General Public License w wersji 3 lub (według twojego wyboru) dowolnej późniejszej.</translation>
    </message>
    <message>
        <source>This summary of that licence is given to you, the user of Tarrowin, by the author of Tarrowin, who holds its copyright:</source>
        <extracomment>Followed by the author&apos;s name and mail address, on a line of their own</extracomment>
        <translation>To streszczenie licencji przekazuje ci jako użytkownikowi Tarrowin autor Tarrowin, do którego należą prawa autorskie:</translation>
    </message>
    <message>
        <source>You may run Tarrowin for any purpose, on as many computers as you like, without charge. You may give copies of it to anybody, for nothing or for a fee, as long as you pass on the same freedoms: the licence goes with every copy, and so does the source code or an offer of it. You may study how Tarrowin works and change it; a changed version that you share comes under the same licence.</source>
        <translation>Możesz uruchamiać Tarrowin w dowolnym celu, na dowolnej liczbie komputerów, bezpłatnie. Możesz przekazywać jego kopie każdemu, za darmo lub za opłatą, pod warunkiem że przekażesz te same wolności: licencja towarzyszy każdej kopii, podobnie jak kod źródłowy lub oferta jego udostępnienia. Możesz badać, jak działa Tarrowin, i zmieniać go; zmieniona wersja, którą udostępniasz, podlega tej samej licencji.</translation>
    </message>
    <message>
        <source>The full text of the licence, which binds where this summary leaves anything out, is in the file LICENSE that comes with Tarrowin, and at %1.</source>
        <extracomment>%1: the game&apos;s web address</extracomment>
        <translation>Pełny tekst licencji, który obowiązuje tam, gdzie to streszczenie coś pomija, znajduje się w pliku LICENSE dołączonym do Tarrowin oraz pod adresem %1.</translation>
    </message>
    <message>
        <source>Nobody promises that Tarrowin is free of faults or that it suits any particular use.</source>
        <translation>Nikt nie obiecuje, że Tarrowin jest wolny od błędów ani że nadaje się do jakiegoś konkretnego zastosowania.</translation>
    </message>
    <message>
        <source>TARROWIN COMES WITH NO WARRANTY, AS FAR AS THE LAW ALLOWS. IT IS GIVEN AS IT IS, AND THE WHOLE RISK OF HOW WELL IT WORKS IS YOURS. NEITHER THE AUTHOR NOR ANYBODY WHO SHARES OR CHANGES TARROWIN IS LIABLE FOR ANY LOSS OR DAMAGE THAT COMES FROM USING IT OR FROM BEING UNABLE TO USE IT.</source>
        <extracomment>In capitals, as warranty disclaimers are written</extracomment>
        <translation>TARROWIN JEST DOSTARCZANY BEZ ŻADNEJ GWARANCJI, W ZAKRESIE DOZWOLONYM PRZEZ PRAWO. JEST DOSTARCZANY TAKI, JAKI JEST, A CAŁE RYZYKO ZWIĄZANE Z JEGO DZIAŁANIEM PONOSISZ TY. ANI AUTOR, ANI NIKT, KTO UDOSTĘPNIA LUB ZMIENIA TARROWIN, NIE ODPOWIADA ZA ŻADNE STRATY ANI SZKODY WYNIKAJĄCE Z JEGO UŻYWANIA LUB Z NIEMOŻNOŚCI JEGO UŻYWANIA.</translation>
    </message>
    <message>
        <source>Accepting this agreement only says that you have read this summary: the licence asks nothing of you for running Tarrowin.</source>
        <translation>Zaakceptowanie tej umowy oznacza tylko, że to streszczenie zostało przez ciebie przeczytane: licencja niczego od ciebie nie wymaga, by uruchamiać Tarrowin.</translation>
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
        <translation>razy</translation>
    </message>
    <message>
        <source>divided by</source>
        <translation>podzielić przez</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Twoja odpowiedź</translation>
    </message>
    <message>
        <source>Your answer: the numbers with + - x / and brackets; Return checks it</source>
        <translation>Twoja odpowiedź: liczby z + - x / i nawiasami; Enter ją sprawdza</translation>
    </message>
    <message>
        <source>Check</source>
        <extracomment>The button that checks the player&apos;s answer</extracomment>
        <translation>Sprawdź</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>Kopiuj wynik</translation>
    </message>
    <message>
        <source>Copies today&apos;s result, without the answer, to share</source>
        <translation>Kopiuje dzisiejszy wynik, bez odpowiedzi, do udostępnienia</translation>
    </message>
    <message numerus="yes">
        <source>You reached %1 exactly: %n point(s)</source>
        <extracomment>%1: the answer&apos;s value; the points it scores</extracomment>
        <translation>
            <numerusform>Osiągnięto dokładnie %1: %n&#xa0;punkt</numerusform>
            <numerusform>Osiągnięto dokładnie %1: %n&#xa0;punkty</numerusform>
            <numerusform>Osiągnięto dokładnie %1: %n&#xa0;punktów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You reached %1, %2 away: %n point(s)</source>
        <extracomment>%1: the answer&apos;s value; %2: how far it is from the target; the points it scores</extracomment>
        <translation>
            <numerusform>Osiągnięto %1, różnica %2: %n&#xa0;punkt</numerusform>
            <numerusform>Osiągnięto %1, różnica %2: %n&#xa0;punkty</numerusform>
            <numerusform>Osiągnięto %1, różnica %2: %n&#xa0;punktów</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (not counted: the clock never ran)</source>
        <extracomment>%1: the result (&quot;You reached ...&quot;), which is not the round&apos;s: STOP came while the target rolled</extracomment>
        <translation>%1 (nie liczy się: zegar nie ruszył)</translation>
    </message>
    <message>
        <source>%1 (not counted: a manual setup)</source>
        <extracomment>%1: the result, which counts for nothing: the round is a manual setup</extracomment>
        <translation>%1 (nie liczy się: własny układ)</translation>
    </message>
    <message>
        <source>%1 (not counted: played before, for practice)</source>
        <extracomment>%1: the result, which counts for nothing: today&apos;s game or the code was played before</extracomment>
        <translation>%1 (nie liczy się: gra już rozegrana, dla treningu)</translation>
    </message>
    <message>
        <source>the answer is empty</source>
        <translation>odpowiedź jest pusta</translation>
    </message>
    <message numerus="yes">
        <source>the answer is longer than %n characters</source>
        <translation>
            <numerusform>odpowiedź ma więcej niż %n znak</numerusform>
            <numerusform>odpowiedź ma więcej niż %n znaki</numerusform>
            <numerusform>odpowiedź ma więcej niż %n znaków</numerusform>
        </translation>
    </message>
    <message>
        <source>this character is not a number, an operator or a bracket</source>
        <translation>ten znak nie jest liczbą, znakiem działania ani nawiasem</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number, an operator or a bracket</source>
        <extracomment>%1: the character typed</extracomment>
        <translation>„%1” nie jest liczbą, znakiem działania ani nawiasem</translation>
    </message>
    <message>
        <source>%1 is too large to be one of the numbers</source>
        <translation>liczba %1 jest za duża jak na jedną z liczb</translation>
    </message>
    <message>
        <source>a number is missing before %1</source>
        <extracomment>%1: an operator at the start of the answer, as typed</extracomment>
        <translation>przed %1 brakuje liczby</translation>
    </message>
    <message>
        <source>a number is missing after %1</source>
        <extracomment>%1: a number, an operator or a bracket, as typed</extracomment>
        <translation>po %1 brakuje liczby</translation>
    </message>
    <message>
        <source>an operator is missing between %1 and %2</source>
        <extracomment>%1 and %2: numbers or brackets, as typed</extracomment>
        <translation>między %1 a %2 brakuje znaku działania</translation>
    </message>
    <message>
        <source>too many closing brackets</source>
        <translation>za dużo nawiasów zamykających</translation>
    </message>
    <message numerus="yes">
        <source>%n brackets are not closed</source>
        <translation>
            <numerusform>jeden nawias nie jest zamknięty</numerusform>
            <numerusform>%n nawiasy nie są zamknięte</numerusform>
            <numerusform>%n nawiasów nie jest zamkniętych</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not one of the numbers</source>
        <translation>%1 nie jest jedną z liczb</translation>
    </message>
    <message>
        <source>%1 is used more times than it is dealt</source>
        <translation>liczba %1 jest użyta więcej razy, niż ją rozdano</translation>
    </message>
    <message>
        <source>%1 %2 %3 is not a whole number</source>
        <extracomment>A step of the answer: %1 and %3 are numbers, %2 the operator as typed (&quot;75 / 2&quot;)</extracomment>
        <translation>%1 %2 %3 nie daje liczby całkowitej</translation>
    </message>
    <message>
        <source>%1 %2 %3 goes below 1</source>
        <extracomment>A step of the answer: %1 and %3 are numbers, %2 the operator as typed (&quot;3 - 7&quot;)</extracomment>
        <translation>%1 %2 %3 daje mniej niż 1</translation>
    </message>
    <message>
        <source>%1 %2 %3 goes above %4</source>
        <extracomment>A step of the answer: %1 and %3 are numbers, %2 the operator as typed; %4: the largest value a step may reach</extracomment>
        <translation>%1 %2 %3 daje więcej niż %4</translation>
    </message>
    <message>
        <source>Copied</source>
        <extracomment>The share button, once the result is on the clipboard</extracomment>
        <translation>Skopiowano</translation>
    </message>
    <message>
        <source>%1 (not counted: the clock had stopped)</source>
        <extracomment>%1: the result of a check after the round&apos;s answer was settled by the clock&apos;s stop</extracomment>
        <translation>%1 (nie liczy się: zegar był już zatrzymany)</translation>
    </message>
    <message numerus="yes">
        <source>Your answer makes %1 exactly: %n point(s)</source>
        <extracomment>While the clock runs, what the answer typed so far is worth; %1: its value</extracomment>
        <translation>
            <numerusform>Twoja odpowiedź daje dokładnie %1: %n&#xa0;punkt</numerusform>
            <numerusform>Twoja odpowiedź daje dokładnie %1: %n&#xa0;punkty</numerusform>
            <numerusform>Twoja odpowiedź daje dokładnie %1: %n&#xa0;punktów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your answer makes %1, %2 away: %n point(s)</source>
        <extracomment>While the clock runs, what the answer typed so far is worth; %1: its value, %2: how far from the target</extracomment>
        <translation>
            <numerusform>Twoja odpowiedź daje %1, różnica %2: %n&#xa0;punkt</numerusform>
            <numerusform>Twoja odpowiedź daje %1, różnica %2: %n&#xa0;punkty</numerusform>
            <numerusform>Twoja odpowiedź daje %1, różnica %2: %n&#xa0;punktów</numerusform>
        </translation>
    </message>
    <message>
        <source>Time is up: no answer was given.</source>
        <translation>Czas minął: nie podano odpowiedzi.</translation>
    </message>
    <message>
        <source>The clock was stopped before an answer was given.</source>
        <translation>Zegar zatrzymano przed podaniem odpowiedzi.</translation>
    </message>
    <message>
        <source>Time is up; this answer does not count: %1</source>
        <extracomment>%1: the rule the answer in the entry broke when the time ran out</extracomment>
        <translation>Czas minął; ta odpowiedź się nie liczy: %1</translation>
    </message>
    <message>
        <source>The clock was stopped; this answer does not count: %1</source>
        <extracomment>%1: the rule the answer in the entry broke when the clock was stopped</extracomment>
        <translation>Zegar zatrzymano; ta odpowiedź się nie liczy: %1</translation>
    </message>
    <message>
        <source>undo the last step (Ctrl+Z)</source>
        <translation>cofnij ostatni krok (Ctrl+Z)</translation>
    </message>
    <message>
        <source>clear every step</source>
        <translation>wyczyść wszystkie kroki</translation>
    </message>
    <message numerus="yes">
        <source>Closest so far: %1, exactly: %n point(s)</source>
        <extracomment>While the clock runs, the working&apos;s value nearest the target, the answer it holds; %1: that value</extracomment>
        <translation>
            <numerusform>Najbliżej do tej pory: dokładnie %1: %n&#xa0;punkt</numerusform>
            <numerusform>Najbliżej do tej pory: dokładnie %1: %n&#xa0;punkty</numerusform>
            <numerusform>Najbliżej do tej pory: dokładnie %1: %n&#xa0;punktów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Closest so far: %1, %2 away: %n point(s)</source>
        <extracomment>While the clock runs, the working&apos;s value nearest the target; %1: the value, %2: how far from the target</extracomment>
        <translation>
            <numerusform>Najbliżej do tej pory: %1, różnica %2: %n&#xa0;punkt</numerusform>
            <numerusform>Najbliżej do tej pory: %1, różnica %2: %n&#xa0;punkty</numerusform>
            <numerusform>Najbliżej do tej pory: %1, różnica %2: %n&#xa0;punktów</numerusform>
        </translation>
    </message>
    <message>
        <source>Not taken: %1</source>
        <extracomment>%1: the rule a step of the working breaks (&quot;7 − 8 goes below 1&quot;); the step is not taken</extracomment>
        <translation>Krok odrzucony: %1</translation>
    </message>
    <message>
        <source>New step: %1</source>
        <extracomment>Told to a screen reader as the player&apos;s working gains a step: %1 the step (&quot;100 × 8 = 800&quot;)</extracomment>
        <translation>Nowy krok: %1</translation>
    </message>
</context>
<context>
    <name>AnswerPanel</name>
    <message>
        <source>Show Answer(s)</source>
        <translation>Pokaż rozwiązania</translation>
    </message>
    <message>
        <source>Stop Search</source>
        <translation>Zatrzymaj szukanie</translation>
    </message>
    <message>
        <source>Search Finished</source>
        <translation>Szukanie zakończone</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Szukanie…</translation>
    </message>
    <message>
        <source>Searching... %1</source>
        <extracomment>The search&apos;s count of combinations so far</extracomment>
        <translation>Szukanie… %1</translation>
    </message>
    <message numerus="yes">
        <source>Searched %n combinations: </source>
        <translation>
            <numerusform>Przeszukano %Ln kombinację:</numerusform>
            <numerusform>Przeszukano %Ln kombinacje:</numerusform>
            <numerusform>Przeszukano %Ln kombinacji:</numerusform>
        </translation>
    </message>
    <message>
        <source>Search Stopped at combination %1</source>
        <translation>Szukanie zatrzymane na kombinacji %1</translation>
    </message>
    <message numerus="yes">
        <source>%n answers found.</source>
        <extracomment>The answers listed, those of an earlier search of the round included</extracomment>
        <translation>
            <numerusform>Znaleziono %Ln rozwiązanie.</numerusform>
            <numerusform>Znaleziono %Ln rozwiązania.</numerusform>
            <numerusform>Znaleziono %Ln rozwiązań.</numerusform>
        </translation>
    </message>
    <message>
        <source>No target from %1 to %2 can be reached with these numbers.</source>
        <translation>Z tymi liczbami nie można osiągnąć żadnego celu od %1 do %2.</translation>
    </message>
    <message>
        <source>Nothing reaches %1</source>
        <translation>Nie można osiągnąć %1</translation>
    </message>
    <message>
        <source>answers</source>
        <extracomment>What a screen reader calls the list of the game&apos;s answers</extracomment>
        <translation>rozwiązania</translation>
    </message>
    <message>
        <source>Game code: %1</source>
        <translation>Kod gry: %1</translation>
    </message>
    <message>
        <source>Today&apos;s game. %1</source>
        <extracomment>Before START of today&apos;s game: how hard it is (&quot;Difficulty: tricky, harder than ...&quot;)</extracomment>
        <translation>Gra dnia. %1</translation>
    </message>
    <message>
        <source>Your time: %1 s.</source>
        <extracomment>The seconds the round took until its clock stopped</extracomment>
        <translation>Twój czas: %1&#xa0;s.</translation>
    </message>
    <message>
        <source>The target can be reached exactly.</source>
        <translation>Cel można osiągnąć dokładnie.</translation>
    </message>
    <message>
        <source>Nothing reaches %1; the nearest is %2 (%3 away).</source>
        <extracomment>%1: the target; %2: the value nearest to it; %3: how far it is from the target</extracomment>
        <translation>Nie można osiągnąć %1; najbliżej jest %2 (różnica %3).</translation>
    </message>
    <message>
        <source>Nothing reaches %1; the nearest are %2 and %3 (%4 away).</source>
        <extracomment>%1: the target; %2 and %3: the two values nearest to it, one below and one above; %4: how far both are from the target</extracomment>
        <translation>Nie można osiągnąć %1; najbliżej są %2 i %3 (różnica %4).</translation>
    </message>
    <message>
        <source>This round was not kept in your statistics: %1</source>
        <extracomment>%1: why the round could not be written to the record of rounds</extracomment>
        <translation>Ta runda nie została zapisana w twoich statystykach: %1</translation>
    </message>
    <message>
        <source>No target from %1 to %2 is “%3” with these numbers.</source>
        <extracomment>%1 and %2: the range of targets; %3: the difficulty asked for in the settings, such as Tricky</extracomment>
        <translation>Z tymi liczbami żaden cel od %1 do %2 nie jest „%3”.</translation>
    </message>
</context>
<context>
    <name>CodeDialog</name>
    <message>
        <source>Type a game code, such as TW-2345AB.</source>
        <translation>Wpisz kod gry, na przykład TW-2345AB.</translation>
    </message>
    <message>
        <source>A game code starts with TW-.</source>
        <translation>Kod gry zaczyna się od TW-.</translation>
    </message>
    <message>
        <source>Character %1, “%2”, is in no game code: they hold the digits 2 to 9 and the letters other than I, L and O.</source>
        <extracomment>%1: the character&apos;s place in the code, from 1; %2: the character</extracomment>
        <translation>Znak %1, „%2”, nie występuje w żadnym kodzie gry: kody zawierają cyfry od 2 do 9 i litery oprócz I, L i O.</translation>
    </message>
    <message numerus="yes">
        <source>This code is too short: %n characters after TW-, where a code has %1 or %2.</source>
        <extracomment>%1 and %2: the lengths a code has, 6 and 10</extracomment>
        <translation>
            <numerusform>Ten kod jest za krótki: %n znak po TW-, a kod ma ich %1 lub %2.</numerusform>
            <numerusform>Ten kod jest za krótki: %n znaki po TW-, a kod ma ich %1 lub %2.</numerusform>
            <numerusform>Ten kod jest za krótki: %n znaków po TW-, a kod ma ich %1 lub %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This code has %n characters after TW-, where a code has %1 or %2.</source>
        <extracomment>%1 and %2: the lengths a code has, 6 and 10</extracomment>
        <translation>
            <numerusform>Ten kod ma %n znak po TW-, a kod ma ich %1 lub %2.</numerusform>
            <numerusform>Ten kod ma %n znaki po TW-, a kod ma ich %1 lub %2.</numerusform>
            <numerusform>Ten kod ma %n znaków po TW-, a kod ma ich %1 lub %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This code is too long: %n characters after TW-, where a code has %1 or %2.</source>
        <extracomment>%1 and %2: the lengths a code has, 6 and 10</extracomment>
        <translation>
            <numerusform>Ten kod jest za długi: %n znak po TW-, a kod ma ich %1 lub %2.</numerusform>
            <numerusform>Ten kod jest za długi: %n znaki po TW-, a kod ma ich %1 lub %2.</numerusform>
            <numerusform>Ten kod jest za długi: %n znaków po TW-, a kod ma ich %1 lub %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>This code does not check out: a character is mistyped, or two are swapped.</source>
        <translation>Ten kod jest nieprawidłowy: jakiś znak jest źle wpisany albo dwa są zamienione miejscami.</translation>
    </message>
    <message>
        <source>This code holds numbers that no board deals.</source>
        <translation>Ten kod zawiera liczby, których nie rozdaje żadna plansza.</translation>
    </message>
    <message>
        <source>This code&apos;s target, %1, is out of range.</source>
        <translation>Cel tego kodu, %1, jest poza zakresem.</translation>
    </message>
    <message>
        <source>This is not a game code.</source>
        <translation>To nie jest kod gry.</translation>
    </message>
    <message>
        <source>Play a code</source>
        <translation>Zagraj z kodu</translation>
    </message>
    <message>
        <source>Type the game code of a round, and play the same six numbers and target:</source>
        <translation>Wpisz kod gry z rundy i zagraj tymi samymi sześcioma liczbami z tym samym celem:</translation>
    </message>
    <message>
        <source>game code</source>
        <translation>kod gry</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>Plays the round of the code typed</extracomment>
        <translation>Graj</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Pokaż tę pomoc i zakończ.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Pokaż wersję i zakończ.</translation>
    </message>
    <message>
        <source>unexpected argument: %1</source>
        <translation>nieoczekiwany argument: %1</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <extracomment>A command-line option given more than once; %1 is its name (&quot;--code&quot;)</extracomment>
        <translation>%1 podano dwa razy</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>A game in progress: six numbers chosen, target 250, the clock at 5</source>
        <extracomment>The store page</extracomment>
        <translation>Gra w toku: wybrano sześć liczb, cel 250, zegar na 5</translation>
    </message>
    <message>
        <source>Numbers Puzzle</source>
        <extracomment>The menu entry</extracomment>
        <translation>Łamigłówka liczbowa</translation>
    </message>
    <message>
        <source>Reach a target number from six tiles before the clock runs out</source>
        <extracomment>The menu entry and the store page</extracomment>
        <translation>Osiągnij liczbę docelową za pomocą sześciu płytek, zanim skończy się czas</translation>
    </message>
    <message>
        <source>Tarrowin</source>
        <extracomment>The menu entry and the store page</extracomment>
        <translation>Tarrowin</translation>
    </message>
    <message>
        <source>Tarrowin is a numbers puzzle against the clock. Pick six face-down tiles from the board: the small ones hold 1 to 10, the large ones 25, 50, 75 and 100. Press START and a target between 101 and 999 is rolled, then a 30-second clock face starts to run, with music that ends with it. Reach the target with addition, subtraction, multiplication and division, using each tile at most once.</source>
        <extracomment>The store page</extracomment>
        <translation>Tarrowin to łamigłówka liczbowa na czas. Wybierz z planszy sześć zakrytych płytek: małe mają liczby od 1 do 10, duże 25, 50, 75 i 100. Naciśnij START, a zostanie wylosowany cel od 101 do 999; potem rusza 30-sekundowy zegar z muzyką, która kończy się razem z nim. Osiągnij cel za pomocą dodawania, odejmowania, mnożenia i dzielenia, używając każdej płytki najwyżej raz.</translation>
    </message>
    <message>
        <source>The game offers:</source>
        <extracomment>The store page</extracomment>
        <translation>Gra oferuje:</translation>
    </message>
    <message>
        <source>When the time is up, the game shows every answer its search finds for the round, and how many combinations it tried. Play again deals a new board.</source>
        <extracomment>The store page</extracomment>
        <translation>Gdy czas minie, gra pokazuje każde rozwiązanie, które jej szukanie znajduje dla rundy, oraz liczbę sprawdzonych kombinacji. Nowa runda rozdaje nową planszę.</translation>
    </message>
    <message>
        <source>a manual setup: play your own six numbers and target</source>
        <extracomment>The store page</extracomment>
        <translation>własny układ: graj własnymi sześcioma liczbami z własnym celem</translation>
    </message>
    <message>
        <source>arithmetic</source>
        <extracomment>The store page</extracomment>
        <translation>arytmetyka</translation>
    </message>
    <message>
        <source>numbers</source>
        <extracomment>The store page</extracomment>
        <translation>liczby</translation>
    </message>
    <message>
        <source>numbers;arithmetic;maths;math;puzzle;target;clock;</source>
        <extracomment>Words that find the game in the menu&apos;s search, each ended by &quot;;&quot;</extracomment>
        <translation>liczby;arytmetyka;liczenie;matematyka;łamigłówka;cel;zegar;</translation>
    </message>
    <message>
        <source>puzzle</source>
        <extracomment>The store page</extracomment>
        <translation>łamigłówka</translation>
    </message>
    <message>
        <source>settings for the lowest and highest target, the speed of the clock, the seconds on the clock face and the sound</source>
        <extracomment>The store page</extracomment>
        <translation>ustawienia najmniejszego i największego celu, tempa zegara, sekund na tarczy i dźwięku</translation>
    </message>
    <message>
        <source>target</source>
        <extracomment>The store page</extracomment>
        <translation>cel</translation>
    </message>
    <message>
        <source>tarrowin-solve, a command-line solver that lists every answer for six numbers and a target, runs a complete search on request and counts how many games each search solves</source>
        <extracomment>The store page</extracomment>
        <translation>tarrowin-solve, program wiersza poleceń, który wypisuje każde rozwiązanie dla sześciu liczb i celu, na żądanie wykonuje pełne szukanie i liczy, ile gier rozwiązuje każde szukanie</translation>
    </message>
</context>
<context>
    <name>Difficulty</name>
    <message>
        <source>gentle</source>
        <extracomment>The easiest of the five steps of difficulty, as a word on its own</extracomment>
        <translation>łagodna</translation>
    </message>
    <message>
        <source>fair</source>
        <extracomment>The second of the five steps of difficulty</extracomment>
        <translation>przystępna</translation>
    </message>
    <message>
        <source>tricky</source>
        <extracomment>The middle step of difficulty</extracomment>
        <translation>podchwytliwa</translation>
    </message>
    <message>
        <source>hard</source>
        <extracomment>The fourth of the five steps of difficulty</extracomment>
        <translation>trudna</translation>
    </message>
    <message>
        <source>fiendish</source>
        <extracomment>The hardest of the five steps of difficulty</extracomment>
        <translation>diabelska</translation>
    </message>
    <message>
        <source>Difficulty: %1, harder than %2 % of all games.</source>
        <extracomment>%1: the game&apos;s step of difficulty (tricky); %2: the share of all games that are easier, in per cent</extracomment>
        <translation>Trudność: %1, trudniejsza niż %2% wszystkich gier.</translation>
    </message>
    <message>
        <source>Gentle</source>
        <extracomment>The easiest of the five steps of difficulty</extracomment>
        <translation>Łagodna</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Przystępna</translation>
    </message>
    <message>
        <source>Tricky</source>
        <translation>Podchwytliwa</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Trudna</translation>
    </message>
    <message>
        <source>Fiendish</source>
        <extracomment>The hardest of the five steps of difficulty</extracomment>
        <translation>Diabelska</translation>
    </message>
    <message>
        <source>harder than %1 % of all games</source>
        <extracomment>%1: a percentage, 1 to 99</extracomment>
        <translation>trudniejsza niż %1% wszystkich gier</translation>
    </message>
    <message>
        <source>among the easiest of all games</source>
        <extracomment>Said of a game that no game is easier than</extracomment>
        <translation>jedna z najłatwiejszych gier</translation>
    </message>
    <message>
        <source>Difficulty: %1, among the easiest of all games.</source>
        <extracomment>%1: the game&apos;s step of difficulty (gentle), of a game that no game is easier than</extracomment>
        <translation>Trudność: %1, jedna z najłatwiejszych gier.</translation>
    </message>
</context>
<context>
    <name>DisplayWatch</name>
    <message>
        <source>no display could be opened: neither DISPLAY nor WAYLAND_DISPLAY is set. Start the game from a desktop session, or under a virtual X server (xvfb-run).</source>
        <translation>nie można otworzyć ekranu: nie ustawiono ani DISPLAY, ani WAYLAND_DISPLAY. Uruchom grę z sesji pulpitu albo pod wirtualnym serwerem X (xvfb-run).</translation>
    </message>
    <message>
        <source>no display could be opened: DISPLAY is not set.</source>
        <translation>nie można otworzyć ekranu: nie ustawiono DISPLAY.</translation>
    </message>
    <message>
        <source>no display could be opened: no X server answers at DISPLAY=&quot;%1&quot;.</source>
        <translation>nie można otworzyć ekranu: żaden serwer X nie odpowiada pod DISPLAY=&quot;%1&quot;.</translation>
    </message>
    <message>
        <source>no display could be opened: no Wayland compositor answers at WAYLAND_DISPLAY=&quot;%1&quot;.</source>
        <translation>nie można otworzyć ekranu: żaden kompozytor Wayland nie odpowiada pod WAYLAND_DISPLAY=&quot;%1&quot;.</translation>
    </message>
    <message>
        <source>no display could be opened with the window system platform &quot;%1&quot; (QT_QPA_PLATFORM).</source>
        <translation>nie można otworzyć ekranu z platformą okien „%1” (QT_QPA_PLATFORM).</translation>
    </message>
</context>
<context>
    <name>FormText</name>
    <message>
        <source> Difficulty </source>
        <extracomment>The caption of settingfrm.json LightTab1</extracomment>
        <translation> Trudność </translation>
    </message>
    <message>
        <source> General </source>
        <extracomment>The caption of settingfrm.json LightTab1</extracomment>
        <translation> Ogólne </translation>
    </message>
    <message>
        <source> Timing </source>
        <extracomment>The caption of settingfrm.json LightTab1</extracomment>
        <translation> Czas </translation>
    </message>
    <message>
        <source>Apply</source>
        <extracomment>The caption of settingfrm.json ButtonEx1(2)</extracomment>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The caption of settingfrm.json ButtonEx1(0)</extracomment>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Continue</source>
        <extracomment>The caption of eulafrm.json cmd1</extracomment>
        <translation>Dalej</translation>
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
        <translation>Tarrowin, łamigłówka liczbowa: osiągnij cel za pomocą sześciu płytek, zanim skończy się czas.
Nie przyjmuje argumentów poza poniższymi opcjami.</translation>
    </message>
    <message>
        <source>Start with the round of a game code (TW-...), as &quot;Play a code&quot; does.</source>
        <extracomment>tarrowin --help: what --code does; &quot;Play a code&quot; is the menu entry</extracomment>
        <translation>Zaczyna od rundy z kodu gry (TW-...), tak jak „Zagraj z kodu”.</translation>
    </message>
    <message>
        <source>CODE</source>
        <extracomment>tarrowin --help: what follows --code, in capitals</extracomment>
        <translation>KOD</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Menu entries: each a single word or two, with the access key after &quot;&amp;&quot;</extracomment>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Setting</source>
        <translation>&amp;Ustawienia</translation>
    </message>
    <message>
        <source>&amp;Manual setup</source>
        <translation>&amp;Własny układ</translation>
    </message>
    <message>
        <source>To&amp;day&apos;s game</source>
        <translation>Gra &amp;dnia</translation>
    </message>
    <message>
        <source>Play a &amp;code...</source>
        <translation>Zagraj z &amp;kodu…</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>&amp;Statystyki</translation>
    </message>
    <message>
        <source>START / STOP / PLAY AGAIN</source>
        <extracomment>The key that presses the big button, named by its three captions</extracomment>
        <translation>START / STOP / NOWA RUNDA</translation>
    </message>
    <message>
        <source>Show Answer(s) / Stop Search</source>
        <extracomment>The key that presses the answer button, named by its two captions</extracomment>
        <translation>Pokaż rozwiązania / Zatrzymaj szukanie</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nowa runda</translation>
    </message>
    <message>
        <source>Pick a small number</source>
        <translation>Dobierz małą liczbę</translation>
    </message>
    <message>
        <source>Pick a large number</source>
        <translation>Dobierz dużą liczbę</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>Undo the last step</source>
        <extracomment>The key that takes back the working&apos;s last step</extracomment>
        <translation>Cofnij ostatni krok</translation>
    </message>
</context>
<context>
    <name>ManualSetupDialog</name>
    <message>
        <source>Manual Overide</source>
        <extracomment>The manual setup&apos;s title: the player&apos;s own numbers and target replace the deal</extracomment>
        <translation>Własny układ</translation>
    </message>
    <message>
        <source>Select 6 numbers to use: </source>
        <translation>Wybierz 6 liczb: </translation>
    </message>
    <message>
        <source>Enter the Target (between 101 and 999):</source>
        <translation>Wpisz cel (od 101 do 999):</translation>
    </message>
    <message>
        <source>Find Answers</source>
        <translation>Szukaj rozwiązań</translation>
    </message>
    <message>
        <source>The target must be more than 101</source>
        <translation>Cel musi wynosić co najmniej 101</translation>
    </message>
    <message>
        <source>Invalid Target.</source>
        <translation>Nieprawidłowy cel.</translation>
    </message>
    <message>
        <source>You must choose 6 numbers to use.</source>
        <translation>Musisz wybrać 6 liczb.</translation>
    </message>
    <message>
        <source>More numbers required</source>
        <translation>Potrzeba więcej liczb</translation>
    </message>
</context>
<context>
    <name>PointsChart</name>
    <message>
        <source>No rounds recorded yet</source>
        <translation>Nie zapisano jeszcze żadnej rundy</translation>
    </message>
    <message>
        <source>moving average</source>
        <extracomment>The chart&apos;s legend: the line of the average of the last rounds</extracomment>
        <translation>średnia krocząca</translation>
    </message>
    <message>
        <source>points</source>
        <extracomment>The chart&apos;s legend: the dots of each round&apos;s points</extracomment>
        <translation>punkty</translation>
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
        <translation>Rozdana</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>Własny układ</translation>
    </message>
    <message>
        <source>Daily game</source>
        <extracomment>A round of the daily game (of its day, not always today)</extracomment>
        <translation>Gra dnia</translation>
    </message>
    <message>
        <source>Game code</source>
        <extracomment>A round played from a game code</extracomment>
        <translation>Kod gry</translation>
    </message>
    <message>
        <source>%1 (practice)</source>
        <extracomment>%1: the kind of round, such as Daily game</extracomment>
        <translation>%1 (trening)</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>brak odpowiedzi</translation>
    </message>
    <message>
        <source>being worked out</source>
        <translation>w trakcie obliczania</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>nieznana</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>%1: the step of difficulty, such as Tricky; %2: harder than 47 % of all games</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>no code</source>
        <translation>brak kodu</translation>
    </message>
    <message>
        <source>Played</source>
        <extracomment>The column of the date and time a round was played</extracomment>
        <translation>Rozegrano</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Liczby</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Cel</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Twoja odpowiedź</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkty</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Trudność</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kod gry</translation>
    </message>
    <message>
        <source>Round</source>
        <extracomment>The column of the kind of round: dealt, daily game, game code, manual setup</extracomment>
        <translation>Runda</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Target Number Properties:</source>
        <translation>Zakres celu:</translation>
    </message>
    <message>
        <source>Lowest Value:</source>
        <translation>Minimum:</translation>
    </message>
    <message>
        <source>Highest Value:</source>
        <translation>Maksimum:</translation>
    </message>
    <message>
        <source>Only targets that can be reached</source>
        <translation>Tylko osiągalne cele</translation>
    </message>
    <message>
        <source>…by the game&apos;s own search</source>
        <extracomment>Goes on from &quot;Only targets that can be reached&quot;, the box above it</extracomment>
        <translation>…które znajduje sama gra</translation>
    </message>
    <message>
        <source>Time allowed:</source>
        <translation>Limit czasu:</translation>
    </message>
    <message>
        <source>Show Tarrowin Seconds </source>
        <extracomment>The seconds on the clock face. The text stands left of its box</extracomment>
        <translation>Pokaż sekundy </translation>
    </message>
    <message>
        <source>Turn off sounds:</source>
        <extracomment>The text stands left of its box</extracomment>
        <translation>Wyłącz dźwięk:</translation>
    </message>
    <message>
        <source>Please note that the Tarrowin music will only be audible during the last 30 seconds of the Tarrowin.</source>
        <translation>Uwaga: muzykę Tarrowin słychać tylko w ostatnich 30 sekundach rundy.</translation>
    </message>
    <message>
        <source>Adjust the clock to synchronize with the music. Use the slider to slow down or quicken the clock.</source>
        <translation>Dopasuj zegar do muzyki. Suwakiem można spowolnić lub przyspieszyć zegar.</translation>
    </message>
    <message>
        <source>The Lowest value must be less than the Highest value.</source>
        <translation>Minimum nie może być większe od maksimum.</translation>
    </message>
    <message>
        <source>Invalid values.</source>
        <translation>Nieprawidłowe wartości.</translation>
    </message>
    <message>
        <source>Difficulty of the targets:</source>
        <translation>Trudność celów:</translation>
    </message>
    <message>
        <source>Any difficulty</source>
        <extracomment>The first entry of the list of difficulties: the roll ends on any target</extracomment>
        <translation>Dowolna trudność</translation>
    </message>
</context>
<context>
    <name>ShareText</name>
    <message>
        <source>Tarrowin %1 (practice)</source>
        <extracomment>%1: the day of the daily game, 2026-12-15, played again for practice</extracomment>
        <translation>Tarrowin %1 (trening)</translation>
    </message>
    <message>
        <source>Tarrowin %1</source>
        <extracomment>%1: the day of the daily game, 2026-12-15</extracomment>
        <translation>Tarrowin %1</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>brak odpowiedzi</translation>
    </message>
    <message numerus="yes">
        <source>%n point(s) (exact)</source>
        <translation>
            <numerusform>%n punkt (dokładnie)</numerusform>
            <numerusform>%n punkty (dokładnie)</numerusform>
            <numerusform>%n punktów (dokładnie)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n point(s) (%1 away)</source>
        <extracomment>%1: how far the answer was from the target</extracomment>
        <translation>
            <numerusform>%n punkt (różnica %1)</numerusform>
            <numerusform>%n punkty (różnica %1)</numerusform>
            <numerusform>%n punktów (różnica %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 in %3 s — %4</source>
        <extracomment>The shared line: %1 the game and day, %2 the points, %3 the seconds taken, %4 the game code</extracomment>
        <translation>%1: %2 w %3 s — %4</translation>
    </message>
    <message>
        <source>Tarrowin %1 (%2, practice)</source>
        <extracomment>%1: the day of the daily game, 2026-12-15, played again for practice; %2: its difficulty (tricky)</extracomment>
        <translation>Tarrowin %1 (%2, trening)</translation>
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
        <translation>Sposób użycia: tarrowin-solve N1 N2 N3 N4 N5 N6 TARGET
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

Wypisuje każde rozwiązanie, które szukanie gry znajduje dla sześciu liczb
i celu, w kolejności znalezienia, a po nich dwuwierszowy raport szukania.
Liczby są całkowite od 1 do 9999, cel od 1 do 2147483647.

Bez argumentów czyta ze standardowego wejścia jedną grę na wiersz (sześć
liczb i cel, rozdzielone odstępami) i dla każdej gry wypisuje jej
rozwiązania i raport, a po nich pusty wiersz. Puste wiersze i wiersze
zaczynające się od „#” są pomijane; wiersz, który nie jest grą, jest
zgłaszany na standardowym wyjściu błędów i pomijany, a kod wyjścia wynosi
wtedy 1.

--full wykonuje pełne szukanie: każde odrębne rozwiązanie z dowolnym
podzbiorem liczb, najpierw te z najmniejszą liczbą liczb, potem wiersz z ich
liczbą; gdy żadne rozwiązanie nie osiąga celu, najbliższą wartość (obie,
gdy jedna poniżej i jedna powyżej są równie blisko) z wyrażeniem, które ją
daje.

--check sprawdza odpowiedź gracza, na przykład &quot;(25+2)x8&quot;, i wypisuje jej
wartość, różnicę od celu i punkty; złamana reguła jest zgłaszana na
standardowym wyjściu błędów wraz z miejscem, a kod wyjścia wynosi wtedy 1.
Z --full wypisuje też, co pełne szukanie może osiągnąć w tej grze.

--rate mówi, jak trudna jest gra, według pełnego szukania: czy cel da się
osiągnąć, najbliższą wartość (sam cel, gdy da się go osiągnąć), najmniejszą
liczbę liczb potrzebną w rozwiązaniu, liczbę różnych rozwiązań, trudność od
1 do 5 (gentle, fair, tricky, hard, fiendish) i odsetek wszystkich gier,
które są łatwiejsze; każde w osobnym wierszu.

--code bierze grę z kodu gry, na przykład TW-W4WD3Z (wielkość liter, odstępy
i myślniki nie mają znaczenia), zamiast z sześciu liczb i celu: wypisuje
liczby i cel, a potem działa dalej tak jak z nimi.

--daily wypisuje datę, liczby, cel i kod gry dnia z tej daty (takiej samej
dla wszystkich graczy w tym samym dniu według UTC); bez daty dzisiejszej.

--census liczy dla każdej planszy (sześć płytek spośród 1 do 10 po dwa razy
oraz 25, 50, 75, 100 po razie) i każdego celu od 101 do 999, które gry
rozwiązuje szukanie gry, a które pełne szukanie, według liczby
dużych płytek.
  -j N        używa N wątków (domyślnie: jeden na procesor)
  --csv FILE  zapisuje też zliczenia dla każdej planszy do FILE
  --large N   tylko plansze z N dużymi płytkami (od 0 do 4)

--stats wypisuje statystyki pliku rund (gra prowadzi własny w
~/.local/share/tarrowin/rounds.jsonl), tak jak pokazuje je jej okno
statystyk.
</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 jest folderem, a nie plikiem.</translation>
    </message>
    <message>
        <source>%1 is a named pipe, not a file.</source>
        <translation>%1 jest potokiem nazwanym, a nie plikiem.</translation>
    </message>
    <message>
        <source>%1 is a device, not a file.</source>
        <translation>%1 jest urządzeniem, a nie plikiem.</translation>
    </message>
    <message>
        <source>%1 is a socket, not a file.</source>
        <translation>%1 jest gniazdem, a nie plikiem.</translation>
    </message>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 nie jest plikiem.</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB.</source>
        <extracomment>%2: the largest record read, in megabytes (4)</extracomment>
        <translation>%1 ma więcej niż %2&#xa0;MB.</translation>
    </message>
    <message>
        <source>The symbolic links of %1 go round in circles.</source>
        <translation>Dowiązania symboliczne %1 tworzą pętlę.</translation>
    </message>
    <message>
        <source>A symbolic link of %1 changed while it was read.</source>
        <translation>Dowiązanie symboliczne %1 zmieniło się podczas odczytu.</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be used.</source>
        <extracomment>%1: the lock file beside the record, which keeps two games from writing at once</extracomment>
        <translation>Nie można użyć pliku blokady %1.</translation>
    </message>
    <message>
        <source>Every name for a backup of %1 is taken; try again in a moment.</source>
        <translation>Wszystkie nazwy kopii zapasowej %1 są zajęte; spróbuj ponownie za chwilę.</translation>
    </message>
    <message>
        <source>You are not allowed to move %1.</source>
        <translation>Nie masz uprawnień do przeniesienia %1.</translation>
    </message>
    <message>
        <source>You are not allowed to read %1.</source>
        <translation>Nie masz uprawnień do odczytu %1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1: a file; %2: the system&apos;s own words for what went wrong</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The statistics cannot be read.</source>
        <translation>Nie można odczytać statystyk.</translation>
    </message>
    <message>
        <source>The statistics were not reset.</source>
        <translation>Statystyki nie zostały wyzerowane.</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Rundy</translation>
    </message>
    <message>
        <source>Daily games</source>
        <translation>Gry dnia</translation>
    </message>
    <message>
        <source>Not counted</source>
        <translation>Nie liczą się</translation>
    </message>
    <message>
        <source>&amp;Reset statistics...</source>
        <translation>&amp;Wyzeruj statystyki…</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>A figure&apos;s name before its value</extracomment>
        <translation>%1:</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of the record hold no round; they are kept but not counted.</source>
        <translation>
            <numerusform>%n wiersz zapisu nie zawiera rundy; zostaje zachowany, ale się nie liczy.</numerusform>
            <numerusform>%n wiersze zapisu nie zawierają rundy; zostają zachowane, ale się nie liczą.</numerusform>
            <numerusform>%n wierszy zapisu nie zawiera rundy; zostają zachowane, ale się nie liczą.</numerusform>
        </translation>
    </message>
    <message>
        <source>Points per round</source>
        <translation>Punkty na rundę</translation>
    </message>
    <message numerus="yes">
        <source>Points per round over the last %n round(s), with their average over %1 rounds</source>
        <extracomment>%1: how many rounds the moving average takes, 10</extracomment>
        <translation>
            <numerusform>Punkty z ostatniej rundy, ze średnią z %1 rund</numerusform>
            <numerusform>Punkty na rundę z ostatnich %n rund, ze średnią z %1 rund</numerusform>
            <numerusform>Punkty na rundę z ostatnich %n rund, ze średnią z %1 rund</numerusform>
        </translation>
    </message>
    <message>
        <source>No rounds yet.</source>
        <translation>Nie ma jeszcze rund.</translation>
    </message>
    <message numerus="yes">
        <source>Latest round: %1 points; average over the last %n rounds: %2.</source>
        <extracomment>%1: the points of the latest round; %2: the moving average, with two decimals; the rounds it takes</extracomment>
        <translation>
            <numerusform>Ostatnia runda: %1 pkt; średnia z ostatniej rundy: %2.</numerusform>
            <numerusform>Ostatnia runda: %1 pkt; średnia z ostatnich %n rund: %2.</numerusform>
            <numerusform>Ostatnia runda: %1 pkt; średnia z ostatnich %n rund: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>-</source>
        <extracomment>The value of an average of nothing (no rounds yet)</extracomment>
        <translation>–</translation>
    </message>
    <message>
        <source>Rounds played</source>
        <translation>Rozegrane rundy</translation>
    </message>
    <message>
        <source>Exact answers</source>
        <translation>Dokładne odpowiedzi</translation>
    </message>
    <message>
        <source>Total points</source>
        <translation>Suma punktów</translation>
    </message>
    <message>
        <source>Average points</source>
        <translation>Średnia punktów</translation>
    </message>
    <message>
        <source>Average distance</source>
        <translation>Średnia różnica</translation>
    </message>
    <message>
        <source>Best streak of exact answers</source>
        <translation>Najlepsza seria dokładnych odpowiedzi</translation>
    </message>
    <message>
        <source>Current streak of exact answers</source>
        <translation>Obecna seria dokładnych odpowiedzi</translation>
    </message>
    <message>
        <source>Manual setups</source>
        <translation>Własne układy</translation>
    </message>
    <message>
        <source>Practice rounds</source>
        <translation>Rundy treningowe</translation>
    </message>
    <message>
        <source>Days played</source>
        <translation>Rozegrane dni</translation>
    </message>
    <message>
        <source>Days in a row</source>
        <translation>Dni z rzędu</translation>
    </message>
    <message>
        <source>Longest run of days</source>
        <translation>Najdłuższa seria dni</translation>
    </message>
    <message>
        <source>Reset statistics</source>
        <translation>Wyzeruj statystyki</translation>
    </message>
    <message>
        <source>Start the statistics afresh?

The record of your rounds is kept as a backup beside it:
%1</source>
        <extracomment>%1: the file of the record of rounds</extracomment>
        <translation>Zacząć statystyki od nowa?

Zapis twoich rund zostanie zachowany jako kopia zapasowa w tym samym folderze:
%1</translation>
    </message>
    <message>
        <source>The old record was kept as %1.</source>
        <extracomment>%1: the file the old record of rounds was moved to</extracomment>
        <translation>Stary zapis zachowano jako %1.</translation>
    </message>
    <message>
        <source>The last round played was not kept, so it is not counted here: %1</source>
        <extracomment>%1: why the last round played could not be written to the record of rounds</extracomment>
        <translation>Ostatnia rozegrana runda nie została zapisana, więc tu się nie liczy: %1</translation>
    </message>
    <message>
        <source>You are not allowed to write %1.</source>
        <translation>Nie masz uprawnień do zapisu %1.</translation>
    </message>
    <message>
        <source>%1 is on a file system that can only be read.</source>
        <translation>%1 znajduje się w systemie plików tylko do odczytu.</translation>
    </message>
    <message>
        <source>There is no room left for %1.</source>
        <translation>Brakuje miejsca na %1.</translation>
    </message>
    <message>
        <source>&amp;Figures</source>
        <translation>&amp;Dane</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Historia</translation>
    </message>
    <message>
        <source>By difficulty</source>
        <translation>Według trudności</translation>
    </message>
    <message>
        <source>History of rounds</source>
        <translation>Historia rund</translation>
    </message>
    <message>
        <source>&amp;Play this round again</source>
        <translation>Zagraj &amp;ponownie w tę rundę</translation>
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
        <translation>Zapis nie zawiera kodu gry tej rundy, więc nie można w nią zagrać ponownie.</translation>
    </message>
    <message>
        <source>A round cannot start while the target rolls or the search runs; try again when it has ended.</source>
        <translation>Runda nie może się zacząć, gdy cel jest losowany albo trwa szukanie; spróbuj ponownie, gdy się skończy.</translation>
    </message>
</context>
<context>
    <name>TargetAndClock</name>
    <message>
        <source>clock</source>
        <translation>zegar</translation>
    </message>
    <message>
        <source>target: rolling</source>
        <translation>cel: trwa losowanie</translation>
    </message>
    <message>
        <source>target: %1</source>
        <translation>cel: %1</translation>
    </message>
    <message>
        <source>target: not rolled yet</source>
        <translation>cel: jeszcze nie wylosowany</translation>
    </message>
    <message>
        <source>number %1: empty</source>
        <extracomment>What a screen reader says of an empty slot; %1: its place, 1 to 6</extracomment>
        <translation>liczba %1: brak</translation>
    </message>
    <message>
        <source>number %1: %2, used</source>
        <extracomment>What a screen reader says of a slot whose number is in the answer; %1: its place, %2: its number</extracomment>
        <translation>liczba %1: %2, użyta</translation>
    </message>
    <message>
        <source>number %1: %2</source>
        <extracomment>What a screen reader says of a slot; %1: its place, 1 to 6, %2: its number</extracomment>
        <translation>liczba %1: %2</translation>
    </message>
    <message>
        <source>clock: time is up</source>
        <translation>zegar: czas minął</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n seconds</source>
        <extracomment>The clock&apos;s description for a screen reader: %1 seconds have gone of the time allowed</extracomment>
        <translation>
            <numerusform>%1 z %n sekundy</numerusform>
            <numerusform>%1 z %n sekund</numerusform>
            <numerusform>%1 z %n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>number %1: %2, chosen</source>
        <extracomment>What a screen reader says of a slot chosen for the working&apos;s next step; %1: its place, %2: its number</extracomment>
        <translation>liczba %1: %2, wybrana</translation>
    </message>
</context>
<context>
    <name>TileBoard</name>
    <message>
        <source>small number tile, row %1, place %2</source>
        <extracomment>What a screen reader says of a tile of the first two rows (1 to 10)</extracomment>
        <translation>mała płytka, rząd %1, miejsce %2</translation>
    </message>
    <message>
        <source>large number tile, row %1, place %2</source>
        <extracomment>What a screen reader says of a tile of the last row (25, 50, 75 and 100)</extracomment>
        <translation>duża płytka, rząd %1, miejsce %2</translation>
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
        <translation>NOWA RUNDA</translation>
    </message>
    <message>
        <source>Select 6 numbers from below. The first 2 rows contain the numbers 1 to 10, the last row contains the numbers 25, 50, 75 and 100.</source>
        <translation>Wybierz poniżej 6 liczb. Pierwsze 2 rzędy zawierają liczby od 1 do 10, ostatni rząd liczby 25, 50, 75 i 100.</translation>
    </message>
</context>
<context>
    <name>WorkingSteps</name>
    <message>
        <source>%1, the result of %2, used</source>
        <extracomment>A step&apos;s line for a screen reader: %1 its result, %2 the step (&quot;100 × 8&quot;)</extracomment>
        <translation>%1, wynik %2, użyty</translation>
    </message>
    <message>
        <source>%1, the result of %2, chosen</source>
        <translation>%1, wynik %2, wybrany</translation>
    </message>
    <message>
        <source>%1, the result of %2, unused</source>
        <translation>%1, wynik %2, wolny</translation>
    </message>
    <message>
        <source>best possible: %1</source>
        <extracomment>What a screen reader calls the best possible&apos;s steps beside the player&apos;s</extracomment>
        <translation>najlepszy możliwy wynik: %1</translation>
    </message>
</context>
</TS>
