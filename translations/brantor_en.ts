<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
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
