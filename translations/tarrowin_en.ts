<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AnswerEntry</name>
    <message numerus="yes">
        <source>You reached %1 exactly: %n point(s)</source>
        <extracomment>%1: the answer&apos;s value; the points it scores</extracomment>
        <translation>
            <numerusform>You reached %1 exactly: %n point</numerusform>
            <numerusform>You reached %1 exactly: %n points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You reached %1, %2 away: %n point(s)</source>
        <extracomment>%1: the answer&apos;s value; %2: how far it is from the target; the points it scores</extracomment>
        <translation>
            <numerusform>You reached %1, %2 away: %n point</numerusform>
            <numerusform>You reached %1, %2 away: %n points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the answer is longer than %n characters</source>
        <translation>
            <numerusform>the answer is longer than %n characters</numerusform>
            <numerusform>the answer is longer than %n characters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n brackets are not closed</source>
        <translation>
            <numerusform>a bracket is not closed</numerusform>
            <numerusform>%n brackets are not closed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your answer makes %1 exactly: %n point(s)</source>
        <extracomment>While the clock runs, what the answer typed so far is worth; %1: its value</extracomment>
        <translation>
            <numerusform>Your answer makes %1 exactly: %n point</numerusform>
            <numerusform>Your answer makes %1 exactly: %n points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your answer makes %1, %2 away: %n point(s)</source>
        <extracomment>While the clock runs, what the answer typed so far is worth; %1: its value, %2: how far from the target</extracomment>
        <translation>
            <numerusform>Your answer makes %1, %2 away: %n point</numerusform>
            <numerusform>Your answer makes %1, %2 away: %n points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Closest so far: %1, exactly: %n point(s)</source>
        <extracomment>While the clock runs, the working&apos;s value nearest the target, the answer it holds; %1: that value</extracomment>
        <translation>
            <numerusform>Closest so far: %1, exactly: %n point</numerusform>
            <numerusform>Closest so far: %1, exactly: %n points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Closest so far: %1, %2 away: %n point(s)</source>
        <extracomment>While the clock runs, the working&apos;s value nearest the target; %1: the value, %2: how far from the target</extracomment>
        <translation>
            <numerusform>Closest so far: %1, %2 away: %n point</numerusform>
            <numerusform>Closest so far: %1, %2 away: %n points</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AnswerPanel</name>
    <message numerus="yes">
        <source>Searched %n combinations: </source>
        <translation>
            <numerusform>Searched %n combinations: </numerusform>
            <numerusform>Searched %n combinations: </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answers found.</source>
        <extracomment>The answers listed, those of an earlier search of the round included</extracomment>
        <translation>
            <numerusform>%n answers found.</numerusform>
            <numerusform>%n answers found.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CodeDialog</name>
    <message numerus="yes">
        <source>This code is too short: %n characters after TW-, where a code has %1 or %2.</source>
        <extracomment>%1 and %2: the lengths a code has, 6 and 10</extracomment>
        <translation>
            <numerusform>This code is too short: %n characters after TW-, where a code has %1 or %2.</numerusform>
            <numerusform>This code is too short: %n characters after TW-, where a code has %1 or %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This code has %n characters after TW-, where a code has %1 or %2.</source>
        <extracomment>%1 and %2: the lengths a code has, 6 and 10</extracomment>
        <translation>
            <numerusform>This code has %n characters after TW-, where a code has %1 or %2.</numerusform>
            <numerusform>This code has %n characters after TW-, where a code has %1 or %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This code is too long: %n characters after TW-, where a code has %1 or %2.</source>
        <extracomment>%1 and %2: the lengths a code has, 6 and 10</extracomment>
        <translation>
            <numerusform>This code is too long: %n characters after TW-, where a code has %1 or %2.</numerusform>
            <numerusform>This code is too long: %n characters after TW-, where a code has %1 or %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShareText</name>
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
            <numerusform>%n point (%1 away)</numerusform>
            <numerusform>%n points (%1 away)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message numerus="yes">
        <source>%n lines of the record hold no round; they are kept but not counted.</source>
        <translation>
            <numerusform>%n line of the record holds no round; it is kept but not counted.</numerusform>
            <numerusform>%n lines of the record hold no round; they are kept but not counted.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Points per round over the last %n round(s), with their average over %1 rounds</source>
        <extracomment>%1: how many rounds the moving average takes, 10</extracomment>
        <translation>
            <numerusform>Points per round over the last round, with their average over %1 rounds</numerusform>
            <numerusform>Points per round over the last %n rounds, with their average over %1 rounds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Latest round: %1 points; average over the last %n rounds: %2.</source>
        <extracomment>%1: the points of the latest round; %2: the moving average, with two decimals; the rounds it takes</extracomment>
        <translation>
            <numerusform>Latest round: %1 points; average over the last %n rounds: %2.</numerusform>
            <numerusform>Latest round: %1 points; average over the last %n rounds: %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TargetAndClock</name>
    <message numerus="yes">
        <source>%1 of %n seconds</source>
        <extracomment>The clock&apos;s description for a screen reader: %1 seconds have gone of the time allowed</extracomment>
        <translation>
            <numerusform>%1 of %n seconds</numerusform>
            <numerusform>%1 of %n seconds</numerusform>
        </translation>
    </message>
</context>
</TS>
