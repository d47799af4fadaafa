<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>MessageBoxWindowSide</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>tastenwerk::TAboutBox</name>
    <message>
        <source>&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;
Nun, was macht dieses Programm?
&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;
Es erstellt Kaufscripts für den Half-Life Mod : Counter-Strike.
Das bedeutet das man mit einem Tastendruck mehrere Waffen
und Ausrüstungsgegenstände kaufen kann. Wer das im Internet
macht hat echt nen Vorteil. Sehr wichtig auf Karten ohne 
Freezetime, dann hat man immer so 2 Sekunden Vorsprung!

Seit Version 2.2 kann man sofort aufs Messer wechseln lassen.
Danach wird durch einen Mausklick auf seien Erstwaffe 
gewechselt.
Auch kann man jetzt sofort den Schalldämpfer auf die M4A1
schrauben lassen.
Das Programm ist für schnelle Rechner optimiert ( &gt;400 MHz )...</source>
        <translation>&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;
So, what does this program do?
&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;
It makes buy scripts for the Half-Life mod : Counter-Strike.
That means you can buy several weapons and items of
equipment with one key press. Whoever does that on the
Internet has a real edge. Very important on maps without
freeze time: you are always about 2 seconds ahead!

Since version 2.2 it can switch to the knife at once.
A mouse click then changes to your first weapon.
It can now also fit the silencer on the M4A1 at once.
The program is optimized for fast computers ( &gt;400 MHz )...</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Programmbild Tastenwerk</source>
        <translation>Tastenwerk program picture</translation>
    </message>
    <message>
        <source>Version 2.22 (12.2.2002)</source>
        <translation>Version 2.22 (Feb 12, 2002)</translation>
    </message>
    <message>
        <source>Freeware – Weitergabe erwünscht</source>
        <translation>Freeware – please pass it on</translation>
    </message>
    <message>
        <source>Benutzung auf eigene Gefahr.</source>
        <translation>Use at your own risk.</translation>
    </message>
    <message>
        <source>Hilfetext</source>
        <translation>Help text</translation>
    </message>
    <message>
        <source>optimiert für Counter-Strike Version 1.3</source>
        <translation>optimized for Counter-Strike version 1.3</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>tastenwerk::TForm1</name>
    <message>
        <source>Hintergrundbild</source>
        <translation>Background picture</translation>
    </message>
    <message>
        <source>Gib hier den Pfad deines Half-Life-Verzeichnisses an</source>
        <translation>Enter the path of your Half-Life folder here</translation>
    </message>
    <message>
        <source>Durchsuchen...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>durchsuche hier deine Ordner nach HalfLife</source>
        <translation>look through your folders for Half-Life here</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>Scripttaste aussuchen !</source>
        <translation>Choose script key !</translation>
    </message>
    <message>
        <source>Drück hier um dir eine Taste auszusuchen, auf die du dein Script legen willst. Drück aber auch hier, wenn du einen Spruch auf eine Taste binden willst.</source>
        <translation>Press here to choose the key you want to put your script on. Press here too if you want to bind a chat line to a key.</translation>
    </message>
    <message>
        <source>Half-Life Verzeichnis:</source>
        <translation>Half-Life folder:</translation>
    </message>
    <message>
        <source>für Spruch Scripte auch den Knopf drücken</source>
        <translation>for chat lines press this button too</translation>
    </message>
    <message>
        <source>e-Mail</source>
        <translation>e-mail</translation>
    </message>
    <message>
        <source>schreib doch mal was an </source>
        <translation>drop a line to </translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Homepage</translation>
    </message>
    <message>
        <source>automatisch aufs Messer wechseln</source>
        <translation>switch to the knife afterwards</translation>
    </message>
    <message>
        <source>Wechselt nach dem Kaufscript sofort aufs Messer. So kannst du schneller laufen.</source>
        <translation>Switches to the knife right after the buy script, so you can run faster.</translation>
    </message>
    <message>
        <source>Schalldämpfer sofort aufschrauben</source>
        <translation>fit the silencer at once</translation>
    </message>
    <message>
        <source>wähle Gegenstand</source>
        <translation>choose item</translation>
    </message>
    <message>
        <source>Gib hier deine Waffen in der Reihenfolge an, in der du sie im Spiel kaufen willst</source>
        <translation>Enter your weapons here in the order in which you want to buy them in the game</translation>
    </message>
    <message>
        <source>Gegenstand %1</source>
        <translation>Item %1</translation>
    </message>
    <message>
        <source>Bitte gib dein &quot;Half-Life&quot;-Verzeichnis an !</source>
        <translation>Please choose your &quot;Half-Life&quot; folder !</translation>
    </message>
    <message>
        <source>Gefundenes Spiel</source>
        <translation>Game found</translation>
    </message>
</context>
<context>
    <name>tastenwerk::TForm2</name>
    <message>
        <source>Tastaturbeispiel</source>
        <translation>Keyboard</translation>
    </message>
    <message>
        <source>gewähltes Kaufscript binden</source>
        <translation>bind the chosen buy script</translation>
    </message>
    <message>
        <source>Spruch binden</source>
        <translation>bind a chat line</translation>
    </message>
    <message>
        <source>Art der Bindung</source>
        <translation>Kind of bind</translation>
    </message>
    <message>
        <source>nur ans Team</source>
        <translation>team only</translation>
    </message>
    <message>
        <source>Hallo Leute</source>
        <translation>Hello folks</translation>
    </message>
    <message>
        <source>Spruch</source>
        <translation>Chat line</translation>
    </message>
    <message>
        <source>Script eintragen lassen</source>
        <translation>Enter script</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>aktuelle Tastenwahl :</source>
        <translation>current key :</translation>
    </message>
    <message>
        <source>aktuelle Tastenwahl</source>
        <translation>current key</translation>
    </message>
    <message>
        <source>Tastenwerk – Kaufscripts auf eine Taste</source>
        <translation>Tastenwerk – buy scripts on one key</translation>
    </message>
    <message>
        <source>leere Taste, wählt keine Taste</source>
        <translation>blank key, chooses no key</translation>
    </message>
    <message>
        <source>Kaufliste übernehmen</source>
        <translation>Load buy list</translation>
    </message>
    <message>
        <source>Spruch übernehmen</source>
        <translation>Load chat line</translation>
    </message>
    <message>
        <source>Taste freigeben</source>
        <translation>Free key</translation>
    </message>
    <message>
        <source>Taste drücken</source>
        <translation>Press a key</translation>
    </message>
    <message>
        <source>Diese Taste hat die Tastatur auf dem Bild nicht: sie wählt keine Taste.</source>
        <translation>The keyboard in the picture does not have this key: it chooses no key.</translation>
    </message>
    <message>
        <source>Diese Taste ist auf dem Bild leer: sie wählt keine Taste.</source>
        <translation>This key is blank in the picture: it chooses no key.</translation>
    </message>
    <message>
        <source>Taste drücken (Strg+T): die nächste Taste, die du drückst, wird gewählt (Esc bricht ab)</source>
        <translation>Press a key (Ctrl+T): the next key you press is chosen (Esc cancels)</translation>
    </message>
    <message>
        <source>frei</source>
        <translation>free</translation>
    </message>
    <message>
        <source>Kaufscript</source>
        <translation>buy script</translation>
    </message>
    <message>
        <source>anderer Befehl</source>
        <translation>other command</translation>
    </message>
    <message>
        <source>Farben der Tasten</source>
        <translation>Colours of the keys</translation>
    </message>
    <message>
        <source>Spruch</source>
        <comment>what a key does</comment>
        <translation>chat line</translation>
    </message>
</context>
</TS>
