<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>brantor::cli::MemoryMessages</name>
    <message>
        <source>Error!</source>
        <translation>Error!</translation>
    </message>
    <message>
        <source>Slot %1 could not be read; the readout was stopped.</source>
        <translation>Slot %1 could not be read; the readout was stopped.</translation>
    </message>
    <message>
        <source>Slot %1 could not be erased; the erase was stopped.</source>
        <translation>Slot %1 could not be erased; the erase was stopped.</translation>
    </message>
</context>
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
        <translation>The firmware file %1 is missing or damaged.</translation>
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
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>brantor::link::Link</name>
    <message>
        <source>Error timeout communication</source>
        <translation>Error timeout communication</translation>
    </message>
    <message>
        <source>Error communicaion data corrupt</source>
        <translation>Error communicaion data corrupt</translation>
    </message>
    <message>
        <source>Error communication !</source>
        <translation>Error communication !</translation>
    </message>
    <message>
        <source>No communication</source>
        <translation>No communication</translation>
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
        <translation>Limits</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Upper limit</source>
        <translation>Upper limit</translation>
    </message>
    <message>
        <source>Above the measurement point&apos;s baseline [%]</source>
        <translation>Above the measurement point&apos;s baseline [%]</translation>
    </message>
    <message>
        <source>Between measurement points [%]</source>
        <translation>Between measurement points [%]</translation>
    </message>
    <message>
        <source>Enter a number of 0 or more, or leave the box empty.</source>
        <translation>Enter a number of 0 or more, or leave the box empty.</translation>
    </message>
    <message>
        <source>An empty box sets no limit. The baseline is a measurement point&apos;s first measurement or the one chosen in the list&apos;s context menu. Measurements without a named point are compared with the upper limit only.</source>
        <translation>An empty box sets no limit. The baseline is a measurement point&apos;s first measurement or the one chosen in the list&apos;s context menu. Measurements without a named point are compared with the upper limit only.</translation>
    </message>
</context>
<context>
    <name>brantor::panel::Frm_Trend</name>
    <message>
        <source>Trend</source>
        <translation>Trend</translation>
    </message>
    <message>
        <source>Normalised to 20 °C (R20 = R / (1 + α × (T − 20)))</source>
        <translation>Normalised to 20 °C (R20 = R / (1 + α × (T − 20)))</translation>
    </message>
    <message>
        <source>Switch on only when the instrument&apos;s temperature compensation was off: otherwise the values are compensated already.</source>
        <translation>Switch on only when the instrument&apos;s temperature compensation was off: otherwise the values are compensated already.</translation>
    </message>
    <message>
        <source>Save as PNG ...</source>
        <translation>Save as PNG ...</translation>
    </message>
    <message>
        <source>Resistance by measurement point</source>
        <translation>Resistance by measurement point</translation>
    </message>
    <message>
        <source>Measurement (date time)</source>
        <translation>Measurement (date time)</translation>
    </message>
    <message>
        <source>Limit broken</source>
        <translation>Limit broken</translation>
    </message>
    <message>
        <source>Upper limit</source>
        <translation>Upper limit</translation>
    </message>
    <message>
        <source>Save the trend as PNG</source>
        <translation>Save the trend as PNG</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>The file %1 could not be written.</translation>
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
        <translation>baud</translation>
    </message>
    <message>
        <source>Serial # %1</source>
        <translation>Serial # %1</translation>
    </message>
    <message>
        <source>Firmware %1</source>
        <translation>Firmware %1</translation>
    </message>
    <message>
        <source>The instrument&apos;s settings have not been read yet.</source>
        <translation>The instrument&apos;s settings have not been read yet.</translation>
    </message>
    <message>
        <source>Start/Stop</source>
        <translation>&amp;Start/Stop</translation>
    </message>
    <message>
        <source>Restart in:</source>
        <translation>Restart in:</translation>
    </message>
    <message>
        <source>Automatic Measurement</source>
        <translation>Automatic Measurement</translation>
    </message>
    <message>
        <source>Single measurement</source>
        <translation>Single measurement</translation>
    </message>
    <message>
        <source>Automatic start</source>
        <translation>Automatic start</translation>
    </message>
    <message>
        <source>Restart after:</source>
        <translation>Restart after:</translation>
    </message>
    <message>
        <source>Demo Mode</source>
        <translation>Demo Mode</translation>
    </message>
    <message>
        <source>Demo meas. current(5 - 600A):</source>
        <translation>Demo meas. current(5 - 600A):</translation>
    </message>
    <message>
        <source>Demo meas. resistance</source>
        <translation>Demo meas. resistance</translation>
    </message>
    <message>
        <source>I&lt;&gt;Iset</source>
        <translation>I&lt;&gt;Iset</translation>
    </message>
    <message>
        <source>Measuring Current CT:</source>
        <translation>Measuring current CT:</translation>
    </message>
    <message>
        <source>BRANTOR Remote Control[*]</source>
        <translation>BRANTOR Remote Control[*]</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;New breaker/test object</source>
        <translation>&amp;New breaker/test object</translation>
    </message>
    <message>
        <source>&amp;Open breaker/test object</source>
        <translation>&amp;Open breaker/test object</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <comment>File menu</comment>
        <translation>P&amp;rint / Export into file</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Trend ...</source>
        <translation>&amp;Trend ...</translation>
    </message>
    <message>
        <source>&amp;Limits ...</source>
        <translation>&amp;Limits ...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Instrument</source>
        <translation>&amp;Instrument</translation>
    </message>
    <message>
        <source>&amp;Read instrument memory</source>
        <translation>&amp;Readout instrument memory</translation>
    </message>
    <message>
        <source>&amp;Clear instrument memory</source>
        <translation>&amp;Clear instrument memory</translation>
    </message>
    <message>
        <source>You are about to erase all stored measurements in the BRANTOR. All stored data will be lost. Are you sure?</source>
        <translation>You are about to erase all stored measurements in the BRANTOR. All stored data will be lost. Are you sure?</translation>
    </message>
    <message>
        <source>Erase stored measurements ...</source>
        <translation>Erase stored measurements ...</translation>
    </message>
    <message>
        <source>Slot %1 could not be read; the readout was stopped.</source>
        <translation>Slot %1 could not be read; the readout was stopped.</translation>
    </message>
    <message>
        <source>Slot %1 could not be erased; the erase was stopped.</source>
        <translation>Slot %1 could not be erased; the erase was stopped.</translation>
    </message>
    <message>
        <source>Preset   Values[A]</source>
        <translation>Preset   Values[A]</translation>
    </message>
    <message>
        <source>Preset Measuring Current in [A]</source>
        <translation>Preset Measuring Current in [A]</translation>
    </message>
    <message>
        <source>Preset Current %1</source>
        <translation>Set current %1</translation>
    </message>
    <message>
        <source>Set the instrument to the current indicated left of the button</source>
        <translation>Set the instrument to the current indicated left of the button</translation>
    </message>
    <message>
        <source>Immediate start</source>
        <translation>Immediate start</translation>
    </message>
    <message>
        <source>Starts the measurement immediately after pressing the &apos;Preset Current %1&apos; button</source>
        <translation>Starts the measurement immediately after pressing the &apos;Preset Current %1&apos; button</translation>
    </message>
    <message>
        <source>Actual measuring current [A]</source>
        <translation>Actual measuring current [A]</translation>
    </message>
    <message>
        <source>CT Sensitivity mV/A</source>
        <translation>CT sensitivity mV/A</translation>
    </message>
    <message>
        <source>Preset Clamp Sens.</source>
        <translation>Set CT sens.</translation>
    </message>
    <message>
        <source>Set the instrument to the CT sensitivity indicated left of the button</source>
        <translation>Set the instrument to the CT sensitivity indicated left of the button</translation>
    </message>
    <message>
        <source>Data has been changed, save?</source>
        <translation>Data has been changed, save?</translation>
    </message>
    <message>
        <source>Save changed data?</source>
        <translation>Save changed data?</translation>
    </message>
    <message>
        <source>The file with the extention </source>
        <translation>The file with the extention </translation>
    </message>
    <message>
        <source> is corrupt</source>
        <translation> is corrupt</translation>
    </message>
    <message>
        <source>File corrupt!</source>
        <translation>File corrupt!</translation>
    </message>
    <message>
        <source>Miscellaneous items:</source>
        <translation>Miscellaneous items:</translation>
    </message>
    <message>
        <source>Miscellaneous items located in BRANTOR&apos;s menu</source>
        <translation>Miscellaneous items located in BRANTOR&apos;s menu</translation>
    </message>
    <message>
        <source>Buzzer on</source>
        <translation>Buzzer on</translation>
    </message>
    <message>
        <source>Continuous mode on</source>
        <translation>Continuous mode on</translation>
    </message>
    <message>
        <source>Time: 12h format</source>
        <translation>Time: 12h format</translation>
    </message>
    <message>
        <source>Date: mm.dd.yy format</source>
        <translation>Date: mm.dd.yy format</translation>
    </message>
    <message>
        <source>Printout all values</source>
        <translation>Printout all values</translation>
    </message>
    <message>
        <source>Temperature compensation on</source>
        <translation>Temperature compensation on</translation>
    </message>
    <message>
        <source>Current clamp CT on</source>
        <translation>Current clamp CT on</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date:</translation>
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
        <translation>Firmware version:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>none</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>%1 unsaved measurements were found. Put them back into the list? (No discards them.)</source>
        <translation>%1 unsaved measurements were found. Put them back into the list? (No discards them.)</translation>
    </message>
    <message>
        <source>Unsaved measurements</source>
        <translation>Unsaved measurements</translation>
    </message>
    <message>
        <source>The connection to the instrument is lost. A continuous measurement that is running must be stopped at the instrument.</source>
        <translation>The connection to the instrument is lost. A continuous measurement that is running must be stopped at the instrument.</translation>
    </message>
    <message>
        <source>The measurements cannot be kept in %1 for recovery. Save the test object before you close the program.</source>
        <translation>The measurements cannot be kept in %1 for recovery. Save the test object before you close the program.</translation>
    </message>
    <message>
        <source>The measurement could not be read.</source>
        <translation>The measurement could not be read.</translation>
    </message>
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
        <source>Name:</source>
        <translation>Proj. name:</translation>
    </message>
    <message>
        <source>No test object open: measurements are not listed.</source>
        <translation>No test object open: measurements are not listed.</translation>
    </message>
    <message>
        <source>Set as baseline</source>
        <translation>Set as baseline</translation>
    </message>
    <message>
        <source>Confirm, delete this item?</source>
        <translation>Confirm, delete this item?</translation>
    </message>
    <message>
        <source>Delete item?</source>
        <translation>Delete item?</translation>
    </message>
    <message>
        <source>Limits belong to a test object. Open or create one first.</source>
        <translation>Limits belong to a test object. Open or create one first.</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>Limits</translation>
    </message>
    <message>
        <source>&amp;Measurement plan ...</source>
        <translation>&amp;Measurement plan ...</translation>
    </message>
    <message>
        <source>Previous point of the plan</source>
        <translation>Previous point of the plan</translation>
    </message>
    <message>
        <source>Next point of the plan</source>
        <translation>Next point of the plan</translation>
    </message>
    <message>
        <source>Next point: %1</source>
        <translation>Next point: %1</translation>
    </message>
    <message>
        <source>A measurement plan belongs to a test object. Open or create one first.</source>
        <translation>A measurement plan belongs to a test object. Open or create one first.</translation>
    </message>
    <message>
        <source>Measurement plan</source>
        <translation>Measurement plan</translation>
    </message>
    <message>
        <source>No connection to the instrument</source>
        <translation>No connection to the instrument</translation>
    </message>
    <message>
        <source>The instrument&apos;s memory is empty.</source>
        <translation>The instrument&apos;s memory is empty.</translation>
    </message>
    <message numerus="yes">
        <source>%n measurement(s) read.</source>
        <translation>
            <numerusform>%n measurement read.</numerusform>
            <numerusform>%n measurements read.</numerusform>
        </translation>
    </message>
    <message>
        <source>The instrument&apos;s memory was erased.</source>
        <translation>The instrument&apos;s memory was erased.</translation>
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
    <message>
        <source>no test object open</source>
        <translation>no test object open</translation>
    </message>
    <message>
        <source>Export the protocol: %1</source>
        <translation>Export the protocol: %1</translation>
    </message>
    <message>
        <source>Save the protocol as PDF: %1</source>
        <translation>Save the protocol as PDF: %1</translation>
    </message>
</context>
<context>
    <name>brantor::records::Frm_CommentEdit</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Edit comment line ...</source>
        <translation>Edit comment line ...</translation>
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
<context>
    <name>brantor::records::Frm_MeasurementEdit</name>
    <message>
        <source>Measurement point:</source>
        <translation>Measurement point:</translation>
    </message>
    <message>
        <source>Measurement comment:</source>
        <translation>Measurement comment:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Document measurement result ...</source>
        <translation>Document measurement result ...</translation>
    </message>
</context>
<context>
    <name>brantor::records::Frm_NewObject</name>
    <message>
        <source>To create a new breaker/test object protocol, at least the object identification name must be added.</source>
        <translation>To create a new breaker/test object protocol, at least the object identification name must be added.</translation>
    </message>
    <message>
        <source>Only numbers and alphanumeric characters are allowed.</source>
        <translation>Only numbers and alphanumeric characters are allowed.</translation>
    </message>
    <message>
        <source>Object Identification: *</source>
        <translation>Object Identification: *</translation>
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
        <source>&amp;Create new profile</source>
        <translation>&amp;Create new profile</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Create new breaker/test object</source>
        <translation>Create new breaker/test object</translation>
    </message>
    <message>
        <source>The object identification contains invalid characters!</source>
        <translation>The object identification contains invalid characters!</translation>
    </message>
    <message>
        <source>Caution invalid characters ...</source>
        <translation>Caution invalid characters ...</translation>
    </message>
    <message>
        <source>The profile name already exists, owerwrite?</source>
        <translation>The profile name already exists, owerwrite?</translation>
    </message>
    <message>
        <source>Name exists already</source>
        <translation>Name exists already</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a reserved device name on Windows and cannot name a folder.</source>
        <translation>&quot;%1&quot; is a reserved device name on Windows and cannot name a folder.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Error!</translation>
    </message>
</context>
<context>
    <name>brantor::records::Frm_Open</name>
    <message>
        <source>&amp;Open project</source>
        <translation>&amp;Open project</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Select a project ...</source>
        <translation>Select a project ...</translation>
    </message>
    <message>
        <source>Wrong Filename, please verify!</source>
        <translation>Wrong Filename, please verify!</translation>
    </message>
    <message>
        <source>Filename wrong!</source>
        <translation>Filename wrong!</translation>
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
        <translation>Enter a name of 1 to %1 characters for the point.</translation>
    </message>
    <message>
        <source>&amp;Points:</source>
        <translation>&amp;Points:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Rename</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>Re&amp;move</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>Move &amp;up</translation>
    </message>
    <message>
        <source>Move &amp;down</source>
        <translation>Move &amp;down</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Measurement plan</source>
        <translation>Measurement plan</translation>
    </message>
</context>
<context>
    <name>brantor::records::Frm_SelectFolder</name>
    <message>
        <source>Profile location to be selected</source>
        <translation>Profile location to be selected</translation>
    </message>
    <message>
        <source>&amp;Select location</source>
        <translation>&amp;Select location</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Selection of profile location ...</source>
        <translation>Selection of profile location ...</translation>
    </message>
</context>
<context>
    <name>brantor::records::Limits</name>
    <message>
        <source>%1: %2 above the upper limit %3</source>
        <translation>%1: %2 above the upper limit %3</translation>
    </message>
    <message>
        <source>%1: %2 % above its baseline %3 (limit %4 %)</source>
        <translation>%1: %2 % above its baseline %3 (limit %4 %)</translation>
    </message>
    <message>
        <source>%1: %2 % above the lowest pole %3 (%4; limit %5 %)</source>
        <translation>%1: %2 % above the lowest pole %3 (%4; limit %5 %)</translation>
    </message>
</context>
<context>
    <name>brantor::records::ListColumn</name>
    <message>
        <source>MPoint</source>
        <translation>MPoint</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>Iset[A]</source>
        <translation>Iset[A]</translation>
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
        <translation>Tr[ms]</translation>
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
        <translation>Serial #</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
</context>
<context>
    <name>brantor::records::SaveMessages</name>
    <message>
        <source>The file %1 could not be saved.</source>
        <translation>The file %1 could not be saved.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Error!</translation>
    </message>
    <message>
        <source>Some characters could not be saved and were replaced by &apos;?&apos;.</source>
        <translation>Some characters could not be saved and were replaced by &apos;?&apos;.</translation>
    </message>
    <message>
        <source>Characters replaced</source>
        <translation>Characters replaced</translation>
    </message>
</context>
<context>
    <name>brantor::shell::Frm_Haupt</name>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Opti&amp;onen</source>
        <translation>Opti&amp;ons</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Gerät</source>
        <translation>&amp;Instrument</translation>
    </message>
    <message>
        <source>&amp;Fernsteuerung</source>
        <translation>&amp;Remote control</translation>
    </message>
    <message>
        <source>Info zu BRANTOR Win</source>
        <translation>About BRANTOR Win ...</translation>
    </message>
</context>
<context>
    <name>brantor::shell::Frm_Optionen</name>
    <message>
        <source>Optionen</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Firmware &amp;updaten</source>
        <translation>&amp;Update Firmware</translation>
    </message>
    <message>
        <source>Ab&amp;brechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Schnittstelle</source>
        <translation>Select Port</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Gerätedatei</source>
        <translation>Device file</translation>
    </message>
    <message>
        <source>Gerät</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>&amp;Zuordnen</source>
        <translation>&amp;Assign</translation>
    </message>
    <message>
        <source>No Serialport available !</source>
        <translation>No Serialport available !</translation>
    </message>
    <message>
        <source>Error Serialport</source>
        <translation>Error Serialport</translation>
    </message>
    <message>
        <source>Error communication ...</source>
        <translation>Error communication ...</translation>
    </message>
    <message>
        <source>Port No </source>
        <translation>Port No </translation>
    </message>
    <message>
        <source> is not available! Port No = </source>
        <translation> is not available! Port No = </translation>
    </message>
    <message>
        <source>Port not available</source>
        <translation>Port not available</translation>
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
        <translation>This function changes the intern calibration. please enter the password !</translation>
    </message>
    <message>
        <source>Hardware initialisation</source>
        <translation>Hardware initialisation</translation>
    </message>
    <message>
        <source>Wrong password !</source>
        <translation>Wrong password !</translation>
    </message>
    <message>
        <source>Input error</source>
        <translation>Input error</translation>
    </message>
</context>
<context>
    <name>brantor::shell::PortCauses</name>
    <message>
        <source>You lack read or write permission for %1.</source>
        <translation>You lack read or write permission for %1.</translation>
    </message>
    <message>
        <source>You lack read or write permission for %1 (group %2).</source>
        <translation>You lack read or write permission for %1 (group %2).</translation>
    </message>
</context>
<context>
    <name>brantor::state::MessageTable</name>
    <message>
        <source>No serialport available!</source>
        <translation>No serialport available!</translation>
    </message>
    <message>
        <source>Error serialport</source>
        <translation>Error serialport</translation>
    </message>
    <message>
        <source>No communication possible! Please verify the cable connection and the correct COM port setting under File/Option!
The demo mode with restricted functionality is now activated!</source>
        <translation>No communication possible! Please verify the cable connection and the correct COM port setting under File/Option!
The demo mode with restricted functionality is now activated!</translation>
    </message>
    <message>
        <source>Error communication ... </source>
        <translation>Error communication ... </translation>
    </message>
    <message>
        <source>Project header:</source>
        <translation>Project header:</translation>
    </message>
    <message>
        <source>Unable to open file. Close other applications if they use this file!</source>
        <translation>Unable to open file. Close other applications if they use this file!</translation>
    </message>
    <message>
        <source>Error opening file</source>
        <translation>Error opening file</translation>
    </message>
    <message>
        <source>Page </source>
        <translation>Page </translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Error!</translation>
    </message>
    <message>
        <source>Error in print_1 column(): </source>
        <translation>Error in print_1 column(): </translation>
    </message>
    <message>
        <source>Error in PrDialog_End(): </source>
        <translation>Error in PrDialog_End(): </translation>
    </message>
    <message>
        <source>Print error</source>
        <translation>Print error</translation>
    </message>
    <message>
        <source>Print-Job &apos;</source>
        <translation>Print-Job &apos;</translation>
    </message>
    <message>
        <source>&apos; is not finished now.
Please finish or cancel this job first!</source>
        <translation>&apos; is not finished now.
Please finish or cancel this job first!</translation>
    </message>
    <message>
        <source>Error in PrintAt(): </source>
        <translation>Error in PrintAt(): </translation>
    </message>
    <message>
        <source>Error in PrintColHeader(): </source>
        <translation>Error in PrintColHeader(): </translation>
    </message>
    <message>
        <source>Error in PrintCRLF(): </source>
        <translation>Error in PrintCRLF(): </translation>
    </message>
    <message>
        <source>Error in PrintPageHeader(): </source>
        <translation>Error in PrintPageHeader(): </translation>
    </message>
</context>
<context>
    <name>brantor::state::PortMessages</name>
    <message>
        <source>The port is in use by %1.</source>
        <translation>The port is in use by %1.</translation>
    </message>
</context>
</TS>
