<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>brantor::records::Frm_CommentEdit</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Edit comment line ...</source>
        <translation>Kommentarzeile ändern ...</translation>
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
    <name>brantor::records::Frm_MeasurementEdit</name>
    <message>
        <source>Measurement point:</source>
        <translation>Messpunkt:</translation>
    </message>
    <message>
        <source>Measurement comment:</source>
        <translation>Kommentar zur Messung:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Document measurement result ...</source>
        <translation>Messresultat dokumentieren ...</translation>
    </message>
</context>
<context>
    <name>brantor::records::Frm_NewObject</name>
    <message>
        <source>To create a new breaker/test object protocol, at least the object identification name must be added.</source>
        <translation>Um ein neues Schalter/Testobjekt Profil zu erstellen, muss mindestens die Objekt Identifikation eingegeben werden.</translation>
    </message>
    <message>
        <source>Only numbers and alphanumeric characters are allowed.</source>
        <translation>Für die Objekt Identifkation sind nur Zahlen und Buchstaben erlaubt.</translation>
    </message>
    <message>
        <source>Object Identification: *</source>
        <translation>Objekt Identifikation: *</translation>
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
        <source>&amp;Create new profile</source>
        <translation>&amp;Neues Profil erstellen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Create new breaker/test object</source>
        <translation>Neues Schalter/Testobjekt Profil erstellen</translation>
    </message>
    <message>
        <source>The object identification contains invalid characters!</source>
        <translation>Die Objekt Identifikation enthält ungültige Zeichen!</translation>
    </message>
    <message>
        <source>Caution invalid characters ...</source>
        <translation>Achtung ungültige Zeichen ...</translation>
    </message>
    <message>
        <source>The profile name already exists, owerwrite?</source>
        <translation>Der gewählte Profilname existiert bereits, Profil überschreiben?</translation>
    </message>
    <message>
        <source>Name exists already</source>
        <translation>Name schon vorhanden</translation>
    </message>
</context>
<context>
    <name>brantor::records::Frm_Open</name>
    <message>
        <source>&amp;Open project</source>
        <translation>Projekt öffnen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Select a project ...</source>
        <translation>Projekt auswählen ...</translation>
    </message>
    <message>
        <source>Wrong Filename, please verify!</source>
        <translation>Falscher Dateiname, bitte korrigieren!</translation>
    </message>
    <message>
        <source>Filename wrong!</source>
        <translation>Dateiname falsch!</translation>
    </message>
</context>
<context>
    <name>brantor::records::Frm_SelectFolder</name>
    <message>
        <source>Profile location to be selected</source>
        <translation>Zu wählender Profilspeicherort</translation>
    </message>
    <message>
        <source>&amp;Select location</source>
        <translation>&amp;Speicherort wählen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Selection of profile location ...</source>
        <translation>Auswählen des Profilspeicherortes ...</translation>
    </message>
</context>
<context>
    <name>brantor::records::Limits</name>
    <message>
        <source>Above the upper limit: %1 µΩ &gt; %2 µΩ</source>
        <translation>Über der Obergrenze: %1 µΩ &gt; %2 µΩ</translation>
    </message>
    <message>
        <source>More than %3 % above the baseline: %1 µΩ, baseline %2 µΩ</source>
        <translation>Mehr als %3 % über dem Bezugswert: %1 µΩ, Bezugswert %2 µΩ</translation>
    </message>
    <message>
        <source>More than %3 % above the lowest measurement point: %1 µΩ, lowest %2 µΩ</source>
        <translation>Mehr als %3 % über dem niedrigsten Messpunkt: %1 µΩ, niedrigster %2 µΩ</translation>
    </message>
</context>
<context>
    <name>brantor::records::ListColumn</name>
    <message>
        <source>MPoint</source>
        <translation>MPunkt</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>U</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Iset[A]</source>
        <translation>Isoll[A]</translation>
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
        <translation>Ta[ms]</translation>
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
        <translation>Serie Nr.</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
</context>
<context>
    <name>brantor::records::SaveMessages</name>
    <message>
        <source>The file %1 could not be saved.</source>
        <translation>Die Datei %1 konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>Some characters could not be saved and were replaced by &apos;?&apos;.</source>
        <translation>Einige Zeichen konnten nicht gespeichert werden und wurden durch &apos;?&apos; ersetzt.</translation>
    </message>
    <message>
        <source>Characters replaced</source>
        <translation>Zeichen ersetzt</translation>
    </message>
</context>
</TS>
