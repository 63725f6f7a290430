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
        <source> file open</source>
        <translation> file open</translation>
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
