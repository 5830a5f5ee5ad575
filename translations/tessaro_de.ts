<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AppDelegate</name>
    <message numerus="yes">
        <location filename="../app/AppDelegate.cpp" line="+98" />
        <source>Recover %n document from the last run?</source>
        <translation>
            <numerusform>%n Dokument aus dem letzten Programmlauf wiederherstellen?</numerusform>
            <numerusform>%n Dokumente aus dem letzten Programmlauf wiederherstellen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1" />
        <source>Recover %n documents from the last run?</source>
        <translation>
            <numerusform>%n Dokument aus dem letzten Programmlauf wiederherstellen?</numerusform>
            <numerusform>%n Dokumente aus dem letzten Programmlauf wiederherstellen?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2" />
        <source>Tessaro ended without closing them. Discarded documents are gone.</source>
        <translation>Tessaro wurde beendet, ohne die Dokumente zu schließen. Verworfene Dokumente sind verloren.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Recover</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message numerus="yes">
        <location line="+24" />
        <source>%n of the documents could not be recovered.</source>
        <translation>
            <numerusform>%n Dokument konnte nicht wiederhergestellt werden.</numerusform>
            <numerusform>%n Dokumente konnten nicht wiederhergestellt werden.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1" />
        <source>Kept for a later try in %1.</source>
        <translation>Für einen späteren Versuch in %1 aufbewahrt.</translation>
    </message>
    <message>
        <location line="+219" />
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Save Session...</source>
        <translation>Sitzung &amp;speichern...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Open Sess&amp;ion...</source>
        <translation>Sitzun&amp;g öffnen...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Close Window</source>
        <translation>Fenster schl&amp;ießen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Redo</source>
        <translation>Wieder&amp;herstellen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Select &amp;All</source>
        <translation>Alles aus&amp;wählen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Return to Origin</source>
        <translation>Zurück zum &amp;Anfang</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Fade &amp;In</source>
        <translation>Ein&amp;blenden</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Fade &amp;Out</source>
        <translation>A&amp;usblenden</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Silence Selection</source>
        <translation>Auswahl &amp;stummschalten</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Insert Si&amp;lence...</source>
        <translation>Stille &amp;einfügen...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Add S&amp;plit Mark</source>
        <translation>&amp;Trennmarke setzen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Next Split Mark</source>
        <translation>&amp;Nächste Trennmarke</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Pre&amp;vious Split Mark</source>
        <translation>&amp;Vorherige Trennmarke</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Delete Split Mark</source>
        <translation>Trennmarke &amp;löschen</translation>
    </message>
    <message>
        <location line="+3" />
        <source>&amp;Left Channel</source>
        <extracomment>The channel an edit acts on.</extracomment>
        <translation>&amp;Linker Kanal</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Right Channel</source>
        <translation>&amp;Rechter Kanal</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Both Channels</source>
        <translation>&amp;Beide Kanäle</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Amplify...</source>
        <translation>&amp;Verstärken...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Normalise...</source>
        <translation>&amp;Normalisieren...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Reduce Noi&amp;se...</source>
        <translation>&amp;Rauschen reduzieren...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Repeat Last Effect</source>
        <translation>&amp;Letzten Effekt wiederholen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Add Split &amp;Marks at Silences…</source>
        <translation>Trennmarken an s&amp;tillen Stellen setzen…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Start Re&amp;cording</source>
        <translation>Aufnahme sta&amp;rten</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Stop Recordin&amp;g</source>
        <translation>Aufnahme st&amp;oppen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Splits &amp;&amp; &amp;Tags</source>
        <translation>Trennmarken &amp;&amp; &amp;Tags</translation>
    </message>
    <message>
        <location line="+20" />
        <source>&amp;Quit Tessaro</source>
        <translation>Tessaro &amp;beenden</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Audio Editor Help &amp;Video</source>
        <translation>Hilfe&amp;video zum Audio-Editor</translation>
    </message>
    <message>
        <location line="+5" />
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Tastenkürzel</translation>
    </message>
    <message>
        <location line="+4" />
        <source>&amp;About Tessaro</source>
        <translation>Ü&amp;ber Tessaro</translation>
    </message>
    <message>
        <location line="+16" />
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+11" />
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <location line="+14" />
        <source>&amp;Audio</source>
        <translation>A&amp;udio</translation>
    </message>
    <message>
        <location line="+8" />
        <source>C&amp;hannels</source>
        <translation>&amp;Kanäle</translation>
    </message>
    <message>
        <location line="+10" />
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Effe&amp;ct</source>
        <translation>Effe&amp;kt</translation>
    </message>
</context>
<context>
    <name>ApplicationLook</name>
    <message>
        <location filename="../app/ApplicationLook.cpp" line="+51" />
        <source>TESSARO_THEME=%1 is not light, dark, high-contrast or system; following the desktop</source>
        <translation>TESSARO_THEME=%1 ist weder light, dark, high-contrast noch system; das Erscheinungsbild des Desktops wird übernommen</translation>
    </message>
</context>
<context>
    <name>AudioConvertManager</name>
    <message>
        <location filename="../app/Source/AudioData/AudioConvertManager.cpp" line="+118" />
        <source>Unknown export format %1</source>
        <translation>Unbekanntes Exportformat %1</translation>
    </message>
    <message>
        <location line="+73" />
        <source>%1 was written without its tags: the tags could not be written</source>
        <translation>%1 wurde ohne Tags geschrieben: die Tags konnten nicht geschrieben werden</translation>
    </message>
    <message>
        <location line="+53" />
        <source>Chapter %1</source>
        <translation>Kapitel %1</translation>
    </message>
</context>
<context>
    <name>AudioConvertWindowController</name>
    <message>
        <location filename="../app/Source/BatchConverter/Controller/AudioConvertWindowController.cpp" line="+36" />
        <source>Batch Files Converter</source>
        <translation>Stapelkonverter</translation>
    </message>
    <message>
        <location line="+123" />
        <location line="+2" />
        <source>Large rows</source>
        <translation>Große Zeilen</translation>
    </message>
    <message>
        <location line="-1" />
        <location line="+2" />
        <source>Small rows</source>
        <translation>Kleine Zeilen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Shows each file's picture large</source>
        <translation>Zeigt das Bild jeder Datei groß</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Shows more files, each on one line</source>
        <translation>Zeigt mehr Dateien, jede in einer Zeile</translation>
    </message>
    <message>
        <location line="+101" />
        <source>The program is converting, please stop the audio converting!</source>
        <translation>Das Programm konvertiert gerade, bitte beenden Sie zuerst die Konvertierung!</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Warning:</source>
        <translation>Warnung:</translation>
    </message>
</context>
<context>
    <name>AudioDataItem</name>
    <message>
        <location filename="../app/Source/AudioData/AudioDataItem.cpp" line="+142" />
        <source>Cannot write "%1"</source>
        <translation>„%1“ kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>AudioEditView</name>
    <message>
        <location filename="../app/Source/Editor/View/AudioEditView.cpp" line="+49" />
        <source>Waveform</source>
        <translation>Wellenform</translation>
    </message>
    <message>
        <location line="+384" />
        <source>Open a file with Ctrl+O or drop audio files here</source>
        <translation>Öffnen Sie eine Datei mit Strg+O oder ziehen Sie Audiodateien hierher</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Left and Right move the edit line, Home and End go to the ends, with Shift they select. Ctrl+Left and Ctrl+Right choose a split mark, which the arrows then move.</source>
        <translation>Pfeil links und Pfeil rechts bewegen die Bearbeitungslinie, Pos1 und Ende springen an den Anfang und das Ende, mit Umschalt wird dabei ausgewählt. Strg+Links und Strg+Rechts wählen eine Trennmarke, die dann mit den Pfeiltasten verschoben wird.</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Edit line %1</source>
        <translation>Bearbeitungslinie %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>no selection</source>
        <translation>keine Auswahl</translation>
    </message>
    <message>
        <location line="+2" />
        <source>left channel</source>
        <translation>linker Kanal</translation>
    </message>
    <message>
        <location line="+1" />
        <source>right channel</source>
        <translation>rechter Kanal</translation>
    </message>
    <message>
        <location line="+1" />
        <source>both channels</source>
        <translation>beide Kanäle</translation>
    </message>
    <message>
        <location line="+2" />
        <source>selection %1 to %2, %3</source>
        <extracomment>%1 and %2 are times, %3 is "left channel", "right channel" or "both channels".</extracomment>
        <translation>Auswahl %1 bis %2, %3</translation>
    </message>
    <message>
        <location line="+6" />
        <source>%1; %2</source>
        <extracomment>The waveform's state: the edit line, then the selection.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <location line="+2" />
        <source>segment %1 of %2</source>
        <translation>Segment %1 von %2</translation>
    </message>
    <message>
        <location line="+2" />
        <source>segment %1 of %2, '%3'</source>
        <extracomment>%3 is the segment's title.</extracomment>
        <translation>Segment %1 von %2, „%3“</translation>
    </message>
    <message>
        <location line="+5" />
        <source>%1; %2; %3</source>
        <extracomment>The waveform's state: the edit line, the selection, then the segment.</extracomment>
        <translation>%1; %2; %3</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Recording, %1</source>
        <translation>Aufnahme, %1</translation>
    </message>
</context>
<context>
    <name>AudioEditViewController</name>
    <message>
        <location filename="../app/Source/Editor/Control/AudioEditViewController.cpp" line="+94" />
        <source>Time ruler</source>
        <translation>Zeitlineal</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Left channel waveform</source>
        <translation>Wellenform linker Kanal</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Right channel waveform</source>
        <translation>Wellenform rechter Kanal</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Left channel spectrogram</source>
        <translation>Spektrogramm linker Kanal</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Right channel spectrogram</source>
        <translation>Spektrogramm rechter Kanal</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Frequency ruler</source>
        <translation>Frequenzlineal</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Waveform area</source>
        <translation>Wellenformbereich</translation>
    </message>
    <message>
        <location line="+31" />
        <source>Overview</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The whole document; the frame marks the part in view. Drag the frame to scroll.</source>
        <translation>Das ganze Dokument; der Rahmen markiert den sichtbaren Teil. Ziehen Sie den Rahmen, um zu scrollen.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Overview time ruler</source>
        <translation>Zeitlineal der Übersicht</translation>
    </message>
    <message>
        <location line="+94" />
        <source>%1  %2 Hz  %3 dB</source>
        <extracomment>The spectrogram under the pointer: time, frequency, level.</extracomment>
        <translation>%1  %2 Hz  %3 dB</translation>
    </message>
</context>
<context>
    <name>AudioExportController</name>
    <message>
        <location filename="../app/Source/Editor/Control/AudioExportController.cpp" line="+58" />
        <location line="+63" />
        <location line="+46" />
        <location line="+85" />
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <location line="-181" />
        <source>Export the document as one file with chapters:</source>
        <translation>Dokument als eine Datei mit Kapiteln exportieren:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Export the document, one file per segment:</source>
        <translation>Dokument exportieren, eine Datei pro Segment:</translation>
    </message>
    <message>
        <location line="+7" />
        <source>&amp;Choose Folder…</source>
        <translation>Ordner &amp;wählen…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Asks for the folder to export to</source>
        <translation>Fragt nach dem Ordner, in den exportiert wird</translation>
    </message>
    <message>
        <location line="+81" />
        <source>The export needs %1 in %2; %3 free.</source>
        <translation>Der Export benötigt %1 in %2; %3 frei.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Nothing was exported. The whole document is rendered there first; free some space and export again.</source>
        <translation>Es wurde nichts exportiert. Das ganze Dokument wird zuerst dort berechnet; geben Sie etwas Speicherplatz frei und exportieren Sie erneut.</translation>
    </message>
    <message numerus="yes">
        <location line="+62" />
        <source>Exported %n file to %1</source>
        <translation>
            <numerusform>%n Datei nach %1 exportiert</numerusform>
            <numerusform>%n Dateien nach %1 exportiert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1" />
        <source>Exported %n files to %1</source>
        <translation>
            <numerusform>%n Datei nach %1 exportiert</numerusform>
            <numerusform>%n Dateien nach %1 exportiert</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4" />
        <source>Export stopped: no file was kept</source>
        <translation>Export gestoppt: es wurde keine Datei behalten</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Nothing was exported</source>
        <translation>Es wurde nichts exportiert</translation>
    </message>
    <message>
        <location line="+7" />
        <source>No file was written.</source>
        <translation>Es wurde keine Datei geschrieben.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>These files were written and stay in %1:
%2</source>
        <translation>Diese Dateien wurden geschrieben und bleiben in %1:
%2</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Not every file is at the loudness target:</source>
        <translation>Nicht jede Datei erreicht das Lautheitsziel:</translation>
    </message>
</context>
<context>
    <name>AudioRecordControl</name>
    <message>
        <location filename="../app/Source/AudioData/AudioRecordControl.h" line="+63" />
        <location line="+2" />
        <source>No input device</source>
        <translation>Kein Eingabegerät</translation>
    </message>
</context>
<context>
    <name>AudioRecordWndController</name>
    <message>
        <location filename="../app/Source/WndController/AudioRecordWndController.cpp" line="+79" />
        <source>Audio Recorder</source>
        <translation>Audio-Rekorder</translation>
    </message>
    <message>
        <location line="+99" />
        <source>Record from</source>
        <translation>Aufnehmen von</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Microphone</source>
        <translation>&amp;Mikrofon</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Microphone input</source>
        <translation>Mikrofoneingang</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Microphone level</source>
        <translation>Mikrofonpegel</translation>
    </message>
    <message>
        <location line="+3" />
        <source>&amp;Computer audio</source>
        <translation>&amp;Computer-Audio</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Computer audio to record</source>
        <translation>Aufzunehmendes Computer-Audio</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Everything it plays</source>
        <translation>Alles, was er abspielt</translation>
    </message>
    <message>
        <location line="+0" />
        <source>An application…</source>
        <translation>Eine Anwendung…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Application</source>
        <translation>Anwendung</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The application whose sound alone is recorded</source>
        <translation>Die Anwendung, deren Ton allein aufgenommen wird</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Computer audio level</source>
        <translation>Pegel des Computer-Audios</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Also &amp;keep each source</source>
        <translation>Jede Quelle zusätzlich be&amp;halten</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Saves the microphone and the computer audio as files of their own beside the mix</source>
        <translation>Speichert Mikrofon und Computer-Audio als eigene Dateien neben der Mischung</translation>
    </message>
    <message>
        <location line="+5" />
        <source>A&amp;uto split after</source>
        <translation>Auto-Tei&amp;lung nach</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Silence before a split, in milliseconds</source>
        <translation>Stille vor einer Teilung, in Millisekunden</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Starts a new file after a silence; only when recording the computer audio alone</source>
        <translation>Beginnt nach einer Stille eine neue Datei; nur bei Aufnahme des Computer-Audios allein</translation>
    </message>
    <message>
        <location line="+4" />
        <source>of silence</source>
        <translation>Stille</translation>
    </message>
    <message>
        <location line="+34" />
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Save to:</source>
        <translation>Speichern in:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Ch&amp;oose…</source>
        <translation>&amp;Wählen…</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Choose the save folder</source>
        <translation>Speicherordner auswählen</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Ope&amp;n</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Open the save folder</source>
        <translation>Speicherordner öffnen</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Bit rate:</source>
        <translation>&amp;Bitrate:</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Samp&amp;le rate:</source>
        <translation>Ab&amp;tastrate:</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Drop recordings under</source>
        <translation>&amp;Verwerfen unter</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Shortest recording kept, in seconds</source>
        <translation>Kürzeste behaltene Aufnahme, in Sekunden</translation>
    </message>
    <message>
        <location line="+2" />
        <source>s</source>
        <comment>seconds</comment>
        <translation>s</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show the sa&amp;ved file in its folder</source>
        <translation>Datei im &amp;Ordner zeigen</translation>
    </message>
    <message>
        <location line="+89" />
        <source>Stop Record</source>
        <translation>Aufnahme stoppen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Start Record</source>
        <translation>Aufnahme starten</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Stop recording</source>
        <translation>Aufnahme stoppen</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Start recording</source>
        <translation>Aufnahme starten</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Alt+R</source>
        <translation>Alt+R</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Ready to record</source>
        <translation>Bereit zur Aufnahme</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Waiting for audio…</source>
        <translation>Warte auf Audio…</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Recording…</source>
        <translation>Aufnahme läuft…</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Please choose an audio source</source>
        <translation>Bitte wählen Sie eine Audioquelle</translation>
    </message>
    <message>
        <location line="+36" />
        <source>%1. Stop it with the record button before closing the window.</source>
        <translation>%1. Beenden Sie die Aufnahme mit der Aufnahmetaste, bevor Sie das Fenster schließen.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Warning:</source>
        <translation>Warnung:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The program is recording, please stop the audio recording!</source>
        <translation>Das Programm nimmt gerade auf, bitte beenden Sie zuerst die Aufnahme!</translation>
    </message>
    <message>
        <location filename="../app/Source/WndController/AudioRecordWndControllerRecording.cpp" line="+60" />
        <source>Please type a name for the recording.</source>
        <translation>Bitte geben Sie einen Namen für die Aufnahme ein.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The name "%1" cannot be used: a file name may not contain "/" or be "." or "..", so the file always goes to the save folder.</source>
        <translation>Der Name "%1" kann nicht verwendet werden: ein Dateiname darf kein "/" enthalten und nicht "." oder ".." sein, damit die Datei immer im Speicherordner landet.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>The name contains an invalid character.</source>
        <translation>Der Name enthält ein ungültiges Zeichen.</translation>
    </message>
    <message>
        <location line="+15" />
        <source>stopped with the record button</source>
        <translation>mit der Aufnahmetaste gestoppt</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Invalid file name</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <location line="+96" />
        <location filename="../app/Source/WndController/AudioRecordWndControllerUnattended.cpp" line="+81" />
        <source>Could not start recording: neither the save folder %1 nor %2 can be written</source>
        <translation>Aufnahme konnte nicht gestartet werden: weder in den Speicherordner %1 noch in %2 kann geschrieben werden</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Could not start recording: the chosen source does not deliver audio</source>
        <translation>Aufnahme konnte nicht gestartet werden: die gewählte Quelle liefert kein Audio</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Recording… The save folder cannot be written; the recording goes to %1</source>
        <translation>Aufnahme läuft… In den Speicherordner kann nicht geschrieben werden; die Aufnahme wird in %1 gespeichert</translation>
    </message>
    <message>
        <location line="+23" />
        <source>Waiting for %1…</source>
        <translation>Warte auf %1…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The sound server is gone; reconnecting…</source>
        <translation>Der Soundserver ist nicht mehr erreichbar; Verbindung wird wiederhergestellt…</translation>
    </message>
    <message>
        <location line="+27" />
        <source>the recording could not be written</source>
        <translation>die Aufnahme konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Recording stopped: %1. What was recorded until then is saved.</source>
        <translation>Aufnahme gestoppt: %1. Was bis dahin aufgenommen wurde, ist gespeichert.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Recording stopped: %1.</source>
        <translation>Aufnahme gestoppt: %1.</translation>
    </message>
    <message>
        <location line="+84" />
        <source>Could not save the recording: %1.</source>
        <translation>Die Aufnahme konnte nicht gespeichert werden: %1.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Could not save the recording: %1. The recording is kept as %2</source>
        <translation>Die Aufnahme konnte nicht gespeichert werden: %1. Die Aufnahme bleibt als %2 erhalten</translation>
    </message>
    <message>
        <location line="+10" />
        <location filename="../app/Source/WndController/AudioRecordWndControllerUnattended.cpp" line="+33" />
        <source>Saved %1 in %2</source>
        <translation>%1 in %2 gespeichert</translation>
    </message>
    <message numerus="yes">
        <location line="+1" />
        <source>Saved %n file(s) in %1</source>
        <translation>
            <numerusform>%n Datei in %1 gespeichert</numerusform>
            <numerusform>%n Dateien in %1 gespeichert</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../app/Source/WndController/AudioRecordWndControllerSources.cpp" line="+72" />
        <source>Add-on required to record the system audio.</source>
        <translation>Zum Aufnehmen des System-Audios ist eine Erweiterung erforderlich.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>VonkelAudioDevice is easy to use, it simply accept system audio data, allowing any audio application to send and receive audio with no other support needed. VonkelAudioDevice is free, and runs on Mac Intel computers. This driver will only be used by the app.</source>
        <translation>VonkelAudioDevice ist einfach zu benutzen: Es nimmt einfach System-Audiodaten an, sodass jede Audioanwendung ohne weitere Hilfsmittel Audio senden und empfangen kann. VonkelAudioDevice ist kostenlos und läuft auf Intel-Macs. Dieser Treiber wird nur von der App verwendet.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>&amp;Install</source>
        <translation>&amp;Installieren</translation>
    </message>
    <message>
        <location line="+0" />
        <location filename="../app/Source/WndController/AudioRecordWndControllerUnattended.cpp" line="+23" />
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../app/Source/WndController/AudioRecordWndControllerUnattended.cpp" line="-97" />
        <source>%1 (not playing)</source>
        <translation>%1 (spielt nicht)</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Nothing is playing</source>
        <translation>Es wird nichts abgespielt</translation>
    </message>
    <message>
        <location line="+29" />
        <source>Choose an application that is playing</source>
        <translation>Wählen Sie eine Anwendung, die gerade etwas abspielt</translation>
    </message>
    <message>
        <location line="+53" />
        <source>Could not start recording: %1</source>
        <translation>Aufnahme konnte nicht gestartet werden: %1</translation>
    </message>
</context>
<context>
    <name>BCConvertViewController</name>
    <message>
        <location filename="../app/Source/BatchConverter/Controller/BCConvertViewController.cpp" line="+102" />
        <source>O&amp;utput Folder</source>
        <translation>A&amp;usgabeordner</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Output folder</source>
        <translation>Ausgabeordner</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Chan&amp;ge...</source>
        <translation>Ä&amp;ndern...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Choose the folder the converted files go to</source>
        <translation>Den Ordner wählen, in den die konvertierten Dateien geschrieben werden</translation>
    </message>
    <message>
        <location line="+1" />
        <source>O&amp;pen</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Show the output folder in the file manager</source>
        <translation>Ausgabeordner im Dateimanager anzeigen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Open output folder</source>
        <translation>Ausgabeordner öffnen</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Show &amp;the output files when done</source>
        <translation>Ausgabedateien nach Abschluss an&amp;zeigen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Con&amp;vert files in parallel</source>
        <translation>Dateien &amp;parallel konvertieren</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Converts as many files at once as the computer has cores</source>
        <translation>Konvertiert so viele Dateien gleichzeitig, wie der Computer Kerne hat</translation>
    </message>
    <message>
        <location line="+11" />
        <source>&amp;Convert</source>
        <translation>Kon&amp;vertieren</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Converts every file in the list to the chosen format</source>
        <translation>Konvertiert jede Datei der Liste in das gewählte Format</translation>
    </message>
    <message>
        <location line="+44" />
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cancel the conversion</source>
        <translation>Konvertierung abbrechen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Stop converting (Escape)</source>
        <translation>Konvertierung stoppen (Esc)</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Converting</source>
        <translation>Konvertierung</translation>
    </message>
    <message>
        <location line="+93" />
        <source>Fi&amp;le Names</source>
        <translation>Date&amp;inamen</translation>
    </message>
    <message>
        <location line="+7" />
        <source>each output named after its source</source>
        <translation>jede Ausgabe nach ihrer Quelle benannt</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Fields in braces, {track:02} pads with zeros, / makes folders,
a piece in [ ] is left out when a field in it is empty</source>
        <extracomment>Keep the field names in braces as they are.</extracomment>
        <translation>Felder in geschweiften Klammern, {track:02} füllt mit Nullen auf, / erzeugt Ordner,
ein Teil in [ ] entfällt, wenn ein Feld darin leer ist</translation>
    </message>
    <message>
        <location line="+14" />
        <source>&amp;Keep the folder structure</source>
        <translation>Ordnerstruk&amp;tur beibehalten</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Each output goes into the folder its source had below the folder added</source>
        <translation>Jede Ausgabe kommt in den Ordner, in dem ihre Quelle unterhalb des hinzugefügten Ordners lag</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Keep the source's &amp;modification time</source>
        <translation>Änderungszeit der &amp;Quelle beibehalten</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cop&amp;y folder covers</source>
        <translation>Ordner-&amp;Cover kopieren</translation>
    </message>
    <message>
        <location line="+2" />
        <source>A cover.jpg, folder.jpg or front.jpg beside the sources is copied beside the outputs</source>
        <translation>Eine cover.jpg, folder.jpg oder front.jpg neben den Quellen wird neben die Ausgaben kopiert</translation>
    </message>
    <message>
        <location line="+143" />
        <source>%1 converted, %2 failed (stopped)</source>
        <translation>%1 konvertiert, %2 fehlgeschlagen (gestoppt)</translation>
    </message>
    <message>
        <location line="+0" />
        <source>%1 converted, %2 failed</source>
        <translation>%1 konvertiert, %2 fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+5" />
        <source>%1 · in %2</source>
        <extracomment>the batch's summary, then the folder the files went to</extracomment>
        <translation>%1 · in %2</translation>
    </message>
    <message>
        <location line="+30" />
        <source>%1 of 1 file</source>
        <translation>%1 von 1 Datei</translation>
    </message>
    <message numerus="yes">
        <location line="+1" />
        <source>%1 of %Ln files</source>
        <translation>
            <numerusform>%1 von %Ln Datei</numerusform>
            <numerusform>%1 von %Ln Dateien</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12" />
        <source>Converting %1</source>
        <extracomment>%1 is one to three dots, animated while a batch runs</extracomment>
        <translation>Wird konvertiert %1</translation>
    </message>
    <message>
        <location line="+24" />
        <source>Output Folder</source>
        <translation>Ausgabeordner</translation>
    </message>
</context>
<context>
    <name>BCFormatViewController</name>
    <message>
        <location filename="../app/Source/BatchConverter/Controller/BCFormatViewController.cpp" line="+45" />
        <source>Others</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <location line="+24" />
        <source>&amp;Output Format</source>
        <translation>&amp;Ausgabeformat</translation>
    </message>
    <message>
        <location line="+15" />
        <source>More formats</source>
        <translation>Weitere Formate</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Output format; the arrow keys choose another</source>
        <translation>Ausgabeformat; mit den Pfeiltasten wählen Sie ein anderes</translation>
    </message>
    <message>
        <location line="+23" />
        <source>&amp;Sample rate:</source>
        <translation>Abtast&amp;rate:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>C&amp;hannels:</source>
        <translation>&amp;Kanäle:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Bit rate:</source>
        <translation>&amp;Bitrate:</translation>
    </message>
    <message>
        <location line="+14" />
        <source>&amp;Normalise loudness to:</source>
        <translation>Lautheit nor&amp;malisieren auf:</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Normalise loudness to</source>
        <translation>Lautheit normalisieren auf</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Each file is measured and written at this loudness, its true peak kept at or below -1 dBTP</source>
        <translation>Jede Datei wird gemessen und mit dieser Lautheit geschrieben, ihr True Peak bleibt bei höchstens -1 dBTP</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Off</source>
        <comment>loudness normalisation</comment>
        <translation>Aus</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1 LUFS</source>
        <translation>%1 LUFS</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Write ReplayGain tags</source>
        <translation>ReplayGain-Tags &amp;schreiben</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Leaves the audio as it is and writes ReplayGain 2.0 tags; excludes normalising</source>
        <translation>Lässt das Audio unverändert und schreibt ReplayGain-2.0-Tags; schließt das Normalisieren aus</translation>
    </message>
    <message>
        <location line="+1" />
        <source>as on&amp;e album</source>
        <translation>als &amp;ein Album</translation>
    </message>
    <message>
        <location line="+1" />
        <source>ReplayGain as one album</source>
        <translation>ReplayGain als ein Album</translation>
    </message>
</context>
<context>
    <name>BCSourceTableView</name>
    <message>
        <location filename="../app/Source/BatchConverter/BCView/BCSourceTableView.cpp" line="+42" />
        <source>Source files</source>
        <translation>Quelldateien</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Up and Down choose a file, Space plays its preview, Delete removes the selected files</source>
        <translation>Pfeil nach oben und Pfeil nach unten wählen eine Datei, die Leertaste spielt ihre Vorschau ab, Entf entfernt die ausgewählten Dateien</translation>
    </message>
</context>
<context>
    <name>BCSourceViewController</name>
    <message>
        <location filename="../app/Source/BatchConverter/Controller/BCSourceViewController.cpp" line="+60" />
        <source>Source Files</source>
        <translation>Quelldateien</translation>
    </message>
    <message>
        <location line="+26" />
        <source>&amp;Add Files...</source>
        <translation>&amp;Dateien hinzufügen...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Add audio or video files to the list (Ctrl+O)</source>
        <translation>Audio- oder Videodateien zur Liste hinzufügen (Strg+O)</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Add &amp;Folder...</source>
        <translation>&amp;Ordner hinzufügen...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Add every file with audio in a folder and its subfolders</source>
        <translation>Jede Datei mit Audio aus einem Ordner und seinen Unterordnern hinzufügen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remove the selected files from the list (Delete)</source>
        <translation>Ausgewählte Dateien aus der Liste entfernen (Entf)</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Number of files</source>
        <translation>Anzahl der Dateien</translation>
    </message>
    <message>
        <location line="+76" />
        <source>1 item</source>
        <translation>1 Eintrag</translation>
    </message>
    <message numerus="yes">
        <location line="+0" />
        <source>%Ln items</source>
        <translation>
            <numerusform>%Ln Eintrag</numerusform>
            <numerusform>%Ln Einträge</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11" />
        <source>Add Files</source>
        <translation>Dateien hinzufügen</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Add Folder</source>
        <translation>Ordner hinzufügen</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Importing</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Importing files...</source>
        <translation>Dateien werden importiert...</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Import progress</source>
        <translation>Importfortschritt</translation>
    </message>
    <message>
        <location line="+20" />
        <source>%1 / %2</source>
        <extracomment>files imported so far / files to import</extracomment>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <location line="+42" />
        <source>%1 %2</source>
        <extracomment>a file's name and why it was not added ("song.txt holds no audio...")</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="+19" />
        <source>%1 holds no file with audio</source>
        <translation>%1 enthält keine Datei mit Audio</translation>
    </message>
    <message>
        <location line="+48" />
        <source>1 file was not added</source>
        <translation>1 Datei wurde nicht hinzugefügt</translation>
    </message>
    <message numerus="yes">
        <location line="+0" />
        <source>%Ln files were not added</source>
        <translation>
            <numerusform>%Ln Datei wurde nicht hinzugefügt</numerusform>
            <numerusform>%Ln Dateien wurden nicht hinzugefügt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5" />
        <source>and %Ln more</source>
        <translation>
            <numerusform>und %Ln weitere</numerusform>
            <numerusform>und %Ln weitere</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BatchCommandLine</name>
    <message>
        <location filename="../app/Source/BatchConverter/BCControl/BatchCommandLine.cpp" line="+94" />
        <source>--loudness and --replaygain exclude each other</source>
        <translation>--loudness und --replaygain schließen sich gegenseitig aus</translation>
    </message>
    <message>
        <location line="+10" />
        <source>--loudness needs a target from -40 to -5 LUFS, not "%1"</source>
        <translation>--loudness erwartet einen Zielwert von -40 bis -5 LUFS, nicht „%1“</translation>
    </message>
    <message>
        <location line="+12" />
        <source>--replaygain needs track or album, not "%1"</source>
        <translation>--replaygain erwartet track oder album, nicht „%1“</translation>
    </message>
    <message>
        <location line="+51" />
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <location line="+4" />
        <source>%1 needs a value</source>
        <translation>%1 erwartet einen Wert</translation>
    </message>
    <message>
        <location line="+8" />
        <source>--jobs needs a number of 1 or more</source>
        <translation>--jobs erwartet eine Zahl ab 1</translation>
    </message>
    <message>
        <location line="+8" />
        <source>bad --name: %1</source>
        <translation>ungültiges --name: %1</translation>
    </message>
    <message>
        <location line="+9" />
        <source>--convert needs --format, --output and at least one file (see tessaro --help)</source>
        <translation>--convert erwartet --format, --output und mindestens eine Datei (siehe tessaro --help)</translation>
    </message>
    <message>
        <location line="+17" />
        <source>%1 "%2" is not offered for this format; choose one of: %3</source>
        <translation>%1 „%2“ ist für dieses Format nicht verfügbar; möglich sind: %3</translation>
    </message>
    <message>
        <location line="+25" />
        <source>%1 holds no file with audio</source>
        <translation>%1 enthält keine Datei mit Audio</translation>
    </message>
    <message>
        <location line="+27" />
        <source>converting: %1% (%2 of %3 files done)</source>
        <translation>Konvertierung: %1 % (%2 von %3 Dateien fertig)</translation>
    </message>
    <message>
        <location line="+122" />
        <source>Usage:</source>
        <extracomment>The start of the help. Every help text: keep the option names (--convert), the words in capitals that stand for values (FILE, DIR) and the fields in braces as they are, and keep each line within 80 columns.</extracomment>
        <translation>Aufruf:</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Without options, the desktop application starts; each FILE opens in an Audio Editor
window of its own.
</source>
        <translation>Ohne Optionen startet die Desktop-Anwendung; jede DATEI öffnet sich in einem eigenen
Audio-Editor-Fenster.
</translation>
    </message>
    <message>
        <location line="+4" />
        <source>--convert converts every FILE to one format into DIR, like the Batch Files Converter,
without a window (no display needed); a FOLDER gives every file under it that holds
audio, in name order (hidden files and folders left out), and a cue sheet (.cue)
one file per track, named "NN - TITLE" unless --name says otherwise and tagged from
its track:
</source>
        <translation>--convert konvertiert wie der Stapelkonverter jede FILE in ein Format nach DIR,
ohne Fenster (keine Anzeige nötig); ein FOLDER liefert jede Datei darunter, die
Audio enthält, nach Namen sortiert (versteckte Dateien und Ordner ausgenommen),
und ein Cue-Sheet (.cue) eine Datei pro Track, benannt „NN - TITLE“, sofern
--name nichts anderes festlegt, und mit den Tags ihres Tracks versehen:
</translation>
    </message>
    <message>
        <location line="+7" />
        <source>a short name (mp3, m4a, flac, alac, ...; any case) or a full
name, as --list-formats shows them</source>
        <translation>ein Kurzname (mp3, m4a, flac, alac, ...; Groß/klein egal)
oder ein voller Name, wie --list-formats sie zeigt</translation>
    </message>
    <message>
        <location line="+3" />
        <source>a sample rate as the converter shows it ("44100 Hz")</source>
        <translation>eine Abtastrate, wie der Konverter sie zeigt („44100 Hz“)</translation>
    </message>
    <message>
        <location line="+2" />
        <source>a channel choice as shown ("Stereo")</source>
        <translation>eine Kanalwahl wie angezeigt („Stereo“)</translation>
    </message>
    <message>
        <location line="+2" />
        <source>a bit rate as shown ("192 kbps")
each defaults to the format's own default</source>
        <translation>eine Bitrate wie angezeigt („192 kbps“)
ohne Angabe gilt jeweils der Standardwert des Formats</translation>
    </message>
    <message>
        <location line="+3" />
        <source>files converted at once (default: the number of cores)</source>
        <translation>zugleich konvertierte Dateien (Standard: Anzahl der Kerne)</translation>
    </message>
    <message>
        <location line="+2" />
        <source>normalise each file to this integrated loudness, from -40 to -5
(-23 broadcast, -16 podcasts, -14 music streaming): each file is
measured first, then written with one gain that keeps its true
peak at or below -1 dBTP (quieter than asked when that ceiling
wins; no compression, no limiter)</source>
        <translation>normalisiert jede Datei auf diese integrierte Lautheit,
von -40 bis -5 (-23 Rundfunk, -16 Podcasts, -14 Musik-
Streaming): jede Datei wird zuerst gemessen, dann mit
einer Verstärkung geschrieben, die ihren True Peak bei
höchstens -1 dBTP hält (leiser als verlangt, wenn diese
Grenze greift; keine Kompression, kein Limiter)</translation>
    </message>
    <message>
        <location line="+6" />
        <source>leave the audio as it is and write ReplayGain 2.0 tags (reference
-18 LUFS) into each output; album adds the gain of all the files
as one album. Excludes --loudness</source>
        <translation>lässt das Audio unverändert und schreibt ReplayGain-2.0-
Tags (Referenz -18 LUFS) in jede Ausgabe; album ergänzt
den Gain aller Dateien als ein Album. Schließt --loudness
aus</translation>
    </message>
    <message>
        <location line="+4" />
        <source>the folder for the outputs; made when missing</source>
        <translation>der Ordner für die Ausgaben; wird bei Bedarf angelegt</translation>
    </message>
    <message>
        <location line="+2" />
        <source>name the outputs from tags, folders with /: {title} {artist}
{album} {albumartist} {composer} {genre} {year} {track}
{tracktotal} {disc} {disctotal} {comment} {filename} {folder}
{format}; {track:02} pads with zeros, [ ] drops its piece when a
field in it is empty: "{artist}/[{album}/]{track:02} {title}"</source>
        <translation>benennt die Ausgaben nach Tags, Ordner mit /: {title}
{artist} {album} {albumartist} {composer} {genre} {year}
{track} {tracktotal} {disc} {disctotal} {comment}
{filename} {folder} {format}; {track:02} füllt mit Nullen
auf, [ ] lässt seinen Teil weg, wenn ein Feld darin leer
ist: "{artist}/[{album}/]{track:02} {title}"</translation>
    </message>
    <message>
        <location line="+6" />
        <source>each output goes into the folder its source had below the FOLDER
it came from (files named one by one go to the top of DIR)</source>
        <translation>jede Ausgabe kommt in den Ordner, in dem ihre Quelle
unterhalb des FOLDER lag, aus dem sie stammt (einzeln
genannte Dateien kommen direkt in DIR)</translation>
    </message>
    <message>
        <location line="+3" />
        <source>each output takes its source's modification time</source>
        <translation>jede Ausgabe übernimmt die Änderungszeit ihrer Quelle</translation>
    </message>
    <message>
        <location line="+2" />
        <source>a cover.jpg, folder.jpg or front.jpg beside the sources is copied
beside their outputs</source>
        <translation>eine cover.jpg, folder.jpg oder front.jpg neben den
Quellen wird neben deren Ausgaben kopiert</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Existing files are never overwritten: song.mp3 taken, the output becomes song_1.mp3.
Each written path is printed on standard output; progress goes to standard error when
it is a terminal. Files that cannot be read are skipped with a message; a file that
stops decoding part way is written as far as it decodes, with a message, and fails.
</source>
        <translation>Vorhandene Dateien werden nie überschrieben: Ist song.mp3 vergeben, heißt die
Ausgabe song_1.mp3. Jeder geschriebene Pfad wird auf der Standardausgabe
ausgegeben; der Fortschritt geht auf die Standardfehlerausgabe, wenn diese ein
Terminal ist. Nicht lesbare Dateien werden mit einer Meldung übersprungen; eine
Datei, deren Dekodierung mittendrin abbricht, wird so weit geschrieben, wie sie
sich dekodieren lässt, mit einer Meldung, und gilt als fehlgeschlagen.
</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Exit status: 0 every file written whole; 1 some file skipped, failed, ended early or
without the ReplayGain tags asked for; 2 bad arguments.
</source>
        <translation>Exit-Status: 0 jede Datei vollständig geschrieben; 1 eine Datei übersprungen,
fehlgeschlagen, vorzeitig beendet oder ohne die verlangten ReplayGain-Tags;
2 ungültige Argumente.
</translation>
    </message>
    <message>
        <location line="+3" />
        <source>--record records into DIR without a window, like the Audio Recorder, until Ctrl+C,
SIGTERM or a stop rule; each file's path is printed when the file is complete:
</source>
        <translation>--record nimmt wie der Audio-Rekorder ohne Fenster nach DIR auf, bis Strg+C,
SIGTERM oder eine Stoppregel greift; der Pfad jeder Datei wird ausgegeben,
sobald die Datei vollständig ist:
</translation>
    </message>
    <message>
        <location line="+4" />
        <source>mic (default), computer, both, or app:NAME for one
application's sound alone, as --list-sources names them</source>
        <translation>mic (Standard), computer, both oder app:NAME für den Ton
einer einzelnen Anwendung, wie --list-sources sie nennt</translation>
    </message>
    <message>
        <location line="+3" />
        <source>mp3 (default), m4a or wav; --bitrate 192 (kbps, the default)</source>
        <translation>mp3 (Standard), m4a, wav; --bitrate 192 (kbps, Standard)</translation>
    </message>
    <message>
        <location line="+2" />
        <source>waits for that time, today or tomorrow</source>
        <translation>wartet bis zu dieser Uhrzeit, heute oder morgen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>stops after 90s, 45m, 1h30m, ...</source>
        <translation>stoppt nach 90s, 45m, 1h30m, ...</translation>
    </message>
    <message>
        <location line="+2" />
        <source>a new file every so long, named with its start time</source>
        <translation>alle DURATION eine neue Datei, benannt nach
ihrer Startzeit</translation>
    </message>
    <message>
        <location line="+2" />
        <source>a new file when sound comes back after that silence</source>
        <translation>eine neue Datei, wenn nach dieser Stille wieder
Ton kommt</translation>
    </message>
    <message>
        <location line="+4" />
        <source>stop rules</source>
        <translation>Stoppregeln</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The log "%1" in DIR keeps what happened. Exit status: 0
recorded; 1 could not record, or a file could not be written whole; 2 bad arguments.
</source>
        <translation>Das Protokoll „%1“ in DIR hält fest, was geschah. Exit-Status: 0 aufgenommen;
1 Aufnahme nicht möglich oder eine Datei nicht vollständig geschrieben;
2 ungültige Argumente.
</translation>
    </message>
    <message>
        <location line="+7" />
        <source>the sources --record takes, one a line: its --source name, a tab, and
what it is; playing applications as app:NAME</source>
        <translation>Quellen für --record, eine pro Zeile: ihr Name für --source,
ein Tab und was sie ist; spielende Anwendungen als app:NAME</translation>
    </message>
    <message>
        <location line="+4" />
        <source>one line per format: short name, full name, default sample rate,
channels and bit rate</source>
        <translation>eine Zeile pro Format: Kurzname, voller Name, Standard-
Abtastrate, Kanäle und Bitrate</translation>
    </message>
    <message>
        <location line="+3" />
        <source>prints the version</source>
        <translation>gibt die Version aus</translation>
    </message>
    <message>
        <location line="+2" />
        <source>only errors on standard error</source>
        <translation>nur Fehler auf der Standardfehlerausgabe</translation>
    </message>
    <message>
        <location line="+2" />
        <source>also FFmpeg's own messages</source>
        <translation>auch die eigenen Meldungen von FFmpeg</translation>
    </message>
    <message>
        <location line="+2" />
        <source>ends the options: every word after it is a file</source>
        <translation>beendet die Optionen: jedes folgende Wort ist eine Datei</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Formats:</source>
        <translation>Formate:</translation>
    </message>
    <message>
        <location line="+12" />
        <source>unknown format "%1" (see tessaro --list-formats)</source>
        <translation>unbekanntes Format „%1“ (siehe tessaro --list-formats)</translation>
    </message>
    <message>
        <location line="+14" />
        <source>cannot make the folder %1</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <location line="+34" />
        <source>skipping %1: cannot be read or holds no audio</source>
        <translation>%1 wird übersprungen: nicht lesbar oder enthält kein Audio</translation>
    </message>
    <message>
        <location line="+38" />
        <location line="+20" />
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <location line="-17" />
        <source>%1 was not converted: %2</source>
        <translation>%1 wurde nicht konvertiert: %2</translation>
    </message>
</context>
<context>
    <name>BatchConvertOperation</name>
    <message>
        <location filename="../app/Source/BatchConverter/BCControl/BatchConvertOperation.cpp" line="+65" />
        <source>could not give %1 the date of %2: %3</source>
        <translation>das Datum von %2 konnte nicht auf %1 übertragen werden: %3</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Cannot use %1: %2 cannot be read or holds no audio</source>
        <translation>Kann %1 nicht verwenden: %2 ist nicht lesbar oder enthält kein Audio</translation>
    </message>
    <message>
        <location line="+142" />
        <source>the cover could not be written</source>
        <translation>das Cover konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <location line="+40" />
        <source>could not copy %1 to %2: %3</source>
        <translation>%1 konnte nicht nach %2 kopiert werden: %3</translation>
    </message>
    <message>
        <location line="+35" />
        <source>"%1" cannot be opened or holds no audio</source>
        <translation>„%1“ kann nicht geöffnet werden oder enthält kein Audio</translation>
    </message>
</context>
<context>
    <name>ClosingQuestions</name>
    <message>
        <location filename="../app/Source/WndController/ClosingQuestions.cpp" line="+5" />
        <source>Stop exporting?</source>
        <translation>Export abbrechen?</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The files this export has written so far are deleted.</source>
        <translation>Die von diesem Export bisher geschriebenen Dateien werden gelöscht.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 are exporting; the files they have written so far are deleted.</source>
        <translation>%1 exportieren gerade; die bisher von ihnen geschriebenen Dateien werden gelöscht.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Stop Exporting</source>
        <translation>Export abbrechen</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Keep Exporting</source>
        <translation>Weiter exportieren</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Discard the changes in %1?</source>
        <translation>Änderungen in %1 verwerfen?</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Save them as a session to go on with them later.</source>
        <translation>Speichern Sie sie als Sitzung, um später daran weiterzuarbeiten.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Save them as sessions to go on with them later.</source>
        <translation>Speichern Sie sie als Sitzungen, um später daran weiterzuarbeiten.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+6" />
        <source>%1 and %2</source>
        <extracomment>A list of window names: "%1" is all but the last, joined by ", ".</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <location line="+0" />
        <source>, </source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>ConvertProgressView</name>
    <message>
        <location filename="../app/Source/BatchConverter/BCView/ConvertProgressView.cpp" line="+21" />
        <source>Conversion progress</source>
        <translation>Konvertierungsfortschritt</translation>
    </message>
    <message>
        <location line="+19" />
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>CueSheet</name>
    <message>
        <location filename="../app/Source/AudioData/CueSheet.cpp" line="+117" />
        <source>line %1 is not part of a cue sheet</source>
        <translation>Zeile %1 gehört nicht zu einem Cue-Sheet</translation>
    </message>
    <message>
        <location line="+3" />
        <location line="+165" />
        <source>it is not a cue sheet</source>
        <translation>es ist kein Cue-Sheet</translation>
    </message>
    <message>
        <location line="-138" />
        <source>line %1 names no file</source>
        <translation>Zeile %1 nennt keine Datei</translation>
    </message>
    <message>
        <location line="+7" />
        <source>line %1 is not a TRACK nn TYPE</source>
        <translation>Zeile %1 ist kein TRACK nn TYPE</translation>
    </message>
    <message>
        <location line="+10" />
        <source>line %1 is not an INDEX nn mm:ss:ff of a track</source>
        <translation>Zeile %1 ist kein INDEX nn mm:ss:ff eines Tracks</translation>
    </message>
    <message>
        <location line="+5" />
        <source>track %1 has an impossible time %2</source>
        <translation>Track %1 hat eine unmögliche Zeit %2</translation>
    </message>
    <message>
        <location line="+67" />
        <location line="+6" />
        <source>Cannot use %1: %2</source>
        <extracomment>%1 is a file or "the cue sheet in FILE", %2 the reason, e.g. "it is empty".</extracomment>
        <translation>Kann %1 nicht verwenden: %2</translation>
    </message>
    <message>
        <location line="+3" />
        <source>it does not exist</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <location line="+1" />
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <location line="+3" />
        <location line="+4" />
        <source>it cannot be read (%1)</source>
        <translation>die Datei kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <location line="-3" />
        <location line="+27" />
        <source>it is too large for a cue sheet</source>
        <translation>die Datei ist für ein Cue-Sheet zu groß</translation>
    </message>
    <message>
        <location line="-19" />
        <source>%1 does not exist</source>
        <translation>%1 existiert nicht</translation>
    </message>
    <message>
        <location line="+6" />
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine reguläre Datei</translation>
    </message>
    <message>
        <location line="+17" />
        <source>it is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <location line="+4" />
        <source>it names no tracks</source>
        <translation>es nennt keine Tracks</translation>
    </message>
    <message>
        <location line="+13" />
        <source>track %1 is not audio</source>
        <translation>Track %1 ist kein Audio</translation>
    </message>
    <message>
        <location line="+1" />
        <source>track %1 names no audio file</source>
        <translation>Track %1 nennt keine Audiodatei</translation>
    </message>
    <message>
        <location line="+1" />
        <source>track %1 has no INDEX 01</source>
        <translation>Track %1 hat kein INDEX 01</translation>
    </message>
    <message>
        <location line="+3" />
        <source>track %1's INDEX 00 comes after its INDEX 01</source>
        <translation>INDEX 00 von Track %1 liegt nach seinem INDEX 01</translation>
    </message>
    <message>
        <location line="+18" />
        <source>track %1 does not start after track %2</source>
        <translation>Track %1 beginnt nicht nach Track %2</translation>
    </message>
    <message>
        <location line="+11" />
        <location line="+44" />
        <source>the cue sheet in %1</source>
        <translation>das Cue-Sheet in %1</translation>
    </message>
    <message>
        <location line="-40" />
        <source>it names several files</source>
        <translation>es nennt mehrere Dateien</translation>
    </message>
    <message>
        <location line="+76" />
        <source>the chapters of %1</source>
        <translation>die Kapitel von %1</translation>
    </message>
    <message>
        <location filename="../app/Source/AudioData/CueSheet.h" line="+79" />
        <source>track %1 starts after the end of %2</source>
        <translation>Track %1 beginnt nach dem Ende von %2</translation>
    </message>
</context>
<context>
    <name>EditEffect</name>
    <message>
        <location filename="../app/Source/Editor/Model/EditEffect.h" line="+44" />
        <source>Amplify</source>
        <translation>Verstärken</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Normalise to a peak level</source>
        <translation>Auf einen Spitzenpegel normalisieren</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Normalise loudness</source>
        <translation>Lautheit normalisieren</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Reduce Noise</source>
        <translation>Rauschen reduzieren</translation>
    </message>
</context>
<context>
    <name>EditSession</name>
    <message>
        <location filename="../app/Source/Editor/Model/EditSession.cpp" line="+105" />
        <source>"%1" is missing</source>
        <translation>„%1“ fehlt</translation>
    </message>
    <message>
        <location line="+6" />
        <source>"%1" is not a map</source>
        <translation>„%1“ ist keine Zuordnung</translation>
    </message>
    <message>
        <location line="+8" />
        <source>"%1" is not a list</source>
        <translation>„%1“ ist keine Liste</translation>
    </message>
    <message>
        <location line="+2" />
        <source>"%1" is too long</source>
        <translation>„%1“ ist zu lang</translation>
    </message>
    <message>
        <location line="+6" />
        <source>"%1" is not text</source>
        <translation>„%1“ ist kein Text</translation>
    </message>
    <message>
        <location line="+9" />
        <source>"%1" is not a valid number</source>
        <translation>„%1“ ist keine gültige Zahl</translation>
    </message>
    <message>
        <location line="+7" />
        <source>"%1" is not a valid time</source>
        <translation>„%1“ ist keine gültige Zeit</translation>
    </message>
    <message>
        <location line="+9" />
        <source>the tag "%1" is not text</source>
        <translation>das Tag „%1“ ist kein Text</translation>
    </message>
    <message>
        <location line="+7" />
        <source>a cover picture is damaged</source>
        <translation>ein Coverbild ist beschädigt</translation>
    </message>
    <message>
        <location line="+6" />
        <source>a source is not a map</source>
        <translation>eine Quelle ist keine Zuordnung</translation>
    </message>
    <message>
        <location line="+6" />
        <source>a source path is not absolute</source>
        <translation>ein Quellpfad ist nicht absolut</translation>
    </message>
    <message>
        <location line="+4" />
        <source>a source's hash is damaged</source>
        <translation>der Hash einer Quelle ist beschädigt</translation>
    </message>
    <message>
        <location line="+11" />
        <location line="+3" />
        <source>a source's channel files are damaged</source>
        <translation>die Kanaldateien einer Quelle sind beschädigt</translation>
    </message>
    <message>
        <location line="+11" />
        <source>an edit list is damaged</source>
        <translation>eine Bearbeitungsliste ist beschädigt</translation>
    </message>
    <message>
        <location line="+6" />
        <source>a channel is not a map</source>
        <translation>ein Kanal ist keine Zuordnung</translation>
    </message>
    <message>
        <location line="+7" />
        <source>an edit names audio the session does not list</source>
        <translation>eine Bearbeitung nennt Audio, das die Sitzung nicht aufführt</translation>
    </message>
    <message>
        <location line="+6" />
        <source>a channel's gains do not cover its audio</source>
        <translation>die Verstärkungswerte eines Kanals decken sein Audio nicht ab</translation>
    </message>
    <message>
        <location line="+4" />
        <source>a split mark is not a map</source>
        <translation>eine Trennmarke ist keine Zuordnung</translation>
    </message>
    <message>
        <location line="+9" />
        <source>it is too large</source>
        <translation>sie ist zu groß</translation>
    </message>
    <message>
        <location line="+3" />
        <source>it is not a Tessaro session</source>
        <translation>sie ist keine Tessaro-Sitzung</translation>
    </message>
    <message>
        <location line="+6" />
        <source>it was saved by a newer Tessaro (format %1)</source>
        <translation>sie wurde von einer neueren Tessaro-Version gespeichert (Format %1)</translation>
    </message>
    <message>
        <location line="+8" />
        <source>a source is listed twice</source>
        <translation>eine Quelle ist doppelt aufgeführt</translation>
    </message>
    <message>
        <location line="+5" />
        <source>it does not hold two channels</source>
        <translation>sie enthält nicht zwei Kanäle</translation>
    </message>
    <message>
        <location line="+17" />
        <source>the zoom is not valid</source>
        <translation>die Zoomstufe ist ungültig</translation>
    </message>
</context>
<context>
    <name>EditSessionFile</name>
    <message>
        <location filename="../app/Source/AudioData/EditSessionFile.cpp" line="+48" />
        <source>Could not create the folder '%1'</source>
        <translation>Der Ordner „%1“ konnte nicht erstellt werden</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Could not read '%1': %2</source>
        <translation>„%1“ konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Could not copy '%1' into '%2': %3</source>
        <translation>„%1“ konnte nicht nach „%2“ kopiert werden: %3</translation>
    </message>
    <message>
        <location line="+57" />
        <source>The audio file '%1' can no longer be read</source>
        <translation>Die Audiodatei „%1“ kann nicht mehr gelesen werden</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Could not read back '%1'</source>
        <translation>„%1“ konnte nicht zurückgelesen werden</translation>
    </message>
    <message>
        <location line="+18" />
        <location line="+15" />
        <source>Could not write '%1': %2</source>
        <translation>„%1“ konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location line="+7" />
        <source>it cannot be read</source>
        <translation>die Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <location line="+4" />
        <source>it is too large to be a session</source>
        <translation>die Datei ist für eine Sitzung zu groß</translation>
    </message>
    <message>
        <location line="+5" />
        <source>it cannot be read: %1</source>
        <translation>die Datei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="+6" />
        <source>it is damaged or not a Tessaro session (%1)</source>
        <translation>die Datei ist beschädigt oder keine Tessaro-Sitzung (%1)</translation>
    </message>
</context>
<context>
    <name>EditSessionSources</name>
    <message>
        <location filename="../app/Source/AudioData/EditSessionSources.cpp" line="+22" />
        <source>the audio file '%1' is missing</source>
        <translation>die Audiodatei „%1“ fehlt</translation>
    </message>
    <message>
        <location line="+1" />
        <source>the audio file '%1' has changed since the session was saved</source>
        <translation>die Audiodatei „%1“ wurde seit dem Speichern der Sitzung geändert</translation>
    </message>
    <message>
        <location line="+14" />
        <source>'%1' is not the audio file '%2' the session was saved with</source>
        <translation>„%1“ ist nicht die Audiodatei „%2“, mit der die Sitzung gespeichert wurde</translation>
    </message>
    <message>
        <location line="+42" />
        <source>the audio file '%1' could not be decoded</source>
        <translation>die Audiodatei „%1“ konnte nicht dekodiert werden</translation>
    </message>
    <message>
        <location line="+21" />
        <source>an edit reaches %1 s into the audio file '%2', which is only %3 s long</source>
        <translation>eine Bearbeitung reicht %1 s in die Audiodatei „%2“ hinein, die nur %3 s lang ist</translation>
    </message>
</context>
<context>
    <name>EditWindowController</name>
    <message>
        <location filename="../app/Source/Editor/Control/EditWindowController.cpp" line="+52" />
        <source>Audio Edit Window</source>
        <translation>Audio-Bearbeitungsfenster</translation>
    </message>
    <message>
        <location line="+126" />
        <source>Audio Edit Window %1</source>
        <translation>Audio-Bearbeitungsfenster %1</translation>
    </message>
    <message>
        <location line="+35" />
        <source>If you want to close window, please stop recording first</source>
        <translation>Bitte beenden Sie zuerst die Aufnahme, um das Fenster zu schließen</translation>
    </message>
    <message>
        <location line="+108" />
        <source>No sound server could be reached: nothing can be heard or recorded.</source>
        <translation>Kein Soundserver erreichbar: es kann nichts wiedergegeben oder aufgenommen werden.</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+29" />
        <source>Left channel</source>
        <translation>Linker Kanal</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Right channel</source>
        <translation>Rechter Kanal</translation>
    </message>
    <message>
        <location filename="../app/Source/Editor/Control/EditWindowControllerEditing.cpp" line="+124" />
        <source>The copied audio cannot be pasted here</source>
        <translation>Das kopierte Audio kann hier nicht eingefügt werden</translation>
    </message>
    <message>
        <location line="+1" />
        <source>It was copied in another Tessaro window whose audio this one cannot read. Open the file here instead.</source>
        <translation>Es wurde in einem anderen Tessaro-Fenster kopiert, dessen Audio dieses Fenster nicht lesen kann. Öffnen Sie die Datei stattdessen hier.</translation>
    </message>
    <message>
        <location filename="../app/Source/Editor/Control/EditWindowControllerEffects.cpp" line="+44" />
        <source>Repeat last effect: %1</source>
        <translation>Letzten Effekt wiederholen: %1</translation>
    </message>
    <message>
        <location line="+3" />
        <source>%1: %2</source>
        <extracomment>An effect's name, then a note on how it was applied</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Amplify</source>
        <translation>Verstärken</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Normalise</source>
        <translation>Normalisieren</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Noise</source>
        <translation>Rauschen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Repeat</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Amplify...</source>
        <translation>Verstärken...</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Normalise...</source>
        <translation>Normalisieren...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Reduce Noise...</source>
        <translation>Rauschen reduzieren...</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Repeat Last Effect</source>
        <translation>Letzten Effekt wiederholen</translation>
    </message>
    <message>
        <location filename="../app/Source/Editor/Control/EditWindowControllerExport.cpp" line="+25" />
        <source>Export…</source>
        <translation>Exportieren…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Export the document, one file per segment</source>
        <translation>Dokument exportieren, eine Datei pro Segment</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <location filename="../app/Source/Editor/Control/EditWindowControllerLayout.cpp" line="+151" />
        <location line="+263" />
        <source>Start Record</source>
        <translation>Aufnahme starten</translation>
    </message>
    <message>
        <location line="-251" />
        <source>Recording input</source>
        <translation>Aufnahmeeingang</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Recording volume</source>
        <translation>Aufnahmelautstärke</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Input level</source>
        <translation>Eingangspegel</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Previous Split</source>
        <translation>Vorherige Trennmarke</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+196" />
        <source>Play</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <location line="-184" />
        <source>Next Split</source>
        <translation>Nächste Trennmarke</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Loop</source>
        <translation>&amp;Schleife</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Loop Play</source>
        <translation>Schleifenwiedergabe</translation>
    </message>
    <message>
        <location line="+30" />
        <source>Fade In</source>
        <translation>Einblenden</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Fade Out</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Split</source>
        <comment>button</comment>
        <extracomment>A button: adds a split mark at the edit line</extracomment>
        <translation>Teilen</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Add Split Mark</source>
        <translation>Trennmarke setzen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Splits &amp;&amp; Tags</source>
        <translation>Trennmarken &amp;&amp; Tags</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Splits and Tags</source>
        <translation>Trennmarken und Tags</translation>
    </message>
    <message>
        <location line="+22" />
        <source>Opening file</source>
        <translation>Datei wird geöffnet</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Edit line time</source>
        <translation>Zeit der Bearbeitungslinie</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <location line="+96" />
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Stop Record</source>
        <translation>Aufnahme stoppen</translation>
    </message>
    <message>
        <location filename="../app/Source/Editor/Control/EditWindowControllerSilences.cpp" line="+24" />
        <source>No silence below %1 dBFS lasts %2 s or more between two sounds.</source>
        <translation>Keine Stille unter %1 dBFS zwischen zwei Klängen dauert %2 s oder länger.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Each silence found would leave a segment shorter than %1 s, or has a split mark already.</source>
        <translation>Jede gefundene Stille ergäbe ein Segment kürzer als %1 s oder hat bereits eine Trennmarke.</translation>
    </message>
    <message numerus="yes">
        <location line="+53" />
        <source>Added %n split mark</source>
        <translation>
            <numerusform>%n Trennmarke gesetzt</numerusform>
            <numerusform>%n Trennmarken gesetzt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1" />
        <source>Added %n split marks</source>
        <translation>
            <numerusform>%n Trennmarke gesetzt</numerusform>
            <numerusform>%n Trennmarken gesetzt</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1" />
        <source>No split marks were added</source>
        <translation>Es wurden keine Trennmarken gesetzt</translation>
    </message>
</context>
<context>
    <name>EditWindowEffects</name>
    <message>
        <location filename="../app/Source/Editor/Control/EditWindowEffects.cpp" line="+82" />
        <location filename="../app/Source/Editor/Control/EditWindowEffectsNoise.cpp" line="+205" />
        <source>cancelled, the document is as it was</source>
        <translation>abgebrochen, das Dokument ist unverändert</translation>
    </message>
    <message>
        <location line="+64" />
        <source>noise is being reduced</source>
        <translation>das Rauschen wird gerade reduziert</translation>
    </message>
    <message>
        <location line="+1" />
        <source>the selection is being measured</source>
        <translation>die Auswahl wird gerade gemessen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>the document is playing, recording or exporting</source>
        <translation>das Dokument wird gerade wiedergegeben, aufgenommen oder exportiert</translation>
    </message>
    <message>
        <location line="+1" />
        <source>the document is empty</source>
        <translation>das Dokument ist leer</translation>
    </message>
    <message>
        <location line="+8" />
        <source>no effect has been applied yet</source>
        <translation>es wurde noch kein Effekt angewendet</translation>
    </message>
    <message>
        <location filename="../app/Source/Editor/Control/EditWindowEffectsDialog.cpp" line="+24" />
        <source>Reduces what matches the learned noise by %1 dB.</source>
        <translation>Mindert alles, was dem gelernten Rauschen entspricht, um %1 dB.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Nothing to apply: %1.</source>
        <translation>Nichts anzuwenden: %1.</translation>
    </message>
    <message>
        <location line="+10" />
        <source>The peak goes above 0 dBFS: it will clip when exported.</source>
        <translation>Der Spitzenpegel übersteigt 0 dBFS: beim Export wird das Signal übersteuert.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Gain %1 dB: the peak %2 becomes %3.</source>
        <translation>Verstärkung %1 dB: der Spitzenpegel %2 wird zu %3.</translation>
    </message>
    <message>
        <location line="+18" />
        <source>No noise learned yet: select a stretch of pure noise, then Learn noise from selection.</source>
        <translation>Noch kein Rauschen gelernt: Wählen Sie einen Abschnitt mit reinem Rauschen aus, dann „Rauschen aus Auswahl lernen“.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Lowers the noise learned (%1) by %2 dB.</source>
        <translation>Senkt das gelernte Rauschen (%1) um %2 dB.</translation>
    </message>
    <message>
        <location line="+49" />
        <source>The effect was not applied</source>
        <translation>Der Effekt wurde nicht angewendet</translation>
    </message>
    <message>
        <location line="+6" />
        <source>%1: %2</source>
        <extracomment>An effect's name, then a note on how it was applied</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+26" />
        <source>Noise learned. Select what to clean and choose Reduce Noise again.</source>
        <translation>Rauschen gelernt. Wählen Sie aus, was bereinigt werden soll, und rufen Sie erneut „Rauschen reduzieren“ auf.</translation>
    </message>
    <message>
        <location filename="../app/Source/Editor/Control/EditWindowEffectsNoise.cpp" line="-159" />
        <location line="+44" />
        <source>the selection is shorter than 0.1 s</source>
        <translation>die Auswahl ist kürzer als 0,1 s</translation>
    </message>
    <message>
        <location line="-27" />
        <source>the selection is silent, there is no noise to learn</source>
        <translation>die Auswahl ist stumm, es gibt kein Rauschen zu lernen</translation>
    </message>
    <message>
        <location line="+14" />
        <source>learn the noise from a stretch of pure noise first</source>
        <translation>lernen Sie zuerst das Rauschen aus einem Abschnitt mit reinem Rauschen</translation>
    </message>
    <message>
        <location line="+5" />
        <source>the reduction must lie between 1 and 60 dB</source>
        <translation>die Minderung muss zwischen 1 und 60 dB liegen</translation>
    </message>
    <message>
        <location line="+4" />
        <source>there is no workspace to write the cleaned audio to</source>
        <translation>es gibt keinen Arbeitsbereich, in den das bereinigte Audio geschrieben werden kann</translation>
    </message>
    <message>
        <location line="+30" />
        <source>there is no player</source>
        <translation>es ist keine Wiedergabe verfügbar</translation>
    </message>
    <message>
        <location line="+18" />
        <source>the preview could not be made: %1</source>
        <translation>die Vorschau konnte nicht erstellt werden: %1</translation>
    </message>
    <message>
        <location line="+6" />
        <source>nothing can be heard now</source>
        <translation>derzeit ist keine Wiedergabe möglich</translation>
    </message>
    <message>
        <location line="+67" />
        <source>the cleaned audio could not be written: %1</source>
        <translation>das bereinigte Audio konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <location line="+3" />
        <source>the document changed meanwhile; it is left as it is</source>
        <translation>das Dokument wurde inzwischen geändert; es bleibt unverändert</translation>
    </message>
    <message>
        <location line="+11" />
        <source>The noise was not reduced</source>
        <translation>Das Rauschen wurde nicht reduziert</translation>
    </message>
</context>
<context>
    <name>EditWindowOpening</name>
    <message>
        <location filename="../app/Source/Editor/Control/EditWindowOpening.cpp" line="+98" />
        <source>could not be opened: %1</source>
        <translation>konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <location line="+4" />
        <source>is too short to edit: it holds less than %1 s of audio</source>
        <translation>ist zu kurz zum Bearbeiten: enthält weniger als %1 s Audio</translation>
    </message>
    <message>
        <location line="+2" />
        <source>holds no audio Tessaro can read</source>
        <translation>enthält kein Audio, das Tessaro lesen kann</translation>
    </message>
    <message>
        <location line="+3" />
        <source>%1 %2.</source>
        <extracomment>%1 is a file's name, %2 what is wrong with it ("holds no audio Tessaro can read")</extracomment>
        <translation>%1 %2.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Nothing was added to the document.</source>
        <translation>Dem Dokument wurde nichts hinzugefügt.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>The audio was opened without it.</source>
        <translation>Das Audio wurde ohne sie geöffnet.</translation>
    </message>
    <message>
        <location line="+100" />
        <source>Cannot use %1: %2</source>
        <translation>Kann %1 nicht verwenden: %2</translation>
    </message>
</context>
<context>
    <name>EditWindowRecording</name>
    <message>
        <location filename="../app/Source/Editor/Control/EditWindowRecording.cpp" line="+112" />
        <source>Recording stopped: %1. What was recorded until then is in the document.</source>
        <translation>Aufnahme gestoppt: %1. Was bis dahin aufgenommen wurde, ist im Dokument.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>the recording could not be written</source>
        <translation>die Aufnahme konnte nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>EditWindowSession</name>
    <message>
        <location filename="../app/Source/Editor/Control/EditWindowSession.cpp" line="+47" />
        <source>Where is the audio file '%1'?</source>
        <translation>Wo ist die Audiodatei „%1“?</translation>
    </message>
    <message>
        <location line="+3" />
        <source>%1. Without it the session cannot be opened.</source>
        <extracomment>%1 says what is wrong with the audio file, as in "it is missing"</extracomment>
        <translation>%1. Ohne sie kann die Sitzung nicht geöffnet werden.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Locate...</source>
        <translation>&amp;Suchen...</translation>
    </message>
    <message>
        <location line="+0" />
        <location line="+132" />
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="-129" />
        <source>Locate %1</source>
        <translation>%1 suchen</translation>
    </message>
    <message>
        <location line="+102" />
        <source>Save Session</source>
        <translation>Sitzung speichern</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+32" />
        <source>Tessaro sessions (*.tessaro)</source>
        <translation>Tessaro-Sitzungen (*.tessaro)</translation>
    </message>
    <message>
        <location line="-22" />
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The session was not saved.</source>
        <translation>Die Sitzung wurde nicht gespeichert.</translation>
    </message>
    <message>
        <location line="+9" />
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>„%1“ existiert bereits. Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <location line="+1" />
        <source>A file with the same name already exists in “%1”. Replacing it will overwrite its contents.</source>
        <translation>In „%1“ existiert bereits eine Datei mit diesem Namen. Beim Ersetzen wird ihr Inhalt überschrieben.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Open Session</source>
        <translation>Sitzung öffnen</translation>
    </message>
    <message>
        <location line="+19" />
        <source>The session '%1' could not be opened.</source>
        <translation>Die Sitzung „%1“ konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>A document cannot be saved while it records</source>
        <translation>Ein Dokument kann während einer Aufnahme nicht gespeichert werden</translation>
    </message>
    <message>
        <location line="+14" />
        <location line="+22" />
        <source>the window is busy</source>
        <translation>das Fenster ist beschäftigt</translation>
    </message>
    <message>
        <location line="+26" />
        <source>the recording '%1' could not be taken into '%2'</source>
        <translation>die Aufnahme „%1“ konnte nicht nach „%2“ übernommen werden</translation>
    </message>
    <message>
        <location line="+95" />
        <source>Autosave failed: %1</source>
        <translation>Automatisches Speichern fehlgeschlagen: %1</translation>
    </message>
    <message>
        <location line="+0" />
        <source>no workspace</source>
        <translation>kein Arbeitsbereich</translation>
    </message>
</context>
<context>
    <name>EditWindowSpectrogram</name>
    <message>
        <location filename="../app/Source/Editor/Control/EditWindowSpectrogram.cpp" line="+35" />
        <source>&amp;Waveform</source>
        <translation>&amp;Wellenform</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Spectrogram</source>
        <translation>&amp;Spektrogramm</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Both</source>
        <translation>&amp;Beides</translation>
    </message>
    <message>
        <location line="+66" />
        <source>Spectrogram S&amp;ettings…</source>
        <translation>Spektrogramm-&amp;Einstellungen…</translation>
    </message>
    <message>
        <location line="+4" />
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <location line="+16" />
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <location line="+59" />
        <source>Spectrogram Settings</source>
        <translation>Spektrogramm-Einstellungen</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Linear</source>
        <extracomment>Frequency scales of the spectrogram</extracomment>
        <translation>Linear</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Logarithmic</source>
        <translation>Logarithmisch</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Mel</source>
        <comment>frequency scale</comment>
        <translation>Mel</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Viridis</source>
        <extracomment>Colour maps; Viridis and Magma are the maps' proper names</extracomment>
        <translation>Viridis</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Magma</source>
        <translation>Magma</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Grey (for printing)</source>
        <translation>Grau (für den Druck)</translation>
    </message>
</context>
<context>
    <name>EffectGain</name>
    <message>
        <location filename="../app/Source/Editor/Control/EffectGain.cpp" line="+22" />
        <source>the gain must lie between -40 and +40 dB</source>
        <translation>die Verstärkung muss zwischen -40 und +40 dB liegen</translation>
    </message>
    <message>
        <location line="+8" />
        <source>limited to %1 dB so that the peak stays at 0 dBFS</source>
        <translation>auf %1 dB begrenzt, damit der Spitzenpegel bei 0 dBFS bleibt</translation>
    </message>
    <message>
        <location line="+11" />
        <source>the peak level must lie between -60 and 0 dBFS</source>
        <translation>der Spitzenpegel muss zwischen -60 und 0 dBFS liegen</translation>
    </message>
    <message>
        <location line="+5" />
        <source>the selection is silent, there is no peak to bring up</source>
        <translation>die Auswahl ist stumm, es gibt keinen Spitzenpegel zum Anheben</translation>
    </message>
    <message>
        <location line="+17" />
        <source>the target must lie between -40 and -5 LUFS</source>
        <translation>das Ziel muss zwischen -40 und -5 LUFS liegen</translation>
    </message>
    <message>
        <location line="+4" />
        <source>the loudness was not measured</source>
        <translation>die Lautheit wurde nicht gemessen</translation>
    </message>
    <message>
        <location line="+4" />
        <source>the selection is %1</source>
        <translation>die Auswahl ist %1</translation>
    </message>
    <message>
        <location line="+13" />
        <source>%1 LUFS: held back by the -1 dBTP true-peak ceiling</source>
        <translation>%1 LUFS: durch die True-Peak-Obergrenze von -1 dBTP begrenzt</translation>
    </message>
    <message>
        <location line="+20" />
        <source>not a level effect</source>
        <translation>kein Pegeleffekt</translation>
    </message>
    <message>
        <location line="+13" />
        <source>-inf dBFS</source>
        <translation>-inf dBFS</translation>
    </message>
</context>
<context>
    <name>EffectSettingsDialog</name>
    <message>
        <location filename="../app/Source/Editor/View/EffectSettingsDialog.cpp" line="+50" />
        <source>Amplify</source>
        <translation>Verstärken</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Normalise</source>
        <translation>Normalisieren</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Reduce Noise</source>
        <translation>Rauschen reduzieren</translation>
    </message>
    <message>
        <location line="+37" />
        <source>Pre&amp;view</source>
        <translation>&amp;Vorschau</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Plays the first seconds with the effect</source>
        <translation>Spielt die ersten Sekunden mit dem Effekt ab</translation>
    </message>
    <message>
        <location line="+6" />
        <source>&amp;Apply</source>
        <translation>&amp;Anwenden</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Gain</source>
        <translation>Verstärkung</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Gain:</source>
        <translation>Ver&amp;stärkung:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Allow &amp;clipping</source>
        <translation>Übersteuern &amp;zulassen</translation>
    </message>
    <message>
        <location line="+12" />
        <source>&amp;Peak level</source>
        <translation>&amp;Spitzenpegel</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Loudness</source>
        <translation>&amp;Lautheit</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Peak level</source>
        <translation>Spitzenpegel</translation>
    </message>
    <message>
        <location line="+1" />
        <source>each channel on its &amp;own</source>
        <translation>jeden Kanal &amp;einzeln</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Loudness target in LUFS</source>
        <translation>Lautheitsziel in LUFS</translation>
    </message>
    <message>
        <location line="+10" />
        <source>LUFS, true peak at most -1 dBTP</source>
        <translation>LUFS, True Peak höchstens -1 dBTP</translation>
    </message>
    <message>
        <location line="+18" />
        <source>&amp;Learn noise from selection</source>
        <translation>Rauschen aus Auswahl &amp;lernen</translation>
    </message>
    <message>
        <location line="+5" />
        <source>1.</source>
        <extracomment>The steps of reducing noise are numbered</extracomment>
        <translation>1.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>2.</source>
        <translation>2.</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Select what to clean, then:</source>
        <translation>Wählen Sie aus, was bereinigt werden soll, dann:</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Reduction</source>
        <translation>Minderung</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Reduction:</source>
        <translation>&amp;Minderung:</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Sensitivity</source>
        <translation>Empfindlichkeit</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Left keeps more of the sound, right removes more</source>
        <translation>Links bleibt mehr vom Klang erhalten, rechts wird mehr entfernt</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Sensitivity:</source>
        <translation>&amp;Empfindlichkeit:</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Frequency smoothing</source>
        <translation>Frequenzglättung</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Frequency s&amp;moothing:</source>
        <translation>Frequenz&amp;glättung:</translation>
    </message>
</context>
<context>
    <name>EncodeQueue</name>
    <message>
        <location filename="../app/Source/BatchConverter/BCControl/EncodeQueue.cpp" line="+225" />
        <source>no track gain: %1</source>
        <translation>kein Track-Gain: %1</translation>
    </message>
    <message>
        <location line="+3" />
        <source>ReplayGain tags not written: this format keeps no tags</source>
        <translation>ReplayGain-Tags nicht geschrieben: dieses Format speichert keine Tags</translation>
    </message>
    <message>
        <location line="+27" />
        <source>its tags could not be written</source>
        <translation>die Tags konnten nicht geschrieben werden</translation>
    </message>
    <message>
        <location line="+6" />
        <source>ReplayGain tags not written: the file did not take them</source>
        <translation>ReplayGain-Tags nicht geschrieben: die Datei hat sie nicht angenommen</translation>
    </message>
    <message>
        <location line="+3" />
        <source>the tags could not be written</source>
        <translation>die Tags konnten nicht geschrieben werden</translation>
    </message>
    <message>
        <location line="+24" />
        <source>no album gain: the album is silent</source>
        <translation>kein Album-Gain: das Album ist stumm</translation>
    </message>
    <message>
        <location line="+14" />
        <source>ReplayGain album tags not written: %1</source>
        <translation>ReplayGain-Album-Tags nicht geschrieben: %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>the file did not take them</source>
        <translation>die Datei hat sie nicht angenommen</translation>
    </message>
</context>
<context>
    <name>ExportSettingsView</name>
    <message>
        <location filename="../app/Source/Editor/View/ExportSettingsView.cpp" line="+32" />
        <source>&amp;Format:</source>
        <translation>&amp;Format:</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Sample &amp;Rate:</source>
        <translation>Abtast&amp;rate:</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Sample rate</source>
        <translation>Abtastrate</translation>
    </message>
    <message>
        <location line="+2" />
        <source>C&amp;hannels:</source>
        <translation>&amp;Kanäle:</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Bit Rate:</source>
        <translation>&amp;Bitrate:</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Bit rate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Encode segments in &amp;parallel</source>
        <translation>Segmente &amp;parallel kodieren</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Encodes several segments at once on this computer's cores</source>
        <translation>Kodiert mehrere Segmente gleichzeitig auf den Kernen dieses Computers</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Normalise loudness</source>
        <translation>Lautheit normalisieren</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Off</source>
        <comment>loudness</comment>
        <extracomment>Loudness normalisation switched off</extracomment>
        <translation>Aus</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1 LUFS</source>
        <translation>%1 LUFS</translation>
    </message>
    <message>
        <location line="+4" />
        <location line="+87" />
        <source>each segment on its own</source>
        <translation>jedes Segment einzeln</translation>
    </message>
    <message>
        <location line="-83" />
        <source>Normalise &amp;loudness to:</source>
        <translation>&amp;Lautheit normalisieren auf:</translation>
    </message>
    <message>
        <location line="+4" />
        <source>&amp;Write:</source>
        <translation>&amp;Schreiben:</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Write</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <location line="+1" />
        <source>One file per segment</source>
        <translation>Eine Datei pro Segment</translation>
    </message>
    <message>
        <location line="+1" />
        <source>One file with chapters</source>
        <translation>Eine Datei mit Kapiteln</translation>
    </message>
    <message>
        <location line="+6" />
        <source>A piece in [ ] is left out when a field in it is empty, / makes folders, fields go in braces: {track:02} pads with zeros</source>
        <translation>Ein Teil in [ ] entfällt, wenn ein Feld darin leer ist, / erzeugt Ordner, Felder stehen in geschweiften Klammern: {track:02} füllt mit Nullen auf</translation>
    </message>
    <message>
        <location line="+4" />
        <source>File names</source>
        <translation>Dateinamen</translation>
    </message>
    <message>
        <location line="+3" />
        <source>File &amp;names:</source>
        <translation>Datei&amp;namen:</translation>
    </message>
    <message>
        <location line="+64" />
        <source>the whole file</source>
        <translation>die ganze Datei</translation>
    </message>
</context>
<context>
    <name>FileManagerReveal</name>
    <message>
        <location filename="../app/Source/Control/FileManagerReveal.cpp" line="+81" />
        <source>No file manager answered. The files are in %1.</source>
        <translation>Kein Dateimanager hat geantwortet. Die Dateien liegen in %1.</translation>
    </message>
</context>
<context>
    <name>GuideWndController</name>
    <message>
        <location filename="../app/Source/WndController/GuideWndController.cpp" line="+67" />
        <source>&amp;Audio Editor</source>
        <translation>&amp;Audio-Editor</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Professional audio editing by waveform</source>
        <translation>Professionelle Audiobearbeitung an der Wellenform</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Audio &amp;Recorder</source>
        <translation>Audio-&amp;Rekorder</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Professional recorder, record all audio</source>
        <translation>Professioneller Rekorder für jede Audioquelle</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Batch Files Converter</source>
        <translation>&amp;Stapelkonverter</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Batch convert music files to all formats</source>
        <translation>Musikdateien stapelweise in alle Formate konvertieren</translation>
    </message>
    <message>
        <location line="+17" />
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Ends Tessaro</source>
        <translation>Beendet Tessaro</translation>
    </message>
</context>
<context>
    <name>HelpWndController</name>
    <message>
        <location filename="../app/Source/WndController/HelpWndController.cpp" line="+30" />
        <source>windows and drawing</source>
        <translation>Fenster und Zeichnen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>GNU LGPL version 3</source>
        <translation>GNU LGPL Version 3</translation>
    </message>
    <message>
        <location line="+1" />
        <source>decoding and encoding</source>
        <translation>Dekodieren und Kodieren</translation>
    </message>
    <message>
        <location line="+1" />
        <source>GNU LGPL version 2.1 or later; as built by Debian (with its GPL parts) GNU GPL version 2 or later</source>
        <translation>GNU LGPL Version 2.1 oder neuer; in der Debian-Fassung (mit ihren GPL-Teilen) GNU GPL Version 2 oder neuer</translation>
    </message>
    <message>
        <location line="+3" />
        <source>PulseAudio client library (libpulse)</source>
        <translation>PulseAudio-Clientbibliothek (libpulse)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>playback and recording</source>
        <translation>Wiedergabe und Aufnahme</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+4" />
        <source>GNU LGPL version 2.1 or later</source>
        <translation>GNU LGPL Version 2.1 oder neuer</translation>
    </message>
    <message>
        <location line="-3" />
        <source>reading and writing tags</source>
        <translation>Lesen und Schreiben von Tags</translation>
    </message>
    <message>
        <location line="+1" />
        <source>GNU LGPL version 2.1 or Mozilla Public License 1.1</source>
        <translation>GNU LGPL Version 2.1 oder Mozilla Public License 1.1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>the format table</source>
        <translation>die Formattabelle</translation>
    </message>
    <message>
        <location line="+2" />
        <source>measuring loudness</source>
        <translation>Lautheitsmessung</translation>
    </message>
    <message>
        <location line="+1" />
        <source>MIT licence</source>
        <translation>MIT-Lizenz</translation>
    </message>
    <message>
        <location line="+10" />
        <source>%1, %2</source>
        <extracomment>Two keys that do the same thing in opposite directions, as in "Left, Right"</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+27" />
        <source>Menus</source>
        <translation>Menüs</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Waveform pane</source>
        <translation>Wellenformbereich</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Give the waveform pane the focus (or a click)</source>
        <translation>Dem Wellenformbereich den Fokus geben (oder hineinklicken)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Play or stop</source>
        <translation>Wiedergabe oder Stopp</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Move the edit line by one step, or the chosen split mark</source>
        <translation>Bearbeitungslinie oder gewählte Trennmarke um einen Schritt verschieben</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Extend or shrink the selection from the edit line</source>
        <translation>Auswahl ab der Bearbeitungslinie erweitern oder verkleinern</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Move the edit line to the start or the end</source>
        <translation>Bearbeitungslinie an den Anfang oder das Ende setzen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Select from the edit line to the start or the end</source>
        <translation>Von der Bearbeitungslinie bis zum Anfang oder Ende auswählen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Remove the chosen split mark</source>
        <translation>Gewählte Trennmarke entfernen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Drop the choice of a split mark</source>
        <translation>Wahl der Trennmarke aufheben</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Scroll up, down</source>
        <translation>Nach oben, unten scrollen</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Zoom in, out</source>
        <translation>Vergrößern, verkleinern</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Scroll sideways</source>
        <translation>Seitwärts scrollen</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Move along the document</source>
        <translation>Im Dokument bewegen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Splits &amp; Tags panel</source>
        <translation>Bereich Trennmarken &amp; Tags</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Hide the panel and return to the waveform</source>
        <translation>Bereich ausblenden und zur Wellenform zurückkehren</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Edit the time or title chosen in the table</source>
        <translation>In der Tabelle gewählte Zeit oder gewählten Titel bearbeiten</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Remove the split mark chosen in the table</source>
        <translation>In der Tabelle gewählte Trennmarke entfernen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Dialogs</source>
        <translation>Dialoge</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Press the default button</source>
        <translation>Standardschaltfläche auslösen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cancel or close</source>
        <translation>Abbrechen oder schließen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Go to the next or previous control</source>
        <translation>Zum nächsten oder vorherigen Bedienelement wechseln</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Alt+underlined letter</source>
        <extracomment>The underlined letter of a button or label</extracomment>
        <translation>Alt+unterstrichener Buchstabe</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Press that button, or go to that field</source>
        <translation>Diese Schaltfläche auslösen oder zu diesem Feld wechseln</translation>
    </message>
    <message>
        <location line="+5" />
        <source>&lt;h3&gt;Tessaro %1&lt;/h3&gt;&lt;p&gt;An audio editor, recorder and batch converter.&lt;/p&gt;&lt;p&gt;Built with Qt %2, running on Qt %3. It uses these libraries, each under its own licence:&lt;/p&gt;&lt;ul&gt;</source>
        <translation>&lt;h3&gt;Tessaro %1&lt;/h3&gt;&lt;p&gt;Audio-Editor, Audio-Rekorder und Stapelkonverter.&lt;/p&gt;&lt;p&gt;Erstellt mit Qt %2, läuft unter Qt %3. Es verwendet diese Bibliotheken, jede unter ihrer eigenen Lizenz:&lt;/p&gt;&lt;ul&gt;</translation>
    </message>
    <message>
        <location line="+22" />
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Does</source>
        <translation>Funktion</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Keyboard shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Groups of keys, each group headed by where its keys work</source>
        <translation>Tastengruppen, jede Gruppe überschrieben mit dem Bereich, in dem ihre Tasten wirken</translation>
    </message>
    <message>
        <location line="+58" />
        <source>About Tessaro</source>
        <translation>Über Tessaro</translation>
    </message>
</context>
<context>
    <name>IndicatorView</name>
    <message>
        <location filename="../app/Source/View/IndicatorViewAccessible.cpp" line="+44" />
        <source>Input level</source>
        <translation>Eingangspegel</translation>
    </message>
    <message>
        <location line="+3" />
        <source>clipped</source>
        <translation>übersteuert</translation>
    </message>
    <message>
        <location line="+2" />
        <source>silent</source>
        <translation>stumm</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1 dB</source>
        <extracomment>A level in decibels of full scale, as a meter shows it.</extracomment>
        <translation>%1 dB</translation>
    </message>
</context>
<context>
    <name>InsertMuteWindowController</name>
    <message>
        <location filename="../app/Source/Editor/Control/InsertMuteWindowController.cpp" line="+68" />
        <source>Insert Silence</source>
        <translation>Stille einfügen</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Length of the silence to insert:</source>
        <translation>Länge der einzufügenden Stille:</translation>
    </message>
    <message>
        <location line="+5" />
        <source>&amp;Hours, minutes and seconds</source>
        <translation>&amp;Stunden, Minuten und Sekunden</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Seconds</source>
        <translation>S&amp;ekunden</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+2" />
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <location line="-1" />
        <location line="+2" />
        <source>Fraction of a second</source>
        <translation>Sekundenbruchteil</translation>
    </message>
    <message>
        <location line="+7" />
        <source>h</source>
        <extracomment>Short units after the fields: hours, minutes, seconds</extracomment>
        <translation>h</translation>
    </message>
    <message>
        <location line="+0" />
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <location line="+0" />
        <source>s</source>
        <comment>seconds</comment>
        <translation>s</translation>
    </message>
    <message>
        <location line="+19" />
        <source>&amp;Insert</source>
        <translation>Ein&amp;fügen</translation>
    </message>
</context>
<context>
    <name>LoudnessGain</name>
    <message>
        <location filename="../app/Source/BatchConverter/BCControl/LoudnessGain.cpp" line="+11" />
        <source>left as it is: %1</source>
        <translation>unverändert gelassen: %1</translation>
    </message>
    <message>
        <location line="+15" />
        <source>%1 LUFS: held back by the true-peak ceiling</source>
        <translation>%1 LUFS: durch die True-Peak-Obergrenze begrenzt</translation>
    </message>
    <message>
        <location line="+12" />
        <source>shorter than 0.4 s, too short to measure</source>
        <translation>kürzer als 0,4 s, zu kurz zum Messen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>silent, nothing to measure</source>
        <translation>stumm, nichts zu messen</translation>
    </message>
</context>
<context>
    <name>MediaData</name>
    <message>
        <location filename="../app/Source/BatchConverter/BCControl/MediaData.cpp" line="+14" />
        <source>does not exist</source>
        <translation>existiert nicht</translation>
    </message>
    <message>
        <location line="+1" />
        <source>cannot be read (no permission)</source>
        <translation>kann nicht gelesen werden (keine Berechtigung)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>is empty</source>
        <translation>ist leer</translation>
    </message>
    <message>
        <location line="+2" />
        <source>holds no audio Tessaro can read</source>
        <translation>enthält kein Audio, das Tessaro lesen kann</translation>
    </message>
</context>
<context>
    <name>MediaDataView</name>
    <message>
        <location filename="../app/Source/BatchConverter/BCView/MediaDataView.cpp" line="+89" />
        <source>%1, %2</source>
        <extracomment>a row of the list: file name, length, format</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1; failed: %2</source>
        <translation>%1; fehlgeschlagen: %2</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <location line="+51" />
        <source>Failed</source>
        <comment>a file that could not be converted</comment>
        <translation>Fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>MediaFolderScan</name>
    <message>
        <location filename="../app/Source/BatchConverter/BCControl/MediaFolderScan.cpp" line="+57" />
        <source>added 1 file</source>
        <translation>1 Datei hinzugefügt</translation>
    </message>
    <message numerus="yes">
        <location line="+0" />
        <source>added %n files</source>
        <translation>
            <numerusform>%n Datei hinzugefügt</numerusform>
            <numerusform>%n Dateien hinzugefügt</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2" />
        <source>1 without audio was left out</source>
        <translation>1 ohne Audio wurde ausgelassen</translation>
    </message>
    <message numerus="yes">
        <location line="+1" />
        <source>%n without audio were left out</source>
        <translation>
            <numerusform>%n ohne Audio wurde ausgelassen</numerusform>
            <numerusform>%n ohne Audio wurden ausgelassen</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1; %2</source>
        <extracomment>files added; files left out of a folder</extracomment>
        <translation>%1; %2</translation>
    </message>
</context>
<context>
    <name>MusicConverter</name>
    <message>
        <location filename="../app/Source/BatchConverter/BCControl/MusicConverter.cpp" line="+55" />
        <source>The output file "%1" is the source file itself</source>
        <translation>Die Ausgabedatei „%1“ ist die Quelldatei selbst</translation>
    </message>
    <message>
        <location line="+196" />
        <source>The source ended early at %1; the rest could not be read</source>
        <translation>Die Quelle endete vorzeitig bei %1; der Rest konnte nicht gelesen werden</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 ended early at %2; the rest could not be read</source>
        <translation>%1 endete vorzeitig bei %2; der Rest konnte nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>NamePattern</name>
    <message>
        <location filename="../app/Source/BatchConverter/BCControl/NamePattern.cpp" line="+60" />
        <source>bad width in {%1}</source>
        <translation>ungültige Breite in {%1}</translation>
    </message>
    <message>
        <location line="+3" />
        <source>unknown field {%1}</source>
        <translation>unbekanntes Feld {%1}</translation>
    </message>
    <message>
        <location line="+20" />
        <source>the pattern is empty</source>
        <translation>das Muster ist leer</translation>
    </message>
</context>
<context>
    <name>NamePatternField</name>
    <message>
        <location filename="../app/Source/View/NamePatternField.cpp" line="+20" />
        <source>File names</source>
        <translation>Dateinamen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>A pattern for the output names; the line below it shows the first name it gives</source>
        <translation>Ein Muster für die Ausgabenamen; die Zeile darunter zeigt den ersten Namen, den es ergibt</translation>
    </message>
    <message>
        <location line="+3" />
        <source>&amp;Insert Field</source>
        <translation>Feld einfü&amp;gen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Insert field</source>
        <translation>Feld einfügen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Inserts a tag field into the file name pattern</source>
        <translation>Fügt ein Tag-Feld in das Dateinamenmuster ein</translation>
    </message>
    <message>
        <location line="+6" />
        <source>First output name</source>
        <translation>Erster Ausgabename</translation>
    </message>
    <message>
        <location line="+83" />
        <source>Cannot be used: %1</source>
        <translation>Nicht verwendbar: %1</translation>
    </message>
</context>
<context>
    <name>NoiseReductionJob</name>
    <message>
        <location filename="../app/Source/Editor/Control/NoiseReductionJob.cpp" line="+30" />
        <source>there is nothing to clean</source>
        <translation>es gibt nichts zu bereinigen</translation>
    </message>
    <message>
        <location line="+73" />
        <source>the cleaned audio came out %1 frames long instead of %2</source>
        <translation>das bereinigte Audio ist %1 Frames lang statt %2</translation>
    </message>
    <message>
        <location line="+12" />
        <source>the cleaned audio could not be loaded</source>
        <translation>das bereinigte Audio konnte nicht geladen werden</translation>
    </message>
</context>
<context>
    <name>PlayPauseView</name>
    <message>
        <location filename="../app/Source/BatchConverter/BCView/PlayPauseView.cpp" line="+32" />
        <source>Stop preview</source>
        <translation>Vorschau stoppen</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Play preview</source>
        <translation>Vorschau abspielen</translation>
    </message>
</context>
<context>
    <name>PromptHook</name>
    <message>
        <location filename="../app/Source/WndController/PromptHook.cpp" line="+14" />
        <location line="+75" />
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+73" />
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Choose</source>
        <translation>Auswählen</translation>
    </message>
</context>
<context>
    <name>RecordCommandLine</name>
    <message>
        <location filename="../app/Source/AudioData/RecordCommandLine.cpp" line="+57" />
        <source>%1 needs a number of seconds above 0, not "%2"</source>
        <translation>%1 erwartet eine Sekundenzahl über 0, nicht "%2"</translation>
    </message>
    <message>
        <location line="+9" />
        <source>--bitrate needs 32 to 320 kbps ("192" or "192 kbps"), not "%1"</source>
        <translation>--bitrate erwartet 32 bis 320 kbps ("192" oder "192 kbps"), nicht "%1"</translation>
    </message>
    <message>
        <location line="+41" />
        <source>unknown option %1 for --record</source>
        <translation>unbekannte Option %1 für --record</translation>
    </message>
    <message>
        <location line="+1" />
        <source>--record takes no files ("%1")</source>
        <translation>--record nimmt keine Dateien an ("%1")</translation>
    </message>
    <message>
        <location line="+4" />
        <source>%1 needs a value</source>
        <translation>%1 erwartet einen Wert</translation>
    </message>
    <message>
        <location line="+18" />
        <source>--source needs mic, computer, both or app:NAME (see tessaro --list-sources), not "%1"</source>
        <translation>--source erwartet mic, computer, both oder app:NAME (siehe tessaro --list-sources), nicht "%1"</translation>
    </message>
    <message>
        <location line="+8" />
        <source>--format needs mp3, m4a or wav, not "%1"</source>
        <translation>--format erwartet mp3, m4a oder wav, nicht "%1"</translation>
    </message>
    <message>
        <location line="+6" />
        <source>--start-at needs a time as HH:MM (21:30), not "%1"</source>
        <translation>--start-at erwartet eine Uhrzeit als HH:MM (21:30), nicht "%1"</translation>
    </message>
    <message>
        <location line="+14" />
        <source>%1 needs a duration such as 90s, 45m or 1h30m, not "%2"</source>
        <translation>%1 erwartet eine Dauer wie 90s, 45m oder 1h30m, nicht "%2"</translation>
    </message>
    <message>
        <location line="+10" />
        <source>--record needs --output DIR (see tessaro --help)</source>
        <translation>--record erwartet --output DIR (siehe tessaro --help)</translation>
    </message>
    <message>
        <location line="+35" />
        <source>cannot record: %1</source>
        <translation>Aufnahme nicht möglich: %1</translation>
    </message>
    <message>
        <location line="+10" />
        <source>asked to stop (SIGTERM)</source>
        <translation>zum Beenden aufgefordert (SIGTERM)</translation>
    </message>
    <message>
        <location line="+10" />
        <source>cannot list the sources: there is no sound server</source>
        <translation>die Quellen können nicht aufgelistet werden: es gibt keinen Soundserver</translation>
    </message>
</context>
<context>
    <name>RecordTimerOptionsView</name>
    <message>
        <location filename="../app/Source/View/RecordTimerOptionsView.cpp" line="+73" />
        <source>Timer and rolling files</source>
        <translation>Timer und fortlaufende Dateien</translation>
    </message>
    <message>
        <location line="+6" />
        <source>S&amp;tart at</source>
        <translation>Start &amp;um</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Stop &amp;after</source>
        <translation>Stopp &amp;nach</translation>
    </message>
    <message>
        <location line="+2" />
        <location line="+11" />
        <source>min</source>
        <comment>minutes</comment>
        <translation>min</translation>
    </message>
    <message>
        <location line="-8" />
        <source>&amp;Stop after</source>
        <translation>&amp;Stopp nach</translation>
    </message>
    <message>
        <location line="+3" />
        <source>s of silence</source>
        <translation>s Stille</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Ne&amp;w file every</source>
        <translation>Neue Dat&amp;ei alle</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Sto&amp;p at</source>
        <translation>Sto&amp;pp bei</translation>
    </message>
    <message>
        <location line="+2" />
        <source>MB per file</source>
        <translation>MB pro Datei</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Start at a time</source>
        <translation>Zu einer Uhrzeit starten</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Start time</source>
        <translation>Startzeit</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Stop after a duration</source>
        <translation>Nach einer Dauer stoppen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Duration in minutes</source>
        <translation>Dauer in Minuten</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Stop after a silence</source>
        <translation>Nach einer Stille stoppen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Silence in seconds</source>
        <translation>Stille in Sekunden</translation>
    </message>
    <message>
        <location line="+1" />
        <source>New file every so long</source>
        <translation>Regelmäßig eine neue Datei</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Minutes per file</source>
        <translation>Minuten pro Datei</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Stop at a file size</source>
        <translation>Bei einer Dateigröße stoppen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Megabytes per file</source>
        <translation>Megabyte pro Datei</translation>
    </message>
</context>
<context>
    <name>RecordingBackView</name>
    <message>
        <location filename="../app/Source/View/RecordingBackView.cpp" line="+8" />
        <source>Recording</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The settings are locked while recording; Alt+R stops</source>
        <translation>Die Einstellungen sind während der Aufnahme gesperrt; Alt+R stoppt</translation>
    </message>
</context>
<context>
    <name>RecordingConversion</name>
    <message>
        <location filename="../app/Source/AudioData/RecordingConversion.cpp" line="+53" />
        <source>The recording could not be read</source>
        <translation>Die Aufnahme konnte nicht gelesen werden</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Nothing was written for "%1"</source>
        <translation>Für „%1“ wurde nichts geschrieben</translation>
    </message>
    <message>
        <location line="+78" />
        <source>The recording "%1" could not be read; the file holds only the other source</source>
        <translation>Die Aufnahme „%1“ konnte nicht gelesen werden; die Datei enthält nur die andere Quelle</translation>
    </message>
</context>
<context>
    <name>ResultLineView</name>
    <message>
        <location filename="../app/Source/View/ResultLineView.cpp" line="+14" />
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Show the written files</source>
        <translation>Geschriebene Dateien anzeigen</translation>
    </message>
</context>
<context>
    <name>ShowRecordTimerView</name>
    <message>
        <location filename="../app/Source/View/ShowRecordTimerView.cpp" line="+16" />
        <source>Recording time</source>
        <translation>Aufnahmezeit</translation>
    </message>
</context>
<context>
    <name>SilenceMarksWindowController</name>
    <message>
        <location filename="../app/Source/Editor/Control/SilenceMarksWindowController.cpp" line="+38" />
        <source>Add Split Marks at Silences</source>
        <translation>Trennmarken an stillen Stellen setzen</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Silence &amp;below:</source>
        <translation>Stille &amp;unter:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Shortest &amp;silence:</source>
        <translation>Kürzeste &amp;Stille:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Shortest se&amp;gment:</source>
        <translation>Kürzestes Se&amp;gment:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Silence below, in dBFS</source>
        <translation>Stille unter, in dBFS</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Shortest silence, in seconds</source>
        <translation>Kürzeste Stille, in Sekunden</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Shortest segment, in seconds</source>
        <translation>Kürzestes Segment, in Sekunden</translation>
    </message>
    <message>
        <location line="+2" />
        <source>About &amp;every</source>
        <extracomment>Followed by a number of minutes: a mark about every N minutes</extracomment>
        <translation>&amp;Etwa alle</translation>
    </message>
    <message>
        <location line="+4" />
        <source>About every, in minutes</source>
        <translation>Etwa alle, in Minuten</translation>
    </message>
    <message>
        <location line="+5" />
        <source>&amp;Add Marks</source>
        <translation>&amp;Marken setzen</translation>
    </message>
</context>
<context>
    <name>SpectrogramSettingsView</name>
    <message>
        <location filename="../app/Source/Editor/View/SpectrogramSettingsView.cpp" line="+23" />
        <source>&amp;Window size:</source>
        <translation>&amp;Fenstergröße:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Frequency scale:</source>
        <translation>Frequenz&amp;skala:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Range floor:</source>
        <translation>&amp;Untergrenze:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Gain:</source>
        <translation>&amp;Verstärkung:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>C&amp;olours:</source>
        <translation>Fa&amp;rben:</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Window size</source>
        <translation>Fenstergröße</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Frequency scale</source>
        <translation>Frequenzskala</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Range floor</source>
        <translation>Untergrenze</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Gain</source>
        <translation>Verstärkung</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Colours</source>
        <translation>Farben</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Samples per analysis window: more gives finer frequencies and coarser times</source>
        <translation>Samples pro Analysefenster: mehr ergibt feinere Frequenzen und gröbere Zeiten</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Levels below this are drawn as silence</source>
        <translation>Pegel darunter werden als Stille dargestellt</translation>
    </message>
</context>
<context>
    <name>SplitAndID3ViewController</name>
    <message>
        <location filename="../app/Source/Editor/Control/SplitAndID3ViewController.cpp" line="+41" />
        <source>Splits and tags</source>
        <translation>Trennmarken und Tags</translation>
    </message>
    <message>
        <location line="+18" />
        <source>&amp;ID3</source>
        <extracomment>The panel's two pages: the segment's tags, and the table of split marks</extracomment>
        <translation>&amp;ID3</translation>
    </message>
    <message>
        <location line="+0" />
        <source>S&amp;plits</source>
        <translation>Tre&amp;nnmarken</translation>
    </message>
    <message>
        <location line="+65" />
        <source>&amp;Title:</source>
        <translation>&amp;Titel:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>A&amp;rtist:</source>
        <translation>Inte&amp;rpret:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Al&amp;bum:</source>
        <translation>Al&amp;bum:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Co&amp;mposer:</source>
        <translation>&amp;Komponist:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Year:</source>
        <translation>&amp;Jahr:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Genre:</source>
        <translation>&amp;Genre:</translation>
    </message>
    <message>
        <location line="+6" />
        <source>of</source>
        <extracomment>Between a track or disc number and the total, as in "3 of 12"</extracomment>
        <translation>von</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Trac&amp;k:</source>
        <translation>Tr&amp;ack:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Disc:</source>
        <translation>&amp;CD:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Comme&amp;nts:</source>
        <translation>Ko&amp;mmentare:</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Artist</source>
        <translation>Interpret</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Composer</source>
        <translation>Komponist</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Track number</source>
        <translation>Tracknummer</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Number of tracks</source>
        <translation>Anzahl der Tracks</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Disc number</source>
        <translation>CD-Nummer</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Number of discs</source>
        <translation>Anzahl der CDs</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Comments</source>
        <translation>Kommentare</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Cover picture</source>
        <translation>Coverbild</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Drop a picture here to make it the cover</source>
        <translation>Ziehen Sie ein Bild hierher, um es als Cover zu verwenden</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Choo&amp;se…</source>
        <translation>Aus&amp;wählen…</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Choose cover</source>
        <translation>Cover auswählen</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Cover:</source>
        <translation>Cover:</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Split marks</source>
        <translation>Trennmarken</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Each mark's time and title; F2 edits, Delete removes the selected mark</source>
        <translation>Zeit und Titel jeder Marke; F2 bearbeitet, Entf entfernt die ausgewählte Marke</translation>
    </message>
    <message>
        <location line="+125" />
        <source>Segment %1 of %2 · %3 – %4</source>
        <translation>Segment %1 von %2 · %3 – %4</translation>
    </message>
    <message>
        <location line="+59" />
        <source>Choose Cover</source>
        <translation>Cover auswählen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Images (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp);;All Files (*)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>SplitMarkInforManager</name>
    <message>
        <location filename="../app/Source/Editor/Control/SplitMarkInforManager.cpp" line="+117" />
        <location line="+38" />
        <source>Mark%1</source>
        <translation>Marke%1</translation>
    </message>
</context>
<context>
    <name>SplitTableModel</name>
    <message>
        <location filename="../app/Source/Editor/Control/SplitTableModel.cpp" line="+58" />
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Title</source>
        <translation>Titel</translation>
    </message>
</context>
<context>
    <name>StatusLineLabel</name>
    <message>
        <location filename="../app/Source/View/StatusLineLabel.cpp" line="+9" />
        <source>Status</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>SuggestionView</name>
    <message>
        <location filename="../app/Source/BatchConverter/BCView/SuggestionView.cpp" line="+30" />
        <source>Drop audio or video files here
or press Add Files</source>
        <translation>Audio- oder Videodateien hierher ziehen
oder „Dateien hinzufügen“ drücken</translation>
    </message>
</context>
<context>
    <name>ToolControl</name>
    <message>
        <source>Not enough space in </source>
        <translation type="vanished">Not enough space in </translation>
    </message>
    <message>
        <location filename="../app/Source/Control/ToolControl.cpp" line="+230" />
        <source>No space left on device</source>
        <translation>Kein Speicherplatz mehr auf dem Gerät</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Could not write '%1' in %2: %3</source>
        <translation>„%1“ konnte nicht in %2 geschrieben werden: %3</translation>
    </message>
    <message>
        <location line="+2" />
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>UnattendedRecording</name>
    <message>
        <location filename="../app/Source/AudioData/UnattendedRecording.cpp" line="+61" />
        <source>Starts at %1 (in %2)</source>
        <translation>Beginnt um %1 (in %2)</translation>
    </message>
    <message>
        <location line="+14" />
        <source>the microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <location line="+2" />
        <source>the computer's audio</source>
        <translation>Computer-Audio</translation>
    </message>
    <message>
        <location line="+2" />
        <source>the microphone and the computer's audio</source>
        <translation>Mikrofon und Computer-Audio</translation>
    </message>
    <message>
        <location line="+3" />
        <source>the microphone and %1</source>
        <translation>Mikrofon und %1</translation>
    </message>
    <message>
        <location line="+10" />
        <location line="+68" />
        <source>cannot write into the folder %1</source>
        <translation>in den Ordner %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <location line="-55" />
        <source>waiting until %1 to record %2</source>
        <translation>warte bis %1, dann Aufnahme: %2</translation>
    </message>
    <message>
        <location line="+15" />
        <source>the timed recording was cancelled</source>
        <translation>die zeitgesteuerte Aufnahme wurde abgebrochen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The timed recording was cancelled</source>
        <translation>Die zeitgesteuerte Aufnahme wurde abgebrochen</translation>
    </message>
    <message>
        <location line="+13" />
        <source>no application called "%1" is playing (see tessaro --list-sources)</source>
        <translation>keine Anwendung namens "%1" spielt gerade etwas ab (siehe tessaro --list-sources)</translation>
    </message>
    <message>
        <location line="+3" />
        <location line="+56" />
        <source>there is no sound server to record from</source>
        <translation>es gibt keinen Soundserver, von dem aufgenommen werden kann</translation>
    </message>
    <message>
        <location line="-20" />
        <source>recording %1 into %2 (%3)</source>
        <translation>Aufnahme: %1 nach %2 (%3)</translation>
    </message>
    <message>
        <location line="+2" />
        <location line="+185" />
        <location line="+59" />
        <source>Recording %1</source>
        <translation>Aufnahme: %1</translation>
    </message>
    <message>
        <location line="-227" />
        <source>%1 delivers no sound</source>
        <translation>kein Ton: %1</translation>
    </message>
    <message>
        <location line="+50" />
        <source>nothing was recorded since %1, so no file was made</source>
        <translation>seit %1 wurde nichts aufgenommen, daher wurde keine Datei angelegt</translation>
    </message>
    <message>
        <location line="+21" />
        <source>file closed after %1: %2</source>
        <translation>Datei nach %1 geschlossen: %2</translation>
    </message>
    <message>
        <location line="+21" />
        <source>the recording is kept as %1</source>
        <translation>die Aufnahme bleibt als %1 erhalten</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Stopped: %1</source>
        <translation>Gestoppt: %1</translation>
    </message>
    <message>
        <location line="+23" />
        <source>the timed recording could not start: %1</source>
        <translation>die zeitgesteuerte Aufnahme konnte nicht beginnen: %1</translation>
    </message>
    <message>
        <location line="+20" />
        <source>waiting for %1</source>
        <translation>warte auf %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Waiting for %1…</source>
        <translation>Warte auf %1…</translation>
    </message>
    <message>
        <location line="+3" />
        <source>the sound server is gone; reconnecting</source>
        <translation>der Soundserver ist nicht mehr erreichbar; Verbindung wird wiederhergestellt</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Reconnecting to the sound server…</source>
        <translation>Verbindung zum Soundserver wird wiederhergestellt…</translation>
    </message>
    <message>
        <location line="+6" />
        <source>%1 plays again after %2 s; the file goes on</source>
        <translation>%1 spielt nach %2 s wieder; die Datei wird fortgesetzt</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 plays again; the file goes on</source>
        <translation>%1 spielt wieder; die Datei wird fortgesetzt</translation>
    </message>
    <message>
        <location line="+2" />
        <source>reconnected after %1 s; the file goes on without the gap</source>
        <translation>nach %1 s wieder verbunden; die Datei wird ohne die Lücke fortgesetzt</translation>
    </message>
    <message>
        <location line="+1" />
        <source>reconnected; the file goes on without the gap</source>
        <translation>wieder verbunden; die Datei wird ohne die Lücke fortgesetzt</translation>
    </message>
    <message>
        <location line="+10" />
        <source>the microphone is now %1</source>
        <translation>das Mikrofon ist jetzt %1</translation>
    </message>
    <message>
        <location line="+10" />
        <source>the recording could not be written on</source>
        <translation>die Aufnahme konnte nicht weitergeschrieben werden</translation>
    </message>
    <message>
        <location line="+15" />
        <source>%1 s of silence</source>
        <translation>%1 s Stille</translation>
    </message>
    <message>
        <location line="+6" />
        <source>paused after %1 s of silence; the next file starts with the sound</source>
        <translation>nach %1 s Stille angehalten; die nächste Datei beginnt, sobald wieder Ton kommt</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Waiting for sound</source>
        <translation>Warte auf Ton</translation>
    </message>
    <message>
        <location line="+7" />
        <source>the next file could not start: %1</source>
        <translation>die nächste Datei konnte nicht begonnen werden: %1</translation>
    </message>
    <message>
        <location line="+9" />
        <source>sound again: a new file starts</source>
        <translation>wieder Ton: eine neue Datei beginnt</translation>
    </message>
    <message>
        <location line="+7" />
        <source>no new file could be made in %1</source>
        <translation>in %1 konnte keine neue Datei angelegt werden</translation>
    </message>
    <message>
        <location line="+11" />
        <source>the file reached %1 MB</source>
        <translation>die Datei hat %1 MB erreicht</translation>
    </message>
    <message>
        <location line="+23" />
        <source>the log %1 could not be written: %2</source>
        <translation>das Protokoll %1 konnte nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>WaittingAudioConvertWndController</name>
    <message>
        <location filename="../app/Source/WndController/WaittingAudioConvertWndController.cpp" line="+25" />
        <source>Exporting</source>
        <translation>Export</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Reducing Noise</source>
        <translation>Rauschminderung</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Measuring</source>
        <translation>Messung</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Converting</source>
        <translation>Konvertierung</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Exporting audio, please wait...</source>
        <translation>Audio wird exportiert, bitte warten...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Reducing noise, please wait...</source>
        <translation>Rauschen wird reduziert, bitte warten...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Measuring the selection, please wait...</source>
        <translation>Auswahl wird gemessen, bitte warten...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Converting audio, please wait...</source>
        <translation>Audio wird konvertiert, bitte warten...</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Stopping...</source>
        <translation>Wird gestoppt...</translation>
    </message>
</context>
<context>
    <name>WavMarkers</name>
    <message>
        <location filename="../app/Source/AudioData/WavMarkers.cpp" line="+39" />
        <location line="+35" />
        <source>its markers could not be written: %1</source>
        <translation>die Marker konnten nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <location line="-33" />
        <location line="+28" />
        <source>it is past 4 GiB, where WAV keeps no markers</source>
        <translation>die Datei ist größer als 4 GiB, ab dort speichert WAV keine Marker</translation>
    </message>
    <message>
        <location line="-25" />
        <source>its markers could not be written: it is not a WAV file</source>
        <translation>die Marker konnten nicht geschrieben werden: es ist keine WAV-Datei</translation>
    </message>
</context>
<context>
    <name>Workspace</name>
    <message>
        <location filename="../app/Source/Control/Workspace.cpp" line="+117" />
        <source>cannot create %1</source>
        <translation>%1 kann nicht erstellt werden</translation>
    </message>
    <message>
        <location line="+7" />
        <source>%1 is neither empty nor a workspace</source>
        <translation>%1 ist weder leer noch ein Arbeitsbereich</translation>
    </message>
    <message>
        <location line="+5" />
        <source>%1 is in use by a running process</source>
        <translation>%1 wird von einem laufenden Prozess verwendet</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../app/main.cpp" line="+33" />
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
</context>
</TS>
