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
        <source> file open</source>
        <translation> eröffnen</translation>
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
