<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CountText</name>
    <message>
        <source>en</source>
        <comment>the language of this translation</comment>
        <translation>fr</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>standard output</source>
        <translation>sortie standard</translation>
    </message>
    <message>
        <source>%1 (no program is reading from it)</source>
        <translation>%1 (aucun programme ne le lit)</translation>
    </message>
    <message>
        <source>%1 (its folder takes no new files)</source>
        <translation>%1 (son dossier n&apos;accepte pas de nouveaux fichiers)</translation>
    </message>
    <message>
        <source>%1; its earlier content is kept in %2</source>
        <translation>%1 ; son contenu précédent est conservé dans %2</translation>
    </message>
    <message>
        <source>the header</source>
        <translation>l&apos;en-tête</translation>
    </message>
    <message>
        <source>the first parts</source>
        <translation>les morceaux de début</translation>
    </message>
    <message>
        <source>the middle parts</source>
        <translation>les morceaux du milieu</translation>
    </message>
    <message>
        <source>the last parts</source>
        <translation>les morceaux de fin</translation>
    </message>
    <message>
        <source>missing &quot;%1&quot; after %2</source>
        <translation>« %1 » manque après %2</translation>
    </message>
    <message>
        <source>in %1</source>
        <translation>dans %1</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 est un dossier</translation>
    </message>
    <message>
        <source>%1 is a socket, not a file</source>
        <translation>%1 est un socket, pas un fichier</translation>
    </message>
    <message>
        <source>%1 is a named pipe, not a regular file</source>
        <translation>%1 est un tube nommé, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 is a device, not a regular file</source>
        <translation>%1 est un périphérique, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 leads into a loop of symbolic links</source>
        <translation>%1 mène à une boucle de liens symboliques</translation>
    </message>
    <message>
        <source>%1 (another program is saving it; try again when it is done)</source>
        <translation>%1 (un autre programme l'enregistre ; réessayez quand il aura terminé)</translation>
    </message>
    <message>
        <source>%1 (no earlier content of it is kept)</source>
        <translation>%1 (aucun contenu antérieur n'en est conservé)</translation>
    </message>
</context>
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
    <message>
        <source>GENERATE NAMES to generate a list of %1 names. If you don&apos;t like those names, push it again.</source>
        <translation>GÉNÉRER DES NOMS crée une liste de %1 noms. S&apos;ils ne vous plaisent pas, cliquez encore.</translation>
    </message>
    <message>
        <source>Special thanks to the storyteller whose invented tongues inspired this program.</source>
        <translation>Un grand merci au conteur dont les langues inventées ont inspiré ce programme.</translation>
    </message>
</context>
<context>
    <name>LengthFilter</name>
    <message>
        <source>&amp;&lt; 8 Char</source>
        <translation>&amp;&lt; 8 car.</translation>
    </message>
    <message>
        <source>7 characters or fewer</source>
        <translation>7 caractères ou moins</translation>
    </message>
    <message>
        <source>&amp;&gt; 8 Char</source>
        <translation>&amp;&gt; 8 car.</translation>
    </message>
    <message>
        <source>8 characters or more</source>
        <translation>8 caractères ou plus</translation>
    </message>
    <message>
        <source>8 &gt; 1&amp;0 Char</source>
        <translation>8 &gt; 1&amp;0 car.</translation>
    </message>
    <message>
        <source>8 to 10 characters</source>
        <translation>8 à 10 caractères</translation>
    </message>
    <message>
        <source>8 &gt; 1&amp;2 Char</source>
        <translation>8 &gt; 1&amp;2 car.</translation>
    </message>
    <message>
        <source>8 to 12 characters</source>
        <translation>8 à 12 caractères</translation>
    </message>
</context>
<context>
    <name>NamesCommandLine</name>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Affiche cette aide et termine.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Affiche la version et termine.</translation>
    </message>
    <message>
        <source>How many names to print (default %1).</source>
        <translation>Combien de noms afficher (par défaut %1).</translation>
    </message>
    <message>
        <source>Accept only names of 8 to 10 characters (8-10), 8 to 12 (8-12), 8 or more (8+) or 7 or fewer (7-).</source>
        <translation>N&apos;accepter que des noms de 8 à 10 caractères (8-10), 8 à 12 (8-12), 8 ou plus (8+) ou 7 ou moins (7-).</translation>
    </message>
    <message>
        <source>Accept only names of at least L characters.</source>
        <translation>N&apos;accepter que des noms d&apos;au moins L caractères.</translation>
    </message>
    <message>
        <source>Accept only names of at most L characters.</source>
        <translation>N&apos;accepter que des noms d&apos;au plus L caractères.</translation>
    </message>
    <message>
        <source>Start the random source from S (0 to 18446744073709551615): the same file, options and seed give the same names on every machine. Without it the clock seeds it.</source>
        <translation>Démarrer la source aléatoire à S (0 à 18446744073709551615) : le même fichier, les mêmes options et la même graine donnent les mêmes noms sur toute machine. Sans elle, l&apos;horloge fournit la graine.</translation>
    </message>
    <message>
        <source>Print no name twice.</source>
        <translation>N&apos;afficher aucun nom deux fois.</translation>
    </message>
    <message>
        <source>Use TEXT as every name&apos;s first part instead of drawing it.</source>
        <translation>Utiliser TEXT comme début de chaque nom au lieu de le tirer.</translation>
    </message>
    <message>
        <source>Use TEXT as every name&apos;s middle part instead of drawing it.</source>
        <translation>Utiliser TEXT comme milieu de chaque nom au lieu de le tirer.</translation>
    </message>
    <message>
        <source>Use TEXT as every name&apos;s last part instead of drawing it.</source>
        <translation>Utiliser TEXT comme fin de chaque nom au lieu de la tirer.</translation>
    </message>
    <message>
        <source>Print figures about the lists instead of names: the combinations of picks, how many combinations, lengths and distinct names pass the filter, and the chance that a candidate passes; for a learned file, how many candidates its style keeps.</source>
        <translation>Afficher des chiffres sur les listes au lieu de noms : les combinaisons de tirages, combien de combinaisons, de longueurs et de noms distincts passent le filtre, et la probabilité qu&apos;un candidat passe ; pour un fichier appris, combien de candidats son style garde.</translation>
    </message>
    <message>
        <source>Print the parts exactly as joined, as the window shows them, instead of with the first letter of every name in capitals.</source>
        <translation>Afficher les parties exactement jointes, comme la fenêtre les montre, au lieu de mettre une majuscule au début de chaque nom.</translation>
    </message>
    <message>
        <source>Instead of printing names, learn a name file from example names in FILE (one a line; - for standard input): every example can be made from its lists, and most names it makes are new. Give no name file.</source>
        <translation>Au lieu d&apos;afficher des noms, apprendre un fichier de noms à partir des noms d&apos;exemple de FILE (un par ligne ; - pour l&apos;entrée standard) : chaque exemple peut être refait à partir de ses listes, et la plupart des noms qu&apos;il donne sont nouveaux. Ne donner aucun fichier de noms.</translation>
    </message>
    <message>
        <source>Where --learn writes the name file (default: standard output).</source>
        <translation>Où --learn écrit le fichier de noms (par défaut : la sortie standard).</translation>
    </message>
    <message>
        <source>List the sets FILE.nam may name instead of a path: your own name files first, then the samples that came with the program, each with its lists&apos; entry counts and the first line of its header.</source>
        <translation>Lister les jeux que FILE.nam peut nommer au lieu d&apos;un chemin : vos propres fichiers de noms d&apos;abord, puis les exemples fournis avec le programme, chacun avec le nombre d&apos;entrées de ses listes et la première ligne de son en-tête.</translation>
    </message>
    <message>
        <source>The name file to read: a path, a set&apos;s name such as elves (see --list), or - for standard input.</source>
        <translation>Le fichier de noms à lire : un chemin, le nom d&apos;un jeu comme elves (voir --list), ou - pour l&apos;entrée standard.</translation>
    </message>
    <message>
        <source>--learn reads example names, not a name file.</source>
        <translation>--learn lit des noms d&apos;exemple, pas un fichier de noms.</translation>
    </message>
    <message>
        <source>--output is for --learn.</source>
        <translation>--output ne sert qu&apos;avec --learn.</translation>
    </message>
    <message>
        <source>--list takes no name file.</source>
        <translation>--list ne prend pas de fichier de noms.</translation>
    </message>
    <message>
        <source>Give exactly one name file.</source>
        <translation>Donnez exactement un fichier de noms.</translation>
    </message>
    <message>
        <source>--count takes a whole number from 0 to %1.</source>
        <translation>--count prend un nombre entier de 0 à %1.</translation>
    </message>
    <message>
        <source>Give either --filter or --min and --max, not both.</source>
        <translation>Donnez soit --filter, soit --min et --max, pas les deux.</translation>
    </message>
    <message>
        <source>--min takes a whole number of characters.</source>
        <translation>--min prend un nombre entier de caractères.</translation>
    </message>
    <message>
        <source>--max takes a whole number of characters.</source>
        <translation>--max prend un nombre entier de caractères.</translation>
    </message>
    <message>
        <source>--min is greater than --max.</source>
        <translation>--min est plus grand que --max.</translation>
    </message>
    <message>
        <source>--seed takes a whole number from 0 to 18446744073709551615.</source>
        <translation>--seed prend un nombre entier de 0 à 18446744073709551615.</translation>
    </message>
    <message>
        <source>--filter takes %1 or %2.</source>
        <translation>--filter prend %1 ou %2.</translation>
    </message>
    <message>
        <source>Prints random names made from a Wyrdling name file&apos;s three part lists, one name a line, in
UTF-8, with the first letter in capitals.

Common commands:
  wyrdling-names elves          20 names from the set Elves: your own Elves.nam, else
                                the sample that came with the program
  wyrdling-names --list         the sets you can name so
  wyrdling-names -n 5 -u Dwarves.nam
                                5 different names from a name file
  wyrdling-names --min 8 --max 12 orcs
                                names of 8 to 12 characters
  wyrdling-names -s 42 elves    the same names on every run and every machine
  wyrdling-names --stats elves  how many names the lists can make
  wyrdling-names --learn heroes.txt -o Heroes.nam
                                a name file learned from example names, one a line

How a name file is read and what --learn learns: man wyrdling-names.</source>
        <translation>Affiche des noms au hasard faits des trois listes de parties d&apos;un fichier de noms Wyrdling,
un nom par ligne, en UTF-8, avec une majuscule initiale.

Commandes courantes :
  wyrdling-names elves          20 noms du jeu Elves : votre propre Elves.nam, sinon
                                l&apos;exemple fourni avec le programme
  wyrdling-names --list         les jeux que l&apos;on peut nommer ainsi
  wyrdling-names -n 5 -u Dwarves.nam
                                5 noms différents d&apos;un fichier de noms
  wyrdling-names --min 8 --max 12 orcs
                                des noms de 8 à 12 caractères
  wyrdling-names -s 42 elves    les mêmes noms à chaque fois et sur chaque machine
  wyrdling-names --stats elves  combien de noms les listes peuvent former
  wyrdling-names --learn heroes.txt -o Heroes.nam
                                un fichier de noms appris de noms d&apos;exemple, un par ligne

Comment un fichier de noms est lu et ce qu&apos;apprend --learn : man wyrdling-names.</translation>
    </message>
    <message>
        <source>Exit status:
  0  every name asked for was printed
  1  the file could not be read or no name can pass the filter (nothing is printed), or
     the output could not be written
  2  the command line is wrong
  3  fewer names than asked were printed, with a note on standard error: the filter passes
     too few candidates to find them within a bounded number of candidates (at least
     %1, and %2 for each name asked for), or --unique asked for more names than
     the lists can make
</source>
        <translation>Code de sortie :
  0  chaque nom demandé a été affiché
  1  le fichier n&apos;a pas pu être lu ou aucun nom ne peut passer le filtre (rien n&apos;est
     affiché), ou la sortie n&apos;a pas pu être écrite
  2  la ligne de commande est incorrecte
  3  moins de noms que demandé ont été affichés, avec une note sur la sortie d&apos;erreur : le
     filtre laisse passer trop peu de candidats pour les trouver dans un nombre borné de
     candidats (au moins %1, et %2 par nom demandé), ou --unique a demandé plus
     de noms que les listes ne peuvent en faire
</translation>
    </message>
    <message>
        <source>Put back the earlier content of FILE.nam that a save which did not finish kept in a spare copy (&quot;NAME (earlier).nam&quot;), then remove the copy.</source>
        <translation>Remettre le contenu antérieur de FILE.nam qu'un enregistrement inachevé a conservé dans une copie de secours (&quot;NAME (earlier).nam&quot;), puis supprimer la copie.</translation>
    </message>
    <message>
        <source>--restore takes no other name file.</source>
        <translation>--restore ne prend pas d'autre fichier de noms.</translation>
    </message>
</context>
<context>
    <name>NamesStatistics</name>
    <message>
        <source>first</source>
        <translation>début</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>milieu</translation>
    </message>
    <message>
        <source>last</source>
        <translation>fin</translation>
    </message>
    <message>
        <source>%1 fixed to &quot;%2&quot;</source>
        <translation>%1 fixé à « %2 »</translation>
    </message>
    <message>
        <source>%1 %2 entry</source>
        <translation>%1 %2 entrée</translation>
    </message>
    <message>
        <source>%1 %2 entries</source>
        <translation>%1 %2 entrées</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>%1 or more characters</source>
        <translation>%1 caractères ou plus</translation>
    </message>
    <message>
        <source>%1 to %2 characters</source>
        <translation>%1 à %2 caractères</translation>
    </message>
    <message>
        <source>%1 (%2; a list of n entries gives n + 1 picks, the empty part included)</source>
        <translation>%1 (%2 ; une liste de n entrées donne n + 1 tirages, la partie vide comprise)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Parts</source>
        <translation>Parties</translation>
    </message>
    <message>
        <source>Length filter</source>
        <translation>Filtre de longueur</translation>
    </message>
    <message>
        <source>Combinations of picks</source>
        <translation>Combinaisons de tirages</translation>
    </message>
    <message>
        <source>Combinations that pass</source>
        <translation>Combinaisons qui passent</translation>
    </message>
    <message>
        <source>Distinct lengths that pass</source>
        <translation>Longueurs distinctes qui passent</translation>
    </message>
    <message>
        <source>Distinct names that pass</source>
        <translation>Noms distincts qui passent</translation>
    </message>
    <message>
        <source>not counted (more than %1 combinations pass)</source>
        <translation>non comptés (plus de %1 combinaisons passent)</translation>
    </message>
    <message>
        <source>Chance that a candidate passes</source>
        <translation>Probabilité qu&apos;un candidat passe</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>about 1 in %1</source>
        <translation>environ 1 sur %1</translation>
    </message>
    <message>
        <source>Learned style</source>
        <translation>Style appris</translation>
    </message>
    <message>
        <source>yes; the figures below come from %1 candidates drawn as its names are drawn</source>
        <translation>oui ; les chiffres ci-dessous viennent de %1 candidats tirés comme ses noms sont tirés</translation>
    </message>
    <message>
        <source>Candidates kept</source>
        <translation>Candidats gardés</translation>
    </message>
    <message>
        <source>%1 of %2 (%3)</source>
        <translation>%1 sur %2 (%3)</translation>
    </message>
    <message>
        <source>Different names among them</source>
        <translation>Noms différents parmi eux</translation>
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
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Affiche l&apos;aide sur les options de la ligne de commande.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Affiche l&apos;aide, options propres à Qt comprises.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Affiche les informations de version.</translation>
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
    <message>
        <source>Overflow: a list holds at most %1 entries</source>
        <translation>Dépassement : une liste contient au plus %1 entrées</translation>
    </message>
    <message>
        <source>Error #%1: %2</source>
        <translation>Erreur n° %1 : %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1 (closed)</source>
        <translation>%1 (fermé)</translation>
    </message>
    <message>
        <source>standard output (closed)</source>
        <translation>sortie standard (fermée)</translation>
    </message>
    <message>
        <source>%1 is the file on standard input, which is read, not written</source>
        <translation>%1 est le fichier de l&apos;entrée standard, qui est lu et non écrit</translation>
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
    <name>main</name>
    <message>
        <source>Makes random names for role-playing games.</source>
        <translation>Crée des noms au hasard pour les jeux de rôle.</translation>
    </message>
    <message>
        <source>A name file (.nam) to open.</source>
        <translation>Un fichier de noms (.nam) à ouvrir.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>fichier</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[fichier]</translation>
    </message>
</context>
<context>
    <name>wyrdling-names</name>
    <message>
        <source>standard input</source>
        <translation>l&apos;entrée standard</translation>
    </message>
    <message>
        <source>The learned style in %1 is damaged; names are drawn with what could be read of it.</source>
        <translation>Le style appris dans %1 est endommagé ; les noms sont tirés avec ce qui a pu en être lu.</translation>
    </message>
    <message>
        <source>Learned from %1 names: %2 first, %3 middle and %4 last parts.</source>
        <translation>Appris de %1 noms : %2 morceaux de début, %3 du milieu et %4 de fin.</translation>
    </message>
    <message>
        <source> or </source>
        <translation> ou </translation>
    </message>
    <message>
        <source>--list shows the sets</source>
        <translation>--list montre les jeux</translation>
    </message>
    <message>
        <source>did you mean %1?</source>
        <translation>vouliez-vous dire %1 ?</translation>
    </message>
    <message>
        <source>%1 (nor a set of that name: %2)</source>
        <translation>%1 (ni un jeu de ce nom : %2)</translation>
    </message>
    <message>
        <source>Only %1 distinct names can pass the filter; printed all of them.</source>
        <translation>Seuls %1 noms distincts peuvent passer le filtre ; tous ont été affichés.</translation>
    </message>
    <message>
        <source>Only %1 of %2 distinct names were found in %3 candidates.</source>
        <translation>Seuls %1 noms distincts sur %2 ont été trouvés en %3 candidats.</translation>
    </message>
    <message>
        <source>Only %1 of %2 names passed the filter in %3 candidates.</source>
        <translation>Seuls %1 noms sur %2 ont passé le filtre en %3 candidats.</translation>
    </message>
    <message>
        <source>(cannot be read: %1)</source>
        <translation>(illisible : %1)</translation>
    </message>
    <message>
        <source>Try &apos;wyrdling-names --help&apos;.</source>
        <translation>Essayez &apos;wyrdling-names --help&apos;.</translation>
    </message>
    <message>
        <source>unexpected failure</source>
        <translation>échec inattendu</translation>
    </message>
    <message>
        <source>wyrdling-names: %1</source>
        <translation>wyrdling-names : %1</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Jeu</translation>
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
        <source>Header</source>
        <translation>En-tête</translation>
    </message>
    <message>
        <source>A save of %1 did not finish; its earlier content is kept in %2. To put it back, run: wyrdling-names --restore %3</source>
        <translation>L'enregistrement de %1 ne s'est pas terminé ; son contenu antérieur est conservé dans %2. Pour le remettre, lancez : wyrdling-names --restore %3</translation>
    </message>
    <message>
        <source>The earlier content of %1 is back.</source>
        <translation>Le contenu antérieur de %1 est remis.</translation>
    </message>
</context>
<context>
    <name>wyrdling::NameSession</name>
    <message>
        <source>The learned style in %1 is damaged (edited by hand, or cut short), so names are drawn with what could be read of it.</source>
        <translation>Le style appris dans %1 est endommagé (modifié à la main ou tronqué) ; les noms sont donc tirés avec ce qui a pu en être lu.</translation>
    </message>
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
    <message>
        <source>%1 was not read whole: Wyrdling stopped at an error and shows only what it read.

Saving replaces the whole file with what is shown, and the rest of it is lost. Save anyway?</source>
        <translation>%1 n&apos;a pas été lu en entier : Wyrdling s&apos;est arrêté à une erreur et ne montre que ce qu&apos;il a lu.

Enregistrer remplace tout le fichier par ce qui est affiché, et le reste est perdu. Enregistrer quand même ?</translation>
    </message>
    <message>
        <source>A save of %1 did not finish, so the file may be damaged. Its earlier content is kept in %2.</source>
        <translation>L'enregistrement de %1 ne s'est pas terminé, le fichier est donc peut-être endommagé. Son contenu antérieur est conservé dans %2.</translation>
    </message>
    <message>
        <source>The earlier content of %1 could not be put back:
%2

It is still kept in %3.</source>
        <translation>Le contenu antérieur de %1 n'a pas pu être remis :
%2

Il reste conservé dans %3.</translation>
    </message>
</context>
<context>
    <name>wyrdling::frmAbout</name>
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
    <name>wyrdling::frmHelp</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>wyrdling::frmRegister</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>wyrdling::frmWyrdling</name>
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
        <source>Only %1 of %2 names passed the length filter %3: these lists rarely make names of that length.

Add parts of other lengths, or choose another length in the Settings menu.</source>
        <translation>Seuls %1 noms sur %2 ont passé le filtre de longueur %3 : ces listes donnent rarement des noms de cette longueur.

Ajoutez des parties d&apos;autres longueurs, ou choisissez une autre longueur dans le menu Paramètres.</translation>
    </message>
    <message>
        <source>This list is full: it holds %1 entries, the most a list can hold.

Delete an entry before adding another.</source>
        <translation>Cette liste est pleine : elle contient %1 entrées, le maximum pour une liste.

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
    <message>
        <source>A save of %1 did not finish, so the file may be damaged. Its earlier content is kept in %2.

Put the earlier content back?</source>
        <translation>L'enregistrement de %1 ne s'est pas terminé, le fichier est donc peut-être endommagé. Son contenu antérieur est conservé dans %2.

Remettre le contenu antérieur ?</translation>
    </message>
</context>
</TS>
