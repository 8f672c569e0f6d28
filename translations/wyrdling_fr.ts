<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>InformationTexts</name>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>A Wyrdling to create random fantasy names for use in role playing games or any other time you need a secret password or fictious name.</source>
        <translation>Un Wyrdling qui invente des noms de fantasy au hasard, pour les jeux de rôle ou chaque fois qu&apos;il vous faut un mot de passe secret ou un nom inventé.</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>Aide de %1</translation>
    </message>
    <message>
        <source>To start, OPEN a name file, from the FILE menu.</source>
        <translation>Pour commencer, OUVREZ un fichier de noms depuis le menu FICHIER.</translation>
    </message>
    <message>
        <source>The top display box is for file description and author credits and is editable.</source>
        <translation>La zone du haut, modifiable, contient la description du fichier et ses auteurs.</translation>
    </message>
    <message>
        <source>NEW will clear all the fields so you can create your own lists.</source>
        <translation>NOUVEAU vide tous les champs pour que vous créiez vos propres listes.</translation>
    </message>
    <message>
        <source>SAVE a file, use SAVE or SAVE AS in the FILE menu.</source>
        <translation>Pour enregistrer, choisissez ENREGISTRER ou ENREGISTRER SOUS dans le menu FICHIER.</translation>
    </message>
    <message>
        <source>SETTINGS allows you to select the name length parameters</source>
        <translation>PARAMÈTRES permet de choisir la longueur des noms.</translation>
    </message>
    <message>
        <source>GENERATE NAMES to generate a list of 20 names. If you don&apos;t like those names, push it again.</source>
        <translation>GÉNÉRER DES NOMS crée une liste de 20 noms. S&apos;ils ne vous plaisent pas, cliquez encore.</translation>
    </message>
    <message>
        <source>To add to any list, click on the empty box above the list. (First, Middle, Last)</source>
        <translation>Pour ajouter à une liste, cliquez dans la zone vide au-dessus d&apos;elle. (Début, Milieu, Fin)</translation>
    </message>
    <message>
        <source>After you have typed the data you want to add, hit ENTER on your keyboard.</source>
        <translation>Une fois la nouvelle entrée tapée, appuyez sur ENTRÉE.</translation>
    </message>
    <message>
        <source>Your data is automatically added and sorted.</source>
        <translation>Elle est ajoutée et triée automatiquement.</translation>
    </message>
    <message>
        <source>To remove data from a list, click on the item in the list you wish to remove.</source>
        <translation>Pour retirer une entrée d&apos;une liste, cliquez dessus dans la liste.</translation>
    </message>
    <message>
        <source>You are then asked if you want to delete it.</source>
        <translation>Il vous est alors demandé si vous voulez la supprimer.</translation>
    </message>
    <message>
        <source>YES removes the data, NO cancels the operation.</source>
        <translation>OUI la supprime, NON annule l&apos;opération.</translation>
    </message>
    <message>
        <source>If you want to see what the name files are saved as, open one up in a word processor (notepad)</source>
        <translation>Pour voir comment les fichiers de noms sont enregistrés, ouvrez-en un dans un éditeur de texte (Bloc-notes).</translation>
    </message>
    <message>
        <source>The RULES.NAM has formating information included.</source>
        <translation>RULES.NAM contient des indications sur le format.</translation>
    </message>
    <message>
        <source>Even though he has never heard of me.</source>
        <translation>Même s&apos;il n&apos;a jamais entendu parler de moi.</translation>
    </message>
    <message>
        <source>Graphic backgrounds were generated using Fractint for windows.</source>
        <translation>Les images de fond ont été créées avec Fractint pour Windows.</translation>
    </message>
    <message>
        <source>Check it out.</source>
        <translation>Jetez-y un œil.</translation>
    </message>
    <message>
        <source>%1 Register</source>
        <translation>Enregistrer %1</translation>
    </message>
    <message>
        <source>If you like this program and you find it useful,</source>
        <translation>Si ce programme vous plaît et vous est utile,</translation>
    </message>
    <message>
        <source>send money, lots of money.</source>
        <translation>envoyez des sous, beaucoup de sous.</translation>
    </message>
    <message>
        <source>Even a buck.</source>
        <translation>Même un euro.</translation>
    </message>
    <message>
        <source> To:</source>
        <translation> À :</translation>
    </message>
    <message>
        <source>Comments or questions,</source>
        <translation>Questions, remarques,</translation>
    </message>
    <message>
        <source>E-mail me at:</source>
        <translation>écrivez-moi à :</translation>
    </message>
</context>
<context>
    <name>LengthFilter</name>
    <message>
        <source>&amp;&lt; 8 Char</source>
        <translation>&amp;&lt; 8 caract.</translation>
    </message>
    <message>
        <source>7 characters or fewer</source>
        <translation>7 caractères ou moins</translation>
    </message>
    <message>
        <source>&amp;&gt; 8 Char</source>
        <translation>&amp;&gt; 8 caract.</translation>
    </message>
    <message>
        <source>8 characters or more</source>
        <translation>8 caractères ou plus</translation>
    </message>
    <message>
        <source>8 &gt; 1&amp;0 Char</source>
        <translation>8 &gt; 1&amp;0 caract.</translation>
    </message>
    <message>
        <source>8 to 10 characters</source>
        <translation>8 à 10 caractères</translation>
    </message>
    <message>
        <source>8 &gt; 1&amp;2 Char</source>
        <translation>8 &gt; 1&amp;2 caract.</translation>
    </message>
    <message>
        <source>8 to 12 characters</source>
        <translation>8 à 12 caractères</translation>
    </message>
</context>
<context>
    <name>NameSession</name>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Wyrdling could not note the last name file used in %1:
%2

Your name file is not affected, but the next start will not open it by itself.</source>
        <translation>Wyrdling n&apos;a pas pu noter le dernier fichier de noms utilisé dans %1 :
%2

Votre fichier de noms n&apos;est pas touché, mais le prochain démarrage ne l&apos;ouvrira pas de lui-même.</translation>
    </message>
    <message>
        <source>The last name file used, %1, could not be opened:
%2

%3</source>
        <translation>Le dernier fichier de noms utilisé, %1, n&apos;a pas pu être ouvert :
%2

%3</translation>
    </message>
    <message>
        <source>The sample name file was opened instead.</source>
        <translation>Le fichier de noms d&apos;exemple a été ouvert à la place.</translation>
    </message>
    <message>
        <source>The sample name file could not be opened either.</source>
        <translation>Le fichier de noms d&apos;exemple n&apos;a pas pu être ouvert non plus.</translation>
    </message>
    <message>
        <source>Wyrdling cannot write in %1, the folder for your own name files, so the sample name file was opened read-only.

To keep your changes, use Save As and choose a folder you can write.</source>
        <translation>Wyrdling ne peut pas écrire dans %1, le dossier de vos propres fichiers de noms ; le fichier de noms d&apos;exemple a donc été ouvert en lecture seule.

Pour garder vos modifications, utilisez Enregistrer sous et choisissez un dossier où vous pouvez écrire.</translation>
    </message>
    <message>
        <source>The name file %1 could not be opened:
%2</source>
        <translation>Le fichier de noms %1 n&apos;a pas pu être ouvert :
%2</translation>
    </message>
    <message>
        <source>%1 was opened read-only; use Save As and choose a folder you can write</source>
        <translation>%1 a été ouvert en lecture seule ; utilisez Enregistrer sous et choisissez un dossier où vous pouvez écrire</translation>
    </message>
</context>
<context>
    <name>ProgramTexts</name>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Warning:<byte value="xd"/>
The use of this program is strictly for entertainment purposes only.Should any personal injury or electronic injury occur while running or attempting to run this program,the author assumes absolutely no responsibility whatsoever.</source>
        <translation>Avertissement :<byte value="xd"/>
Ce programme est destiné uniquement au divertissement. Si un dommage corporel ou électronique survenait pendant son exécution ou une tentative d&apos;exécution, l&apos;auteur décline toute responsabilité.</translation>
    </message>
</context>
<context>
    <name>StartSysInfo</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Les informations système ne sont pas disponibles pour le moment</translation>
    </message>
</context>
<context>
    <name>WyrdlingError</name>
    <message>
        <source>Overflow: a list holds at most 32,767 entries</source>
        <translation>Dépassement : une liste contient au plus 32 767 entrées</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>Nom ou numéro de fichier incorrect</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>Erreur d&apos;entrée/sortie du périphérique</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Lecture au-delà de la fin du fichier</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Erreur d&apos;accès au chemin ou au fichier</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Chemin introuvable</translation>
    </message>
    <message>
        <source>No name from these lists can pass the length filter</source>
        <translation>Aucun nom tiré de ces listes ne peut passer le filtre de longueur</translation>
    </message>
    <message>
        <source>No example names to learn from</source>
        <translation>Aucun exemple de nom dont apprendre</translation>
    </message>
    <message>
        <source>File too large: a name file holds at most %1 MB</source>
        <translation>Fichier trop volumineux : un fichier de noms fait au plus %1 Mo</translation>
    </message>
    <message>
        <source>A text holds a broken character (a lone surrogate) that no file can store; nothing was written</source>
        <translation>Un texte contient un caractère brisé (un demi-codet de substitution isolé) qu&apos;aucun fichier ne peut enregistrer ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>Cancel was selected.</source>
        <translation>Annuler a été choisi.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>basErrors</name>
    <message>
        <source>Cannot perform operation</source>
        <translation>Impossible d&apos;effectuer l&apos;opération</translation>
    </message>
    <message>
        <source>Please note the following:</source>
        <translation>Veuillez noter ce qui suit :</translation>
    </message>
    <message>
        <source>Error #</source>
        <translation>Erreur n° </translation>
    </message>
    <message>
        <source>Error Description: </source>
        <translation>Description de l&apos;erreur : </translation>
    </message>
    <message>
        <source>Please E-Mail this information and</source>
        <translation>Veuillez envoyer ces informations et</translation>
    </message>
    <message>
        <source>what caused it to happen to me at:</source>
        <translation>ce qui a causé l&apos;erreur par e-mail à :</translation>
    </message>
    <message>
        <source>Hey !! That wasn&apos;t supposed to happen !!</source>
        <translation>Hé !! Ça n&apos;aurait pas dû arriver !!</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Système...</translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>frmRegister</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>frmWyrdling</name>
    <message>
        <source>of the Settings menu</source>
        <translation>du menu Paramètres</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2)</source>
        <translation>« %1 » (%2)</translation>
    </message>
    <message>
        <source>&amp;Generate Names</source>
        <translation>&amp;Générer des noms</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Milieu</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>No name made from these lists can pass the length filter %1, so no names were made.

Add longer or shorter parts to the lists, or choose another length in the Settings menu.</source>
        <translation>Aucun nom tiré de ces listes ne peut passer le filtre de longueur %1 : aucun nom n&apos;a donc été créé.

Ajoutez aux listes des parties plus longues ou plus courtes, ou choisissez une autre longueur dans le menu Paramètres.</translation>
    </message>
    <message>
        <source>Only %1 of 20 names passed the length filter %2: these lists rarely make names of that length.

Add parts of other lengths, or choose another length in the Settings menu.</source>
        <translation>Seuls %1 noms sur 20 ont passé le filtre de longueur %2 : ces listes donnent rarement des noms de cette longueur.

Ajoutez des parties d&apos;autres longueurs, ou choisissez une autre longueur dans le menu Paramètres.</translation>
    </message>
    <message>
        <source>This list is full: it holds 32,767 entries, the most a list can hold.

Delete an entry before adding another.</source>
        <translation>Cette liste est pleine : elle contient 32 767 entrées, le maximum pour une liste.

Supprimez une entrée avant d&apos;en ajouter une autre.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete Selected text ?</source>
        <translation>Supprimer le texte sélectionné ?</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Enregistrer les modifications de %1 ?</translation>
    </message>
    <message>
        <source>File Name ?</source>
        <translation>Nom du fichier ?</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>En-tête</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Noms</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Save </source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Sa&amp;ve As</source>
        <translation>Enregistrer &amp;sous</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>&amp;Informations</translation>
    </message>
    <message>
        <source>&amp;Register</source>
        <translation>&amp;Enregistrement</translation>
    </message>
</context>
</TS>
