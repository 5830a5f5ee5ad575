<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AppDelegate</name>
    <message numerus="yes">
        <location filename="../app/AppDelegate.cpp" line="+98" />
        <source>Recover %n document from the last run?</source>
        <translation>
            <numerusform>Récupérer %n document de la dernière exécution ?</numerusform>
            <numerusform>Récupérer %n documents de la dernière exécution ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1" />
        <source>Recover %n documents from the last run?</source>
        <translation>
            <numerusform>Récupérer %n document de la dernière exécution ?</numerusform>
            <numerusform>Récupérer %n documents de la dernière exécution ?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2" />
        <source>Tessaro ended without closing them. Discarded documents are gone.</source>
        <translation>Tessaro s’est arrêté sans les fermer. Les documents abandonnés seront définitivement perdus.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Recover</source>
        <translation>&amp;Récupérer</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&amp;Discard</source>
        <translation>&amp;Abandonner</translation>
    </message>
    <message numerus="yes">
        <location line="+24" />
        <source>%n of the documents could not be recovered.</source>
        <translation>
            <numerusform>%n des documents n’a pas pu être récupéré.</numerusform>
            <numerusform>%n des documents n’ont pas pu être récupérés.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1" />
        <source>Kept for a later try in %1.</source>
        <translation>Conservés dans %1 pour une nouvelle tentative.</translation>
    </message>
    <message>
        <location line="+219" />
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Save Session...</source>
        <translation>&amp;Enregistrer la session...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Open Sess&amp;ion...</source>
        <translation>Ouvrir une sess&amp;ion...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Export...</source>
        <translation>E&amp;xporter...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Close Window</source>
        <translation>&amp;Fermer la fenêtre</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Return to Origin</source>
        <translation>&amp;Revenir au début</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Fade &amp;In</source>
        <translation>Fondu &amp;entrant</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Fade &amp;Out</source>
        <translation>Fondu &amp;sortant</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Silence Selection</source>
        <translation>Rendre la sélection &amp;muette</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Insert Si&amp;lence...</source>
        <translation>&amp;Insérer un silence...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Add S&amp;plit Mark</source>
        <translation>Ajouter un marqueur de &amp;découpe</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Next Split Mark</source>
        <translation>Marqueur de découpe suiva&amp;nt</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Pre&amp;vious Split Mark</source>
        <translation>Marqueur de découpe &amp;précédent</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Delete Split Mark</source>
        <translation>Supprimer &amp;le marqueur de découpe</translation>
    </message>
    <message>
        <location line="+3" />
        <source>&amp;Left Channel</source>
        <extracomment>The channel an edit acts on.</extracomment>
        <translation>&amp;Canal gauche</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Right Channel</source>
        <translation>Canal &amp;droit</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Both Channels</source>
        <translation>&amp;Les deux canaux</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Amplify...</source>
        <translation>&amp;Amplifier...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Normalise...</source>
        <translation>&amp;Normaliser...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Reduce Noi&amp;se...</source>
        <translation>Réduire le &amp;bruit...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Repeat Last Effect</source>
        <translation>&amp;Répéter le dernier effet</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Add Split &amp;Marks at Silences…</source>
        <translation>Ajouter des &amp;marqueurs de découpe aux silences…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Start Re&amp;cording</source>
        <translation>Démarrer l’enre&amp;gistrement</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Stop Recordin&amp;g</source>
        <translation>&amp;Arrêter l’enregistrement</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Splits &amp;&amp; &amp;Tags</source>
        <translation>Découpes &amp;&amp; é&amp;tiquettes</translation>
    </message>
    <message>
        <location line="+20" />
        <source>&amp;Quit Tessaro</source>
        <translation>&amp;Quitter Tessaro</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Audio Editor Help &amp;Video</source>
        <translation>&amp;Vidéo d’aide de l’Éditeur audio</translation>
    </message>
    <message>
        <location line="+5" />
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Raccourcis clavier</translation>
    </message>
    <message>
        <location line="+4" />
        <source>&amp;About Tessaro</source>
        <translation>À &amp;propos de Tessaro</translation>
    </message>
    <message>
        <location line="+16" />
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="+11" />
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <location line="+14" />
        <source>&amp;Audio</source>
        <translation>A&amp;udio</translation>
    </message>
    <message>
        <location line="+8" />
        <source>C&amp;hannels</source>
        <translation>&amp;Canaux</translation>
    </message>
    <message>
        <location line="+10" />
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Effe&amp;ct</source>
        <translation>&amp;Effet</translation>
    </message>
</context>
<context>
    <name>ApplicationLook</name>
    <message>
        <location filename="../app/ApplicationLook.cpp" line="+51" />
        <source>TESSARO_THEME=%1 is not light, dark, high-contrast or system; following the desktop</source>
        <translation>TESSARO_THEME=%1 n’est pas light, dark, high-contrast ou system ; l’apparence du bureau est utilisée</translation>
    </message>
</context>
<context>
    <name>AudioConvertManager</name>
    <message>
        <location filename="../app/Source/AudioData/AudioConvertManager.cpp" line="+118" />
        <source>Unknown export format %1</source>
        <translation>Format d’exportation inconnu : %1</translation>
    </message>
    <message>
        <location line="+73" />
        <source>%1 was written without its tags: the tags could not be written</source>
        <translation>%1 a été écrit sans ses étiquettes : les étiquettes n’ont pas pu être écrites</translation>
    </message>
    <message>
        <location line="+53" />
        <source>Chapter %1</source>
        <translation>Chapitre %1</translation>
    </message>
</context>
<context>
    <name>AudioConvertWindowController</name>
    <message>
        <location filename="../app/Source/BatchConverter/Controller/AudioConvertWindowController.cpp" line="+36" />
        <source>Batch Files Converter</source>
        <translation>Convertisseur de fichiers par lots</translation>
    </message>
    <message>
        <location line="+123" />
        <location line="+2" />
        <source>Large rows</source>
        <translation>Grandes lignes</translation>
    </message>
    <message>
        <location line="-1" />
        <location line="+2" />
        <source>Small rows</source>
        <translation>Petites lignes</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Shows each file's picture large</source>
        <translation>Affiche l’image de chaque fichier en grand</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Shows more files, each on one line</source>
        <translation>Affiche plus de fichiers, chacun sur une ligne</translation>
    </message>
    <message>
        <location line="+101" />
        <source>The program is converting, please stop the audio converting!</source>
        <translation>Une conversion est en cours, veuillez arrêter la conversion audio !</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Warning:</source>
        <translation>Attention :</translation>
    </message>
</context>
<context>
    <name>AudioDataItem</name>
    <message>
        <location filename="../app/Source/AudioData/AudioDataItem.cpp" line="+142" />
        <source>Cannot write "%1"</source>
        <translation>Impossible d’écrire « %1 »</translation>
    </message>
</context>
<context>
    <name>AudioEditView</name>
    <message>
        <location filename="../app/Source/Editor/View/AudioEditView.cpp" line="+49" />
        <source>Waveform</source>
        <translation>Forme d’onde</translation>
    </message>
    <message>
        <location line="+384" />
        <source>Open a file with Ctrl+O or drop audio files here</source>
        <translation>Ouvrez un fichier avec Ctrl+O ou déposez des fichiers audio ici</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Left and Right move the edit line, Home and End go to the ends, with Shift they select. Ctrl+Left and Ctrl+Right choose a split mark, which the arrows then move.</source>
        <translation>Les flèches Gauche et Droite déplacent le curseur d’édition, Origine et Fin vont aux extrémités ; avec Maj, elles sélectionnent. Ctrl+Gauche et Ctrl+Droite choisissent un marqueur de découpe, que les flèches déplacent ensuite.</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Edit line %1</source>
        <translation>Curseur d’édition %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>no selection</source>
        <translation>aucune sélection</translation>
    </message>
    <message>
        <location line="+2" />
        <source>left channel</source>
        <translation>canal gauche</translation>
    </message>
    <message>
        <location line="+1" />
        <source>right channel</source>
        <translation>canal droit</translation>
    </message>
    <message>
        <location line="+1" />
        <source>both channels</source>
        <translation>les deux canaux</translation>
    </message>
    <message>
        <location line="+2" />
        <source>selection %1 to %2, %3</source>
        <extracomment>%1 and %2 are times, %3 is "left channel", "right channel" or "both channels".</extracomment>
        <translation>sélection de %1 à %2, %3</translation>
    </message>
    <message>
        <location line="+6" />
        <source>%1; %2</source>
        <extracomment>The waveform's state: the edit line, then the selection.</extracomment>
        <translation>%1 ; %2</translation>
    </message>
    <message>
        <location line="+2" />
        <source>segment %1 of %2</source>
        <translation>segment %1 sur %2</translation>
    </message>
    <message>
        <location line="+2" />
        <source>segment %1 of %2, '%3'</source>
        <extracomment>%3 is the segment's title.</extracomment>
        <translation>segment %1 sur %2, « %3 »</translation>
    </message>
    <message>
        <location line="+5" />
        <source>%1; %2; %3</source>
        <extracomment>The waveform's state: the edit line, the selection, then the segment.</extracomment>
        <translation>%1 ; %2 ; %3</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Recording, %1</source>
        <translation>Enregistrement, %1</translation>
    </message>
</context>
<context>
    <name>AudioEditViewController</name>
    <message>
        <location filename="../app/Source/Editor/Control/AudioEditViewController.cpp" line="+94" />
        <source>Time ruler</source>
        <translation>Règle temporelle</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Left channel waveform</source>
        <translation>Forme d’onde du canal gauche</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Right channel waveform</source>
        <translation>Forme d’onde du canal droit</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Left channel spectrogram</source>
        <translation>Spectrogramme du canal gauche</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Right channel spectrogram</source>
        <translation>Spectrogramme du canal droit</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Frequency ruler</source>
        <translation>Règle des fréquences</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Waveform area</source>
        <translation>Zone de forme d’onde</translation>
    </message>
    <message>
        <location line="+31" />
        <source>Overview</source>
        <translation>Vue d’ensemble</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The whole document; the frame marks the part in view. Drag the frame to scroll.</source>
        <translation>Le document entier ; le cadre indique la partie affichée. Faites glisser le cadre pour faire défiler.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Overview time ruler</source>
        <translation>Règle temporelle de la vue d’ensemble</translation>
    </message>
    <message>
        <location line="+94" />
        <source>%1  %2 Hz  %3 dB</source>
        <extracomment>The spectrogram under the pointer: time, frequency, level.</extracomment>
        <translation>%1  %2 Hz  %3 dB</translation>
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
        <translation>Exporter</translation>
    </message>
    <message>
        <location line="-181" />
        <source>Export the document as one file with chapters:</source>
        <translation>Exporter le document en un seul fichier avec chapitres :</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Export the document, one file per segment:</source>
        <translation>Exporter le document, un fichier par segment :</translation>
    </message>
    <message>
        <location line="+7" />
        <source>&amp;Choose Folder…</source>
        <translation>Choisir un &amp;dossier…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Asks for the folder to export to</source>
        <translation>Demande le dossier vers lequel exporter</translation>
    </message>
    <message>
        <location line="+81" />
        <source>The export needs %1 in %2; %3 free.</source>
        <translation>L’exportation nécessite %1 dans %2 ; %3 disponibles.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Nothing was exported. The whole document is rendered there first; free some space and export again.</source>
        <translation>Rien n’a été exporté. Le document entier y est d’abord rendu ; libérez de l’espace et exportez de nouveau.</translation>
    </message>
    <message numerus="yes">
        <location line="+62" />
        <source>Exported %n file to %1</source>
        <translation>
            <numerusform>%n fichier exporté vers %1</numerusform>
            <numerusform>%n fichiers exportés vers %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1" />
        <source>Exported %n files to %1</source>
        <translation>
            <numerusform>%n fichier exporté vers %1</numerusform>
            <numerusform>%n fichiers exportés vers %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4" />
        <source>Export stopped: no file was kept</source>
        <translation>Exportation arrêtée : aucun fichier n’a été conservé</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Nothing was exported</source>
        <translation>Rien n’a été exporté</translation>
    </message>
    <message>
        <location line="+7" />
        <source>No file was written.</source>
        <translation>Aucun fichier n’a été écrit.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>These files were written and stay in %1:
%2</source>
        <translation>Ces fichiers ont été écrits et restent dans %1 :
%2</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Not every file is at the loudness target:</source>
        <translation>Certains fichiers n’atteignent pas la sonie cible :</translation>
    </message>
</context>
<context>
    <name>AudioRecordControl</name>
    <message>
        <location filename="../app/Source/AudioData/AudioRecordControl.h" line="+63" />
        <location line="+2" />
        <source>No input device</source>
        <translation>Aucun périphérique d’entrée</translation>
    </message>
</context>
<context>
    <name>AudioRecordWndController</name>
    <message>
        <location filename="../app/Source/WndController/AudioRecordWndController.cpp" line="+79" />
        <source>Audio Recorder</source>
        <translation>Enregistreur audio</translation>
    </message>
    <message>
        <location line="+99" />
        <source>Record from</source>
        <translation>Enregistrer depuis</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Microphone</source>
        <translation>&amp;Microphone</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Microphone input</source>
        <translation>Entrée du microphone</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Microphone level</source>
        <translation>Niveau du microphone</translation>
    </message>
    <message>
        <location line="+3" />
        <source>&amp;Computer audio</source>
        <translation>Son de l’&amp;ordinateur</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Computer audio to record</source>
        <translation>Son de l’ordinateur à enregistrer</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Everything it plays</source>
        <translation>Tout ce qu’il joue</translation>
    </message>
    <message>
        <location line="+0" />
        <source>An application…</source>
        <translation>Une application…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Application</source>
        <translation>Application</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The application whose sound alone is recorded</source>
        <translation>L’application dont seul le son est enregistré</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Computer audio level</source>
        <translation>Niveau du son de l’ordinateur</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Also &amp;keep each source</source>
        <translation>Conserver aussi &amp;chaque source</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Saves the microphone and the computer audio as files of their own beside the mix</source>
        <translation>Enregistre le microphone et le son de l’ordinateur dans des fichiers distincts, à côté du mixage</translation>
    </message>
    <message>
        <location line="+5" />
        <source>A&amp;uto split after</source>
        <translation>&amp;Découper automatiquement après</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Silence before a split, in milliseconds</source>
        <translation>Silence avant une découpe, en millisecondes</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Starts a new file after a silence; only when recording the computer audio alone</source>
        <translation>Commence un nouveau fichier après un silence ; uniquement quand seul le son de l’ordinateur est enregistré</translation>
    </message>
    <message>
        <location line="+4" />
        <source>of silence</source>
        <translation>de silence</translation>
    </message>
    <message>
        <location line="+34" />
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Save to:</source>
        <translation>Enregistrer dans :</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Ch&amp;oose…</source>
        <translation>C&amp;hoisir…</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Choose the save folder</source>
        <translation>Choisir le dossier d’enregistrement</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Ope&amp;n</source>
        <translation>O&amp;uvrir</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Open the save folder</source>
        <translation>Ouvrir le dossier d’enregistrement</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Format:</source>
        <translation>Format :</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Bit rate:</source>
        <translation>Dé&amp;bit :</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Samp&amp;le rate:</source>
        <translation>Fré&amp;quence :</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Drop recordings under</source>
        <translation>&amp;Ignorer sous</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Shortest recording kept, in seconds</source>
        <translation>Durée minimale d’un enregistrement conservé, en secondes</translation>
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
        <translation>Montrer dans l&amp;e dossier</translation>
    </message>
    <message>
        <location line="+89" />
        <source>Stop Record</source>
        <translation>Arrêter l’enregistrement</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Start Record</source>
        <translation>Démarrer l’enregistrement</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Stop recording</source>
        <translation>Arrêter l’enregistrement</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Start recording</source>
        <translation>Démarrer l’enregistrement</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Alt+R</source>
        <translation>Alt+R</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Ready to record</source>
        <translation>Prêt à enregistrer</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Waiting for audio…</source>
        <translation>En attente d’audio…</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Recording…</source>
        <translation>Enregistrement…</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Please choose an audio source</source>
        <translation>Veuillez choisir une source audio</translation>
    </message>
    <message>
        <location line="+36" />
        <source>%1. Stop it with the record button before closing the window.</source>
        <translation>%1. Arrêtez-le avec le bouton d’enregistrement avant de fermer la fenêtre.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Warning:</source>
        <translation>Attention :</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The program is recording, please stop the audio recording!</source>
        <translation>Un enregistrement est en cours, veuillez arrêter l’enregistrement audio !</translation>
    </message>
    <message>
        <location filename="../app/Source/WndController/AudioRecordWndControllerRecording.cpp" line="+60" />
        <source>Please type a name for the recording.</source>
        <translation>Veuillez saisir un nom pour l’enregistrement.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The name "%1" cannot be used: a file name may not contain "/" or be "." or "..", so the file always goes to the save folder.</source>
        <translation>Le nom « %1 » ne peut pas être utilisé : un nom de fichier ne peut pas contenir « / » ni être « . » ou « .. », afin que le fichier aille toujours dans le dossier d’enregistrement.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>The name contains an invalid character.</source>
        <translation>Le nom contient un caractère non valide.</translation>
    </message>
    <message>
        <location line="+15" />
        <source>stopped with the record button</source>
        <translation>arrêté avec le bouton d’enregistrement</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Invalid file name</source>
        <translation>Nom de fichier non valide</translation>
    </message>
    <message>
        <location line="+96" />
        <location filename="../app/Source/WndController/AudioRecordWndControllerUnattended.cpp" line="+81" />
        <source>Could not start recording: neither the save folder %1 nor %2 can be written</source>
        <translation>Impossible de démarrer l’enregistrement : ni le dossier d’enregistrement %1 ni %2 ne sont accessibles en écriture</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Could not start recording: the chosen source does not deliver audio</source>
        <translation>Impossible de démarrer l’enregistrement : la source choisie ne fournit pas d’audio</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Recording… The save folder cannot be written; the recording goes to %1</source>
        <translation>Enregistrement… Impossible d’écrire dans le dossier d’enregistrement ; l’enregistrement va dans %1</translation>
    </message>
    <message>
        <location line="+23" />
        <source>Waiting for %1…</source>
        <translation>En attente de %1…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The sound server is gone; reconnecting…</source>
        <translation>Le serveur de son a disparu ; reconnexion…</translation>
    </message>
    <message>
        <location line="+27" />
        <source>the recording could not be written</source>
        <translation>l’enregistrement n’a pas pu être écrit</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Recording stopped: %1. What was recorded until then is saved.</source>
        <translation>Enregistrement arrêté : %1. Ce qui a été enregistré jusque-là a été sauvegardé.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Recording stopped: %1.</source>
        <translation>Enregistrement arrêté : %1.</translation>
    </message>
    <message>
        <location line="+84" />
        <source>Could not save the recording: %1.</source>
        <translation>Impossible de sauvegarder l’enregistrement : %1.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Could not save the recording: %1. The recording is kept as %2</source>
        <translation>Impossible de sauvegarder l’enregistrement : %1. L’enregistrement est conservé sous %2</translation>
    </message>
    <message>
        <location line="+10" />
        <location filename="../app/Source/WndController/AudioRecordWndControllerUnattended.cpp" line="+33" />
        <source>Saved %1 in %2</source>
        <translation>Enregistré : %1 dans %2</translation>
    </message>
    <message numerus="yes">
        <location line="+1" />
        <source>Saved %n file(s) in %1</source>
        <translation>
            <numerusform>%n fichier enregistré dans %1</numerusform>
            <numerusform>%n fichiers enregistrés dans %1</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../app/Source/WndController/AudioRecordWndControllerSources.cpp" line="+72" />
        <source>Add-on required to record the system audio.</source>
        <translation>Module complémentaire requis pour enregistrer le son du système.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>VonkelAudioDevice is easy to use, it simply accept system audio data, allowing any audio application to send and receive audio with no other support needed. VonkelAudioDevice is free, and runs on Mac Intel computers. This driver will only be used by the app.</source>
        <translation>VonkelAudioDevice est simple d’emploi : il reçoit simplement le son du système, ce qui permet à toute application audio d’envoyer et de recevoir du son sans aucun autre support nécessaire. VonkelAudioDevice est gratuit et fonctionne sur les ordinateurs Mac Intel. Ce pilote ne sera utilisé que par l’application.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>&amp;Install</source>
        <translation>&amp;Installer</translation>
    </message>
    <message>
        <location line="+0" />
        <location filename="../app/Source/WndController/AudioRecordWndControllerUnattended.cpp" line="+23" />
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../app/Source/WndController/AudioRecordWndControllerUnattended.cpp" line="-97" />
        <source>%1 (not playing)</source>
        <translation>%1 (pas en lecture)</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Nothing is playing</source>
        <translation>Rien n’est en lecture</translation>
    </message>
    <message>
        <location line="+29" />
        <source>Choose an application that is playing</source>
        <translation>Choisissez une application en cours de lecture</translation>
    </message>
    <message>
        <location line="+53" />
        <source>Could not start recording: %1</source>
        <translation>Impossible de démarrer l’enregistrement : %1</translation>
    </message>
</context>
<context>
    <name>BCConvertViewController</name>
    <message>
        <location filename="../app/Source/BatchConverter/Controller/BCConvertViewController.cpp" line="+102" />
        <source>O&amp;utput Folder</source>
        <translation>D&amp;ossier de sortie</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Output folder</source>
        <translation>Dossier de sortie</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Chan&amp;ge...</source>
        <translation>Chan&amp;ger...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Choose the folder the converted files go to</source>
        <translation>Choisir le dossier où vont les fichiers convertis</translation>
    </message>
    <message>
        <location line="+1" />
        <source>O&amp;pen</source>
        <translation>O&amp;uvrir</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Show the output folder in the file manager</source>
        <translation>Afficher le dossier de sortie dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Open output folder</source>
        <translation>Ouvrir le dossier de sortie</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Show &amp;the output files when done</source>
        <translation>Affiche&amp;r les fichiers de sortie à la fin</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Con&amp;vert files in parallel</source>
        <translation>Convertir les fichiers en &amp;parallèle</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Converts as many files at once as the computer has cores</source>
        <translation>Convertit autant de fichiers à la fois que l’ordinateur a de cœurs</translation>
    </message>
    <message>
        <location line="+11" />
        <source>&amp;Convert</source>
        <translation>Con&amp;vertir</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Converts every file in the list to the chosen format</source>
        <translation>Convertit tous les fichiers de la liste au format choisi</translation>
    </message>
    <message>
        <location line="+44" />
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cancel the conversion</source>
        <translation>Annuler la conversion</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Stop converting (Escape)</source>
        <translation>Arrêter la conversion (Échap)</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Converting</source>
        <translation>Conversion</translation>
    </message>
    <message>
        <location line="+93" />
        <source>Fi&amp;le Names</source>
        <translation>No&amp;ms de fichiers</translation>
    </message>
    <message>
        <location line="+7" />
        <source>each output named after its source</source>
        <translation>chaque sortie porte le nom de sa source</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Fields in braces, {track:02} pads with zeros, / makes folders,
a piece in [ ] is left out when a field in it is empty</source>
        <extracomment>Keep the field names in braces as they are.</extracomment>
        <translation>Champs entre accolades, {track:02} complète avec des zéros, / crée des dossiers,
une partie entre [ ] est omise quand un de ses champs est vide</translation>
    </message>
    <message>
        <location line="+14" />
        <source>&amp;Keep the folder structure</source>
        <translation>Conserver &amp;l’arborescence des dossiers</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Each output goes into the folder its source had below the folder added</source>
        <translation>Chaque sortie va dans le dossier qu’avait sa source sous le dossier ajouté</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Keep the source's &amp;modification time</source>
        <translation>Conserver la da&amp;te de modification de la source</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cop&amp;y folder covers</source>
        <translation>Cop&amp;ier les pochettes des dossiers</translation>
    </message>
    <message>
        <location line="+2" />
        <source>A cover.jpg, folder.jpg or front.jpg beside the sources is copied beside the outputs</source>
        <translation>Un cover.jpg, folder.jpg ou front.jpg placé à côté des sources est copié à côté des sorties</translation>
    </message>
    <message>
        <location line="+143" />
        <source>%1 converted, %2 failed (stopped)</source>
        <translation>Convertis : %1, en échec : %2 (interrompu)</translation>
    </message>
    <message>
        <location line="+0" />
        <source>%1 converted, %2 failed</source>
        <translation>Convertis : %1, en échec : %2</translation>
    </message>
    <message>
        <location line="+5" />
        <source>%1 · in %2</source>
        <extracomment>the batch's summary, then the folder the files went to</extracomment>
        <translation>%1 · dans %2</translation>
    </message>
    <message>
        <location line="+30" />
        <source>%1 of 1 file</source>
        <translation>%1 sur 1 fichier</translation>
    </message>
    <message numerus="yes">
        <location line="+1" />
        <source>%1 of %Ln files</source>
        <translation>
            <numerusform>%1 sur %Ln fichier</numerusform>
            <numerusform>%1 sur %Ln fichiers</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12" />
        <source>Converting %1</source>
        <extracomment>%1 is one to three dots, animated while a batch runs</extracomment>
        <translation>Conversion en cours%1</translation>
    </message>
    <message>
        <location line="+24" />
        <source>Output Folder</source>
        <translation>Dossier de sortie</translation>
    </message>
</context>
<context>
    <name>BCFormatViewController</name>
    <message>
        <location filename="../app/Source/BatchConverter/Controller/BCFormatViewController.cpp" line="+45" />
        <source>Others</source>
        <translation>Autres</translation>
    </message>
    <message>
        <location line="+24" />
        <source>&amp;Output Format</source>
        <translation>&amp;Format de sortie</translation>
    </message>
    <message>
        <location line="+15" />
        <source>More formats</source>
        <translation>Plus de formats</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Output format; the arrow keys choose another</source>
        <translation>Format de sortie ; les touches fléchées en choisissent un autre</translation>
    </message>
    <message>
        <location line="+23" />
        <source>&amp;Sample rate:</source>
        <translation>Fré&amp;quence d’échantillonnage :</translation>
    </message>
    <message>
        <location line="+1" />
        <source>C&amp;hannels:</source>
        <translation>&amp;Canaux :</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Bit rate:</source>
        <translation>Dé&amp;bit :</translation>
    </message>
    <message>
        <location line="+14" />
        <source>&amp;Normalise loudness to:</source>
        <translation>&amp;Normaliser la sonie à :</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Normalise loudness to</source>
        <translation>Normaliser la sonie à</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Each file is measured and written at this loudness, its true peak kept at or below -1 dBTP</source>
        <translation>Chaque fichier est mesuré puis écrit à cette sonie, sa crête vraie maintenue à -1 dBTP ou moins</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Off</source>
        <comment>loudness normalisation</comment>
        <translation>Désactivé</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1 LUFS</source>
        <translation>%1 LUFS</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Write ReplayGain tags</source>
        <translation>Écrire les étiquettes Repla&amp;yGain</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Leaves the audio as it is and writes ReplayGain 2.0 tags; excludes normalising</source>
        <translation>Laisse l’audio tel quel et écrit des étiquettes ReplayGain 2.0 ; exclut la normalisation</translation>
    </message>
    <message>
        <location line="+1" />
        <source>as on&amp;e album</source>
        <translation>comme un s&amp;eul album</translation>
    </message>
    <message>
        <location line="+1" />
        <source>ReplayGain as one album</source>
        <translation>ReplayGain comme un seul album</translation>
    </message>
</context>
<context>
    <name>BCSourceTableView</name>
    <message>
        <location filename="../app/Source/BatchConverter/BCView/BCSourceTableView.cpp" line="+42" />
        <source>Source files</source>
        <translation>Fichiers sources</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Up and Down choose a file, Space plays its preview, Delete removes the selected files</source>
        <translation>Haut et Bas choisissent un fichier, Espace lance sa pré-écoute, Suppr retire les fichiers sélectionnés</translation>
    </message>
</context>
<context>
    <name>BCSourceViewController</name>
    <message>
        <location filename="../app/Source/BatchConverter/Controller/BCSourceViewController.cpp" line="+60" />
        <source>Source Files</source>
        <translation>Fichiers sources</translation>
    </message>
    <message>
        <location line="+26" />
        <source>&amp;Add Files...</source>
        <translation>&amp;Ajouter des fichiers...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Add audio or video files to the list (Ctrl+O)</source>
        <translation>Ajouter des fichiers audio ou vidéo à la liste (Ctrl+O)</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Add &amp;Folder...</source>
        <translation>Ajouter un &amp;dossier...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Add every file with audio in a folder and its subfolders</source>
        <translation>Ajouter tous les fichiers contenant de l’audio d’un dossier et de ses sous-dossiers</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remove the selected files from the list (Delete)</source>
        <translation>Retirer de la liste les fichiers sélectionnés (Suppr)</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Number of files</source>
        <translation>Nombre de fichiers</translation>
    </message>
    <message>
        <location line="+76" />
        <source>1 item</source>
        <translation>1 élément</translation>
    </message>
    <message numerus="yes">
        <location line="+0" />
        <source>%Ln items</source>
        <translation>
            <numerusform>%Ln élément</numerusform>
            <numerusform>%Ln éléments</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11" />
        <source>Add Files</source>
        <translation>Ajouter des fichiers</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Add Folder</source>
        <translation>Ajouter un dossier</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Importing</source>
        <translation>Importation</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Importing files...</source>
        <translation>Importation des fichiers...</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Import progress</source>
        <translation>Progression de l’importation</translation>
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
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="+19" />
        <source>%1 holds no file with audio</source>
        <translation>%1 ne contient aucun fichier audio</translation>
    </message>
    <message>
        <location line="+48" />
        <source>1 file was not added</source>
        <translation>1 fichier n’a pas été ajouté</translation>
    </message>
    <message numerus="yes">
        <location line="+0" />
        <source>%Ln files were not added</source>
        <translation>
            <numerusform>%Ln fichier n’a pas été ajouté</numerusform>
            <numerusform>%Ln fichiers n’ont pas été ajoutés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5" />
        <source>and %Ln more</source>
        <translation>
            <numerusform>et %Ln autre</numerusform>
            <numerusform>et %Ln autres</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BatchCommandLine</name>
    <message>
        <location filename="../app/Source/BatchConverter/BCControl/BatchCommandLine.cpp" line="+94" />
        <source>--loudness and --replaygain exclude each other</source>
        <translation>--loudness et --replaygain s’excluent mutuellement</translation>
    </message>
    <message>
        <location line="+10" />
        <source>--loudness needs a target from -40 to -5 LUFS, not "%1"</source>
        <translation>--loudness attend une cible de -40 à -5 LUFS, et non « %1 »</translation>
    </message>
    <message>
        <location line="+12" />
        <source>--replaygain needs track or album, not "%1"</source>
        <translation>--replaygain attend track ou album, et non « %1 »</translation>
    </message>
    <message>
        <location line="+51" />
        <source>unknown option %1</source>
        <translation>option %1 inconnue</translation>
    </message>
    <message>
        <location line="+4" />
        <source>%1 needs a value</source>
        <translation>%1 attend une valeur</translation>
    </message>
    <message>
        <location line="+8" />
        <source>--jobs needs a number of 1 or more</source>
        <translation>--jobs attend un nombre supérieur ou égal à 1</translation>
    </message>
    <message>
        <location line="+8" />
        <source>bad --name: %1</source>
        <translation>--name incorrect : %1</translation>
    </message>
    <message>
        <location line="+9" />
        <source>--convert needs --format, --output and at least one file (see tessaro --help)</source>
        <translation>--convert exige --format, --output et au moins un fichier (voir tessaro --help)</translation>
    </message>
    <message>
        <location line="+17" />
        <source>%1 "%2" is not offered for this format; choose one of: %3</source>
        <translation>%1 « %2 » n’est pas proposé pour ce format ; choisissez parmi : %3</translation>
    </message>
    <message>
        <location line="+25" />
        <source>%1 holds no file with audio</source>
        <translation>%1 ne contient aucun fichier audio</translation>
    </message>
    <message>
        <location line="+27" />
        <source>converting: %1% (%2 of %3 files done)</source>
        <translation>conversion : %1 % (%2 fichiers sur %3 terminés)</translation>
    </message>
    <message>
        <location line="+122" />
        <source>Usage:</source>
        <extracomment>The start of the help. Every help text: keep the option names (--convert), the words in capitals that stand for values (FILE, DIR) and the fields in braces as they are, and keep each line within 80 columns.</extracomment>
        <translation>Utilisation :</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Without options, the desktop application starts; each FILE opens in an Audio Editor
window of its own.
</source>
        <translation>Sans option, l’application de bureau démarre ; chaque FICHIER s’ouvre dans sa propre
fenêtre d’éditeur audio.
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
        <translation>--convert convertit chaque FILE vers un même format dans DIR, comme le
Convertisseur de fichiers par lots, sans fenêtre (aucun affichage requis) ; un
FOLDER fournit chaque fichier contenant de l’audio qui s’y trouve, par ordre de
nom (fichiers et dossiers cachés exclus), et un fichier CUE (.cue) un fichier
par piste, nommé "NN - TITLE" sauf si --name en décide autrement, et étiqueté
d’après sa piste :
</translation>
    </message>
    <message>
        <location line="+7" />
        <source>a short name (mp3, m4a, flac, alac, ...; any case) or a full
name, as --list-formats shows them</source>
        <translation>un nom court (mp3, m4a, flac, alac, ... ; toute casse)
ou un nom complet, tels que --list-formats les affiche</translation>
    </message>
    <message>
        <location line="+3" />
        <source>a sample rate as the converter shows it ("44100 Hz")</source>
        <translation>une fréquence d’échantillonnage telle que le convertisseur
l’affiche ("44100 Hz")</translation>
    </message>
    <message>
        <location line="+2" />
        <source>a channel choice as shown ("Stereo")</source>
        <translation>un choix de canaux tel qu’affiché ("Stereo")</translation>
    </message>
    <message>
        <location line="+2" />
        <source>a bit rate as shown ("192 kbps")
each defaults to the format's own default</source>
        <translation>un débit tel qu’affiché ("192 kbps")
chacun prend par défaut la valeur propre au format</translation>
    </message>
    <message>
        <location line="+3" />
        <source>files converted at once (default: the number of cores)</source>
        <translation>fichiers convertis à la fois (défaut : nombre de cœurs)</translation>
    </message>
    <message>
        <location line="+2" />
        <source>normalise each file to this integrated loudness, from -40 to -5
(-23 broadcast, -16 podcasts, -14 music streaming): each file is
measured first, then written with one gain that keeps its true
peak at or below -1 dBTP (quieter than asked when that ceiling
wins; no compression, no limiter)</source>
        <translation>normalise chaque fichier à cette sonie intégrée, de -40
à -5 (-23 diffusion, -16 podcasts, -14 streaming
musical) : chaque fichier est d’abord mesuré, puis écrit
avec un gain unique qui maintient sa crête vraie à -1 dBTP
ou moins (plus faible que demandé quand ce plafond
l’emporte ; ni compression, ni limiteur)</translation>
    </message>
    <message>
        <location line="+6" />
        <source>leave the audio as it is and write ReplayGain 2.0 tags (reference
-18 LUFS) into each output; album adds the gain of all the files
as one album. Excludes --loudness</source>
        <translation>laisse l’audio tel quel et écrit des étiquettes ReplayGain
2.0 (référence -18 LUFS) dans chaque sortie ; album ajoute
le gain de l’ensemble des fichiers pris comme un seul
album. Exclut --loudness</translation>
    </message>
    <message>
        <location line="+4" />
        <source>the folder for the outputs; made when missing</source>
        <translation>le dossier des sorties ; créé s’il n’existe pas</translation>
    </message>
    <message>
        <location line="+2" />
        <source>name the outputs from tags, folders with /: {title} {artist}
{album} {albumartist} {composer} {genre} {year} {track}
{tracktotal} {disc} {disctotal} {comment} {filename} {folder}
{format}; {track:02} pads with zeros, [ ] drops its piece when a
field in it is empty: "{artist}/[{album}/]{track:02} {title}"</source>
        <translation>nomme les sorties d’après les étiquettes, dossiers avec
/ : {title} {artist} {album} {albumartist} {composer}
{genre} {year} {track} {tracktotal} {disc} {disctotal}
{comment} {filename} {folder} {format} ; {track:02}
complète avec des zéros, [ ] omet sa partie quand un de
ses champs est vide :
"{artist}/[{album}/]{track:02} {title}"</translation>
    </message>
    <message>
        <location line="+6" />
        <source>each output goes into the folder its source had below the FOLDER
it came from (files named one by one go to the top of DIR)</source>
        <translation>chaque sortie va dans le dossier qu’avait sa source sous
le FOLDER d’origine (les fichiers donnés un à un vont à la
racine de DIR)</translation>
    </message>
    <message>
        <location line="+3" />
        <source>each output takes its source's modification time</source>
        <translation>chaque sortie prend la date de modification de sa source</translation>
    </message>
    <message>
        <location line="+2" />
        <source>a cover.jpg, folder.jpg or front.jpg beside the sources is copied
beside their outputs</source>
        <translation>un cover.jpg, folder.jpg ou front.jpg à côté des sources
est copié à côté de leurs sorties</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Existing files are never overwritten: song.mp3 taken, the output becomes song_1.mp3.
Each written path is printed on standard output; progress goes to standard error when
it is a terminal. Files that cannot be read are skipped with a message; a file that
stops decoding part way is written as far as it decodes, with a message, and fails.
</source>
        <translation>Les fichiers existants ne sont jamais écrasés : si song.mp3 existe, la sortie
devient song_1.mp3. Chaque chemin écrit est affiché sur la sortie standard ; la
progression va sur l’erreur standard si c’est un terminal. Les fichiers
illisibles sont ignorés avec un message ; un fichier dont le décodage
s’interrompt est écrit jusqu’où il se décode, avec un message, et compte comme
un échec.
</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Exit status: 0 every file written whole; 1 some file skipped, failed, ended early or
without the ReplayGain tags asked for; 2 bad arguments.
</source>
        <translation>Code de sortie : 0 tous les fichiers écrits en entier ; 1 un fichier ignoré, en
échec, interrompu ou sans les étiquettes ReplayGain demandées ; 2 arguments
incorrects.
</translation>
    </message>
    <message>
        <location line="+3" />
        <source>--record records into DIR without a window, like the Audio Recorder, until Ctrl+C,
SIGTERM or a stop rule; each file's path is printed when the file is complete:
</source>
        <translation>--record enregistre dans DIR sans fenêtre, comme l’Enregistreur audio, jusqu’à
Ctrl+C, SIGTERM ou une règle d’arrêt ; le chemin de chaque fichier est affiché
quand le fichier est complet :
</translation>
    </message>
    <message>
        <location line="+4" />
        <source>mic (default), computer, both, or app:NAME for one
application's sound alone, as --list-sources names them</source>
        <translation>mic (par défaut), computer, both, ou app:NAME pour le seul
son d’une application, tels que --list-sources les nomme</translation>
    </message>
    <message>
        <location line="+3" />
        <source>mp3 (default), m4a or wav; --bitrate 192 (kbps, the default)</source>
        <translation>mp3 (par défaut), m4a ou wav ; --bitrate 192 (kbps, par
défaut)</translation>
    </message>
    <message>
        <location line="+2" />
        <source>waits for that time, today or tomorrow</source>
        <translation>attend cette heure, aujourd’hui ou demain</translation>
    </message>
    <message>
        <location line="+2" />
        <source>stops after 90s, 45m, 1h30m, ...</source>
        <translation>s’arrête après 90s, 45m, 1h30m, ...</translation>
    </message>
    <message>
        <location line="+2" />
        <source>a new file every so long, named with its start time</source>
        <translation>un nouveau fichier à chaque DURATION écoulée,
nommé d’après son heure de début</translation>
    </message>
    <message>
        <location line="+2" />
        <source>a new file when sound comes back after that silence</source>
        <translation>un nouveau fichier quand le son revient après ce
silence</translation>
    </message>
    <message>
        <location line="+4" />
        <source>stop rules</source>
        <translation>règles d’arrêt</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The log "%1" in DIR keeps what happened. Exit status: 0
recorded; 1 could not record, or a file could not be written whole; 2 bad arguments.
</source>
        <translation>Le journal "%1" dans DIR garde trace des événements.
Code de sortie : 0 enregistré ; 1 enregistrement impossible, ou fichier non
écrit en entier ; 2 arguments incorrects.
</translation>
    </message>
    <message>
        <location line="+7" />
        <source>the sources --record takes, one a line: its --source name, a tab, and
what it is; playing applications as app:NAME</source>
        <translation>les sources acceptées par --record, une par ligne : son nom pour
--source, une tabulation et sa description ; les applications en
lecture sous la forme app:NAME</translation>
    </message>
    <message>
        <location line="+4" />
        <source>one line per format: short name, full name, default sample rate,
channels and bit rate</source>
        <translation>une ligne par format : nom court, nom complet, fréquence
d’échantillonnage par défaut, canaux et débit</translation>
    </message>
    <message>
        <location line="+3" />
        <source>prints the version</source>
        <translation>affiche la version</translation>
    </message>
    <message>
        <location line="+2" />
        <source>only errors on standard error</source>
        <translation>seulement les erreurs sur l’erreur standard</translation>
    </message>
    <message>
        <location line="+2" />
        <source>also FFmpeg's own messages</source>
        <translation>aussi les messages propres à FFmpeg</translation>
    </message>
    <message>
        <location line="+2" />
        <source>ends the options: every word after it is a file</source>
        <translation>termine les options : chaque mot qui suit est un fichier</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Formats:</source>
        <translation>Formats :</translation>
    </message>
    <message>
        <location line="+12" />
        <source>unknown format "%1" (see tessaro --list-formats)</source>
        <translation>format « %1 » inconnu (voir tessaro --list-formats)</translation>
    </message>
    <message>
        <location line="+14" />
        <source>cannot make the folder %1</source>
        <translation>impossible de créer le dossier %1</translation>
    </message>
    <message>
        <location line="+34" />
        <source>skipping %1: cannot be read or holds no audio</source>
        <translation>%1 ignoré : illisible ou sans audio</translation>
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
        <translation>%1 n’a pas été converti : %2</translation>
    </message>
</context>
<context>
    <name>BatchConvertOperation</name>
    <message>
        <location filename="../app/Source/BatchConverter/BCControl/BatchConvertOperation.cpp" line="+65" />
        <source>could not give %1 the date of %2: %3</source>
        <translation>impossible de donner à %1 la date de %2 : %3</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Cannot use %1: %2 cannot be read or holds no audio</source>
        <translation>Impossible d’utiliser %1 : %2 est illisible ou ne contient pas d’audio</translation>
    </message>
    <message>
        <location line="+142" />
        <source>the cover could not be written</source>
        <translation>la pochette n’a pas pu être écrite</translation>
    </message>
    <message>
        <location line="+40" />
        <source>could not copy %1 to %2: %3</source>
        <translation>impossible de copier %1 vers %2 : %3</translation>
    </message>
    <message>
        <location line="+35" />
        <source>"%1" cannot be opened or holds no audio</source>
        <translation>« %1 » ne peut pas être ouvert ou ne contient pas d’audio</translation>
    </message>
</context>
<context>
    <name>ClosingQuestions</name>
    <message>
        <location filename="../app/Source/WndController/ClosingQuestions.cpp" line="+5" />
        <source>Stop exporting?</source>
        <translation>Arrêter l’exportation ?</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The files this export has written so far are deleted.</source>
        <translation>Les fichiers déjà écrits par cette exportation seront supprimés.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 are exporting; the files they have written so far are deleted.</source>
        <translation>Exportations en cours : %1 ; les fichiers déjà écrits seront supprimés.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Stop Exporting</source>
        <translation>Arrêter l’exportation</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Keep Exporting</source>
        <translation>Poursuivre l’exportation</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Discard the changes in %1?</source>
        <translation>Abandonner les modifications de %1 ?</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Save them as a session to go on with them later.</source>
        <translation>Enregistrez-les dans une session pour les reprendre plus tard.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Save them as sessions to go on with them later.</source>
        <translation>Enregistrez-les dans des sessions pour les reprendre plus tard.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+6" />
        <source>%1 and %2</source>
        <extracomment>A list of window names: "%1" is all but the last, joined by ", ".</extracomment>
        <translation>%1 et %2</translation>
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
        <translation>Progression de la conversion</translation>
    </message>
    <message>
        <location line="+19" />
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>CueSheet</name>
    <message>
        <location filename="../app/Source/AudioData/CueSheet.cpp" line="+117" />
        <source>line %1 is not part of a cue sheet</source>
        <translation>la ligne %1 ne fait pas partie d’un fichier CUE</translation>
    </message>
    <message>
        <location line="+3" />
        <location line="+165" />
        <source>it is not a cue sheet</source>
        <translation>ce n’est pas un fichier CUE</translation>
    </message>
    <message>
        <location line="-138" />
        <source>line %1 names no file</source>
        <translation>la ligne %1 ne nomme aucun fichier</translation>
    </message>
    <message>
        <location line="+7" />
        <source>line %1 is not a TRACK nn TYPE</source>
        <translation>la ligne %1 n’est pas de la forme TRACK nn TYPE</translation>
    </message>
    <message>
        <location line="+10" />
        <source>line %1 is not an INDEX nn mm:ss:ff of a track</source>
        <translation>la ligne %1 n’est pas de la forme INDEX nn mm:ss:ff d’une piste</translation>
    </message>
    <message>
        <location line="+5" />
        <source>track %1 has an impossible time %2</source>
        <translation>la piste %1 a un temps impossible : %2</translation>
    </message>
    <message>
        <location line="+67" />
        <location line="+6" />
        <source>Cannot use %1: %2</source>
        <extracomment>%1 is a file or "the cue sheet in FILE", %2 the reason, e.g. "it is empty".</extracomment>
        <translation>Impossible d’utiliser %1 : %2</translation>
    </message>
    <message>
        <location line="+3" />
        <source>it does not exist</source>
        <translation>il n’existe pas</translation>
    </message>
    <message>
        <location line="+1" />
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <location line="+3" />
        <location line="+4" />
        <source>it cannot be read (%1)</source>
        <translation>il est illisible (%1)</translation>
    </message>
    <message>
        <location line="-3" />
        <location line="+27" />
        <source>it is too large for a cue sheet</source>
        <translation>il est trop volumineux pour un fichier CUE</translation>
    </message>
    <message>
        <location line="-19" />
        <source>%1 does not exist</source>
        <translation>%1 n’existe pas</translation>
    </message>
    <message>
        <location line="+6" />
        <source>%1 is not a regular file</source>
        <translation>%1 n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <location line="+17" />
        <source>it is empty</source>
        <translation>il est vide</translation>
    </message>
    <message>
        <location line="+4" />
        <source>it names no tracks</source>
        <translation>il ne nomme aucune piste</translation>
    </message>
    <message>
        <location line="+13" />
        <source>track %1 is not audio</source>
        <translation>la piste %1 n’est pas audio</translation>
    </message>
    <message>
        <location line="+1" />
        <source>track %1 names no audio file</source>
        <translation>la piste %1 ne nomme aucun fichier audio</translation>
    </message>
    <message>
        <location line="+1" />
        <source>track %1 has no INDEX 01</source>
        <translation>la piste %1 n’a pas d’INDEX 01</translation>
    </message>
    <message>
        <location line="+3" />
        <source>track %1's INDEX 00 comes after its INDEX 01</source>
        <translation>l’INDEX 00 de la piste %1 vient après son INDEX 01</translation>
    </message>
    <message>
        <location line="+18" />
        <source>track %1 does not start after track %2</source>
        <translation>la piste %1 ne commence pas après la piste %2</translation>
    </message>
    <message>
        <location line="+11" />
        <location line="+44" />
        <source>the cue sheet in %1</source>
        <translation>le fichier CUE de %1</translation>
    </message>
    <message>
        <location line="-40" />
        <source>it names several files</source>
        <translation>il nomme plusieurs fichiers</translation>
    </message>
    <message>
        <location line="+76" />
        <source>the chapters of %1</source>
        <translation>les chapitres de %1</translation>
    </message>
    <message>
        <location filename="../app/Source/AudioData/CueSheet.h" line="+79" />
        <source>track %1 starts after the end of %2</source>
        <translation>la piste %1 commence après la fin de %2</translation>
    </message>
</context>
<context>
    <name>EditEffect</name>
    <message>
        <location filename="../app/Source/Editor/Model/EditEffect.h" line="+44" />
        <source>Amplify</source>
        <translation>Amplifier</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Normalise to a peak level</source>
        <translation>Normaliser à un niveau de crête</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Normalise loudness</source>
        <translation>Normaliser la sonie</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Reduce Noise</source>
        <translation>Réduire le bruit</translation>
    </message>
</context>
<context>
    <name>EditSession</name>
    <message>
        <location filename="../app/Source/Editor/Model/EditSession.cpp" line="+105" />
        <source>"%1" is missing</source>
        <translation>« %1 » est manquant</translation>
    </message>
    <message>
        <location line="+6" />
        <source>"%1" is not a map</source>
        <translation>« %1 » n’est pas un dictionnaire</translation>
    </message>
    <message>
        <location line="+8" />
        <source>"%1" is not a list</source>
        <translation>« %1 » n’est pas une liste</translation>
    </message>
    <message>
        <location line="+2" />
        <source>"%1" is too long</source>
        <translation>« %1 » est trop long</translation>
    </message>
    <message>
        <location line="+6" />
        <source>"%1" is not text</source>
        <translation>« %1 » n’est pas du texte</translation>
    </message>
    <message>
        <location line="+9" />
        <source>"%1" is not a valid number</source>
        <translation>« %1 » n’est pas un nombre valide</translation>
    </message>
    <message>
        <location line="+7" />
        <source>"%1" is not a valid time</source>
        <translation>« %1 » n’est pas un temps valide</translation>
    </message>
    <message>
        <location line="+9" />
        <source>the tag "%1" is not text</source>
        <translation>l’étiquette « %1 » n’est pas du texte</translation>
    </message>
    <message>
        <location line="+7" />
        <source>a cover picture is damaged</source>
        <translation>une image de pochette est endommagée</translation>
    </message>
    <message>
        <location line="+6" />
        <source>a source is not a map</source>
        <translation>une source n’est pas un dictionnaire</translation>
    </message>
    <message>
        <location line="+6" />
        <source>a source path is not absolute</source>
        <translation>le chemin d’une source n’est pas absolu</translation>
    </message>
    <message>
        <location line="+4" />
        <source>a source's hash is damaged</source>
        <translation>l’empreinte d’une source est endommagée</translation>
    </message>
    <message>
        <location line="+11" />
        <location line="+3" />
        <source>a source's channel files are damaged</source>
        <translation>les fichiers de canaux d’une source sont endommagés</translation>
    </message>
    <message>
        <location line="+11" />
        <source>an edit list is damaged</source>
        <translation>une liste de modifications est endommagée</translation>
    </message>
    <message>
        <location line="+6" />
        <source>a channel is not a map</source>
        <translation>un canal n’est pas un dictionnaire</translation>
    </message>
    <message>
        <location line="+7" />
        <source>an edit names audio the session does not list</source>
        <translation>une modification désigne un audio que la session ne répertorie pas</translation>
    </message>
    <message>
        <location line="+6" />
        <source>a channel's gains do not cover its audio</source>
        <translation>les gains d’un canal ne couvrent pas son audio</translation>
    </message>
    <message>
        <location line="+4" />
        <source>a split mark is not a map</source>
        <translation>un marqueur de découpe n’est pas un dictionnaire</translation>
    </message>
    <message>
        <location line="+9" />
        <source>it is too large</source>
        <translation>il est trop volumineux</translation>
    </message>
    <message>
        <location line="+3" />
        <source>it is not a Tessaro session</source>
        <translation>ce n’est pas une session Tessaro</translation>
    </message>
    <message>
        <location line="+6" />
        <source>it was saved by a newer Tessaro (format %1)</source>
        <translation>il a été enregistré par une version plus récente de Tessaro (format %1)</translation>
    </message>
    <message>
        <location line="+8" />
        <source>a source is listed twice</source>
        <translation>une source est répertoriée deux fois</translation>
    </message>
    <message>
        <location line="+5" />
        <source>it does not hold two channels</source>
        <translation>il ne contient pas deux canaux</translation>
    </message>
    <message>
        <location line="+17" />
        <source>the zoom is not valid</source>
        <translation>le zoom n’est pas valide</translation>
    </message>
</context>
<context>
    <name>EditSessionFile</name>
    <message>
        <location filename="../app/Source/AudioData/EditSessionFile.cpp" line="+48" />
        <source>Could not create the folder '%1'</source>
        <translation>Impossible de créer le dossier « %1 »</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Could not read '%1': %2</source>
        <translation>Impossible de lire « %1 » : %2</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Could not copy '%1' into '%2': %3</source>
        <translation>Impossible de copier « %1 » dans « %2 » : %3</translation>
    </message>
    <message>
        <location line="+57" />
        <source>The audio file '%1' can no longer be read</source>
        <translation>Le fichier audio « %1 » n’est plus lisible</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Could not read back '%1'</source>
        <translation>Impossible de relire « %1 »</translation>
    </message>
    <message>
        <location line="+18" />
        <location line="+15" />
        <source>Could not write '%1': %2</source>
        <translation>Impossible d’écrire « %1 » : %2</translation>
    </message>
    <message>
        <location line="+7" />
        <source>it cannot be read</source>
        <translation>il est illisible</translation>
    </message>
    <message>
        <location line="+4" />
        <source>it is too large to be a session</source>
        <translation>il est trop volumineux pour être une session</translation>
    </message>
    <message>
        <location line="+5" />
        <source>it cannot be read: %1</source>
        <translation>il est illisible : %1</translation>
    </message>
    <message>
        <location line="+6" />
        <source>it is damaged or not a Tessaro session (%1)</source>
        <translation>il est endommagé ou n’est pas une session Tessaro (%1)</translation>
    </message>
</context>
<context>
    <name>EditSessionSources</name>
    <message>
        <location filename="../app/Source/AudioData/EditSessionSources.cpp" line="+22" />
        <source>the audio file '%1' is missing</source>
        <translation>le fichier audio « %1 » est introuvable</translation>
    </message>
    <message>
        <location line="+1" />
        <source>the audio file '%1' has changed since the session was saved</source>
        <translation>le fichier audio « %1 » a changé depuis l’enregistrement de la session</translation>
    </message>
    <message>
        <location line="+14" />
        <source>'%1' is not the audio file '%2' the session was saved with</source>
        <translation>« %1 » n’est pas le fichier audio « %2 » avec lequel la session a été enregistrée</translation>
    </message>
    <message>
        <location line="+42" />
        <source>the audio file '%1' could not be decoded</source>
        <translation>le fichier audio « %1 » n’a pas pu être décodé</translation>
    </message>
    <message>
        <location line="+21" />
        <source>an edit reaches %1 s into the audio file '%2', which is only %3 s long</source>
        <translation>une modification atteint %1 s dans le fichier audio « %2 », qui ne dure que %3 s</translation>
    </message>
</context>
<context>
    <name>EditWindowController</name>
    <message>
        <location filename="../app/Source/Editor/Control/EditWindowController.cpp" line="+52" />
        <source>Audio Edit Window</source>
        <translation>Fenêtre d’édition audio</translation>
    </message>
    <message>
        <location line="+126" />
        <source>Audio Edit Window %1</source>
        <translation>Fenêtre d’édition audio %1</translation>
    </message>
    <message>
        <location line="+35" />
        <source>If you want to close window, please stop recording first</source>
        <translation>Pour fermer la fenêtre, arrêtez d’abord l’enregistrement</translation>
    </message>
    <message>
        <location line="+108" />
        <source>No sound server could be reached: nothing can be heard or recorded.</source>
        <translation>Aucun serveur de son n’a pu être joint : rien ne peut être écouté ni enregistré.</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <location line="+29" />
        <source>Left channel</source>
        <translation>Canal gauche</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Right channel</source>
        <translation>Canal droit</translation>
    </message>
    <message>
        <location filename="../app/Source/Editor/Control/EditWindowControllerEditing.cpp" line="+124" />
        <source>The copied audio cannot be pasted here</source>
        <translation>L’audio copié ne peut pas être collé ici</translation>
    </message>
    <message>
        <location line="+1" />
        <source>It was copied in another Tessaro window whose audio this one cannot read. Open the file here instead.</source>
        <translation>Il a été copié dans une autre fenêtre Tessaro dont cette fenêtre ne peut pas lire l’audio. Ouvrez plutôt le fichier ici.</translation>
    </message>
    <message>
        <location filename="../app/Source/Editor/Control/EditWindowControllerEffects.cpp" line="+44" />
        <source>Repeat last effect: %1</source>
        <translation>Répéter le dernier effet : %1</translation>
    </message>
    <message>
        <location line="+3" />
        <source>%1: %2</source>
        <extracomment>An effect's name, then a note on how it was applied</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Amplify</source>
        <translation>Amplifier</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Normalise</source>
        <translation>Normaliser</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Noise</source>
        <translation>Bruit</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Repeat</source>
        <translation>Répéter</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Amplify...</source>
        <translation>Amplifier...</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Normalise...</source>
        <translation>Normaliser...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Reduce Noise...</source>
        <translation>Réduire le bruit...</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Repeat Last Effect</source>
        <translation>Répéter le dernier effet</translation>
    </message>
    <message>
        <location filename="../app/Source/Editor/Control/EditWindowControllerExport.cpp" line="+25" />
        <source>Export…</source>
        <translation>Exporter…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Export the document, one file per segment</source>
        <translation>Exporter le document, un fichier par segment</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <location filename="../app/Source/Editor/Control/EditWindowControllerLayout.cpp" line="+151" />
        <location line="+263" />
        <source>Start Record</source>
        <translation>Démarrer l’enregistrement</translation>
    </message>
    <message>
        <location line="-251" />
        <source>Recording input</source>
        <translation>Entrée d’enregistrement</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Recording volume</source>
        <translation>Volume d’enregistrement</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Input level</source>
        <translation>Niveau d’entrée</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Previous Split</source>
        <translation>Marqueur précédent</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+196" />
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <location line="-184" />
        <source>Next Split</source>
        <translation>Marqueur suivant</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Loop</source>
        <translation>&amp;Boucle</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Loop Play</source>
        <translation>Lecture en boucle</translation>
    </message>
    <message>
        <location line="+30" />
        <source>Fade In</source>
        <translation>Fondu entrant</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Fade Out</source>
        <translation>Fondu sortant</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Split</source>
        <comment>button</comment>
        <extracomment>A button: adds a split mark at the edit line</extracomment>
        <translation>Découper</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Add Split Mark</source>
        <translation>Ajouter un marqueur de découpe</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Splits &amp;&amp; Tags</source>
        <translation>Découpes &amp;&amp; étiquettes</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Splits and Tags</source>
        <translation>Découpes et étiquettes</translation>
    </message>
    <message>
        <location line="+22" />
        <source>Opening file</source>
        <translation>Ouverture du fichier</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Edit line time</source>
        <translation>Position du curseur d’édition</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <location line="+96" />
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Stop Record</source>
        <translation>Arrêter l’enregistrement</translation>
    </message>
    <message>
        <location filename="../app/Source/Editor/Control/EditWindowControllerSilences.cpp" line="+24" />
        <source>No silence below %1 dBFS lasts %2 s or more between two sounds.</source>
        <translation>Aucun silence sous %1 dBFS ne dure %2 s ou plus entre deux sons.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Each silence found would leave a segment shorter than %1 s, or has a split mark already.</source>
        <translation>Chaque silence trouvé laisserait un segment de moins de %1 s, ou porte déjà un marqueur de découpe.</translation>
    </message>
    <message numerus="yes">
        <location line="+53" />
        <source>Added %n split mark</source>
        <translation>
            <numerusform>%n marqueur de découpe ajouté</numerusform>
            <numerusform>%n marqueurs de découpe ajoutés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1" />
        <source>Added %n split marks</source>
        <translation>
            <numerusform>%n marqueur de découpe ajouté</numerusform>
            <numerusform>%n marqueurs de découpe ajoutés</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1" />
        <source>No split marks were added</source>
        <translation>Aucun marqueur de découpe n’a été ajouté</translation>
    </message>
</context>
<context>
    <name>EditWindowEffects</name>
    <message>
        <location filename="../app/Source/Editor/Control/EditWindowEffects.cpp" line="+82" />
        <location filename="../app/Source/Editor/Control/EditWindowEffectsNoise.cpp" line="+205" />
        <source>cancelled, the document is as it was</source>
        <translation>annulé, le document est inchangé</translation>
    </message>
    <message>
        <location line="+64" />
        <source>noise is being reduced</source>
        <translation>la réduction du bruit est en cours</translation>
    </message>
    <message>
        <location line="+1" />
        <source>the selection is being measured</source>
        <translation>la sélection est en cours de mesure</translation>
    </message>
    <message>
        <location line="+2" />
        <source>the document is playing, recording or exporting</source>
        <translation>le document est en cours de lecture, d’enregistrement ou d’exportation</translation>
    </message>
    <message>
        <location line="+1" />
        <source>the document is empty</source>
        <translation>le document est vide</translation>
    </message>
    <message>
        <location line="+8" />
        <source>no effect has been applied yet</source>
        <translation>aucun effet n’a encore été appliqué</translation>
    </message>
    <message>
        <location filename="../app/Source/Editor/Control/EditWindowEffectsDialog.cpp" line="+24" />
        <source>Reduces what matches the learned noise by %1 dB.</source>
        <translation>Réduit de %1 dB ce qui correspond au bruit appris.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Nothing to apply: %1.</source>
        <translation>Rien à appliquer : %1.</translation>
    </message>
    <message>
        <location line="+10" />
        <source>The peak goes above 0 dBFS: it will clip when exported.</source>
        <translation>La crête dépasse 0 dBFS : il y aura de l’écrêtage à l’exportation.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Gain %1 dB: the peak %2 becomes %3.</source>
        <translation>Gain de %1 dB : la crête %2 devient %3.</translation>
    </message>
    <message>
        <location line="+18" />
        <source>No noise learned yet: select a stretch of pure noise, then Learn noise from selection.</source>
        <translation>Aucun bruit appris pour l’instant : sélectionnez un passage de bruit pur, puis Apprendre le bruit de la sélection.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Lowers the noise learned (%1) by %2 dB.</source>
        <translation>Abaisse de %2 dB le bruit appris (%1).</translation>
    </message>
    <message>
        <location line="+49" />
        <source>The effect was not applied</source>
        <translation>L’effet n’a pas été appliqué</translation>
    </message>
    <message>
        <location line="+6" />
        <source>%1: %2</source>
        <extracomment>An effect's name, then a note on how it was applied</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <location line="+26" />
        <source>Noise learned. Select what to clean and choose Reduce Noise again.</source>
        <translation>Bruit appris. Sélectionnez ce qu’il faut nettoyer et choisissez de nouveau Réduire le bruit.</translation>
    </message>
    <message>
        <location filename="../app/Source/Editor/Control/EditWindowEffectsNoise.cpp" line="-159" />
        <location line="+44" />
        <source>the selection is shorter than 0.1 s</source>
        <translation>la sélection dure moins de 0,1 s</translation>
    </message>
    <message>
        <location line="-27" />
        <source>the selection is silent, there is no noise to learn</source>
        <translation>la sélection est silencieuse, il n’y a aucun bruit à apprendre</translation>
    </message>
    <message>
        <location line="+14" />
        <source>learn the noise from a stretch of pure noise first</source>
        <translation>apprenez d’abord le bruit à partir d’un passage de bruit pur</translation>
    </message>
    <message>
        <location line="+5" />
        <source>the reduction must lie between 1 and 60 dB</source>
        <translation>la réduction doit être comprise entre 1 et 60 dB</translation>
    </message>
    <message>
        <location line="+4" />
        <source>there is no workspace to write the cleaned audio to</source>
        <translation>aucun espace de travail où écrire l’audio nettoyé</translation>
    </message>
    <message>
        <location line="+30" />
        <source>there is no player</source>
        <translation>aucun lecteur disponible</translation>
    </message>
    <message>
        <location line="+18" />
        <source>the preview could not be made: %1</source>
        <translation>la pré-écoute n’a pas pu être préparée : %1</translation>
    </message>
    <message>
        <location line="+6" />
        <source>nothing can be heard now</source>
        <translation>rien ne peut être écouté pour l’instant</translation>
    </message>
    <message>
        <location line="+67" />
        <source>the cleaned audio could not be written: %1</source>
        <translation>l’audio nettoyé n’a pas pu être écrit : %1</translation>
    </message>
    <message>
        <location line="+3" />
        <source>the document changed meanwhile; it is left as it is</source>
        <translation>le document a changé entre-temps ; il est laissé tel quel</translation>
    </message>
    <message>
        <location line="+11" />
        <source>The noise was not reduced</source>
        <translation>Le bruit n’a pas été réduit</translation>
    </message>
</context>
<context>
    <name>EditWindowOpening</name>
    <message>
        <location filename="../app/Source/Editor/Control/EditWindowOpening.cpp" line="+98" />
        <source>could not be opened: %1</source>
        <translation>n’a pas pu être ouvert : %1</translation>
    </message>
    <message>
        <location line="+4" />
        <source>is too short to edit: it holds less than %1 s of audio</source>
        <translation>est trop court pour être édité : il contient moins de %1 s d’audio</translation>
    </message>
    <message>
        <location line="+2" />
        <source>holds no audio Tessaro can read</source>
        <translation>ne contient aucun audio lisible par Tessaro</translation>
    </message>
    <message>
        <location line="+3" />
        <source>%1 %2.</source>
        <extracomment>%1 is a file's name, %2 what is wrong with it ("holds no audio Tessaro can read")</extracomment>
        <translation>%1 %2.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Nothing was added to the document.</source>
        <translation>Rien n’a été ajouté au document.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>The audio was opened without it.</source>
        <translation>L’audio a été ouvert sans en tenir compte.</translation>
    </message>
    <message>
        <location line="+100" />
        <source>Cannot use %1: %2</source>
        <translation>Impossible d’utiliser %1 : %2</translation>
    </message>
</context>
<context>
    <name>EditWindowRecording</name>
    <message>
        <location filename="../app/Source/Editor/Control/EditWindowRecording.cpp" line="+112" />
        <source>Recording stopped: %1. What was recorded until then is in the document.</source>
        <translation>Enregistrement arrêté : %1. Ce qui a été enregistré jusque-là se trouve dans le document.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>the recording could not be written</source>
        <translation>l’enregistrement n’a pas pu être écrit</translation>
    </message>
</context>
<context>
    <name>EditWindowSession</name>
    <message>
        <location filename="../app/Source/Editor/Control/EditWindowSession.cpp" line="+47" />
        <source>Where is the audio file '%1'?</source>
        <translation>Où se trouve le fichier audio « %1 » ?</translation>
    </message>
    <message>
        <location line="+3" />
        <source>%1. Without it the session cannot be opened.</source>
        <extracomment>%1 says what is wrong with the audio file, as in "it is missing"</extracomment>
        <translation>%1. Sans lui, la session ne peut pas être ouverte.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Locate...</source>
        <translation>&amp;Localiser...</translation>
    </message>
    <message>
        <location line="+0" />
        <location line="+132" />
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="-129" />
        <source>Locate %1</source>
        <translation>Localiser %1</translation>
    </message>
    <message>
        <location line="+102" />
        <source>Save Session</source>
        <translation>Enregistrer la session</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+32" />
        <source>Tessaro sessions (*.tessaro)</source>
        <translation>Sessions Tessaro (*.tessaro)</translation>
    </message>
    <message>
        <location line="-22" />
        <source>Saved %1</source>
        <translation>Enregistré : %1</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The session was not saved.</source>
        <translation>La session n’a pas été enregistrée.</translation>
    </message>
    <message>
        <location line="+9" />
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>« %1 » existe déjà. Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <location line="+1" />
        <source>A file with the same name already exists in “%1”. Replacing it will overwrite its contents.</source>
        <translation>Un fichier portant le même nom existe déjà dans « %1 ». Le remplacer écrasera son contenu.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>&amp;Replace</source>
        <translation>&amp;Remplacer</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Open Session</source>
        <translation>Ouvrir une session</translation>
    </message>
    <message>
        <location line="+19" />
        <source>The session '%1' could not be opened.</source>
        <translation>La session « %1 » n’a pas pu être ouverte.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>A document cannot be saved while it records</source>
        <translation>Impossible d’enregistrer un document pendant qu’il enregistre du son</translation>
    </message>
    <message>
        <location line="+14" />
        <location line="+22" />
        <source>the window is busy</source>
        <translation>la fenêtre est occupée</translation>
    </message>
    <message>
        <location line="+26" />
        <source>the recording '%1' could not be taken into '%2'</source>
        <translation>l’enregistrement « %1 » n’a pas pu être intégré à « %2 »</translation>
    </message>
    <message>
        <location line="+95" />
        <source>Autosave failed: %1</source>
        <translation>Échec de l’enregistrement automatique : %1</translation>
    </message>
    <message>
        <location line="+0" />
        <source>no workspace</source>
        <translation>aucun espace de travail</translation>
    </message>
</context>
<context>
    <name>EditWindowSpectrogram</name>
    <message>
        <location filename="../app/Source/Editor/Control/EditWindowSpectrogram.cpp" line="+35" />
        <source>&amp;Waveform</source>
        <translation>&amp;Forme d’onde</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Spectrogram</source>
        <translation>&amp;Spectrogramme</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Both</source>
        <translation>Les &amp;deux</translation>
    </message>
    <message>
        <location line="+66" />
        <source>Spectrogram S&amp;ettings…</source>
        <translation>&amp;Paramètres du spectrogramme…</translation>
    </message>
    <message>
        <location line="+4" />
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <location line="+16" />
        <source>&amp;View</source>
        <translation>Aff&amp;ichage</translation>
    </message>
    <message>
        <location line="+59" />
        <source>Spectrogram Settings</source>
        <translation>Paramètres du spectrogramme</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Linear</source>
        <extracomment>Frequency scales of the spectrogram</extracomment>
        <translation>Linéaire</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Logarithmic</source>
        <translation>Logarithmique</translation>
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
        <translation>Gris (pour l’impression)</translation>
    </message>
</context>
<context>
    <name>EffectGain</name>
    <message>
        <location filename="../app/Source/Editor/Control/EffectGain.cpp" line="+22" />
        <source>the gain must lie between -40 and +40 dB</source>
        <translation>le gain doit être compris entre -40 et +40 dB</translation>
    </message>
    <message>
        <location line="+8" />
        <source>limited to %1 dB so that the peak stays at 0 dBFS</source>
        <translation>limité à %1 dB pour que la crête reste à 0 dBFS</translation>
    </message>
    <message>
        <location line="+11" />
        <source>the peak level must lie between -60 and 0 dBFS</source>
        <translation>le niveau de crête doit être compris entre -60 et 0 dBFS</translation>
    </message>
    <message>
        <location line="+5" />
        <source>the selection is silent, there is no peak to bring up</source>
        <translation>la sélection est silencieuse, il n’y a aucune crête à remonter</translation>
    </message>
    <message>
        <location line="+17" />
        <source>the target must lie between -40 and -5 LUFS</source>
        <translation>la cible doit être comprise entre -40 et -5 LUFS</translation>
    </message>
    <message>
        <location line="+4" />
        <source>the loudness was not measured</source>
        <translation>la sonie n’a pas été mesurée</translation>
    </message>
    <message>
        <location line="+4" />
        <source>the selection is %1</source>
        <translation>la sélection n’est pas mesurable : %1</translation>
    </message>
    <message>
        <location line="+13" />
        <source>%1 LUFS: held back by the -1 dBTP true-peak ceiling</source>
        <translation>%1 LUFS : limité par le plafond de crête vraie de -1 dBTP</translation>
    </message>
    <message>
        <location line="+20" />
        <source>not a level effect</source>
        <translation>ce n’est pas un effet de niveau</translation>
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
        <translation>Amplifier</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Normalise</source>
        <translation>Normaliser</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Reduce Noise</source>
        <translation>Réduire le bruit</translation>
    </message>
    <message>
        <location line="+37" />
        <source>Pre&amp;view</source>
        <translation>&amp;Pré-écoute</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Plays the first seconds with the effect</source>
        <translation>Fait entendre les premières secondes avec l’effet</translation>
    </message>
    <message>
        <location line="+6" />
        <source>&amp;Apply</source>
        <translation>Appli&amp;quer</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Gain</source>
        <translation>Gain</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Gain:</source>
        <translation>&amp;Gain :</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Allow &amp;clipping</source>
        <translation>Autoriser l’é&amp;crêtage</translation>
    </message>
    <message>
        <location line="+12" />
        <source>&amp;Peak level</source>
        <translation>&amp;Niveau de crête</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Loudness</source>
        <translation>&amp;Sonie</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Peak level</source>
        <translation>Niveau de crête</translation>
    </message>
    <message>
        <location line="+1" />
        <source>each channel on its &amp;own</source>
        <translation>chaque &amp;canal séparément</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Loudness target in LUFS</source>
        <translation>Sonie cible en LUFS</translation>
    </message>
    <message>
        <location line="+10" />
        <source>LUFS, true peak at most -1 dBTP</source>
        <translation>LUFS, crête vraie au plus à -1 dBTP</translation>
    </message>
    <message>
        <location line="+18" />
        <source>&amp;Learn noise from selection</source>
        <translation>Apprendre le &amp;bruit de la sélection</translation>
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
        <translation>Sélectionnez ce qu’il faut nettoyer, puis :</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Reduction</source>
        <translation>Réduction</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Reduction:</source>
        <translation>&amp;Réduction :</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Sensitivity</source>
        <translation>Sensibilité</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Left keeps more of the sound, right removes more</source>
        <translation>À gauche, garde plus de son ; à droite, en retire davantage</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Sensitivity:</source>
        <translation>&amp;Sensibilité :</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Frequency smoothing</source>
        <translation>Lissage des fréquences</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Frequency s&amp;moothing:</source>
        <translation>&amp;Lissage des fréquences :</translation>
    </message>
</context>
<context>
    <name>EncodeQueue</name>
    <message>
        <location filename="../app/Source/BatchConverter/BCControl/EncodeQueue.cpp" line="+225" />
        <source>no track gain: %1</source>
        <translation>pas de gain de piste : %1</translation>
    </message>
    <message>
        <location line="+3" />
        <source>ReplayGain tags not written: this format keeps no tags</source>
        <translation>étiquettes ReplayGain non écrites : ce format ne conserve aucune étiquette</translation>
    </message>
    <message>
        <location line="+27" />
        <source>its tags could not be written</source>
        <translation>ses étiquettes n’ont pas pu être écrites</translation>
    </message>
    <message>
        <location line="+6" />
        <source>ReplayGain tags not written: the file did not take them</source>
        <translation>étiquettes ReplayGain non écrites : le fichier ne les a pas acceptées</translation>
    </message>
    <message>
        <location line="+3" />
        <source>the tags could not be written</source>
        <translation>les étiquettes n’ont pas pu être écrites</translation>
    </message>
    <message>
        <location line="+24" />
        <source>no album gain: the album is silent</source>
        <translation>pas de gain d’album : l’album est silencieux</translation>
    </message>
    <message>
        <location line="+14" />
        <source>ReplayGain album tags not written: %1</source>
        <translation>étiquettes d’album ReplayGain non écrites : %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>the file did not take them</source>
        <translation>le fichier ne les a pas acceptées</translation>
    </message>
</context>
<context>
    <name>ExportSettingsView</name>
    <message>
        <location filename="../app/Source/Editor/View/ExportSettingsView.cpp" line="+32" />
        <source>&amp;Format:</source>
        <translation>&amp;Format :</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Sample &amp;Rate:</source>
        <translation>Fré&amp;quence d’échantillonnage :</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Sample rate</source>
        <translation>Fréquence d’échantillonnage</translation>
    </message>
    <message>
        <location line="+2" />
        <source>C&amp;hannels:</source>
        <translation>&amp;Canaux :</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Channels</source>
        <translation>Canaux</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Bit Rate:</source>
        <translation>Dé&amp;bit :</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Bit rate</source>
        <translation>Débit</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Encode segments in &amp;parallel</source>
        <translation>Encoder les segments en &amp;parallèle</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Encodes several segments at once on this computer's cores</source>
        <translation>Encode plusieurs segments à la fois sur les cœurs de cet ordinateur</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Normalise loudness</source>
        <translation>Normaliser la sonie</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Off</source>
        <comment>loudness</comment>
        <extracomment>Loudness normalisation switched off</extracomment>
        <translation>Désactivé</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1 LUFS</source>
        <translation>%1 LUFS</translation>
    </message>
    <message>
        <location line="+4" />
        <location line="+87" />
        <source>each segment on its own</source>
        <translation>chaque segment séparément</translation>
    </message>
    <message>
        <location line="-83" />
        <source>Normalise &amp;loudness to:</source>
        <translation>Normaliser la &amp;sonie à :</translation>
    </message>
    <message>
        <location line="+4" />
        <source>&amp;Write:</source>
        <translation>Écri&amp;re :</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Write</source>
        <translation>Écrire</translation>
    </message>
    <message>
        <location line="+1" />
        <source>One file per segment</source>
        <translation>Un fichier par segment</translation>
    </message>
    <message>
        <location line="+1" />
        <source>One file with chapters</source>
        <translation>Un fichier avec chapitres</translation>
    </message>
    <message>
        <location line="+6" />
        <source>A piece in [ ] is left out when a field in it is empty, / makes folders, fields go in braces: {track:02} pads with zeros</source>
        <translation>Une partie entre [ ] est omise quand un de ses champs est vide, / crée des dossiers, les champs vont entre accolades : {track:02} complète avec des zéros</translation>
    </message>
    <message>
        <location line="+4" />
        <source>File names</source>
        <translation>Noms de fichiers</translation>
    </message>
    <message>
        <location line="+3" />
        <source>File &amp;names:</source>
        <translation>&amp;Noms de fichiers :</translation>
    </message>
    <message>
        <location line="+64" />
        <source>the whole file</source>
        <translation>le fichier entier</translation>
    </message>
</context>
<context>
    <name>FileManagerReveal</name>
    <message>
        <location filename="../app/Source/Control/FileManagerReveal.cpp" line="+81" />
        <source>No file manager answered. The files are in %1.</source>
        <translation>Aucun gestionnaire de fichiers n’a répondu. Les fichiers se trouvent dans %1.</translation>
    </message>
</context>
<context>
    <name>GuideWndController</name>
    <message>
        <location filename="../app/Source/WndController/GuideWndController.cpp" line="+67" />
        <source>&amp;Audio Editor</source>
        <translation>Éditeur &amp;audio</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Professional audio editing by waveform</source>
        <translation>Édition audio professionnelle sur forme d’onde</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Audio &amp;Recorder</source>
        <translation>En&amp;registreur audio</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Professional recorder, record all audio</source>
        <translation>Enregistreur professionnel, enregistre tout le son</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Batch Files Converter</source>
        <translation>&amp;Convertisseur de fichiers par lots</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Batch convert music files to all formats</source>
        <translation>Conversion par lots de fichiers musicaux vers tous les formats</translation>
    </message>
    <message>
        <location line="+17" />
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Ends Tessaro</source>
        <translation>Quitte Tessaro</translation>
    </message>
</context>
<context>
    <name>HelpWndController</name>
    <message>
        <location filename="../app/Source/WndController/HelpWndController.cpp" line="+30" />
        <source>windows and drawing</source>
        <translation>fenêtres et dessin</translation>
    </message>
    <message>
        <location line="+1" />
        <source>GNU LGPL version 3</source>
        <translation>GNU LGPL version 3</translation>
    </message>
    <message>
        <location line="+1" />
        <source>decoding and encoding</source>
        <translation>décodage et encodage</translation>
    </message>
    <message>
        <location line="+1" />
        <source>GNU LGPL version 2.1 or later; as built by Debian (with its GPL parts) GNU GPL version 2 or later</source>
        <translation>GNU LGPL version 2.1 ou ultérieure ; telle que compilée par Debian (avec ses parties GPL), GNU GPL version 2 ou ultérieure</translation>
    </message>
    <message>
        <location line="+3" />
        <source>PulseAudio client library (libpulse)</source>
        <translation>Bibliothèque cliente PulseAudio (libpulse)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>playback and recording</source>
        <translation>lecture et enregistrement</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+4" />
        <source>GNU LGPL version 2.1 or later</source>
        <translation>GNU LGPL version 2.1 ou ultérieure</translation>
    </message>
    <message>
        <location line="-3" />
        <source>reading and writing tags</source>
        <translation>lecture et écriture des étiquettes</translation>
    </message>
    <message>
        <location line="+1" />
        <source>GNU LGPL version 2.1 or Mozilla Public License 1.1</source>
        <translation>GNU LGPL version 2.1 ou Mozilla Public License 1.1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>the format table</source>
        <translation>la table des formats</translation>
    </message>
    <message>
        <location line="+2" />
        <source>measuring loudness</source>
        <translation>mesure de la sonie</translation>
    </message>
    <message>
        <location line="+1" />
        <source>MIT licence</source>
        <translation>licence MIT</translation>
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
        <translation>Menus</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Waveform pane</source>
        <translation>Volet de forme d’onde</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Give the waveform pane the focus (or a click)</source>
        <translation>Donner le focus au volet de forme d’onde (ou cliquer dessus)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Play or stop</source>
        <translation>Lire ou arrêter</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Move the edit line by one step, or the chosen split mark</source>
        <translation>Déplacer d’un pas le curseur d’édition, ou le marqueur de découpe choisi</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Extend or shrink the selection from the edit line</source>
        <translation>Étendre ou réduire la sélection depuis le curseur d’édition</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Move the edit line to the start or the end</source>
        <translation>Placer le curseur d’édition au début ou à la fin</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Select from the edit line to the start or the end</source>
        <translation>Sélectionner du curseur d’édition jusqu’au début ou jusqu’à la fin</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Remove the chosen split mark</source>
        <translation>Supprimer le marqueur de découpe choisi</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Drop the choice of a split mark</source>
        <translation>Annuler le choix du marqueur de découpe</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Scroll up, down</source>
        <translation>Défilement vers le haut, le bas</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Zoom in, out</source>
        <translation>Zoom avant, arrière</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Scroll sideways</source>
        <translation>Défilement latéral</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Move along the document</source>
        <translation>Se déplacer dans le document</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Splits &amp; Tags panel</source>
        <translation>Panneau Découpes &amp; étiquettes</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Hide the panel and return to the waveform</source>
        <translation>Masquer le panneau et revenir à la forme d’onde</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Edit the time or title chosen in the table</source>
        <translation>Modifier le temps ou le titre choisi dans le tableau</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Remove the split mark chosen in the table</source>
        <translation>Supprimer le marqueur de découpe choisi dans le tableau</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Dialogs</source>
        <translation>Boîtes de dialogue</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Press the default button</source>
        <translation>Activer le bouton par défaut</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cancel or close</source>
        <translation>Annuler ou fermer</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Go to the next or previous control</source>
        <translation>Aller au contrôle suivant ou précédent</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Alt+underlined letter</source>
        <extracomment>The underlined letter of a button or label</extracomment>
        <translation>Alt+lettre soulignée</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Press that button, or go to that field</source>
        <translation>Activer ce bouton, ou aller à ce champ</translation>
    </message>
    <message>
        <location line="+5" />
        <source>&lt;h3&gt;Tessaro %1&lt;/h3&gt;&lt;p&gt;An audio editor, recorder and batch converter.&lt;/p&gt;&lt;p&gt;Built with Qt %2, running on Qt %3. It uses these libraries, each under its own licence:&lt;/p&gt;&lt;ul&gt;</source>
        <translation>&lt;h3&gt;Tessaro %1&lt;/h3&gt;&lt;p&gt;Un éditeur audio, un enregistreur et un convertisseur par lots.&lt;/p&gt;&lt;p&gt;Compilé avec Qt %2, exécuté sur Qt %3. Il utilise ces bibliothèques, chacune sous sa propre licence :&lt;/p&gt;&lt;ul&gt;</translation>
    </message>
    <message>
        <location line="+22" />
        <source>Keyboard Shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Does</source>
        <translation>Action</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Keyboard shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Groups of keys, each group headed by where its keys work</source>
        <translation>Groupes de touches, chacun précédé de l’endroit où ses touches agissent</translation>
    </message>
    <message>
        <location line="+58" />
        <source>About Tessaro</source>
        <translation>À propos de Tessaro</translation>
    </message>
</context>
<context>
    <name>IndicatorView</name>
    <message>
        <location filename="../app/Source/View/IndicatorViewAccessible.cpp" line="+44" />
        <source>Input level</source>
        <translation>Niveau d’entrée</translation>
    </message>
    <message>
        <location line="+3" />
        <source>clipped</source>
        <translation>écrêté</translation>
    </message>
    <message>
        <location line="+2" />
        <source>silent</source>
        <translation>silencieux</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1 dB</source>
        <extracomment>A level in decibels of full scale, as a meter shows it.</extracomment>
        <translation>%1 dB</translation>
    </message>
</context>
<context>
    <name>InsertMuteWindowController</name>
    <message>
        <location filename="../app/Source/Editor/Control/InsertMuteWindowController.cpp" line="+68" />
        <source>Insert Silence</source>
        <translation>Insérer un silence</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Length of the silence to insert:</source>
        <translation>Durée du silence à insérer :</translation>
    </message>
    <message>
        <location line="+5" />
        <source>&amp;Hours, minutes and seconds</source>
        <translation>&amp;Heures, minutes et secondes</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Seconds</source>
        <translation>&amp;Secondes</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Hours</source>
        <translation>Heures</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+2" />
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <location line="-1" />
        <location line="+2" />
        <source>Fraction of a second</source>
        <translation>Fraction de seconde</translation>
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
        <translation>&amp;Insérer</translation>
    </message>
</context>
<context>
    <name>LoudnessGain</name>
    <message>
        <location filename="../app/Source/BatchConverter/BCControl/LoudnessGain.cpp" line="+11" />
        <source>left as it is: %1</source>
        <translation>laissé tel quel : %1</translation>
    </message>
    <message>
        <location line="+15" />
        <source>%1 LUFS: held back by the true-peak ceiling</source>
        <translation>%1 LUFS : limité par le plafond de crête vraie</translation>
    </message>
    <message>
        <location line="+12" />
        <source>shorter than 0.4 s, too short to measure</source>
        <translation>durée inférieure à 0,4 s, trop brève pour une mesure</translation>
    </message>
    <message>
        <location line="+1" />
        <source>silent, nothing to measure</source>
        <translation>silence, rien à mesurer</translation>
    </message>
</context>
<context>
    <name>MediaData</name>
    <message>
        <location filename="../app/Source/BatchConverter/BCControl/MediaData.cpp" line="+14" />
        <source>does not exist</source>
        <translation>n’existe pas</translation>
    </message>
    <message>
        <location line="+1" />
        <source>cannot be read (no permission)</source>
        <translation>est illisible (permission refusée)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>is empty</source>
        <translation>est vide</translation>
    </message>
    <message>
        <location line="+2" />
        <source>holds no audio Tessaro can read</source>
        <translation>ne contient aucun audio lisible par Tessaro</translation>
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
        <translation>%1 ; échec : %2</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1; %2</source>
        <translation>%1 ; %2</translation>
    </message>
    <message>
        <location line="+51" />
        <source>Failed</source>
        <comment>a file that could not be converted</comment>
        <translation>Échec</translation>
    </message>
</context>
<context>
    <name>MediaFolderScan</name>
    <message>
        <location filename="../app/Source/BatchConverter/BCControl/MediaFolderScan.cpp" line="+57" />
        <source>added 1 file</source>
        <translation>1 fichier ajouté</translation>
    </message>
    <message numerus="yes">
        <location line="+0" />
        <source>added %n files</source>
        <translation>
            <numerusform>%n fichier ajouté</numerusform>
            <numerusform>%n fichiers ajoutés</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2" />
        <source>1 without audio was left out</source>
        <translation>1 fichier sans audio a été écarté</translation>
    </message>
    <message numerus="yes">
        <location line="+1" />
        <source>%n without audio were left out</source>
        <translation>
            <numerusform>%n fichier sans audio a été écarté</numerusform>
            <numerusform>%n fichiers sans audio ont été écartés</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1; %2</source>
        <extracomment>files added; files left out of a folder</extracomment>
        <translation>%1 ; %2</translation>
    </message>
</context>
<context>
    <name>MusicConverter</name>
    <message>
        <location filename="../app/Source/BatchConverter/BCControl/MusicConverter.cpp" line="+55" />
        <source>The output file "%1" is the source file itself</source>
        <translation>Le fichier de sortie « %1 » est le fichier source lui-même</translation>
    </message>
    <message>
        <location line="+196" />
        <source>The source ended early at %1; the rest could not be read</source>
        <translation>La source s’est terminée prématurément à %1 ; la suite n’a pas pu être lue</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 ended early at %2; the rest could not be read</source>
        <translation>%1 s’est terminé prématurément à %2 ; le reste n’a pas pu être lu</translation>
    </message>
</context>
<context>
    <name>NamePattern</name>
    <message>
        <location filename="../app/Source/BatchConverter/BCControl/NamePattern.cpp" line="+60" />
        <source>bad width in {%1}</source>
        <translation>largeur incorrecte dans {%1}</translation>
    </message>
    <message>
        <location line="+3" />
        <source>unknown field {%1}</source>
        <translation>champ inconnu {%1}</translation>
    </message>
    <message>
        <location line="+20" />
        <source>the pattern is empty</source>
        <translation>le modèle est vide</translation>
    </message>
</context>
<context>
    <name>NamePatternField</name>
    <message>
        <location filename="../app/Source/View/NamePatternField.cpp" line="+20" />
        <source>File names</source>
        <translation>Noms de fichiers</translation>
    </message>
    <message>
        <location line="+2" />
        <source>A pattern for the output names; the line below it shows the first name it gives</source>
        <translation>Un modèle pour les noms de sortie ; la ligne en dessous montre le premier nom qu’il produit</translation>
    </message>
    <message>
        <location line="+3" />
        <source>&amp;Insert Field</source>
        <translation>Insérer un c&amp;hamp</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Insert field</source>
        <translation>Insérer un champ</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Inserts a tag field into the file name pattern</source>
        <translation>Insère un champ d’étiquette dans le modèle de nom de fichier</translation>
    </message>
    <message>
        <location line="+6" />
        <source>First output name</source>
        <translation>Premier nom de sortie</translation>
    </message>
    <message>
        <location line="+83" />
        <source>Cannot be used: %1</source>
        <translation>Inutilisable : %1</translation>
    </message>
</context>
<context>
    <name>NoiseReductionJob</name>
    <message>
        <location filename="../app/Source/Editor/Control/NoiseReductionJob.cpp" line="+30" />
        <source>there is nothing to clean</source>
        <translation>il n’y a rien à nettoyer</translation>
    </message>
    <message>
        <location line="+73" />
        <source>the cleaned audio came out %1 frames long instead of %2</source>
        <translation>l’audio nettoyé fait %1 trames au lieu de %2</translation>
    </message>
    <message>
        <location line="+12" />
        <source>the cleaned audio could not be loaded</source>
        <translation>l’audio nettoyé n’a pas pu être chargé</translation>
    </message>
</context>
<context>
    <name>PlayPauseView</name>
    <message>
        <location filename="../app/Source/BatchConverter/BCView/PlayPauseView.cpp" line="+32" />
        <source>Stop preview</source>
        <translation>Arrêter la pré-écoute</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Play preview</source>
        <translation>Lancer la pré-écoute</translation>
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
        <translation>Sélectionner</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Choose</source>
        <translation>Choisir</translation>
    </message>
</context>
<context>
    <name>RecordCommandLine</name>
    <message>
        <location filename="../app/Source/AudioData/RecordCommandLine.cpp" line="+57" />
        <source>%1 needs a number of seconds above 0, not "%2"</source>
        <translation>%1 attend un nombre de secondes supérieur à 0, et non « %2 »</translation>
    </message>
    <message>
        <location line="+9" />
        <source>--bitrate needs 32 to 320 kbps ("192" or "192 kbps"), not "%1"</source>
        <translation>--bitrate attend une valeur de 32 à 320 kbps (« 192 » ou « 192 kbps »), et non « %1 »</translation>
    </message>
    <message>
        <location line="+41" />
        <source>unknown option %1 for --record</source>
        <translation>option %1 inconnue pour --record</translation>
    </message>
    <message>
        <location line="+1" />
        <source>--record takes no files ("%1")</source>
        <translation>--record n’accepte aucun fichier (« %1 »)</translation>
    </message>
    <message>
        <location line="+4" />
        <source>%1 needs a value</source>
        <translation>%1 attend une valeur</translation>
    </message>
    <message>
        <location line="+18" />
        <source>--source needs mic, computer, both or app:NAME (see tessaro --list-sources), not "%1"</source>
        <translation>--source attend mic, computer, both ou app:NAME (voir tessaro --list-sources), et non « %1 »</translation>
    </message>
    <message>
        <location line="+8" />
        <source>--format needs mp3, m4a or wav, not "%1"</source>
        <translation>--format attend mp3, m4a ou wav, et non « %1 »</translation>
    </message>
    <message>
        <location line="+6" />
        <source>--start-at needs a time as HH:MM (21:30), not "%1"</source>
        <translation>--start-at attend une heure au format HH:MM (21:30), et non « %1 »</translation>
    </message>
    <message>
        <location line="+14" />
        <source>%1 needs a duration such as 90s, 45m or 1h30m, not "%2"</source>
        <translation>%1 attend une durée telle que 90s, 45m ou 1h30m, et non « %2 »</translation>
    </message>
    <message>
        <location line="+10" />
        <source>--record needs --output DIR (see tessaro --help)</source>
        <translation>--record exige --output DIR (voir tessaro --help)</translation>
    </message>
    <message>
        <location line="+35" />
        <source>cannot record: %1</source>
        <translation>impossible d’enregistrer : %1</translation>
    </message>
    <message>
        <location line="+10" />
        <source>asked to stop (SIGTERM)</source>
        <translation>arrêt demandé (SIGTERM)</translation>
    </message>
    <message>
        <location line="+10" />
        <source>cannot list the sources: there is no sound server</source>
        <translation>impossible de lister les sources : aucun serveur de son</translation>
    </message>
</context>
<context>
    <name>RecordTimerOptionsView</name>
    <message>
        <location filename="../app/Source/View/RecordTimerOptionsView.cpp" line="+73" />
        <source>Timer and rolling files</source>
        <translation>Minuterie et découpage en fichiers</translation>
    </message>
    <message>
        <location line="+6" />
        <source>S&amp;tart at</source>
        <translation>Comme&amp;ncer à</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Stop &amp;after</source>
        <translation>Arrêter a&amp;près</translation>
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
        <translation>&amp;Arrêter après</translation>
    </message>
    <message>
        <location line="+3" />
        <source>s of silence</source>
        <translation>s de silence</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Ne&amp;w file every</source>
        <translation>Nou&amp;veau fichier toutes les</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Sto&amp;p at</source>
        <translation>Arrê&amp;ter à</translation>
    </message>
    <message>
        <location line="+2" />
        <source>MB per file</source>
        <translation>Mo par fichier</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Start at a time</source>
        <translation>Commencer à une heure donnée</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Start time</source>
        <translation>Heure de début</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Stop after a duration</source>
        <translation>Arrêter après une durée</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Duration in minutes</source>
        <translation>Durée en minutes</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Stop after a silence</source>
        <translation>Arrêter après un silence</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Silence in seconds</source>
        <translation>Silence en secondes</translation>
    </message>
    <message>
        <location line="+1" />
        <source>New file every so long</source>
        <translation>Nouveau fichier à intervalle régulier</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Minutes per file</source>
        <translation>Minutes par fichier</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Stop at a file size</source>
        <translation>Arrêter à une taille de fichier</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Megabytes per file</source>
        <translation>Mégaoctets par fichier</translation>
    </message>
</context>
<context>
    <name>RecordingBackView</name>
    <message>
        <location filename="../app/Source/View/RecordingBackView.cpp" line="+8" />
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The settings are locked while recording; Alt+R stops</source>
        <translation>Les réglages sont verrouillés pendant l’enregistrement ; Alt+R l’arrête</translation>
    </message>
</context>
<context>
    <name>RecordingConversion</name>
    <message>
        <location filename="../app/Source/AudioData/RecordingConversion.cpp" line="+53" />
        <source>The recording could not be read</source>
        <translation>L’enregistrement n’a pas pu être lu</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Nothing was written for "%1"</source>
        <translation>Rien n’a été écrit pour « %1 »</translation>
    </message>
    <message>
        <location line="+78" />
        <source>The recording "%1" could not be read; the file holds only the other source</source>
        <translation>L’enregistrement « %1 » n’a pas pu être lu ; le fichier ne contient que l’autre source</translation>
    </message>
</context>
<context>
    <name>ResultLineView</name>
    <message>
        <location filename="../app/Source/View/ResultLineView.cpp" line="+14" />
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Show the written files</source>
        <translation>Afficher les fichiers écrits</translation>
    </message>
</context>
<context>
    <name>ShowRecordTimerView</name>
    <message>
        <location filename="../app/Source/View/ShowRecordTimerView.cpp" line="+16" />
        <source>Recording time</source>
        <translation>Durée d’enregistrement</translation>
    </message>
</context>
<context>
    <name>SilenceMarksWindowController</name>
    <message>
        <location filename="../app/Source/Editor/Control/SilenceMarksWindowController.cpp" line="+38" />
        <source>Add Split Marks at Silences</source>
        <translation>Ajouter des marqueurs de découpe aux silences</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Silence &amp;below:</source>
        <translation>Silence en &amp;dessous de :</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Shortest &amp;silence:</source>
        <translation>&amp;Silence le plus court :</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Shortest se&amp;gment:</source>
        <translation>Se&amp;gment le plus court :</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Silence below, in dBFS</source>
        <translation>Seuil de silence, en dBFS</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Shortest silence, in seconds</source>
        <translation>Silence le plus court, en secondes</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Shortest segment, in seconds</source>
        <translation>Segment le plus court, en secondes</translation>
    </message>
    <message>
        <location line="+2" />
        <source>About &amp;every</source>
        <extracomment>Followed by a number of minutes: a mark about every N minutes</extracomment>
        <translation>Environ &amp;toutes les</translation>
    </message>
    <message>
        <location line="+4" />
        <source>About every, in minutes</source>
        <translation>Intervalle approximatif, en minutes</translation>
    </message>
    <message>
        <location line="+5" />
        <source>&amp;Add Marks</source>
        <translation>Ajouter les &amp;marqueurs</translation>
    </message>
</context>
<context>
    <name>SpectrogramSettingsView</name>
    <message>
        <location filename="../app/Source/Editor/View/SpectrogramSettingsView.cpp" line="+23" />
        <source>&amp;Window size:</source>
        <translation>&amp;Taille de fenêtre :</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Frequency scale:</source>
        <translation>Échelle des &amp;fréquences :</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Range floor:</source>
        <translation>&amp;Plancher de dynamique :</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Gain:</source>
        <translation>&amp;Gain :</translation>
    </message>
    <message>
        <location line="+1" />
        <source>C&amp;olours:</source>
        <translation>&amp;Couleurs :</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Window size</source>
        <translation>Taille de fenêtre</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Frequency scale</source>
        <translation>Échelle des fréquences</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Range floor</source>
        <translation>Plancher de dynamique</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Gain</source>
        <translation>Gain</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Colours</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Samples per analysis window: more gives finer frequencies and coarser times</source>
        <translation>Échantillons par fenêtre d’analyse : davantage donne des fréquences plus fines et des temps plus grossiers</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Levels below this are drawn as silence</source>
        <translation>Les niveaux inférieurs sont affichés comme du silence</translation>
    </message>
</context>
<context>
    <name>SplitAndID3ViewController</name>
    <message>
        <location filename="../app/Source/Editor/Control/SplitAndID3ViewController.cpp" line="+41" />
        <source>Splits and tags</source>
        <translation>Découpes et étiquettes</translation>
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
        <translation>Dé&amp;coupes</translation>
    </message>
    <message>
        <location line="+65" />
        <source>&amp;Title:</source>
        <translation>&amp;Titre :</translation>
    </message>
    <message>
        <location line="+1" />
        <source>A&amp;rtist:</source>
        <translation>A&amp;rtiste :</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Al&amp;bum:</source>
        <translation>Al&amp;bum :</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Co&amp;mposer:</source>
        <translation>Co&amp;mpositeur :</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Year:</source>
        <translation>&amp;Année :</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Genre:</source>
        <translation>&amp;Genre :</translation>
    </message>
    <message>
        <location line="+6" />
        <source>of</source>
        <extracomment>Between a track or disc number and the total, as in "3 of 12"</extracomment>
        <translation>sur</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Trac&amp;k:</source>
        <translation>&amp;Piste :</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Disc:</source>
        <translation>&amp;Disque :</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Comme&amp;nts:</source>
        <translation>Comme&amp;ntaires :</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Artist</source>
        <translation>Artiste</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Composer</source>
        <translation>Compositeur</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Track number</source>
        <translation>Numéro de piste</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Number of tracks</source>
        <translation>Nombre de pistes</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Disc number</source>
        <translation>Numéro de disque</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Number of discs</source>
        <translation>Nombre de disques</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Comments</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Cover picture</source>
        <translation>Image de pochette</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Drop a picture here to make it the cover</source>
        <translation>Déposez une image ici pour en faire la pochette</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Choo&amp;se…</source>
        <translation>Choi&amp;sir…</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Choose cover</source>
        <translation>Choisir une pochette</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Cover:</source>
        <translation>Pochette :</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Split marks</source>
        <translation>Marqueurs de découpe</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Each mark's time and title; F2 edits, Delete removes the selected mark</source>
        <translation>Temps et titre de chaque marqueur ; F2 modifie, Suppr supprime le marqueur sélectionné</translation>
    </message>
    <message>
        <location line="+125" />
        <source>Segment %1 of %2 · %3 – %4</source>
        <translation>Segment %1 sur %2 · %3 – %4</translation>
    </message>
    <message>
        <location line="+59" />
        <source>Choose Cover</source>
        <translation>Choisir une pochette</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Images (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp);;All Files (*)</source>
        <translation>Images (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>SplitMarkInforManager</name>
    <message>
        <location filename="../app/Source/Editor/Control/SplitMarkInforManager.cpp" line="+117" />
        <location line="+38" />
        <source>Mark%1</source>
        <translation>Marqueur%1</translation>
    </message>
</context>
<context>
    <name>SplitTableModel</name>
    <message>
        <location filename="../app/Source/Editor/Control/SplitTableModel.cpp" line="+58" />
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Title</source>
        <translation>Titre</translation>
    </message>
</context>
<context>
    <name>StatusLineLabel</name>
    <message>
        <location filename="../app/Source/View/StatusLineLabel.cpp" line="+9" />
        <source>Status</source>
        <translation>État</translation>
    </message>
</context>
<context>
    <name>SuggestionView</name>
    <message>
        <location filename="../app/Source/BatchConverter/BCView/SuggestionView.cpp" line="+30" />
        <source>Drop audio or video files here
or press Add Files</source>
        <translation>Déposez ici des fichiers audio ou vidéo
ou cliquez sur Ajouter des fichiers</translation>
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
        <translation>Plus d’espace disponible sur le périphérique</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Could not write '%1' in %2: %3</source>
        <translation>Impossible d’écrire « %1 » dans %2 : %3</translation>
    </message>
    <message>
        <location line="+2" />
        <source>unknown error</source>
        <translation>erreur inconnue</translation>
    </message>
</context>
<context>
    <name>UnattendedRecording</name>
    <message>
        <location filename="../app/Source/AudioData/UnattendedRecording.cpp" line="+61" />
        <source>Starts at %1 (in %2)</source>
        <translation>Début à %1 (dans %2)</translation>
    </message>
    <message>
        <location line="+14" />
        <source>the microphone</source>
        <translation>le microphone</translation>
    </message>
    <message>
        <location line="+2" />
        <source>the computer's audio</source>
        <translation>le son de l’ordinateur</translation>
    </message>
    <message>
        <location line="+2" />
        <source>the microphone and the computer's audio</source>
        <translation>le microphone et le son de l’ordinateur</translation>
    </message>
    <message>
        <location line="+3" />
        <source>the microphone and %1</source>
        <translation>le microphone et %1</translation>
    </message>
    <message>
        <location line="+10" />
        <location line="+68" />
        <source>cannot write into the folder %1</source>
        <translation>impossible d’écrire dans le dossier %1</translation>
    </message>
    <message>
        <location line="-55" />
        <source>waiting until %1 to record %2</source>
        <translation>en attente jusqu’à %1 pour enregistrer %2</translation>
    </message>
    <message>
        <location line="+15" />
        <source>the timed recording was cancelled</source>
        <translation>l’enregistrement programmé a été annulé</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The timed recording was cancelled</source>
        <translation>L’enregistrement programmé a été annulé</translation>
    </message>
    <message>
        <location line="+13" />
        <source>no application called "%1" is playing (see tessaro --list-sources)</source>
        <translation>aucune application nommée « %1 » n’est en lecture (voir tessaro --list-sources)</translation>
    </message>
    <message>
        <location line="+3" />
        <location line="+56" />
        <source>there is no sound server to record from</source>
        <translation>aucun serveur de son à partir duquel enregistrer</translation>
    </message>
    <message>
        <location line="-20" />
        <source>recording %1 into %2 (%3)</source>
        <translation>enregistre %1 dans %2 (%3)</translation>
    </message>
    <message>
        <location line="+2" />
        <location line="+185" />
        <location line="+59" />
        <source>Recording %1</source>
        <translation>Enregistrement : %1</translation>
    </message>
    <message>
        <location line="-227" />
        <source>%1 delivers no sound</source>
        <translation>%1 ne fournit aucun son</translation>
    </message>
    <message>
        <location line="+50" />
        <source>nothing was recorded since %1, so no file was made</source>
        <translation>rien n’a été enregistré depuis %1, aucun fichier n’a donc été créé</translation>
    </message>
    <message>
        <location line="+21" />
        <source>file closed after %1: %2</source>
        <translation>fichier fermé après %1 : %2</translation>
    </message>
    <message>
        <location line="+21" />
        <source>the recording is kept as %1</source>
        <translation>l’enregistrement est conservé sous %1</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Stopped: %1</source>
        <translation>Arrêté : %1</translation>
    </message>
    <message>
        <location line="+23" />
        <source>the timed recording could not start: %1</source>
        <translation>l’enregistrement programmé n’a pas pu démarrer : %1</translation>
    </message>
    <message>
        <location line="+20" />
        <source>waiting for %1</source>
        <translation>en attente de %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Waiting for %1…</source>
        <translation>En attente de %1…</translation>
    </message>
    <message>
        <location line="+3" />
        <source>the sound server is gone; reconnecting</source>
        <translation>le serveur de son a disparu ; reconnexion</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Reconnecting to the sound server…</source>
        <translation>Reconnexion au serveur de son…</translation>
    </message>
    <message>
        <location line="+6" />
        <source>%1 plays again after %2 s; the file goes on</source>
        <translation>%1 joue de nouveau après %2 s ; le fichier continue</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 plays again; the file goes on</source>
        <translation>%1 joue de nouveau ; le fichier continue</translation>
    </message>
    <message>
        <location line="+2" />
        <source>reconnected after %1 s; the file goes on without the gap</source>
        <translation>reconnecté après %1 s ; le fichier continue sans la coupure</translation>
    </message>
    <message>
        <location line="+1" />
        <source>reconnected; the file goes on without the gap</source>
        <translation>reconnecté ; le fichier continue sans la coupure</translation>
    </message>
    <message>
        <location line="+10" />
        <source>the microphone is now %1</source>
        <translation>le microphone est désormais %1</translation>
    </message>
    <message>
        <location line="+10" />
        <source>the recording could not be written on</source>
        <translation>l’écriture de l’enregistrement n’a pas pu se poursuivre</translation>
    </message>
    <message>
        <location line="+15" />
        <source>%1 s of silence</source>
        <translation>%1 s de silence</translation>
    </message>
    <message>
        <location line="+6" />
        <source>paused after %1 s of silence; the next file starts with the sound</source>
        <translation>pause après %1 s de silence ; le fichier suivant commence avec le son</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Waiting for sound</source>
        <translation>En attente de son</translation>
    </message>
    <message>
        <location line="+7" />
        <source>the next file could not start: %1</source>
        <translation>le fichier suivant n’a pas pu démarrer : %1</translation>
    </message>
    <message>
        <location line="+9" />
        <source>sound again: a new file starts</source>
        <translation>de nouveau du son : un nouveau fichier commence</translation>
    </message>
    <message>
        <location line="+7" />
        <source>no new file could be made in %1</source>
        <translation>aucun nouveau fichier n’a pu être créé dans %1</translation>
    </message>
    <message>
        <location line="+11" />
        <source>the file reached %1 MB</source>
        <translation>le fichier a atteint %1 Mo</translation>
    </message>
    <message>
        <location line="+23" />
        <source>the log %1 could not be written: %2</source>
        <translation>le journal %1 n’a pas pu être écrit : %2</translation>
    </message>
</context>
<context>
    <name>WaittingAudioConvertWndController</name>
    <message>
        <location filename="../app/Source/WndController/WaittingAudioConvertWndController.cpp" line="+25" />
        <source>Exporting</source>
        <translation>Exportation</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Reducing Noise</source>
        <translation>Réduction du bruit</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Measuring</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Converting</source>
        <translation>Conversion</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Exporting audio, please wait...</source>
        <translation>Exportation de l’audio, veuillez patienter...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Reducing noise, please wait...</source>
        <translation>Réduction du bruit, veuillez patienter...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Measuring the selection, please wait...</source>
        <translation>Mesure de la sélection, veuillez patienter...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Converting audio, please wait...</source>
        <translation>Conversion de l’audio, veuillez patienter...</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Stopping...</source>
        <translation>Arrêt...</translation>
    </message>
</context>
<context>
    <name>WavMarkers</name>
    <message>
        <location filename="../app/Source/AudioData/WavMarkers.cpp" line="+39" />
        <location line="+35" />
        <source>its markers could not be written: %1</source>
        <translation>ses marqueurs n’ont pas pu être écrits : %1</translation>
    </message>
    <message>
        <location line="-33" />
        <location line="+28" />
        <source>it is past 4 GiB, where WAV keeps no markers</source>
        <translation>il dépasse 4 Gio, au-delà desquels le WAV ne conserve aucun marqueur</translation>
    </message>
    <message>
        <location line="-25" />
        <source>its markers could not be written: it is not a WAV file</source>
        <translation>ses marqueurs n’ont pas pu être écrits : ce n’est pas un fichier WAV</translation>
    </message>
</context>
<context>
    <name>Workspace</name>
    <message>
        <location filename="../app/Source/Control/Workspace.cpp" line="+117" />
        <source>cannot create %1</source>
        <translation>impossible de créer %1</translation>
    </message>
    <message>
        <location line="+7" />
        <source>%1 is neither empty nor a workspace</source>
        <translation>%1 n’est ni vide ni un espace de travail</translation>
    </message>
    <message>
        <location line="+5" />
        <source>%1 is in use by a running process</source>
        <translation>%1 est utilisé par un processus en cours d’exécution</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../app/main.cpp" line="+33" />
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
</context>
</TS>
