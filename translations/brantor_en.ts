<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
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
        <source>An empty box sets no limit. The baseline is a measurement point&apos;s first measurement or the one chosen in the list&apos;s context menu.</source>
        <translation>An empty box sets no limit. The baseline is a measurement point&apos;s first measurement or the one chosen in the list&apos;s context menu.</translation>
    </message>
    <message>
        <source>Enter a number of 0 or more, or leave the box empty.</source>
        <translation>Enter a number of 0 or more, or leave the box empty.</translation>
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
