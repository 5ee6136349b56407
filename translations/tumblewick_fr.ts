<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutBox</name>
    <message>
        <source>About...</source>
        <translation>À propos de Tumblewick</translation>
    </message>
    <message>
        <source>About Tumblewick</source>
        <translation>À propos de Tumblewick</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version&#x202f;:</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Developed by</source>
        <translation>Développé par</translation>
    </message>
    <message>
        <source>Sr. Beta Tester</source>
        <translation>Testeur en chef</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Crédits</translation>
    </message>
    <message>
        <source>Email Author</source>
        <translation>Écrire à l’auteur</translation>
    </message>
    <message>
        <source>Visit Web Site</source>
        <translation>Visiter le site web</translation>
    </message>
    <message>
        <source>Support Larkspire</source>
        <translation>Soutenir Larkspire</translation>
    </message>
    <message>
        <source>No mail program could be started. You can write to the author at this address:</source>
        <translation>Aucun logiciel de messagerie n’a pu être lancé. Vous pouvez écrire à l’auteur à cette adresse&#xa0;:</translation>
    </message>
    <message>
        <source>No web browser could be started. You can open this address in a browser:</source>
        <translation>Aucun navigateur web n’a pu être lancé. Vous pouvez ouvrir cette adresse dans un navigateur&#xa0;:</translation>
    </message>
</context>
<context>
    <name>CongratulationsWindow</name>
    <message>
        <source>Congratulations!</source>
        <translation>Félicitations&#xa0;!</translation>
    </message>
    <message>
        <source>Congratulations!  Your score is in the top ten.</source>
        <translation>Bravo&#xa0;!  Vous entrez dans les dix meilleurs.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Your score of %1 is in the top ten.</source>
        <translation>Vos %1 points entrent dans les dix meilleurs scores.</translation>
    </message>
    <message>
        <source>Your score is number %1 in the top ten.</source>
        <translation>Votre score arrive en position %1 du palmarès.</translation>
    </message>
</context>
<context>
    <name>Dictionary</name>
    <message>
        <source>The dictionary starts empty.</source>
        <translation>Le dictionnaire commence vide.</translation>
    </message>
</context>
<context>
    <name>FileMessages</name>
    <message>
        <source>Tumblewick could not read the file &quot;%1&quot;: %2</source>
        <translation>Tumblewick n’a pas pu lire le fichier «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Tumblewick could not save the file &quot;%1&quot;: %2</source>
        <translation>Tumblewick n’a pas pu enregistrer le fichier «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Your changes could not be saved.</source>
        <translation>Vos modifications n’ont pas pu être enregistrées.</translation>
    </message>
    <message>
        <source>Your changes are kept while the program runs.</source>
        <translation>Vos modifications sont conservées tant que le programme reste ouvert.</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Nope!</source>
        <translation>Raté&#xa0;!</translation>
    </message>
    <message>
        <source>Missing Letters!</source>
        <translation>Lettre en trop&#xa0;!</translation>
    </message>
    <message>
        <source>Not my word!</source>
        <translation>Pas mon mot&#xa0;!</translation>
    </message>
    <message>
        <source>Time&apos;s Up!</source>
        <translation>Temps écoulé&#xa0;!</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>Fin de partie&#xa0;!</translation>
    </message>
</context>
<context>
    <name>GameNarrator</name>
    <message>
        <source>Right, %1 points, total %2.</source>
        <translation>Correct, %1 points, total %2.</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>Suivant&#xa0;: %1</translation>
    </message>
    <message>
        <source>10 seconds left.</source>
        <translation>Plus que 10 secondes.</translation>
    </message>
    <message>
        <source>Time&apos;s up.</source>
        <translation>Temps écoulé.</translation>
    </message>
    <message>
        <source>Time&apos;s up. The word was %1.</source>
        <translation>Temps écoulé. Le mot était %1.</translation>
    </message>
    <message>
        <source>Game over. Total %1 points.</source>
        <translation>Fin de partie. Total&#xa0;: %1 points.</translation>
    </message>
    <message>
        <source>Game over. The word was %1. Total %2 points.</source>
        <translation>Fin de partie. Le mot était %1. Total&#xa0;: %2 points.</translation>
    </message>
    <message>
        <source>A new high score!</source>
        <translation>Un nouveau record&#xa0;!</translation>
    </message>
    <message>
        <source>Turn %1 of %2, 1 second left.</source>
        <translation>Manche %1 sur %2, plus qu’une seconde.</translation>
    </message>
    <message>
        <source>Turn %1 of %2, %3 seconds left.</source>
        <translation>Manche %1 sur %2, encore %3 secondes.</translation>
    </message>
    <message>
        <source>Turn %1 of %2.</source>
        <translation>Manche %1 sur %2.</translation>
    </message>
    <message>
        <source>Total %1 points.</source>
        <translation>Total&#xa0;: %1 points.</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>Tumblewick</source>
        <translation>Tumblewick</translation>
    </message>
    <message>
        <source>Letter Pot</source>
        <translation>Lettres</translation>
    </message>
    <message>
        <source>Your Word</source>
        <translation>Votre mot</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Words this turn:</source>
        <translation>Mots trouvés&#xa0;:</translation>
    </message>
    <message>
        <source>Words this turn</source>
        <translation>Mots trouvés dans cette manche</translation>
    </message>
    <message>
        <source>Points this turn:</source>
        <translation>Points gagnés&#xa0;:</translation>
    </message>
    <message>
        <source>Points this turn</source>
        <translation>Points gagnés dans cette manche</translation>
    </message>
    <message>
        <source>Total Points:</source>
        <translation>Total des points&#xa0;:</translation>
    </message>
    <message>
        <source>Total Points</source>
        <translation>Total des points</translation>
    </message>
    <message>
        <source>End Game</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Start Turn</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Turn Number:</source>
        <translation>Manche&#xa0;:</translation>
    </message>
    <message>
        <source>Turn Number</source>
        <translation>Numéro de la manche</translation>
    </message>
    <message>
        <source>Seconds per Turn</source>
        <translation>Durée d’une manche</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 secondes</translation>
    </message>
    <message>
        <source>Seconds left</source>
        <translation>Secondes restantes</translation>
    </message>
    <message>
        <source>The Word Was:</source>
        <translation>Le mot était&#xa0;:</translation>
    </message>
    <message>
        <source>The Word Was</source>
        <translation>Le mot était</translation>
    </message>
    <message>
        <source>There are no words in your Dictionary.  I will open the Maintenance window for you and you can add some words or load a file.</source>
        <translation>Votre dictionnaire ne contient aucun mot.  Je vous ouvre la fenêtre «&#xa0;Liste de mots&#xa0;»&#xa0;: vous pourrez y ajouter des mots ou charger un fichier.</translation>
    </message>
</context>
<context>
    <name>HelpPrinter</name>
    <message>
        <source>page %1</source>
        <translation>page %1</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Tumblewick Help</source>
        <translation>Aide de Tumblewick</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texte de l’aide</translation>
    </message>
</context>
<context>
    <name>HighScoresWindow</name>
    <message>
        <source>High Scores</source>
        <translation>Palmarès</translation>
    </message>
    <message>
        <source>Clear Scores</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Last chance - I&apos;m going to clear the scores!</source>
        <translation>Dernière chance – je vais effacer le palmarès&#xa0;!</translation>
    </message>
</context>
<context>
    <name>MaintenanceWindow</name>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Liste de mots</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Mots</translation>
    </message>
    <message>
        <source>Number of words:</source>
        <translation>Nombre de mots&#xa0;:</translation>
    </message>
    <message>
        <source>Number of words</source>
        <translation>Nombre de mots</translation>
    </message>
    <message>
        <source>Delete Selected Word</source>
        <translation>Supprimer le mot</translation>
    </message>
    <message>
        <source>Add Word</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>New word</source>
        <translation>Nouveau mot</translation>
    </message>
    <message>
        <source>Load File</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Clear Table</source>
        <translation>Vider la liste</translation>
    </message>
    <message>
        <source>Sort Table</source>
        <translation>Trier</translation>
    </message>
    <message>
        <source>Use Default List</source>
        <translation>Liste d’origine</translation>
    </message>
    <message>
        <source>Last chance - I&apos;m going to clear the table!</source>
        <translation>Dernière chance – je vais vider la liste&#xa0;!</translation>
    </message>
    <message>
        <source>Select a Text file</source>
        <translation>Choisir un fichier texte</translation>
    </message>
    <message>
        <source>The word list is unchanged.</source>
        <translation>La liste de mots reste inchangée.</translation>
    </message>
</context>
<context>
    <name>MenuBars</name>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Print Help</source>
        <translation>Imprimer l’aide</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Palmarès</translation>
    </message>
    <message>
        <source>Show Scores</source>
        <translation>Afficher le palmarès</translation>
    </message>
    <message>
        <source>Word Maintenance</source>
        <translation>Mots</translation>
    </message>
    <message>
        <source>Show Maintenance</source>
        <translation>Afficher la liste de mots</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Check For Update</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Vérifier maintenant</translation>
    </message>
    <message>
        <source>TWK Help</source>
        <translation>Aide TWK</translation>
    </message>
    <message>
        <source>Show Help</source>
        <translation>Afficher l’aide</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos de Tumblewick...</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>The default settings are used.</source>
        <translation>Les réglages par défaut s’appliquent.</translation>
    </message>
</context>
<context>
    <name>ScoreBoard</name>
    <message>
        <source>The table starts empty.</source>
        <translation>Le palmarès commence vide.</translation>
    </message>
</context>
<context>
    <name>ScoreModel</name>
    <message>
        <source>no name</source>
        <translation>sans nom</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Points</translation>
    </message>
</context>
<context>
    <name>SelfTestWindow</name>
    <message>
        <source>Self Test</source>
        <translation>Autotest</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version&#xa0;:</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Vérifier la version</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>The folder %1 does not exist and could not be created.</source>
        <translation>Le dossier %1 n’existe pas et n’a pas pu être créé.</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder.</source>
        <translation>%1 est un fichier, pas un dossier.</translation>
    </message>
    <message>
        <source>Another copy of Tumblewick is saving its files and has not finished.</source>
        <translation>Une autre copie de Tumblewick enregistre ses fichiers et n’a pas encore fini.</translation>
    </message>
    <message>
        <source>It could not be read, so it is not replaced.</source>
        <translation>Il n’a pas pu être lu&#xa0;; il n’est donc pas remplacé.</translation>
    </message>
    <message>
        <source>%1 The file is not replaced while it cannot be read.</source>
        <translation>%1 Le fichier n’est pas remplacé tant qu’il ne peut pas être lu.</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>C’est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>It is a pipe or a socket, not an ordinary file.</source>
        <translation>C’est un tube ou une socket, pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>It is a device or another special file, not an ordinary file.</source>
        <translation>C’est un périphérique ou un autre fichier spécial, pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>It is larger than %1 GB, the most this program reads.</source>
        <translation>Il dépasse %1&#xa0;Go, la taille maximale que lit ce programme.</translation>
    </message>
    <message>
        <source>It is a link to &quot;%1&quot;, which does not exist.</source>
        <translation>C’est un lien vers «&#xa0;%1&#xa0;», qui n’existe pas.</translation>
    </message>
    <message>
        <source>It is not an ordinary file.</source>
        <translation>Ce n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>Existing file %1 is not writable</source>
        <translation>Le fichier existant %1 est protégé en écriture</translation>
    </message>
    <message>
        <source>%1: no new file can be made in the folder &quot;%2&quot;.</source>
        <translation>%1&#xa0;: impossible de créer un nouveau fichier dans le dossier «&#xa0;%2&#xa0;».</translation>
    </message>
</context>
<context>
    <name>UpdateFeed</name>
    <message>
        <source>(The rest of the description is not shown.)</source>
        <translation>(La suite de la description n’est pas affichée.)</translation>
    </message>
    <message>
        <source>Version %1 is now available. (You are using version %2.) This is a free upgrade. Would you like to automatically download this update (using your web browser)?</source>
        <translation>La version %1 est disponible. (Vous utilisez la version %2.) Cette mise à jour est gratuite. Voulez-vous la télécharger automatiquement (avec votre navigateur web)&#xa0;?</translation>
    </message>
    <message>
        <source>Version %1 is now available. (You are using version %2.) This is a paid upgrade. Would you like to automatically download the trial version (using your web browser)?</source>
        <translation>La version %1 est disponible. (Vous utilisez la version %2.) Cette mise à niveau est payante. Voulez-vous télécharger automatiquement la version d’essai (avec votre navigateur web)&#xa0;?</translation>
    </message>
    <message>
        <source>There was a communication error with the website. Please try again later. (Code: %1)</source>
        <translation>Une erreur de communication avec le site web s’est produite. Veuillez réessayer plus tard. (Code&#xa0;: %1)</translation>
    </message>
</context>
<context>
    <name>UpdateWindow</name>
    <message>
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Recherche de mises à jour...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>This version is current.</source>
        <translation>Cette version est à jour.</translation>
    </message>
    <message>
        <source>You are using the current version. No update is available.</source>
        <translation>Vous utilisez la version la plus récente. Aucune mise à jour n’est disponible.</translation>
    </message>
    <message>
        <source>The update information on the website could not be read. Please try again later.</source>
        <translation>Les informations de mise à jour du site web n’ont pas pu être lues. Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>New version available!</source>
        <translation>Nouvelle version disponible&#xa0;!</translation>
    </message>
    <message>
        <source>Go to Website</source>
        <translation>Aller sur le site</translation>
    </message>
</context>
</TS>
