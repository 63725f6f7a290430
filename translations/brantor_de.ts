<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
