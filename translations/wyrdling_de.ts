<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CountText</name>
    <message>
        <source>en</source>
        <comment>the language of this translation</comment>
        <translation>de</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>standard output</source>
        <translation>Standardausgabe</translation>
    </message>
    <message>
        <source>%1 (no program is reading from it)</source>
        <translation>%1 (kein Programm liest daraus)</translation>
    </message>
    <message>
        <source>%1 (its folder takes no new files)</source>
        <translation>%1 (der Ordner nimmt keine neuen Dateien auf)</translation>
    </message>
    <message>
        <source>%1; its earlier content is kept in %2</source>
        <translation>%1; der bisherige Inhalt der Datei ist in %2 gesichert</translation>
    </message>
    <message>
        <source>the header</source>
        <translation>dem Kopftext</translation>
    </message>
    <message>
        <source>the first parts</source>
        <translation>den Anfangsstücken</translation>
    </message>
    <message>
        <source>the middle parts</source>
        <translation>den Mittelstücken</translation>
    </message>
    <message>
        <source>the last parts</source>
        <translation>den Endstücken</translation>
    </message>
    <message>
        <source>missing &quot;%1&quot; after %2</source>
        <translation>„%1“ fehlt nach %2</translation>
    </message>
    <message>
        <source>in %1</source>
        <translation>in %1</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 ist ein Ordner</translation>
    </message>
    <message>
        <source>%1 is a socket, not a file</source>
        <translation>%1 ist ein Socket, keine Datei</translation>
    </message>
    <message>
        <source>%1 is a named pipe, not a regular file</source>
        <translation>%1 ist eine benannte Pipe, keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1 is a device, not a regular file</source>
        <translation>%1 ist ein Gerät, keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1 leads into a loop of symbolic links</source>
        <translation>%1 führt in eine Schleife symbolischer Verknüpfungen</translation>
    </message>
    <message>
        <source>%1 (another program is saving it; try again when it is done)</source>
        <translation>%1 (ein anderes Programm speichert sie gerade; versuchen Sie es erneut, wenn es fertig ist)</translation>
    </message>
    <message>
        <source>%1 (no earlier content of it is kept)</source>
        <translation>%1 (von ihr ist kein früherer Inhalt aufbewahrt)</translation>
    </message>
</context>
<context>
    <name>InformationTexts</name>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>A Wyrdling to create random fantasy names for use in role playing games or any other time you need a secret password or fictious name.</source>
        <translation>Ein Wyrdling, der zufällige Fantasy-Namen erfindet: für Rollenspiele oder wann immer Sie ein geheimes Passwort oder einen erfundenen Namen brauchen.</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>%1-Hilfe</translation>
    </message>
    <message>
        <source>To start, OPEN a name file, from the FILE menu.</source>
        <translation>Öffnen Sie zu Beginn eine Namensdatei mit ÖFFNEN im Menü DATEI.</translation>
    </message>
    <message>
        <source>The top display box is for file description and author credits and is editable.</source>
        <translation>Das obere Feld enthält Beschreibung und Autorenangaben der Datei und ist bearbeitbar.</translation>
    </message>
    <message>
        <source>NEW will clear all the fields so you can create your own lists.</source>
        <translation>NEU leert alle Felder, damit Sie eigene Listen anlegen können.</translation>
    </message>
    <message>
        <source>SAVE a file, use SAVE or SAVE AS in the FILE menu.</source>
        <translation>Zum Speichern wählen Sie SPEICHERN oder SPEICHERN UNTER im Menü DATEI.</translation>
    </message>
    <message>
        <source>SETTINGS allows you to select the name length parameters</source>
        <translation>Unter EINSTELLUNGEN wählen Sie die Länge der Namen.</translation>
    </message>
    <message>
        <source>To add to any list, click on the empty box above the list. (First, Middle, Last)</source>
        <translation>Um einer Liste etwas hinzuzufügen, klicken Sie in das leere Feld über ihr. (Anfang, Mitte, Ende)</translation>
    </message>
    <message>
        <source>After you have typed the data you want to add, hit ENTER on your keyboard.</source>
        <translation>Haben Sie den neuen Eintrag getippt, drücken Sie die EINGABETASTE.</translation>
    </message>
    <message>
        <source>Your data is automatically added and sorted.</source>
        <translation>Er wird automatisch hinzugefügt und einsortiert.</translation>
    </message>
    <message>
        <source>To remove data from a list, click on the item in the list you wish to remove.</source>
        <translation>Um einen Eintrag zu entfernen, klicken Sie ihn in der Liste an.</translation>
    </message>
    <message>
        <source>You are then asked if you want to delete it.</source>
        <translation>Sie werden dann gefragt, ob Sie ihn löschen möchten.</translation>
    </message>
    <message>
        <source>YES removes the data, NO cancels the operation.</source>
        <translation>JA entfernt den Eintrag, NEIN bricht den Vorgang ab.</translation>
    </message>
    <message>
        <source>If you want to see what the name files are saved as, open one up in a word processor (notepad)</source>
        <translation>Wie Namensdateien gespeichert sind, sehen Sie, wenn Sie eine in einem Texteditor öffnen (Notepad).</translation>
    </message>
    <message>
        <source>The RULES.NAM has formating information included.</source>
        <translation>RULES.NAM enthält Hinweise zum Format.</translation>
    </message>
    <message>
        <source>Even though he has never heard of me.</source>
        <translation>Auch wenn er nie von mir gehört hat.</translation>
    </message>
    <message>
        <source>Graphic backgrounds were generated using Fractint for windows.</source>
        <translation>Die Hintergrundbilder wurden mit Fractint für Windows erzeugt.</translation>
    </message>
    <message>
        <source>Check it out.</source>
        <translation>Schauen Sie es sich an.</translation>
    </message>
    <message>
        <source>%1 Register</source>
        <translation>%1 registrieren</translation>
    </message>
    <message>
        <source>If you like this program and you find it useful,</source>
        <translation>Wenn Ihnen dieses Programm gefällt und nützt,</translation>
    </message>
    <message>
        <source>send money, lots of money.</source>
        <translation>schicken Sie Geld, viel Geld.</translation>
    </message>
    <message>
        <source>Even a buck.</source>
        <translation>Auch ein Euro genügt.</translation>
    </message>
    <message>
        <source> To:</source>
        <translation> An:</translation>
    </message>
    <message>
        <source>Comments or questions,</source>
        <translation>Anmerkungen oder Fragen,</translation>
    </message>
    <message>
        <source>E-mail me at:</source>
        <translation>E-Mail an mich:</translation>
    </message>
    <message>
        <source>GENERATE NAMES to generate a list of %1 names. If you don&apos;t like those names, push it again.</source>
        <translation>NAMEN ERZEUGEN erzeugt eine Liste von %1 Namen. Gefallen sie Ihnen nicht, klicken Sie noch einmal.</translation>
    </message>
    <message>
        <source>Special thanks to the storyteller whose invented tongues inspired this program.</source>
        <translation>Besonderer Dank dem Erzähler, dessen erfundene Sprachen dieses Programm angeregt haben.</translation>
    </message>
</context>
<context>
    <name>LengthFilter</name>
    <message>
        <source>&amp;&lt; 8 Char</source>
        <translation>&amp;&lt; 8 Zeichen</translation>
    </message>
    <message>
        <source>7 characters or fewer</source>
        <translation>7 Zeichen oder weniger</translation>
    </message>
    <message>
        <source>&amp;&gt; 8 Char</source>
        <translation>&amp;&gt; 8 Zeichen</translation>
    </message>
    <message>
        <source>8 characters or more</source>
        <translation>8 Zeichen oder mehr</translation>
    </message>
    <message>
        <source>8 &gt; 1&amp;0 Char</source>
        <translation>8 &gt; 1&amp;0 Zeichen</translation>
    </message>
    <message>
        <source>8 to 10 characters</source>
        <translation>8 bis 10 Zeichen</translation>
    </message>
    <message>
        <source>8 &gt; 1&amp;2 Char</source>
        <translation>8 &gt; 1&amp;2 Zeichen</translation>
    </message>
    <message>
        <source>8 to 12 characters</source>
        <translation>8 bis 12 Zeichen</translation>
    </message>
</context>
<context>
    <name>NamesCommandLine</name>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Zeigt diese Hilfe und endet.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Zeigt die Version und endet.</translation>
    </message>
    <message>
        <source>How many names to print (default %1).</source>
        <translation>Wie viele Namen ausgegeben werden (vorgegeben: %1).</translation>
    </message>
    <message>
        <source>Accept only names of 8 to 10 characters (8-10), 8 to 12 (8-12), 8 or more (8+) or 7 or fewer (7-).</source>
        <translation>Nur Namen mit 8 bis 10 Zeichen (8-10), 8 bis 12 (8-12), 8 oder mehr (8+) oder 7 oder weniger (7-) annehmen.</translation>
    </message>
    <message>
        <source>Accept only names of at least L characters.</source>
        <translation>Nur Namen mit mindestens L Zeichen annehmen.</translation>
    </message>
    <message>
        <source>Accept only names of at most L characters.</source>
        <translation>Nur Namen mit höchstens L Zeichen annehmen.</translation>
    </message>
    <message>
        <source>Start the random source from S (0 to 18446744073709551615): the same file, options and seed give the same names on every machine. Without it the clock seeds it.</source>
        <translation>Die Zufallsquelle bei S beginnen (0 bis 18446744073709551615): Dieselbe Datei, dieselben Optionen und derselbe Startwert ergeben auf jedem Rechner dieselben Namen. Ohne ihn bestimmt die Uhr den Startwert.</translation>
    </message>
    <message>
        <source>Print no name twice.</source>
        <translation>Keinen Namen zweimal ausgeben.</translation>
    </message>
    <message>
        <source>Use TEXT as every name&apos;s first part instead of drawing it.</source>
        <translation>TEXT als Anfang jedes Namens verwenden, statt ihn zu ziehen.</translation>
    </message>
    <message>
        <source>Use TEXT as every name&apos;s middle part instead of drawing it.</source>
        <translation>TEXT als Mitte jedes Namens verwenden, statt sie zu ziehen.</translation>
    </message>
    <message>
        <source>Use TEXT as every name&apos;s last part instead of drawing it.</source>
        <translation>TEXT als Ende jedes Namens verwenden, statt es zu ziehen.</translation>
    </message>
    <message>
        <source>Print figures about the lists instead of names: the combinations of picks, how many combinations, lengths and distinct names pass the filter, and the chance that a candidate passes; for a learned file, how many candidates its style keeps.</source>
        <translation>Statt Namen Zahlen zu den Listen ausgeben: die Kombinationen der Ziehungen, wie viele Kombinationen, Längen und verschiedene Namen den Filter passieren, und die Wahrscheinlichkeit, dass ein Kandidat passiert; bei einer gelernten Datei, wie viele Kandidaten ihr Stil behält.</translation>
    </message>
    <message>
        <source>Print the parts exactly as joined, as the window shows them, instead of with the first letter of every name in capitals.</source>
        <translation>Die Teile genau so verbunden ausgeben, wie das Fenster sie zeigt, statt jeden Namen mit großem Anfangsbuchstaben.</translation>
    </message>
    <message>
        <source>Instead of printing names, learn a name file from example names in FILE (one a line; - for standard input): every example can be made from its lists, and most names it makes are new. Give no name file.</source>
        <translation>Statt Namen auszugeben, eine Namensdatei aus den Beispielnamen in FILE lernen (einer je Zeile; - für die Standardeingabe): Jedes Beispiel lässt sich aus ihren Listen bilden, und die meisten Namen, die sie ergibt, sind neu. Keine Namensdatei angeben.</translation>
    </message>
    <message>
        <source>Where --learn writes the name file (default: standard output).</source>
        <translation>Wohin --learn die Namensdatei schreibt (vorgegeben: Standardausgabe).</translation>
    </message>
    <message>
        <source>List the sets FILE.nam may name instead of a path: your own name files first, then the samples that came with the program, each with its lists&apos; entry counts and the first line of its header.</source>
        <translation>Die Sätze auflisten, die FILE.nam statt eines Pfads nennen kann: zuerst Ihre eigenen Namensdateien, dann die mitgelieferten Beispiele, jeder mit der Zahl der Einträge seiner Listen und der ersten Zeile seines Kopftexts.</translation>
    </message>
    <message>
        <source>The name file to read: a path, a set&apos;s name such as elves (see --list), or - for standard input.</source>
        <translation>Die zu lesende Namensdatei: ein Pfad, der Name eines Satzes wie elves (siehe --list) oder - für die Standardeingabe.</translation>
    </message>
    <message>
        <source>--learn reads example names, not a name file.</source>
        <translation>--learn liest Beispielnamen, keine Namensdatei.</translation>
    </message>
    <message>
        <source>--output is for --learn.</source>
        <translation>--output gilt nur für --learn.</translation>
    </message>
    <message>
        <source>--list takes no name file.</source>
        <translation>--list nimmt keine Namensdatei.</translation>
    </message>
    <message>
        <source>Give exactly one name file.</source>
        <translation>Geben Sie genau eine Namensdatei an.</translation>
    </message>
    <message>
        <source>--count takes a whole number from 0 to %1.</source>
        <translation>--count nimmt eine ganze Zahl von 0 bis %1.</translation>
    </message>
    <message>
        <source>Give either --filter or --min and --max, not both.</source>
        <translation>Geben Sie entweder --filter oder --min und --max an, nicht beides.</translation>
    </message>
    <message>
        <source>--min takes a whole number of characters.</source>
        <translation>--min nimmt eine ganze Zahl von Zeichen.</translation>
    </message>
    <message>
        <source>--max takes a whole number of characters.</source>
        <translation>--max nimmt eine ganze Zahl von Zeichen.</translation>
    </message>
    <message>
        <source>--min is greater than --max.</source>
        <translation>--min ist größer als --max.</translation>
    </message>
    <message>
        <source>--seed takes a whole number from 0 to 18446744073709551615.</source>
        <translation>--seed nimmt eine ganze Zahl von 0 bis 18446744073709551615.</translation>
    </message>
    <message>
        <source>--filter takes %1 or %2.</source>
        <translation>--filter nimmt %1 oder %2.</translation>
    </message>
    <message>
        <source>Prints random names made from a Wyrdling name file&apos;s three part lists, one name a line, in
UTF-8, with the first letter in capitals.

Common commands:
  wyrdling-names elves          20 names from the set Elves: your own Elves.nam, else
                                the sample that came with the program
  wyrdling-names --list         the sets you can name so
  wyrdling-names -n 5 -u Dwarves.nam
                                5 different names from a name file
  wyrdling-names --min 8 --max 12 orcs
                                names of 8 to 12 characters
  wyrdling-names -s 42 elves    the same names on every run and every machine
  wyrdling-names --stats elves  how many names the lists can make
  wyrdling-names --learn heroes.txt -o Heroes.nam
                                a name file learned from example names, one a line

How a name file is read and what --learn learns: man wyrdling-names.</source>
        <translation>Gibt Zufallsnamen aus den drei Teillisten einer Wyrdling-Namensdatei aus, einen Namen je Zeile,
in UTF-8, mit großem Anfangsbuchstaben.

Häufige Befehle:
  wyrdling-names elves          20 Namen aus dem Satz Elves: Ihrer eigenen Elves.nam, sonst
                                dem mit dem Programm gelieferten Beispiel
  wyrdling-names --list         die Sätze, die sich so nennen lassen
  wyrdling-names -n 5 -u Dwarves.nam
                                5 verschiedene Namen aus einer Namensdatei
  wyrdling-names --min 8 --max 12 orcs
                                Namen mit 8 bis 12 Zeichen
  wyrdling-names -s 42 elves    bei jedem Lauf und auf jedem Rechner dieselben Namen
  wyrdling-names --stats elves  wie viele Namen die Listen bilden können
  wyrdling-names --learn heroes.txt -o Heroes.nam
                                eine aus Beispielnamen gelernte Namensdatei, einer je Zeile

Wie eine Namensdatei gelesen wird und was --learn lernt: man wyrdling-names.</translation>
    </message>
    <message>
        <source>Exit status:
  0  every name asked for was printed
  1  the file could not be read or no name can pass the filter (nothing is printed), or
     the output could not be written
  2  the command line is wrong
  3  fewer names than asked were printed, with a note on standard error: the filter passes
     too few candidates to find them within a bounded number of candidates (at least
     %1, and %2 for each name asked for), or --unique asked for more names than
     the lists can make
</source>
        <translation>Rückgabewert:
  0  jeder verlangte Name wurde ausgegeben
  1  die Datei war nicht lesbar oder kein Name kann den Filter passieren (nichts wird
     ausgegeben), oder die Ausgabe ließ sich nicht schreiben
  2  die Befehlszeile ist falsch
  3  weniger Namen als verlangt wurden ausgegeben, mit einem Hinweis auf der
     Standardfehlerausgabe: Der Filter lässt zu wenige Kandidaten durch, um sie in einer
     begrenzten Zahl von Kandidaten zu finden (mindestens %1 und %2 je verlangtem
     Namen), oder --unique verlangte mehr Namen, als die Listen bilden können
</translation>
    </message>
    <message>
        <source>Put back the earlier content of FILE.nam that a save which did not finish kept in a spare copy (&quot;NAME (earlier).nam&quot;), then remove the copy.</source>
        <translation>Den früheren Inhalt von FILE.nam zurückholen, den ein nicht beendetes Speichern in einer Ersatzkopie (&quot;NAME (earlier).nam&quot;) aufbewahrt hat, und die Kopie dann entfernen.</translation>
    </message>
    <message>
        <source>--restore takes no other name file.</source>
        <translation>--restore nimmt keine weitere Namensdatei.</translation>
    </message>
</context>
<context>
    <name>NamesStatistics</name>
    <message>
        <source>first</source>
        <translation>Anfang</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>last</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>%1 fixed to &quot;%2&quot;</source>
        <translation>%1 fest auf &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 %2 entry</source>
        <translation>%1 %2 Eintrag</translation>
    </message>
    <message>
        <source>%1 %2 entries</source>
        <translation>%1 %2 Einträge</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>%1 or more characters</source>
        <translation>%1 oder mehr Zeichen</translation>
    </message>
    <message>
        <source>%1 to %2 characters</source>
        <translation>%1 bis %2 Zeichen</translation>
    </message>
    <message>
        <source>%1 (%2; a list of n entries gives n + 1 picks, the empty part included)</source>
        <translation>%1 (%2; eine Liste mit n Einträgen ergibt n + 1 Ziehungen, der leere Teil eingeschlossen)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Parts</source>
        <translation>Teile</translation>
    </message>
    <message>
        <source>Length filter</source>
        <translation>Längenfilter</translation>
    </message>
    <message>
        <source>Combinations of picks</source>
        <translation>Kombinationen der Ziehungen</translation>
    </message>
    <message>
        <source>Combinations that pass</source>
        <translation>Kombinationen, die passieren</translation>
    </message>
    <message>
        <source>Distinct lengths that pass</source>
        <translation>Verschiedene Längen, die passieren</translation>
    </message>
    <message>
        <source>Distinct names that pass</source>
        <translation>Verschiedene Namen, die passieren</translation>
    </message>
    <message>
        <source>not counted (more than %1 combinations pass)</source>
        <translation>nicht gezählt (mehr als %1 Kombinationen passieren)</translation>
    </message>
    <message>
        <source>Chance that a candidate passes</source>
        <translation>Wahrscheinlichkeit, dass ein Kandidat passiert</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>about 1 in %1</source>
        <translation>etwa 1 von %1</translation>
    </message>
    <message>
        <source>Learned style</source>
        <translation>Gelernter Stil</translation>
    </message>
    <message>
        <source>yes; the figures below come from %1 candidates drawn as its names are drawn</source>
        <translation>ja; die folgenden Zahlen stammen aus %1 Kandidaten, gezogen wie ihre Namen gezogen werden</translation>
    </message>
    <message>
        <source>Candidates kept</source>
        <translation>Behaltene Kandidaten</translation>
    </message>
    <message>
        <source>%1 of %2 (%3)</source>
        <translation>%1 von %2 (%3)</translation>
    </message>
    <message>
        <source>Different names among them</source>
        <translation>Verschiedene Namen darunter</translation>
    </message>
</context>
<context>
    <name>ProgramTexts</name>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Warning:<byte value="xd"/>
The use of this program is strictly for entertainment purposes only.Should any personal injury or electronic injury occur while running or attempting to run this program,the author assumes absolutely no responsibility whatsoever.</source>
        <translation>Warnung:<byte value="xd"/>
Dieses Programm dient ausschließlich der Unterhaltung. Sollte beim Ausführen oder beim Versuch, es auszuführen, ein Personen- oder Elektronikschaden entstehen, übernimmt der Autor keinerlei Verantwortung.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt Hilfe zu den Kommandozeilenoptionen an.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Zeigt Hilfe einschließlich der Qt-eigenen Optionen an.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Zeigt die Versionsinformationen an.</translation>
    </message>
</context>
<context>
    <name>StartSysInfo</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Systeminformationen sind derzeit nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>WyrdlingError</name>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genügend Arbeitsspeicher</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>Dateiname oder -nummer ungültig</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>Ein-/Ausgabefehler des Geräts</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Lesen hinter dem Dateiende</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Fehler beim Pfad-/Dateizugriff</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Pfad nicht gefunden</translation>
    </message>
    <message>
        <source>No name from these lists can pass the length filter</source>
        <translation>Kein Name aus diesen Listen kann den Längenfilter passieren</translation>
    </message>
    <message>
        <source>No example names to learn from</source>
        <translation>Keine Beispielnamen zum Lernen</translation>
    </message>
    <message>
        <source>File too large: a name file holds at most %1 MB</source>
        <translation>Datei zu groß: Eine Namensdatei umfasst höchstens %1 MB</translation>
    </message>
    <message>
        <source>A text holds a broken character (a lone surrogate) that no file can store; nothing was written</source>
        <translation>Ein Text enthält ein defektes Zeichen (ein einzelnes Surrogat), das keine Datei speichern kann; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>Cancel was selected.</source>
        <translation>Abbrechen wurde gewählt.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>Overflow: a list holds at most %1 entries</source>
        <translation>Überlauf: Eine Liste fasst höchstens %1 Einträge</translation>
    </message>
    <message>
        <source>Error #%1: %2</source>
        <translation>Fehler Nr. %1: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 (closed)</source>
        <translation>%1 (geschlossen)</translation>
    </message>
    <message>
        <source>standard output (closed)</source>
        <translation>Standardausgabe (geschlossen)</translation>
    </message>
    <message>
        <source>%1 is the file on standard input, which is read, not written</source>
        <translation>%1 ist die Datei auf der Standardeingabe, die gelesen und nicht beschrieben wird</translation>
    </message>
</context>
<context>
    <name>basErrors</name>
    <message>
        <source>Cannot perform operation</source>
        <translation>Vorgang kann nicht ausgeführt werden</translation>
    </message>
    <message>
        <source>Please note the following:</source>
        <translation>Bitte notieren Sie Folgendes:</translation>
    </message>
    <message>
        <source>Error #</source>
        <translation>Fehler Nr. </translation>
    </message>
    <message>
        <source>Error Description: </source>
        <translation>Fehlerbeschreibung: </translation>
    </message>
    <message>
        <source>Please E-Mail this information and</source>
        <translation>Bitte schicken Sie diese Angaben und</translation>
    </message>
    <message>
        <source>what caused it to happen to me at:</source>
        <translation>wodurch es dazu kam, per E-Mail an:</translation>
    </message>
    <message>
        <source>Hey !! That wasn&apos;t supposed to happen !!</source>
        <translation>Hoppla!! Das hätte nicht passieren dürfen!!</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Makes random names for role-playing games.</source>
        <translation>Erzeugt Zufallsnamen für Rollenspiele.</translation>
    </message>
    <message>
        <source>A name file (.nam) to open.</source>
        <translation>Eine zu öffnende Namensdatei (.nam).</translation>
    </message>
    <message>
        <source>file</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[Datei]</translation>
    </message>
</context>
<context>
    <name>wyrdling-names</name>
    <message>
        <source>standard input</source>
        <translation>Standardeingabe</translation>
    </message>
    <message>
        <source>The learned style in %1 is damaged; names are drawn with what could be read of it.</source>
        <translation>Der gelernte Stil in %1 ist beschädigt; die Namen werden mit dem gezogen, was davon gelesen werden konnte.</translation>
    </message>
    <message>
        <source>Learned from %1 names: %2 first, %3 middle and %4 last parts.</source>
        <translation>Aus %1 Namen gelernt: %2 Anfangs-, %3 Mittel- und %4 Endstücke.</translation>
    </message>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <source>--list shows the sets</source>
        <translation>--list zeigt die Sätze</translation>
    </message>
    <message>
        <source>did you mean %1?</source>
        <translation>meinten Sie %1?</translation>
    </message>
    <message>
        <source>%1 (nor a set of that name: %2)</source>
        <translation>%1 (auch kein Satz dieses Namens: %2)</translation>
    </message>
    <message>
        <source>Only %1 distinct names can pass the filter; printed all of them.</source>
        <translation>Nur %1 verschiedene Namen können den Filter passieren; alle wurden ausgegeben.</translation>
    </message>
    <message>
        <source>Only %1 of %2 distinct names were found in %3 candidates.</source>
        <translation>Nur %1 von %2 verschiedenen Namen wurden in %3 Kandidaten gefunden.</translation>
    </message>
    <message>
        <source>Only %1 of %2 names passed the filter in %3 candidates.</source>
        <translation>Nur %1 von %2 Namen haben in %3 Kandidaten den Filter passiert.</translation>
    </message>
    <message>
        <source>(cannot be read: %1)</source>
        <translation>(nicht lesbar: %1)</translation>
    </message>
    <message>
        <source>Try &apos;wyrdling-names --help&apos;.</source>
        <translation>Siehe &apos;wyrdling-names --help&apos;.</translation>
    </message>
    <message>
        <source>unexpected failure</source>
        <translation>unerwarteter Fehler</translation>
    </message>
    <message>
        <source>wyrdling-names: %1</source>
        <translation>wyrdling-names: %1</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Satz</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Anfang</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Kopftext</translation>
    </message>
    <message>
        <source>A save of %1 did not finish; its earlier content is kept in %2. To put it back, run: wyrdling-names --restore %3</source>
        <translation>Das Speichern von %1 wurde nicht beendet; ihr früherer Inhalt ist in %2 aufbewahrt. Um ihn zurückzuholen, führen Sie aus: wyrdling-names --restore %3</translation>
    </message>
    <message>
        <source>The earlier content of %1 is back.</source>
        <translation>Der frühere Inhalt von %1 ist zurückgeholt.</translation>
    </message>
</context>
<context>
    <name>wyrdling::NameSession</name>
    <message>
        <source>The learned style in %1 is damaged (edited by hand, or cut short), so names are drawn with what could be read of it.</source>
        <translation>Der gelernte Stil in %1 ist beschädigt (von Hand bearbeitet oder abgeschnitten); die Namen werden daher mit dem gezogen, was davon gelesen werden konnte.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Wyrdling could not note the last name file used in %1:
%2

Your name file is not affected, but the next start will not open it by itself.</source>
        <translation>Wyrdling konnte die zuletzt verwendete Namensdatei nicht in %1 vermerken:
%2

Ihre Namensdatei ist davon nicht betroffen, aber der nächste Start öffnet sie nicht von selbst.</translation>
    </message>
    <message>
        <source>The last name file used, %1, could not be opened:
%2

%3</source>
        <translation>Die zuletzt verwendete Namensdatei %1 konnte nicht geöffnet werden:
%2

%3</translation>
    </message>
    <message>
        <source>The sample name file was opened instead.</source>
        <translation>Stattdessen wurde die Beispiel-Namensdatei geöffnet.</translation>
    </message>
    <message>
        <source>The sample name file could not be opened either.</source>
        <translation>Auch die Beispiel-Namensdatei konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Wyrdling cannot write in %1, the folder for your own name files, so the sample name file was opened read-only.

To keep your changes, use Save As and choose a folder you can write.</source>
        <translation>Wyrdling kann nicht in %1 schreiben, dem Ordner für Ihre eigenen Namensdateien; daher wurde die Beispiel-Namensdatei schreibgeschützt geöffnet.

Um Ihre Änderungen zu behalten, wählen Sie „Speichern unter“ und einen Ordner, in den Sie schreiben dürfen.</translation>
    </message>
    <message>
        <source>The name file %1 could not be opened:
%2</source>
        <translation>Die Namensdatei %1 konnte nicht geöffnet werden:
%2</translation>
    </message>
    <message>
        <source>%1 was opened read-only; use Save As and choose a folder you can write</source>
        <translation>%1 wurde schreibgeschützt geöffnet; wählen Sie „Speichern unter“ und einen Ordner, in den Sie schreiben dürfen</translation>
    </message>
    <message>
        <source>%1 was not read whole: Wyrdling stopped at an error and shows only what it read.

Saving replaces the whole file with what is shown, and the rest of it is lost. Save anyway?</source>
        <translation>%1 wurde nicht ganz gelesen: Wyrdling hielt bei einem Fehler an und zeigt nur, was es gelesen hat.

Speichern ersetzt die ganze Datei durch das Gezeigte, und der Rest von ihr geht verloren. Trotzdem speichern?</translation>
    </message>
    <message>
        <source>A save of %1 did not finish, so the file may be damaged. Its earlier content is kept in %2.</source>
        <translation>Das Speichern von %1 wurde nicht beendet, die Datei kann daher beschädigt sein. Ihr früherer Inhalt ist in %2 aufbewahrt.</translation>
    </message>
    <message>
        <source>The earlier content of %1 could not be put back:
%2

It is still kept in %3.</source>
        <translation>Der frühere Inhalt von %1 konnte nicht zurückgeholt werden:
%2

Er ist weiterhin in %3 aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>wyrdling::frmAbout</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeminfo...</translation>
    </message>
</context>
<context>
    <name>wyrdling::frmHelp</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>wyrdling::frmRegister</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>wyrdling::frmWyrdling</name>
    <message>
        <source>of the Settings menu</source>
        <translation>des Menüs Einstellungen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2)</source>
        <translation>„%1“ (%2)</translation>
    </message>
    <message>
        <source>&amp;Generate Names</source>
        <translation>Namen er&amp;zeugen</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Anfang</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>No name made from these lists can pass the length filter %1, so no names were made.

Add longer or shorter parts to the lists, or choose another length in the Settings menu.</source>
        <translation>Kein Name aus diesen Listen kann den Längenfilter %1 passieren, daher wurden keine Namen erzeugt.

Fügen Sie den Listen längere oder kürzere Teile hinzu oder wählen Sie im Menü Einstellungen eine andere Länge.</translation>
    </message>
    <message>
        <source>Only %1 of %2 names passed the length filter %3: these lists rarely make names of that length.

Add parts of other lengths, or choose another length in the Settings menu.</source>
        <translation>Nur %1 von %2 Namen haben den Längenfilter %3 passiert: Diese Listen ergeben selten Namen dieser Länge.

Fügen Sie Teile anderer Länge hinzu oder wählen Sie im Menü Einstellungen eine andere Länge.</translation>
    </message>
    <message>
        <source>This list is full: it holds %1 entries, the most a list can hold.

Delete an entry before adding another.</source>
        <translation>Diese Liste ist voll: Sie fasst %1 Einträge, mehr kann eine Liste nicht fassen.

Löschen Sie einen Eintrag, bevor Sie einen weiteren hinzufügen.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete Selected text ?</source>
        <translation>Ausgewählten Text löschen?</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>File Name ?</source>
        <translation>Dateiname?</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Kopftext</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Namen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Save </source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Sa&amp;ve As</source>
        <translation>Speichern &amp;unter</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>&amp;Informationen</translation>
    </message>
    <message>
        <source>&amp;Register</source>
        <translation>&amp;Registrieren</translation>
    </message>
    <message>
        <source>A save of %1 did not finish, so the file may be damaged. Its earlier content is kept in %2.

Put the earlier content back?</source>
        <translation>Das Speichern von %1 wurde nicht beendet, die Datei kann daher beschädigt sein. Ihr früherer Inhalt ist in %2 aufbewahrt.

Den früheren Inhalt zurückholen?</translation>
    </message>
</context>
</TS>
