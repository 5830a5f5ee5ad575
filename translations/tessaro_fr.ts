<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>BatchCommandLine</name>
    <message>
        <location filename="../app/Source/BatchConverter/BCControl/BatchCommandLine.cpp" line="+370"/>
        <source>Without options, the desktop application starts; each FILE opens in an Audio Editor
window of its own.
</source>
        <translation>Sans option, l’application de bureau démarre ; chaque FICHIER s’ouvre dans sa propre
fenêtre d’éditeur audio.
</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../app/main.cpp" line="+33"/>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
</context>
</TS>
