<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BatchCommandLine</name>
    <message>
        <location filename="../app/Source/BatchConverter/BCControl/BatchCommandLine.cpp" line="+370"/>
        <source>Without options, the desktop application starts; each FILE opens in an Audio Editor
window of its own.
</source>
        <translation>Ohne Optionen startet die Desktop-Anwendung; jede DATEI öffnet sich in einem eigenen
Audio-Editor-Fenster.
</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../app/main.cpp" line="+33"/>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
</context>
</TS>
