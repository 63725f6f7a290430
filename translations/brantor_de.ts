<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>brantor::cli::MemoryMessages</name>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>Slot %1 could not be read; the readout was stopped.</source>
        <translation>Speicherplatz %1 konnte nicht gelesen werden; das Auslesen wurde beendet.</translation>
    </message>
    <message>
        <source>Slot %1 could not be erased; the erase was stopped.</source>
        <translation>Speicherplatz %1 konnte nicht gelöscht werden; das Löschen wurde beendet.</translation>
    </message>
</context>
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
    <message>
        <source>Link waiting ...</source>
        <translation>Link waiting ...</translation>
    </message>
    <message>
        <source>Erase Flash</source>
        <translation>Erase Flash</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>The firmware file %1 is missing or damaged.</source>
        <translation>Die Firmwaredatei %1 fehlt oder ist beschädigt.</translation>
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
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>brantor::link::Link</name>
    <message>
        <source>Error timeout communication</source>
        <translation>Fehler Timeout Kommunikation</translation>
    </message>
    <message>
        <source>Error communicaion data corrupt</source>
        <translation>Fehler Daten Kommunkation korrupt</translation>
    </message>
    <message>
        <source>Error communication !</source>
        <translation>Fehler Kommunikation !</translation>
    </message>
    <message>
        <source>No communication</source>
        <translation>Keine Kommunikation</translation>
    </message>
</context>
<context>
    <name>brantor::panel::Frm_Limits</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>Grenzwerte</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Upper limit</source>
        <translation>Obergrenze</translation>
    </message>
    <message>
        <source>Above the measurement point&apos;s baseline [%]</source>
        <translation>Über dem Bezugswert des Messpunkts [%]</translation>
    </message>
    <message>
        <source>Between measurement points [%]</source>
        <translation>Zwischen den Messpunkten [%]</translation>
    </message>
    <message>
        <source>Enter a number of 0 or more, or leave the box empty.</source>
        <translation>Bitte eine Zahl ab 0 eingeben oder das Feld leer lassen.</translation>
    </message>
    <message>
        <source>An empty box sets no limit. The baseline is a measurement point&apos;s first measurement or the one chosen in the list&apos;s context menu. Measurements without a named point are compared with the upper limit only.</source>
        <translation>Ein leeres Feld setzt keinen Grenzwert. Bezugswert ist die erste Messung eines Messpunkts oder die im Kontextmenü der Liste gewählte. Messungen ohne benannten Messpunkt werden nur mit der Obergrenze verglichen.</translation>
    </message>
</context>
<context>
    <name>brantor::panel::Frm_Trend</name>
    <message>
        <source>Trend</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Normalised to 20 °C (R20 = R / (1 + α × (T − 20)))</source>
        <translation>Auf 20 °C normiert (R20 = R / (1 + α × (T − 20)))</translation>
    </message>
    <message>
        <source>Switch on only when the instrument&apos;s temperature compensation was off: otherwise the values are compensated already.</source>
        <translation>Nur einschalten, wenn die Temperaturkompensation des Geräts aus war: sonst sind die Werte schon kompensiert.</translation>
    </message>
    <message>
        <source>Save as PNG ...</source>
        <translation>Als PNG speichern ...</translation>
    </message>
    <message>
        <source>Resistance by measurement point</source>
        <translation>Widerstand je Messpunkt</translation>
    </message>
    <message>
        <source>Measurement (date time)</source>
        <translation>Messung (Datum Uhrzeit)</translation>
    </message>
    <message>
        <source>Limit broken</source>
        <translation>Grenzwert verletzt</translation>
    </message>
    <message>
        <source>Upper limit</source>
        <translation>Obergrenze</translation>
    </message>
    <message>
        <source>Save the trend as PNG</source>
        <translation>Verlauf als PNG speichern</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>brantor::panel::Frm_VELTRA</name>
    <message>
        <source>Demo</source>
        <translation>Demo</translation>
    </message>
    <message>
        <source>baud</source>
        <translation>Baud</translation>
    </message>
    <message>
        <source>Serial # %1</source>
        <translation>Serien-Nr. %1</translation>
    </message>
    <message>
        <source>Firmware %1</source>
        <translation>Firmware %1</translation>
    </message>
    <message>
        <source>The instrument&apos;s settings have not been read yet.</source>
        <translation>Die Einstellungen des Geräts wurden noch nicht gelesen.</translation>
    </message>
    <message>
        <source>Start/Stop</source>
        <translation>&amp;Start/Stopp</translation>
    </message>
    <message>
        <source>Restart in:</source>
        <translation>Neustart in:</translation>
    </message>
    <message>
        <source>Automatic Measurement</source>
        <translation>Automatische Messung</translation>
    </message>
    <message>
        <source>Single measurement</source>
        <translation>Einzelmessung</translation>
    </message>
    <message>
        <source>Automatic start</source>
        <translation>Automatisch starten</translation>
    </message>
    <message>
        <source>Restart after:</source>
        <translation>Neustart nach:</translation>
    </message>
    <message>
        <source>Demo Mode</source>
        <translation>Demo Mode</translation>
    </message>
    <message>
        <source>Demo meas. current(5 - 600A):</source>
        <translation>Demo Messstrom (5 - 600A):</translation>
    </message>
    <message>
        <source>Demo meas. resistance</source>
        <translation>Demo Messwiderstand</translation>
    </message>
    <message>
        <source>I&lt;&gt;Iset</source>
        <translation>I&lt;&gt;Isoll</translation>
    </message>
    <message>
        <source>Measuring Current CT:</source>
        <translation>CT Messstrom:</translation>
    </message>
    <message>
        <source>BRANTOR Remote Control[*]</source>
        <translation>BRANTOR Fernsteuerung[*]</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New breaker/test object</source>
        <translation>&amp;Neues Testobjekt</translation>
    </message>
    <message>
        <source>&amp;Open breaker/test object</source>
        <translation>Ö&amp;ffnen Testobjekt</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <comment>File menu</comment>
        <translation>D&amp;rucken / In Datei exportieren</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Trend ...</source>
        <translation>&amp;Verlauf ...</translation>
    </message>
    <message>
        <source>&amp;Limits ...</source>
        <translation>&amp;Grenzwerte ...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Instrument</source>
        <translation>&amp;Gerät</translation>
    </message>
    <message>
        <source>&amp;Read instrument memory</source>
        <translation>Messwertspeicher &amp;auslesen</translation>
    </message>
    <message>
        <source>&amp;Clear instrument memory</source>
        <translation>Messwertspeicher &amp;löschen</translation>
    </message>
    <message>
        <source>You are about to erase all stored measurements in the BRANTOR. All stored data will be lost. Are you sure?</source>
        <translation>Achtung, alle im BRANTOR gespeicherten Messwerte werden gelöscht! Fortfahren?</translation>
    </message>
    <message>
        <source>Erase stored measurements ...</source>
        <translation>Im BRANTOR gespeicherte Messwerte löschen ...</translation>
    </message>
    <message>
        <source>Slot %1 could not be read; the readout was stopped.</source>
        <translation>Speicherplatz %1 konnte nicht gelesen werden; das Auslesen wurde beendet.</translation>
    </message>
    <message>
        <source>Slot %1 could not be erased; the erase was stopped.</source>
        <translation>Speicherplatz %1 konnte nicht gelöscht werden; das Löschen wurde beendet.</translation>
    </message>
    <message>
        <source>Preset   Values[A]</source>
        <translation>Voreingestellte Werte[A]</translation>
    </message>
    <message>
        <source>Preset Measuring Current in [A]</source>
        <translation>Voreinstellung Messstrom in [A]</translation>
    </message>
    <message>
        <source>Preset Current %1</source>
        <translation>Strom %1 einstellen</translation>
    </message>
    <message>
        <source>Set the instrument to the current indicated left of the button</source>
        <translation>Messstrom des Gerätes auf den, im Fenster links gewählten, Wert einstellen</translation>
    </message>
    <message>
        <source>Immediate start</source>
        <translation>Messung starten</translation>
    </message>
    <message>
        <source>Starts the measurement immediately after pressing the &apos;Preset Current %1&apos; button</source>
        <translation>Unmittelbar nach dem drücken des &apos;Strom %1 einstellen&apos; Knopfes, eine Messung starten</translation>
    </message>
    <message>
        <source>Actual measuring current [A]</source>
        <translation>Aktueller Messstrom [A]</translation>
    </message>
    <message>
        <source>CT Sensitivity mV/A</source>
        <translation>CT Empfindlichkeit mV/A</translation>
    </message>
    <message>
        <source>Preset Clamp Sens.</source>
        <translation>CT Empf. setzen</translation>
    </message>
    <message>
        <source>Set the instrument to the CT sensitivity indicated left of the button</source>
        <translation>Das Gerät auf die, im Fenster links gewählte, CT Empfindlichkeit einstellen</translation>
    </message>
    <message>
        <source>Data has been changed, save?</source>
        <translation>Es wurden Daten geändert, speichern?</translation>
    </message>
    <message>
        <source>Save changed data?</source>
        <translation>Geänderte Daten speichern?</translation>
    </message>
    <message>
        <source>The file with the extention </source>
        <translation>Die Datei mit der Erweiterung </translation>
    </message>
    <message>
        <source> is corrupt</source>
        <translation> ist beschädigt</translation>
    </message>
    <message>
        <source>File corrupt!</source>
        <translation>Datei beschädigt!</translation>
    </message>
    <message>
        <source>Miscellaneous items:</source>
        <translation>Verschiedene Elemente:</translation>
    </message>
    <message>
        <source>Miscellaneous items located in BRANTOR&apos;s menu</source>
        <translation>Miscellaneous items located in BRANTOR&apos;s menu</translation>
    </message>
    <message>
        <source>Buzzer on</source>
        <translation>Piepser ein</translation>
    </message>
    <message>
        <source>Continuous mode on</source>
        <translation>Dauerbetrieb ein</translation>
    </message>
    <message>
        <source>Time: 12h format</source>
        <translation>Uhr: 12h Format</translation>
    </message>
    <message>
        <source>Date: mm.dd.yy format</source>
        <translation>Datum: MM.DD.JJ Format</translation>
    </message>
    <message>
        <source>Printout all values</source>
        <translation>Alle Werte drucken</translation>
    </message>
    <message>
        <source>Temperature compensation on</source>
        <translation>Temperaturkompensation ein</translation>
    </message>
    <message>
        <source>Current clamp CT on</source>
        <translation>Strommesszange CT ein</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>DMY</source>
        <translation>DMY</translation>
    </message>
    <message>
        <source>MDY</source>
        <translation>MDY</translation>
    </message>
    <message>
        <source>YMD</source>
        <translation>YMD</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>Firmware Version:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>none</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>%1 unsaved measurements were found. Put them back into the list? (No discards them.)</source>
        <translation>Es wurden %1 nicht gespeicherte Messungen gefunden. Wieder in die Liste übernehmen? (Nein verwirft sie.)</translation>
    </message>
    <message>
        <source>Unsaved measurements</source>
        <translation>Nicht gespeicherte Messungen</translation>
    </message>
    <message>
        <source>The connection to the instrument is lost. A continuous measurement that is running must be stopped at the instrument.</source>
        <translation>Die Verbindung zum Gerät ist getrennt. Eine laufende Dauermessung muss am Gerät beendet werden.</translation>
    </message>
    <message>
        <source>The measurements cannot be kept in %1 for recovery. Save the test object before you close the program.</source>
        <translation>Die Messwerte können nicht in %1 gesichert werden. Speichern Sie das Testobjekt, bevor Sie das Programm beenden.</translation>
    </message>
    <message>
        <source>The measurement could not be read.</source>
        <translation>Der Messwert konnte nicht gelesen werden.</translation>
    </message>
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
        <source>Name:</source>
        <translation>Proj. Name:</translation>
    </message>
    <message>
        <source>No test object open: measurements are not listed.</source>
        <translation>Kein Testobjekt geöffnet: Messungen werden nicht in die Liste übernommen.</translation>
    </message>
    <message>
        <source>Set as baseline</source>
        <translation>Als Bezugswert setzen</translation>
    </message>
    <message>
        <source>Confirm, delete this item?</source>
        <translation>Diesen Eintrag wirklich löschen?</translation>
    </message>
    <message>
        <source>Delete item?</source>
        <translation>Eintrag löschen?</translation>
    </message>
    <message>
        <source>Limits belong to a test object. Open or create one first.</source>
        <translation>Grenzwerte gehören zu einem Testobjekt. Bitte zuerst ein Testobjekt öffnen oder anlegen.</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>Grenzwerte</translation>
    </message>
    <message>
        <source>&amp;Measurement plan ...</source>
        <translation>&amp;Messplan ...</translation>
    </message>
    <message>
        <source>Previous point of the plan</source>
        <translation>Voriger Punkt des Messplans</translation>
    </message>
    <message>
        <source>Next point of the plan</source>
        <translation>Nächster Punkt des Messplans</translation>
    </message>
    <message>
        <source>Next point: %1</source>
        <translation>Nächster Messpunkt: %1</translation>
    </message>
    <message>
        <source>A measurement plan belongs to a test object. Open or create one first.</source>
        <translation>Ein Messplan gehört zu einem Testobjekt. Öffnen oder erstellen Sie zuerst eines.</translation>
    </message>
    <message>
        <source>Measurement plan</source>
        <translation>Messplan</translation>
    </message>
    <message>
        <source>No connection to the instrument</source>
        <translation>Keine Verbindung zum Gerät</translation>
    </message>
    <message>
        <source>The instrument&apos;s memory is empty.</source>
        <translation>Der Messwertspeicher ist leer.</translation>
    </message>
    <message numerus="yes">
        <source>%n measurement(s) read.</source>
        <translation>
            <numerusform>%n Messung ausgelesen.</numerusform>
            <numerusform>%n Messungen ausgelesen.</numerusform>
        </translation>
    </message>
    <message>
        <source>The instrument&apos;s memory was erased.</source>
        <translation>Der Messwertspeicher wurde gelöscht.</translation>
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
    <message>
        <source>Text (*.CSV)</source>
        <translation>Text (*.CSV)</translation>
    </message>
    <message>
        <source>Alle (*.*)</source>
        <translation>Alle (*.*)</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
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
    <message>
        <source>no test object open</source>
        <translation>kein Testobjekt geöffnet</translation>
    </message>
    <message>
        <source>Export the protocol: %1</source>
        <translation>Protokoll exportieren: %1</translation>
    </message>
    <message>
        <source>Save the protocol as PDF: %1</source>
        <translation>Protokoll als PDF speichern: %1</translation>
    </message>
</context>
<context>
    <name>brantor::records::Frm_CommentEdit</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Edit comment line ...</source>
        <translation>Kommentarzeile ändern ...</translation>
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
<context>
    <name>brantor::records::Frm_MeasurementEdit</name>
    <message>
        <source>Measurement point:</source>
        <translation>Messpunkt:</translation>
    </message>
    <message>
        <source>Measurement comment:</source>
        <translation>Kommentar zur Messung:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Document measurement result ...</source>
        <translation>Messresultat dokumentieren ...</translation>
    </message>
</context>
<context>
    <name>brantor::records::Frm_NewObject</name>
    <message>
        <source>To create a new breaker/test object protocol, at least the object identification name must be added.</source>
        <translation>Um ein neues Schalter/Testobjekt Profil zu erstellen, muss mindestens die Objekt Identifikation eingegeben werden.</translation>
    </message>
    <message>
        <source>Only numbers and alphanumeric characters are allowed.</source>
        <translation>Für die Objekt Identifkation sind nur Zahlen und Buchstaben erlaubt.</translation>
    </message>
    <message>
        <source>Object Identification: *</source>
        <translation>Objekt Identifikation: *</translation>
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
        <source>&amp;Create new profile</source>
        <translation>&amp;Neues Profil erstellen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Create new breaker/test object</source>
        <translation>Neues Schalter/Testobjekt Profil erstellen</translation>
    </message>
    <message>
        <source>The object identification contains invalid characters!</source>
        <translation>Die Objekt Identifikation enthält ungültige Zeichen!</translation>
    </message>
    <message>
        <source>Caution invalid characters ...</source>
        <translation>Achtung ungültige Zeichen ...</translation>
    </message>
    <message>
        <source>The profile name already exists, owerwrite?</source>
        <translation>Der gewählte Profilname existiert bereits, Profil überschreiben?</translation>
    </message>
    <message>
        <source>Name exists already</source>
        <translation>Name schon vorhanden</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a reserved device name on Windows and cannot name a folder.</source>
        <translation>„%1“ ist unter Windows ein reservierter Gerätename und kann kein Ordnername sein.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
</context>
<context>
    <name>brantor::records::Frm_Open</name>
    <message>
        <source>&amp;Open project</source>
        <translation>Projekt öffnen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Select a project ...</source>
        <translation>Projekt auswählen ...</translation>
    </message>
    <message>
        <source>Wrong Filename, please verify!</source>
        <translation>Falscher Dateiname, bitte korrigieren!</translation>
    </message>
    <message>
        <source>Filename wrong!</source>
        <translation>Dateiname falsch!</translation>
    </message>
</context>
<context>
    <name>brantor::records::Frm_Plan</name>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Enter a name of 1 to %1 characters for the point.</source>
        <translation>Geben Sie für den Messpunkt einen Namen mit 1 bis %1 Zeichen ein.</translation>
    </message>
    <message>
        <source>&amp;Points:</source>
        <translation>&amp;Messpunkte:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>Nach o&amp;ben</translation>
    </message>
    <message>
        <source>Move &amp;down</source>
        <translation>Nach un&amp;ten</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Measurement plan</source>
        <translation>Messplan</translation>
    </message>
</context>
<context>
    <name>brantor::records::Frm_SelectFolder</name>
    <message>
        <source>Profile location to be selected</source>
        <translation>Zu wählender Profilspeicherort</translation>
    </message>
    <message>
        <source>&amp;Select location</source>
        <translation>&amp;Speicherort wählen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Selection of profile location ...</source>
        <translation>Auswählen des Profilspeicherortes ...</translation>
    </message>
</context>
<context>
    <name>brantor::records::Limits</name>
    <message>
        <source>%1: %2 above the upper limit %3</source>
        <translation>%1: %2 über der Obergrenze %3</translation>
    </message>
    <message>
        <source>%1: %2 % above its baseline %3 (limit %4 %)</source>
        <translation>%1: %2 % über dem Bezugswert %3 (Grenze %4 %)</translation>
    </message>
    <message>
        <source>%1: %2 % above the lowest pole %3 (%4; limit %5 %)</source>
        <translation>%1: %2 % über dem niedrigsten Pol %3 (%4; Grenze %5 %)</translation>
    </message>
</context>
<context>
    <name>brantor::records::ListColumn</name>
    <message>
        <source>MPoint</source>
        <translation>MPunkt</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>U</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Iset[A]</source>
        <translation>Isoll[A]</translation>
    </message>
    <message>
        <source>I[A]</source>
        <translation>I[A]</translation>
    </message>
    <message>
        <source>I CTsens[mV/A]</source>
        <translation>I CTsens[mV/A]</translation>
    </message>
    <message>
        <source>I CT[A]</source>
        <translation>I CT[A]</translation>
    </message>
    <message>
        <source>Alpha[1/K]</source>
        <translation>Alpha[1/K]</translation>
    </message>
    <message>
        <source>T[°C]</source>
        <translation>T[°C]</translation>
    </message>
    <message>
        <source>Ueut[mV]</source>
        <translation>Ueut[mV]</translation>
    </message>
    <message>
        <source>Uct[mV]</source>
        <translation>Uct[mV]</translation>
    </message>
    <message>
        <source>Ush[mV]</source>
        <translation>Ush[mV]</translation>
    </message>
    <message>
        <source>Tr[ms]</source>
        <translation>Ta[ms]</translation>
    </message>
    <message>
        <source>Th[ms]</source>
        <translation>Th[ms]</translation>
    </message>
    <message>
        <source>Tf[ms]</source>
        <translation>Tf[ms]</translation>
    </message>
    <message>
        <source>Serial #</source>
        <translation>Serie Nr.</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
</context>
<context>
    <name>brantor::records::SaveMessages</name>
    <message>
        <source>The file %1 could not be saved.</source>
        <translation>Die Datei %1 konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>Some characters could not be saved and were replaced by &apos;?&apos;.</source>
        <translation>Einige Zeichen konnten nicht gespeichert werden und wurden durch &apos;?&apos; ersetzt.</translation>
    </message>
    <message>
        <source>Characters replaced</source>
        <translation>Zeichen ersetzt</translation>
    </message>
</context>
<context>
    <name>brantor::shell::Frm_Haupt</name>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Opti&amp;onen</source>
        <translation>Opti&amp;onen</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Gerät</source>
        <translation>&amp;Gerät</translation>
    </message>
    <message>
        <source>&amp;Fernsteuerung</source>
        <translation>&amp;Fernsteuerung</translation>
    </message>
    <message>
        <source>Info zu BRANTOR Win</source>
        <translation>Info zu BRANTOR Win ...</translation>
    </message>
</context>
<context>
    <name>brantor::shell::Frm_Optionen</name>
    <message>
        <source>Optionen</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Firmware &amp;updaten</source>
        <translation>Firmware &amp;updaten</translation>
    </message>
    <message>
        <source>Ab&amp;brechen</source>
        <translation>Ab&amp;brechen</translation>
    </message>
    <message>
        <source>Schnittstelle</source>
        <translation>Port auswählen</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Gerätedatei</source>
        <translation>Gerätedatei</translation>
    </message>
    <message>
        <source>Gerät</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>&amp;Zuordnen</source>
        <translation>&amp;Zuordnen</translation>
    </message>
    <message>
        <source>No Serialport available !</source>
        <translation>Kein Serialport verfügbar !</translation>
    </message>
    <message>
        <source>Error Serialport</source>
        <translation>Fehler Serialport</translation>
    </message>
    <message>
        <source>Error communication ...</source>
        <translation>Fehler Kommunikation ... </translation>
    </message>
    <message>
        <source>Port No </source>
        <translation>Port Nr. </translation>
    </message>
    <message>
        <source> is not available! Port No = </source>
        <translation> ist nicht verfügbar! Port Nr. = </translation>
    </message>
    <message>
        <source>Port not available</source>
        <translation>Port nicht vorhanden</translation>
    </message>
</context>
<context>
    <name>brantor::shell::Frm_SerialChange</name>
    <message>
        <source>Change Serial</source>
        <translation>Change Serial</translation>
    </message>
</context>
<context>
    <name>brantor::shell::Frm_Version</name>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>This function changes the intern calibration. please enter the password !</source>
        <translation>Diese Funktion verstellt die internen Kalibrierdaten. Bitte geben Sie das Passwort ein !</translation>
    </message>
    <message>
        <source>Hardware initialisation</source>
        <translation>Hardware Initialisation</translation>
    </message>
    <message>
        <source>Wrong password !</source>
        <translation>Falsches Passwort !</translation>
    </message>
    <message>
        <source>Input error</source>
        <translation>Eingabefehler</translation>
    </message>
</context>
<context>
    <name>brantor::shell::PortCauses</name>
    <message>
        <source>You lack read or write permission for %1.</source>
        <translation>Ihnen fehlen Lese- oder Schreibrechte für %1.</translation>
    </message>
    <message>
        <source>You lack read or write permission for %1 (group %2).</source>
        <translation>Ihnen fehlen Lese- oder Schreibrechte für %1 (Gruppe %2).</translation>
    </message>
</context>
<context>
    <name>brantor::state::MessageTable</name>
    <message>
        <source>No serialport available!</source>
        <translation>Kein Serialport verfügbar!</translation>
    </message>
    <message>
        <source>Error serialport</source>
        <translation>Fehler Serialport</translation>
    </message>
    <message>
        <source>No communication possible! Please verify the cable connection and the correct COM port setting under File/Option!
The demo mode with restricted functionality is now activated!</source>
        <translation>Keine Kommunikation möglich! Bitte überprüfen Sie die Kabelverbindung und unter Datei/Optionen die korrekte Einstellung des COM Ports!
Die Fernsteuerung startet im Demo Modus mit eingeschränkter Funktionalität!</translation>
    </message>
    <message>
        <source>Error communication ... </source>
        <translation>Fehler Kommunikation ... </translation>
    </message>
    <message>
        <source>Project header:</source>
        <translation>Projektkopf:</translation>
    </message>
    <message>
        <source>Unable to open file. Close other applications if they use this file!</source>
        <translation>Datei kann nicht geöffnet werden. Falls andere Anwendungen diese Datei bearbeiten, diese schliessen!</translation>
    </message>
    <message>
        <source>Error opening file</source>
        <translation>Fehler Datei öffnen</translation>
    </message>
    <message>
        <source>Page </source>
        <translation>Seite </translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>Error in print_1 column(): </source>
        <translation>Fehler in Print_1Spalte(): </translation>
    </message>
    <message>
        <source>Error in PrDialog_End(): </source>
        <translation>Fehler in PrDialog_End(): </translation>
    </message>
    <message>
        <source>Print error</source>
        <translation>Print Fehler</translation>
    </message>
    <message>
        <source>Print-Job &apos;</source>
        <translation>Print-Auftrag &apos;</translation>
    </message>
    <message>
        <source>&apos; is not finished now.
Please finish or cancel this job first!</source>
        <translation>&apos; ist noch nicht beendet.
Bitte diesen Auftrag zuerst beenden oder abbrechen!</translation>
    </message>
    <message>
        <source>Error in PrintAt(): </source>
        <translation>Fehler in PrintAt(): </translation>
    </message>
    <message>
        <source>Error in PrintColHeader(): </source>
        <translation>Fehler in PrintColHeader(): </translation>
    </message>
    <message>
        <source>Error in PrintCRLF(): </source>
        <translation>Fehler in PrintCRLF(): </translation>
    </message>
    <message>
        <source>Error in PrintPageHeader(): </source>
        <translation>Fehler in PrintPageHeader(): </translation>
    </message>
</context>
<context>
    <name>brantor::state::PortMessages</name>
    <message>
        <source>The port is in use by %1.</source>
        <translation>Der Port wird von %1 benutzt.</translation>
    </message>
</context>
</TS>
