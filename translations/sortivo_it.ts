<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <source>&amp;System (%1)</source>
        <translation>&amp;Sistema (%1)</translation>
    </message>
    <message>
        <source>Sortivo will speak %1 from its next start; the windows open now keep their language.</source>
        <translation>Sortivo parlerà %1 dal prossimo avvio; le finestre aperte ora restano nella loro lingua.</translation>
    </message>
    <message>
        <source>Sortivo speaks %1 now; the choice is remembered for the next starts.</source>
        <translation>Sortivo parla già %1; la scelta resta anche per i prossimi avvii.</translation>
    </message>
</context>
<context>
    <name>TRitardieuro</name>
    <message>
        <source>Delay and Frequency in Euro Numbers...last two numbers in draw</source>
        <extracomment>Window title</extracomment>
        <translation>Ritardo e frequenza degli Euronumeri...ultimi due numeri dell&apos;estrazione</translation>
    </message>
    <message>
        <source>This graph shows the delay and frequency of last two numbers (Euro Numbers). </source>
        <translation>Questo grafico mostra ritardo e frequenza degli ultimi due numeri (Euronumeri). </translation>
    </message>
    <message>
        <source>Delay and Frequency of Numbers - Last two numbers (Euro Numbers) in results are considered </source>
        <extracomment>Title of the chart</extracomment>
        <translation>Ritardo e frequenza dei numeri - Si considerano gli ultimi due estratti (Euronumeri) </translation>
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
        <translation>Ritardi e frequenza

In questo grafico sono mostrati
ritardo e frequenza degli ultimi
due numeri dell&apos;estrazione

Puoi ordinare le barre da
sinistra a destra per ritardo
o per frequenza.

Puoi invertire l&apos;ordine in ogni
momento per valutare i numeri
migliori da giocare.
</translation>
    </message>
    <message>
        <source>Note: When user chooses  to see delays, last two numbers drawn in the last draw are not shown..delay is zero.</source>
        <translation>Nota: quando si sceglie di vedere i ritardi, gli ultimi due numeri dell&apos;ultima estrazione non sono mostrati..il loro ritardo è zero.</translation>
    </message>
</context>
<context>
    <name>Taggiorna</name>
    <message>
        <source>ERROR, check year</source>
        <translation>ERRORE, controlla l&apos;anno</translation>
    </message>
    <message>
        <source>Write day (gg)</source>
        <translation>Scrivi il giorno (gg)</translation>
    </message>
    <message>
        <source>Write month (mm)</source>
        <translation>Scrivi il mese (mm)</translation>
    </message>
    <message>
        <source>Please write day with 2 digits</source>
        <translation>Scrivi il giorno con 2 cifre</translation>
    </message>
    <message>
        <source>Please write month with 2 digits</source>
        <translation>Scrivi il mese con 2 cifre</translation>
    </message>
    <message>
        <source>Some cells are empty</source>
        <translation>Alcune caselle sono vuote</translation>
    </message>
    <message>
        <source>This date does not exist, check day, month and year</source>
        <translation>Questa data non esiste, controlla giorno, mese e anno</translation>
    </message>
    <message>
        <source>The first 5 numbers must be whole numbers from 1 to 50</source>
        <translation>I primi 5 numeri devono essere interi da 1 a 50</translation>
    </message>
    <message>
        <source>The first 5 numbers must all be different</source>
        <translation>I primi 5 numeri devono essere tutti diversi</translation>
    </message>
    <message>
        <source>EuroNumbers must be whole numbers from 1 to 8</source>
        <translation>Gli Euronumeri devono essere interi da 1 a 8</translation>
    </message>
    <message>
        <source>The two EuroNumbers must be different</source>
        <translation>I due Euronumeri devono essere diversi</translation>
    </message>
    <message>
        <source>The archive already holds the draw of %1 (draw %2: %3): a date has one draw only. To change it, show it in the main window and press MODIFY DRAW that is shawn.</source>
        <extracomment>%1 a date, %2 the number of its draw, %3 its numbers; the capital words are the caption of the button that starts a modification.</extracomment>
        <translation>L&apos;archivio contiene già l&apos;estrazione del %1 (estrazione %2: %3): ogni data ha una sola estrazione. Per cambiarla, mostrala nella finestra principale e premi MODIFICA estrazione mostrata.</translation>
    </message>
    <message>
        <source>The draw of %1 is older than the last draw of the archive. It goes in its place in date order, as draw %2, %3; the draws after it move one on. Add it there?</source>
        <extracomment>%1 the new draw&apos;s date, %2 the number it takes, %3 where it goes (one of the three texts &quot;between the draws of...&quot;, &quot;before the first draw...&quot;, &quot;after the draw of...&quot;).</extracomment>
        <translation>L&apos;estrazione del %1 è più vecchia dell&apos;ultima estrazione dell&apos;archivio. Va al suo posto in ordine di data, come estrazione %2, %3; le estrazioni successive scalano di un posto. Aggiungerla lì?</translation>
    </message>
    <message>
        <source>between the draws of %1 and %2</source>
        <extracomment>Goes into &quot;... as draw %2, %3; ...&quot;: %1 and %2 are dates.</extracomment>
        <translation>fra le estrazioni del %1 e del %2</translation>
    </message>
    <message>
        <source>before the first draw, of %1</source>
        <extracomment>Goes into &quot;... as draw %2, %3; ...&quot;: %1 is a date.</extracomment>
        <translation>prima della prima estrazione, del %1</translation>
    </message>
    <message>
        <source>after the draw of %1</source>
        <extracomment>Goes into &quot;... as draw %2, %3; ...&quot;: %1 is a date.</extracomment>
        <translation>dopo l&apos;estrazione del %1</translation>
    </message>
    <message>
        <source>ERRORE, controlla l&apos;anno</source>
        <translation>ERRORE, controlla l&apos;anno</translation>
    </message>
    <message>
        <source>Scrivi il giorno</source>
        <translation>Scrivi il giorno</translation>
    </message>
    <message>
        <source>Scrivi il mese</source>
        <translation>Scrivi il mese</translation>
    </message>
    <message>
        <source>Scrivi il giorno con DUE cifre</source>
        <translation>Scrivi il giorno con DUE cifre</translation>
    </message>
    <message>
        <source>Scrivi il mese con DUE cifre</source>
        <translation>Scrivi il mese con DUE cifre</translation>
    </message>
    <message>
        <source>Non tutte le caselle sono riempite</source>
        <translation>Non tutte le caselle sono riempite</translation>
    </message>
    <message>
        <source>Questa data non esiste, controlla giorno, mese e anno</source>
        <translation>Questa data non esiste, controlla giorno, mese e anno</translation>
    </message>
    <message>
        <source>I primi 5 numeri devono essere interi da 1 a 50</source>
        <translation>I primi 5 numeri devono essere interi da 1 a 50</translation>
    </message>
    <message>
        <source>I primi 5 numeri devono essere tutti diversi</source>
        <translation>I primi 5 numeri devono essere tutti diversi</translation>
    </message>
    <message>
        <source>Gli EuroNumeri devono essere interi da 1 a 8</source>
        <translation>Gli EuroNumeri devono essere interi da 1 a 8</translation>
    </message>
    <message>
        <source>I due EuroNumeri devono essere diversi</source>
        <translation>I due EuroNumeri devono essere diversi</translation>
    </message>
    <message>
        <source>L&apos;archivio ha già l&apos;estrazione del %1 (n. %2: %3): ogni data ha una sola estrazione. Per cambiarla, mostrala nel pannello principale e premi MODIFY DRAW that is shawn.</source>
        <extracomment>%1 a date, %2 the number of its draw, %3 its numbers; the capital words are the caption of the button that starts a modification.</extracomment>
        <translation>L&apos;archivio ha già l&apos;estrazione del %1 (n. %2: %3): ogni data ha una sola estrazione. Per cambiarla, mostrala nel pannello principale e premi MODIFICA estrazione mostrata.</translation>
    </message>
    <message>
        <source>Con la data %1 l&apos;estrazione va al suo posto in ordine di data, come n. %2, %3; le estrazioni fra le due posizioni si spostano di un posto. Spostarla?</source>
        <extracomment>%1 the draw&apos;s new date, %2 the number it takes, %3 where it goes (one of the three texts &quot;fra le estrazioni...&quot;, &quot;prima della prima...&quot;, &quot;dopo l&apos;estrazione...&quot;).</extracomment>
        <translation>Con la data %1 l&apos;estrazione va al suo posto in ordine di data, come n. %2, %3; le estrazioni fra le due posizioni si spostano di un posto. Spostarla?</translation>
    </message>
    <message>
        <source>fra le estrazioni del %1 e del %2</source>
        <extracomment>Goes into &quot;..., come n. %2, %3; ...&quot;: %1 and %2 are dates.</extracomment>
        <translation>fra le estrazioni del %1 e del %2</translation>
    </message>
    <message>
        <source>prima della prima estrazione, del %1</source>
        <extracomment>Goes into &quot;..., come n. %2, %3; ...&quot;: %1 is a date.</extracomment>
        <translation>prima della prima estrazione, del %1</translation>
    </message>
    <message>
        <source>dopo l&apos;estrazione del %1</source>
        <extracomment>Goes into &quot;..., come n. %2, %3; ...&quot;: %1 is a date.</extracomment>
        <translation>dopo l&apos;estrazione del %1</translation>
    </message>
    <message>
        <source>Update archive by hand</source>
        <translation>Aggiorna l&apos;archivio a mano</translation>
    </message>
    <message>
        <source>New draw / Modiffy draw </source>
        <translation>Nuova estrazione / Modifica estrazione </translation>
    </message>
    <message>
        <source>To ADD a new draw clic on  NEW  DRAW, write numbers and date of draw (gg,mm,aaaa) then CONFIRM</source>
        <translation>Per AGGIUNGERE una nuova estrazione clicca su NUOVA estrazione, scrivi i numeri e la data dell&apos;estrazione (gg,mm,aaaa) poi CONFERMA</translation>
    </message>
    <message>
        <source>To MODIFY numbers of a past draw you must first SHOW positioning on it in the Menu Panel. Then press Modify </source>
        <translation>Per MODIFICARE i numeri di un&apos;estrazione passata devi prima MOSTRARLA, posizionandoti su di essa nel pannello Menu. Poi premi Modifica </translation>
    </message>
    <message>
        <source>in this panel and make changes, alway press CONFIRM  at end of operations</source>
        <translation>in questo pannello e fai le modifiche; alla fine premi sempre CONFERMA</translation>
    </message>
    <message>
        <source>Write DATE, gg  mm aaaa (Year must have 4 digits))</source>
        <translation>Scrivi la DATA, gg  mm aaaa (l&apos;anno deve avere 4 cifre)</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mese</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Anno</translation>
    </message>
    <message>
        <source>Write first 5 numbers</source>
        <translation>Scrivi i primi 5 numeri</translation>
    </message>
    <message>
        <source>Write EuroNumbers</source>
        <translation>Scrivi gli Euronumeri</translation>
    </message>
    <message>
        <source>Number %1</source>
        <translation>Numero %1</translation>
    </message>
    <message>
        <source>Euronumber %1</source>
        <translation>Euronumero %1</translation>
    </message>
    <message>
        <source>Press CONFIRM when done.</source>
        <translation>Alla fine premi CONFERMA.</translation>
    </message>
    <message>
        <source>Add NEW DRAW</source>
        <translation>NUOVA estrazione</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>MODIFY DRAW that is shawn</source>
        <translation>MODIFICA estrazione mostrata</translation>
    </message>
    <message>
        <source>Confirm change</source>
        <translation>Conferma modifica</translation>
    </message>
    <message>
        <source>Cancel change</source>
        <translation>Annulla modifica</translation>
    </message>
    <message>
        <source>Close / Back to menu</source>
        <translation>Chiudi / Torna al menu</translation>
    </message>
    <message>
        <source>Using this panel you can add new draws or modify the draw that is shown in the first  panel (so you must find and show before)</source>
        <translation>Con questo pannello puoi aggiungere nuove estrazioni o modificare l&apos;estrazione mostrata nel primo pannello (che quindi devi prima cercare e mostrare)</translation>
    </message>
    <message>
        <source>From the FIRST PANEL (Menu) you can update archive through the internet if you are connected. Please unblock  in firewall  if requested.</source>
        <translation>Dal PRIMO PANNELLO (Menu) puoi aggiornare l&apos;archivio via internet, se sei connesso. Se richiesto, sblocca il programma nel firewall.</translation>
    </message>
    <message>
        <source>Important:  After updating, program must be closed and open again to refresh stats.</source>
        <translation>Importante: dopo l&apos;aggiornamento il programma va chiuso e riaperto per aggiornare le statistiche.</translation>
    </message>
    <message>
        <source>Updated !</source>
        <translation>Aggiornato !</translation>
    </message>
    <message>
        <source>Modifica Estrazione del %1 (se errato rispondi OK poi ANNULLA)</source>
        <extracomment>%1 the date of the draw being modified; ANNULLA is the button that cancels the change.</extracomment>
        <translation>Modifica Estrazione del %1 (se errato rispondi OK poi ANNULLA)</translation>
    </message>
    <message>
        <source>Archivio aggiornato !</source>
        <translation>Archivio aggiornato !</translation>
    </message>
    <message>
        <source>The archive changed since the modification started: the draw of %1 is no longer in it. Nothing was changed and the modification was left; the last draw is shown.</source>
        <extracomment>%1 the date of the draw that was being modified.</extracomment>
        <translation>L&apos;archivio è cambiato da quando è iniziata la modifica: l&apos;estrazione del %1 non c&apos;è più. Non è stato cambiato nulla e la modifica è stata abbandonata; viene mostrata l&apos;ultima estrazione.</translation>
    </message>
    <message>
        <source>Sei in inserimento, annulla o conferma prima di chiudere</source>
        <translation>Sei in inserimento, annulla o conferma prima di chiudere</translation>
    </message>
</context>
<context>
    <name>Taltri</name>
    <message>
        <source>Other programs</source>
        <translation>Altri programmi</translation>
    </message>
    <message>
        <source>The publisher of Sortivo also makes statistics programs for other lotteries and small tools for keeping archives of draws.

Visit the web site for the full list.</source>
        <translation>L&apos;editore di Sortivo realizza anche programmi di statistica per altre lotterie e piccoli strumenti per tenere archivi di estrazioni.

Visita il sito web per l&apos;elenco completo.</translation>
    </message>
    <message>
        <source>Move to our site</source>
        <translation>Vai al nostro sito</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>Tritardi</name>
    <message>
        <source>Delay and Frequency of Numbers in Vintara Draws</source>
        <extracomment>Window title</extracomment>
        <translation>Ritardo e frequenza dei numeri nelle estrazioni Vintara</translation>
    </message>
    <message>
        <source>This graph shows the delay and frequency for a selection o 25 numbers. Only the first  5 numbers in results are considered in this stat</source>
        <translation>Questo grafico mostra ritardo e frequenza di una selezione di 25 numeri. In questa statistica si considerano solo i primi 5 numeri estratti</translation>
    </message>
    <message>
        <source>Delay and Frequency of Numbers - First 5 numbers in results are considered </source>
        <extracomment>Title of the chart</extracomment>
        <translation>Ritardo e frequenza dei numeri - Si considerano i primi 5 numeri estratti </translation>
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
        <translation>Ritardi e frequenza

In questo grafico sono mostrati
i numeri più estratti (25 su
tutti i 50) o i più ritardatari.

Puoi ordinare le barre da
sinistra a destra per ritardo
o per frequenza.

Puoi invertire l&apos;ordine in ogni
momento per valutare i numeri
migliori da giocare.
</translation>
    </message>
    <message>
        <source>Next group (hid)</source>
        <translation>Gruppo seguente</translation>
    </message>
    <message>
        <source>Last draws</source>
        <translation>Ultime estrazioni</translation>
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
        <translation>Il pannello che vedi è
pensato per essere SEMPLICE
DA USARE e offre
la possibilità di studiare tutte
le combinazioni possibili
dei 90 numeri.

Come procedere:

1 - SCEGLI I NUMERI
DA ANALIZZARE FRA I 50
(almeno due) cliccando
su ciascun pulsante per
evidenziarlo, oppure usa gli
strumenti di selezione a gruppi.

I gruppi possono essere fatti
di numeri scelti uno per uno
fra i 50, oppure di numeri
che finiscono con una cifra.

Puoi anche scegliere
tutti i numeri pari o dispari.

SELEZIONE CON UN CLIC
un potente insieme di strumenti
per studiare i numeri
estratti nel Vintara.

2 - Imposta la quantità minima
di numeri da trovare perché
un&apos;estrazione sia considerata
e mostrata.

A questo punto premi il pulsante
AVVIA LA RICERCA: vengono
mostrate tutte le estrazioni in
cui si trovano i numeri scelti.

RICERCA VELOCE IN TEMPO REALE,
FINISCE IN POCHI SECONDI.
Così esamini l&apos;archivio
COMPLETO in pochi secondi
per controllare i tuoi numeri.
Nota: vengono mostrate SEMPRE
le estrazioni intere di 7 numeri,
ma i numeri da controllare
devono essere fra i primi 5,
cioè nella cinquina.</translation>
    </message>
    <message>
        <source>Search for groups of numbers in the past draws. Check if your numbers have been drawn and when</source>
        <translation>Cerca gruppi di numeri nelle estrazioni passate. Controlla se e quando i tuoi numeri sono stati estratti</translation>
    </message>
    <message>
        <source>Examine groups of numbers. Check your numbers in draws</source>
        <translation>Esamina gruppi di numeri. Controlla i tuoi numeri nelle estrazioni</translation>
    </message>
    <message>
        <source>Select at least 2 numbers  to search for in past draws</source>
        <translation>Scegli almeno 2 numeri da cercare nelle estrazioni passate</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>Select even </source>
        <translation>Scegli pari </translation>
    </message>
    <message>
        <source>Select odd</source>
        <translation>Scegli dispari</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Resoconto</translation>
    </message>
    <message>
        <source>Number %1</source>
        <translation>Numero %1</translation>
    </message>
    <message>
        <source>Select %1 - %2</source>
        <translation>Seleziona %1 - %2</translation>
    </message>
    <message>
        <source>Numbers %1 to %2</source>
        <translation>Numeri da %1 a %2</translation>
    </message>
    <message>
        <source>Select the numbers ending with %1</source>
        <translation>Seleziona i numeri che finiscono con %1</translation>
    </message>
    <message>
        <source>Numbers ending with %1</source>
        <translation>Numeri che finiscono con %1</translation>
    </message>
    <message>
        <source>Stats period</source>
        <translation>Periodo della statistica</translation>
    </message>
    <message>
        <source>Complete archive</source>
        <translation>Archivio completo</translation>
    </message>
    <message>
        <source>Dall&apos;inizio effettivo, primo concorso del 3 / 12 / 1997</source>
        <translation>Dall&apos;inizio effettivo, primo concorso del 3 / 12 / 1997</translation>
    </message>
    <message>
        <source>Minimum quantity of numbers drawn to consider </source>
        <translation>Quantità minima di numeri estratti per considerare </translation>
    </message>
    <message>
        <source>the quintet in stats and show it:</source>
        <translation>la cinquina nella statistica e mostrarla:</translation>
    </message>
    <message>
        <source>Important notes:</source>
        <translation>Note importanti:</translation>
    </message>
    <message>
        <source>If you set 2, then a quintet in past drawn is  considered only</source>
        <translation>Se imposti 2, una cinquina passata viene considerata solo</translation>
    </message>
    <message>
        <source>if a minimum of 2 numbers of the choosen group are found.</source>
        <translation>se contiene almeno 2 numeri del gruppo scelto.</translation>
    </message>
    <message>
        <source>Anyway are always shown  the complete draws of 7 numbers </source>
        <translation>In ogni caso si mostrano sempre le estrazioni complete di 7 numeri </translation>
    </message>
    <message>
        <source>Start searching</source>
        <translation>Avvia la ricerca</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Examined draws:</source>
        <translation>Estrazioni esaminate:</translation>
    </message>
    <message>
        <source>Frequency of the group</source>
        <translation>Frequenza del gruppo</translation>
    </message>
    <message>
        <source>Actual delay of group</source>
        <translation>Ritardo attuale del gruppo</translation>
    </message>
    <message>
        <source>Historical delay of group</source>
        <translation>Ritardo storico del gruppo</translation>
    </message>
    <message>
        <source>Fair draw expects (frequency)</source>
        <translation>Estrazione equa: frequenza attesa</translation>
    </message>
    <message>
        <source>Fair draw: chance of this delay or more (%)</source>
        <translation>Estrazione equa: probabilità di questo ritardo o più (%)</translation>
    </message>
    <message>
        <source>What a fair draw gives a group of this size and minimum over the examined draws: the frequency it expects, and the chance of an actual delay this long or longer. Whatever the delay, the group&apos;s chance of coming out in the next draw stays the same as in every draw.</source>
        <translation>Ciò che un&apos;estrazione equa dà a un gruppo di questa grandezza e con questo minimo nelle estrazioni esaminate: la frequenza attesa e la probabilità di un ritardo attuale lungo così o di più. Qualunque sia il ritardo, la probabilità che il gruppo esca nella prossima estrazione resta la stessa di ogni estrazione.</translation>
    </message>
    <message>
        <source>The numbers you choose are then found between the first 5, just the quintet. Euronumbers are NOT considered here. </source>
        <translation>I numeri scelti vengono poi cercati fra i primi 5, cioè nella cinquina. Gli Euronumeri qui NON sono considerati. </translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Close Help</source>
        <translation>Chiudi aiuto</translation>
    </message>
</context>
<context>
    <name>FairDraw</name>
    <message>
        <source>its chance of being drawn next is still %1 %, as for every number.</source>
        <extracomment>The close of a sentence that begins &quot;Whatever its delay, &quot;; %1 is 10 (main numbers) or 25 (Euronumbers).</extracomment>
        <translation>la sua probabilità di uscire alla prossima estrazione resta del %1 %, come per ogni numero.</translation>
    </message>
</context>
<context>
    <name>GroupSearch</name>
    <message>
        <source>Examined draws: %1</source>
        <translation>Estrazioni esaminate: %1</translation>
    </message>
    <message>
        <source>Actual delay : %1</source>
        <extracomment>The group&apos;s delay: draws since the group last came out.</extracomment>
        <translation>Ritardo attuale : %1</translation>
    </message>
    <message>
        <source>Frequency : %1</source>
        <translation>Frequenza : %1</translation>
    </message>
</context>
<context>
    <name>TFairness</name>
    <message>
        <source>Too few draws to judge: this test needs at least %1.</source>
        <translation>Troppo poche estrazioni per giudicare: questo test ne richiede almeno %1.</translation>
    </message>
    <message>
        <source>A fair draw keeps a number&apos;s frequency inside this range at least 95 times in 100, at most 2.5 times in 100 below it and at most 2.5 above.</source>
        <translation>In un&apos;estrazione equa la frequenza di un numero resta in questo intervallo almeno 95 volte su 100, al massimo 2,5 volte su 100 sotto e al massimo 2,5 sopra.</translation>
    </message>
    <message>
        <source> Over %1 draws about %2 of the 50 numbers fall outside it by chance alone.</source>
        <translation> Su %1 estrazioni circa %2 dei 50 numeri ne restano fuori per puro caso.</translation>
    </message>
    <message>
        <source>With 50 numbers, a fair draw shows about 2.5 with a chance of delay under 5 % and a few outside their 95 % range: a few such numbers are no sign of anything.</source>
        <translation>Con 50 numeri, un&apos;estrazione equa ne mostra circa 2,5 con una probabilità del ritardo sotto il 5 % e alcuni fuori dal loro intervallo al 95 %: pochi numeri così non sono segno di nulla.</translation>
    </message>
    <message>
        <source>With 50 numbers, a fair draw shows about 2.5 with a chance of delay under 5 % and about %1 (%2 of the 8 Euronumbers) outside their 95 % range: a few such numbers are no sign of anything.</source>
        <extracomment>%1 how many of the 50 main numbers, %2 how many of the 8 Euronumbers (decimals).</extracomment>
        <translation>Con 50 numeri, un&apos;estrazione equa ne mostra circa 2,5 con una probabilità del ritardo sotto il 5 % e circa %1 (%2 degli 8 Euronumeri) fuori dal loro intervallo al 95 %: pochi numeri così non sono segno di nulla.</translation>
    </message>
    <message>
        <source>X² measures how far the frequencies stray from what a fair draw expects; p is the chance that a fair draw strays this far or further. A p below %1 reads as too uneven, a p above %2 as too even for chance.</source>
        <extracomment>%1 and %2 are the p levels, 0.004 and 0.999.</extracomment>
        <translation>X² misura quanto le frequenze si scostano da ciò che un&apos;estrazione equa prevede; p è la probabilità che un&apos;estrazione equa si scosti così tanto o di più. Un p sotto %1 indica frequenze troppo irregolari, un p sopra %2 troppo regolari per il caso.</translation>
    </message>
    <message>
        <source>X² = %1, %2 degrees of freedom, %3</source>
        <extracomment>%1 the chi-square figure, %2 the degrees of freedom, %3 the p-value (&quot;p = 0.386&quot;).</extracomment>
        <translation>X² = %1, %2 gradi di libertà, %3</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>numero %1</translation>
    </message>
    <message>
        <source>numbers %1</source>
        <extracomment>%1 a list of numbers: &quot;4, 17, 33&quot;.</extracomment>
        <translation>numeri %1</translation>
    </message>
    <message>
        <source>%1 numbers</source>
        <extracomment>%1 how many numbers share the longest delay.</extracomment>
        <translation>%1 numeri</translation>
    </message>
    <message>
        <source>Longest delay: %1 draws (%2). In a fair draw the longest of the %3 delays reaches %1 or more in %4 of archives this long.</source>
        <extracomment>%1 the delay, %2 which numbers (&quot;number 17&quot;), %3 how many numbers the pool has, %4 a chance (&quot;53.7 %&quot;).</extracomment>
        <translation>Ritardo massimo: %1 estrazioni (%2). In un&apos;estrazione equa il più lungo dei %3 ritardi arriva a %1 o più nel %4 degli archivi così lunghi.</translation>
    </message>
    <message>
        <source>the main numbers come out far too unevenly for chance</source>
        <translation>i numeri principali escono in modo troppo irregolare per essere frutto del caso</translation>
    </message>
    <message>
        <source>the main numbers come out far too evenly for chance</source>
        <translation>i numeri principali escono in modo troppo regolare per essere frutto del caso</translation>
    </message>
    <message>
        <source>the Euronumbers come out far too unevenly for chance</source>
        <translation>gli Euronumeri escono in modo troppo irregolare per essere frutto del caso</translation>
    </message>
    <message>
        <source>the Euronumbers come out far too evenly for chance</source>
        <translation>gli Euronumeri escono in modo troppo regolare per essere frutto del caso</translation>
    </message>
    <message>
        <source>far more duets never drawn than a fair draw leaves</source>
        <translation>molti più ambi mai usciti di quanti ne lasci un&apos;estrazione equa</translation>
    </message>
    <message>
        <source>far fewer duets never drawn than a fair draw leaves</source>
        <translation>molti meno ambi mai usciti di quanti ne lasci un&apos;estrazione equa</translation>
    </message>
    <message>
        <source>the gaps between appearances do not follow a fair draw&apos;s curve</source>
        <translation>gli intervalli tra le uscite non seguono la curva di un&apos;estrazione equa</translation>
    </message>
    <message>
        <source>a main number has been missing far longer than a fair draw allows</source>
        <translation>un numero principale manca da molto più tempo di quanto consenta un&apos;estrazione equa</translation>
    </message>
    <message>
        <source>a Euronumber has been missing far longer than a fair draw allows</source>
        <translation>un Euronumero manca da molto più tempo di quanto consenta un&apos;estrazione equa</translation>
    </message>
    <message>
        <source>Fair-draw check of the whole archive</source>
        <translation>Verifica di equità dell&apos;intero archivio</translation>
    </message>
    <message>
        <source>Every figure of the archive beside what a fair draw would give</source>
        <translation>Ogni dato dell&apos;archivio accanto a ciò che darebbe un&apos;estrazione equa</translation>
    </message>
    <message>
        <source>Figures beside a fair draw&apos;s</source>
        <translation>Dati accanto a quelli di un&apos;estrazione equa</translation>
    </message>
    <message>
        <source> A long delay changes nothing: its chance of being drawn next is still 10 % (25 % for a Euronumber), as for every number.</source>
        <translation> Un ritardo lungo non cambia nulla: la probabilità del numero di uscire alla prossima estrazione resta del 10 % (25 % per un Euronumero), come per ogni numero.</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>The main numbers 1 to 50, then the Euronumbers 1 to 8.</source>
        <translation>I numeri principali da 1 a 50, poi gli Euronumeri da 1 a 8.</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenza</translation>
    </message>
    <message>
        <source>How many draws of the archive held the number.</source>
        <translation>In quante estrazioni dell&apos;archivio è uscito il numero.</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Attesa</translation>
    </message>
    <message>
        <source>The frequency a fair draw gives on average over this many draws.</source>
        <translation>La frequenza che un&apos;estrazione equa dà in media su altrettante estrazioni.</translation>
    </message>
    <message>
        <source>95 % range</source>
        <translation>Intervallo 95 %</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Ritardo</translation>
    </message>
    <message>
        <source>Draws since the number last came out.</source>
        <translation>Estrazioni trascorse dall&apos;ultima uscita del numero.</translation>
    </message>
    <message>
        <source>Chance of delay (%)</source>
        <translation>Prob. del ritardo (%)</translation>
    </message>
    <message>
        <source>The chance that a fair draw leaves one given number out this long or longer. With 50 numbers about 2.5 show a chance under 5 % by chance alone.</source>
        <translation>La probabilità che un&apos;estrazione equa lasci fuori un dato numero così a lungo o più. Con 50 numeri, circa 2,5 mostrano per puro caso una probabilità sotto il 5 %.</translation>
    </message>
    <message>
        <source>Numbers expected with this delay or more</source>
        <translation>Numeri attesi con questo ritardo o più</translation>
    </message>
    <message>
        <source>How many numbers of the pool a fair draw expects to be out this long or longer.</source>
        <translation>Quanti numeri del gruppo un&apos;estrazione equa prevede assenti così a lungo o più.</translation>
    </message>
    <message>
        <source>Euronumbers</source>
        <translation>Euronumeri</translation>
    </message>
    <message>
        <source>Main numbers:</source>
        <translation>Numeri principali:</translation>
    </message>
    <message>
        <source>Euronumbers:</source>
        <translation>Euronumeri:</translation>
    </message>
    <message>
        <source>Gaps:</source>
        <translation>Intervalli:</translation>
    </message>
    <message>
        <source>Longest delays:</source>
        <translation>Ritardi massimi:</translation>
    </message>
    <message>
        <source>Duets never drawn:</source>
        <translation>Ambi mai usciti:</translation>
    </message>
    <message>
        <source>Verdict:</source>
        <translation>Giudizio:</translation>
    </message>
    <message>
        <source>X² of the gaps between appearances of the main numbers against a fair draw&apos;s curve (the chart below); a p below %1 reads as unusual.</source>
        <translation>X² degli intervalli tra le uscite dei numeri principali rispetto alla curva di un&apos;estrazione equa (il grafico sotto); un p sotto %1 indica un&apos;anomalia.</translation>
    </message>
    <message>
        <source>The chance is for the longest of all the pool&apos;s delays, not for one number chosen in advance: a few long delays are what a fair draw gives. A chance under 1 % reads as unusual. Whatever the delay, its chance of being drawn next is still %1 %, as for every number.</source>
        <extracomment>%1 is 10 (main numbers) or 25 (Euronumbers).</extracomment>
        <translation>La probabilità riguarda il più lungo di tutti i ritardi del gruppo, non un numero scelto in anticipo: qualche ritardo lungo è proprio ciò che dà un&apos;estrazione equa. Una probabilità sotto l&apos;1 % indica un&apos;anomalia. Qualunque sia il ritardo, la probabilità di un numero di uscire alla prossima estrazione resta del %1 %, come per ogni numero.</translation>
    </message>
    <message>
        <source>Pairs of main numbers that never came out together, beside what a fair draw leaves and its 95 % range. Outside the 99 % range the verdict calls it unusual.</source>
        <translation>Coppie di numeri principali mai uscite insieme, accanto a quante ne lascia un&apos;estrazione equa e al suo intervallo al 95 %. Fuori dall&apos;intervallo al 99 % il giudizio lo considera un&apos;anomalia.</translation>
    </message>
    <message>
        <source>The verdict weighs the tests together: the frequencies (too uneven or too even), the duets never drawn, the gaps between appearances and the longest delays. Even a fair archive is sometimes called unusual: the line below gives how often.</source>
        <translation>Il giudizio considera i test insieme: le frequenze (troppo irregolari o troppo regolari), gli ambi mai usciti, gli intervalli tra le uscite e i ritardi massimi. Anche un archivio equo viene talvolta giudicato anomalo: la riga sotto dice quanto spesso.</translation>
    </message>
    <message>
        <source>Gaps between appearances of the main numbers</source>
        <translation>Intervalli tra le uscite dei numeri principali</translation>
    </message>
    <message>
        <source>No statistic predicts the next draw: in a fair draw every number has the same chance every time, whatever its delay or frequency.</source>
        <translation>Nessuna statistica prevede la prossima estrazione: in un&apos;estrazione equa ogni numero ha sempre la stessa probabilità, con qualsiasi ritardo o frequenza.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Draws checked: %1</source>
        <translation>Estrazioni verificate: %1</translation>
    </message>
    <message>
        <source>No draws.</source>
        <translation>Nessuna estrazione.</translation>
    </message>
    <message>
        <source>%1, a fair draw expects %2 (95 % range %3 - %4)</source>
        <translation>%1, un&apos;estrazione equa ne prevede %2 (al 95 %: %3 - %4)</translation>
    </message>
    <message>
        <source>too few draws to judge: the tests need at least %1 draws</source>
        <translation>troppo poche estrazioni per giudicare: i test richiedono almeno %1 estrazioni</translation>
    </message>
    <message>
        <source>consistent with a fair draw</source>
        <translation>compatibile con un&apos;estrazione equa</translation>
    </message>
    <message>
        <source>unusual: %1</source>
        <translation>anomalo: %1</translation>
    </message>
    <message>
        <source>These tests call a fair archive of this length unusual about %1 of the time (simulated, ±&#xa0;%2 %).</source>
        <translation>Questi test giudicano anomalo un archivio equo di questa lunghezza circa nel %1 dei casi (simulato, ±&#xa0;%2 %).</translation>
    </message>
    <message>
        <source>Observed</source>
        <translation>Osservati</translation>
    </message>
    <message>
        <source>Fair draw</source>
        <translation>Estrazione equa</translation>
    </message>
    <message>
        <source>Draws between two appearances</source>
        <translation>Estrazioni tra due uscite</translation>
    </message>
</context>
<context>
    <name>TFiguresHelp</name>
    <message>
        <source>What these figures mean</source>
        <translation>Cosa significano questi dati</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Opens a page that explains these figures in plain words.</source>
        <translation>Apre una pagina che spiega questi dati in parole semplici.</translation>
    </message>
</context>
<context>
    <name>TicketsCheck</name>
    <message>
        <source>less than 1 %</source>
        <translation>meno dell&apos;1 %</translation>
    </message>
    <message>
        <source>more than 99 %</source>
        <translation>più del 99 %</translation>
    </message>
    <message>
        <source>No draws and rows to check.</source>
        <translation>Nessuna estrazione e nessuna colonna da verificare.</translation>
    </message>
    <message>
        <source>%1 ±&#xa0;%2 %, simulated over %3 fair periods with your rows</source>
        <translation>%1 ±&#xa0;%2 %, simulata su %3 periodi equi con le tue colonne</translation>
    </message>
    <message>
        <source> (a system row counts once a draw)</source>
        <translation> (una colonna sistemistica conta una volta per estrazione)</translation>
    </message>
    <message>
        <source>%1 or more main numbers: %2 time%3; a fair draw expects %4. The chance of that in a fair draw was not computed for so many rows.</source>
        <extracomment>%1 is 3, %2 how many times (1), %3 an optional note in brackets, %4 what a fair draw expects.</extracomment>
        <translation>%1 o più numeri principali: %2 volta%3; un&apos;estrazione equa ne prevede %4. La probabilità di questo risultato in un&apos;estrazione equa non è stata calcolata per così tante colonne.</translation>
    </message>
    <message>
        <source>%1 or more main numbers: %2 times%3; a fair draw expects %4. The chance of that in a fair draw was not computed for so many rows.</source>
        <translation>%1 o più numeri principali: %2 volte%3; un&apos;estrazione equa ne prevede %4. La probabilità di questo risultato in un&apos;estrazione equa non è stata calcolata per così tante colonne.</translation>
    </message>
    <message>
        <source>%1 or more main numbers: no draw reached this category%2; a fair draw expects %3 (chance of none: %4). </source>
        <extracomment>%1 is 3, %2 an optional note in brackets, %3 what a fair draw expects, %4 the chance of no such draw.</extracomment>
        <translation>%1 o più numeri principali: nessuna estrazione ha raggiunto questa categoria%2; un&apos;estrazione equa ne prevede %3 (probabilità di nessuna: %4). </translation>
    </message>
    <message>
        <source>%1 or more main numbers: %2 time%3; a fair draw expects %4 (chance of %2 or more: %5). </source>
        <extracomment>%1 is 3, %2 how many times (1), %3 an optional note in brackets, %4 what a fair draw expects, %5 the chance of so many or more.</extracomment>
        <translation>%1 o più numeri principali: %2 volta%3; un&apos;estrazione equa ne prevede %4 (probabilità di %2 o più: %5). </translation>
    </message>
    <message>
        <source>%1 or more main numbers: %2 times%3; a fair draw expects %4 (chance of %2 or more: %5). </source>
        <translation>%1 o più numeri principali: %2 volte%3; un&apos;estrazione equa ne prevede %4 (probabilità di %2 o più: %5). </translation>
    </message>
    <message>
        <source>Your rows did better than random picks usually do: luck, since a fair draw favours no row.</source>
        <translation>Le tue colonne sono andate meglio di quanto vadano di solito colonne scelte a caso: fortuna, perché un&apos;estrazione equa non favorisce nessuna colonna.</translation>
    </message>
    <message>
        <source>Your rows did worse than random picks usually do: bad luck, since a fair draw favours no row.</source>
        <translation>Le tue colonne sono andate peggio di quanto vadano di solito colonne scelte a caso: sfortuna, perché un&apos;estrazione equa non favorisce nessuna colonna.</translation>
    </message>
    <message>
        <source>Your rows did as well as random picks would.</source>
        <translation>Le tue colonne sono andate come andrebbero colonne scelte a caso.</translation>
    </message>
</context>
<context>
    <name>ArchiveTransfer</name>
    <message>
        <source>The archive %1 is not a regular file.</source>
        <translation>L&apos;archivio %1 non è un file regolare.</translation>
    </message>
    <message>
        <source>The archive %1 holds more than the %2 draws it can hold.</source>
        <translation>L&apos;archivio %1 contiene più delle %2 estrazioni che può contenere.</translation>
    </message>
    <message>
        <source>The archive %1 cannot be read: %2.</source>
        <translation>Impossibile leggere l&apos;archivio %1: %2.</translation>
    </message>
    <message>
        <source>The archive %1 ends in an incomplete record.</source>
        <translation>L&apos;archivio %1 termina con un record incompleto.</translation>
    </message>
    <message>
        <source>The archive %1 holds %2 draws, more than the %3 it can hold.</source>
        <translation>L&apos;archivio %1 contiene %2 estrazioni, più delle %3 che può contenere.</translation>
    </message>
    <message>
        <source>Cannot read %1: there is no such file.</source>
        <translation>Impossibile leggere %1: il file non esiste.</translation>
    </message>
    <message>
        <source>Cannot read %1: it is not a plain file.</source>
        <translation>Impossibile leggere %1: non è un file normale.</translation>
    </message>
    <message>
        <source>Cannot read %1: it holds more than the %2 MB a results file may have.</source>
        <translation>Impossibile leggere %1: supera i %2 MB che un file di risultati può avere.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>Impossibile leggere %1: %2.</translation>
    </message>
    <message>
        <source>the publisher&apos;s archive file</source>
        <translation>il file d&apos;archivio dell&apos;editore</translation>
    </message>
    <message>
        <source>nothing was changed</source>
        <extracomment>Must be the words that end, in your language, the reasons which say that nothing was changed (&quot;Another copy of Sortivo is changing the archive: nothing was changed.&quot;), so that they are not said twice</extracomment>
        <translation>non è stato modificato nulla</translation>
    </message>
    <message>
        <source>The import could not be written: %1</source>
        <translation>Impossibile scrivere l&apos;importazione: %1</translation>
    </message>
    <message>
        <source>The import could not be written (%1): the archive was not changed.</source>
        <translation>Impossibile scrivere l&apos;importazione (%1): l&apos;archivio non è stato modificato.</translation>
    </message>
    <message>
        <source>the archive could not be kept as a version: %1</source>
        <translation>impossibile conservare l&apos;archivio come versione: %1</translation>
    </message>
    <message>
        <source>%1 is read-only: it can be viewed but not changed</source>
        <translation>%1 è di sola lettura: si può consultare ma non modificare</translation>
    </message>
    <message>
        <source>there is nothing to import</source>
        <translation>non c&apos;è nulla da importare</translation>
    </message>
    <message>
        <source>%1 was changed by someone else since the file was read</source>
        <translation>%1 è stato modificato da qualcun altro dopo la lettura del file</translation>
    </message>
    <message>
        <source>the archive holds no demo draws</source>
        <translation>l&apos;archivio non contiene estrazioni dimostrative</translation>
    </message>
    <message>
        <source>the archive would hold %1 draws, more than it can hold</source>
        <translation>l&apos;archivio conterrebbe %1 estrazioni, più di quante ne possa contenere</translation>
    </message>
    <message>
        <source>the archive was changed meanwhile: draw %1 is no longer the one shown</source>
        <translation>l&apos;archivio è stato modificato nel frattempo: l&apos;estrazione %1 non è più quella mostrata</translation>
    </message>
    <message>
        <source>there is no archive %1</source>
        <translation>l&apos;archivio %1 non esiste</translation>
    </message>
    <message>
        <source>%1 is the archive itself</source>
        <translation>%1 è l&apos;archivio stesso</translation>
    </message>
</context>
<context>
    <name>ChartExport</name>
    <message>
        <source>cannot write %1</source>
        <translation>impossibile scrivere %1</translation>
    </message>
    <message>
        <source>Save as &amp;PNG…</source>
        <translation>Salva come &amp;PNG…</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>Immagini PNG (*.png)</translation>
    </message>
    <message>
        <source>Save as &amp;SVG…</source>
        <translation>Salva come &amp;SVG…</translation>
    </message>
    <message>
        <source>SVG drawings (*.svg)</source>
        <translation>Disegni SVG (*.svg)</translation>
    </message>
    <message>
        <source>Save as P&amp;DF…</source>
        <translation>Salva come P&amp;DF…</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documenti PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save the chart</source>
        <translation>Salva il grafico</translation>
    </message>
    <message>
        <source>The chart was not saved: %1</source>
        <translation>Il grafico non è stato salvato: %1</translation>
    </message>
    <message>
        <source>&amp;Copy as image</source>
        <translation>&amp;Copia come immagine</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;sortivo --help&apos; for the options.</source>
        <translation>Usa &apos;sortivo --help&apos; per l&apos;elenco delle opzioni.</translation>
    </message>
    <message>
        <source>The archive was not changed.</source>
        <translation>L&apos;archivio non è stato modificato.</translation>
    </message>
    <message>
        <source>Dry run: %1 was not changed.</source>
        <translation>Prova senza scrittura: %1 non è stato modificato.</translation>
    </message>
    <message>
        <source>Imported %1 draws: %2 holds %3 draws.</source>
        <extracomment>%1 and %3 are counts of draws, %2 the archive&apos;s file</extracomment>
        <translation>Importate %1 estrazioni: %2 contiene %3 estrazioni.</translation>
    </message>
    <message>
        <source>Nothing new to import: %1 was not changed.</source>
        <translation>Niente di nuovo da importare: %1 non è stato modificato.</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>il file non esiste</translation>
    </message>
    <message>
        <source>Cannot read the rows file %1: %2.</source>
        <extracomment>%1 is the file, %2 the reason</extracomment>
        <translation>Impossibile leggere il file delle colonne %1: %2.</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1 is the number of a line of the rows file, %2 what is wrong with it</extracomment>
        <translation>riga %1: %2</translation>
    </message>
    <message>
        <source>No valid row in %1.</source>
        <translation>Nessuna colonna valida in %1.</translation>
    </message>
    <message>
        <source>There is no archive %1</source>
        <translation>L&apos;archivio %1 non esiste</translation>
    </message>
    <message>
        <source>Undone: %1. %2 holds %3 draws.</source>
        <extracomment>%1 is the change undone (as the archive&apos;s history records it), %2 the archive&apos;s file, %3 its draws</extracomment>
        <translation>Annullato: %1. %2 contiene %3 estrazioni.</translation>
    </message>
    <message>
        <source>There is no change to undo.</source>
        <translation>Non c&apos;è nessuna modifica da annullare.</translation>
    </message>
    <message>
        <source>Nothing was undone</source>
        <translation>Non è stato annullato nulla</translation>
    </message>
    <message>
        <source>No earlier version of %1 is kept yet.</source>
        <translation>Non è ancora conservata nessuna versione precedente di %1.</translation>
    </message>
    <message>
        <source>Earlier versions of %1, newest first (time kept, draws, the change that followed):</source>
        <translation>Versioni precedenti di %1, dalla più recente (ora del salvataggio, estrazioni, modifica successiva):</translation>
    </message>
    <message>
        <source>%1  %2 draws  %3</source>
        <extracomment>One version: %1 the time it was kept, %2 its count of draws, %3 the change that followed (as the archive&apos;s history records it). The columns are parted by two spaces.</extracomment>
        <translation>%1  %2 estrazioni  %3</translation>
    </message>
    <message>
        <source>* is what --undo puts back.</source>
        <translation>* è ciò che --undo ripristina.</translation>
    </message>
    <message>
        <source>Nothing exported: %1.</source>
        <translation>Nessuna esportazione: %1.</translation>
    </message>
    <message>
        <source>Exported %1 draws to standard output.</source>
        <translation>Esportate %1 estrazioni sullo standard output.</translation>
    </message>
    <message>
        <source>Exported %1 draws to %2.</source>
        <translation>Esportate %1 estrazioni in %2.</translation>
    </message>
    <message>
        <source>Statistics of the Vintara lottery draws. The archive %1 lives in the working folder, or in the folder given with --archive-dir.
Exit status: 0 done; 1 done, but rows of the file were rejected or in conflict (or, for --undo, nothing to undo; for --versions, no version yet); 2 nothing done; 64 wrong options.</source>
        <translation>Statistiche delle estrazioni della lotteria Vintara. L&apos;archivio %1 si trova nella cartella di lavoro o nella cartella indicata con --archive-dir.
Stato di uscita: 0 fatto; 1 fatto, ma alcune righe del file sono state scartate o erano in conflitto (oppure, per --undo, niente da annullare; per --versions, ancora nessuna versione); 2 niente fatto; 64 opzioni errate.</translation>
    </message>
    <message>
        <source>DIR</source>
        <extracomment>In the help, what --archive-dir takes: a folder (the option&apos;s texts name it so too)</extracomment>
        <translation>CARTELLA</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>In the help, what --import, --export and --check-tickets take: a file (their texts name it so too)</extracomment>
        <translation>FILE</translation>
    </message>
    <message>
        <source>dd/mm/yyyy</source>
        <extracomment>In the help, what --from and --to take: a day as day/month/year, typed with slashes in every language</extracomment>
        <translation>gg/mm/aaaa</translation>
    </message>
    <message>
        <source>Use the archive in DIR (created when missing).</source>
        <translation>Usa l&apos;archivio in CARTELLA (creata se manca).</translation>
    </message>
    <message>
        <source>Use the archive in the user&apos;s data folder (%1), created when missing. The desktop entry starts the program this way.</source>
        <translation>Usa l&apos;archivio nella cartella dei dati dell&apos;utente (%1), creata se manca. La voce del desktop avvia il programma in questo modo.</translation>
    </message>
    <message>
        <source>Merge the draws of a results file into the archive, without a window.</source>
        <translation>Unisce all&apos;archivio le estrazioni di un file di risultati, senza finestra.</translation>
    </message>
    <message>
        <source>With --import: read, check and report, but write nothing.</source>
        <translation>Con --import: legge, controlla e riferisce, ma non scrive nulla.</translation>
    </message>
    <message>
        <source>Write the archive as CSV into FILE, without a window.</source>
        <translation>Scrive l&apos;archivio in formato CSV in FILE, senza finestra.</translation>
    </message>
    <message>
        <source>Check the rows of FILE (one row a line) against the archive&apos;s draws and print each category&apos;s hits beside what a fair draw expects, as CSV. Exit status 1 when lines of FILE are no rows (each named on standard error), 2 when none is or FILE cannot be read.</source>
        <translation>Controlla le colonne di FILE (una colonna per riga) con le estrazioni dell&apos;archivio e stampa in CSV le vincite di ogni categoria accanto a quelle attese da un&apos;estrazione equa. Stato di uscita 1 se alcune righe di FILE non sono colonne (ognuna indicata sullo standard error), 2 se nessuna lo è o se FILE non si può leggere.</translation>
    </message>
    <message>
        <source>Print the fair-draw check of the archive&apos;s draws, every number beside a fair draw and the verdict with its tests and its false-alarm rate, as CSV.</source>
        <translation>Stampa in CSV la verifica di equità delle estrazioni dell&apos;archivio: ogni numero accanto a un&apos;estrazione equa e il giudizio con i suoi test e il suo tasso di falsi allarmi.</translation>
    </message>
    <message>
        <source>With --check-tickets or --check-fairness: the first day of the draws checked.</source>
        <translation>Con --check-tickets o --check-fairness: il primo giorno delle estrazioni controllate.</translation>
    </message>
    <message>
        <source>With --check-tickets or --check-fairness: the last day of the draws checked.</source>
        <translation>Con --check-tickets o --check-fairness: l&apos;ultimo giorno delle estrazioni controllate.</translation>
    </message>
    <message>
        <source>Put back the archive as it was before its last change, without a window (exit status 1 when there is nothing to undo).</source>
        <translation>Ripristina l&apos;archivio com&apos;era prima della sua ultima modifica, senza finestra (stato di uscita 1 se non c&apos;è nulla da annullare).</translation>
    </message>
    <message>
        <source>List the earlier versions of the archive kept before each change, without a window.</source>
        <translation>Elenca le versioni precedenti dell&apos;archivio conservate prima di ogni modifica, senza finestra.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argomento inatteso &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--user-data needs HOME (or XDG_DATA_HOME): give --archive-dir instead.</source>
        <translation>--user-data richiede HOME (o XDG_DATA_HOME): indica invece --archive-dir.</translation>
    </message>
    <message>
        <source>--archive-dir and --user-data name two folders: give one.</source>
        <translation>--archive-dir e --user-data indicano due cartelle: indicane una sola.</translation>
    </message>
    <message>
        <source>--import and --export cannot be given together.</source>
        <translation>--import e --export non si possono indicare insieme.</translation>
    </message>
    <message>
        <source>--undo and --versions go alone.</source>
        <translation>--undo e --versions vanno usate da sole.</translation>
    </message>
    <message>
        <source>--dry-run goes with --import.</source>
        <translation>--dry-run va usata con --import.</translation>
    </message>
    <message>
        <source>Each option may be given once.</source>
        <translation>Ogni opzione si può indicare una sola volta.</translation>
    </message>
    <message>
        <source>--check-tickets goes alone, without --import or --export.</source>
        <translation>--check-tickets va usata da sola, senza --import né --export.</translation>
    </message>
    <message>
        <source>--check-fairness goes alone, without --import, --export or --check-tickets.</source>
        <translation>--check-fairness va usata da sola, senza --import, --export né --check-tickets.</translation>
    </message>
    <message>
        <source>--from and --to go with --check-tickets or --check-fairness.</source>
        <translation>--from e --to vanno usate con --check-tickets o --check-fairness.</translation>
    </message>
    <message>
        <source>--%1 %2 is no date of the form dd/mm/yyyy.</source>
        <extracomment>%1 is the option (from or to), %2 what was given; the day is typed as dd/mm/yyyy</extracomment>
        <translation>--%1 %2 non è una data nella forma gg/mm/aaaa.</translation>
    </message>
    <message>
        <source>--from %1 comes after --to %2.</source>
        <translation>--from %1 viene dopo --to %2.</translation>
    </message>
    <message>
        <source>no folder given</source>
        <translation>nessuna cartella indicata</translation>
    </message>
    <message>
        <source>cannot use the folder %1</source>
        <translation>impossibile usare la cartella %1</translation>
    </message>
    <message>
        <source>Nothing done: the folder %1 does not exist.</source>
        <translation>Nessuna operazione eseguita: la cartella %1 non esiste.</translation>
    </message>
    <message>
        <source>Nothing done: %1.</source>
        <translation>Nessuna operazione eseguita: %1.</translation>
    </message>
</context>
<context>
    <name>Convert</name>
    <message>
        <source>&apos;&apos;%1&apos;&apos; is not a valid integer value</source>
        <translation>&apos;&apos;%1&apos;&apos; non è un numero intero valido</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>%1 was not written: %2</source>
        <extracomment>%1 is the file, %2 the reason</extracomment>
        <translation>%1 non è stato scritto: %2</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>cannot create a file beside %1: %2</source>
        <translation>impossibile creare un file accanto a %1: %2</translation>
    </message>
    <message>
        <source>cannot read the new file: %1</source>
        <translation>impossibile leggere il nuovo file: %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>cannot rename %1 to %2: %3</source>
        <translation>impossibile rinominare %1 in %2: %3</translation>
    </message>
    <message>
        <source>Cannot create %1: %2</source>
        <translation>Impossibile creare %1: %2</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Impossibile aprire %1: %2</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>impossibile aprire %1: %2</translation>
    </message>
    <message>
        <source>%1 is no longer the file that was written</source>
        <translation>%1 non è più il file che è stato scritto</translation>
    </message>
    <message>
        <source>cannot set the permissions of %1: %2</source>
        <translation>impossibile impostare i permessi di %1: %2</translation>
    </message>
    <message>
        <source>cannot flush %1: %2</source>
        <translation>impossibile scrivere su disco %1: %2</translation>
    </message>
    <message>
        <source>nothing written</source>
        <translation>non è stato scritto nulla</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>impossibile creare %1: %2</translation>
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
        <translation>nessuna risposta completa entro %1 ms</translation>
    </message>
    <message>
        <source>no data for %1 ms</source>
        <translation>nessun dato per %1 ms</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The button of the download&apos;s progress window</extracomment>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>annullato</translation>
    </message>
    <message>
        <source>interrupted after %1 bytes</source>
        <translation>interrotto dopo %1 byte</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>stato HTTP %1</translation>
    </message>
    <message>
        <source>%1 of %2 bytes received</source>
        <translation>ricevuti %1 byte su %2</translation>
    </message>
    <message>
        <source>%1
%2 of %3 received</source>
        <extracomment>%1 is what is downloaded, %2 and %3 sizes (&quot;12 KB&quot;); the line break stays</extracomment>
        <translation>%1
ricevuti %2 su %3</translation>
    </message>
    <message>
        <source>%1
%2 received</source>
        <translation>%1
ricevuti %2</translation>
    </message>
    <message>
        <source>body larger than %1 bytes</source>
        <translation>contenuto più grande di %1 byte</translation>
    </message>
    <message>
        <source>refused content encoding %1</source>
        <translation>codifica del contenuto %1 rifiutata</translation>
    </message>
</context>
<context>
    <name>Links</name>
    <message>
        <source>Nothing could be opened: no mail program is set up here. The address to write to: %1</source>
        <translation>Non è stato possibile aprire nulla: qui non è configurato alcun programma di posta. L&apos;indirizzo a cui scrivere: %1</translation>
    </message>
    <message>
        <source>Nothing could be opened: no web browser is set up here. The address to copy: %1</source>
        <translation>Non è stato possibile aprire nulla: qui non è configurato alcun browser web. L&apos;indirizzo da copiare: %1</translation>
    </message>
</context>
<context>
    <name>ReportBox</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>&amp;Save as text…</source>
        <translation>&amp;Salva come testo…</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <extracomment>The file dialog&apos;s choice of files; the pattern in brackets stays</extracomment>
        <translation>File di testo (*.txt)</translation>
    </message>
    <message>
        <source>Save the report</source>
        <translation>Salva il resoconto</translation>
    </message>
</context>
<context>
    <name>TextGrid</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Save as CSV…</source>
        <translation>&amp;Salva come CSV…</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <extracomment>The file dialog&apos;s choice of files; the pattern in brackets stays</extracomment>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>Save the table</source>
        <translation>Salva la tabella</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Guide to fast learning and use of the software is in each function you choose</source>
        <translation>In ogni funzione che scegli trovi una guida per imparare in fretta a usare il programma</translation>
    </message>
    <message>
        <source>Draw shown n. </source>
        <translation>Estrazione mostrata n. </translation>
    </message>
    <message>
        <source>Quintet (first 5 numbers in draw)</source>
        <translation>Cinquina (primi 5 numeri estratti)</translation>
    </message>
    <message>
        <source>Euronumbers</source>
        <translation>Euronumeri</translation>
    </message>
    <message>
        <source>Next draw</source>
        <translation>Estrazione successiva</translation>
    </message>
    <message>
        <source>Previous draw</source>
        <translation>Estrazione precedente</translation>
    </message>
    <message>
        <source>Last draw</source>
        <translation>Ultima estrazione</translation>
    </message>
    <message>
        <source>Search for a date</source>
        <translation>Cerca una data</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mese</translation>
    </message>
    <message>
        <source>Year (4 digits)</source>
        <translation>Anno (4 cifre)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>If you don&apos;t know exact date of  the draw, just write a date, you&apos;ll be  helped</source>
        <translation>Se non conosci la data esatta dell&apos;estrazione, scrivi una data qualsiasi: ti aiuteremo</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Ricerca</translation>
    </message>
    <message>
        <source>the wanted date</source>
        <translation>della data voluta</translation>
    </message>
    <message>
        <source>Choose one and clic SHOW</source>
        <translation>Scegline una e clicca MOSTRA</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>First 5 numbers stats</source>
        <translation>I primi 5 numeri</translation>
    </message>
    <message>
        <source>Euronumbers Stats</source>
        <translation>Euronumeri</translation>
    </message>
    <message>
        <source>Delayed and  Frequent  Numbers             </source>
        <translation>Numeri ritardatari e frequenti             </translation>
    </message>
    <message>
        <source>Search for Numbers in a group of ten       </source>
        <translation>Cerca numeri in una decina       </translation>
    </message>
    <message>
        <source>Search for Numbers ending with same digit</source>
        <translation>Cerca numeri con la stessa cifra finale</translation>
    </message>
    <message>
        <source>Search for Numbers ending with zero        </source>
        <translation>Cerca numeri che finiscono con zero        </translation>
    </message>
    <message>
        <source>Analytic Sheet (duet and single numbers) </source>
        <translation>Tabellone analitico (ambi ed estratti) </translation>
    </message>
    <message>
        <source>Distance Between Numbers                   </source>
        <translation>Distanza tra i numeri                   </translation>
    </message>
    <message>
        <source>Consecutive Numbers                            </source>
        <translation>Numeri consecutivi                            </translation>
    </message>
    <message>
        <source>Best Statistic Numbers for the Next Draw  </source>
        <translation>Numeri migliori per la prossima estrazione  </translation>
    </message>
    <message>
        <source>Delayed and Frequent Numbers</source>
        <translation>Ritardatari e frequenti</translation>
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
        <translation>In questa lotteria i numeri
più importanti sono i primi 5. 
Quei 5 estratti su 50
sono adatti al calcolo statistico
Qui a sinistra trovi
una scelta di funzioni semplici
per valutare le estrazioni passate
e trovare i numeri migliori da giocare.</translation>
    </message>
    <message>
        <source> Update/Change draws  (by hand)</source>
        <translation> Aggiorna/modifica estrazioni (a mano)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Archive update (automatic..clic once)</source>
        <translation>Aggiorna archivio (un clic)</translation>
    </message>
    <message>
        <source>Read help about archive updating</source>
        <translation>Aiuto sull&apos;aggiornamento</translation>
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
        <translation>PULSANTE AGGIORNA ARCHIVIO 
richiede la connessione
a internet: assicurati di
essere connesso prima.
Attenzione:
se hai un FIREWALL,
quando il programma prova
ad aggiornarsi da internet
DEVI DARE IL PERMESSO,
altrimenti un messaggio
ti avviserà che non sei
connesso.

Se non sai come
impostare il firewall,
rivolgiti a un esperto.

Non possiamo aiutarti noi
a impostare il firewall.

L&apos;aggiornamento è pronto
poco dopo ogni estrazione</translation>
    </message>
    <message>
        <source>Close help</source>
        <translation>Chiudi l&apos;aiuto</translation>
    </message>
    <message>
        <source>Calendar of this month</source>
        <translation>Calendario di questo mese</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mese precedente</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mese successivo</translation>
    </message>
    <message>
        <source>Move to our site for more apps</source>
        <translation>Altre app sul nostro sito</translation>
    </message>
    <message>
        <source>Write for more info</source>
        <translation>Scrivici</translation>
    </message>
    <message>
        <source>&amp;Informations, EULA to read before use       </source>
        <translation>&amp;Informazioni, EULA da leggere prima dell&apos;uso       </translation>
    </message>
    <message>
        <source>&amp;Fair-draw check</source>
        <translation>&amp;Verifica di equità</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Last draw is shown</source>
        <translation>È mostrata l&apos;ultima estrazione</translation>
    </message>
    <message>
        <source>There is no archive of draws in this folder yet</source>
        <translation>In questa cartella non c&apos;è ancora un archivio di estrazioni</translation>
    </message>
    <message>
        <source>Start an empty archive here</source>
        <translation>Crea qui un archivio vuoto</translation>
    </message>
    <message>
        <source>Import draws from a file…</source>
        <translation>Importa estrazioni da un file…</translation>
    </message>
    <message>
        <source>Put the demo archive here (%1 simulated draws, not real results)</source>
        <translation>Metti qui l&apos;archivio dimostrativo (%1 estrazioni simulate, non risultati reali)</translation>
    </message>
    <message>
        <source>&amp;Archive</source>
        <translation>&amp;Archivio</translation>
    </message>
    <message>
        <source>&amp;Import draws…</source>
        <translation>&amp;Importa estrazioni…</translation>
    </message>
    <message>
        <source>&amp;Export draws…</source>
        <translation>&amp;Esporta estrazioni…</translation>
    </message>
    <message>
        <source>&amp;Undo last change</source>
        <translation>Ann&amp;ulla l&apos;ultima modifica</translation>
    </message>
    <message>
        <source>&amp;Restore an earlier version…</source>
        <translation>&amp;Ripristina una versione precedente…</translation>
    </message>
    <message>
        <source>&amp;Delete the draw shown…</source>
        <translation>Eli&amp;mina l&apos;estrazione mostrata…</translation>
    </message>
    <message>
        <source>&amp;Start a new empty archive…</source>
        <translation>&amp;Nuovo archivio vuoto…</translation>
    </message>
    <message>
        <source>No archive: %1 does not exist</source>
        <translation>Nessun archivio: %1 non esiste</translation>
    </message>
    <message>
        <source>%1 holds no %3. Start an empty archive and add draws by hand, import draws from a results file, or try the program on the demo archive of %2 simulated draws (made up, not real results).</source>
        <extracomment>%1 is a folder, %2 the number of simulated draws, %3 the archive&apos;s file name.</extracomment>
        <translation>In %1 non c&apos;è il file %3. Crea un archivio vuoto e aggiungi le estrazioni a mano, importa le estrazioni da un file di risultati oppure prova il programma sull&apos;archivio dimostrativo di %2 estrazioni simulate (inventate, non risultati reali).</translation>
    </message>
    <message>
        <source>Archive: %1, %2 draw — all simulated: the demo archive, not real results</source>
        <translation>Archivio: %1, %2 estrazione — simulata: l&apos;archivio dimostrativo, non risultati reali</translation>
    </message>
    <message>
        <source>Archive: %1, %2 draws — all simulated: the demo archive, not real results</source>
        <translation>Archivio: %1, %2 estrazioni — tutte simulate: l&apos;archivio dimostrativo, non risultati reali</translation>
    </message>
    <message>
        <source>Archive: %1, %2 draw — %3 of them simulated demo draws, not real results</source>
        <translation>Archivio: %1, %2 estrazione — di cui %3 simulate dimostrative, non risultati reali</translation>
    </message>
    <message>
        <source>Archive: %1, %2 draws — %3 of them simulated demo draws, not real results</source>
        <translation>Archivio: %1, %2 estrazioni — di cui %3 simulate dimostrative, non risultati reali</translation>
    </message>
    <message>
        <source>Archive: %1, %2 draw</source>
        <translation>Archivio: %1, %2 estrazione</translation>
    </message>
    <message>
        <source>Archive: %1, %2 draws</source>
        <translation>Archivio: %1, %2 estrazioni</translation>
    </message>
    <message>
        <source>Import draws</source>
        <translation>Importa estrazioni</translation>
    </message>
    <message>
        <source>Results files (*.csv *.txt *.tsv);;All files (*)</source>
        <translation>File di risultati (*.csv *.txt *.tsv);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Export draws</source>
        <translation>Esporta estrazioni</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>Exported %1 draws to %2</source>
        <translation>%1 estrazioni esportate in %2</translation>
    </message>
    <message>
        <source>Nothing exported: %1</source>
        <translation>Niente esportato: %1</translation>
    </message>
    <message>
        <source>%1: the archive could not be kept as a version: %2</source>
        <translation>%1: non è stato possibile conservare l&apos;archivio come versione: %2</translation>
    </message>
    <message>
        <source>The archive could not be created</source>
        <translation>Non è stato possibile creare l&apos;archivio</translation>
    </message>
    <message>
        <source>The demo archive could not be written</source>
        <translation>Non è stato possibile scrivere l&apos;archivio dimostrativo</translation>
    </message>
    <message>
        <source>Undone: %1. The archive holds %2 draw.</source>
        <extracomment>%1 is the change undone, as the list of earlier versions names it.</extracomment>
        <translation>Annullato: %1. L&apos;archivio contiene %2 estrazione.</translation>
    </message>
    <message>
        <source>Undone: %1. The archive holds %2 draws.</source>
        <translation>Annullato: %1. L&apos;archivio contiene %2 estrazioni.</translation>
    </message>
    <message>
        <source>There is no change to undo.</source>
        <translation>Non c&apos;è nessuna modifica da annullare.</translation>
    </message>
    <message>
        <source>Nothing was undone</source>
        <translation>Non è stato annullato nulla</translation>
    </message>
    <message>
        <source>The earlier version is back: the archive holds %1 draw. Undo last change (Ctrl+Z) puts back the archive as it was before.</source>
        <translation>La versione precedente è tornata: l&apos;archivio contiene %1 estrazione. Annulla l&apos;ultima modifica (Ctrl+Z) rimette l&apos;archivio com&apos;era prima.</translation>
    </message>
    <message>
        <source>The earlier version is back: the archive holds %1 draws. Undo last change (Ctrl+Z) puts back the archive as it was before.</source>
        <translation>La versione precedente è tornata: l&apos;archivio contiene %1 estrazioni. Annulla l&apos;ultima modifica (Ctrl+Z) rimette l&apos;archivio com&apos;era prima.</translation>
    </message>
    <message>
        <source>Nothing was restored</source>
        <translation>Non è stato ripristinato nulla</translation>
    </message>
    <message>
        <source>There is no draw to delete.</source>
        <translation>Non c&apos;è nessuna estrazione da eliminare.</translation>
    </message>
    <message>
        <source>Delete draw %1 of %2, %3 with Euronumbers %4? The other draws keep their order; Undo last change puts it back.</source>
        <extracomment>%1 is the draw&apos;s number, %2 its date, %3 its main numbers, %4 its Euronumbers.</extracomment>
        <translation>Eliminare l&apos;estrazione %1 del %2, %3 con Euronumeri %4? Le altre estrazioni mantengono il loro ordine; Annulla l&apos;ultima modifica la rimette.</translation>
    </message>
    <message>
        <source>Nothing was deleted</source>
        <translation>Non è stato eliminato nulla</translation>
    </message>
    <message>
        <source>Start a new empty archive? The current archive (%1 draw) is kept as an earlier version and can be restored.</source>
        <translation>Creare un nuovo archivio vuoto? L&apos;archivio attuale (%1 estrazione) viene conservato come versione precedente e si può ripristinare.</translation>
    </message>
    <message>
        <source>Start a new empty archive? The current archive (%1 draws) is kept as an earlier version and can be restored.</source>
        <translation>Creare un nuovo archivio vuoto? L&apos;archivio attuale (%1 estrazioni) viene conservato come versione precedente e si può ripristinare.</translation>
    </message>
    <message>
        <source>The archive was not changed</source>
        <translation>L&apos;archivio non è stato modificato</translation>
    </message>
    <message>
        <source>The archive could not be kept as a version (%1): nothing was changed.</source>
        <translation>Non è stato possibile conservare l&apos;archivio come versione (%1): non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>The archive already holds %1 draws: no draw can be added.</source>
        <translation>L&apos;archivio contiene già %1 estrazioni: non si possono aggiungere altre estrazioni.</translation>
    </message>
    <message>
        <source>The draw was not stored</source>
        <translation>L&apos;estrazione non è stata salvata</translation>
    </message>
    <message>
        <source>The downloaded archive is not valid: the archive was not changed</source>
        <translation>L&apos;archivio scaricato non è valido: l&apos;archivio non è stato modificato</translation>
    </message>
    <message>
        <source>The update could not be installed: the archive was not changed</source>
        <translation>Non è stato possibile installare l&apos;aggiornamento: l&apos;archivio non è stato modificato</translation>
    </message>
    <message>
        <source>The update was cancelled: the archive was not changed</source>
        <translation>L&apos;aggiornamento è stato annullato: l&apos;archivio non è stato modificato</translation>
    </message>
    <message>
        <source>Connesso</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>%1 is read-only: it can be viewed but not changed.</source>
        <translation>%1 è di sola lettura: si può consultare ma non modificare.</translation>
    </message>
    <message>
        <source>%1: the archive was not changed</source>
        <translation>%1: l&apos;archivio non è stato modificato</translation>
    </message>
    <message>
        <source>Downloading the publisher&apos;s archive</source>
        <translation>Download dell&apos;archivio dell&apos;editore in corso</translation>
    </message>
    <message>
        <source>Cannot write %1: %2: the archive was not changed</source>
        <translation>Impossibile scrivere %1: %2: l&apos;archivio non è stato modificato</translation>
    </message>
    <message>
        <source>Check your<byte value="xd"/>
connection or firewall</source>
        <translation>Controlla la<byte value="xd"/>
connessione o il firewall</translation>
    </message>
    <message>
        <source>Update still not available or not needed</source>
        <translation>Aggiornamento non ancora disponibile o non necessario</translation>
    </message>
    <message>
        <source>The archive could not be kept as a version (%1): it was not changed</source>
        <translation>Non è stato possibile conservare l&apos;archivio come versione (%1): non è stato modificato</translation>
    </message>
    <message>
        <source>Archive updated succesfully</source>
        <translation>Archivio aggiornato con successo</translation>
    </message>
    <message>
        <source>Error, check year</source>
        <translation>Errore, controlla l&apos;anno</translation>
    </message>
    <message>
        <source>Write the day</source>
        <translation>Scrivi il giorno</translation>
    </message>
    <message>
        <source>Write the month</source>
        <translation>Scrivi il mese</translation>
    </message>
    <message>
        <source>Write the day using TWO digits</source>
        <translation>Scrivi il giorno con DUE cifre</translation>
    </message>
    <message>
        <source>Write the month using TWO digits</source>
        <translation>Scrivi il mese con DUE cifre</translation>
    </message>
    <message>
        <source>&amp;My tickets</source>
        <translation>Le &amp;mie schedine</translation>
    </message>
    <message>
        <source>Best result of your rows in the draw shown</source>
        <translation>Miglior risultato delle tue colonne nell&apos;estrazione mostrata</translation>
    </message>
    <message>
        <source>Your rows: best %1+%2, row %3</source>
        <translation>Le tue colonne: migliore %1+%2, colonna %3</translation>
    </message>
    <message>
        <source>Your rows cannot be checked: %1 cannot be read (%2).</source>
        <translation>Impossibile controllare le tue colonne: %1 non si può leggere (%2).</translation>
    </message>
    <message>
        <source>Add a row first: there is nothing to check.</source>
        <translation>Aggiungi prima una colonna: non c&apos;è niente da controllare.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no date: write it as dd/mm/yyyy, e.g. 28/06/2024.</source>
        <translation>“%1” non è una data: scrivila come gg/mm/aaaa, per es. 28/06/2024.</translation>
    </message>
    <message>
        <source>The first date comes after the last one.</source>
        <translation>La prima data viene dopo l&apos;ultima.</translation>
    </message>
    <message>
        <source>Too few draws up to the calculation draw: no numbers can be proposed.</source>
        <translation>Troppo poche estrazioni fino all&apos;estrazione di calcolo: non si possono proporre numeri.</translation>
    </message>
    <message>
        <source>Too few draws to test: the test needs at least two draws.</source>
        <translation>Troppo poche estrazioni da provare: la prova richiede almeno due estrazioni.</translation>
    </message>
    <message>
        <source>Test from a draw number between 1 and %1.</source>
        <translation>Prova da un numero di estrazione tra 1 e %1.</translation>
    </message>
    <message>
        <source>Draws tested: %1. Mean hits per row: %2 (95 % interval %3 to %4, exact law of a fair draw); a fair draw gives %5.</source>
        <extracomment>%2 is the mean, %3 and %4 the ends of its interval, %5 the fair draw&apos;s mean.</extracomment>
        <translation>Estrazioni provate: %1. Media dei numeri indovinati per colonna: %2 (intervallo al 95 % da %3 a %4, legge esatta di un&apos;estrazione equa); un&apos;estrazione equa dà %5.</translation>
    </message>
    <message>
        <source>Better than random picks would do by chance: %1</source>
        <translation>Meglio di quanto farebbero per caso numeri scelti a sorte: %1</translation>
    </message>
    <message>
        <source>No better than random picks (%1)</source>
        <translation>Non meglio di numeri scelti a sorte (%1)</translation>
    </message>
</context>
<context>
    <name>ArchiveLock</name>
    <message>
        <source>Another copy of Sortivo is changing the archive: nothing was changed. Try again when it has finished.</source>
        <translation>Un&apos;altra copia di Sortivo sta modificando l&apos;archivio: non è stato modificato nulla. Riprova quando avrà finito.</translation>
    </message>
    <message>
        <source>Cannot create %1: the archive&apos;s folder cannot be written. Nothing was changed.</source>
        <translation>Impossibile creare %1: non si può scrivere nella cartella dell&apos;archivio. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>Cannot create %1: %2: nothing was changed.</source>
        <translation>Impossibile creare %1: %2: non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>Cannot create %1: nothing was changed.</source>
        <translation>Impossibile creare %1: non è stato modificato nulla.</translation>
    </message>
</context>
<context>
    <name>ArchiveState</name>
    <message>
        <source>The archive holds more than %1 draws and cannot be read.</source>
        <translation>L&apos;archivio contiene più di %1 estrazioni e non può essere letto.</translation>
    </message>
    <message>
        <source>Check the period: draws from 1 to %1</source>
        <translation>Controlla il periodo: estrazioni da 1 a %1</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>%1 instead of %2</source>
        <extracomment>%1: the file&apos;s main numbers that the other draw lacks, %2: the other draw&apos;s</extracomment>
        <translation>%1 invece di %2</translation>
    </message>
    <message>
        <source>Euronumbers %1 instead of %2</source>
        <translation>Euronumeri %1 invece di %2</translation>
    </message>
    <message>
        <source>Euronumber %1 instead of %2</source>
        <translation>Euronumero %1 invece di %2</translation>
    </message>
    <message>
        <source>line %1 of the file gives other numbers for %2</source>
        <translation>la riga %1 del file dà altri numeri per il %2</translation>
    </message>
    <message>
        <source>the archive has %1</source>
        <translation>l&apos;archivio ha %1</translation>
    </message>
    <message>
        <source>Separator: %1, header row</source>
        <translation>Separatore: %1, riga d&apos;intestazione</translation>
    </message>
    <message>
        <source>Separator: %1</source>
        <translation>Separatore: %1</translation>
    </message>
    <message>
        <source>Columns: %1</source>
        <translation>Colonne: %1</translation>
    </message>
    <message>
        <source>Dates read as %1</source>
        <extracomment>%1: day/month/year or month/day/year</extracomment>
        <translation>Date lette come %1</translation>
    </message>
    <message>
        <source>Dates read as %1: %2 dates read either way, %3 only this way, newest first</source>
        <translation>Date lette come %1: %2 date leggibili in entrambi i modi, %3 solo in questo, le più recenti per prime</translation>
    </message>
    <message>
        <source>Dates read as %1: %2 dates read either way, %3 only this way</source>
        <translation>Date lette come %1: %2 date leggibili in entrambi i modi, %3 solo in questo</translation>
    </message>
    <message>
        <source>Dates read as %1: %2 dates read either way, none only one way, newest first</source>
        <translation>Date lette come %1: %2 date leggibili in entrambi i modi, nessuna in un solo modo, le più recenti per prime</translation>
    </message>
    <message>
        <source>Dates read as %1: %2 dates read either way, none only one way</source>
        <translation>Date lette come %1: %2 date leggibili in entrambi i modi, nessuna in un solo modo</translation>
    </message>
    <message>
        <source>Dates read as %1, newest first</source>
        <translation>Date lette come %1, le più recenti per prime</translation>
    </message>
    <message>
        <source>New draws: %1</source>
        <translation>Estrazioni nuove: %1</translation>
    </message>
    <message>
        <source>Already present: %1</source>
        <translation>Già presenti: %1</translation>
    </message>
    <message>
        <source>Repeated in the file: %1</source>
        <translation>Ripetute nel file: %1</translation>
    </message>
    <message>
        <source>Conflicts: %1</source>
        <translation>Conflitti: %1</translation>
    </message>
    <message>
        <source>Rejected: %1</source>
        <translation>Scartate: %1</translation>
    </message>
    <message>
        <source>Nothing imported: the archive would hold %1 draws, more than the %2 it can hold.</source>
        <translation>Nulla importato: l&apos;archivio conterrebbe %1 estrazioni, più delle %2 che può contenere.</translation>
    </message>
    <message>
        <source>Conflict, line %1: %2 - %3</source>
        <extracomment>%1: line number, %2: the row as the file has it, %3: why</extracomment>
        <translation>Conflitto, riga %1: %2 - %3</translation>
    </message>
    <message>
        <source>Rejected, line %1: %2 - %3</source>
        <translation>Scartata, riga %1: %2 - %3</translation>
    </message>
</context>
<context>
    <name>RecordFile</name>
    <message>
        <source>File not found: %1</source>
        <translation>File non trovato: %1</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Impossibile aprire %1: %2</translation>
    </message>
    <message>
        <source>File not open: %1</source>
        <translation>File non aperto: %1</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nessuno)</translation>
    </message>
    <message>
        <source>%1 is read-only: it can be viewed but not changed.</source>
        <translation>%1 è di sola lettura: si può consultare ma non modificare.</translation>
    </message>
    <message>
        <source>Cannot read the size of %1: %2</source>
        <translation>Impossibile leggere la dimensione di %1: %2</translation>
    </message>
    <message>
        <source>Seek error: record %1 is outside %2</source>
        <translation>Errore di posizionamento: il record %1 è fuori da %2</translation>
    </message>
    <message>
        <source>Read error in %1: %2</source>
        <translation>Errore di lettura in %1: %2</translation>
    </message>
    <message>
        <source>Read beyond end of file: %1</source>
        <translation>Lettura oltre la fine del file: %1</translation>
    </message>
    <message>
        <source>Disk write error in %1: %2</source>
        <translation>Errore di scrittura su disco in %1: %2</translation>
    </message>
</context>
<context>
    <name>ResultsFile</name>
    <message>
        <source>&quot;%1&quot; is not a real date (read as %2)</source>
        <extracomment>%1: the date as the file writes it; %2: day/month/year or month/day/year</extracomment>
        <translation>&quot;%1&quot; non è una data esistente (letta come %2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a real date</source>
        <translation>&quot;%1&quot; non è una data esistente</translation>
    </message>
    <message>
        <source>main number %1 is outside %2-%3</source>
        <translation>il numero principale %1 è fuori da %2-%3</translation>
    </message>
    <message>
        <source>main number %1 appears twice</source>
        <translation>il numero principale %1 compare due volte</translation>
    </message>
    <message>
        <source>Euronumber %1 is outside %2-%3</source>
        <translation>l&apos;Euronumero %1 è fuori da %2-%3</translation>
    </message>
    <message>
        <source>Euronumber %1 appears twice</source>
        <translation>l&apos;Euronumero %1 compare due volte</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>tabulazione</translation>
    </message>
    <message>
        <source>semicolon</source>
        <translation>punto e virgola</translation>
    </message>
    <message>
        <source>comma</source>
        <translation>virgola</translation>
    </message>
    <message>
        <source>spaces</source>
        <translation>spazi</translation>
    </message>
    <message>
        <source>day/month/year</source>
        <translation>giorno/mese/anno</translation>
    </message>
    <message>
        <source>month/day/year</source>
        <translation>mese/giorno/anno</translation>
    </message>
    <message>
        <source>… and %1 more rows left out</source>
        <translation>… e altre %1 righe tralasciate</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Il file è vuoto.</translation>
    </message>
    <message>
        <source>No column of dates followed by five main numbers and two Euronumbers was found in the file.</source>
        <translation>Nel file non è stata trovata una colonna di date seguita da cinque numeri principali e due Euronumeri.</translation>
    </message>
    <message>
        <source>year %1 is outside %2-%3</source>
        <translation>l&apos;anno %1 è fuori da %2-%3</translation>
    </message>
    <message>
        <source>Most rows of the file are not draws: %1 of %2 rows were rejected, so nothing is imported.</source>
        <translation>La maggior parte delle righe del file non sono estrazioni: %1 righe su %2 sono state scartate, quindi non si importa nulla.</translation>
    </message>
    <message>
        <source>Columns: %1</source>
        <translation>Colonne: %1</translation>
    </message>
    <message>
        <source>line %1: %2 - %3</source>
        <translation>riga %1: %2 - %3</translation>
    </message>
</context>
<context>
    <name>ResultsLayout</name>
    <message>
        <source>column %1</source>
        <extracomment>%1: a column&apos;s number, or a list of them (&quot;2, 3, 4&quot;)</extracomment>
        <translation>colonna %1</translation>
    </message>
    <message>
        <source>columns %1</source>
        <translation>colonne %1</translation>
    </message>
    <message>
        <source>date: column %1; main numbers: %2; Euronumbers: %3</source>
        <translation>data: colonna %1; numeri principali: %2; Euronumeri: %3</translation>
    </message>
    <message>
        <source>line %1, column %2: %3 is not a date</source>
        <translation>riga %1, colonna %2: %3 non è una data</translation>
    </message>
    <message>
        <source>line %1, column %2: %3 is not a number</source>
        <translation>riga %1, colonna %2: %3 non è un numero</translation>
    </message>
    <message>
        <source>line %1: %2 numbers after the date in column %3, %4 needed</source>
        <translation>riga %1: %2 numeri dopo la data nella colonna %3, ne servono %4</translation>
    </message>
</context>
<context>
    <name>ResultsRows</name>
    <message>
        <source>numbers missing (column %1)</source>
        <extracomment>%1: a column&apos;s number</extracomment>
        <translation>numeri mancanti (colonna %1)</translation>
    </message>
    <message>
        <source>main number missing (column %1)</source>
        <translation>numero principale mancante (colonna %1)</translation>
    </message>
    <message>
        <source>main numbers missing (column %1)</source>
        <translation>numeri principali mancanti (colonna %1)</translation>
    </message>
    <message>
        <source>Euronumber missing (column %1)</source>
        <translation>Euronumero mancante (colonna %1)</translation>
    </message>
    <message>
        <source>Euronumbers missing (column %1)</source>
        <translation>Euronumeri mancanti (colonna %1)</translation>
    </message>
    <message>
        <source>%1 numbers expected in column %2, found %3</source>
        <translation>attesi %1 numeri nella colonna %2, trovato %3</translation>
    </message>
    <message>
        <source>%1 main numbers expected in column %2, found %3</source>
        <translation>attesi %1 numeri principali nella colonna %2, trovato %3</translation>
    </message>
    <message>
        <source>%1 Euronumbers expected in column %2, found %3</source>
        <translation>attesi %1 Euronumeri nella colonna %2, trovato %3</translation>
    </message>
    <message>
        <source>no date (column %1)</source>
        <translation>nessuna data (colonna %1)</translation>
    </message>
    <message>
        <source>%1 is not a date</source>
        <extracomment>%1: the field as the file has it, in quotes</extracomment>
        <translation>%1 non è una data</translation>
    </message>
    <message>
        <source>main number %1 is not a whole number</source>
        <translation>il numero principale %1 non è un numero intero</translation>
    </message>
    <message>
        <source>Euronumber %1 is not a whole number</source>
        <translation>l&apos;Euronumero %1 non è un numero intero</translation>
    </message>
</context>
<context>
    <name>TicketFile</name>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>&quot;%1&quot; non è un numero</translation>
    </message>
    <message>
        <source>main number %1 is outside %2-%3</source>
        <translation>il numero principale %1 è fuori da %2-%3</translation>
    </message>
    <message>
        <source>Euronumber %1 is outside %2-%3</source>
        <translation>l&apos;Euronumero %1 è fuori da %2-%3</translation>
    </message>
    <message>
        <source>main number %1 appears twice</source>
        <translation>il numero principale %1 compare due volte</translation>
    </message>
    <message>
        <source>Euronumber %1 appears twice</source>
        <translation>l&apos;Euronumero %1 compare due volte</translation>
    </message>
    <message>
        <source>more than one + in the row</source>
        <translation>più di un + nella colonna</translation>
    </message>
    <message>
        <source>%1 main numbers: a row has 5, a system row 6 to 10</source>
        <translation>%1 numeri principali: una colonna ne ha 5, un sistema da 6 a 10</translation>
    </message>
    <message>
        <source>%1 Euronumbers: a row has 2, a system row 3 to 5</source>
        <translation>%1 Euronumeri: una colonna ne ha 2, un sistema da 3 a 5</translation>
    </message>
    <message>
        <source>%1 numbers: a row has 5 main numbers and 2 Euronumbers; a system row puts a + before its Euronumbers</source>
        <translation>%1 numeri: una colonna ha 5 numeri principali e 2 Euronumeri; un sistema mette un + prima dei suoi Euronumeri</translation>
    </message>
    <message>
        <source>the line is no UTF-8 text</source>
        <translation>la riga non è testo UTF-8</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>it is larger than %1 MB, the most a rows file may hold</source>
        <translation>supera i %1 MB, il massimo per un file di colonne</translation>
    </message>
    <message>
        <source>it holds a NUL byte: it is no text file</source>
        <translation>contiene un byte NUL: non è un file di testo</translation>
    </message>
    <message>
        <source>it has more than %1 lines, the most a rows file may have</source>
        <translation>ha più di %1 righe, il massimo per un file di colonne</translation>
    </message>
    <message>
        <source>%1 was changed meanwhile (by an undo or another copy of Sortivo)</source>
        <translation>%1 è stato modificato nel frattempo (da un annullamento o da un&apos;altra copia di Sortivo)</translation>
    </message>
    <message>
        <source>the rows could not be kept as a version: %1</source>
        <translation>non è stato possibile conservare le colonne come versione: %1</translation>
    </message>
</context>
<context>
    <name>Versions</name>
    <message>
        <source>the history cannot be written: %1</source>
        <translation>impossibile scrivere la cronologia: %1</translation>
    </message>
    <message>
        <source>the history %1 cannot be opened: %2</source>
        <translation>impossibile aprire la cronologia %1: %2</translation>
    </message>
    <message>
        <source>the history %1 cannot be used: %2</source>
        <translation>impossibile usare la cronologia %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 non è un file normale</translation>
    </message>
    <message>
        <source>%1 is too large to keep in the history (%2 bytes, at most %3): nothing was changed</source>
        <translation>%1 è troppo grande per la cronologia (%2 byte, al massimo %3): non è stato modificato nulla</translation>
    </message>
    <message>
        <source>cannot read %1 to keep it: %2</source>
        <translation>impossibile leggere %1 per conservarlo: %2</translation>
    </message>
    <message>
        <source>%1 is too large to keep in the history: nothing was changed</source>
        <translation>%1 è troppo grande per la cronologia: non è stato modificato nulla</translation>
    </message>
    <message>
        <source>The history %1 cannot be read: %2</source>
        <translation>Impossibile leggere la cronologia %1: %2</translation>
    </message>
    <message>
        <source>version %1 does not exist</source>
        <translation>la versione %1 non esiste</translation>
    </message>
    <message>
        <source>version %1 is damaged: its bytes do not match their checksum</source>
        <translation>la versione %1 è danneggiata: i suoi byte non corrispondono al loro checksum</translation>
    </message>
    <message>
        <source>version %1 is damaged: it is larger than the history keeps</source>
        <translation>la versione %1 è danneggiata: è più grande di quanto la cronologia conservi</translation>
    </message>
    <message>
        <source>version %1 is damaged: it is no archive of whole, possible draws (%2 bytes)</source>
        <translation>la versione %1 è danneggiata: non è un archivio di estrazioni intere e possibili (%2 byte)</translation>
    </message>
    <message>
        <source>cannot remove %1</source>
        <translation>impossibile eliminare %1</translation>
    </message>
    <message>
        <source>%1 is read-only: it can be viewed but not changed</source>
        <translation>%1 è di sola lettura: si può consultare ma non modificare</translation>
    </message>
    <message>
        <source>there is no change to undo</source>
        <translation>non c&apos;è nessuna modifica da annullare</translation>
    </message>
    <message>
        <source>%1: it is left out.</source>
        <translation>%1: viene tralasciata.</translation>
    </message>
</context>
<context>
    <name>DelayChartWindow</name>
    <message>
        <source>On each bar the delay and frequency for the relative  number </source>
        <translation>Su ogni barra il ritardo e la frequenza del numero corrispondente </translation>
    </message>
    <message>
        <source>delay</source>
        <translation>ritardo</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>frequenza</translation>
    </message>
    <message>
        <source>NUMBERS</source>
        <translation>NUMERI</translation>
    </message>
    <message>
        <source>Delay and Frequency of Numbers</source>
        <translation>Ritardo e frequenza dei numeri</translation>
    </message>
    <message>
        <source>Change background color</source>
        <translation>Cambia colore di sfondo</translation>
    </message>
    <message>
        <source>Change order (Dly o Fqy)</source>
        <translation>Cambia ordine (Rit o Frq)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ricalcola</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>How to read graph</source>
        <translation>Come leggere il grafico</translation>
    </message>
    <message>
        <source>BLU = Delay</source>
        <translation>BLU = Ritardo</translation>
    </message>
    <message>
        <source>RED = Frequency</source>
        <translation>ROSSO = Frequenza</translation>
    </message>
    <message>
        <source>Fair draw</source>
        <translation>Estrazione equa</translation>
    </message>
    <message>
        <source>The dashed line: the frequency a fair draw expects over the period. Rest the pointer on a bar for what a fair draw gives beside it.</source>
        <translation>La linea tratteggiata: la frequenza attesa da un&apos;estrazione equa nel periodo. Tieni il puntatore su una barra per vedere accanto quanto dà un&apos;estrazione equa.</translation>
    </message>
    <message>
        <source>The chance is for the longest of all the delays, not for one number chosen in advance.</source>
        <translation>La probabilità riguarda il più lungo di tutti i ritardi, non un numero scelto in anticipo.</translation>
    </message>
    <message>
        <source>Statistics period</source>
        <translation>Periodo della statistica</translation>
    </message>
    <message>
        <source>Complete archive</source>
        <translation>Archivio completo</translation>
    </message>
    <message>
        <source>Lavora sulle</source>
        <translation>Lavora sulle</translation>
    </message>
    <message>
        <source>ultime </source>
        <translation>ultime </translation>
    </message>
    <message>
        <source>estrazioni</source>
        <translation>estrazioni</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Longest delay: %1 draws (%2). In a fair draw the longest of the %3 delays reaches %1 or more in %4 of periods this long.</source>
        <extracomment>%1 draws; %2 the numbers that have it (&quot;number 7&quot;, &quot;numbers 7, 12&quot;, &quot;9 numbers&quot;); %3 how many numbers the pool holds; %4 a chance</extracomment>
        <translation>Ritardo massimo: %1 estrazioni (%2). In un&apos;estrazione equa il più lungo dei %3 ritardi arriva a %1 o più nel %4 dei periodi di questa lunghezza.</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>numero %1</translation>
    </message>
    <message>
        <source>numbers %1</source>
        <translation>numeri %1</translation>
    </message>
    <message>
        <source>%1 numbers</source>
        <translation>%1 numeri</translation>
    </message>
    <message>
        <source>Fair draw: a delay of %1 or more has a chance of %2; %3 of the %4 numbers expected with it.</source>
        <extracomment>%1 a delay in draws, %2 a chance, %3 how many numbers a fair draw expects with it, of the %4 numbers</extracomment>
        <translation>Estrazione equa: un ritardo di %1 o più ha una probabilità del %2; attesi %3 dei %4 numeri con questo ritardo.</translation>
    </message>
    <message>
        <source> The longest of the %1 delays reaches %2 or more in %3 of periods this long.</source>
        <translation> Il più lungo dei %1 ritardi arriva a %2 o più nel %3 dei periodi di questa lunghezza.</translation>
    </message>
    <message>
        <source> Whatever its delay, %1</source>
        <extracomment>%1 the sentence that ends it, on the number&apos;s chance in the next draw</extracomment>
        <translation> Qualunque sia il suo ritardo, %1</translation>
    </message>
    <message>
        <source>Fair draw: expected frequency %1, 95 % range %2 - %3</source>
        <extracomment>%1 the frequency a fair draw expects; %2 - %3 the range of 95 % of fair draws</extracomment>
        <translation>Estrazione equa: frequenza attesa %1, intervallo al 95 % %2 - %3</translation>
    </message>
    <message>
        <source>Close Help</source>
        <translation>Chiudi aiuto</translation>
    </message>
</context>
<context>
    <name>EmptyNote</name>
    <message>
        <source>The archive holds no draws yet</source>
        <translation>L&apos;archivio non contiene ancora estrazioni</translation>
    </message>
    <message>
        <source>No draws in this period</source>
        <translation>Nessuna estrazione in questo periodo</translation>
    </message>
</context>
<context>
    <name>PatternPanel</name>
    <message>
        <source>From draw:</source>
        <translation>Dall&apos;estrazione:</translation>
    </message>
    <message>
        <source>Untill draw:</source>
        <translation>All&apos;estrazione:</translation>
    </message>
    <message>
        <source>Untill last in archive</source>
        <translation>Fino all&apos;ultima in archivio</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcola</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Fair draw</source>
        <translation>Estrazione equa</translation>
    </message>
    <message>
        <source>Fair draw: expected delay %1; a delay of %2 or more has a chance of %3. Whatever the delay, its chance of coming out in the next draw is still %4, as in every draw.</source>
        <extracomment>%1 the delay a fair draw expects, %2 a delay in draws, %3 and %4 chances</extracomment>
        <translation>Estrazione equa: ritardo atteso %1; un ritardo di %2 o più ha una probabilità del %3. Qualunque sia il ritardo, la probabilità di uscire alla prossima estrazione resta del %4, come in ogni estrazione.</translation>
    </message>
    <message>
        <source>Fair draw: expected frequency %1, 95 % range %2 - %3</source>
        <extracomment>%1 the frequency a fair draw expects; %2 - %3 the range of 95 % of fair draws</extracomment>
        <translation>Estrazione equa: frequenza attesa %1, intervallo al 95 % %2 - %3</translation>
    </message>
</context>
<context>
    <name>TImport</name>
    <message>
        <source>%1 in conflict with other numbers for the same date (the archive keeps its own)</source>
        <translation>%1 in conflitto con altri numeri per la stessa data (l&apos;archivio tiene i propri)</translation>
    </message>
    <message>
        <source>%1 rejected (%2%3)</source>
        <extracomment>%1 how many rows; %2 the reasons, %3 &quot;; …&quot; when there are more</extracomment>
        <translation>%1 scartate (%2%3)</translation>
    </message>
    <message>
        <source> %1 row was left out: %2.</source>
        <extracomment>%1 how many rows, %2 why</extracomment>
        <translation> %1 riga è stata esclusa: %2.</translation>
    </message>
    <message>
        <source> %1 rows were left out: %2.</source>
        <translation> %1 righe sono state escluse: %2.</translation>
    </message>
    <message>
        <source>rejected</source>
        <translation>scartata</translation>
    </message>
    <message>
        <source>new</source>
        <translation>nuova</translation>
    </message>
    <message>
        <source>already present</source>
        <translation>già presente</translation>
    </message>
    <message>
        <source>repeated in the file</source>
        <translation>ripetuta nel file</translation>
    </message>
    <message>
        <source>conflict</source>
        <translation>conflitto</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Riga</translation>
    </message>
    <message>
        <source>Row of the file</source>
        <translation>Riga del file</translation>
    </message>
    <message>
        <source>Import</source>
        <extracomment>the heading over what the import does with each row</extracomment>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Import draws</source>
        <translation>Importa estrazioni</translation>
    </message>
    <message>
        <source>New draws</source>
        <translation>Estrazioni nuove</translation>
    </message>
    <message>
        <source>Already present</source>
        <translation>Già presenti</translation>
    </message>
    <message>
        <source>Conflicts</source>
        <translation>Conflitti</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Scartate</translation>
    </message>
    <message>
        <source>Rows of the file</source>
        <translation>Righe del file</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&amp;Replace the demo draws with these</source>
        <translation>&amp;Sostituisci con queste le estrazioni demo</translation>
    </message>
    <message>
        <source>Archive update</source>
        <translation>Aggiornamento dell&apos;archivio</translation>
    </message>
    <message>
        <source>Add the new draws</source>
        <translation>Aggiungi le nuove estrazioni</translation>
    </message>
    <message>
        <source>The publisher&apos;s archive holds %1 draws, but not every draw of %2: it does not replace the archive. Its draws are merged in instead; the archive&apos;s own draws stay.</source>
        <translation>L&apos;archivio dell&apos;editore contiene %1 estrazioni, ma non tutte le estrazioni di %2: non sostituisce l&apos;archivio. Le sue estrazioni vengono invece unite; le estrazioni proprie dell&apos;archivio restano.</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>File: %1</translation>
    </message>
    <message>
        <source>Rejected rows listed: the first %1, %2</source>
        <extracomment>%2 how many more were left out of the list</extracomment>
        <translation>Righe scartate elencate: le prime %1, %2</translation>
    </message>
    <message>
        <source>Draws the file gives more than once: %1 (counted once)</source>
        <translation>Estrazioni che il file riporta più volte: %1 (contate una volta)</translation>
    </message>
    <message>
        <source>The archive holds %1 simulated demo draws, not real results: &quot;Replace the demo draws with these&quot; keeps only real draws.</source>
        <translation>L&apos;archivio contiene %1 estrazioni demo simulate, non risultati reali: &quot;Sostituisci con queste le estrazioni demo&quot; tiene solo estrazioni reali.</translation>
    </message>
    <message>
        <source>Nothing can be imported: the archive would hold %1 draws, more than the %2 it can hold.</source>
        <translation>Non si può importare nulla: l&apos;archivio conterrebbe %1 estrazioni, più delle %2 che può contenere.</translation>
    </message>
    <message>
        <source>%1 is read-only: it can be viewed but not changed.</source>
        <translation>%1 è di sola lettura: si può consultare ma non modificare.</translation>
    </message>
    <message>
        <source>The update adds %1 draws in date order to %2, which will then hold %3 draws. Conflicts and rejected rows are left out: the archive keeps its own draw of those dates.</source>
        <extracomment>%1 how many draws, %2 the archive file, %3 the draws it then holds</extracomment>
        <translation>L&apos;aggiornamento aggiunge %1 estrazioni in ordine di data a %2, che conterrà poi %3 estrazioni. Conflitti e righe scartate restano esclusi: l&apos;archivio tiene la propria estrazione di quelle date.</translation>
    </message>
    <message>
        <source>Import adds %1 draws in date order to %2, which will then hold %3 draws. Conflicts and rejected rows are left out: the archive keeps its own draw of those dates.</source>
        <translation>L&apos;importazione aggiunge %1 estrazioni in ordine di data a %2, che conterrà poi %3 estrazioni. Conflitti e righe scartate restano esclusi: l&apos;archivio tiene la propria estrazione di quelle date.</translation>
    </message>
    <message>
        <source>Nothing new to import: %1 stays as it is.</source>
        <translation>Niente di nuovo da importare: %1 resta com&apos;è.</translation>
    </message>
    <message>
        <source>The archive changed since the preview: the counts are new. Press Import again to import.</source>
        <translation>L&apos;archivio è cambiato dopo l&apos;anteprima: i conteggi sono aggiornati. Premi di nuovo Importa per importare.</translation>
    </message>
    <message>
        <source>Archive updated succesfully: 1 draw of the publisher added, the archive holds %1 draws.%2</source>
        <extracomment>%1 the draws the archive holds, %2 the sentence on the rows left out</extracomment>
        <translation>Archivio aggiornato: aggiunta 1 estrazione dell&apos;editore, l&apos;archivio contiene %1 estrazioni.%2</translation>
    </message>
    <message>
        <source>Archive updated succesfully: %1 draws of the publisher added, the archive holds %2 draws.%3</source>
        <translation>Archivio aggiornato: aggiunte %1 estrazioni dell&apos;editore, l&apos;archivio contiene %2 estrazioni.%3</translation>
    </message>
    <message>
        <source>Imported %1 draws: the archive holds %2 draws.%3</source>
        <translation>Importate %1 estrazioni: l&apos;archivio contiene %2 estrazioni.%3</translation>
    </message>
    <message>
        <source>The %1 demo draws were replaced: the archive holds %2 draws.</source>
        <translation>Le %1 estrazioni demo sono state sostituite: l&apos;archivio contiene %2 estrazioni.</translation>
    </message>
</context>
<context>
    <name>TTickets</name>
    <message>
        <source>%1 (system)</source>
        <extracomment>%1 how many rows of 5 + 2 a system row plays</extracomment>
        <translation>%1 (sistema)</translation>
    </message>
    <message>
        <source>My tickets</source>
        <translation>Le mie schedine</translation>
    </message>
    <message>
        <source>Your rows</source>
        <translation>Le tue colonne</translation>
    </message>
    <message>
        <source>One row a line: 5 main numbers + 2 Euronumbers, e.g. 5 12 20 30 40 + 3 7. A system row has 6 to 10 main numbers + 2 to 5 Euronumbers. Double-click a cell to change it. The rows are kept in %1 beside the archive.</source>
        <translation>Una colonna per riga: 5 numeri principali + 2 Euronumeri, ad es. 5 12 20 30 40 + 3 7. Un sistema ha da 6 a 10 numeri principali + da 2 a 5 Euronumeri. Fai doppio clic su una cella per modificarla. Le colonne sono salvate in %1 accanto all&apos;archivio.</translation>
    </message>
    <message>
        <source>Why the row marked is no row</source>
        <translation>Perché la colonna segnata non è valida</translation>
    </message>
    <message>
        <source>&amp;Add row</source>
        <translation>&amp;Aggiungi</translation>
    </message>
    <message>
        <source>Add row</source>
        <translation>Aggiungi colonna</translation>
    </message>
    <message>
        <source>&amp;Remove row</source>
        <translation>&amp;Rimuovi</translation>
    </message>
    <message>
        <source>Remove row</source>
        <translation>Rimuovi colonna</translation>
    </message>
    <message>
        <source>&amp;Import rows…</source>
        <translation>&amp;Importa…</translation>
    </message>
    <message>
        <source>Import rows from a file</source>
        <translation>Importa colonne da un file</translation>
    </message>
    <message>
        <source>E&amp;xport rows…</source>
        <translation>Esp&amp;orta…</translation>
    </message>
    <message>
        <source>Export rows to a file</source>
        <translation>Esporta colonne in un file</translation>
    </message>
    <message>
        <source>&amp;From</source>
        <translation>&amp;Dal</translation>
    </message>
    <message>
        <source>&amp;to</source>
        <translation>a&amp;l</translation>
    </message>
    <message>
        <source>First draw date</source>
        <translation>Data della prima estrazione</translation>
    </message>
    <message>
        <source>Last draw date</source>
        <translation>Data dell&apos;ultima estrazione</translation>
    </message>
    <message>
        <source>last draw</source>
        <translation>ultima estr.</translation>
    </message>
    <message>
        <source>&amp;Check my rows</source>
        <translation>&amp;Controlla</translation>
    </message>
    <message>
        <source>Check my rows</source>
        <translation>Controlla le mie colonne</translation>
    </message>
    <message>
        <source>Show all res&amp;ults</source>
        <translation>Mostra t&amp;utti i risultati</translation>
    </message>
    <message>
        <source>Show all results</source>
        <translation>Mostra tutti i risultati</translation>
    </message>
    <message>
        <source>Draws checked</source>
        <translation>Estrazioni controllate</translation>
    </message>
    <message>
        <source>Results by draw and row</source>
        <translation>Risultati per estrazione e colonna</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Col.</translation>
    </message>
    <message>
        <source>Hits</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Numbers (drawn ones in [ ])</source>
        <translation>Numeri (estratti tra [ ])</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Hits by category beside a fair draw</source>
        <translation>Vincite per categoria accanto a un&apos;estrazione equa</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Fair draw expects</source>
        <translation>Attese (equa)</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Giudizio</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Stam&amp;pa</translation>
    </message>
    <message>
        <source>Print the result</source>
        <translation>Stampa il risultato</translation>
    </message>
    <message>
        <source>&amp;Save as text…</source>
        <translation>&amp;Salva come testo…</translation>
    </message>
    <message>
        <source>Save the result as text</source>
        <translation>Salva il risultato come testo</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>C&amp;hiudi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Undo the last edit of the rows</source>
        <translation>Annulla l&apos;ultima modifica delle colonne</translation>
    </message>
    <message>
        <source>Undone: %1.</source>
        <extracomment>%1 the change undone, as the rows&apos; history names it</extracomment>
        <translation>Annullato: %1.</translation>
    </message>
    <message>
        <source>There is no edit of your rows to undo.</source>
        <translation>Non c&apos;è nessuna modifica delle tue colonne da annullare.</translation>
    </message>
    <message>
        <source>Nothing was undone</source>
        <translation>Non è stato annullato nulla</translation>
    </message>
    <message>
        <source>Your rows cannot be read from %1: %2. The file is left as it is; nothing here changes it.</source>
        <translation>Le tue colonne non si possono leggere da %1: %2. Il file resta com&apos;è; qui nulla lo modifica.</translation>
    </message>
    <message>
        <source>Your rows were changed meanwhile (by an undo or another copy of Sortivo): they are shown as they are now. Make your change again.</source>
        <translation>Le tue colonne sono state modificate nel frattempo (da un annullamento o da un&apos;altra copia di Sortivo): sono mostrate come sono ora. Ripeti la modifica.</translation>
    </message>
    <message>
        <source>Your rows were not saved: %1.</source>
        <translation>Le tue colonne non sono state salvate: %1.</translation>
    </message>
    <message>
        <source>Row %1 (line %2 of %3) is no row: %4. The line stays as it is until you correct it.</source>
        <extracomment>%1 the grid&apos;s row, %2 the line of the rows file %3, %4 why</extracomment>
        <translation>La colonna %1 (riga %2 di %3) non è valida: %4. La riga resta com&apos;è finché non la correggi.</translation>
    </message>
    <message>
        <source>Row %1 is not saved: %2. Correct it, or remove it.</source>
        <translation>La colonna %1 non è salvata: %2. Correggila o rimuovila.</translation>
    </message>
    <message>
        <source>it holds no numbers</source>
        <translation>non contiene numeri</translation>
    </message>
    <message>
        <source>Choose the row to remove first.</source>
        <translation>Scegli prima la colonna da rimuovere.</translation>
    </message>
    <message>
        <source>Import rows</source>
        <translation>Importa colonne</translation>
    </message>
    <message>
        <source>Rows files (*.txt *.csv);;All files (*)</source>
        <translation>File di colonne (*.txt *.csv);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Nothing imported from %1: %2.</source>
        <translation>Non è stato importato nulla da %1: %2.</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>il file non esiste</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>riga %1: %2</translation>
    </message>
    <message>
        <source>No row found in %1.%2</source>
        <extracomment>%1 the file, %2 the lines that are no rows, each on a line of its own</extracomment>
        <translation>Nessuna colonna trovata in %1.%2</translation>
    </message>
    <message>
        <source>%1 rows imported from %2.</source>
        <translation>%1 colonne importate da %2.</translation>
    </message>
    <message>
        <source>
Left out, %1 lines that are no rows:
%2</source>
        <translation>
Escluse %1 righe che non sono colonne:
%2</translation>
    </message>
    <message>
        <source>Export rows</source>
        <translation>Esporta colonne</translation>
    </message>
    <message>
        <source>Rows files (*.txt)</source>
        <translation>File di colonne (*.txt)</translation>
    </message>
    <message>
        <source>No draw in this period.</source>
        <translation>Nessuna estrazione in questo periodo.</translation>
    </message>
    <message>
        <source>%1 draw from %2 to %3; %4 rows of yours, %5 rows of 5 + 2.</source>
        <extracomment>%1 how many draws, %2 and %3 their first and last date, %4 the player&apos;s rows, %5 the rows of 5 + 2 they play</extracomment>
        <translation>%1 estrazione dal %2 al %3; %4 colonne tue, %5 colonne da 5 + 2.</translation>
    </message>
    <message>
        <source>%1 draws from %2 to %3; %4 rows of yours, %5 rows of 5 + 2.</source>
        <translation>%1 estrazioni dal %2 al %3; %4 colonne tue, %5 colonne da 5 + 2.</translation>
    </message>
    <message>
        <source> The list shows the first %1 of %2 results.</source>
        <translation> L&apos;elenco mostra i primi %1 di %2 risultati.</translation>
    </message>
    <message>
        <source> No result of 2+0, 1+2 or better.</source>
        <translation> Nessun risultato da 2+0, 1+2 o migliore.</translation>
    </message>
    <message>
        <source>%1  row %2  %3  %4  %5</source>
        <extracomment>a line of the printed result: date, row, hits, numbers, label</extracomment>
        <translation>%1  colonna %2  %3  %4  %5</translation>
    </message>
    <message>
        <source>Save the result</source>
        <translation>Salva il risultato</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>File di testo (*.txt)</translation>
    </message>
</context>
<context>
    <name>TVersions</name>
    <message>
        <source>Earlier versions of the archive</source>
        <translation>Versioni precedenti dell&apos;archivio</translation>
    </message>
    <message>
        <source>Versions of the archive</source>
        <translation>Versioni dell&apos;archivio</translation>
    </message>
    <message>
        <source>Kept at</source>
        <translation>Conservata il</translation>
    </message>
    <message>
        <source>Kept before this change</source>
        <translation>Conservata prima di questa modifica</translation>
    </message>
    <message>
        <source>Draws</source>
        <translation>Estrazioni</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Ripristina</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>No earlier version of the archive is kept yet: one is kept before every change.</source>
        <translation>Non c&apos;è ancora nessuna versione precedente dell&apos;archivio: se ne conserva una prima di ogni modifica.</translation>
    </message>
    <message>
        <source>Each row is the archive as it was just before the change it names. Restoring one is a change too, and can be undone.</source>
        <translation>Ogni riga è l&apos;archivio com&apos;era appena prima della modifica indicata. Anche il ripristino è una modifica e si può annullare.</translation>
    </message>
</context>
<context>
    <name>TicketModel</name>
    <message>
        <source>no row</source>
        <translation>non valida</translation>
    </message>
    <message>
        <source>not saved</source>
        <translation>non salvata</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Numeri</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Colonne</translation>
    </message>
</context>
<context>
    <name>Tconsecutivi</name>
    <message>
        <source>Consecutive numbers. Delay of duet drawn in the  quintet   (the first 5 numbers drawn in the game)</source>
        <translation>Numeri consecutivi. Ritardo dell&apos;ambo nella cinquina (i primi 5 numeri estratti)</translation>
    </message>
    <message>
        <source>Examine goups of consecutive numbers (groups of 2..3..4..until 9 numbers)</source>
        <translation>Esamina i gruppi di numeri consecutivi (gruppi di 2..3..4..fino a 9 numeri)</translation>
    </message>
    <message>
        <source>The graph  shows the dealy of DUET in consecutive groups..most delayed groups  could be favourite because must equilibrate  in time</source>
        <translation>Il grafico mostra il ritardo dell&apos;AMBO nei gruppi consecutivi... i gruppi più in ritardo potrebbero essere favoriti perché nel tempo devono riequilibrarsi</translation>
    </message>
    <message>
        <source>Number on the left of the graph means the  FIRST NUMBER OF THE GROUP.</source>
        <translation>Il numero a sinistra del grafico indica il PRIMO NUMERO DEL GRUPPO.</translation>
    </message>
    <message>
        <source>For example if checked group is 5,  then grroups are: 1,2,3,4,5 then 2,3,4,5,6 then 3,4,5,6,7 and so on until group 46, 47, 48, 49, 50  </source>
        <translation>Per esempio, se il gruppo scelto è 5, i gruppi sono: 1,2,3,4,5 poi 2,3,4,5,6 poi 3,4,5,6,7 e così via fino al gruppo 46, 47, 48, 49, 50  </translation>
    </message>
    <message>
        <source>Select the amount of numbers for each group of consecutive</source>
        <translation>Scegli quanti numeri ha ogni gruppo di consecutivi</translation>
    </message>
    <message>
        <source>%1 num</source>
        <extracomment>%1 is how many consecutive numbers a group has (2 to 9).</extracomment>
        <translation>%1 numeri</translation>
    </message>
    <message>
        <source>The delay of duet in the consecutive groups of numbers </source>
        <translation>Il ritardo dell&apos;ambo nei gruppi di numeri consecutivi </translation>
    </message>
    <message>
        <source>Delay of duet in the consecutive groups</source>
        <translation>Ritardo dell&apos;ambo nei gruppi consecutivi</translation>
    </message>
    <message>
        <source>delay</source>
        <translation>ritardo</translation>
    </message>
    <message>
        <source>Block 1 - 15</source>
        <translation>Blocco 1 - 15</translation>
    </message>
    <message>
        <source>Block 16 - 30</source>
        <translation>Blocco 16 - 30</translation>
    </message>
    <message>
        <source>Block 31 - 50</source>
        <translation>Blocco 31 - 50</translation>
    </message>
    <message>
        <source>Number on the left</source>
        <translation>Il numero a sinistra</translation>
    </message>
    <message>
        <source>of the graph means</source>
        <translation>del grafico indica</translation>
    </message>
    <message>
        <source>the first number of the group</source>
        <translation>il primo numero del gruppo</translation>
    </message>
    <message>
        <source>Each bar shows</source>
        <translation>Ogni barra mostra</translation>
    </message>
    <message>
        <source>the delay of DUET</source>
        <translation>il ritardo dell&apos;AMBO</translation>
    </message>
    <message>
        <source>in that group</source>
        <translation>in quel gruppo</translation>
    </message>
    <message>
        <source>Set period for calculation</source>
        <translation>Periodo del calcolo</translation>
    </message>
    <message>
        <source>Note: Calculation is based on the first 5 numbers drawn in the game</source>
        <translation>Nota: il calcolo si basa sui primi 5 numeri estratti</translation>
    </message>
    <message>
        <source>This stat could give some indication about groups of consecutive numbers to play, all consecutive draws must equilibrate in time</source>
        <translation>Questa statistica può dare qualche indicazione sui gruppi di numeri consecutivi da giocare: nel tempo tutti i consecutivi devono riequilibrarsi</translation>
    </message>
</context>
<context>
    <name>Tdistanze</name>
    <message>
        <source>Examine most delayed distances to find the best numbers to play</source>
        <translation>Esamina le distanze più in ritardo per trovare i numeri migliori da giocare</translation>
    </message>
    <message>
        <source>Here we examine duets at all ciclometric distances (examining the stats of the first 5 numbers out of 50 in the draw)</source>
        <translation>Qui si esaminano gli ambi a tutte le distanze ciclometriche (sulle statistiche dei primi 5 numeri su 50 dell&apos;estrazione)</translation>
    </message>
    <message>
        <source>Check delay and frequency at a ciclometric distance... from distance 2 to distance 25.</source>
        <translation>Controlla ritardo e frequenza a una distanza ciclometrica... dalla distanza 2 alla distanza 25.</translation>
    </message>
    <message>
        <source>Ciclometric distance is calulated doing bigger number less the smallest one , if resul is over 25  then we do  50 less the diffence between the two </source>
        <translation>La distanza ciclometrica si calcola togliendo il numero più piccolo dal più grande; se il risultato supera 25, si fa 50 meno la differenza tra i due </translation>
    </message>
    <message>
        <source>Maximum distance can be 25, minum distance is 2.    All possible combnation of duet in 50 numbers are examinated.</source>
        <translation>La distanza massima è 25, la minima è 2. Si esaminano tutte le combinazioni possibili di ambi nei 50 numeri.</translation>
    </message>
    <message>
        <source>Delay and Frequency of Duet  at the ciclometric distance indicated (from dist. 2 untill 25)</source>
        <translation>Ritardo e frequenza dell&apos;ambo alla distanza ciclometrica indicata (dalla dist. 2 alla 25)</translation>
    </message>
    <message>
        <source>Delay and frequency of duets by distance</source>
        <translation>Ritardo e frequenza degli ambi per distanza</translation>
    </message>
    <message>
        <source>delay</source>
        <translation>ritardo</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>frequenza</translation>
    </message>
    <message>
        <source>Group Distance 2 - 12</source>
        <translation>Distanze 2 - 12</translation>
    </message>
    <message>
        <source>Group Distance 16 - 25</source>
        <translation>Distanze 16 - 25</translation>
    </message>
    <message>
        <source>On the left of graph</source>
        <translation>A sinistra del grafico</translation>
    </message>
    <message>
        <source>the DISTANCE</source>
        <translation>la DISTANZA</translation>
    </message>
    <message>
        <source>On the right in graph</source>
        <translation>A destra nel grafico</translation>
    </message>
    <message>
        <source>BLU = DELAY</source>
        <translation>BLU = RITARDO</translation>
    </message>
    <message>
        <source>RED = FREQUENCY</source>
        <translation>ROSSO = FREQUENZA</translation>
    </message>
    <message>
        <source>of Duet with that distance</source>
        <translation>degli ambi a quella distanza</translation>
    </message>
    <message>
        <source>into the period</source>
        <translation>nel periodo</translation>
    </message>
    <message>
        <source>Set limits for calculation</source>
        <translation>Limiti del calcolo</translation>
    </message>
    <message>
        <source>Show delay only</source>
        <translation>Solo il ritardo</translation>
    </message>
    <message>
        <source>This statistic could result difficult to comprehend... no problem, come to our site and watch examples </source>
        <translation>Questa statistica può sembrare difficile da capire... nessun problema, vieni sul nostro sito e guarda gli esempi </translation>
    </message>
    <message>
        <source>What is ciclometry ? Visit oyr site for topic</source>
        <translation>Che cos&apos;è la ciclometria? Visita il nostro sito per saperne di più</translation>
    </message>
</context>
<context>
    <name>Tinfo</name>
    <message>
        <source>Informations, EULA</source>
        <translation>Informazioni, licenza</translation>
    </message>
    <message>
        <source>Statistics of the draws of the Vintara lottery: five main numbers out of 1-50 and two Euronumbers out of 1-8.

Sortivo keeps the past draws in one archive, shows them one at a time and computes delays and frequencies of the numbers and of the Euronumbers, the analytic sheet of single numbers and duets, the search for a group of numbers, consecutive numbers, distances, and the wizard that proposes two rows to play and checks them against the draws that followed.</source>
        <translation>Statistiche delle estrazioni della lotteria Vintara: cinque numeri principali da 1 a 50 e due Euronumeri da 1 a 8.

Sortivo conserva le estrazioni passate in un archivio, le mostra una alla volta e calcola ritardi e frequenze dei numeri e degli Euronumeri, il tabellone analitico di estratti e ambi, la ricerca di un gruppo di numeri, i numeri consecutivi, le distanze e il mago che propone due colonne da giocare e le verifica sulle estrazioni successive.</translation>
    </message>
    <message>
        <source>Sortivo is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version.
This program is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the file COPYING for the full licence text.</source>
        <translation>Sortivo è software libero: puoi ridistribuirlo e/o modificarlo secondo i termini della GNU General Public License pubblicata dalla Free Software Foundation, nella versione 3 della licenza o (a tua scelta) in una versione successiva.
Questo programma è distribuito nella speranza che sia utile, ma SENZA ALCUNA GARANZIA; senza neppure la garanzia implicita di COMMERCIABILITÀ o di IDONEITÀ PER UN PARTICOLARE SCOPO. Il testo completo della licenza è nel file COPYING.</translation>
    </message>
    <message>
        <source>This program only shows statistics of past draws. Every draw is random: no statistic can tell the numbers of the next draw, and the program gives no guarantee of winning. Play responsibly.</source>
        <translation>Questo programma mostra soltanto statistiche delle estrazioni passate. Ogni estrazione è casuale: nessuna statistica può indicare i numeri della prossima estrazione e il programma non garantisce alcuna vincita. Gioca responsabilmente.</translation>
    </message>
    <message>
        <source>Other programs</source>
        <translation>Altri programmi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Archive: %1
Draws in the archive: %2</source>
        <translation>Archivio: %1
Estrazioni nell&apos;archivio: %2</translation>
    </message>
    <message>
        <source>
%1 of them are the demo&apos;s simulated draws, not real results.</source>
        <translation>
%1 di queste sono estrazioni simulate della demo, non risultati reali.</translation>
    </message>
</context>
<context>
    <name>Tmigliori</name>
    <message>
        <source>What to play ..let the wizard help you</source>
        <translation>Cosa giocare... lasciati aiutare dal mago</translation>
    </message>
    <message>
        <source>The Wizard !</source>
        <translation>Il Mago !</translation>
    </message>
    <message>
        <source>Balance delay and frequency of  numbers  to obtain your 5 numbers to play</source>
        <translation>Bilancia ritardo e frequenza dei numeri per ottenere i tuoi 5 numeri da giocare</translation>
    </message>
    <message>
        <source>Each calculation find 2 rows of 5 numbers</source>
        <translation>Ogni calcolo trova 2 colonne di 5 numeri</translation>
    </message>
    <message>
        <source>Automatic function  evaluates situation of delays and frequency based on your BALANCE CHOICE
to calculate  best 5 numbers to play. 
Of course there is not warranty of winning, anyway statistic indication could help you to play</source>
        <extracomment>Three lines, each a label of its own: keep the two line breaks.</extracomment>
        <translation>La funzione automatica valuta la situazione di ritardi e frequenze secondo il BILANCIAMENTO SCELTO
per calcolare i 5 numeri migliori da giocare. 
Naturalmente non c&apos;è alcuna garanzia di vincita, ma l&apos;indicazione statistica può aiutarti a giocare</translation>
    </message>
    <message>
        <source>First row of 5 nums --&gt;</source>
        <translation>Prima cinquina --&gt;</translation>
    </message>
    <message>
        <source>Second row of 5 num--&gt;</source>
        <translation>Seconda cinquina--&gt;</translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation>Mago</translation>
    </message>
    <message>
        <source>Calculation done until draw of: </source>
        <translation>Calcolo fatto fino all&apos;estrazione del: </translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>The calculation draw one draw back.</extracomment>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Ahead</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Last</source>
        <extracomment>The calculation draw becomes the archive&apos;s last draw.</extracomment>
        <translation>Ultima</translation>
    </message>
    <message>
        <source>Balancing Delay and Frequency</source>
        <translation>Bilanciamento ritardo e frequenza</translation>
    </message>
    <message>
        <source>Balance: even</source>
        <extracomment>The accessible name of the middle position of the balance scale.</extracomment>
        <translation>Bilanciamento: equilibrato</translation>
    </message>
    <message>
        <source>Balance: %1 toward delay</source>
        <extracomment>%1 is the step of the scale, 1 to 3.</extracomment>
        <translation>Bilanciamento: %1 verso il ritardo</translation>
    </message>
    <message>
        <source>Balance: %1 toward frequency</source>
        <extracomment>%1 is the step of the scale, 1 to 3.</extracomment>
        <translation>Bilanciamento: %1 verso la frequenza</translation>
    </message>
    <message>
        <source>+ more delay</source>
        <translation>+ più ritardo</translation>
    </message>
    <message>
        <source>+ more frequency</source>
        <translation>+ più frequenza</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcola</translation>
    </message>
    <message>
        <source>You can move backward and ahead in draws
recalculate and then check results</source>
        <translation>Puoi spostarti indietro e avanti nelle estrazioni,
ricalcolare e poi controllare i risultati</translation>
    </message>
    <message>
        <source>Check result</source>
        <translation>Controllo risultato</translation>
    </message>
    <message>
        <source>Check first quintet</source>
        <translation>Controlla la prima cinquina</translation>
    </message>
    <message>
        <source>Check second quintet</source>
        <translation>Controlla la seconda cinquina</translation>
    </message>
    <message>
        <source>Check both quintet</source>
        <translation>Controlla entrambe le cinquine</translation>
    </message>
    <message>
        <source>Go !</source>
        <translation>Vai !</translation>
    </message>
    <message>
        <source>Here below you see caught numbers in RED </source>
        <translation>Qui sotto vedi in ROSSO i numeri presi </translation>
    </message>
    <message>
        <source>As you clic GO, check starts at the calculation date</source>
        <translation>Cliccando VAI, il controllo parte dalla data del calcolo</translation>
    </message>
    <message>
        <source>Go ahead to check calculated numbers in more draws</source>
        <translation>Vai avanti per controllare i numeri calcolati in altre estrazioni</translation>
    </message>
    <message>
        <source>&lt;--- Back</source>
        <translation>&lt;--- Indietro</translation>
    </message>
    <message>
        <source>Ahead ---&gt;</source>
        <translation>Avanti ---&gt;</translation>
    </message>
    <message>
        <source>Test on past draws</source>
        <translation>Prova sulle estrazioni passate</translation>
    </message>
    <message>
        <source>From draw:</source>
        <translation>Dall&apos;estrazione:</translation>
    </message>
    <message>
        <source>p is the chance that random picks of ten numbers catch this many or more in as many draws. Below 0.05 the rows did better than chance would; otherwise they did not.</source>
        <translation>p è la probabilità che dieci numeri scelti a caso ne prendano altrettanti o di più in altrettante estrazioni. Sotto 0,05 le colonne hanno fatto meglio del caso; altrimenti no.</translation>
    </message>
    <message>
        <source>Hits of the rows against a fair draw</source>
        <translation>Numeri presi dalle colonne rispetto a un&apos;estrazione equa</translation>
    </message>
    <message>
        <source>Hits</source>
        <extracomment>Column heading: how many of a row&apos;s numbers a draw caught (0 to 5).</extracomment>
        <translation>Presi</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>Fair draw</source>
        <extracomment>Column heading: how many rows a fair draw expects with that many hits; the column is narrow.</extracomment>
        <translation>Attesi</translation>
    </message>
    <message>
        <source>Each balancing position give you two rows to play.  </source>
        <translation>Ogni posizione del bilanciamento ti dà due colonne da giocare.  </translation>
    </message>
    <message>
        <source>The game is still young..this function will give better  stats results as the archive grows</source>
        <translation>Il gioco è ancora giovane... questa funzione darà risultati statistici migliori man mano che l&apos;archivio cresce</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>Tstat2</name>
    <message>
        <source>Analytic Sheet showing delay of duet and single numbers</source>
        <translation>Tabellone analitico dei ritardi di ambi ed estratti</translation>
    </message>
    <message>
        <source>Sheet showing the delay of duet</source>
        <translation>Tabellone dei ritardi degli ambi</translation>
    </message>
    <message>
        <source>Delay of duet in the 5 numbers draw</source>
        <translation>Ritardo degli ambi nella cinquina</translation>
    </message>
    <message>
        <source>Duet</source>
        <extracomment>Two main numbers drawn together: the button that lists them and the heading of their column.</extracomment>
        <translation>Ambi</translation>
    </message>
    <message>
        <source>Single numbers</source>
        <translation>Estratti</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Istruzioni</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>About the printing</source>
        <translation>Sulla stampa</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Analytic sheet</source>
        <translation>Tabellone analitico</translation>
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
        <translation>QUESTO TABELLONE MOSTRA IL RITARDO DEGLI AMBI 
e DEGLI ESTRATTI

Si considerano tutte le estrazioni dell&apos;archivio.

Clicca il pulsante Ambi o Estratti,
e vedrai le statistiche dei ritardi.

La data che vedi è la data in cui le combinazioni
o i numeri sono stati estratti.


</translation>
    </message>
    <message>
        <source>Printing can be very long.
Prepare your printer
then go ahead.</source>
        <extracomment>The notice beside the sheet, one line of it a line of the box.</extracomment>
        <translation>La stampa può essere molto lunga.
Prepara la stampante
e poi procedi.</translation>
    </message>
    <message>
        <source>Clic on a cell to have a complete vision of all</source>
        <translation>Clicca su una cella per vederne tutto il contenuto</translation>
    </message>
    <message>
        <source>Delay (Draws)</source>
        <translation>Ritardo (estraz.)</translation>
    </message>
    <message>
        <source>Date Last Drawn</source>
        <translation>Data ultima uscita</translation>
    </message>
    <message>
        <source>Observed with this delay or more</source>
        <translation>Con questo ritardo o più</translation>
    </message>
    <message>
        <source>Fair draw expects</source>
        <translation>Attesi (equa)</translation>
    </message>
    <message>
        <source>How many of the sheet&apos;s numbers (or duets) have been out this long or longer.</source>
        <translation>Quanti numeri (o ambi) del tabellone sono assenti così a lungo o più.</translation>
    </message>
    <message>
        <source>How many a fair draw expects to be out this long or longer over the whole archive. A long delay changes nothing: a number&apos;s chance of being drawn next is still 10 %, as for every number.</source>
        <translation>Quanti un&apos;estrazione equa ne prevede assenti così a lungo o più, su tutto l&apos;archivio. Un lungo ritardo non cambia nulla: la probabilità che un numero esca alla prossima estrazione resta del 10 %, come per ogni numero.</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Numeri</translation>
    </message>
    <message>
        <source>Chiudi Istruzioni</source>
        <translation>Chiudi Istruzioni</translation>
    </message>
    <message>
        <source>Istruzioni</source>
        <translation>Istruzioni</translation>
    </message>
    <message>
        <source>Chiudi Avviso</source>
        <translation>Chiudi Avviso</translation>
    </message>
    <message>
        <source>Avviso Circa la Stampa</source>
        <translation>Avviso Circa la Stampa</translation>
    </message>
    <message>
        <source>No printer is available: the sheet cannot be printed.</source>
        <translation>Nessuna stampante disponibile: il tabellone non può essere stampato.</translation>
    </message>
    <message>
        <source>Printer error: the printer could not start printing.</source>
        <translation>Errore della stampante: la stampante non ha potuto iniziare la stampa.</translation>
    </message>
    <message>
        <source>Stampa del Tabellone Analitico</source>
        <translation>Stampa del Tabellone Analitico</translation>
    </message>
</context>
<context>
    <name>VersionChange</name>
    <message>
        <source>draw of %1 added</source>
        <translation>estrazione del %1 aggiunta</translation>
    </message>
    <message>
        <source>draw of %1 modified</source>
        <translation>estrazione del %1 modificata</translation>
    </message>
    <message>
        <source>draw of %1 deleted</source>
        <translation>estrazione del %1 eliminata</translation>
    </message>
    <message>
        <source>update: 1 draw added</source>
        <translation>aggiornamento: 1 estrazione aggiunta</translation>
    </message>
    <message>
        <source>update: %1 draws added</source>
        <translation>aggiornamento: %1 estrazioni aggiunte</translation>
    </message>
    <message>
        <source>import of %1: 1 draw added</source>
        <translation>importazione di %1: 1 estrazione aggiunta</translation>
    </message>
    <message>
        <source>import of %1: %2 draws added</source>
        <translation>importazione di %1: %2 estrazioni aggiunte</translation>
    </message>
    <message>
        <source>import of %1: %2 demo draws replaced by %3 draws</source>
        <translation>importazione di %1: %2 estrazioni dimostrative sostituite da %3 estrazioni</translation>
    </message>
    <message>
        <source>start of a new empty archive (%1 draws before)</source>
        <translation>inizio di un nuovo archivio vuoto (prima %1 estrazioni)</translation>
    </message>
    <message>
        <source>new empty archive</source>
        <translation>nuovo archivio vuoto</translation>
    </message>
    <message>
        <source>demo archive of %1 simulated draws</source>
        <translation>archivio dimostrativo di %1 estrazioni simulate</translation>
    </message>
    <message>
        <source>restore of the version of %1</source>
        <translation>ripristino della versione del %1</translation>
    </message>
    <message>
        <source>your rows: label of row %1 changed</source>
        <translation>le tue colonne: nota della colonna %1 modificata</translation>
    </message>
    <message>
        <source>your rows: row %1 added</source>
        <translation>le tue colonne: colonna %1 aggiunta</translation>
    </message>
    <message>
        <source>your rows: row %1 changed</source>
        <translation>le tue colonne: colonna %1 modificata</translation>
    </message>
    <message>
        <source>your rows: row %1 removed</source>
        <translation>le tue colonne: colonna %1 rimossa</translation>
    </message>
    <message>
        <source>your rows: %1 rows imported from %2</source>
        <translation>le tue colonne: %1 colonne importate da %2</translation>
    </message>
    <message>
        <source>undo of: %1</source>
        <translation>annullamento di: %1</translation>
    </message>
</context>
</TS>
