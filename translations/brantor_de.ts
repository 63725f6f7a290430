<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>brantor::firmware::Frm_Flash</name>
    <message>
        <source>New instrument firmware necessary ...</source>
        <translation>Neue Gerätefirmware nötig ...</translation>
    </message>
    <message>
        <source>Step 1: Turn off the BRANTOR, leave BRANTOR WIN window as it is. REMOVE all cables except the &apos;MAINS&apos; and the &apos;Serial&apos; cable!</source>
        <translation>1. Schritt: Schalten Sie das BRANTOR aus und lassen sie dieses BRANTOR WIN Fenster offen. ENTFERNEN Sie alle Kabel ausser dem &apos;MAINS&apos; und dem &apos;Serial&apos; Kabel!</translation>
    </message>
    <message>
        <source>Step 2: Click the button &apos;Receive mode on&apos;</source>
        <translation>2. Schritt: Clicken Sie auf den Knopf &apos;Empfangsmodus ein&apos;</translation>
    </message>
    <message>
        <source>Step 3: Power up the BRANTOR, the data transfer automatically begins.</source>
        <translation>3. Schritt: Schalten Sie das BRANTOR ein, der Datentransfer startet automatisch.</translation>
    </message>
    <message>
        <source>W A R N I N G: Never turn the BRANTOR off or break the data line during the data transfer!</source>
        <translation>W A R N U N G: Schalten Sie das BRANTOR während des Datentransfers niemals aus! Unterbrechen Sie keinesfalls die Datenverbindung!</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Receive mode on</source>
        <translation>Empfangsmodus ein</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>You are about to flush the firmware, installed on the instrument, and replacing it with version </source>
        <translation>Sie sind dabei die Firmware mit Firmwareversion </translation>
    </message>
    <message>
        <source>. Make sure this version is current!</source>
        <translation> zu überschreiben. Vergewissern Sie sich, dass diese Version auf dem aktuellen Stand ist!</translation>
    </message>
    <message>
        <source>The actual installed instrument firmware is not current. To be used with BRANTOR WIN it needs to be updated. To install the latest version, exactly follow the procedure below! To leave without any changes, click &apos;Exit&apos;</source>
        <translation>Die im Gerät installierte Firmware ist nicht auf dem aktuellen Stand um mit BRANTOR WIN betrieben zu werden. Um die aktuellste Version zu installieren, befolgen Sie bitte die nachfolgenden Anweisungen genau! Wenn Sie nichts ändern möchten, klicken Sie &apos;Beenden&apos;</translation>
    </message>
    <message>
        <source>Wrong or empty path/filename</source>
        <translation>Falscher oder leerer Pfad/Dateiname</translation>
    </message>
    <message>
        <source>The firmware file is damaged (line %1). Nothing was sent.</source>
        <translation>Die Firmware-Datei ist beschädigt (Zeile %1). Es wurde nichts übertragen.</translation>
    </message>
    <message>
        <source>Switch the BRANTOR off now and restart it. The firmware has been loaded!</source>
        <translation>Schalten Sie das BRANTOR jetzt aus und wieder ein. Firmware wurde geladen!</translation>
    </message>
    <message>
        <source>Restart BRANTOR ...</source>
        <translation>Neustart des BRANTOR ...</translation>
    </message>
    <message>
        <source>Data transfer failed! Please close the programm and repeat the flash procedure again</source>
        <translation>Übertragung fehlgeschlagen! Bitte schliessen sie das Programm und wiederholen Sie den Vorgang erneut</translation>
    </message>
    <message>
        <source>Data transfer failed!</source>
        <translation>Übertragung fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Problem path/filename</source>
        <translation>Problem Pfad/Dateiname</translation>
    </message>
    <message>
        <source>Abandon the transfer? The instrument is left without firmware.</source>
        <translation>Die Übertragung abbrechen? Das Gerät bleibt ohne Firmware.</translation>
    </message>
</context>
<context>
    <name>brantor::firmware::Frm_SerieNr</name>
    <message>
        <source>Serienummer nötig</source>
        <translation>Serienummer nötig</translation>
    </message>
    <message>
        <source>Achtung, diese Programmfunktion dient zum Überschreiben einer Firmware, im Falle einer Fehlfunktion. Deshalb wird keine Statusabfrage über den Betriebszustand, Hardwarestatus oder ähnliches ausgeführt. Um die richtige Hardwarekonfiguration trotzdem zu ermitteln ist eine manuelle Eingabe der Seriennummer notwendig.</source>
        <translation>Achtung, diese Programmfunktion dient zum Überschreiben einer Firmware, im Falle einer Fehlfunktion. Deshalb wird keine Statusabfrage über den Betriebszustand, Hardwarestatus oder ähnliches ausgeführt. Um die richtige Hardwarekonfiguration trotzdem zu ermitteln ist eine manuelle Eingabe der Seriennummer notwendig.</translation>
    </message>
    <message>
        <source>WICHTIG: Wenn Sie sich nicht vollkommen sicher sind, welches die korrekte Serienummer ist, kontaktieren Sie bitte Tarnwell. Eine falsche Serienummer kann zu Fehlfunktionen und/oder Schäden am Gerät führen!</source>
        <translation>WICHTIG: Wenn Sie sich nicht vollkommen sicher sind, welches die korrekte Serienummer ist, kontaktieren Sie bitte Tarnwell. Eine falsche Serienummer kann zu Fehlfunktionen und/oder Schäden am Gerät führen!</translation>
    </message>
    <message>
        <source>Serienummer (Nur die letzten 4 Stellen. z.B.: 0085):</source>
        <translation>Serienummer (Nur die letzten 4 Stellen. z.B.: 0085):</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>This hardware is too old to be updated manually.</source>
        <translation>Diese Hardware ist zu alt für ein manuelles Firmware update.</translation>
    </message>
    <message>
        <source>Old hardware</source>
        <translation>Alte Hardware</translation>
    </message>
    <message>
        <source>Type error. Please make sure you enter the 4 last digits of the serial number only.</source>
        <translation>Eingabefehler. Bitte geben Sie nur die letzten 4 Zahlen der Seriennummer ein.</translation>
    </message>
    <message>
        <source>Type error</source>
        <translation>Eingabefehler</translation>
    </message>
</context>
<context>
    <name>brantor::print::Dlg_Print</name>
    <message>
        <source>Protokoll drucken</source>
        <translation>Protokoll drucken</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Diese &amp;Seite drucken</source>
        <translation>Diese &amp;Seite drucken</translation>
    </message>
    <message>
        <source>Alles &amp;drucken</source>
        <translation>Alles &amp;drucken</translation>
    </message>
    <message>
        <source>Drucker</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>&amp;Windows Default:</source>
        <translation>&amp;Windows Standart:</translation>
    </message>
    <message>
        <source>A&amp;nderer Drucker:</source>
        <translation>A&amp;nderer Drucker:</translation>
    </message>
    <message>
        <source>In Datei &amp;exportieren</source>
        <translation>In Datei &amp;exportieren</translation>
    </message>
    <message>
        <source>PDF-Datei</source>
        <translation>PDF-Datei</translation>
    </message>
</context>
<context>
    <name>brantor::print::PrintEngine</name>
    <message>
        <source>The file </source>
        <translation>Die Datei </translation>
    </message>
    <message>
        <source> already exists. Overwrite the existing file with new data?</source>
        <translation> existiert bereits. Soll diese Datei überschieben werden?</translation>
    </message>
    <message>
        <source>Overwrite file?</source>
        <translation>Datei überschreiben?</translation>
    </message>
</context>
<context>
    <name>brantor::print::Protocol</name>
    <message>
        <source>Object Id:</source>
        <translation>Objekt Id:</translation>
    </message>
    <message>
        <source>Object Type:</source>
        <translation>Objekt Typ:</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>Operator:</translation>
    </message>
    <message>
        <source>Proj. name:</source>
        <translation>Proj. Name:</translation>
    </message>
</context>
<context>
    <name>brantor::records::Frm_Erase</name>
    <message>
        <source>Measurement data is being erased... Do not disconnect the datacable!</source>
        <translation>Daten im BRANTOR werden gelöscht... Bitte die Datenverbindung nicht unterbrechen!</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Erase measurements ...</source>
        <translation>Löschen der Messwerte ...</translation>
    </message>
</context>
</TS>
