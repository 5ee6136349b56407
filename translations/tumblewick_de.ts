<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutBox</name>
    <message>
        <source>About...</source>
        <translation>Über Tumblewick</translation>
    </message>
    <message>
        <source>About Tumblewick</source>
        <translation>Über Tumblewick</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Developed by</source>
        <translation>Entwickelt von</translation>
    </message>
    <message>
        <source>Sr. Beta Tester</source>
        <translation>Chef-Betatester</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Mitwirkende</translation>
    </message>
    <message>
        <source>Email Author</source>
        <translation>E-Mail an Autor</translation>
    </message>
    <message>
        <source>Visit Web Site</source>
        <translation>Zur Website</translation>
    </message>
    <message>
        <source>Support Larkspire</source>
        <translation>Larkspire fördern</translation>
    </message>
    <message>
        <source>No mail program could be started. You can write to the author at this address:</source>
        <translation>Es ließ sich kein E-Mail-Programm starten. Sie erreichen den Autor unter dieser Adresse:</translation>
    </message>
    <message>
        <source>No web browser could be started. You can open this address in a browser:</source>
        <translation>Es ließ sich kein Webbrowser starten. Sie können diese Adresse in einem Browser öffnen:</translation>
    </message>
</context>
<context>
    <name>CongratulationsWindow</name>
    <message>
        <source>Congratulations!</source>
        <translation>Herzlichen Glückwunsch!</translation>
    </message>
    <message>
        <source>Congratulations!  Your score is in the top ten.</source>
        <translation>Glückwunsch!  Du bist in den Top Ten.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eintragen</translation>
    </message>
    <message>
        <source>Your score of %1 is in the top ten.</source>
        <translation>Deine %1 Punkte sind in den Top Ten.</translation>
    </message>
    <message>
        <source>Your score is number %1 in the top ten.</source>
        <translation>Du bist auf Platz %1 der Top Ten.</translation>
    </message>
</context>
<context>
    <name>Dictionary</name>
    <message>
        <source>The dictionary starts empty.</source>
        <translation>Das Wörterbuch beginnt leer.</translation>
    </message>
</context>
<context>
    <name>FileMessages</name>
    <message>
        <source>Tumblewick could not read the file &quot;%1&quot;: %2</source>
        <translation>Tumblewick konnte die Datei „%1“ nicht lesen: %2</translation>
    </message>
    <message>
        <source>Tumblewick could not save the file &quot;%1&quot;: %2</source>
        <translation>Tumblewick konnte die Datei „%1“ nicht speichern: %2</translation>
    </message>
    <message>
        <source>Your changes could not be saved.</source>
        <translation>Deine Änderungen konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Your changes are kept while the program runs.</source>
        <translation>Deine Änderungen bleiben erhalten, solange das Programm läuft.</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Nope!</source>
        <translation>Nee!</translation>
    </message>
    <message>
        <source>Missing Letters!</source>
        <translation>Buchstabe fehlt!</translation>
    </message>
    <message>
        <source>Not my word!</source>
        <translation>Nicht mein Wort!</translation>
    </message>
    <message>
        <source>Time&apos;s Up!</source>
        <translation>Zeit ist um!</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>Spiel vorbei!</translation>
    </message>
</context>
<context>
    <name>GameNarrator</name>
    <message>
        <source>Right, %1 points, total %2.</source>
        <translation>Richtig, %1 Punkte, insgesamt %2.</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>Neue Buchstaben: %1</translation>
    </message>
    <message>
        <source>10 seconds left.</source>
        <translation>Noch 10 Sekunden.</translation>
    </message>
    <message>
        <source>Time&apos;s up.</source>
        <translation>Die Zeit ist um.</translation>
    </message>
    <message>
        <source>Time&apos;s up. The word was %1.</source>
        <translation>Die Zeit ist um. Das Wort war %1.</translation>
    </message>
    <message>
        <source>Game over. Total %1 points.</source>
        <translation>Spiel vorbei. Insgesamt %1 Punkte.</translation>
    </message>
    <message>
        <source>Game over. The word was %1. Total %2 points.</source>
        <translation>Spiel vorbei. Das Wort war %1. Insgesamt %2 Punkte.</translation>
    </message>
    <message>
        <source>A new high score!</source>
        <translation>Ein neuer Rekord!</translation>
    </message>
    <message>
        <source>Turn %1 of %2, %3 seconds left.</source>
        <translation>Runde %1 von %2, noch %3 Sekunden.</translation>
    </message>
    <message>
        <source>Turn %1 of %2.</source>
        <translation>Runde %1 von %2.</translation>
    </message>
    <message>
        <source>Total %1 points.</source>
        <translation>Insgesamt %1 Punkte.</translation>
    </message>
    <message>
        <source>Turn %1 of %2, 1 second left.</source>
        <translation>Runde %1 von %2, noch 1 Sekunde.</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>Tumblewick</source>
        <translation>Tumblewick</translation>
    </message>
    <message>
        <source>Letter Pot</source>
        <translation>Buchstaben</translation>
    </message>
    <message>
        <source>Your Word</source>
        <translation>Dein Wort</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Words this turn:</source>
        <translation>Rundenwörter:</translation>
    </message>
    <message>
        <source>Words this turn</source>
        <translation>Wörter dieser Runde</translation>
    </message>
    <message>
        <source>Points this turn:</source>
        <translation>Rundenpunkte:</translation>
    </message>
    <message>
        <source>Points this turn</source>
        <translation>Punkte dieser Runde</translation>
    </message>
    <message>
        <source>Total Points:</source>
        <translation>Gesamtpunkte:</translation>
    </message>
    <message>
        <source>Total Points</source>
        <translation>Gesamtpunkte</translation>
    </message>
    <message>
        <source>End Game</source>
        <translation>Aufhören</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Start Turn</source>
        <translation>Neue Runde</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>Turn Number:</source>
        <translation>Runde:</translation>
    </message>
    <message>
        <source>Turn Number</source>
        <translation>Runde</translation>
    </message>
    <message>
        <source>Seconds per Turn</source>
        <translation>Sekunden je Runde</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <source>Seconds left</source>
        <translation>Verbleibende Sekunden</translation>
    </message>
    <message>
        <source>The Word Was:</source>
        <translation>Das Wort war:</translation>
    </message>
    <message>
        <source>The Word Was</source>
        <translation>Das Wort war</translation>
    </message>
    <message>
        <source>There are no words in your Dictionary.  I will open the Maintenance window for you and you can add some words or load a file.</source>
        <translation>In deinem Wörterbuch sind keine Wörter.  Ich öffne dir das Fenster „Wortliste“; dort kannst du Wörter hinzufügen oder eine Datei laden.</translation>
    </message>
</context>
<context>
    <name>HelpPrinter</name>
    <message>
        <source>page %1</source>
        <translation>Seite %1</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Tumblewick Help</source>
        <translation>Tumblewick-Hilfe</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Hilfetext</translation>
    </message>
</context>
<context>
    <name>HighScoresWindow</name>
    <message>
        <source>High Scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Clear Scores</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>Last chance - I&apos;m going to clear the scores!</source>
        <translation>Letzte Chance – gleich lösche ich die Bestenliste!</translation>
    </message>
</context>
<context>
    <name>MaintenanceWindow</name>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Wortliste</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Wörter</translation>
    </message>
    <message>
        <source>Number of words:</source>
        <translation>Anzahl Wörter:</translation>
    </message>
    <message>
        <source>Number of words</source>
        <translation>Anzahl Wörter</translation>
    </message>
    <message>
        <source>Delete Selected Word</source>
        <translation>Wort löschen</translation>
    </message>
    <message>
        <source>Add Word</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>New word</source>
        <translation>Neues Wort</translation>
    </message>
    <message>
        <source>Load File</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Clear Table</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>Sort Table</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>Use Default List</source>
        <translation>Standardliste</translation>
    </message>
    <message>
        <source>Last chance - I&apos;m going to clear the table!</source>
        <translation>Letzte Chance – gleich leere ich die Liste!</translation>
    </message>
    <message>
        <source>Select a Text file</source>
        <translation>Textdatei auswählen</translation>
    </message>
    <message>
        <source>The word list is unchanged.</source>
        <translation>Die Wortliste bleibt unverändert.</translation>
    </message>
</context>
<context>
    <name>MenuBars</name>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Aus&amp;schneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>E&amp;infügen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Print Help</source>
        <translation>Hilfe drucken</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Show Scores</source>
        <translation>Bestenliste zeigen</translation>
    </message>
    <message>
        <source>Word Maintenance</source>
        <translation>Wortliste</translation>
    </message>
    <message>
        <source>Show Maintenance</source>
        <translation>Wortliste zeigen</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>On</source>
        <translation>An</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Check For Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Jetzt prüfen</translation>
    </message>
    <message>
        <source>TWK Help</source>
        <translation>TWK-Hilfe</translation>
    </message>
    <message>
        <source>Show Help</source>
        <translation>Hilfe zeigen</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über Tumblewick...</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>The default settings are used.</source>
        <translation>Es gelten die Standardeinstellungen.</translation>
    </message>
</context>
<context>
    <name>ScoreBoard</name>
    <message>
        <source>The table starts empty.</source>
        <translation>Die Bestenliste beginnt leer.</translation>
    </message>
</context>
<context>
    <name>ScoreModel</name>
    <message>
        <source>no name</source>
        <translation>kein Name</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
</context>
<context>
    <name>SelfTestWindow</name>
    <message>
        <source>Self Test</source>
        <translation>Selbsttest</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>The folder %1 does not exist and could not be created.</source>
        <translation>Der Ordner %1 existiert nicht und konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder.</source>
        <translation>%1 ist eine Datei, kein Ordner.</translation>
    </message>
    <message>
        <source>Another copy of Tumblewick is saving its files and has not finished.</source>
        <translation>Ein anderes laufendes Tumblewick speichert gerade seine Dateien und ist noch nicht fertig.</translation>
    </message>
    <message>
        <source>It could not be read, so it is not replaced.</source>
        <translation>Sie konnte nicht gelesen werden und wird darum nicht ersetzt.</translation>
    </message>
    <message>
        <source>%1 The file is not replaced while it cannot be read.</source>
        <translation>%1 Die Datei wird nicht ersetzt, solange sie nicht gelesen werden kann.</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Es ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>It is a pipe or a socket, not an ordinary file.</source>
        <translation>Es ist eine Pipe oder ein Socket, keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>It is a device or another special file, not an ordinary file.</source>
        <translation>Es ist ein Gerät oder eine andere Spezialdatei, keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>It is larger than %1 GB, the most this program reads.</source>
        <translation>Sie ist größer als %1 GB; mehr liest dieses Programm nicht.</translation>
    </message>
    <message>
        <source>It is a link to &quot;%1&quot;, which does not exist.</source>
        <translation>Es ist ein Verweis auf „%1“, aber dieses Ziel gibt es nicht.</translation>
    </message>
    <message>
        <source>It is not an ordinary file.</source>
        <translation>Es ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>Existing file %1 is not writable</source>
        <translation>Die vorhandene Datei %1 ist schreibgeschützt</translation>
    </message>
    <message>
        <source>%1: no new file can be made in the folder &quot;%2&quot;.</source>
        <translation>%1: Im Ordner „%2“ kann keine neue Datei angelegt werden.</translation>
    </message>
</context>
<context>
    <name>UpdateFeed</name>
    <message>
        <source>(The rest of the description is not shown.)</source>
        <translation>(Der Rest der Beschreibung wird nicht angezeigt.)</translation>
    </message>
    <message>
        <source>Version %1 is now available. (You are using version %2.) This is a free upgrade. Would you like to automatically download this update (using your web browser)?</source>
        <translation>Version %1 ist jetzt verfügbar. (Du verwendest Version %2.) Dies ist ein kostenloses Upgrade. Möchtest du dieses Update automatisch herunterladen (mit deinem Webbrowser)?</translation>
    </message>
    <message>
        <source>Version %1 is now available. (You are using version %2.) This is a paid upgrade. Would you like to automatically download the trial version (using your web browser)?</source>
        <translation>Version %1 ist jetzt verfügbar. (Du verwendest Version %2.) Dies ist ein kostenpflichtiges Upgrade. Möchtest du die Testversion automatisch herunterladen (mit deinem Webbrowser)?</translation>
    </message>
    <message>
        <source>There was a communication error with the website. Please try again later. (Code: %1)</source>
        <translation>Bei der Verbindung mit der Website ist ein Fehler aufgetreten. Bitte versuche es später noch einmal. (Code: %1)</translation>
    </message>
</context>
<context>
    <name>UpdateWindow</name>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Suche nach Updates...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>This version is current.</source>
        <translation>Diese Version ist aktuell.</translation>
    </message>
    <message>
        <source>You are using the current version. No update is available.</source>
        <translation>Du verwendest die aktuelle Version. Es gibt kein Update.</translation>
    </message>
    <message>
        <source>The update information on the website could not be read. Please try again later.</source>
        <translation>Die Update-Informationen auf der Website konnten nicht gelesen werden. Bitte versuche es später noch einmal.</translation>
    </message>
    <message>
        <source>New version available!</source>
        <translation>Neue Version verfügbar!</translation>
    </message>
    <message>
        <source>Go to Website</source>
        <translation>Zur Website</translation>
    </message>
</context>
</TS>
