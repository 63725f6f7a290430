<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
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
        <source>Above the upper limit: %1 µΩ &gt; %2 µΩ</source>
        <translation>Above the upper limit: %1 µΩ &gt; %2 µΩ</translation>
    </message>
    <message>
        <source>More than %3 % above the baseline: %1 µΩ, baseline %2 µΩ</source>
        <translation>More than %3 % above the baseline: %1 µΩ, baseline %2 µΩ</translation>
    </message>
    <message>
        <source>More than %3 % above the lowest measurement point: %1 µΩ, lowest %2 µΩ</source>
        <translation>More than %3 % above the lowest measurement point: %1 µΩ, lowest %2 µΩ</translation>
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
</TS>
