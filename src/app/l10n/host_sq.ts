<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sq_AL" sourcelanguage="en">
<context>
    <name>ShareSheet</name>
    <message>
        <source>Share</source>
        <translation>Ndaj</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopjo</translation>
    </message>
    <message>
        <source>Save to Downloads</source>
        <translation>Ruaj te Shkarkimet</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Shfaq në dosje</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Mbyll</translation>
    </message>
    <message>
        <source>Copied to the clipboard</source>
        <translation>U kopjua në kujtesë</translation>
    </message>
    <message>
        <source>The Downloads folder could not be opened.</source>
        <translation>Dosja Shkarkimet nuk mund të hapej.</translation>
    </message>
    <message>
        <source>The file could not be saved.</source>
        <translation>Skedari nuk mund të ruhej.</translation>
    </message>
    <message>
        <source>Saved to Downloads as %1</source>
        <translation>U ruajt te Shkarkimet si %1</translation>
    </message>
    <message>
        <source>Saved to Downloads</source>
        <translation>U ruajt te Shkarkimet</translation>
    </message>
</context>
</TS>
