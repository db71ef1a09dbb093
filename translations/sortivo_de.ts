<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>&amp;System (%1)</source>
        <translation>&amp;System (%1)</translation>
    </message>
    <message>
        <source>Sortivo will speak %1 from its next start; the windows open now keep their language.</source>
        <translation>Sortivo spricht %1 ab dem nächsten Start; die jetzt offenen Fenster behalten ihre Sprache.</translation>
    </message>
    <message>
        <source>Sortivo speaks %1 now; the choice is remembered for the next starts.</source>
        <translation>Sortivo spricht bereits %1; die Wahl gilt auch für die nächsten Starts.</translation>
    </message>
</context>
<context>
    <name>TRitardieuro</name>
    <message>
        <source>Delay and Frequency in Euro Numbers...last two numbers in draw</source>
        <extracomment>Window title</extracomment>
        <translation>Rückstand und Häufigkeit der Eurozahlen...die letzten zwei Zahlen der Ziehung</translation>
    </message>
    <message>
        <source>This graph shows the delay and frequency of last two numbers (Euro Numbers). </source>
        <translation>Dieses Diagramm zeigt Rückstand und Häufigkeit der letzten zwei Zahlen (Eurozahlen). </translation>
    </message>
    <message>
        <source>Delay and Frequency of Numbers - Last two numbers (Euro Numbers) in results are considered </source>
        <extracomment>Title of the chart</extracomment>
        <translation>Rückstand und Häufigkeit der Zahlen - Berücksichtigt werden die letzten zwei Zahlen (Eurozahlen) </translation>
    </message>
    <message>
        <source>Delays and Frequency

In this graph is shawn delay and
frequency of last two numbers
in the draw

You can order bars from left to
right by delay or by frequency.

You can revert order at any time
to evaluate best numbers to play.
</source>
        <extracomment>The help memo beside the chart, one line of the memo a line here; the memo is narrow, keep the lines about this long.</extracomment>
        <translation>Rückstände und Häufigkeit

Dieses Diagramm zeigt Rückstand
und Häufigkeit der letzten zwei
Zahlen der Ziehung

Sie können die Balken von links
nach rechts nach Rückstand oder
nach Häufigkeit ordnen.

Sie können die Reihenfolge
jederzeit umkehren, um die
besten Zahlen zum Spielen
zu bewerten.
</translation>
    </message>
    <message>
        <source>Note: When user chooses  to see delays, last two numbers drawn in the last draw are not shown..delay is zero.</source>
        <translation>Hinweis: Bei der Anzeige der Rückstände fehlen die letzten zwei Zahlen der letzten Ziehung..ihr Rückstand ist null.</translation>
    </message>
</context>
<context>
    <name>Taggiorna</name>
    <message>
        <source>ERROR, check year</source>
        <translation>FEHLER, Jahr prüfen</translation>
    </message>
    <message>
        <source>Write day (gg)</source>
        <translation>Tag eingeben (TT)</translation>
    </message>
    <message>
        <source>Write month (mm)</source>
        <translation>Monat eingeben (MM)</translation>
    </message>
    <message>
        <source>Please write day with 2 digits</source>
        <translation>Bitte den Tag zweistellig eingeben</translation>
    </message>
    <message>
        <source>Please write month with 2 digits</source>
        <translation>Bitte den Monat zweistellig eingeben</translation>
    </message>
    <message>
        <source>Some cells are empty</source>
        <translation>Einige Felder sind leer</translation>
    </message>
    <message>
        <source>This date does not exist, check day, month and year</source>
        <translation>Dieses Datum gibt es nicht, bitte Tag, Monat und Jahr prüfen</translation>
    </message>
    <message>
        <source>The first 5 numbers must be whole numbers from 1 to 50</source>
        <translation>Die ersten 5 Zahlen müssen ganze Zahlen von 1 bis 50 sein</translation>
    </message>
    <message>
        <source>The first 5 numbers must all be different</source>
        <translation>Die ersten 5 Zahlen müssen alle verschieden sein</translation>
    </message>
    <message>
        <source>EuroNumbers must be whole numbers from 1 to 8</source>
        <translation>Die Eurozahlen müssen ganze Zahlen von 1 bis 8 sein</translation>
    </message>
    <message>
        <source>The two EuroNumbers must be different</source>
        <translation>Die zwei Eurozahlen müssen verschieden sein</translation>
    </message>
    <message>
        <source>The archive already holds the draw of %1 (draw %2: %3): a date has one draw only. To change it, show it in the main window and press MODIFY DRAW that is shawn.</source>
        <extracomment>%1 a date, %2 the number of its draw, %3 its numbers; the capital words are the caption of the button that starts a modification.</extracomment>
        <translation>Das Archiv enthält bereits die Ziehung vom %1 (Ziehung %2: %3): zu jedem Datum gibt es nur eine Ziehung. Um sie zu ändern, zeigen Sie sie im Hauptfenster an und drücken Sie „Gezeigte Ziehung ÄNDERN“.</translation>
    </message>
    <message>
        <source>The draw of %1 is older than the last draw of the archive. It goes in its place in date order, as draw %2, %3; the draws after it move one on. Add it there?</source>
        <extracomment>%1 the new draw&apos;s date, %2 the number it takes, %3 where it goes (one of the three texts &quot;between the draws of...&quot;, &quot;before the first draw...&quot;, &quot;after the draw of...&quot;).</extracomment>
        <translation>Die Ziehung vom %1 ist älter als die letzte Ziehung des Archivs. Sie kommt an ihren Platz in der Datumsfolge, als Ziehung %2, %3; die Ziehungen danach rücken um einen Platz weiter. Dort hinzufügen?</translation>
    </message>
    <message>
        <source>between the draws of %1 and %2</source>
        <extracomment>Goes into &quot;... as draw %2, %3; ...&quot;: %1 and %2 are dates.</extracomment>
        <translation>zwischen den Ziehungen vom %1 und vom %2</translation>
    </message>
    <message>
        <source>before the first draw, of %1</source>
        <extracomment>Goes into &quot;... as draw %2, %3; ...&quot;: %1 is a date.</extracomment>
        <translation>vor der ersten Ziehung, vom %1</translation>
    </message>
    <message>
        <source>after the draw of %1</source>
        <extracomment>Goes into &quot;... as draw %2, %3; ...&quot;: %1 is a date.</extracomment>
        <translation>nach der Ziehung vom %1</translation>
    </message>
    <message>
        <source>ERRORE, controlla l&apos;anno</source>
        <translation>FEHLER, Jahr prüfen</translation>
    </message>
    <message>
        <source>Scrivi il giorno</source>
        <translation>Tag eingeben</translation>
    </message>
    <message>
        <source>Scrivi il mese</source>
        <translation>Monat eingeben</translation>
    </message>
    <message>
        <source>Scrivi il giorno con DUE cifre</source>
        <translation>Den Tag mit ZWEI Ziffern eingeben</translation>
    </message>
    <message>
        <source>Scrivi il mese con DUE cifre</source>
        <translation>Den Monat mit ZWEI Ziffern eingeben</translation>
    </message>
    <message>
        <source>Non tutte le caselle sono riempite</source>
        <translation>Nicht alle Felder sind ausgefüllt</translation>
    </message>
    <message>
        <source>Questa data non esiste, controlla giorno, mese e anno</source>
        <translation>Dieses Datum gibt es nicht, bitte Tag, Monat und Jahr prüfen</translation>
    </message>
    <message>
        <source>I primi 5 numeri devono essere interi da 1 a 50</source>
        <translation>Die ersten 5 Zahlen müssen ganze Zahlen von 1 bis 50 sein</translation>
    </message>
    <message>
        <source>I primi 5 numeri devono essere tutti diversi</source>
        <translation>Die ersten 5 Zahlen müssen alle verschieden sein</translation>
    </message>
    <message>
        <source>Gli EuroNumeri devono essere interi da 1 a 8</source>
        <translation>Die Eurozahlen müssen ganze Zahlen von 1 bis 8 sein</translation>
    </message>
    <message>
        <source>I due EuroNumeri devono essere diversi</source>
        <translation>Die zwei Eurozahlen müssen verschieden sein</translation>
    </message>
    <message>
        <source>L&apos;archivio ha già l&apos;estrazione del %1 (n. %2: %3): ogni data ha una sola estrazione. Per cambiarla, mostrala nel pannello principale e premi MODIFY DRAW that is shawn.</source>
        <extracomment>%1 a date, %2 the number of its draw, %3 its numbers; the capital words are the caption of the button that starts a modification.</extracomment>
        <translation>Das Archiv hat bereits die Ziehung vom %1 (Nr. %2: %3): jedes Datum hat nur eine Ziehung. Um sie zu ändern, zeigen Sie sie im Hauptfenster an und drücken Sie „Gezeigte Ziehung ÄNDERN“.</translation>
    </message>
    <message>
        <source>Con la data %1 l&apos;estrazione va al suo posto in ordine di data, come n. %2, %3; le estrazioni fra le due posizioni si spostano di un posto. Spostarla?</source>
        <extracomment>%1 the draw&apos;s new date, %2 the number it takes, %3 where it goes (one of the three texts &quot;fra le estrazioni...&quot;, &quot;prima della prima...&quot;, &quot;dopo l&apos;estrazione...&quot;).</extracomment>
        <translation>Mit dem Datum %1 kommt die Ziehung an ihren Platz in der Datumsfolge, als Nr. %2, %3; die Ziehungen zwischen den beiden Stellen rücken um einen Platz. Verschieben?</translation>
    </message>
    <message>
        <source>fra le estrazioni del %1 e del %2</source>
        <extracomment>Goes into &quot;..., come n. %2, %3; ...&quot;: %1 and %2 are dates.</extracomment>
        <translation>zwischen den Ziehungen vom %1 und vom %2</translation>
    </message>
    <message>
        <source>prima della prima estrazione, del %1</source>
        <extracomment>Goes into &quot;..., come n. %2, %3; ...&quot;: %1 is a date.</extracomment>
        <translation>vor der ersten Ziehung, vom %1</translation>
    </message>
    <message>
        <source>dopo l&apos;estrazione del %1</source>
        <extracomment>Goes into &quot;..., come n. %2, %3; ...&quot;: %1 is a date.</extracomment>
        <translation>nach der Ziehung vom %1</translation>
    </message>
    <message>
        <source>Update archive by hand</source>
        <translation>Archiv von Hand aktualisieren</translation>
    </message>
    <message>
        <source>New draw / Modiffy draw </source>
        <translation>Neue Ziehung / Ziehung ändern </translation>
    </message>
    <message>
        <source>To ADD a new draw clic on  NEW  DRAW, write numbers and date of draw (gg,mm,aaaa) then CONFIRM</source>
        <translation>Um eine neue Ziehung HINZUZUFÜGEN, klicken Sie auf NEUE Ziehung, geben Zahlen und Datum der Ziehung (TT,MM,JJJJ) ein und BESTÄTIGEN</translation>
    </message>
    <message>
        <source>To MODIFY numbers of a past draw you must first SHOW positioning on it in the Menu Panel. Then press Modify </source>
        <translation>Um die Zahlen einer früheren Ziehung zu ÄNDERN, müssen Sie sie zuerst im Menüfenster ANZEIGEN. Drücken Sie dann Ändern </translation>
    </message>
    <message>
        <source>in this panel and make changes, alway press CONFIRM  at end of operations</source>
        <translation>in diesem Fenster und nehmen die Änderungen vor; drücken Sie am Ende immer BESTÄTIGEN</translation>
    </message>
    <message>
        <source>Write DATE, gg  mm aaaa (Year must have 4 digits))</source>
        <translation>DATUM eingeben, TT  MM JJJJ (Jahr mit 4 Ziffern)</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Write first 5 numbers</source>
        <translation>Die ersten 5 Zahlen eingeben</translation>
    </message>
    <message>
        <source>Write EuroNumbers</source>
        <translation>Eurozahlen eingeben</translation>
    </message>
    <message>
        <source>Number %1</source>
        <translation>Zahl %1</translation>
    </message>
    <message>
        <source>Euronumber %1</source>
        <translation>Eurozahl %1</translation>
    </message>
    <message>
        <source>Press CONFIRM when done.</source>
        <translation>Zum Schluss BESTÄTIGEN drücken.</translation>
    </message>
    <message>
        <source>Add NEW DRAW</source>
        <translation>NEUE Ziehung</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>MODIFY DRAW that is shawn</source>
        <translation>Gezeigte Ziehung ÄNDERN</translation>
    </message>
    <message>
        <source>Confirm change</source>
        <translation>Änderung bestätigen</translation>
    </message>
    <message>
        <source>Cancel change</source>
        <translation>Änderung abbrechen</translation>
    </message>
    <message>
        <source>Close / Back to menu</source>
        <translation>Schließen / zum Menü</translation>
    </message>
    <message>
        <source>Using this panel you can add new draws or modify the draw that is shown in the first  panel (so you must find and show before)</source>
        <translation>Mit diesem Fenster können Sie neue Ziehungen hinzufügen oder die im ersten Fenster angezeigte Ziehung ändern (die Sie also vorher suchen und anzeigen müssen)</translation>
    </message>
    <message>
        <source>From the FIRST PANEL (Menu) you can update archive through the internet if you are connected. Please unblock  in firewall  if requested.</source>
        <translation>Im ERSTEN FENSTER (Menü) können Sie das Archiv über das Internet aktualisieren, wenn Sie verbunden sind. Geben Sie das Programm bei Nachfrage in der Firewall frei.</translation>
    </message>
    <message>
        <source>Important:  After updating, program must be closed and open again to refresh stats.</source>
        <translation>Wichtig: Nach dem Aktualisieren das Programm schließen und neu öffnen, damit die Statistiken aktuell sind.</translation>
    </message>
    <message>
        <source>Updated !</source>
        <translation>Aktualisiert !</translation>
    </message>
    <message>
        <source>Modifica Estrazione del %1 (se errato rispondi OK poi ANNULLA)</source>
        <extracomment>%1 the date of the draw being modified; ANNULLA is the button that cancels the change.</extracomment>
        <translation>Ziehung vom %1 ändern (falls falsch, OK drücken und dann ÄNDERUNG ABBRECHEN)</translation>
    </message>
    <message>
        <source>Archivio aggiornato !</source>
        <translation>Archiv aktualisiert !</translation>
    </message>
    <message>
        <source>The archive changed since the modification started: the draw of %1 is no longer in it. Nothing was changed and the modification was left; the last draw is shown.</source>
        <extracomment>%1 the date of the draw that was being modified.</extracomment>
        <translation>Das Archiv hat sich seit Beginn der Änderung geändert: Die Ziehung vom %1 ist nicht mehr darin. Es wurde nichts geändert und die Änderung wurde verworfen; die letzte Ziehung wird angezeigt.</translation>
    </message>
    <message>
        <source>Sei in inserimento, annulla o conferma prima di chiudere</source>
        <translation>Sie fügen gerade eine Ziehung hinzu: vor dem Schließen abbrechen oder bestätigen</translation>
    </message>
</context>
<context>
    <name>Taltri</name>
    <message>
        <source>Other programs</source>
        <translation>Weitere Programme</translation>
    </message>
    <message>
        <source>The publisher of Sortivo also makes statistics programs for other lotteries and small tools for keeping archives of draws.

Visit the web site for the full list.</source>
        <translation>Der Herausgeber von Sortivo bietet auch Statistikprogramme für andere Lotterien und kleine Werkzeuge zum Führen von Ziehungsarchiven.

Die vollständige Liste finden Sie auf der Website.</translation>
    </message>
    <message>
        <source>Move to our site</source>
        <translation>Zu unserer Website</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>Tritardi</name>
    <message>
        <source>Delay and Frequency of Numbers in Vintara Draws</source>
        <extracomment>Window title</extracomment>
        <translation>Rückstand und Häufigkeit der Zahlen in den Vintara-Ziehungen</translation>
    </message>
    <message>
        <source>This graph shows the delay and frequency for a selection o 25 numbers. Only the first  5 numbers in results are considered in this stat</source>
        <translation>Das Diagramm zeigt Rückstand und Häufigkeit von 25 ausgewählten Zahlen. Die Statistik berücksichtigt nur die ersten 5 gezogenen Zahlen</translation>
    </message>
    <message>
        <source>Delay and Frequency of Numbers - First 5 numbers in results are considered </source>
        <extracomment>Title of the chart</extracomment>
        <translation>Rückstand und Häufigkeit der Zahlen - Berücksichtigt werden die ersten 5 gezogenen Zahlen </translation>
    </message>
    <message>
        <source>Delays and Frequency

In this graph are shown most drawn
numbers  (25 of all 50) or most
delayed.

You can order bars from left to
right by delay or by frequency.

You can revert order at any time
to evaluate best numbers to play.
</source>
        <extracomment>The help memo beside the chart, one line of the memo a line here; the memo is narrow, keep the lines about this long.</extracomment>
        <translation>Rückstände und Häufigkeit

Dieses Diagramm zeigt die am
häufigsten gezogenen Zahlen
(25 von allen 50) oder die mit
dem größten Rückstand.

Sie können die Balken von links
nach rechts nach Rückstand oder
nach Häufigkeit ordnen.

Sie können die Reihenfolge
jederzeit umkehren, um die
besten Zahlen zum Spielen
zu bewerten.
</translation>
    </message>
    <message>
        <source>Next group (hid)</source>
        <translation>Nächste Gruppe</translation>
    </message>
    <message>
        <source>Last draws</source>
        <translation>Letzte Ziehungen</translation>
    </message>
</context>
<context>
    <name>Tstat1</name>
    <message>
        <source>The panel you see is
designed to be SIMPLE
TO USE and offers
the possibility of studying all
possible combinations
of 90 numbers.

How to proceed:

1 - CHOOSE  THE NUMBERS 
TO ANALYZE OUT OF  50
(minimum two) by clicking
on each button to highlight
individually or use tools for
group selection.

Groups can be done of  numbers
that you choose individually out of 50
or can be numbers ending
with a specific digit.

You can also choose
all odd or even numbers.

ONE CLICK SELECTION
a powerfull set of tools for
your studying of drawn
numbers in Vintara.

2-Set the  miimum quantity of
numbers to be found to consider
and show the draws where numbers
are found.

At this point, click the button
CALCULATE, all draws are
shown as choosen numbers
are found.

REAL TIME FAST SEARCH
COMPLETES IN FEW SECONDS.
So you can examine COMPLETE
archive in few seconds to check
your numbers.
Please note that ALWAYS entire
draws of 7 numbers are shown
but the numbers you choose to
check must be in the first 5,
just the quintet.</source>
        <extracomment>The help memo, one line of the memo a line here; the memo is narrow, keep the lines about this long.</extracomment>
        <translation>Das Fenster, das Sie sehen,
ist EINFACH ZU BEDIENEN
und bietet die Möglichkeit,
alle möglichen Kombinationen
der 90 Zahlen zu untersuchen.

So gehen Sie vor:

1 - WÄHLEN SIE DIE ZAHLEN
AUS DEN 50 AUS (mindestens
zwei): klicken Sie jede
Schaltfläche einzeln an
oder nutzen Sie die
Gruppenauswahl.

Gruppen können aus Zahlen
bestehen, die Sie einzeln aus
den 50 wählen, oder aus Zahlen
mit einer bestimmten Endziffer.

Sie können auch alle geraden
oder ungeraden Zahlen wählen.

AUSWAHL MIT EINEM KLICK
leistungsstarke Werkzeuge
zum Studium der gezogenen
Vintara-Zahlen.

2 - Legen Sie fest, wie viele
Zahlen mindestens gefunden
werden müssen, damit eine
Ziehung gezählt und angezeigt
wird.

Klicken Sie dann auf
SUCHE STARTEN: alle Ziehungen,
in denen die gewählten Zahlen
vorkommen, werden angezeigt.

SCHNELLE SUCHE IN ECHTZEIT,
FERTIG IN WENIGEN SEKUNDEN.
So prüfen Sie Ihre Zahlen in
wenigen Sekunden im GESAMTEN
Archiv.
Beachten Sie: Es werden IMMER
ganze Ziehungen mit 7 Zahlen
angezeigt, aber die gewählten
Zahlen müssen unter den ersten
5 sein, also im Fünfer.</translation>
    </message>
    <message>
        <source>Search for groups of numbers in the past draws. Check if your numbers have been drawn and when</source>
        <translation>Zahlengruppen in früheren Ziehungen suchen. Prüfen Sie, ob und wann Ihre Zahlen gezogen wurden</translation>
    </message>
    <message>
        <source>Examine groups of numbers. Check your numbers in draws</source>
        <translation>Zahlengruppen untersuchen. Ihre Zahlen in den Ziehungen prüfen</translation>
    </message>
    <message>
        <source>Select at least 2 numbers  to search for in past draws</source>
        <translation>Wählen Sie mindestens 2 Zahlen für die Suche in früheren Ziehungen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select even </source>
        <translation>Gerade wählen </translation>
    </message>
    <message>
        <source>Select odd</source>
        <translation>Ungerade wählen</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Number %1</source>
        <translation>Zahl %1</translation>
    </message>
    <message>
        <source>Select %1 - %2</source>
        <translation>%1 - %2 auswählen</translation>
    </message>
    <message>
        <source>Numbers %1 to %2</source>
        <translation>Zahlen %1 bis %2</translation>
    </message>
    <message>
        <source>Select the numbers ending with %1</source>
        <translation>Die Zahlen mit Endziffer %1 auswählen</translation>
    </message>
    <message>
        <source>Numbers ending with %1</source>
        <translation>Zahlen mit Endziffer %1</translation>
    </message>
    <message>
        <source>Stats period</source>
        <translation>Zeitraum der Statistik</translation>
    </message>
    <message>
        <source>Complete archive</source>
        <translation>Gesamtes Archiv</translation>
    </message>
    <message>
        <source>Dall&apos;inizio effettivo, primo concorso del 3 / 12 / 1997</source>
        <translation>Vom tatsächlichen Beginn, erste Ziehung am 3 / 12 / 1997</translation>
    </message>
    <message>
        <source>Minimum quantity of numbers drawn to consider </source>
        <translation>Mindestanzahl gezogener Zahlen, um </translation>
    </message>
    <message>
        <source>the quintet in stats and show it:</source>
        <translation>den Fünfer zu zählen und anzuzeigen:</translation>
    </message>
    <message>
        <source>Important notes:</source>
        <translation>Wichtige Hinweise:</translation>
    </message>
    <message>
        <source>If you set 2, then a quintet in past drawn is  considered only</source>
        <translation>Bei 2 wird ein früherer Fünfer nur gezählt,</translation>
    </message>
    <message>
        <source>if a minimum of 2 numbers of the choosen group are found.</source>
        <translation>wenn er mindestens 2 Zahlen der gewählten Gruppe enthält.</translation>
    </message>
    <message>
        <source>Anyway are always shown  the complete draws of 7 numbers </source>
        <translation>Angezeigt werden immer die vollständigen Ziehungen mit 7 Zahlen </translation>
    </message>
    <message>
        <source>Start searching</source>
        <translation>Suche starten</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Examined draws:</source>
        <translation>Untersuchte Ziehungen:</translation>
    </message>
    <message>
        <source>Frequency of the group</source>
        <translation>Häufigkeit der Gruppe</translation>
    </message>
    <message>
        <source>Actual delay of group</source>
        <translation>Aktueller Rückstand der Gruppe</translation>
    </message>
    <message>
        <source>Historical delay of group</source>
        <translation>Höchster Rückstand der Gruppe</translation>
    </message>
    <message>
        <source>Fair draw expects (frequency)</source>
        <translation>Faire Ziehung erwartet (Häufigkeit)</translation>
    </message>
    <message>
        <source>Fair draw: chance of this delay or more (%)</source>
        <translation>Faire Ziehung: Chance auf diesen Rückstand oder mehr (%)</translation>
    </message>
    <message>
        <source>What a fair draw gives a group of this size and minimum over the examined draws: the frequency it expects, and the chance of an actual delay this long or longer. Whatever the delay, the group&apos;s chance of coming out in the next draw stays the same as in every draw.</source>
        <translation>Was eine faire Ziehung einer Gruppe dieser Größe mit diesem Minimum über die untersuchten Ziehungen gibt: die erwartete Häufigkeit und die Chance auf einen aktuellen Rückstand dieser Länge oder länger. Wie groß der Rückstand auch ist, die Chance der Gruppe, in der nächsten Ziehung gezogen zu werden, bleibt dieselbe wie in jeder Ziehung.</translation>
    </message>
    <message>
        <source>The numbers you choose are then found between the first 5, just the quintet. Euronumbers are NOT considered here. </source>
        <translation>Die gewählten Zahlen werden dann unter den ersten 5 gesucht, also im Fünfer. Eurozahlen werden hier NICHT berücksichtigt. </translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close Help</source>
        <translation>Hilfe schließen</translation>
    </message>
</context>
<context>
    <name>FairDraw</name>
    <message>
        <source>its chance of being drawn next is still %1 %, as for every number.</source>
        <extracomment>The close of a sentence that begins &quot;Whatever its delay, &quot;; %1 is 10 (main numbers) or 25 (Euronumbers).</extracomment>
        <translation>ihre Chance, bei der nächsten Ziehung gezogen zu werden, bleibt %1 %, wie bei jeder Zahl.</translation>
    </message>
</context>
<context>
    <name>GroupSearch</name>
    <message>
        <source>Examined draws: %1</source>
        <translation>Untersuchte Ziehungen: %1</translation>
    </message>
    <message>
        <source>Actual delay : %1</source>
        <extracomment>The group&apos;s delay: draws since the group last came out.</extracomment>
        <translation>Aktueller Rückstand : %1</translation>
    </message>
    <message>
        <source>Frequency : %1</source>
        <translation>Häufigkeit : %1</translation>
    </message>
</context>
<context>
    <name>TFairness</name>
    <message>
        <source>Too few draws to judge: this test needs at least %1.</source>
        <translation>Zu wenige Ziehungen für ein Urteil: Dieser Test braucht mindestens %1.</translation>
    </message>
    <message>
        <source>A fair draw keeps a number&apos;s frequency inside this range at least 95 times in 100, at most 2.5 times in 100 below it and at most 2.5 above.</source>
        <translation>Eine faire Ziehung hält die Häufigkeit einer Zahl mindestens 95-mal von 100 in diesem Bereich, höchstens 2,5-mal von 100 darunter und höchstens 2,5-mal darüber.</translation>
    </message>
    <message>
        <source> Over %1 draws about %2 of the 50 numbers fall outside it by chance alone.</source>
        <translation> Über %1 Ziehungen liegen rein zufällig etwa %2 der 50 Zahlen außerhalb.</translation>
    </message>
    <message>
        <source>With 50 numbers, a fair draw shows about 2.5 with a chance of delay under 5 % and a few outside their 95 % range: a few such numbers are no sign of anything.</source>
        <translation>Bei 50 Zahlen zeigt eine faire Ziehung etwa 2,5 mit einer Rückstandschance unter 5 % und einige außerhalb ihres 95-%-Bereichs: Ein paar solcher Zahlen sind kein Zeichen für irgendetwas.</translation>
    </message>
    <message>
        <source>With 50 numbers, a fair draw shows about 2.5 with a chance of delay under 5 % and about %1 (%2 of the 8 Euronumbers) outside their 95 % range: a few such numbers are no sign of anything.</source>
        <extracomment>%1 how many of the 50 main numbers, %2 how many of the 8 Euronumbers (decimals).</extracomment>
        <translation>Bei 50 Zahlen zeigt eine faire Ziehung etwa 2,5 mit einer Rückstandschance unter 5 % und etwa %1 (%2 der 8 Eurozahlen) außerhalb ihres 95-%-Bereichs: Ein paar solcher Zahlen sind kein Zeichen für irgendetwas.</translation>
    </message>
    <message>
        <source>X² measures how far the frequencies stray from what a fair draw expects; p is the chance that a fair draw strays this far or further. A p below %1 reads as too uneven, a p above %2 as too even for chance.</source>
        <extracomment>%1 and %2 are the p levels, 0.004 and 0.999.</extracomment>
        <translation>X² misst, wie weit die Häufigkeiten von dem abweichen, was eine faire Ziehung erwartet; p ist die Chance, dass eine faire Ziehung so weit oder weiter abweicht. Ein p unter %1 gilt als zu ungleichmäßig, ein p über %2 als zu gleichmäßig für den Zufall.</translation>
    </message>
    <message>
        <source>X² = %1, %2 degrees of freedom, %3</source>
        <extracomment>%1 the chi-square figure, %2 the degrees of freedom, %3 the p-value (&quot;p = 0.386&quot;).</extracomment>
        <translation>X² = %1, %2 Freiheitsgrade, %3</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>Zahl %1</translation>
    </message>
    <message>
        <source>numbers %1</source>
        <extracomment>%1 a list of numbers: &quot;4, 17, 33&quot;.</extracomment>
        <translation>Zahlen %1</translation>
    </message>
    <message>
        <source>%1 numbers</source>
        <extracomment>%1 how many numbers share the longest delay.</extracomment>
        <translation>%1 Zahlen</translation>
    </message>
    <message>
        <source>Longest delay: %1 draws (%2). In a fair draw the longest of the %3 delays reaches %1 or more in %4 of archives this long.</source>
        <extracomment>%1 the delay, %2 which numbers (&quot;number 17&quot;), %3 how many numbers the pool has, %4 a chance (&quot;53.7 %&quot;).</extracomment>
        <translation>Längster Rückstand: %1 Ziehungen (%2). Bei einer fairen Ziehung erreicht der längste der %3 Rückstände %1 oder mehr in %4 der Archive dieser Länge.</translation>
    </message>
    <message>
        <source>the main numbers come out far too unevenly for chance</source>
        <translation>die Hauptzahlen werden viel zu ungleichmäßig gezogen, um Zufall zu sein</translation>
    </message>
    <message>
        <source>the main numbers come out far too evenly for chance</source>
        <translation>die Hauptzahlen werden viel zu gleichmäßig gezogen, um Zufall zu sein</translation>
    </message>
    <message>
        <source>the Euronumbers come out far too unevenly for chance</source>
        <translation>die Eurozahlen werden viel zu ungleichmäßig gezogen, um Zufall zu sein</translation>
    </message>
    <message>
        <source>the Euronumbers come out far too evenly for chance</source>
        <translation>die Eurozahlen werden viel zu gleichmäßig gezogen, um Zufall zu sein</translation>
    </message>
    <message>
        <source>far more duets never drawn than a fair draw leaves</source>
        <translation>weit mehr nie gezogene Zweier, als eine faire Ziehung übrig lässt</translation>
    </message>
    <message>
        <source>far fewer duets never drawn than a fair draw leaves</source>
        <translation>weit weniger nie gezogene Zweier, als eine faire Ziehung übrig lässt</translation>
    </message>
    <message>
        <source>the gaps between appearances do not follow a fair draw&apos;s curve</source>
        <translation>die Abstände zwischen den Ziehungen einer Zahl folgen nicht der Kurve einer fairen Ziehung</translation>
    </message>
    <message>
        <source>a main number has been missing far longer than a fair draw allows</source>
        <translation>eine Hauptzahl fehlt weit länger, als eine faire Ziehung erlaubt</translation>
    </message>
    <message>
        <source>a Euronumber has been missing far longer than a fair draw allows</source>
        <translation>eine Eurozahl fehlt weit länger, als eine faire Ziehung erlaubt</translation>
    </message>
    <message>
        <source>Fair-draw check of the whole archive</source>
        <translation>Fairness-Prüfung des ganzen Archivs</translation>
    </message>
    <message>
        <source>Every figure of the archive beside what a fair draw would give</source>
        <translation>Jede Kennzahl des Archivs neben dem, was eine faire Ziehung ergäbe</translation>
    </message>
    <message>
        <source>Figures beside a fair draw&apos;s</source>
        <translation>Kennzahlen neben denen einer fairen Ziehung</translation>
    </message>
    <message>
        <source> A long delay changes nothing: its chance of being drawn next is still 10 % (25 % for a Euronumber), as for every number.</source>
        <translation> Ein langer Rückstand ändert nichts: Die Chance der Zahl, bei der nächsten Ziehung gezogen zu werden, bleibt 10 % (25 % bei einer Eurozahl), wie bei jeder Zahl.</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Zahl</translation>
    </message>
    <message>
        <source>The main numbers 1 to 50, then the Euronumbers 1 to 8.</source>
        <translation>Die Hauptzahlen 1 bis 50, dann die Eurozahlen 1 bis 8.</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Häufigkeit</translation>
    </message>
    <message>
        <source>How many draws of the archive held the number.</source>
        <translation>In wie vielen Ziehungen des Archivs die Zahl vorkam.</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Erwartet</translation>
    </message>
    <message>
        <source>The frequency a fair draw gives on average over this many draws.</source>
        <translation>Die Häufigkeit, die eine faire Ziehung über so viele Ziehungen im Mittel ergibt.</translation>
    </message>
    <message>
        <source>95 % range</source>
        <translation>95-%-Bereich</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Rückstand</translation>
    </message>
    <message>
        <source>Draws since the number last came out.</source>
        <translation>Ziehungen, seit die Zahl zuletzt gezogen wurde.</translation>
    </message>
    <message>
        <source>Chance of delay (%)</source>
        <translation>Rückstandschance (%)</translation>
    </message>
    <message>
        <source>The chance that a fair draw leaves one given number out this long or longer. With 50 numbers about 2.5 show a chance under 5 % by chance alone.</source>
        <translation>Die Chance, dass eine faire Ziehung eine bestimmte Zahl so lange oder länger auslässt. Bei 50 Zahlen zeigen rein zufällig etwa 2,5 eine Chance unter 5 %.</translation>
    </message>
    <message>
        <source>Numbers expected with this delay or more</source>
        <translation>Erwartete Zahlen ab diesem Rückstand</translation>
    </message>
    <message>
        <source>How many numbers of the pool a fair draw expects to be out this long or longer.</source>
        <translation>Wie viele Zahlen des Pools bei einer fairen Ziehung erwartungsgemäß so lange oder länger ausbleiben.</translation>
    </message>
    <message>
        <source>Euronumbers</source>
        <translation>Eurozahlen</translation>
    </message>
    <message>
        <source>Main numbers:</source>
        <translation>Hauptzahlen:</translation>
    </message>
    <message>
        <source>Euronumbers:</source>
        <translation>Eurozahlen:</translation>
    </message>
    <message>
        <source>Gaps:</source>
        <translation>Abstände:</translation>
    </message>
    <message>
        <source>Longest delays:</source>
        <translation>Längste Rückstände:</translation>
    </message>
    <message>
        <source>Duets never drawn:</source>
        <translation>Nie gezogene Zweier:</translation>
    </message>
    <message>
        <source>Verdict:</source>
        <translation>Urteil:</translation>
    </message>
    <message>
        <source>X² of the gaps between appearances of the main numbers against a fair draw&apos;s curve (the chart below); a p below %1 reads as unusual.</source>
        <translation>X² der Abstände zwischen den Ziehungen der Hauptzahlen gegenüber der Kurve einer fairen Ziehung (Diagramm unten); ein p unter %1 gilt als ungewöhnlich.</translation>
    </message>
    <message>
        <source>The chance is for the longest of all the pool&apos;s delays, not for one number chosen in advance: a few long delays are what a fair draw gives. A chance under 1 % reads as unusual. Whatever the delay, its chance of being drawn next is still %1 %, as for every number.</source>
        <extracomment>%1 is 10 (main numbers) or 25 (Euronumbers).</extracomment>
        <translation>Die Chance gilt für den längsten aller Rückstände des Pools, nicht für eine vorab gewählte Zahl: Ein paar lange Rückstände sind genau das, was eine faire Ziehung ergibt. Eine Chance unter 1 % gilt als ungewöhnlich. Wie lang der Rückstand auch ist, die Chance einer Zahl, bei der nächsten Ziehung gezogen zu werden, bleibt %1 %, wie bei jeder Zahl.</translation>
    </message>
    <message>
        <source>Pairs of main numbers that never came out together, beside what a fair draw leaves and its 95 % range. Outside the 99 % range the verdict calls it unusual.</source>
        <translation>Paare von Hauptzahlen, die nie zusammen gezogen wurden, neben dem, was eine faire Ziehung übrig lässt, und ihrem 95-%-Bereich. Außerhalb des 99-%-Bereichs nennt das Urteil dies ungewöhnlich.</translation>
    </message>
    <message>
        <source>The verdict weighs the tests together: the frequencies (too uneven or too even), the duets never drawn, the gaps between appearances and the longest delays. Even a fair archive is sometimes called unusual: the line below gives how often.</source>
        <translation>Das Urteil wägt die Tests zusammen ab: die Häufigkeiten (zu ungleichmäßig oder zu gleichmäßig), die nie gezogenen Zweier, die Abstände zwischen den Ziehungen und die längsten Rückstände. Auch ein faires Archiv wird manchmal ungewöhnlich genannt: Die Zeile darunter sagt, wie oft.</translation>
    </message>
    <message>
        <source>Gaps between appearances of the main numbers</source>
        <translation>Abstände zwischen den Ziehungen der Hauptzahlen</translation>
    </message>
    <message>
        <source>No statistic predicts the next draw: in a fair draw every number has the same chance every time, whatever its delay or frequency.</source>
        <translation>Keine Statistik sagt die nächste Ziehung voraus: Bei einer fairen Ziehung hat jede Zahl jedes Mal dieselbe Chance, unabhängig von Rückstand oder Häufigkeit.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Draws checked: %1</source>
        <translation>Geprüfte Ziehungen: %1</translation>
    </message>
    <message>
        <source>No draws.</source>
        <translation>Keine Ziehungen.</translation>
    </message>
    <message>
        <source>%1, a fair draw expects %2 (95 % range %3 - %4)</source>
        <translation>%1, eine faire Ziehung erwartet %2 (95-%-Bereich %3 - %4)</translation>
    </message>
    <message>
        <source>too few draws to judge: the tests need at least %1 draws</source>
        <translation>zu wenige Ziehungen für ein Urteil: Die Tests brauchen mindestens %1 Ziehungen</translation>
    </message>
    <message>
        <source>consistent with a fair draw</source>
        <translation>vereinbar mit einer fairen Ziehung</translation>
    </message>
    <message>
        <source>unusual: %1</source>
        <translation>ungewöhnlich: %1</translation>
    </message>
    <message>
        <source>These tests call a fair archive of this length unusual about %1 of the time (simulated, ±&#xa0;%2 %).</source>
        <translation>Diese Tests nennen ein faires Archiv dieser Länge in etwa %1 der Fälle ungewöhnlich (simuliert, ±&#xa0;%2 %).</translation>
    </message>
    <message>
        <source>Observed</source>
        <translation>Beobachtet</translation>
    </message>
    <message>
        <source>Fair draw</source>
        <translation>Faire Ziehung</translation>
    </message>
    <message>
        <source>Draws between two appearances</source>
        <translation>Ziehungen zwischen zwei Vorkommen</translation>
    </message>
</context>
<context>
    <name>TFiguresHelp</name>
    <message>
        <source>What these figures mean</source>
        <translation>Was diese Kennzahlen bedeuten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Opens a page that explains these figures in plain words.</source>
        <translation>Öffnet eine Seite, die diese Kennzahlen in einfachen Worten erklärt.</translation>
    </message>
</context>
<context>
    <name>TicketsCheck</name>
    <message>
        <source>less than 1 %</source>
        <translation>weniger als 1 %</translation>
    </message>
    <message>
        <source>more than 99 %</source>
        <translation>mehr als 99 %</translation>
    </message>
    <message>
        <source>No draws and rows to check.</source>
        <translation>Keine Ziehungen und Tippreihen zu prüfen.</translation>
    </message>
    <message>
        <source>%1 ±&#xa0;%2 %, simulated over %3 fair periods with your rows</source>
        <translation>%1 ±&#xa0;%2 %, simuliert über %3 faire Zeiträume mit Ihren Tippreihen</translation>
    </message>
    <message>
        <source> (a system row counts once a draw)</source>
        <translation> (eine Systemreihe zählt einmal pro Ziehung)</translation>
    </message>
    <message>
        <source>%1 or more main numbers: %2 time%3; a fair draw expects %4. The chance of that in a fair draw was not computed for so many rows.</source>
        <extracomment>%1 is 3, %2 how many times (1), %3 an optional note in brackets, %4 what a fair draw expects.</extracomment>
        <translation>%1 oder mehr Hauptzahlen: %2-mal%3; eine faire Ziehung erwartet %4. Die Chance dafür bei einer fairen Ziehung wurde für so viele Tippreihen nicht berechnet.</translation>
    </message>
    <message>
        <source>%1 or more main numbers: %2 times%3; a fair draw expects %4. The chance of that in a fair draw was not computed for so many rows.</source>
        <translation>%1 oder mehr Hauptzahlen: %2-mal%3; eine faire Ziehung erwartet %4. Die Chance dafür bei einer fairen Ziehung wurde für so viele Tippreihen nicht berechnet.</translation>
    </message>
    <message>
        <source>%1 or more main numbers: no draw reached this category%2; a fair draw expects %3 (chance of none: %4). </source>
        <extracomment>%1 is 3, %2 an optional note in brackets, %3 what a fair draw expects, %4 the chance of no such draw.</extracomment>
        <translation>%1 oder mehr Hauptzahlen: Keine Ziehung erreichte diese Gewinnklasse%2; eine faire Ziehung erwartet %3 (Chance auf keine: %4). </translation>
    </message>
    <message>
        <source>%1 or more main numbers: %2 time%3; a fair draw expects %4 (chance of %2 or more: %5). </source>
        <extracomment>%1 is 3, %2 how many times (1), %3 an optional note in brackets, %4 what a fair draw expects, %5 the chance of so many or more.</extracomment>
        <translation>%1 oder mehr Hauptzahlen: %2-mal%3; eine faire Ziehung erwartet %4 (Chance auf %2-mal oder öfter: %5). </translation>
    </message>
    <message>
        <source>%1 or more main numbers: %2 times%3; a fair draw expects %4 (chance of %2 or more: %5). </source>
        <translation>%1 oder mehr Hauptzahlen: %2-mal%3; eine faire Ziehung erwartet %4 (Chance auf %2-mal oder öfter: %5). </translation>
    </message>
    <message>
        <source>Your rows did better than random picks usually do: luck, since a fair draw favours no row.</source>
        <translation>Ihre Tippreihen schnitten besser ab, als zufällig gewählte Reihen es meist tun: Glück, denn eine faire Ziehung bevorzugt keine Reihe.</translation>
    </message>
    <message>
        <source>Your rows did worse than random picks usually do: bad luck, since a fair draw favours no row.</source>
        <translation>Ihre Tippreihen schnitten schlechter ab, als zufällig gewählte Reihen es meist tun: Pech, denn eine faire Ziehung bevorzugt keine Reihe.</translation>
    </message>
    <message>
        <source>Your rows did as well as random picks would.</source>
        <translation>Ihre Tippreihen schnitten so ab, wie zufällig gewählte Reihen es täten.</translation>
    </message>
</context>
<context>
    <name>ArchiveTransfer</name>
    <message>
        <source>The archive %1 is not a regular file.</source>
        <translation>Das Archiv %1 ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>The archive %1 holds more than the %2 draws it can hold.</source>
        <translation>Das Archiv %1 enthält mehr als die %2 Ziehungen, die es fassen kann.</translation>
    </message>
    <message>
        <source>The archive %1 cannot be read: %2.</source>
        <translation>Das Archiv %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The archive %1 ends in an incomplete record.</source>
        <translation>Das Archiv %1 endet mit einem unvollständigen Datensatz.</translation>
    </message>
    <message>
        <source>The archive %1 holds %2 draws, more than the %3 it can hold.</source>
        <translation>Das Archiv %1 enthält %2 Ziehungen, mehr als die %3, die es fassen kann.</translation>
    </message>
    <message>
        <source>Cannot read %1: there is no such file.</source>
        <translation>%1 kann nicht gelesen werden: Die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>Cannot read %1: it is not a plain file.</source>
        <translation>%1 kann nicht gelesen werden: Es ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>Cannot read %1: it holds more than the %2 MB a results file may have.</source>
        <translation>%1 kann nicht gelesen werden: Die Datei ist größer als die %2 MB, die eine Ergebnisdatei haben darf.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>%1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>the publisher&apos;s archive file</source>
        <translation>die Archivdatei des Herausgebers</translation>
    </message>
    <message>
        <source>nothing was changed</source>
        <extracomment>Must be the words that end, in your language, the reasons which say that nothing was changed (&quot;Another copy of Sortivo is changing the archive: nothing was changed.&quot;), so that they are not said twice</extracomment>
        <translation>wurde nichts geändert</translation>
    </message>
    <message>
        <source>The import could not be written: %1</source>
        <translation>Der Import konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>The import could not be written (%1): the archive was not changed.</source>
        <translation>Der Import konnte nicht geschrieben werden (%1): Das Archiv wurde nicht geändert.</translation>
    </message>
    <message>
        <source>the archive could not be kept as a version: %1</source>
        <translation>das Archiv konnte nicht als Version aufbewahrt werden: %1</translation>
    </message>
    <message>
        <source>%1 is read-only: it can be viewed but not changed</source>
        <translation>%1 ist schreibgeschützt: Es lässt sich ansehen, aber nicht ändern</translation>
    </message>
    <message>
        <source>there is nothing to import</source>
        <translation>es gibt nichts zu importieren</translation>
    </message>
    <message>
        <source>%1 was changed by someone else since the file was read</source>
        <translation>%1 wurde seit dem Lesen der Datei von jemand anderem geändert</translation>
    </message>
    <message>
        <source>the archive holds no demo draws</source>
        <translation>das Archiv enthält keine Demo-Ziehungen</translation>
    </message>
    <message>
        <source>the archive would hold %1 draws, more than it can hold</source>
        <translation>das Archiv enthielte %1 Ziehungen, mehr als es fassen kann</translation>
    </message>
    <message>
        <source>the archive was changed meanwhile: draw %1 is no longer the one shown</source>
        <translation>das Archiv wurde inzwischen geändert: Ziehung %1 ist nicht mehr die angezeigte</translation>
    </message>
    <message>
        <source>there is no archive %1</source>
        <translation>es gibt kein Archiv %1</translation>
    </message>
    <message>
        <source>%1 is the archive itself</source>
        <translation>%1 ist das Archiv selbst</translation>
    </message>
</context>
<context>
    <name>ChartExport</name>
    <message>
        <source>cannot write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Save as &amp;PNG…</source>
        <translation>Als &amp;PNG speichern…</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>Save as &amp;SVG…</source>
        <translation>Als &amp;SVG speichern…</translation>
    </message>
    <message>
        <source>SVG drawings (*.svg)</source>
        <translation>SVG-Zeichnungen (*.svg)</translation>
    </message>
    <message>
        <source>Save as P&amp;DF…</source>
        <translation>Als P&amp;DF speichern…</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF-Dokumente (*.pdf)</translation>
    </message>
    <message>
        <source>Save the chart</source>
        <translation>Diagramm speichern</translation>
    </message>
    <message>
        <source>The chart was not saved: %1</source>
        <translation>Das Diagramm wurde nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>&amp;Copy as image</source>
        <translation>Als Bild &amp;kopieren</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;sortivo --help&apos; for the options.</source>
        <translation>&apos;sortivo --help&apos; zeigt die Optionen.</translation>
    </message>
    <message>
        <source>The archive was not changed.</source>
        <translation>Das Archiv wurde nicht geändert.</translation>
    </message>
    <message>
        <source>Dry run: %1 was not changed.</source>
        <translation>Probelauf: %1 wurde nicht geändert.</translation>
    </message>
    <message>
        <source>Imported %1 draws: %2 holds %3 draws.</source>
        <extracomment>%1 and %3 are counts of draws, %2 the archive&apos;s file</extracomment>
        <translation>%1 Ziehungen importiert: %2 enthält %3 Ziehungen.</translation>
    </message>
    <message>
        <source>Nothing new to import: %1 was not changed.</source>
        <translation>Nichts Neues zu importieren: %1 wurde nicht geändert.</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>Cannot read the rows file %1: %2.</source>
        <extracomment>%1 is the file, %2 the reason</extracomment>
        <translation>Die Tippreihen-Datei %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1 is the number of a line of the rows file, %2 what is wrong with it</extracomment>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>No valid row in %1.</source>
        <translation>Keine gültige Tippreihe in %1.</translation>
    </message>
    <message>
        <source>There is no archive %1</source>
        <translation>Es gibt kein Archiv %1</translation>
    </message>
    <message>
        <source>Undone: %1. %2 holds %3 draws.</source>
        <extracomment>%1 is the change undone (as the archive&apos;s history records it), %2 the archive&apos;s file, %3 its draws</extracomment>
        <translation>Rückgängig gemacht: %1. %2 enthält %3 Ziehungen.</translation>
    </message>
    <message>
        <source>There is no change to undo.</source>
        <translation>Es gibt keine Änderung zum Rückgängigmachen.</translation>
    </message>
    <message>
        <source>Nothing was undone</source>
        <translation>Nichts wurde rückgängig gemacht</translation>
    </message>
    <message>
        <source>No earlier version of %1 is kept yet.</source>
        <translation>Von %1 ist noch keine frühere Version aufbewahrt.</translation>
    </message>
    <message>
        <source>Earlier versions of %1, newest first (time kept, draws, the change that followed):</source>
        <translation>Frühere Versionen von %1, die neueste zuerst (Zeitpunkt der Aufbewahrung, Ziehungen, die folgende Änderung):</translation>
    </message>
    <message>
        <source>%1  %2 draws  %3</source>
        <extracomment>One version: %1 the time it was kept, %2 its count of draws, %3 the change that followed (as the archive&apos;s history records it). The columns are parted by two spaces.</extracomment>
        <translation>%1  %2 Ziehungen  %3</translation>
    </message>
    <message>
        <source>* is what --undo puts back.</source>
        <translation>* ist das, was --undo zurückholt.</translation>
    </message>
    <message>
        <source>Nothing exported: %1.</source>
        <translation>Nichts exportiert: %1.</translation>
    </message>
    <message>
        <source>Exported %1 draws to standard output.</source>
        <translation>%1 Ziehungen in die Standardausgabe exportiert.</translation>
    </message>
    <message>
        <source>Exported %1 draws to %2.</source>
        <translation>%1 Ziehungen nach %2 exportiert.</translation>
    </message>
    <message>
        <source>Statistics of the Vintara lottery draws. The archive %1 lives in the working folder, or in the folder given with --archive-dir.
Exit status: 0 done; 1 done, but rows of the file were rejected or in conflict (or, for --undo, nothing to undo; for --versions, no version yet); 2 nothing done; 64 wrong options.</source>
        <translation>Statistik der Ziehungen der Vintara-Lotterie. Das Archiv %1 liegt im Arbeitsordner oder in dem mit --archive-dir angegebenen Ordner.
Exit-Status: 0 erledigt; 1 erledigt, aber Zeilen der Datei wurden abgelehnt oder standen im Konflikt (oder bei --undo: nichts rückgängig zu machen; bei --versions: noch keine Version); 2 nichts erledigt; 64 falsche Optionen.</translation>
    </message>
    <message>
        <source>DIR</source>
        <extracomment>In the help, what --archive-dir takes: a folder (the option&apos;s texts name it so too)</extracomment>
        <translation>ORDNER</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>In the help, what --import, --export and --check-tickets take: a file (their texts name it so too)</extracomment>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>dd/mm/yyyy</source>
        <extracomment>In the help, what --from and --to take: a day as day/month/year, typed with slashes in every language</extracomment>
        <translation>TT/MM/JJJJ</translation>
    </message>
    <message>
        <source>Use the archive in DIR (created when missing).</source>
        <translation>Verwendet das Archiv in ORDNER (wird angelegt, wenn er fehlt).</translation>
    </message>
    <message>
        <source>Use the archive in the user&apos;s data folder (%1), created when missing. The desktop entry starts the program this way.</source>
        <translation>Verwendet das Archiv im Datenordner des Benutzers (%1), der angelegt wird, wenn er fehlt. So startet der Desktop-Eintrag das Programm.</translation>
    </message>
    <message>
        <source>Merge the draws of a results file into the archive, without a window.</source>
        <translation>Führt die Ziehungen einer Ergebnisdatei ohne Fenster mit dem Archiv zusammen.</translation>
    </message>
    <message>
        <source>With --import: read, check and report, but write nothing.</source>
        <translation>Mit --import: liest, prüft und berichtet, schreibt aber nichts.</translation>
    </message>
    <message>
        <source>Write the archive as CSV into FILE, without a window.</source>
        <translation>Schreibt das Archiv ohne Fenster als CSV in DATEI.</translation>
    </message>
    <message>
        <source>Check the rows of FILE (one row a line) against the archive&apos;s draws and print each category&apos;s hits beside what a fair draw expects, as CSV. Exit status 1 when lines of FILE are no rows (each named on standard error), 2 when none is or FILE cannot be read.</source>
        <translation>Prüft die Tippreihen aus DATEI (eine Tippreihe je Zeile) gegen die Ziehungen des Archivs und gibt als CSV die Treffer jeder Gewinnklasse neben dem aus, was eine faire Ziehung erwarten lässt. Exit-Status 1, wenn Zeilen von DATEI keine Tippreihen sind (jede in der Standardfehlerausgabe genannt), 2, wenn keine eine ist oder DATEI nicht gelesen werden kann.</translation>
    </message>
    <message>
        <source>Print the fair-draw check of the archive&apos;s draws, every number beside a fair draw and the verdict with its tests and its false-alarm rate, as CSV.</source>
        <translation>Gibt die Fairness-Prüfung der Ziehungen des Archivs als CSV aus: jede Zahl neben einer fairen Ziehung und das Urteil mit seinen Tests und seiner Fehlalarmrate.</translation>
    </message>
    <message>
        <source>With --check-tickets or --check-fairness: the first day of the draws checked.</source>
        <translation>Mit --check-tickets oder --check-fairness: der erste Tag der geprüften Ziehungen.</translation>
    </message>
    <message>
        <source>With --check-tickets or --check-fairness: the last day of the draws checked.</source>
        <translation>Mit --check-tickets oder --check-fairness: der letzte Tag der geprüften Ziehungen.</translation>
    </message>
    <message>
        <source>Put back the archive as it was before its last change, without a window (exit status 1 when there is nothing to undo).</source>
        <translation>Stellt ohne Fenster das Archiv wieder her, wie es vor seiner letzten Änderung war (Exit-Status 1, wenn es nichts rückgängig zu machen gibt).</translation>
    </message>
    <message>
        <source>List the earlier versions of the archive kept before each change, without a window.</source>
        <translation>Listet ohne Fenster die früheren Versionen des Archivs auf, die vor jeder Änderung aufbewahrt wurden.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--user-data needs HOME (or XDG_DATA_HOME): give --archive-dir instead.</source>
        <translation>--user-data braucht HOME (oder XDG_DATA_HOME): Geben Sie stattdessen --archive-dir an.</translation>
    </message>
    <message>
        <source>--archive-dir and --user-data name two folders: give one.</source>
        <translation>--archive-dir und --user-data nennen zwei Ordner: Geben Sie nur einen an.</translation>
    </message>
    <message>
        <source>--import and --export cannot be given together.</source>
        <translation>--import und --export können nicht zusammen angegeben werden.</translation>
    </message>
    <message>
        <source>--undo and --versions go alone.</source>
        <translation>--undo und --versions stehen allein.</translation>
    </message>
    <message>
        <source>--dry-run goes with --import.</source>
        <translation>--dry-run gehört zu --import.</translation>
    </message>
    <message>
        <source>Each option may be given once.</source>
        <translation>Jede Option darf nur einmal angegeben werden.</translation>
    </message>
    <message>
        <source>--check-tickets goes alone, without --import or --export.</source>
        <translation>--check-tickets steht allein, ohne --import oder --export.</translation>
    </message>
    <message>
        <source>--check-fairness goes alone, without --import, --export or --check-tickets.</source>
        <translation>--check-fairness steht allein, ohne --import, --export oder --check-tickets.</translation>
    </message>
    <message>
        <source>--from and --to go with --check-tickets or --check-fairness.</source>
        <translation>--from und --to gehören zu --check-tickets oder --check-fairness.</translation>
    </message>
    <message>
        <source>--%1 %2 is no date of the form dd/mm/yyyy.</source>
        <extracomment>%1 is the option (from or to), %2 what was given; the day is typed as dd/mm/yyyy</extracomment>
        <translation>--%1 %2 ist kein Datum der Form TT/MM/JJJJ.</translation>
    </message>
    <message>
        <source>--from %1 comes after --to %2.</source>
        <translation>--from %1 liegt nach --to %2.</translation>
    </message>
    <message>
        <source>no folder given</source>
        <translation>kein Ordner angegeben</translation>
    </message>
    <message>
        <source>cannot use the folder %1</source>
        <translation>der Ordner %1 kann nicht verwendet werden</translation>
    </message>
    <message>
        <source>Nothing done: the folder %1 does not exist.</source>
        <translation>Nichts erledigt: Der Ordner %1 existiert nicht.</translation>
    </message>
    <message>
        <source>Nothing done: %1.</source>
        <translation>Nichts erledigt: %1.</translation>
    </message>
</context>
<context>
    <name>Convert</name>
    <message>
        <source>&apos;&apos;%1&apos;&apos; is not a valid integer value</source>
        <translation>&apos;&apos;%1&apos;&apos; ist keine gültige ganze Zahl</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>%1 was not written: %2</source>
        <extracomment>%1 is the file, %2 the reason</extracomment>
        <translation>%1 wurde nicht geschrieben: %2</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>cannot create a file beside %1: %2</source>
        <translation>neben %1 kann keine Datei angelegt werden: %2</translation>
    </message>
    <message>
        <source>cannot read the new file: %1</source>
        <translation>die neue Datei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>cannot rename %1 to %2: %3</source>
        <translation>%1 kann nicht in %2 umbenannt werden: %3</translation>
    </message>
    <message>
        <source>Cannot create %1: %2</source>
        <translation>%1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>%1 is no longer the file that was written</source>
        <translation>%1 ist nicht mehr die Datei, die geschrieben wurde</translation>
    </message>
    <message>
        <source>cannot set the permissions of %1: %2</source>
        <translation>die Zugriffsrechte von %1 können nicht gesetzt werden: %2</translation>
    </message>
    <message>
        <source>cannot flush %1: %2</source>
        <translation>%1 kann nicht auf den Datenträger geschrieben werden: %2</translation>
    </message>
    <message>
        <source>nothing written</source>
        <translation>nichts geschrieben</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>%1 kann nicht angelegt werden: %2</translation>
    </message>
</context>
<context>
    <name>HttpClient</name>
    <message>
        <source>%1 KB</source>
        <extracomment>A size: %1 kilobytes</extracomment>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>no whole answer within %1 ms</source>
        <translation>keine vollständige Antwort innerhalb von %1 ms</translation>
    </message>
    <message>
        <source>no data for %1 ms</source>
        <translation>%1 ms lang keine Daten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The button of the download&apos;s progress window</extracomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>interrupted after %1 bytes</source>
        <translation>nach %1 Bytes unterbrochen</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>HTTP-Status %1</translation>
    </message>
    <message>
        <source>%1 of %2 bytes received</source>
        <translation>%1 von %2 Bytes empfangen</translation>
    </message>
    <message>
        <source>%1
%2 of %3 received</source>
        <extracomment>%1 is what is downloaded, %2 and %3 sizes (&quot;12 KB&quot;); the line break stays</extracomment>
        <translation>%1
%2 von %3 empfangen</translation>
    </message>
    <message>
        <source>%1
%2 received</source>
        <translation>%1
%2 empfangen</translation>
    </message>
    <message>
        <source>body larger than %1 bytes</source>
        <translation>Inhalt größer als %1 Bytes</translation>
    </message>
    <message>
        <source>refused content encoding %1</source>
        <translation>Inhaltskodierung %1 abgelehnt</translation>
    </message>
</context>
<context>
    <name>Links</name>
    <message>
        <source>Nothing could be opened: no mail program is set up here. The address to write to: %1</source>
        <translation>Es konnte nichts geöffnet werden: Hier ist kein E-Mail-Programm eingerichtet. Die Adresse, an die Sie schreiben können: %1</translation>
    </message>
    <message>
        <source>Nothing could be opened: no web browser is set up here. The address to copy: %1</source>
        <translation>Es konnte nichts geöffnet werden: Hier ist kein Webbrowser eingerichtet. Die Adresse zum Kopieren: %1</translation>
    </message>
</context>
<context>
    <name>ReportBox</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>&amp;Save as text…</source>
        <translation>Als Text &amp;speichern…</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <extracomment>The file dialog&apos;s choice of files; the pattern in brackets stays</extracomment>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>Save the report</source>
        <translation>Bericht speichern</translation>
    </message>
</context>
<context>
    <name>TextGrid</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Save as CSV…</source>
        <translation>Als CSV &amp;speichern…</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <extracomment>The file dialog&apos;s choice of files; the pattern in brackets stays</extracomment>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Save the table</source>
        <translation>Tabelle speichern</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Guide to fast learning and use of the software is in each function you choose</source>
        <translation>In jeder gewählten Funktion finden Sie eine Anleitung zum schnellen Lernen und Benutzen</translation>
    </message>
    <message>
        <source>Draw shown n. </source>
        <translation>Angezeigte Ziehung Nr. </translation>
    </message>
    <message>
        <source>Quintet (first 5 numbers in draw)</source>
        <translation>Fünfer (erste 5 gezogene Zahlen)</translation>
    </message>
    <message>
        <source>Euronumbers</source>
        <translation>Eurozahlen</translation>
    </message>
    <message>
        <source>Next draw</source>
        <translation>Nächste Ziehung</translation>
    </message>
    <message>
        <source>Previous draw</source>
        <translation>Vorherige Ziehung</translation>
    </message>
    <message>
        <source>Last draw</source>
        <translation>Letzte Ziehung</translation>
    </message>
    <message>
        <source>Search for a date</source>
        <translation>Nach Datum suchen</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Year (4 digits)</source>
        <translation>Jahr (4 Ziffern)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>If you don&apos;t know exact date of  the draw, just write a date, you&apos;ll be  helped</source>
        <translation>Wenn Sie das genaue Datum der Ziehung nicht kennen, schreiben Sie einfach ein Datum: Sie erhalten Hilfe</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Suche nach</translation>
    </message>
    <message>
        <source>the wanted date</source>
        <translation>dem gewünschten Datum</translation>
    </message>
    <message>
        <source>Choose one and clic SHOW</source>
        <translation>Eines wählen, ANZEIGEN klicken</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>First 5 numbers stats</source>
        <translation>Die ersten 5 Zahlen</translation>
    </message>
    <message>
        <source>Euronumbers Stats</source>
        <translation>Eurozahlen</translation>
    </message>
    <message>
        <source>Delayed and  Frequent  Numbers             </source>
        <translation>Rückstand und Häufigkeit der Zahlen             </translation>
    </message>
    <message>
        <source>Search for Numbers in a group of ten       </source>
        <translation>Zahlen in einer Zehnergruppe suchen       </translation>
    </message>
    <message>
        <source>Search for Numbers ending with same digit</source>
        <translation>Zahlen mit gleicher Endziffer suchen</translation>
    </message>
    <message>
        <source>Search for Numbers ending with zero        </source>
        <translation>Zahlen mit Endziffer Null suchen        </translation>
    </message>
    <message>
        <source>Analytic Sheet (duet and single numbers) </source>
        <translation>Rückstandstabelle (Zweier und Einzelzahlen) </translation>
    </message>
    <message>
        <source>Distance Between Numbers                   </source>
        <translation>Abstand zwischen den Zahlen                   </translation>
    </message>
    <message>
        <source>Consecutive Numbers                            </source>
        <translation>Aufeinanderfolgende Zahlen                            </translation>
    </message>
    <message>
        <source>Best Statistic Numbers for the Next Draw  </source>
        <translation>Statistisch beste Zahlen für die nächste Ziehung  </translation>
    </message>
    <message>
        <source>Delayed and Frequent Numbers</source>
        <translation>Rückstand und Häufigkeit</translation>
    </message>
    <message>
        <source>In this lottery, most important
numbers are the first 5. 
Those 5 picket out of 50
are good for statistic calculation
Here on the left you find
a selection of easy functions
to evaluate past draws an get
best numbers to play.</source>
        <extracomment>The menu&apos;s note, one short line each.</extracomment>
        <translation>In dieser Lotterie sind die
wichtigsten Zahlen die ersten 5. 
Diese 5 aus 50 gezogenen Zahlen
eignen sich für die Statistik
Hier links finden Sie
eine Auswahl einfacher Funktionen,
um vergangene Ziehungen auszuwerten
und die besten Zahlen zu tippen.</translation>
    </message>
    <message>
        <source> Update/Change draws  (by hand)</source>
        <translation> Ziehungen eingeben/ändern (von Hand)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Archive update (automatic..clic once)</source>
        <translation>Archiv online aktualisieren</translation>
    </message>
    <message>
        <source>Read help about archive updating</source>
        <translation>Hilfe zur Aktualisierung</translation>
    </message>
    <message>
        <source>ARCHIVE  UPDATE BUTTON 
needs internet connection,
Please be sure you are
connetcted before pressing.
Warning:
If you have a FIREWALL,
when the program tries
of go out and get updating
YOU MUST GIVE PERMISSION
otherwise a message will
advice that you are not
connected.

If you don&apos;t know how
to set you firewall please
contact a qualified person.

We cannot help you directly
in firewall setting.

Updating will be available
soon after each draw</source>
        <extracomment>The help on the update button, one short line each; empty lines part its paragraphs.</extracomment>
        <translation>TASTE ARCHIV AKTUALISIEREN 
braucht eine Verbindung
zum Internet: Bitte vor
dem Drücken verbinden.
Achtung:
Wenn Sie eine FIREWALL haben
und das Programm die
Aktualisierung holen will,
MÜSSEN SIE ES ERLAUBEN,
sonst meldet eine Nachricht,
dass Sie nicht verbunden
sind.

Wenn Sie nicht wissen, wie
man die Firewall einstellt,
fragen Sie eine Fachkraft.

Beim Einstellen der Firewall
können wir nicht helfen.

Die Aktualisierung gibt es
kurz nach jeder Ziehung</translation>
    </message>
    <message>
        <source>Close help</source>
        <translation>Hilfe schließen</translation>
    </message>
    <message>
        <source>Calendar of this month</source>
        <translation>Kalender dieses Monats</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>Move to our site for more apps</source>
        <translation>Mehr Apps auf unserer Seite</translation>
    </message>
    <message>
        <source>Write for more info</source>
        <translation>Schreiben Sie uns</translation>
    </message>
    <message>
        <source>&amp;Informations, EULA to read before use       </source>
        <translation>&amp;Informationen, EULA vor Gebrauch lesen       </translation>
    </message>
    <message>
        <source>&amp;Fair-draw check</source>
        <translation>&amp;Fairness-Prüfung</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Last draw is shown</source>
        <translation>Die letzte Ziehung wird angezeigt</translation>
    </message>
    <message>
        <source>There is no archive of draws in this folder yet</source>
        <translation>In diesem Ordner gibt es noch kein Archiv der Ziehungen</translation>
    </message>
    <message>
        <source>Start an empty archive here</source>
        <translation>Hier ein leeres Archiv anlegen</translation>
    </message>
    <message>
        <source>Import draws from a file…</source>
        <translation>Ziehungen aus Datei importieren…</translation>
    </message>
    <message>
        <source>Put the demo archive here (%1 simulated draws, not real results)</source>
        <translation>Demo-Archiv hierher legen (%1 simulierte Ziehungen, keine echten Ergebnisse)</translation>
    </message>
    <message>
        <source>&amp;Archive</source>
        <translation>&amp;Archiv</translation>
    </message>
    <message>
        <source>&amp;Import draws…</source>
        <translation>&amp;Ziehungen importieren…</translation>
    </message>
    <message>
        <source>&amp;Export draws…</source>
        <translation>Ziehungen e&amp;xportieren…</translation>
    </message>
    <message>
        <source>&amp;Undo last change</source>
        <translation>Letzte Änderung &amp;rückgängig machen</translation>
    </message>
    <message>
        <source>&amp;Restore an earlier version…</source>
        <translation>Frühere &amp;Version wiederherstellen…</translation>
    </message>
    <message>
        <source>&amp;Delete the draw shown…</source>
        <translation>Angezeigte Ziehung &amp;löschen…</translation>
    </message>
    <message>
        <source>&amp;Start a new empty archive…</source>
        <translation>&amp;Neues leeres Archiv beginnen…</translation>
    </message>
    <message>
        <source>No archive: %1 does not exist</source>
        <translation>Kein Archiv: %1 existiert nicht</translation>
    </message>
    <message>
        <source>%1 holds no %3. Start an empty archive and add draws by hand, import draws from a results file, or try the program on the demo archive of %2 simulated draws (made up, not real results).</source>
        <extracomment>%1 is a folder, %2 the number of simulated draws, %3 the archive&apos;s file name.</extracomment>
        <translation>In %1 liegt keine Datei %3. Legen Sie ein leeres Archiv an und geben Sie Ziehungen von Hand ein, importieren Sie Ziehungen aus einer Ergebnisdatei oder probieren Sie das Programm mit dem Demo-Archiv aus %2 simulierten Ziehungen aus (erfunden, keine echten Ergebnisse).</translation>
    </message>
    <message>
        <source>Archive: %1, %2 draw — all simulated: the demo archive, not real results</source>
        <translation>Archiv: %1, %2 Ziehung — simuliert: das Demo-Archiv, keine echten Ergebnisse</translation>
    </message>
    <message>
        <source>Archive: %1, %2 draws — all simulated: the demo archive, not real results</source>
        <translation>Archiv: %1, %2 Ziehungen — alle simuliert: das Demo-Archiv, keine echten Ergebnisse</translation>
    </message>
    <message>
        <source>Archive: %1, %2 draw — %3 of them simulated demo draws, not real results</source>
        <translation>Archiv: %1, %2 Ziehung — davon %3 simulierte Demo-Ziehungen, keine echten Ergebnisse</translation>
    </message>
    <message>
        <source>Archive: %1, %2 draws — %3 of them simulated demo draws, not real results</source>
        <translation>Archiv: %1, %2 Ziehungen — davon %3 simulierte Demo-Ziehungen, keine echten Ergebnisse</translation>
    </message>
    <message>
        <source>Archive: %1, %2 draw</source>
        <translation>Archiv: %1, %2 Ziehung</translation>
    </message>
    <message>
        <source>Archive: %1, %2 draws</source>
        <translation>Archiv: %1, %2 Ziehungen</translation>
    </message>
    <message>
        <source>Import draws</source>
        <translation>Ziehungen importieren</translation>
    </message>
    <message>
        <source>Results files (*.csv *.txt *.tsv);;All files (*)</source>
        <translation>Ergebnisdateien (*.csv *.txt *.tsv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Export draws</source>
        <translation>Ziehungen exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Exported %1 draws to %2</source>
        <translation>%1 Ziehungen nach %2 exportiert</translation>
    </message>
    <message>
        <source>Nothing exported: %1</source>
        <translation>Nichts exportiert: %1</translation>
    </message>
    <message>
        <source>%1: the archive could not be kept as a version: %2</source>
        <translation>%1: Das Archiv konnte nicht als Version aufbewahrt werden: %2</translation>
    </message>
    <message>
        <source>The archive could not be created</source>
        <translation>Das Archiv konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>The demo archive could not be written</source>
        <translation>Das Demo-Archiv konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Undone: %1. The archive holds %2 draw.</source>
        <extracomment>%1 is the change undone, as the list of earlier versions names it.</extracomment>
        <translation>Rückgängig gemacht: %1. Das Archiv enthält %2 Ziehung.</translation>
    </message>
    <message>
        <source>Undone: %1. The archive holds %2 draws.</source>
        <translation>Rückgängig gemacht: %1. Das Archiv enthält %2 Ziehungen.</translation>
    </message>
    <message>
        <source>There is no change to undo.</source>
        <translation>Es gibt keine Änderung zum Rückgängigmachen.</translation>
    </message>
    <message>
        <source>Nothing was undone</source>
        <translation>Nichts wurde rückgängig gemacht</translation>
    </message>
    <message>
        <source>The earlier version is back: the archive holds %1 draw. Undo last change (Ctrl+Z) puts back the archive as it was before.</source>
        <translation>Die frühere Version ist zurück: Das Archiv enthält %1 Ziehung. „Letzte Änderung rückgängig machen“ (Strg+Z) stellt das Archiv wieder her, wie es vorher war.</translation>
    </message>
    <message>
        <source>The earlier version is back: the archive holds %1 draws. Undo last change (Ctrl+Z) puts back the archive as it was before.</source>
        <translation>Die frühere Version ist zurück: Das Archiv enthält %1 Ziehungen. „Letzte Änderung rückgängig machen“ (Strg+Z) stellt das Archiv wieder her, wie es vorher war.</translation>
    </message>
    <message>
        <source>Nothing was restored</source>
        <translation>Nichts wurde wiederhergestellt</translation>
    </message>
    <message>
        <source>There is no draw to delete.</source>
        <translation>Es gibt keine Ziehung zum Löschen.</translation>
    </message>
    <message>
        <source>Delete draw %1 of %2, %3 with Euronumbers %4? The other draws keep their order; Undo last change puts it back.</source>
        <extracomment>%1 is the draw&apos;s number, %2 its date, %3 its main numbers, %4 its Euronumbers.</extracomment>
        <translation>Ziehung %1 vom %2, %3 mit Eurozahlen %4 löschen? Die anderen Ziehungen behalten ihre Reihenfolge; „Letzte Änderung rückgängig machen“ holt sie zurück.</translation>
    </message>
    <message>
        <source>Nothing was deleted</source>
        <translation>Nichts wurde gelöscht</translation>
    </message>
    <message>
        <source>Start a new empty archive? The current archive (%1 draw) is kept as an earlier version and can be restored.</source>
        <translation>Ein neues leeres Archiv beginnen? Das aktuelle Archiv (%1 Ziehung) wird als frühere Version aufbewahrt und kann wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>Start a new empty archive? The current archive (%1 draws) is kept as an earlier version and can be restored.</source>
        <translation>Ein neues leeres Archiv beginnen? Das aktuelle Archiv (%1 Ziehungen) wird als frühere Version aufbewahrt und kann wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>The archive was not changed</source>
        <translation>Das Archiv wurde nicht geändert</translation>
    </message>
    <message>
        <source>The archive could not be kept as a version (%1): nothing was changed.</source>
        <translation>Das Archiv konnte nicht als Version aufbewahrt werden (%1): Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The archive already holds %1 draws: no draw can be added.</source>
        <translation>Das Archiv enthält bereits %1 Ziehungen: Es kann keine Ziehung hinzugefügt werden.</translation>
    </message>
    <message>
        <source>The draw was not stored</source>
        <translation>Die Ziehung wurde nicht gespeichert</translation>
    </message>
    <message>
        <source>The downloaded archive is not valid: the archive was not changed</source>
        <translation>Das heruntergeladene Archiv ist ungültig: Das Archiv wurde nicht geändert</translation>
    </message>
    <message>
        <source>The update could not be installed: the archive was not changed</source>
        <translation>Die Aktualisierung konnte nicht installiert werden: Das Archiv wurde nicht geändert</translation>
    </message>
    <message>
        <source>The update was cancelled: the archive was not changed</source>
        <translation>Die Aktualisierung wurde abgebrochen: Das Archiv wurde nicht geändert</translation>
    </message>
    <message>
        <source>Connesso</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>%1 is read-only: it can be viewed but not changed.</source>
        <translation>%1 ist schreibgeschützt: Es kann angesehen, aber nicht geändert werden.</translation>
    </message>
    <message>
        <source>%1: the archive was not changed</source>
        <translation>%1: Das Archiv wurde nicht geändert</translation>
    </message>
    <message>
        <source>Downloading the publisher&apos;s archive</source>
        <translation>Das Archiv des Herausgebers wird heruntergeladen</translation>
    </message>
    <message>
        <source>Cannot write %1: %2: the archive was not changed</source>
        <translation>%1 kann nicht geschrieben werden: %2: Das Archiv wurde nicht geändert</translation>
    </message>
    <message>
        <source>Check your<byte value="xd"/>
connection or firewall</source>
        <translation>Prüfen Sie Ihre<byte value="xd"/>
Verbindung oder Firewall</translation>
    </message>
    <message>
        <source>Update still not available or not needed</source>
        <translation>Aktualisierung noch nicht verfügbar oder nicht nötig</translation>
    </message>
    <message>
        <source>The archive could not be kept as a version (%1): it was not changed</source>
        <translation>Das Archiv konnte nicht als Version aufbewahrt werden (%1): Es wurde nicht geändert</translation>
    </message>
    <message>
        <source>Archive updated succesfully</source>
        <translation>Archiv erfolgreich aktualisiert</translation>
    </message>
    <message>
        <source>Error, check year</source>
        <translation>Fehler, prüfen Sie das Jahr</translation>
    </message>
    <message>
        <source>Write the day</source>
        <translation>Geben Sie den Tag ein</translation>
    </message>
    <message>
        <source>Write the month</source>
        <translation>Geben Sie den Monat ein</translation>
    </message>
    <message>
        <source>Write the day using TWO digits</source>
        <translation>Geben Sie den Tag mit ZWEI Ziffern ein</translation>
    </message>
    <message>
        <source>Write the month using TWO digits</source>
        <translation>Geben Sie den Monat mit ZWEI Ziffern ein</translation>
    </message>
    <message>
        <source>&amp;My tickets</source>
        <translation>&amp;Meine Spielscheine</translation>
    </message>
    <message>
        <source>Best result of your rows in the draw shown</source>
        <translation>Bestes Ergebnis Ihrer Tippreihen in der angezeigten Ziehung</translation>
    </message>
    <message>
        <source>Your rows: best %1+%2, row %3</source>
        <translation>Ihre Tippreihen: bestes %1+%2, Reihe %3</translation>
    </message>
    <message>
        <source>Your rows cannot be checked: %1 cannot be read (%2).</source>
        <translation>Ihre Tippreihen können nicht geprüft werden: %1 ist nicht lesbar (%2).</translation>
    </message>
    <message>
        <source>Add a row first: there is nothing to check.</source>
        <translation>Fügen Sie zuerst eine Tippreihe hinzu: Es gibt nichts zu prüfen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no date: write it as dd/mm/yyyy, e.g. 28/06/2024.</source>
        <translation>„%1“ ist kein Datum: Schreiben Sie es als TT/MM/JJJJ, z. B. 28/06/2024.</translation>
    </message>
    <message>
        <source>The first date comes after the last one.</source>
        <translation>Das erste Datum liegt nach dem letzten.</translation>
    </message>
    <message>
        <source>Too few draws up to the calculation draw: no numbers can be proposed.</source>
        <translation>Zu wenige Ziehungen bis zur Berechnungsziehung: Es können keine Zahlen vorgeschlagen werden.</translation>
    </message>
    <message>
        <source>Too few draws to test: the test needs at least two draws.</source>
        <translation>Zu wenige Ziehungen zum Testen: Der Test braucht mindestens zwei Ziehungen.</translation>
    </message>
    <message>
        <source>Test from a draw number between 1 and %1.</source>
        <translation>Testen Sie ab einer Ziehungsnummer zwischen 1 und %1.</translation>
    </message>
    <message>
        <source>Draws tested: %1. Mean hits per row: %2 (95 % interval %3 to %4, exact law of a fair draw); a fair draw gives %5.</source>
        <extracomment>%2 is the mean, %3 and %4 the ends of its interval, %5 the fair draw&apos;s mean.</extracomment>
        <translation>Getestete Ziehungen: %1. Mittlere Treffer pro Reihe: %2 (95-%-Intervall %3 bis %4, exakte Verteilung einer fairen Ziehung); eine faire Ziehung ergibt %5.</translation>
    </message>
    <message>
        <source>Better than random picks would do by chance: %1</source>
        <translation>Besser, als zufällig gewählte Zahlen es durch Zufall schaffen würden: %1</translation>
    </message>
    <message>
        <source>No better than random picks (%1)</source>
        <translation>Nicht besser als zufällig gewählte Zahlen (%1)</translation>
    </message>
</context>
<context>
    <name>ArchiveLock</name>
    <message>
        <source>Another copy of Sortivo is changing the archive: nothing was changed. Try again when it has finished.</source>
        <translation>Eine andere Sortivo-Instanz ändert gerade das Archiv: Es wurde nichts geändert. Versuchen Sie es erneut, wenn sie fertig ist.</translation>
    </message>
    <message>
        <source>Cannot create %1: the archive&apos;s folder cannot be written. Nothing was changed.</source>
        <translation>%1 kann nicht angelegt werden: In den Ordner des Archivs kann nicht geschrieben werden. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Cannot create %1: %2: nothing was changed.</source>
        <translation>%1 kann nicht angelegt werden: %2: Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Cannot create %1: nothing was changed.</source>
        <translation>%1 kann nicht angelegt werden: Es wurde nichts geändert.</translation>
    </message>
</context>
<context>
    <name>ArchiveState</name>
    <message>
        <source>The archive holds more than %1 draws and cannot be read.</source>
        <translation>Das Archiv enthält mehr als %1 Ziehungen und kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Check the period: draws from 1 to %1</source>
        <translation>Zeitraum prüfen: Ziehungen von 1 bis %1</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>%1 instead of %2</source>
        <extracomment>%1: the file&apos;s main numbers that the other draw lacks, %2: the other draw&apos;s</extracomment>
        <translation>%1 statt %2</translation>
    </message>
    <message>
        <source>Euronumbers %1 instead of %2</source>
        <translation>Eurozahlen %1 statt %2</translation>
    </message>
    <message>
        <source>Euronumber %1 instead of %2</source>
        <translation>Eurozahl %1 statt %2</translation>
    </message>
    <message>
        <source>line %1 of the file gives other numbers for %2</source>
        <translation>Zeile %1 der Datei nennt andere Zahlen für den %2</translation>
    </message>
    <message>
        <source>the archive has %1</source>
        <translation>das Archiv hat %1</translation>
    </message>
    <message>
        <source>Separator: %1, header row</source>
        <translation>Trennzeichen: %1, Kopfzeile</translation>
    </message>
    <message>
        <source>Separator: %1</source>
        <translation>Trennzeichen: %1</translation>
    </message>
    <message>
        <source>Columns: %1</source>
        <translation>Spalten: %1</translation>
    </message>
    <message>
        <source>Dates read as %1</source>
        <extracomment>%1: day/month/year or month/day/year</extracomment>
        <translation>Daten gelesen als %1</translation>
    </message>
    <message>
        <source>Dates read as %1: %2 dates read either way, %3 only this way, newest first</source>
        <translation>Daten gelesen als %1: %2 Daten in beiden Weisen lesbar, %3 nur so, neueste zuerst</translation>
    </message>
    <message>
        <source>Dates read as %1: %2 dates read either way, %3 only this way</source>
        <translation>Daten gelesen als %1: %2 Daten in beiden Weisen lesbar, %3 nur so</translation>
    </message>
    <message>
        <source>Dates read as %1: %2 dates read either way, none only one way, newest first</source>
        <translation>Daten gelesen als %1: %2 Daten in beiden Weisen lesbar, keines nur in einer, neueste zuerst</translation>
    </message>
    <message>
        <source>Dates read as %1: %2 dates read either way, none only one way</source>
        <translation>Daten gelesen als %1: %2 Daten in beiden Weisen lesbar, keines nur in einer</translation>
    </message>
    <message>
        <source>Dates read as %1, newest first</source>
        <translation>Daten gelesen als %1, neueste zuerst</translation>
    </message>
    <message>
        <source>New draws: %1</source>
        <translation>Neue Ziehungen: %1</translation>
    </message>
    <message>
        <source>Already present: %1</source>
        <translation>Bereits vorhanden: %1</translation>
    </message>
    <message>
        <source>Repeated in the file: %1</source>
        <translation>In der Datei wiederholt: %1</translation>
    </message>
    <message>
        <source>Conflicts: %1</source>
        <translation>Konflikte: %1</translation>
    </message>
    <message>
        <source>Rejected: %1</source>
        <translation>Abgelehnt: %1</translation>
    </message>
    <message>
        <source>Nothing imported: the archive would hold %1 draws, more than the %2 it can hold.</source>
        <translation>Nichts importiert: Das Archiv enthielte %1 Ziehungen, mehr als die %2, die es fassen kann.</translation>
    </message>
    <message>
        <source>Conflict, line %1: %2 - %3</source>
        <extracomment>%1: line number, %2: the row as the file has it, %3: why</extracomment>
        <translation>Konflikt, Zeile %1: %2 - %3</translation>
    </message>
    <message>
        <source>Rejected, line %1: %2 - %3</source>
        <translation>Abgelehnt, Zeile %1: %2 - %3</translation>
    </message>
</context>
<context>
    <name>RecordFile</name>
    <message>
        <source>File not found: %1</source>
        <translation>Datei nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>File not open: %1</source>
        <translation>Datei nicht geöffnet: %1</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>%1 is read-only: it can be viewed but not changed.</source>
        <translation>%1 ist schreibgeschützt: Die Datei kann angesehen, aber nicht geändert werden.</translation>
    </message>
    <message>
        <source>Cannot read the size of %1: %2</source>
        <translation>Die Größe von %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Seek error: record %1 is outside %2</source>
        <translation>Positionierungsfehler: Datensatz %1 liegt außerhalb von %2</translation>
    </message>
    <message>
        <source>Read error in %1: %2</source>
        <translation>Lesefehler in %1: %2</translation>
    </message>
    <message>
        <source>Read beyond end of file: %1</source>
        <translation>Lesen über das Dateiende hinaus: %1</translation>
    </message>
    <message>
        <source>Disk write error in %1: %2</source>
        <translation>Schreibfehler auf dem Datenträger in %1: %2</translation>
    </message>
</context>
<context>
    <name>ResultsFile</name>
    <message>
        <source>&quot;%1&quot; is not a real date (read as %2)</source>
        <extracomment>%1: the date as the file writes it; %2: day/month/year or month/day/year</extracomment>
        <translation>„%1“ ist kein existierendes Datum (gelesen als %2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a real date</source>
        <translation>„%1“ ist kein existierendes Datum</translation>
    </message>
    <message>
        <source>main number %1 is outside %2-%3</source>
        <translation>Hauptzahl %1 liegt außerhalb von %2-%3</translation>
    </message>
    <message>
        <source>main number %1 appears twice</source>
        <translation>Hauptzahl %1 kommt zweimal vor</translation>
    </message>
    <message>
        <source>Euronumber %1 is outside %2-%3</source>
        <translation>Eurozahl %1 liegt außerhalb von %2-%3</translation>
    </message>
    <message>
        <source>Euronumber %1 appears twice</source>
        <translation>Eurozahl %1 kommt zweimal vor</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>semicolon</source>
        <translation>Semikolon</translation>
    </message>
    <message>
        <source>comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>spaces</source>
        <translation>Leerzeichen</translation>
    </message>
    <message>
        <source>day/month/year</source>
        <translation>Tag/Monat/Jahr</translation>
    </message>
    <message>
        <source>month/day/year</source>
        <translation>Monat/Tag/Jahr</translation>
    </message>
    <message>
        <source>… and %1 more rows left out</source>
        <translation>… und %1 weitere Zeilen ausgelassen</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>No column of dates followed by five main numbers and two Euronumbers was found in the file.</source>
        <translation>In der Datei wurde keine Datumsspalte gefunden, auf die fünf Hauptzahlen und zwei Eurozahlen folgen.</translation>
    </message>
    <message>
        <source>year %1 is outside %2-%3</source>
        <translation>Jahr %1 liegt außerhalb von %2-%3</translation>
    </message>
    <message>
        <source>Most rows of the file are not draws: %1 of %2 rows were rejected, so nothing is imported.</source>
        <translation>Die meisten Zeilen der Datei sind keine Ziehungen: %1 von %2 Zeilen wurden abgelehnt, daher wird nichts importiert.</translation>
    </message>
    <message>
        <source>Columns: %1</source>
        <translation>Spalten: %1</translation>
    </message>
    <message>
        <source>line %1: %2 - %3</source>
        <translation>Zeile %1: %2 - %3</translation>
    </message>
</context>
<context>
    <name>ResultsLayout</name>
    <message>
        <source>column %1</source>
        <extracomment>%1: a column&apos;s number, or a list of them (&quot;2, 3, 4&quot;)</extracomment>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>columns %1</source>
        <translation>Spalten %1</translation>
    </message>
    <message>
        <source>date: column %1; main numbers: %2; Euronumbers: %3</source>
        <translation>Datum: Spalte %1; Hauptzahlen: %2; Eurozahlen: %3</translation>
    </message>
    <message>
        <source>line %1, column %2: %3 is not a date</source>
        <translation>Zeile %1, Spalte %2: %3 ist kein Datum</translation>
    </message>
    <message>
        <source>line %1, column %2: %3 is not a number</source>
        <translation>Zeile %1, Spalte %2: %3 ist keine Zahl</translation>
    </message>
    <message>
        <source>line %1: %2 numbers after the date in column %3, %4 needed</source>
        <translation>Zeile %1: %2 Zahlen nach dem Datum in Spalte %3, %4 nötig</translation>
    </message>
</context>
<context>
    <name>ResultsRows</name>
    <message>
        <source>numbers missing (column %1)</source>
        <extracomment>%1: a column&apos;s number</extracomment>
        <translation>Zahlen fehlen (Spalte %1)</translation>
    </message>
    <message>
        <source>main number missing (column %1)</source>
        <translation>Hauptzahl fehlt (Spalte %1)</translation>
    </message>
    <message>
        <source>main numbers missing (column %1)</source>
        <translation>Hauptzahlen fehlen (Spalte %1)</translation>
    </message>
    <message>
        <source>Euronumber missing (column %1)</source>
        <translation>Eurozahl fehlt (Spalte %1)</translation>
    </message>
    <message>
        <source>Euronumbers missing (column %1)</source>
        <translation>Eurozahlen fehlen (Spalte %1)</translation>
    </message>
    <message>
        <source>%1 numbers expected in column %2, found %3</source>
        <translation>%1 Zahlen in Spalte %2 erwartet, gefunden %3</translation>
    </message>
    <message>
        <source>%1 main numbers expected in column %2, found %3</source>
        <translation>%1 Hauptzahlen in Spalte %2 erwartet, gefunden %3</translation>
    </message>
    <message>
        <source>%1 Euronumbers expected in column %2, found %3</source>
        <translation>%1 Eurozahlen in Spalte %2 erwartet, gefunden %3</translation>
    </message>
    <message>
        <source>no date (column %1)</source>
        <translation>kein Datum (Spalte %1)</translation>
    </message>
    <message>
        <source>%1 is not a date</source>
        <extracomment>%1: the field as the file has it, in quotes</extracomment>
        <translation>%1 ist kein Datum</translation>
    </message>
    <message>
        <source>main number %1 is not a whole number</source>
        <translation>Hauptzahl %1 ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>Euronumber %1 is not a whole number</source>
        <translation>Eurozahl %1 ist keine ganze Zahl</translation>
    </message>
</context>
<context>
    <name>TicketFile</name>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>„%1“ ist keine Zahl</translation>
    </message>
    <message>
        <source>main number %1 is outside %2-%3</source>
        <translation>Hauptzahl %1 liegt außerhalb von %2-%3</translation>
    </message>
    <message>
        <source>Euronumber %1 is outside %2-%3</source>
        <translation>Eurozahl %1 liegt außerhalb von %2-%3</translation>
    </message>
    <message>
        <source>main number %1 appears twice</source>
        <translation>Hauptzahl %1 kommt zweimal vor</translation>
    </message>
    <message>
        <source>Euronumber %1 appears twice</source>
        <translation>Eurozahl %1 kommt zweimal vor</translation>
    </message>
    <message>
        <source>more than one + in the row</source>
        <translation>mehr als ein + in der Tippreihe</translation>
    </message>
    <message>
        <source>%1 main numbers: a row has 5, a system row 6 to 10</source>
        <translation>%1 Hauptzahlen: eine Tippreihe hat 5, eine Systemreihe 6 bis 10</translation>
    </message>
    <message>
        <source>%1 Euronumbers: a row has 2, a system row 3 to 5</source>
        <translation>%1 Eurozahlen: eine Tippreihe hat 2, eine Systemreihe 3 bis 5</translation>
    </message>
    <message>
        <source>%1 numbers: a row has 5 main numbers and 2 Euronumbers; a system row puts a + before its Euronumbers</source>
        <translation>%1 Zahlen: eine Tippreihe hat 5 Hauptzahlen und 2 Eurozahlen; eine Systemreihe setzt ein + vor ihre Eurozahlen</translation>
    </message>
    <message>
        <source>the line is no UTF-8 text</source>
        <translation>die Zeile ist kein UTF-8-Text</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>sie ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is larger than %1 MB, the most a rows file may hold</source>
        <translation>sie ist größer als %1 MB, das Höchstmaß für eine Tippreihen-Datei</translation>
    </message>
    <message>
        <source>it holds a NUL byte: it is no text file</source>
        <translation>sie enthält ein NUL-Byte: sie ist keine Textdatei</translation>
    </message>
    <message>
        <source>it has more than %1 lines, the most a rows file may have</source>
        <translation>sie hat mehr als %1 Zeilen, das Höchstmaß für eine Tippreihen-Datei</translation>
    </message>
    <message>
        <source>%1 was changed meanwhile (by an undo or another copy of Sortivo)</source>
        <translation>%1 wurde inzwischen geändert (durch ein Rückgängigmachen oder eine andere Sortivo-Instanz)</translation>
    </message>
    <message>
        <source>the rows could not be kept as a version: %1</source>
        <translation>die Tippreihen konnten nicht als Version aufbewahrt werden: %1</translation>
    </message>
</context>
<context>
    <name>Versions</name>
    <message>
        <source>the history cannot be written: %1</source>
        <translation>der Verlauf kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>the history %1 cannot be opened: %2</source>
        <translation>der Verlauf %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>the history %1 cannot be used: %2</source>
        <translation>der Verlauf %1 kann nicht verwendet werden: %2</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>%1 is too large to keep in the history (%2 bytes, at most %3): nothing was changed</source>
        <translation>%1 ist zu groß für den Verlauf (%2 Bytes, höchstens %3): es wurde nichts geändert</translation>
    </message>
    <message>
        <source>cannot read %1 to keep it: %2</source>
        <translation>%1 kann zum Aufbewahren nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 is too large to keep in the history: nothing was changed</source>
        <translation>%1 ist zu groß für den Verlauf: es wurde nichts geändert</translation>
    </message>
    <message>
        <source>The history %1 cannot be read: %2</source>
        <translation>Der Verlauf %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>version %1 does not exist</source>
        <translation>Version %1 existiert nicht</translation>
    </message>
    <message>
        <source>version %1 is damaged: its bytes do not match their checksum</source>
        <translation>Version %1 ist beschädigt: Die Bytes passen nicht zur Prüfsumme</translation>
    </message>
    <message>
        <source>version %1 is damaged: it is larger than the history keeps</source>
        <translation>Version %1 ist beschädigt: Sie ist größer, als der Verlauf aufbewahrt</translation>
    </message>
    <message>
        <source>version %1 is damaged: it is no archive of whole, possible draws (%2 bytes)</source>
        <translation>Version %1 ist beschädigt: Sie ist kein Archiv aus vollständigen, möglichen Ziehungen (%2 Bytes)</translation>
    </message>
    <message>
        <source>cannot remove %1</source>
        <translation>%1 kann nicht entfernt werden</translation>
    </message>
    <message>
        <source>%1 is read-only: it can be viewed but not changed</source>
        <translation>%1 ist schreibgeschützt: die Datei kann angesehen, aber nicht geändert werden</translation>
    </message>
    <message>
        <source>there is no change to undo</source>
        <translation>es gibt keine Änderung zum Rückgängigmachen</translation>
    </message>
    <message>
        <source>%1: it is left out.</source>
        <translation>%1: sie wird ausgelassen.</translation>
    </message>
</context>
<context>
    <name>DelayChartWindow</name>
    <message>
        <source>On each bar the delay and frequency for the relative  number </source>
        <translation>Auf jedem Balken Rückstand und Häufigkeit der jeweiligen Zahl </translation>
    </message>
    <message>
        <source>delay</source>
        <translation>Rückstand</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>Häufigkeit</translation>
    </message>
    <message>
        <source>NUMBERS</source>
        <translation>ZAHLEN</translation>
    </message>
    <message>
        <source>Delay and Frequency of Numbers</source>
        <translation>Rückstand und Häufigkeit</translation>
    </message>
    <message>
        <source>Change background color</source>
        <translation>Hintergrundfarbe ändern</translation>
    </message>
    <message>
        <source>Change order (Dly o Fqy)</source>
        <translation>Sortierung (Rst/Hfk)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Neu berechnen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>How to read graph</source>
        <translation>So lesen Sie das Diagramm</translation>
    </message>
    <message>
        <source>BLU = Delay</source>
        <translation>BLAU = Rückstand</translation>
    </message>
    <message>
        <source>RED = Frequency</source>
        <translation>ROT = Häufigkeit</translation>
    </message>
    <message>
        <source>Fair draw</source>
        <translation>Faire Ziehung</translation>
    </message>
    <message>
        <source>The dashed line: the frequency a fair draw expects over the period. Rest the pointer on a bar for what a fair draw gives beside it.</source>
        <translation>Die gestrichelte Linie: die Häufigkeit, die eine faire Ziehung im Zeitraum erwarten lässt. Halten Sie den Zeiger auf einen Balken, um daneben zu sehen, was eine faire Ziehung ergibt.</translation>
    </message>
    <message>
        <source>The chance is for the longest of all the delays, not for one number chosen in advance.</source>
        <translation>Die Chance gilt für den längsten aller Rückstände, nicht für eine vorab gewählte Zahl.</translation>
    </message>
    <message>
        <source>Statistics period</source>
        <translation>Zeitraum der Statistik</translation>
    </message>
    <message>
        <source>Complete archive</source>
        <translation>Gesamtes Archiv</translation>
    </message>
    <message>
        <source>Lavora sulle</source>
        <translation>Auswertung der</translation>
    </message>
    <message>
        <source>ultime </source>
        <translation>letzten </translation>
    </message>
    <message>
        <source>estrazioni</source>
        <translation>Ziehungen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Longest delay: %1 draws (%2). In a fair draw the longest of the %3 delays reaches %1 or more in %4 of periods this long.</source>
        <extracomment>%1 draws; %2 the numbers that have it (&quot;number 7&quot;, &quot;numbers 7, 12&quot;, &quot;9 numbers&quot;); %3 how many numbers the pool holds; %4 a chance</extracomment>
        <translation>Längster Rückstand: %1 Ziehungen (%2). Bei einer fairen Ziehung erreicht der längste der %3 Rückstände %1 oder mehr in %4 der Zeiträume dieser Länge.</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>Zahl %1</translation>
    </message>
    <message>
        <source>numbers %1</source>
        <translation>Zahlen %1</translation>
    </message>
    <message>
        <source>%1 numbers</source>
        <translation>%1 Zahlen</translation>
    </message>
    <message>
        <source>Fair draw: a delay of %1 or more has a chance of %2; %3 of the %4 numbers expected with it.</source>
        <extracomment>%1 a delay in draws, %2 a chance, %3 how many numbers a fair draw expects with it, of the %4 numbers</extracomment>
        <translation>Faire Ziehung: Ein Rückstand von %1 oder mehr hat eine Chance von %2; erwartet werden %3 der %4 Zahlen mit diesem Rückstand.</translation>
    </message>
    <message>
        <source> The longest of the %1 delays reaches %2 or more in %3 of periods this long.</source>
        <translation> Der längste der %1 Rückstände erreicht %2 oder mehr in %3 der Zeiträume dieser Länge.</translation>
    </message>
    <message>
        <source> Whatever its delay, %1</source>
        <extracomment>%1 the sentence that ends it, on the number&apos;s chance in the next draw</extracomment>
        <translation> Wie groß der Rückstand auch ist: %1</translation>
    </message>
    <message>
        <source>Fair draw: expected frequency %1, 95 % range %2 - %3</source>
        <extracomment>%1 the frequency a fair draw expects; %2 - %3 the range of 95 % of fair draws</extracomment>
        <translation>Faire Ziehung: erwartete Häufigkeit %1, 95-%-Bereich %2 - %3</translation>
    </message>
    <message>
        <source>Close Help</source>
        <translation>Hilfe schließen</translation>
    </message>
</context>
<context>
    <name>EmptyNote</name>
    <message>
        <source>The archive holds no draws yet</source>
        <translation>Das Archiv enthält noch keine Ziehungen</translation>
    </message>
    <message>
        <source>No draws in this period</source>
        <translation>Keine Ziehungen in diesem Zeitraum</translation>
    </message>
</context>
<context>
    <name>PatternPanel</name>
    <message>
        <source>From draw:</source>
        <translation>Von Ziehung:</translation>
    </message>
    <message>
        <source>Untill draw:</source>
        <translation>Bis Ziehung:</translation>
    </message>
    <message>
        <source>Untill last in archive</source>
        <translation>Bis zur letzten im Archiv</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Fair draw</source>
        <translation>Faire Ziehung</translation>
    </message>
    <message>
        <source>Fair draw: expected delay %1; a delay of %2 or more has a chance of %3. Whatever the delay, its chance of coming out in the next draw is still %4, as in every draw.</source>
        <extracomment>%1 the delay a fair draw expects, %2 a delay in draws, %3 and %4 chances</extracomment>
        <translation>Faire Ziehung: erwarteter Rückstand %1; ein Rückstand von %2 oder mehr hat eine Chance von %3. Wie groß der Rückstand auch ist, die Chance, in der nächsten Ziehung gezogen zu werden, bleibt %4, wie in jeder Ziehung.</translation>
    </message>
    <message>
        <source>Fair draw: expected frequency %1, 95 % range %2 - %3</source>
        <extracomment>%1 the frequency a fair draw expects; %2 - %3 the range of 95 % of fair draws</extracomment>
        <translation>Faire Ziehung: erwartete Häufigkeit %1, 95-%-Bereich %2 - %3</translation>
    </message>
</context>
<context>
    <name>TImport</name>
    <message>
        <source>%1 in conflict with other numbers for the same date (the archive keeps its own)</source>
        <translation>%1 im Widerspruch zu anderen Zahlen für dasselbe Datum (das Archiv behält seine eigenen)</translation>
    </message>
    <message>
        <source>%1 rejected (%2%3)</source>
        <extracomment>%1 how many rows; %2 the reasons, %3 &quot;; …&quot; when there are more</extracomment>
        <translation>%1 abgelehnt (%2%3)</translation>
    </message>
    <message>
        <source> %1 row was left out: %2.</source>
        <extracomment>%1 how many rows, %2 why</extracomment>
        <translation> %1 Zeile wurde ausgelassen: %2.</translation>
    </message>
    <message>
        <source> %1 rows were left out: %2.</source>
        <translation> %1 Zeilen wurden ausgelassen: %2.</translation>
    </message>
    <message>
        <source>rejected</source>
        <translation>abgelehnt</translation>
    </message>
    <message>
        <source>new</source>
        <translation>neu</translation>
    </message>
    <message>
        <source>already present</source>
        <translation>schon vorhanden</translation>
    </message>
    <message>
        <source>repeated in the file</source>
        <translation>in der Datei wiederholt</translation>
    </message>
    <message>
        <source>conflict</source>
        <translation>Widerspruch</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Row of the file</source>
        <translation>Zeile der Datei</translation>
    </message>
    <message>
        <source>Import</source>
        <extracomment>the heading over what the import does with each row</extracomment>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Grund</translation>
    </message>
    <message>
        <source>Import draws</source>
        <translation>Ziehungen importieren</translation>
    </message>
    <message>
        <source>New draws</source>
        <translation>Neue Ziehungen</translation>
    </message>
    <message>
        <source>Already present</source>
        <translation>Schon vorhanden</translation>
    </message>
    <message>
        <source>Conflicts</source>
        <translation>Widersprüche</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Abgelehnt</translation>
    </message>
    <message>
        <source>Rows of the file</source>
        <translation>Zeilen der Datei</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Replace the demo draws with these</source>
        <translation>Demo-Ziehungen hierdurch &amp;ersetzen</translation>
    </message>
    <message>
        <source>Archive update</source>
        <translation>Archiv aktualisieren</translation>
    </message>
    <message>
        <source>Add the new draws</source>
        <translation>Neue Ziehungen hinzufügen</translation>
    </message>
    <message>
        <source>The publisher&apos;s archive holds %1 draws, but not every draw of %2: it does not replace the archive. Its draws are merged in instead; the archive&apos;s own draws stay.</source>
        <translation>Das Archiv des Herausgebers enthält %1 Ziehungen, aber nicht jede Ziehung von %2: Es ersetzt das Archiv nicht. Seine Ziehungen werden stattdessen eingefügt; die eigenen Ziehungen des Archivs bleiben.</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Datei: %1</translation>
    </message>
    <message>
        <source>Rejected rows listed: the first %1, %2</source>
        <extracomment>%2 how many more were left out of the list</extracomment>
        <translation>Aufgeführte abgelehnte Zeilen: die ersten %1, %2</translation>
    </message>
    <message>
        <source>Draws the file gives more than once: %1 (counted once)</source>
        <translation>Ziehungen, die die Datei mehrfach enthält: %1 (einmal gezählt)</translation>
    </message>
    <message>
        <source>The archive holds %1 simulated demo draws, not real results: &quot;Replace the demo draws with these&quot; keeps only real draws.</source>
        <translation>Das Archiv enthält %1 simulierte Demo-Ziehungen, keine echten Ergebnisse: „Demo-Ziehungen hierdurch ersetzen“ behält nur echte Ziehungen.</translation>
    </message>
    <message>
        <source>Nothing can be imported: the archive would hold %1 draws, more than the %2 it can hold.</source>
        <translation>Nichts kann importiert werden: Das Archiv hätte %1 Ziehungen, mehr als die %2, die es fassen kann.</translation>
    </message>
    <message>
        <source>%1 is read-only: it can be viewed but not changed.</source>
        <translation>%1 ist schreibgeschützt: Es kann angesehen, aber nicht geändert werden.</translation>
    </message>
    <message>
        <source>The update adds %1 draws in date order to %2, which will then hold %3 draws. Conflicts and rejected rows are left out: the archive keeps its own draw of those dates.</source>
        <extracomment>%1 how many draws, %2 the archive file, %3 the draws it then holds</extracomment>
        <translation>Die Aktualisierung fügt %1 Ziehungen nach Datum geordnet in %2 ein, das dann %3 Ziehungen enthält. Widersprüche und abgelehnte Zeilen werden ausgelassen: Das Archiv behält seine eigene Ziehung dieser Daten.</translation>
    </message>
    <message>
        <source>Import adds %1 draws in date order to %2, which will then hold %3 draws. Conflicts and rejected rows are left out: the archive keeps its own draw of those dates.</source>
        <translation>Der Import fügt %1 Ziehungen nach Datum geordnet in %2 ein, das dann %3 Ziehungen enthält. Widersprüche und abgelehnte Zeilen werden ausgelassen: Das Archiv behält seine eigene Ziehung dieser Daten.</translation>
    </message>
    <message>
        <source>Nothing new to import: %1 stays as it is.</source>
        <translation>Nichts Neues zu importieren: %1 bleibt, wie es ist.</translation>
    </message>
    <message>
        <source>The archive changed since the preview: the counts are new. Press Import again to import.</source>
        <translation>Das Archiv hat sich seit der Vorschau geändert: Die Zahlen sind neu ermittelt. Drücken Sie erneut Importieren, um zu importieren.</translation>
    </message>
    <message>
        <source>Archive updated succesfully: 1 draw of the publisher added, the archive holds %1 draws.%2</source>
        <extracomment>%1 the draws the archive holds, %2 the sentence on the rows left out</extracomment>
        <translation>Archiv erfolgreich aktualisiert: 1 Ziehung des Herausgebers hinzugefügt, das Archiv enthält %1 Ziehungen.%2</translation>
    </message>
    <message>
        <source>Archive updated succesfully: %1 draws of the publisher added, the archive holds %2 draws.%3</source>
        <translation>Archiv erfolgreich aktualisiert: %1 Ziehungen des Herausgebers hinzugefügt, das Archiv enthält %2 Ziehungen.%3</translation>
    </message>
    <message>
        <source>Imported %1 draws: the archive holds %2 draws.%3</source>
        <translation>%1 Ziehungen importiert: Das Archiv enthält %2 Ziehungen.%3</translation>
    </message>
    <message>
        <source>The %1 demo draws were replaced: the archive holds %2 draws.</source>
        <translation>Die %1 Demo-Ziehungen wurden ersetzt: Das Archiv enthält %2 Ziehungen.</translation>
    </message>
</context>
<context>
    <name>TTickets</name>
    <message>
        <source>%1 (system)</source>
        <extracomment>%1 how many rows of 5 + 2 a system row plays</extracomment>
        <translation>%1 (System)</translation>
    </message>
    <message>
        <source>My tickets</source>
        <translation>Meine Spielscheine</translation>
    </message>
    <message>
        <source>Your rows</source>
        <translation>Ihre Tippreihen</translation>
    </message>
    <message>
        <source>One row a line: 5 main numbers + 2 Euronumbers, e.g. 5 12 20 30 40 + 3 7. A system row has 6 to 10 main numbers + 2 to 5 Euronumbers. Double-click a cell to change it. The rows are kept in %1 beside the archive.</source>
        <translation>Eine Tippreihe pro Zeile: 5 Hauptzahlen + 2 Eurozahlen, z. B. 5 12 20 30 40 + 3 7. Eine Systemreihe hat 6 bis 10 Hauptzahlen + 2 bis 5 Eurozahlen. Doppelklicken Sie auf eine Zelle, um sie zu ändern. Die Tippreihen stehen in %1 neben dem Archiv.</translation>
    </message>
    <message>
        <source>Why the row marked is no row</source>
        <translation>Warum die markierte Reihe keine Tippreihe ist</translation>
    </message>
    <message>
        <source>&amp;Add row</source>
        <translation>&amp;Neue Reihe</translation>
    </message>
    <message>
        <source>Add row</source>
        <translation>Tippreihe hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove row</source>
        <translation>Reihe &amp;löschen</translation>
    </message>
    <message>
        <source>Remove row</source>
        <translation>Tippreihe löschen</translation>
    </message>
    <message>
        <source>&amp;Import rows…</source>
        <translation>&amp;Importieren…</translation>
    </message>
    <message>
        <source>Import rows from a file</source>
        <translation>Tippreihen aus einer Datei importieren</translation>
    </message>
    <message>
        <source>E&amp;xport rows…</source>
        <translation>E&amp;xportieren…</translation>
    </message>
    <message>
        <source>Export rows to a file</source>
        <translation>Tippreihen in eine Datei exportieren</translation>
    </message>
    <message>
        <source>&amp;From</source>
        <translation>&amp;Von</translation>
    </message>
    <message>
        <source>&amp;to</source>
        <translation>&amp;bis</translation>
    </message>
    <message>
        <source>First draw date</source>
        <translation>Datum der ersten Ziehung</translation>
    </message>
    <message>
        <source>Last draw date</source>
        <translation>Datum der letzten Ziehung</translation>
    </message>
    <message>
        <source>last draw</source>
        <translation>letzte</translation>
    </message>
    <message>
        <source>&amp;Check my rows</source>
        <translation>Reihen &amp;prüfen</translation>
    </message>
    <message>
        <source>Check my rows</source>
        <translation>Meine Tippreihen prüfen</translation>
    </message>
    <message>
        <source>Show all res&amp;ults</source>
        <translation>&amp;Alle Ergebnisse</translation>
    </message>
    <message>
        <source>Show all results</source>
        <translation>Alle Ergebnisse zeigen</translation>
    </message>
    <message>
        <source>Draws checked</source>
        <translation>Geprüfte Ziehungen</translation>
    </message>
    <message>
        <source>Results by draw and row</source>
        <translation>Ergebnisse nach Ziehung und Tippreihe</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Reihe</translation>
    </message>
    <message>
        <source>Hits</source>
        <translation>Treffer</translation>
    </message>
    <message>
        <source>Numbers (drawn ones in [ ])</source>
        <translation>Zahlen (gezogene in [ ])</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Hits by category beside a fair draw</source>
        <translation>Treffer nach Gewinnklasse neben einer fairen Ziehung</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>Fair draw expects</source>
        <translation>Erwartet (fair)</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Urteil</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Print the result</source>
        <translation>Ergebnis drucken</translation>
    </message>
    <message>
        <source>&amp;Save as text…</source>
        <translation>Als &amp;Text speichern…</translation>
    </message>
    <message>
        <source>Save the result as text</source>
        <translation>Ergebnis als Text speichern</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Undo the last edit of the rows</source>
        <translation>Letzte Änderung der Tippreihen rückgängig machen</translation>
    </message>
    <message>
        <source>Undone: %1.</source>
        <extracomment>%1 the change undone, as the rows&apos; history names it</extracomment>
        <translation>Rückgängig gemacht: %1.</translation>
    </message>
    <message>
        <source>There is no edit of your rows to undo.</source>
        <translation>Es gibt keine Änderung Ihrer Tippreihen, die rückgängig gemacht werden kann.</translation>
    </message>
    <message>
        <source>Nothing was undone</source>
        <translation>Nichts wurde rückgängig gemacht</translation>
    </message>
    <message>
        <source>Your rows cannot be read from %1: %2. The file is left as it is; nothing here changes it.</source>
        <translation>Ihre Tippreihen können nicht aus %1 gelesen werden: %2. Die Datei bleibt, wie sie ist; hier wird nichts an ihr geändert.</translation>
    </message>
    <message>
        <source>Your rows were changed meanwhile (by an undo or another copy of Sortivo): they are shown as they are now. Make your change again.</source>
        <translation>Ihre Tippreihen wurden inzwischen geändert (durch ein Rückgängigmachen oder eine andere Sortivo-Instanz): Sie werden so gezeigt, wie sie jetzt sind. Nehmen Sie Ihre Änderung erneut vor.</translation>
    </message>
    <message>
        <source>Your rows were not saved: %1.</source>
        <translation>Ihre Tippreihen wurden nicht gespeichert: %1.</translation>
    </message>
    <message>
        <source>Row %1 (line %2 of %3) is no row: %4. The line stays as it is until you correct it.</source>
        <extracomment>%1 the grid&apos;s row, %2 the line of the rows file %3, %4 why</extracomment>
        <translation>Reihe %1 (Zeile %2 von %3) ist keine Tippreihe: %4. Die Zeile bleibt, wie sie ist, bis Sie sie korrigieren.</translation>
    </message>
    <message>
        <source>Row %1 is not saved: %2. Correct it, or remove it.</source>
        <translation>Reihe %1 ist nicht gespeichert: %2. Korrigieren oder löschen Sie sie.</translation>
    </message>
    <message>
        <source>it holds no numbers</source>
        <translation>sie enthält keine Zahlen</translation>
    </message>
    <message>
        <source>Choose the row to remove first.</source>
        <translation>Wählen Sie zuerst die Reihe, die gelöscht werden soll.</translation>
    </message>
    <message>
        <source>Import rows</source>
        <translation>Tippreihen importieren</translation>
    </message>
    <message>
        <source>Rows files (*.txt *.csv);;All files (*)</source>
        <translation>Tippreihen-Dateien (*.txt *.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Nothing imported from %1: %2.</source>
        <translation>Nichts aus %1 importiert: %2.</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>No row found in %1.%2</source>
        <extracomment>%1 the file, %2 the lines that are no rows, each on a line of its own</extracomment>
        <translation>Keine Tippreihe in %1 gefunden.%2</translation>
    </message>
    <message>
        <source>%1 rows imported from %2.</source>
        <translation>%1 Tippreihen aus %2 importiert.</translation>
    </message>
    <message>
        <source>
Left out, %1 lines that are no rows:
%2</source>
        <translation>
Ausgelassen: %1 Zeilen, die keine Tippreihen sind:
%2</translation>
    </message>
    <message>
        <source>Export rows</source>
        <translation>Tippreihen exportieren</translation>
    </message>
    <message>
        <source>Rows files (*.txt)</source>
        <translation>Tippreihen-Dateien (*.txt)</translation>
    </message>
    <message>
        <source>No draw in this period.</source>
        <translation>Keine Ziehung in diesem Zeitraum.</translation>
    </message>
    <message>
        <source>%1 draw from %2 to %3; %4 rows of yours, %5 rows of 5 + 2.</source>
        <extracomment>%1 how many draws, %2 and %3 their first and last date, %4 the player&apos;s rows, %5 the rows of 5 + 2 they play</extracomment>
        <translation>%1 Ziehung vom %2 bis %3; %4 eigene Tippreihen, %5 Reihen zu 5 + 2.</translation>
    </message>
    <message>
        <source>%1 draws from %2 to %3; %4 rows of yours, %5 rows of 5 + 2.</source>
        <translation>%1 Ziehungen vom %2 bis %3; %4 eigene Tippreihen, %5 Reihen zu 5 + 2.</translation>
    </message>
    <message>
        <source> The list shows the first %1 of %2 results.</source>
        <translation> Die Liste zeigt die ersten %1 von %2 Ergebnissen.</translation>
    </message>
    <message>
        <source> No result of 2+0, 1+2 or better.</source>
        <translation> Kein Ergebnis von 2+0, 1+2 oder besser.</translation>
    </message>
    <message>
        <source>%1  row %2  %3  %4  %5</source>
        <extracomment>a line of the printed result: date, row, hits, numbers, label</extracomment>
        <translation>%1  Reihe %2  %3  %4  %5</translation>
    </message>
    <message>
        <source>Save the result</source>
        <translation>Ergebnis speichern</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
</context>
<context>
    <name>TVersions</name>
    <message>
        <source>Earlier versions of the archive</source>
        <translation>Frühere Versionen des Archivs</translation>
    </message>
    <message>
        <source>Versions of the archive</source>
        <translation>Versionen des Archivs</translation>
    </message>
    <message>
        <source>Kept at</source>
        <translation>Aufbewahrt am</translation>
    </message>
    <message>
        <source>Kept before this change</source>
        <translation>Aufbewahrt vor dieser Änderung</translation>
    </message>
    <message>
        <source>Draws</source>
        <translation>Ziehungen</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>No earlier version of the archive is kept yet: one is kept before every change.</source>
        <translation>Es gibt noch keine frühere Version des Archivs: Vor jeder Änderung wird eine aufbewahrt.</translation>
    </message>
    <message>
        <source>Each row is the archive as it was just before the change it names. Restoring one is a change too, and can be undone.</source>
        <translation>Jede Zeile ist das Archiv, wie es unmittelbar vor der genannten Änderung war. Auch das Wiederherstellen ist eine Änderung und kann rückgängig gemacht werden.</translation>
    </message>
</context>
<context>
    <name>TicketModel</name>
    <message>
        <source>no row</source>
        <translation>keine Reihe</translation>
    </message>
    <message>
        <source>not saved</source>
        <translation>nicht gespeichert</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Reihen</translation>
    </message>
</context>
<context>
    <name>Tconsecutivi</name>
    <message>
        <source>Consecutive numbers. Delay of duet drawn in the  quintet   (the first 5 numbers drawn in the game)</source>
        <translation>Aufeinanderfolgende Zahlen. Rückstand der Zweier unter den 5 gezogenen Hauptzahlen</translation>
    </message>
    <message>
        <source>Examine goups of consecutive numbers (groups of 2..3..4..until 9 numbers)</source>
        <translation>Gruppen aufeinanderfolgender Zahlen untersuchen (Gruppen von 2..3..4..bis 9 Zahlen)</translation>
    </message>
    <message>
        <source>The graph  shows the dealy of DUET in consecutive groups..most delayed groups  could be favourite because must equilibrate  in time</source>
        <translation>Das Diagramm zeigt den Rückstand der ZWEIER in den Gruppen aufeinanderfolgender Zahlen... die Gruppen mit dem größten Rückstand könnten im Vorteil sein, weil sie sich mit der Zeit ausgleichen müssen</translation>
    </message>
    <message>
        <source>Number on the left of the graph means the  FIRST NUMBER OF THE GROUP.</source>
        <translation>Die Zahl links im Diagramm ist die ERSTE ZAHL DER GRUPPE.</translation>
    </message>
    <message>
        <source>For example if checked group is 5,  then grroups are: 1,2,3,4,5 then 2,3,4,5,6 then 3,4,5,6,7 and so on until group 46, 47, 48, 49, 50  </source>
        <translation>Ist zum Beispiel die Gruppengröße 5, so sind die Gruppen: 1,2,3,4,5, dann 2,3,4,5,6, dann 3,4,5,6,7 und so weiter bis zur Gruppe 46, 47, 48, 49, 50  </translation>
    </message>
    <message>
        <source>Select the amount of numbers for each group of consecutive</source>
        <translation>Wie viele Zahlen hat jede Gruppe aufeinanderfolgender Zahlen?</translation>
    </message>
    <message>
        <source>%1 num</source>
        <extracomment>%1 is how many consecutive numbers a group has (2 to 9).</extracomment>
        <translation>%1 Zahlen</translation>
    </message>
    <message>
        <source>The delay of duet in the consecutive groups of numbers </source>
        <translation>Der Rückstand der Zweier in den Gruppen aufeinanderfolgender Zahlen </translation>
    </message>
    <message>
        <source>Delay of duet in the consecutive groups</source>
        <translation>Rückstand der Zweier in den Gruppen aufeinanderfolgender Zahlen</translation>
    </message>
    <message>
        <source>delay</source>
        <translation>Rückstand</translation>
    </message>
    <message>
        <source>Block 1 - 15</source>
        <translation>Block 1 - 15</translation>
    </message>
    <message>
        <source>Block 16 - 30</source>
        <translation>Block 16 - 30</translation>
    </message>
    <message>
        <source>Block 31 - 50</source>
        <translation>Block 31 - 50</translation>
    </message>
    <message>
        <source>Number on the left</source>
        <translation>Die Zahl links</translation>
    </message>
    <message>
        <source>of the graph means</source>
        <translation>im Diagramm ist</translation>
    </message>
    <message>
        <source>the first number of the group</source>
        <translation>die erste Zahl der Gruppe</translation>
    </message>
    <message>
        <source>Each bar shows</source>
        <translation>Jeder Balken zeigt</translation>
    </message>
    <message>
        <source>the delay of DUET</source>
        <translation>den Rückstand der ZWEIER</translation>
    </message>
    <message>
        <source>in that group</source>
        <translation>in dieser Gruppe</translation>
    </message>
    <message>
        <source>Set period for calculation</source>
        <translation>Zeitraum der Berechnung</translation>
    </message>
    <message>
        <source>Note: Calculation is based on the first 5 numbers drawn in the game</source>
        <translation>Hinweis: Die Berechnung beruht auf den 5 gezogenen Hauptzahlen</translation>
    </message>
    <message>
        <source>This stat could give some indication about groups of consecutive numbers to play, all consecutive draws must equilibrate in time</source>
        <translation>Diese Statistik kann Hinweise auf zu spielende Gruppen aufeinanderfolgender Zahlen geben: mit der Zeit müssen sich alle ausgleichen</translation>
    </message>
</context>
<context>
    <name>Tdistanze</name>
    <message>
        <source>Examine most delayed distances to find the best numbers to play</source>
        <translation>Die Abstände mit dem größten Rückstand untersuchen, um die besten Zahlen zu finden</translation>
    </message>
    <message>
        <source>Here we examine duets at all ciclometric distances (examining the stats of the first 5 numbers out of 50 in the draw)</source>
        <translation>Hier werden die Zweier bei allen zyklometrischen Abständen untersucht (anhand der 5 Hauptzahlen aus 50 jeder Ziehung)</translation>
    </message>
    <message>
        <source>Check delay and frequency at a ciclometric distance... from distance 2 to distance 25.</source>
        <translation>Rückstand und Häufigkeit bei einem zyklometrischen Abstand prüfen... vom Abstand 2 bis zum Abstand 25.</translation>
    </message>
    <message>
        <source>Ciclometric distance is calulated doing bigger number less the smallest one , if resul is over 25  then we do  50 less the diffence between the two </source>
        <translation>Der zyklometrische Abstand ist die größere Zahl minus die kleinere; ist das Ergebnis größer als 25, nimmt man 50 minus die Differenz der beiden </translation>
    </message>
    <message>
        <source>Maximum distance can be 25, minum distance is 2.    All possible combnation of duet in 50 numbers are examinated.</source>
        <translation>Der größte Abstand ist 25, der kleinste 2. Untersucht werden alle möglichen Zweier aus 50 Zahlen.</translation>
    </message>
    <message>
        <source>Delay and Frequency of Duet  at the ciclometric distance indicated (from dist. 2 untill 25)</source>
        <translation>Rückstand und Häufigkeit der Zweier beim angegebenen zyklometrischen Abstand (Abst. 2 bis 25)</translation>
    </message>
    <message>
        <source>Delay and frequency of duets by distance</source>
        <translation>Rückstand und Häufigkeit der Zweier nach Abstand</translation>
    </message>
    <message>
        <source>delay</source>
        <translation>Rückstand</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>Häufigkeit</translation>
    </message>
    <message>
        <source>Group Distance 2 - 12</source>
        <translation>Abstände 2 - 12</translation>
    </message>
    <message>
        <source>Group Distance 16 - 25</source>
        <translation>Abstände 16 - 25</translation>
    </message>
    <message>
        <source>On the left of graph</source>
        <translation>Links im Diagramm</translation>
    </message>
    <message>
        <source>the DISTANCE</source>
        <translation>der ABSTAND</translation>
    </message>
    <message>
        <source>On the right in graph</source>
        <translation>Rechts im Diagramm</translation>
    </message>
    <message>
        <source>BLU = DELAY</source>
        <translation>BLAU = RÜCKSTAND</translation>
    </message>
    <message>
        <source>RED = FREQUENCY</source>
        <translation>ROT = HÄUFIGKEIT</translation>
    </message>
    <message>
        <source>of Duet with that distance</source>
        <translation>der Zweier mit diesem Abstand</translation>
    </message>
    <message>
        <source>into the period</source>
        <translation>im Zeitraum</translation>
    </message>
    <message>
        <source>Set limits for calculation</source>
        <translation>Grenzen der Berechnung</translation>
    </message>
    <message>
        <source>Show delay only</source>
        <translation>Nur Rückstand</translation>
    </message>
    <message>
        <source>This statistic could result difficult to comprehend... no problem, come to our site and watch examples </source>
        <translation>Diese Statistik ist vielleicht schwer zu verstehen... kein Problem, besuchen Sie unsere Website und sehen Sie sich Beispiele an </translation>
    </message>
    <message>
        <source>What is ciclometry ? Visit oyr site for topic</source>
        <translation>Was ist Zyklometrie? Mehr dazu auf unserer Website</translation>
    </message>
</context>
<context>
    <name>Tinfo</name>
    <message>
        <source>Informations, EULA</source>
        <translation>Informationen, Lizenz</translation>
    </message>
    <message>
        <source>Statistics of the draws of the Vintara lottery: five main numbers out of 1-50 and two Euronumbers out of 1-8.

Sortivo keeps the past draws in one archive, shows them one at a time and computes delays and frequencies of the numbers and of the Euronumbers, the analytic sheet of single numbers and duets, the search for a group of numbers, consecutive numbers, distances, and the wizard that proposes two rows to play and checks them against the draws that followed.</source>
        <translation>Statistiken der Ziehungen der Lotterie Vintara: fünf Hauptzahlen aus 1-50 und zwei Eurozahlen aus 1-8.

Sortivo bewahrt die vergangenen Ziehungen in einem Archiv auf, zeigt sie einzeln an und berechnet Rückstände und Häufigkeiten der Zahlen und der Eurozahlen, die Rückstandstabelle der Einzelzahlen und Zweier, die Suche nach einer Zahlengruppe, aufeinanderfolgende Zahlen, Abstände und den Assistenten, der zwei Tippreihen vorschlägt und sie mit den folgenden Ziehungen vergleicht.</translation>
    </message>
    <message>
        <source>Sortivo is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version.
This program is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the file COPYING for the full licence text.</source>
        <translation>Sortivo ist freie Software: Sie können es unter den Bedingungen der GNU General Public License, wie von der Free Software Foundation veröffentlicht, weitergeben und/oder verändern, entweder gemäß Version 3 der Lizenz oder (nach Ihrer Wahl) jeder späteren Version.
Dieses Programm wird in der Hoffnung verbreitet, dass es nützlich ist, aber OHNE JEDE GEWÄHRLEISTUNG; sogar ohne die implizite Gewährleistung der MARKTREIFE oder der EIGNUNG FÜR EINEN BESTIMMTEN ZWECK. Den vollständigen Lizenztext enthält die Datei COPYING.</translation>
    </message>
    <message>
        <source>This program only shows statistics of past draws. Every draw is random: no statistic can tell the numbers of the next draw, and the program gives no guarantee of winning. Play responsibly.</source>
        <translation>Dieses Programm zeigt nur Statistiken vergangener Ziehungen. Jede Ziehung ist zufällig: Keine Statistik kann die Zahlen der nächsten Ziehung vorhersagen, und das Programm gibt keine Gewinngarantie. Spielen Sie verantwortungsvoll.</translation>
    </message>
    <message>
        <source>Other programs</source>
        <translation>Weitere Programme</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Archive: %1
Draws in the archive: %2</source>
        <translation>Archiv: %1
Ziehungen im Archiv: %2</translation>
    </message>
    <message>
        <source>
%1 of them are the demo&apos;s simulated draws, not real results.</source>
        <translation>
%1 davon sind simulierte Ziehungen der Demo, keine echten Ergebnisse.</translation>
    </message>
</context>
<context>
    <name>Tmigliori</name>
    <message>
        <source>What to play ..let the wizard help you</source>
        <translation>Was spielen? Lassen Sie sich vom Assistenten helfen</translation>
    </message>
    <message>
        <source>The Wizard !</source>
        <translation>Der Assistent !</translation>
    </message>
    <message>
        <source>Balance delay and frequency of  numbers  to obtain your 5 numbers to play</source>
        <translation>Rückstand und Häufigkeit gewichten, um Ihre 5 Zahlen zum Spielen zu erhalten</translation>
    </message>
    <message>
        <source>Each calculation find 2 rows of 5 numbers</source>
        <translation>Jede Berechnung findet 2 Tippreihen mit 5 Zahlen</translation>
    </message>
    <message>
        <source>Automatic function  evaluates situation of delays and frequency based on your BALANCE CHOICE
to calculate  best 5 numbers to play. 
Of course there is not warranty of winning, anyway statistic indication could help you to play</source>
        <extracomment>Three lines, each a label of its own: keep the two line breaks.</extracomment>
        <translation>Die Automatik bewertet Rückstände und Häufigkeiten nach Ihrer GEWICHTUNG,
um die besten 5 Zahlen zum Spielen zu berechnen. 
Eine Gewinngarantie gibt es natürlich nicht, doch der statistische Hinweis kann Ihnen beim Spielen helfen</translation>
    </message>
    <message>
        <source>First row of 5 nums --&gt;</source>
        <translation>Erste Tippreihe --&gt;</translation>
    </message>
    <message>
        <source>Second row of 5 num--&gt;</source>
        <translation>Zweite Tippreihe--&gt;</translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation>Assistent</translation>
    </message>
    <message>
        <source>Calculation done until draw of: </source>
        <translation>Berechnet bis zur Ziehung vom: </translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>The calculation draw one draw back.</extracomment>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Ahead</source>
        <translation>Vor</translation>
    </message>
    <message>
        <source>Last</source>
        <extracomment>The calculation draw becomes the archive&apos;s last draw.</extracomment>
        <translation>Letzte</translation>
    </message>
    <message>
        <source>Balancing Delay and Frequency</source>
        <translation>Gewichtung Rückstand und Häufigkeit</translation>
    </message>
    <message>
        <source>Balance: even</source>
        <extracomment>The accessible name of the middle position of the balance scale.</extracomment>
        <translation>Gewichtung: ausgeglichen</translation>
    </message>
    <message>
        <source>Balance: %1 toward delay</source>
        <extracomment>%1 is the step of the scale, 1 to 3.</extracomment>
        <translation>Gewichtung: %1 zum Rückstand</translation>
    </message>
    <message>
        <source>Balance: %1 toward frequency</source>
        <extracomment>%1 is the step of the scale, 1 to 3.</extracomment>
        <translation>Gewichtung: %1 zur Häufigkeit</translation>
    </message>
    <message>
        <source>+ more delay</source>
        <translation>+ mehr Rückstand</translation>
    </message>
    <message>
        <source>+ more frequency</source>
        <translation>+ mehr Häufigkeit</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>You can move backward and ahead in draws
recalculate and then check results</source>
        <translation>In den Ziehungen vor- und zurückgehen,
neu berechnen, dann Ergebnisse prüfen</translation>
    </message>
    <message>
        <source>Check result</source>
        <translation>Ergebnis prüfen</translation>
    </message>
    <message>
        <source>Check first quintet</source>
        <translation>Erste Tippreihe prüfen</translation>
    </message>
    <message>
        <source>Check second quintet</source>
        <translation>Zweite Tippreihe prüfen</translation>
    </message>
    <message>
        <source>Check both quintet</source>
        <translation>Beide Tippreihen prüfen</translation>
    </message>
    <message>
        <source>Go !</source>
        <translation>Los !</translation>
    </message>
    <message>
        <source>Here below you see caught numbers in RED </source>
        <translation>Unten in ROT: die getroffenen Zahlen </translation>
    </message>
    <message>
        <source>As you clic GO, check starts at the calculation date</source>
        <translation>Mit LOS beginnt die Prüfung am Datum der Berechnung</translation>
    </message>
    <message>
        <source>Go ahead to check calculated numbers in more draws</source>
        <translation>Vor: berechnete Zahlen in weiteren Ziehungen prüfen</translation>
    </message>
    <message>
        <source>&lt;--- Back</source>
        <translation>&lt;--- Zurück</translation>
    </message>
    <message>
        <source>Ahead ---&gt;</source>
        <translation>Vor ---&gt;</translation>
    </message>
    <message>
        <source>Test on past draws</source>
        <translation>Test an früheren Ziehungen</translation>
    </message>
    <message>
        <source>From draw:</source>
        <translation>Ab Ziehung:</translation>
    </message>
    <message>
        <source>p is the chance that random picks of ten numbers catch this many or more in as many draws. Below 0.05 the rows did better than chance would; otherwise they did not.</source>
        <translation>p ist die Chance, dass zehn zufällig gewählte Zahlen in ebenso vielen Ziehungen ebenso viele oder mehr Treffer erzielen. Unter 0,05 waren die Tippreihen besser als der Zufall, sonst nicht.</translation>
    </message>
    <message>
        <source>Hits of the rows against a fair draw</source>
        <translation>Treffer der Tippreihen gegenüber einer fairen Ziehung</translation>
    </message>
    <message>
        <source>Hits</source>
        <extracomment>Column heading: how many of a row&apos;s numbers a draw caught (0 to 5).</extracomment>
        <translation>Treffer</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Reihen</translation>
    </message>
    <message>
        <source>Fair draw</source>
        <extracomment>Column heading: how many rows a fair draw expects with that many hits; the column is narrow.</extracomment>
        <translation>Erwartet</translation>
    </message>
    <message>
        <source>Each balancing position give you two rows to play.  </source>
        <translation>Jede Stellung der Gewichtung ergibt zwei Tippreihen.  </translation>
    </message>
    <message>
        <source>The game is still young..this function will give better  stats results as the archive grows</source>
        <translation>Das Spiel ist noch jung... je größer das Archiv wird, desto bessere statistische Ergebnisse liefert diese Funktion</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>Tstat2</name>
    <message>
        <source>Analytic Sheet showing delay of duet and single numbers</source>
        <translation>Rückstandstabelle der Zweier und Einzelzahlen</translation>
    </message>
    <message>
        <source>Sheet showing the delay of duet</source>
        <translation>Rückstände der Zweier</translation>
    </message>
    <message>
        <source>Delay of duet in the 5 numbers draw</source>
        <translation>Rückstand der Zweier in den 5 Zahlen</translation>
    </message>
    <message>
        <source>Duet</source>
        <extracomment>Two main numbers drawn together: the button that lists them and the heading of their column.</extracomment>
        <translation>Zweier</translation>
    </message>
    <message>
        <source>Single numbers</source>
        <translation>Einzelzahlen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>About the printing</source>
        <translation>Zum Drucken</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Analytic sheet</source>
        <translation>Rückstandstabelle</translation>
    </message>
    <message>
        <source>THIS SHEET SHOWS THE DELAY OF DUETS 
and SINGLE NUMBERS

All draws in archive are considered.

Clic Duet or Single Numbers Button,
stats of delay will be shown.

The date you see is the date when combinations
or numbers were drawn.


</source>
        <extracomment>The help shown over the sheet, one line of it a line of the help box.</extracomment>
        <translation>DIESE TABELLE ZEIGT DEN RÜCKSTAND DER ZWEIER 
und der EINZELZAHLEN

Berücksichtigt werden alle Ziehungen im Archiv.

Klicken Sie auf Zweier oder Einzelzahlen,
dann erscheint die Rückstandsstatistik.

Das Datum zeigt, wann die Kombinationen
oder Zahlen gezogen wurden.


</translation>
    </message>
    <message>
        <source>Printing can be very long.
Prepare your printer
then go ahead.</source>
        <extracomment>The notice beside the sheet, one line of it a line of the box.</extracomment>
        <translation>Der Druck kann sehr lang werden.
Bereiten Sie den Drucker vor
und fahren Sie dann fort.</translation>
    </message>
    <message>
        <source>Clic on a cell to have a complete vision of all</source>
        <translation>Klicken Sie auf eine Zelle, um ihren ganzen Inhalt zu sehen</translation>
    </message>
    <message>
        <source>Delay (Draws)</source>
        <translation>Rückstand (Ziehungen)</translation>
    </message>
    <message>
        <source>Date Last Drawn</source>
        <translation>Letzte Ziehung</translation>
    </message>
    <message>
        <source>Observed with this delay or more</source>
        <translation>Mit diesem Rückstand oder mehr</translation>
    </message>
    <message>
        <source>Fair draw expects</source>
        <translation>Erwartet (fair)</translation>
    </message>
    <message>
        <source>How many of the sheet&apos;s numbers (or duets) have been out this long or longer.</source>
        <translation>Wie viele Zahlen (oder Zweier) der Tabelle so lange oder länger nicht gezogen wurden.</translation>
    </message>
    <message>
        <source>How many a fair draw expects to be out this long or longer over the whole archive. A long delay changes nothing: a number&apos;s chance of being drawn next is still 10 %, as for every number.</source>
        <translation>Wie viele bei einer fairen Ziehung über das ganze Archiv so lange oder länger ausbleiben würden. Ein großer Rückstand ändert nichts: Die Chance einer Zahl, als Nächste gezogen zu werden, bleibt 10 %, wie bei jeder Zahl.</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>Chiudi Istruzioni</source>
        <translation>Anleitung schließen</translation>
    </message>
    <message>
        <source>Istruzioni</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>Chiudi Avviso</source>
        <translation>Hinweis schließen</translation>
    </message>
    <message>
        <source>Avviso Circa la Stampa</source>
        <translation>Hinweis zum Drucken</translation>
    </message>
    <message>
        <source>No printer is available: the sheet cannot be printed.</source>
        <translation>Kein Drucker verfügbar: Die Tabelle kann nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>Printer error: the printer could not start printing.</source>
        <translation>Druckerfehler: Der Drucker konnte den Druck nicht beginnen.</translation>
    </message>
    <message>
        <source>Stampa del Tabellone Analitico</source>
        <translation>Druck der Rückstandstabelle</translation>
    </message>
</context>
<context>
    <name>VersionChange</name>
    <message>
        <source>draw of %1 added</source>
        <translation>Ziehung vom %1 hinzugefügt</translation>
    </message>
    <message>
        <source>draw of %1 modified</source>
        <translation>Ziehung vom %1 geändert</translation>
    </message>
    <message>
        <source>draw of %1 deleted</source>
        <translation>Ziehung vom %1 gelöscht</translation>
    </message>
    <message>
        <source>update: 1 draw added</source>
        <translation>Aktualisierung: 1 Ziehung hinzugefügt</translation>
    </message>
    <message>
        <source>update: %1 draws added</source>
        <translation>Aktualisierung: %1 Ziehungen hinzugefügt</translation>
    </message>
    <message>
        <source>import of %1: 1 draw added</source>
        <translation>Import von %1: 1 Ziehung hinzugefügt</translation>
    </message>
    <message>
        <source>import of %1: %2 draws added</source>
        <translation>Import von %1: %2 Ziehungen hinzugefügt</translation>
    </message>
    <message>
        <source>import of %1: %2 demo draws replaced by %3 draws</source>
        <translation>Import von %1: %2 Demo-Ziehungen durch %3 Ziehungen ersetzt</translation>
    </message>
    <message>
        <source>start of a new empty archive (%1 draws before)</source>
        <translation>Beginn eines neuen leeren Archivs (vorher %1 Ziehungen)</translation>
    </message>
    <message>
        <source>new empty archive</source>
        <translation>neues leeres Archiv</translation>
    </message>
    <message>
        <source>demo archive of %1 simulated draws</source>
        <translation>Demo-Archiv mit %1 simulierten Ziehungen</translation>
    </message>
    <message>
        <source>restore of the version of %1</source>
        <translation>Wiederherstellung der Version vom %1</translation>
    </message>
    <message>
        <source>your rows: label of row %1 changed</source>
        <translation>Ihre Tippreihen: Notiz der Reihe %1 geändert</translation>
    </message>
    <message>
        <source>your rows: row %1 added</source>
        <translation>Ihre Tippreihen: Reihe %1 hinzugefügt</translation>
    </message>
    <message>
        <source>your rows: row %1 changed</source>
        <translation>Ihre Tippreihen: Reihe %1 geändert</translation>
    </message>
    <message>
        <source>your rows: row %1 removed</source>
        <translation>Ihre Tippreihen: Reihe %1 entfernt</translation>
    </message>
    <message>
        <source>your rows: %1 rows imported from %2</source>
        <translation>Ihre Tippreihen: %1 Reihen aus %2 importiert</translation>
    </message>
    <message>
        <source>undo of: %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
</context>
</TS>
