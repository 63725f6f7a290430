<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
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
