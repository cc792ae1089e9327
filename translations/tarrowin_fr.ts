<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <extracomment>The window&apos;s title; the menu entry opens it</extracomment>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Version %1.%2</source>
        <extracomment>%1.%2: the version&apos;s two numbers, 3.14</extracomment>
        <translation>Version %1.%2</translation>
    </message>
    <message>
        <source>Email The Author: %1</source>
        <extracomment>A link that writes a mail to the author; %1: the author&apos;s name</extracomment>
        <translation>Écrire à l’auteur&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 Web Site:</source>
        <extracomment>Above the link to the maker&apos;s web site; %1: the maker&apos;s name</extracomment>
        <translation>Site web de %1&#xa0;:</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL. A numbers game against the clock.</source>
        <translation>Logiciel libre sous licence GNU GPL. Un jeu de calcul contre la montre.</translation>
    </message>
</context>
<context>
    <name>AgreementDialog</name>
    <message>
        <source>End User License Agreement</source>
        <translation>Contrat de licence utilisateur final</translation>
    </message>
    <message>
        <source>This program is free software under the GNU General Public License. Please read the summary of your rights below before you go on.</source>
        <translation>Ce programme est un logiciel libre sous licence GNU GPL. Veuillez lire le résumé de vos droits ci-dessous avant de continuer.</translation>
    </message>
    <message>
        <source>I agree with the terms and conditions of this license above.</source>
        <translation>J’accepte les conditions de la licence ci-dessus.</translation>
    </message>
    <message>
        <source>I do NOT agree with the terms and conditions of this license.</source>
        <translation>Je n’accepte PAS les conditions de cette licence.</translation>
    </message>
</context>
<context>
    <name>AgreementText</name>
    <message>
        <source>Tarrowin is free software: you may use it, share it and change it freely, under the GNU General Public License, version 3 or (at your choice) any later version.</source>
        <translation>Tarrowin est un logiciel libre&#xa0;: vous pouvez l’utiliser, le partager et le modifier librement, selon les termes de la licence publique générale GNU, version 3 ou (à votre choix) toute version ultérieure.</translation>
    </message>
    <message>
        <source>This summary of that licence is given to you, the user of Tarrowin, by the author of Tarrowin, who holds its copyright:</source>
        <extracomment>Followed by the author&apos;s name and mail address, on a line of their own</extracomment>
        <translation>Ce résumé de la licence vous est remis, à vous, utilisateur de Tarrowin, par l’auteur de Tarrowin, qui en détient les droits d’auteur&#xa0;:</translation>
    </message>
    <message>
        <source>You may run Tarrowin for any purpose, on as many computers as you like, without charge. You may give copies of it to anybody, for nothing or for a fee, as long as you pass on the same freedoms: the licence goes with every copy, and so does the source code or an offer of it. You may study how Tarrowin works and change it; a changed version that you share comes under the same licence.</source>
        <translation>Vous pouvez exécuter Tarrowin dans n’importe quel but, sur autant d’ordinateurs que vous le souhaitez, gratuitement. Vous pouvez en donner des copies à qui vous voulez, gratuitement ou contre paiement, à condition de transmettre les mêmes libertés&#xa0;: la licence accompagne chaque copie, tout comme le code source ou une offre de le fournir. Vous pouvez étudier le fonctionnement de Tarrowin et le modifier&#x202f;; une version modifiée que vous partagez relève de la même licence.</translation>
    </message>
    <message>
        <source>The full text of the licence, which binds where this summary leaves anything out, is in the file LICENSE that comes with Tarrowin, and at %1.</source>
        <extracomment>%1: the game&apos;s web address</extracomment>
        <translation>Le texte complet de la licence, qui fait foi là où ce résumé omet quelque chose, se trouve dans le fichier LICENSE fourni avec Tarrowin, ainsi qu’à l’adresse %1.</translation>
    </message>
    <message>
        <source>Nobody promises that Tarrowin is free of faults or that it suits any particular use.</source>
        <translation>Personne ne garantit que Tarrowin est exempt de défauts ni qu’il convient à un usage particulier.</translation>
    </message>
    <message>
        <source>TARROWIN COMES WITH NO WARRANTY, AS FAR AS THE LAW ALLOWS. IT IS GIVEN AS IT IS, AND THE WHOLE RISK OF HOW WELL IT WORKS IS YOURS. NEITHER THE AUTHOR NOR ANYBODY WHO SHARES OR CHANGES TARROWIN IS LIABLE FOR ANY LOSS OR DAMAGE THAT COMES FROM USING IT OR FROM BEING UNABLE TO USE IT.</source>
        <extracomment>In capitals, as warranty disclaimers are written</extracomment>
        <translation>TARROWIN EST FOURNI SANS AUCUNE GARANTIE, DANS LA MESURE PERMISE PAR LA LOI. IL EST FOURNI TEL QUEL, ET TOUT LE RISQUE QUANT À SON BON FONCTIONNEMENT VOUS INCOMBE. NI L’AUTEUR NI QUICONQUE PARTAGE OU MODIFIE TARROWIN NE PEUT ÊTRE TENU RESPONSABLE D’UNE PERTE OU D’UN DOMMAGE RÉSULTANT DE SON UTILISATION OU DE L’IMPOSSIBILITÉ DE L’UTILISER.</translation>
    </message>
    <message>
        <source>Accepting this agreement only says that you have read this summary: the licence asks nothing of you for running Tarrowin.</source>
        <translation>Accepter ce contrat indique seulement que vous avez lu ce résumé&#xa0;: la licence ne vous demande rien pour exécuter Tarrowin.</translation>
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
        <translation>moins</translation>
    </message>
    <message>
        <source>times</source>
        <translation>fois</translation>
    </message>
    <message>
        <source>divided by</source>
        <translation>divisé par</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Votre solution</translation>
    </message>
    <message>
        <source>Your answer: the numbers with + - x / and brackets; Return checks it</source>
        <translation>Votre solution&#xa0;: les nombres avec + - x / et des parenthèses&#x202f;; la touche Entrée la vérifie</translation>
    </message>
    <message>
        <source>Check</source>
        <extracomment>The button that checks the player&apos;s answer</extracomment>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>Copier le résultat</translation>
    </message>
    <message>
        <source>Copies today&apos;s result, without the answer, to share</source>
        <translation>Copie le résultat du jour, sans la solution, pour le partager</translation>
    </message>
    <message numerus="yes">
        <source>You reached %1 exactly: %n point(s)</source>
        <extracomment>%1: the answer&apos;s value; the points it scores</extracomment>
        <translation>
            <numerusform>%1 atteint exactement&#xa0;: %n&#xa0;point</numerusform>
            <numerusform>%1 atteint exactement&#xa0;: %n&#xa0;points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You reached %1, %2 away: %n point(s)</source>
        <extracomment>%1: the answer&apos;s value; %2: how far it is from the target; the points it scores</extracomment>
        <translation>
            <numerusform>%1 atteint, écart de %2&#xa0;: %n&#xa0;point</numerusform>
            <numerusform>%1 atteint, écart de %2&#xa0;: %n&#xa0;points</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (not counted: the clock never ran)</source>
        <extracomment>%1: the result (&quot;You reached ...&quot;), which is not the round&apos;s: STOP came while the target rolled</extracomment>
        <translation>%1 (non compté&#xa0;: le chrono n’a pas démarré)</translation>
    </message>
    <message>
        <source>%1 (not counted: a manual setup)</source>
        <extracomment>%1: the result, which counts for nothing: the round is a manual setup</extracomment>
        <translation>%1 (non compté&#xa0;: tirage manuel)</translation>
    </message>
    <message>
        <source>%1 (not counted: played before, for practice)</source>
        <extracomment>%1: the result, which counts for nothing: today&apos;s game or the code was played before</extracomment>
        <translation>%1 (non compté&#xa0;: partie déjà jouée, pour l’entraînement)</translation>
    </message>
    <message>
        <source>the answer is empty</source>
        <translation>la solution est vide</translation>
    </message>
    <message numerus="yes">
        <source>the answer is longer than %n characters</source>
        <translation>
            <numerusform>la solution dépasse %n caractère</numerusform>
            <numerusform>la solution dépasse %n caractères</numerusform>
        </translation>
    </message>
    <message>
        <source>this character is not a number, an operator or a bracket</source>
        <translation>ce caractère n’est ni un nombre, ni un opérateur, ni une parenthèse</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number, an operator or a bracket</source>
        <extracomment>%1: the character typed</extracomment>
        <translation>«&#xa0;%1&#xa0;» n’est ni un nombre, ni un opérateur, ni une parenthèse</translation>
    </message>
    <message>
        <source>%1 is too large to be one of the numbers</source>
        <translation>%1 est trop grand pour être l’un des nombres</translation>
    </message>
    <message>
        <source>a number is missing before %1</source>
        <extracomment>%1: an operator at the start of the answer, as typed</extracomment>
        <translation>il manque un nombre avant %1</translation>
    </message>
    <message>
        <source>a number is missing after %1</source>
        <extracomment>%1: a number, an operator or a bracket, as typed</extracomment>
        <translation>il manque un nombre après %1</translation>
    </message>
    <message>
        <source>an operator is missing between %1 and %2</source>
        <extracomment>%1 and %2: numbers or brackets, as typed</extracomment>
        <translation>il manque un opérateur entre %1 et %2</translation>
    </message>
    <message>
        <source>too many closing brackets</source>
        <translation>trop de parenthèses fermantes</translation>
    </message>
    <message numerus="yes">
        <source>%n brackets are not closed</source>
        <translation>
            <numerusform>une parenthèse n’est pas fermée</numerusform>
            <numerusform>%n parenthèses ne sont pas fermées</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not one of the numbers</source>
        <translation>%1 n’est pas l’un des nombres</translation>
    </message>
    <message>
        <source>%1 is used more times than it is dealt</source>
        <translation>%1 est utilisé plus de fois qu’il n’a été tiré</translation>
    </message>
    <message>
        <source>%1 %2 %3 is not a whole number</source>
        <extracomment>A step of the answer: %1 and %3 are numbers, %2 the operator as typed (&quot;75 / 2&quot;)</extracomment>
        <translation>%1 %2 %3 ne donne pas un nombre entier</translation>
    </message>
    <message>
        <source>%1 %2 %3 goes below 1</source>
        <extracomment>A step of the answer: %1 and %3 are numbers, %2 the operator as typed (&quot;3 - 7&quot;)</extracomment>
        <translation>%1 %2 %3 donne moins de 1</translation>
    </message>
    <message>
        <source>%1 %2 %3 goes above %4</source>
        <extracomment>A step of the answer: %1 and %3 are numbers, %2 the operator as typed; %4: the largest value a step may reach</extracomment>
        <translation>%1 %2 %3 dépasse %4</translation>
    </message>
    <message>
        <source>Copied</source>
        <extracomment>The share button, once the result is on the clipboard</extracomment>
        <translation>Copié</translation>
    </message>
    <message>
        <source>%1 (not counted: the clock had stopped)</source>
        <extracomment>%1: the result of a check after the round&apos;s answer was settled by the clock&apos;s stop</extracomment>
        <translation>%1 (non compté&#xa0;: le chrono était déjà arrêté)</translation>
    </message>
    <message numerus="yes">
        <source>Your answer makes %1 exactly: %n point(s)</source>
        <extracomment>While the clock runs, what the answer typed so far is worth; %1: its value</extracomment>
        <translation>
            <numerusform>Votre solution donne exactement %1&#xa0;: %n&#xa0;point</numerusform>
            <numerusform>Votre solution donne exactement %1&#xa0;: %n&#xa0;points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your answer makes %1, %2 away: %n point(s)</source>
        <extracomment>While the clock runs, what the answer typed so far is worth; %1: its value, %2: how far from the target</extracomment>
        <translation>
            <numerusform>Votre solution donne %1, écart de %2&#xa0;: %n&#xa0;point</numerusform>
            <numerusform>Votre solution donne %1, écart de %2&#xa0;: %n&#xa0;points</numerusform>
        </translation>
    </message>
    <message>
        <source>Time is up: no answer was given.</source>
        <translation>Temps écoulé&#xa0;: aucune solution n’a été donnée.</translation>
    </message>
    <message>
        <source>The clock was stopped before an answer was given.</source>
        <translation>Le chrono a été arrêté avant qu’une solution soit donnée.</translation>
    </message>
    <message>
        <source>Time is up; this answer does not count: %1</source>
        <extracomment>%1: the rule the answer in the entry broke when the time ran out</extracomment>
        <translation>Temps écoulé&#x202f;; cette solution ne compte pas&#xa0;: %1</translation>
    </message>
    <message>
        <source>The clock was stopped; this answer does not count: %1</source>
        <extracomment>%1: the rule the answer in the entry broke when the clock was stopped</extracomment>
        <translation>Le chrono a été arrêté&#x202f;; cette solution ne compte pas&#xa0;: %1</translation>
    </message>
    <message>
        <source>undo the last step (Ctrl+Z)</source>
        <translation>annuler la dernière étape (Ctrl+Z)</translation>
    </message>
    <message>
        <source>clear every step</source>
        <translation>effacer toutes les étapes</translation>
    </message>
    <message numerus="yes">
        <source>Closest so far: %1, exactly: %n point(s)</source>
        <extracomment>While the clock runs, the working&apos;s value nearest the target, the answer it holds; %1: that value</extracomment>
        <translation>
            <numerusform>Le plus proche pour l’instant&#xa0;: exactement %1&#xa0;: %n&#xa0;point</numerusform>
            <numerusform>Le plus proche pour l’instant&#xa0;: exactement %1&#xa0;: %n&#xa0;points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Closest so far: %1, %2 away: %n point(s)</source>
        <extracomment>While the clock runs, the working&apos;s value nearest the target; %1: the value, %2: how far from the target</extracomment>
        <translation>
            <numerusform>Le plus proche pour l’instant&#xa0;: %1, écart de %2&#xa0;: %n&#xa0;point</numerusform>
            <numerusform>Le plus proche pour l’instant&#xa0;: %1, écart de %2&#xa0;: %n&#xa0;points</numerusform>
        </translation>
    </message>
    <message>
        <source>Not taken: %1</source>
        <extracomment>%1: the rule a step of the working breaks (&quot;7 − 8 goes below 1&quot;); the step is not taken</extracomment>
        <translation>Étape refusée&#xa0;: %1</translation>
    </message>
    <message>
        <source>New step: %1</source>
        <extracomment>Told to a screen reader as the player&apos;s working gains a step: %1 the step (&quot;100 × 8 = 800&quot;)</extracomment>
        <translation>Nouvelle étape&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>AnswerPanel</name>
    <message>
        <source>Show Answer(s)</source>
        <translation>Voir les solutions</translation>
    </message>
    <message>
        <source>Stop Search</source>
        <translation>Arrêter la recherche</translation>
    </message>
    <message>
        <source>Search Finished</source>
        <translation>Recherche terminée</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Recherche…</translation>
    </message>
    <message>
        <source>Searching... %1</source>
        <extracomment>The search&apos;s count of combinations so far</extracomment>
        <translation>Recherche… %1</translation>
    </message>
    <message numerus="yes">
        <source>Searched %n combinations: </source>
        <translation>
            <numerusform>%Ln combinaison examinée&#xa0;:</numerusform>
            <numerusform>%Ln combinaisons examinées&#xa0;:</numerusform>
        </translation>
    </message>
    <message>
        <source>Search Stopped at combination %1</source>
        <translation>Recherche arrêtée à la combinaison %1</translation>
    </message>
    <message numerus="yes">
        <source>%n answers found.</source>
        <extracomment>The answers listed, those of an earlier search of the round included</extracomment>
        <translation>
            <numerusform>%Ln solution trouvée.</numerusform>
            <numerusform>%Ln solutions trouvées.</numerusform>
        </translation>
    </message>
    <message>
        <source>No target from %1 to %2 can be reached with these numbers.</source>
        <translation>Aucune cible de %1 à %2 n’est atteignable avec ces nombres.</translation>
    </message>
    <message>
        <source>Nothing reaches %1</source>
        <translation>%1 est inatteignable</translation>
    </message>
    <message>
        <source>answers</source>
        <extracomment>What a screen reader calls the list of the game&apos;s answers</extracomment>
        <translation>solutions</translation>
    </message>
    <message>
        <source>Game code: %1</source>
        <translation>Code de partie&#xa0;: %1</translation>
    </message>
    <message>
        <source>Today&apos;s game. %1</source>
        <extracomment>Before START of today&apos;s game: how hard it is (&quot;Difficulty: tricky, harder than ...&quot;)</extracomment>
        <translation>Partie du jour. %1</translation>
    </message>
    <message>
        <source>Your time: %1 s.</source>
        <extracomment>The seconds the round took until its clock stopped</extracomment>
        <translation>Votre temps&#xa0;: %1&#xa0;s.</translation>
    </message>
    <message>
        <source>The target can be reached exactly.</source>
        <translation>La cible peut être atteinte exactement.</translation>
    </message>
    <message>
        <source>Nothing reaches %1; the nearest is %2 (%3 away).</source>
        <extracomment>%1: the target; %2: the value nearest to it; %3: how far it is from the target</extracomment>
        <translation>%1 est inatteignable&#x202f;; le plus proche est %2 (écart de %3).</translation>
    </message>
    <message>
        <source>Nothing reaches %1; the nearest are %2 and %3 (%4 away).</source>
        <extracomment>%1: the target; %2 and %3: the two values nearest to it, one below and one above; %4: how far both are from the target</extracomment>
        <translation>%1 est inatteignable&#x202f;; les plus proches sont %2 et %3 (écart de %4).</translation>
    </message>
    <message>
        <source>This round was not kept in your statistics: %1</source>
        <extracomment>%1: why the round could not be written to the record of rounds</extracomment>
        <translation>Cette manche n’a pas été enregistrée dans vos statistiques&#xa0;: %1</translation>
    </message>
    <message>
        <source>No target from %1 to %2 is “%3” with these numbers.</source>
        <extracomment>%1 and %2: the range of targets; %3: the difficulty asked for in the settings, such as Tricky</extracomment>
        <translation>Aucune cible de %1 à %2 n’est de difficulté «&#xa0;%3&#xa0;» avec ces nombres.</translation>
    </message>
</context>
<context>
    <name>CodeDialog</name>
    <message>
        <source>Type a game code, such as TW-2345AB.</source>
        <translation>Saisissez un code de partie, par exemple TW-2345AB.</translation>
    </message>
    <message>
        <source>A game code starts with TW-.</source>
        <translation>Un code de partie commence par TW-.</translation>
    </message>
    <message>
        <source>Character %1, “%2”, is in no game code: they hold the digits 2 to 9 and the letters other than I, L and O.</source>
        <extracomment>%1: the character&apos;s place in the code, from 1; %2: the character</extracomment>
        <translation>Le caractère %1, «&#xa0;%2&#xa0;», ne figure dans aucun code de partie&#xa0;: les codes contiennent les chiffres de 2 à 9 et les lettres sauf I, L et O.</translation>
    </message>
    <message numerus="yes">
        <source>This code is too short: %n characters after TW-, where a code has %1 or %2.</source>
        <extracomment>%1 and %2: the lengths a code has, 6 and 10</extracomment>
        <translation>
            <numerusform>Ce code est trop court&#xa0;: %n caractère après TW-, alors qu’un code en a %1 ou %2.</numerusform>
            <numerusform>Ce code est trop court&#xa0;: %n caractères après TW-, alors qu’un code en a %1 ou %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This code has %n characters after TW-, where a code has %1 or %2.</source>
        <extracomment>%1 and %2: the lengths a code has, 6 and 10</extracomment>
        <translation>
            <numerusform>Ce code a %n caractère après TW-, alors qu’un code en a %1 ou %2.</numerusform>
            <numerusform>Ce code a %n caractères après TW-, alors qu’un code en a %1 ou %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This code is too long: %n characters after TW-, where a code has %1 or %2.</source>
        <extracomment>%1 and %2: the lengths a code has, 6 and 10</extracomment>
        <translation>
            <numerusform>Ce code est trop long&#xa0;: %n caractère après TW-, alors qu’un code en a %1 ou %2.</numerusform>
            <numerusform>Ce code est trop long&#xa0;: %n caractères après TW-, alors qu’un code en a %1 ou %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>This code does not check out: a character is mistyped, or two are swapped.</source>
        <translation>Ce code est invalide&#xa0;: un caractère est mal saisi ou deux sont inversés.</translation>
    </message>
    <message>
        <source>This code holds numbers that no board deals.</source>
        <translation>Ce code contient des nombres qu’aucun plateau ne distribue.</translation>
    </message>
    <message>
        <source>This code&apos;s target, %1, is out of range.</source>
        <translation>La cible de ce code, %1, est hors limites.</translation>
    </message>
    <message>
        <source>This is not a game code.</source>
        <translation>Ce n’est pas un code de partie.</translation>
    </message>
    <message>
        <source>Play a code</source>
        <translation>Jouer un code</translation>
    </message>
    <message>
        <source>Type the game code of a round, and play the same six numbers and target:</source>
        <translation>Saisissez le code de partie d’une manche pour rejouer les six mêmes nombres et la même cible&#xa0;:</translation>
    </message>
    <message>
        <source>game code</source>
        <translation>code de partie</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>Plays the round of the code typed</extracomment>
        <translation>Jouer</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Affiche la version et quitte.</translation>
    </message>
    <message>
        <source>unexpected argument: %1</source>
        <translation>argument inattendu&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <extracomment>A command-line option given more than once; %1 is its name (&quot;--code&quot;)</extracomment>
        <translation>%1 est donné deux fois</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>A game in progress: six numbers chosen, target 250, the clock at 5</source>
        <extracomment>The store page</extracomment>
        <translation>Une partie en cours&#xa0;: six nombres choisis, cible 250, le chrono à 5</translation>
    </message>
    <message>
        <source>Numbers Puzzle</source>
        <extracomment>The menu entry</extracomment>
        <translation>Casse-tête de calcul</translation>
    </message>
    <message>
        <source>Reach a target number from six tiles before the clock runs out</source>
        <extracomment>The menu entry and the store page</extracomment>
        <translation>Atteignez un nombre cible avec six plaques avant la fin du temps imparti</translation>
    </message>
    <message>
        <source>Tarrowin</source>
        <extracomment>The menu entry and the store page</extracomment>
        <translation>Tarrowin</translation>
    </message>
    <message>
        <source>Tarrowin is a numbers puzzle against the clock. Pick six face-down tiles from the board: the small ones hold 1 to 10, the large ones 25, 50, 75 and 100. Press START and a target between 101 and 999 is rolled, then a 30-second clock face starts to run, with music that ends with it. Reach the target with addition, subtraction, multiplication and division, using each tile at most once.</source>
        <extracomment>The store page</extracomment>
        <translation>Tarrowin est un casse-tête de calcul contre la montre. Choisissez six plaques face cachée sur le plateau&#xa0;: les petites portent de 1 à 10, les grandes 25, 50, 75 et 100. Appuyez sur DÉMARRER et une cible entre 101 et 999 est tirée, puis un chrono de 30 secondes se met en marche, avec une musique qui s’achève avec lui. Atteignez la cible par addition, soustraction, multiplication et division, en utilisant chaque plaque au plus une fois.</translation>
    </message>
    <message>
        <source>The game offers:</source>
        <extracomment>The store page</extracomment>
        <translation>Le jeu propose&#xa0;:</translation>
    </message>
    <message>
        <source>When the time is up, the game shows every answer its search finds for the round, and how many combinations it tried. Play again deals a new board.</source>
        <extracomment>The store page</extracomment>
        <translation>Quand le temps est écoulé, le jeu montre chaque solution que sa recherche trouve pour la manche, et combien de combinaisons elle a examinées. Nouvelle manche distribue un nouveau plateau.</translation>
    </message>
    <message>
        <source>a manual setup: play your own six numbers and target</source>
        <extracomment>The store page</extracomment>
        <translation>un tirage manuel&#xa0;: jouez vos propres six nombres et votre propre cible</translation>
    </message>
    <message>
        <source>arithmetic</source>
        <extracomment>The store page</extracomment>
        <translation>calcul</translation>
    </message>
    <message>
        <source>numbers</source>
        <extracomment>The store page</extracomment>
        <translation>nombres</translation>
    </message>
    <message>
        <source>numbers;arithmetic;maths;math;puzzle;target;clock;</source>
        <extracomment>Words that find the game in the menu&apos;s search, each ended by &quot;;&quot;</extracomment>
        <translation>nombres;chiffres;calcul;mathématiques;maths;casse-tête;cible;chrono;horloge;</translation>
    </message>
    <message>
        <source>puzzle</source>
        <extracomment>The store page</extracomment>
        <translation>casse-tête</translation>
    </message>
    <message>
        <source>settings for the lowest and highest target, the speed of the clock, the seconds on the clock face and the sound</source>
        <extracomment>The store page</extracomment>
        <translation>des réglages pour la cible minimale et maximale, la vitesse du chrono, les secondes sur le cadran et le son</translation>
    </message>
    <message>
        <source>target</source>
        <extracomment>The store page</extracomment>
        <translation>cible</translation>
    </message>
    <message>
        <source>tarrowin-solve, a command-line solver that lists every answer for six numbers and a target, runs a complete search on request and counts how many games each search solves</source>
        <extracomment>The store page</extracomment>
        <translation>tarrowin-solve, un solveur en ligne de commande qui liste chaque solution pour six nombres et une cible, lance sur demande une recherche complète et compte combien de parties chaque recherche résout</translation>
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
        <translation>abordable</translation>
    </message>
    <message>
        <source>tricky</source>
        <extracomment>The middle step of difficulty</extracomment>
        <translation>corsée</translation>
    </message>
    <message>
        <source>hard</source>
        <extracomment>The fourth of the five steps of difficulty</extracomment>
        <translation>difficile</translation>
    </message>
    <message>
        <source>fiendish</source>
        <extracomment>The hardest of the five steps of difficulty</extracomment>
        <translation>diabolique</translation>
    </message>
    <message>
        <source>Difficulty: %1, harder than %2 % of all games.</source>
        <extracomment>%1: the game&apos;s step of difficulty (tricky); %2: the share of all games that are easier, in per cent</extracomment>
        <translation>Difficulté&#xa0;: %1, plus difficile que %2&#x202f;% des parties.</translation>
    </message>
    <message>
        <source>Gentle</source>
        <extracomment>The easiest of the five steps of difficulty</extracomment>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Abordable</translation>
    </message>
    <message>
        <source>Tricky</source>
        <translation>Corsée</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Fiendish</source>
        <extracomment>The hardest of the five steps of difficulty</extracomment>
        <translation>Diabolique</translation>
    </message>
    <message>
        <source>harder than %1 % of all games</source>
        <extracomment>%1: a percentage, 1 to 99</extracomment>
        <translation>plus difficile que %1&#x202f;% des parties</translation>
    </message>
    <message>
        <source>among the easiest of all games</source>
        <extracomment>Said of a game that no game is easier than</extracomment>
        <translation>parmi les parties les plus faciles</translation>
    </message>
    <message>
        <source>Difficulty: %1, among the easiest of all games.</source>
        <extracomment>%1: the game&apos;s step of difficulty (gentle), of a game that no game is easier than</extracomment>
        <translation>Difficulté&#xa0;: %1, parmi les parties les plus faciles.</translation>
    </message>
</context>
<context>
    <name>DisplayWatch</name>
    <message>
        <source>no display could be opened: neither DISPLAY nor WAYLAND_DISPLAY is set. Start the game from a desktop session, or under a virtual X server (xvfb-run).</source>
        <translation>impossible d’ouvrir un affichage&#xa0;: ni DISPLAY ni WAYLAND_DISPLAY n’est défini. Lancez le jeu depuis une session de bureau, ou sous un serveur X virtuel (xvfb-run).</translation>
    </message>
    <message>
        <source>no display could be opened: DISPLAY is not set.</source>
        <translation>impossible d’ouvrir un affichage&#xa0;: DISPLAY n’est pas défini.</translation>
    </message>
    <message>
        <source>no display could be opened: no X server answers at DISPLAY=&quot;%1&quot;.</source>
        <translation>impossible d’ouvrir un affichage&#xa0;: aucun serveur X ne répond à DISPLAY=&quot;%1&quot;.</translation>
    </message>
    <message>
        <source>no display could be opened: no Wayland compositor answers at WAYLAND_DISPLAY=&quot;%1&quot;.</source>
        <translation>impossible d’ouvrir un affichage&#xa0;: aucun compositeur Wayland ne répond à WAYLAND_DISPLAY=&quot;%1&quot;.</translation>
    </message>
    <message>
        <source>no display could be opened with the window system platform &quot;%1&quot; (QT_QPA_PLATFORM).</source>
        <translation>impossible d’ouvrir un affichage avec la plateforme de fenêtrage «&#xa0;%1&#xa0;» (QT_QPA_PLATFORM).</translation>
    </message>
</context>
<context>
    <name>FormText</name>
    <message>
        <source> Difficulty </source>
        <extracomment>The caption of settingfrm.json LightTab1</extracomment>
        <translation> Difficulté </translation>
    </message>
    <message>
        <source> General </source>
        <extracomment>The caption of settingfrm.json LightTab1</extracomment>
        <translation> Général </translation>
    </message>
    <message>
        <source> Timing </source>
        <extracomment>The caption of settingfrm.json LightTab1</extracomment>
        <translation> Temps </translation>
    </message>
    <message>
        <source>Apply</source>
        <extracomment>The caption of settingfrm.json ButtonEx1(2)</extracomment>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The caption of settingfrm.json ButtonEx1(0)</extracomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Continue</source>
        <extracomment>The caption of eulafrm.json cmd1</extracomment>
        <translation>Continuer</translation>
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
        <translation>Tarrowin, un casse-tête de calcul&#xa0;: atteignez la cible avec six plaques avant la fin du temps imparti.
N’accepte aucun argument en dehors des options ci-dessous.</translation>
    </message>
    <message>
        <source>Start with the round of a game code (TW-...), as &quot;Play a code&quot; does.</source>
        <extracomment>tarrowin --help: what --code does; &quot;Play a code&quot; is the menu entry</extracomment>
        <translation>Commence par la manche d’un code de partie (TW-...), comme «&#xa0;Jouer un code&#xa0;».</translation>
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
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Setting</source>
        <translation>&amp;Réglages</translation>
    </message>
    <message>
        <source>&amp;Manual setup</source>
        <translation>Tirage &amp;manuel</translation>
    </message>
    <message>
        <source>To&amp;day&apos;s game</source>
        <translation>Partie &amp;du jour</translation>
    </message>
    <message>
        <source>Play a &amp;code...</source>
        <translation>Jouer un &amp;code…</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À pr&amp;opos</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>S&amp;tatistiques</translation>
    </message>
    <message>
        <source>START / STOP / PLAY AGAIN</source>
        <extracomment>The key that presses the big button, named by its three captions</extracomment>
        <translation>DÉMARRER / STOP / NOUVELLE MANCHE</translation>
    </message>
    <message>
        <source>Show Answer(s) / Stop Search</source>
        <extracomment>The key that presses the answer button, named by its two captions</extracomment>
        <translation>Voir les solutions / Arrêter la recherche</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nouvelle manche</translation>
    </message>
    <message>
        <source>Pick a small number</source>
        <translation>Prendre un petit nombre</translation>
    </message>
    <message>
        <source>Pick a large number</source>
        <translation>Prendre un grand nombre</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Undo the last step</source>
        <extracomment>The key that takes back the working&apos;s last step</extracomment>
        <translation>Annuler la dernière étape</translation>
    </message>
</context>
<context>
    <name>ManualSetupDialog</name>
    <message>
        <source>Manual Overide</source>
        <extracomment>The manual setup&apos;s title: the player&apos;s own numbers and target replace the deal</extracomment>
        <translation>Tirage manuel</translation>
    </message>
    <message>
        <source>Select 6 numbers to use: </source>
        <translation>Choisissez 6 nombres&#xa0;: </translation>
    </message>
    <message>
        <source>Enter the Target (between 101 and 999):</source>
        <translation>Saisissez la cible (de 101 à 999)&#xa0;:</translation>
    </message>
    <message>
        <source>Find Answers</source>
        <translation>Chercher</translation>
    </message>
    <message>
        <source>The target must be more than 101</source>
        <translation>La cible doit valoir au moins 101</translation>
    </message>
    <message>
        <source>Invalid Target.</source>
        <translation>Cible non valide.</translation>
    </message>
    <message>
        <source>You must choose 6 numbers to use.</source>
        <translation>Vous devez choisir 6 nombres.</translation>
    </message>
    <message>
        <source>More numbers required</source>
        <translation>Il faut plus de nombres</translation>
    </message>
</context>
<context>
    <name>PointsChart</name>
    <message>
        <source>No rounds recorded yet</source>
        <translation>Aucune manche enregistrée</translation>
    </message>
    <message>
        <source>moving average</source>
        <extracomment>The chart&apos;s legend: the line of the average of the last rounds</extracomment>
        <translation>moyenne mobile</translation>
    </message>
    <message>
        <source>points</source>
        <extracomment>The chart&apos;s legend: the dots of each round&apos;s points</extracomment>
        <translation>points</translation>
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
        <translation>Distribuée</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>Tirage manuel</translation>
    </message>
    <message>
        <source>Daily game</source>
        <extracomment>A round of the daily game (of its day, not always today)</extracomment>
        <translation>Partie du jour</translation>
    </message>
    <message>
        <source>Game code</source>
        <extracomment>A round played from a game code</extracomment>
        <translation>Code de partie</translation>
    </message>
    <message>
        <source>%1 (practice)</source>
        <extracomment>%1: the kind of round, such as Daily game</extracomment>
        <translation>%1 (entraînement)</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>pas de réponse</translation>
    </message>
    <message>
        <source>being worked out</source>
        <translation>en cours de calcul</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>inconnue</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>%1: the step of difficulty, such as Tricky; %2: harder than 47 % of all games</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>no code</source>
        <translation>pas de code</translation>
    </message>
    <message>
        <source>Played</source>
        <extracomment>The column of the date and time a round was played</extracomment>
        <translation>Jouée</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Nombres</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Cible</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Votre solution</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Difficulté</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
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
        <translation>Plage de la cible&#xa0;:</translation>
    </message>
    <message>
        <source>Lowest Value:</source>
        <translation>Minimum&#xa0;:</translation>
    </message>
    <message>
        <source>Highest Value:</source>
        <translation>Maximum&#xa0;:</translation>
    </message>
    <message>
        <source>Only targets that can be reached</source>
        <translation>Seulement des cibles atteignables</translation>
    </message>
    <message>
        <source>Time allowed:</source>
        <translation>Temps imparti&#xa0;:</translation>
    </message>
    <message>
        <source>Show Tarrowin Seconds </source>
        <extracomment>The seconds on the clock face. The text stands left of its box</extracomment>
        <translation>Afficher les secondes </translation>
    </message>
    <message>
        <source>Turn off sounds:</source>
        <extracomment>The text stands left of its box</extracomment>
        <translation>Couper le son&#xa0;:</translation>
    </message>
    <message>
        <source>Please note that the Tarrowin music will only be audible during the last 30 seconds of the Tarrowin.</source>
        <translation>Remarque&#xa0;: la musique de Tarrowin ne s’entend que pendant les 30 dernières secondes de la manche.</translation>
    </message>
    <message>
        <source>Adjust the clock to synchronize with the music. Use the slider to slow down or quicken the clock.</source>
        <translation>Réglez le chrono sur la musique. Le curseur ralentit ou accélère le chrono.</translation>
    </message>
    <message>
        <source>The Lowest value must be less than the Highest value.</source>
        <translation>La valeur minimale ne doit pas dépasser la valeur maximale.</translation>
    </message>
    <message>
        <source>Invalid values.</source>
        <translation>Valeurs non valides.</translation>
    </message>
    <message>
        <source>…by the game&apos;s own search</source>
        <extracomment>Goes on from &quot;Only targets that can be reached&quot;, the box above it</extracomment>
        <translation>…que la recherche du jeu trouve</translation>
    </message>
    <message>
        <source>Difficulty of the targets:</source>
        <translation>Difficulté des cibles&#xa0;:</translation>
    </message>
    <message>
        <source>Any difficulty</source>
        <extracomment>The first entry of the list of difficulties: the roll ends on any target</extracomment>
        <translation>Toute difficulté</translation>
    </message>
</context>
<context>
    <name>ShareText</name>
    <message>
        <source>Tarrowin %1 (practice)</source>
        <extracomment>%1: the day of the daily game, 2026-12-15, played again for practice</extracomment>
        <translation>Tarrowin %1 (entraînement)</translation>
    </message>
    <message>
        <source>Tarrowin %1</source>
        <extracomment>%1: the day of the daily game, 2026-12-15</extracomment>
        <translation>Tarrowin %1</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>pas de réponse</translation>
    </message>
    <message numerus="yes">
        <source>%n point(s) (exact)</source>
        <translation>
            <numerusform>%n point (exact)</numerusform>
            <numerusform>%n points (exact)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n point(s) (%1 away)</source>
        <extracomment>%1: how far the answer was from the target</extracomment>
        <translation>
            <numerusform>%n point (écart de %1)</numerusform>
            <numerusform>%n points (écart de %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 in %3 s — %4</source>
        <extracomment>The shared line: %1 the game and day, %2 the points, %3 the seconds taken, %4 the game code</extracomment>
        <translation>%1&#xa0;: %2 en %3 s — %4</translation>
    </message>
    <message>
        <source>Tarrowin %1 (%2, practice)</source>
        <extracomment>%1: the day of the daily game, 2026-12-15, played again for practice; %2: its difficulty (tricky)</extracomment>
        <translation>Tarrowin %1 (%2, entraînement)</translation>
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
        <translation>Utilisation&#xa0;: tarrowin-solve N1 N2 N3 N4 N5 N6 TARGET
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

Liste chaque solution que la recherche du jeu trouve pour six nombres et
une cible, dans l’ordre où elle les trouve, puis le rapport de la
recherche, sur deux lignes. Les nombres sont des entiers de 1 à 9999, la
cible va de 1 à 2147483647.

Sans argument, lit une partie par ligne sur l’entrée standard (six nombres
et la cible, séparés par des blancs) et affiche pour chaque partie ses
solutions et son rapport, suivis d’une ligne vide. Les lignes vides et
celles qui commencent par «&#xa0;#&#xa0;» sont ignorées&#x202f;; une ligne qui n’est pas une
partie est signalée sur la sortie d’erreur et ignorée, et le code de
sortie vaut alors 1.

--full lance la recherche complète&#xa0;: chaque solution distincte avec
n’importe quel sous-ensemble des nombres, celles qui en utilisent le moins
d’abord, puis une ligne avec leur nombre&#x202f;; si aucune solution n’atteint la
cible, la valeur la plus proche (les deux, si l’une au-dessous et l’autre
au-dessus sont aussi proches) avec une expression qui y mène.

--check vérifie la solution d’un joueur, par exemple &quot;(25+2)x8&quot;, et affiche
sa valeur, son écart à la cible et ses points&#x202f;; une règle enfreinte est
signalée sur la sortie d’erreur avec sa position, et le code de sortie
vaut alors 1. Avec --full, affiche aussi ce que la recherche complète peut
faire pour la partie.

--rate dit la difficulté de la partie, d’après la recherche complète&#xa0;: si
la cible peut être atteinte, la valeur la plus proche (la cible elle-même
quand elle peut l’être), le moins de nombres qu’une solution demande, le
nombre de solutions distinctes, la difficulté de 1 à 5 (gentle, fair,
tricky, hard, fiendish) et la part de toutes les parties qui sont plus
faciles&#x202f;; une ligne chacun.

--code prend la partie dans un code de partie comme TW-W4WD3Z (casse,
espaces et tirets sans importance) au lieu de six nombres et d’une cible&#xa0;:
affiche les nombres et la cible, puis continue comme avec eux.

--daily affiche la date, les nombres, la cible et le code de la partie du
jour de cette date (la même pour tous les joueurs à la même date UTC)&#x202f;;
sans date, celle d’aujourd’hui.

--census compte, pour chaque plateau (six plaques parmi 1 à 10 en double
et 25, 50, 75, 100 en un exemplaire) et chaque cible de 101 à 999, les
parties que résolvent la recherche du jeu et la recherche complète, par
nombre de grandes plaques.
  -j N        utiliser N fils d’exécution (par défaut&#xa0;: un par processeur)
  --csv FILE  écrire aussi les comptes de chaque plateau dans FILE
  --large N   seulement les plateaux à N grandes plaques (0 à 4)

--stats affiche les statistiques d’un fichier de manches (le jeu tient le
sien dans ~/.local/share/tarrowin/rounds.jsonl), comme sa fenêtre de
statistiques les montre.
</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Manches</translation>
    </message>
    <message>
        <source>Daily games</source>
        <translation>Parties du jour</translation>
    </message>
    <message>
        <source>Not counted</source>
        <translation>Non comptées</translation>
    </message>
    <message>
        <source>&amp;Reset statistics...</source>
        <translation>&amp;Réinitialiser les statistiques…</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>A figure&apos;s name before its value</extracomment>
        <translation>%1&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of the record hold no round; they are kept but not counted.</source>
        <translation>
            <numerusform>%n ligne de l’historique ne contient aucune manche&#x202f;; elle est conservée mais pas comptée.</numerusform>
            <numerusform>%n lignes de l’historique ne contiennent aucune manche&#x202f;; elles sont conservées mais pas comptées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Points per round</source>
        <translation>Points par manche</translation>
    </message>
    <message numerus="yes">
        <source>Points per round over the last %n round(s), with their average over %1 rounds</source>
        <extracomment>%1: how many rounds the moving average takes, 10</extracomment>
        <translation>
            <numerusform>Points de la dernière manche, avec la moyenne sur %1 manches</numerusform>
            <numerusform>Points par manche sur les %n dernières manches, avec la moyenne sur %1 manches</numerusform>
        </translation>
    </message>
    <message>
        <source>No rounds yet.</source>
        <translation>Aucune manche pour l’instant.</translation>
    </message>
    <message numerus="yes">
        <source>Latest round: %1 points; average over the last %n rounds: %2.</source>
        <extracomment>%1: the points of the latest round; %2: the moving average, with two decimals; the rounds it takes</extracomment>
        <translation>
            <numerusform>Dernière manche&#xa0;: %1 points&#x202f;; moyenne sur la dernière manche&#xa0;: %2.</numerusform>
            <numerusform>Dernière manche&#xa0;: %1 points&#x202f;; moyenne sur les %n dernières manches&#xa0;: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>-</source>
        <extracomment>The value of an average of nothing (no rounds yet)</extracomment>
        <translation>–</translation>
    </message>
    <message>
        <source>Rounds played</source>
        <translation>Manches jouées</translation>
    </message>
    <message>
        <source>Exact answers</source>
        <translation>Solutions exactes</translation>
    </message>
    <message>
        <source>Total points</source>
        <translation>Total des points</translation>
    </message>
    <message>
        <source>Average points</source>
        <translation>Points en moyenne</translation>
    </message>
    <message>
        <source>Average distance</source>
        <translation>Écart moyen</translation>
    </message>
    <message>
        <source>Best streak of exact answers</source>
        <translation>Meilleure série de solutions exactes</translation>
    </message>
    <message>
        <source>Current streak of exact answers</source>
        <translation>Série actuelle de solutions exactes</translation>
    </message>
    <message>
        <source>Manual setups</source>
        <translation>Tirages manuels</translation>
    </message>
    <message>
        <source>Practice rounds</source>
        <translation>Manches d’entraînement</translation>
    </message>
    <message>
        <source>Days played</source>
        <translation>Jours joués</translation>
    </message>
    <message>
        <source>Days in a row</source>
        <translation>Jours d’affilée</translation>
    </message>
    <message>
        <source>Longest run of days</source>
        <translation>Plus longue série de jours</translation>
    </message>
    <message>
        <source>Reset statistics</source>
        <translation>Réinitialiser les statistiques</translation>
    </message>
    <message>
        <source>Start the statistics afresh?

The record of your rounds is kept as a backup beside it:
%1</source>
        <extracomment>%1: the file of the record of rounds</extracomment>
        <translation>Recommencer les statistiques à zéro&#x202f;?

L’historique de vos manches est conservé à côté, en sauvegarde&#xa0;:
%1</translation>
    </message>
    <message>
        <source>The old record was kept as %1.</source>
        <extracomment>%1: the file the old record of rounds was moved to</extracomment>
        <translation>L’ancien historique a été conservé sous %1.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>%1 is a named pipe, not a file.</source>
        <translation>%1 est un tube nommé, pas un fichier.</translation>
    </message>
    <message>
        <source>%1 is a device, not a file.</source>
        <translation>%1 est un périphérique, pas un fichier.</translation>
    </message>
    <message>
        <source>%1 is a socket, not a file.</source>
        <translation>%1 est un socket, pas un fichier.</translation>
    </message>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 n’est pas un fichier.</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB.</source>
        <extracomment>%2: the largest record read, in megabytes (4)</extracomment>
        <translation>%1 dépasse %2&#xa0;Mo.</translation>
    </message>
    <message>
        <source>The symbolic links of %1 go round in circles.</source>
        <translation>Les liens symboliques de %1 tournent en rond.</translation>
    </message>
    <message>
        <source>A symbolic link of %1 changed while it was read.</source>
        <translation>Un lien symbolique de %1 a changé pendant sa lecture.</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be used.</source>
        <extracomment>%1: the lock file beside the record, which keeps two games from writing at once</extracomment>
        <translation>Le fichier de verrou %1 est inutilisable.</translation>
    </message>
    <message>
        <source>Every name for a backup of %1 is taken; try again in a moment.</source>
        <translation>Tous les noms de sauvegarde de %1 sont pris&#x202f;; réessayez dans un instant.</translation>
    </message>
    <message>
        <source>You are not allowed to move %1.</source>
        <translation>Vous n’avez pas le droit de déplacer %1.</translation>
    </message>
    <message>
        <source>You are not allowed to read %1.</source>
        <translation>Vous n’avez pas le droit de lire %1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1: a file; %2: the system&apos;s own words for what went wrong</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The statistics cannot be read.</source>
        <translation>Les statistiques ne peuvent pas être lues.</translation>
    </message>
    <message>
        <source>The statistics were not reset.</source>
        <translation>Les statistiques n’ont pas été réinitialisées.</translation>
    </message>
    <message>
        <source>The last round played was not kept, so it is not counted here: %1</source>
        <extracomment>%1: why the last round played could not be written to the record of rounds</extracomment>
        <translation>La dernière manche jouée n’a pas été enregistrée et n’est donc pas comptée ici&#xa0;: %1</translation>
    </message>
    <message>
        <source>You are not allowed to write %1.</source>
        <translation>Vous n’avez pas le droit d’écrire %1.</translation>
    </message>
    <message>
        <source>%1 is on a file system that can only be read.</source>
        <translation>%1 se trouve sur un système de fichiers en lecture seule.</translation>
    </message>
    <message>
        <source>There is no room left for %1.</source>
        <translation>Il ne reste plus de place pour %1.</translation>
    </message>
    <message>
        <source>&amp;Figures</source>
        <translation>&amp;Chiffres</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Historique</translation>
    </message>
    <message>
        <source>By difficulty</source>
        <translation>Par difficulté</translation>
    </message>
    <message>
        <source>History of rounds</source>
        <translation>Historique des manches</translation>
    </message>
    <message>
        <source>&amp;Play this round again</source>
        <translation>Re&amp;jouer cette manche</translation>
    </message>
    <message>
        <source>…</source>
        <extracomment>A figure still being worked out</extracomment>
        <translation>…</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <extracomment>%1: a step of difficulty; %2: a figure&apos;s name, such as Rounds played; %3: its value</extracomment>
        <translation>%1, %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>The record does not hold this round&apos;s game code, so it cannot be played again.</source>
        <translation>L’historique ne contient pas le code de partie de cette manche&#xa0;: elle ne peut pas être rejouée.</translation>
    </message>
    <message>
        <source>A round cannot start while the target rolls or the search runs; try again when it has ended.</source>
        <translation>Aucune manche ne peut commencer pendant le tirage de la cible ou la recherche&#x202f;; réessayez une fois terminé.</translation>
    </message>
</context>
<context>
    <name>TargetAndClock</name>
    <message>
        <source>clock</source>
        <translation>chrono</translation>
    </message>
    <message>
        <source>target: rolling</source>
        <translation>cible&#xa0;: tirage en cours</translation>
    </message>
    <message>
        <source>target: %1</source>
        <translation>cible&#xa0;: %1</translation>
    </message>
    <message>
        <source>target: not rolled yet</source>
        <translation>cible&#xa0;: pas encore tirée</translation>
    </message>
    <message>
        <source>number %1: empty</source>
        <extracomment>What a screen reader says of an empty slot; %1: its place, 1 to 6</extracomment>
        <translation>nombre %1&#xa0;: vide</translation>
    </message>
    <message>
        <source>number %1: %2, used</source>
        <extracomment>What a screen reader says of a slot whose number is in the answer; %1: its place, %2: its number</extracomment>
        <translation>nombre %1&#xa0;: %2, utilisé</translation>
    </message>
    <message>
        <source>number %1: %2</source>
        <extracomment>What a screen reader says of a slot; %1: its place, 1 to 6, %2: its number</extracomment>
        <translation>nombre %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>clock: time is up</source>
        <translation>chrono&#xa0;: temps écoulé</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n seconds</source>
        <extracomment>The clock&apos;s description for a screen reader: %1 seconds have gone of the time allowed</extracomment>
        <translation>
            <numerusform>%1 sur %n seconde</numerusform>
            <numerusform>%1 sur %n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>number %1: %2, chosen</source>
        <extracomment>What a screen reader says of a slot chosen for the working&apos;s next step; %1: its place, %2: its number</extracomment>
        <translation>nombre %1&#xa0;: %2, choisi</translation>
    </message>
</context>
<context>
    <name>TileBoard</name>
    <message>
        <source>small number tile, row %1, place %2</source>
        <extracomment>What a screen reader says of a tile of the first two rows (1 to 10)</extracomment>
        <translation>petite plaque, rangée %1, place %2</translation>
    </message>
    <message>
        <source>large number tile, row %1, place %2</source>
        <extracomment>What a screen reader says of a tile of the last row (25, 50, 75 and 100)</extracomment>
        <translation>grande plaque, rangée %1, place %2</translation>
    </message>
    <message>
        <source>START</source>
        <extracomment>The big button: the target rolls and the clock starts. In capitals, as the game shows it</extracomment>
        <translation>DÉMARRER</translation>
    </message>
    <message>
        <source>STOP</source>
        <extracomment>The big button: the clock stops</extracomment>
        <translation>STOP</translation>
    </message>
    <message>
        <source>PLAY AGAIN</source>
        <extracomment>The big button: a new board is dealt</extracomment>
        <translation>NOUVELLE MANCHE</translation>
    </message>
    <message>
        <source>Select 6 numbers from below. The first 2 rows contain the numbers 1 to 10, the last row contains the numbers 25, 50, 75 and 100.</source>
        <translation>Choisissez 6 nombres ci-dessous. Les 2 premières rangées contiennent les nombres de 1 à 10, la dernière les nombres 25, 50, 75 et 100.</translation>
    </message>
</context>
<context>
    <name>WorkingSteps</name>
    <message>
        <source>%1, the result of %2, used</source>
        <extracomment>A step&apos;s line for a screen reader: %1 its result, %2 the step (&quot;100 × 8&quot;)</extracomment>
        <translation>%1, le résultat de %2, utilisé</translation>
    </message>
    <message>
        <source>%1, the result of %2, chosen</source>
        <translation>%1, le résultat de %2, choisi</translation>
    </message>
    <message>
        <source>%1, the result of %2, unused</source>
        <translation>%1, le résultat de %2, libre</translation>
    </message>
    <message>
        <source>best possible: %1</source>
        <extracomment>What a screen reader calls the best possible&apos;s steps beside the player&apos;s</extracomment>
        <translation>meilleur résultat possible&#xa0;: %1</translation>
    </message>
</context>
</TS>
