<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>brantor::firmware::Frm_Flash</name>
    <message>
        <source>New instrument firmware necessary ...</source>
        <translation>New instrument firmware necessary ...</translation>
    </message>
    <message>
        <source>Step 1: Turn off the BRANTOR, leave BRANTOR WIN window as it is. REMOVE all cables except the &apos;MAINS&apos; and the &apos;Serial&apos; cable!</source>
        <translation>Step 1: Turn off the BRANTOR, leave BRANTOR WIN window as it is. REMOVE all cables except the &apos;MAINS&apos; and the &apos;Serial&apos; cable!</translation>
    </message>
    <message>
        <source>Step 2: Click the button &apos;Receive mode on&apos;</source>
        <translation>Step 2: Click the button &apos;Receive mode on&apos;</translation>
    </message>
    <message>
        <source>Step 3: Power up the BRANTOR, the data transfer automatically begins.</source>
        <translation>Step 3: Power up the BRANTOR, the data transfer automatically begins.</translation>
    </message>
    <message>
        <source>W A R N I N G: Never turn the BRANTOR off or break the data line during the data transfer!</source>
        <translation>W A R N I N G: Never turn the BRANTOR off or break the data line during the data transfer!</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Receive mode on</source>
        <translation>Receive mode on</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>You are about to flush the firmware, installed on the instrument, and replacing it with version </source>
        <translation>You are about to flush the firmware, installed on the instrument, and replacing it with version </translation>
    </message>
    <message>
        <source>. Make sure this version is current!</source>
        <translation>. Make sure this version is current!</translation>
    </message>
    <message>
        <source>The actual installed instrument firmware is not current. To be used with BRANTOR WIN it needs to be updated. To install the latest version, exactly follow the procedure below! To leave without any changes, click &apos;Exit&apos;</source>
        <translation>The actual installed instrument firmware is not current. To be used with BRANTOR WIN it needs to be updated. To install the latest version, exactly follow the procedure below! To leave without any changes, click &apos;Exit&apos;</translation>
    </message>
    <message>
        <source>Wrong or empty path/filename</source>
        <translation>Wrong or empty path/filename</translation>
    </message>
    <message>
        <source>The firmware file is damaged (line %1). Nothing was sent.</source>
        <translation>The firmware file is damaged (line %1). Nothing was sent.</translation>
    </message>
    <message>
        <source>Switch the BRANTOR off now and restart it. The firmware has been loaded!</source>
        <translation>Switch the BRANTOR off now and restart it. The firmware has been loaded!</translation>
    </message>
    <message>
        <source>Restart BRANTOR ...</source>
        <translation>Restart BRANTOR ...</translation>
    </message>
    <message>
        <source>Data transfer failed! Please close the programm and repeat the flash procedure again</source>
        <translation>Data transfer failed! Please close the programm and repeat the flash procedure again</translation>
    </message>
    <message>
        <source>Data transfer failed!</source>
        <translation>Data transfer failed!</translation>
    </message>
    <message>
        <source>Problem path/filename</source>
        <translation>Problem path/filename</translation>
    </message>
    <message>
        <source>Abandon the transfer? The instrument is left without firmware.</source>
        <translation>Abandon the transfer? The instrument is left without firmware.</translation>
    </message>
</context>
<context>
    <name>brantor::firmware::Frm_SerieNr</name>
    <message>
        <source>Serienummer nötig</source>
        <translation>Serial number necessary</translation>
    </message>
    <message>
        <source>Achtung, diese Programmfunktion dient zum Überschreiben einer Firmware, im Falle einer Fehlfunktion. Deshalb wird keine Statusabfrage über den Betriebszustand, Hardwarestatus oder ähnliches ausgeführt. Um die richtige Hardwarekonfiguration trotzdem zu ermitteln ist eine manuelle Eingabe der Seriennummer notwendig.</source>
        <translation>Caution, this function is used to clear and renew the firmware in case of malfunction. Therefore neither the communication status nor the operating state of the device is checked. For this reason the correct serial number is needed to identify the appropriate software configurations </translation>
    </message>
    <message>
        <source>WICHTIG: Wenn Sie sich nicht vollkommen sicher sind, welches die korrekte Serienummer ist, kontaktieren Sie bitte Tarnwell. Eine falsche Serienummer kann zu Fehlfunktionen und/oder Schäden am Gerät führen!</source>
        <translation>IMPORTANT: If you are not completely sure about the exact serial number, contact Tarnwell. A wrong serial number can lead to malfunction and/or cause damage to the device!</translation>
    </message>
    <message>
        <source>Serienummer (Nur die letzten 4 Stellen. z.B.: 0085):</source>
        <translation>Serial number (Type only the last 4 digits. i.e.: 0085):</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>This hardware is too old to be updated manually.</source>
        <translation>This hardware is too old to be updated manually.</translation>
    </message>
    <message>
        <source>Old hardware</source>
        <translation>Old hardware</translation>
    </message>
    <message>
        <source>Type error. Please make sure you enter the 4 last digits of the serial number only.</source>
        <translation>Type error. Please make sure you enter the 4 last digits of the serial number only.</translation>
    </message>
    <message>
        <source>Type error</source>
        <translation>Type error</translation>
    </message>
</context>
<context>
    <name>brantor::print::Dlg_Print</name>
    <message>
        <source>Protokoll drucken</source>
        <translation>Print protocol</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Diese &amp;Seite drucken</source>
        <translation>&amp;Print this page</translation>
    </message>
    <message>
        <source>Alles &amp;drucken</source>
        <translation>Print &amp;all</translation>
    </message>
    <message>
        <source>Drucker</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>&amp;Windows Default:</source>
        <translation>&amp;Windows default:</translation>
    </message>
    <message>
        <source>A&amp;nderer Drucker:</source>
        <translation>&amp;Default printer:</translation>
    </message>
    <message>
        <source>In Datei &amp;exportieren</source>
        <translation>&amp;Export into file</translation>
    </message>
    <message>
        <source>PDF-Datei</source>
        <translation>PDF file</translation>
    </message>
</context>
<context>
    <name>brantor::print::PrintEngine</name>
    <message>
        <source>The file </source>
        <translation>The file </translation>
    </message>
    <message>
        <source> already exists. Overwrite the existing file with new data?</source>
        <translation> already exists. Overwrite the existing file with new data?</translation>
    </message>
    <message>
        <source>Overwrite file?</source>
        <translation>Overwrite file?</translation>
    </message>
</context>
<context>
    <name>brantor::print::Protocol</name>
    <message>
        <source>Object Id:</source>
        <translation>Object Id:</translation>
    </message>
    <message>
        <source>Object Type:</source>
        <translation>Object Type:</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>Operator:</translation>
    </message>
    <message>
        <source>Proj. name:</source>
        <translation>Proj. name:</translation>
    </message>
</context>
<context>
    <name>brantor::records::Frm_Erase</name>
    <message>
        <source>Measurement data is being erased... Do not disconnect the datacable!</source>
        <translation>Measurement data is being erased... Do not disconnect the datacable!</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Erase measurements ...</source>
        <translation>Erase measurements ...</translation>
    </message>
</context>
</TS>
