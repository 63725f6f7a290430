<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
        <source>An empty box sets no limit. The baseline is a measurement point&apos;s first measurement or the one chosen in the list&apos;s context menu.</source>
        <translation>Ein leeres Feld setzt keinen Grenzwert. Bezugswert ist die erste Messung eines Messpunkts oder die im Kontextmenü der Liste gewählte.</translation>
    </message>
    <message>
        <source>Enter a number of 0 or more, or leave the box empty.</source>
        <translation>Bitte eine Zahl ab 0 eingeben oder das Feld leer lassen.</translation>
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
