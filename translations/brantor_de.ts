<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
