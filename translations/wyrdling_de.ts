<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
        <source>GENERATE NAMES to generate a list of 20 names. If you don&apos;t like those names, push it again.</source>
        <translation>NAMEN ERZEUGEN erzeugt eine Liste von 20 Namen. Gefallen sie Ihnen nicht, klicken Sie noch einmal.</translation>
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
    <name>NameSession</name>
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
    <name>StartSysInfo</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Systeminformationen sind derzeit nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>WyrdlingError</name>
    <message>
        <source>Overflow: a list holds at most 32,767 entries</source>
        <translation>Überlauf: Eine Liste fasst höchstens 32.767 Einträge</translation>
    </message>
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
    <name>frmAbout</name>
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
    <name>frmHelp</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>frmRegister</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>frmWyrdling</name>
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
        <source>Only %1 of 20 names passed the length filter %2: these lists rarely make names of that length.

Add parts of other lengths, or choose another length in the Settings menu.</source>
        <translation>Nur %1 von 20 Namen haben den Längenfilter %2 passiert: Diese Listen ergeben selten Namen dieser Länge.

Fügen Sie Teile anderer Länge hinzu oder wählen Sie im Menü Einstellungen eine andere Länge.</translation>
    </message>
    <message>
        <source>This list is full: it holds 32,767 entries, the most a list can hold.

Delete an entry before adding another.</source>
        <translation>Diese Liste ist voll: Sie fasst 32.767 Einträge, mehr kann eine Liste nicht fassen.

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
</context>
</TS>
