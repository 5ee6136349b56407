<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutBox</name>
    <message>
        <source>About...</source>
        <translation>Acerca de Tumblewick</translation>
    </message>
    <message>
        <source>About Tumblewick</source>
        <translation>Acerca de Tumblewick</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versión:</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Developed by</source>
        <translation>Desarrollado por</translation>
    </message>
    <message>
        <source>Sr. Beta Tester</source>
        <translation>Probador jefe</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Créditos</translation>
    </message>
    <message>
        <source>Email Author</source>
        <translation>Escribir al autor</translation>
    </message>
    <message>
        <source>Visit Web Site</source>
        <translation>Visitar la web</translation>
    </message>
    <message>
        <source>Support Larkspire</source>
        <translation>Apoyar a Larkspire</translation>
    </message>
    <message>
        <source>No mail program could be started. You can write to the author at this address:</source>
        <translation>No se pudo abrir ningún programa de correo. Puedes escribir al autor a esta dirección:</translation>
    </message>
    <message>
        <source>No web browser could be started. You can open this address in a browser:</source>
        <translation>No se pudo abrir ningún navegador web. Puedes abrir esta dirección en un navegador:</translation>
    </message>
</context>
<context>
    <name>CongratulationsWindow</name>
    <message>
        <source>Congratulations!</source>
        <translation>¡Enhorabuena!</translation>
    </message>
    <message>
        <source>Congratulations!  Your score is in the top ten.</source>
        <translation>¡Enhorabuena!  Estás entre los diez mejores.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Alias:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Your score of %1 is in the top ten.</source>
        <translation>Tus %1 puntos están entre los diez mejores.</translation>
    </message>
    <message>
        <source>Your score is number %1 in the top ten.</source>
        <translation>Tu puntuación ocupa el puesto %1 de los récords.</translation>
    </message>
</context>
<context>
    <name>Dictionary</name>
    <message>
        <source>The dictionary starts empty.</source>
        <translation>El diccionario empieza vacío.</translation>
    </message>
</context>
<context>
    <name>FileMessages</name>
    <message>
        <source>Tumblewick could not read the file &quot;%1&quot;: %2</source>
        <translation>Tumblewick no ha podido leer el archivo «%1»: %2</translation>
    </message>
    <message>
        <source>Tumblewick could not save the file &quot;%1&quot;: %2</source>
        <translation>Tumblewick no ha podido guardar el archivo «%1»: %2</translation>
    </message>
    <message>
        <source>Your changes could not be saved.</source>
        <translation>No se han podido guardar tus cambios.</translation>
    </message>
    <message>
        <source>Your changes are kept while the program runs.</source>
        <translation>Tus cambios se conservan mientras el programa siga abierto.</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Nope!</source>
        <translation>¡Qué va!</translation>
    </message>
    <message>
        <source>Missing Letters!</source>
        <translation>¡Letra de más!</translation>
    </message>
    <message>
        <source>Not my word!</source>
        <translation>¡No es la mía!</translation>
    </message>
    <message>
        <source>Time&apos;s Up!</source>
        <translation>¡Tiempo!</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>¡Fin de partida!</translation>
    </message>
</context>
<context>
    <name>GameNarrator</name>
    <message>
        <source>Right, %1 points, total %2.</source>
        <translation>Correcto, %1 puntos, total %2.</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>Siguiente: %1</translation>
    </message>
    <message>
        <source>10 seconds left.</source>
        <translation>Quedan 10 segundos.</translation>
    </message>
    <message>
        <source>Time&apos;s up.</source>
        <translation>Se acabó el tiempo.</translation>
    </message>
    <message>
        <source>Time&apos;s up. The word was %1.</source>
        <translation>Se acabó el tiempo. La palabra era %1.</translation>
    </message>
    <message>
        <source>Game over. Total %1 points.</source>
        <translation>Fin de la partida. Total: %1 puntos.</translation>
    </message>
    <message>
        <source>Game over. The word was %1. Total %2 points.</source>
        <translation>Fin de la partida. La palabra era %1. Total: %2 puntos.</translation>
    </message>
    <message>
        <source>A new high score!</source>
        <translation>¡Nuevo récord!</translation>
    </message>
    <message>
        <source>Turn %1 of %2, 1 second left.</source>
        <translation>Ronda %1 de %2, queda 1 segundo.</translation>
    </message>
    <message>
        <source>Turn %1 of %2, %3 seconds left.</source>
        <translation>Ronda %1 de %2, quedan %3 segundos.</translation>
    </message>
    <message>
        <source>Turn %1 of %2.</source>
        <translation>Ronda %1 de %2.</translation>
    </message>
    <message>
        <source>Total %1 points.</source>
        <translation>Total: %1 puntos.</translation>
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
        <translation>Letras</translation>
    </message>
    <message>
        <source>Your Word</source>
        <translation>Tu palabra</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>Words this turn:</source>
        <translation>Aciertos:</translation>
    </message>
    <message>
        <source>Words this turn</source>
        <translation>Palabras acertadas en esta ronda</translation>
    </message>
    <message>
        <source>Points this turn:</source>
        <translation>Puntos de ronda:</translation>
    </message>
    <message>
        <source>Points this turn</source>
        <translation>Puntos de esta ronda</translation>
    </message>
    <message>
        <source>Total Points:</source>
        <translation>Puntos totales:</translation>
    </message>
    <message>
        <source>Total Points</source>
        <translation>Puntos totales</translation>
    </message>
    <message>
        <source>End Game</source>
        <translation>Abandonar</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Start Turn</source>
        <translation>Nueva ronda</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Turn Number:</source>
        <translation>Ronda:</translation>
    </message>
    <message>
        <source>Turn Number</source>
        <translation>Número de ronda</translation>
    </message>
    <message>
        <source>Seconds per Turn</source>
        <translation>Segundos por ronda</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 segundos</translation>
    </message>
    <message>
        <source>Seconds left</source>
        <translation>Segundos restantes</translation>
    </message>
    <message>
        <source>The Word Was:</source>
        <translation>La palabra era:</translation>
    </message>
    <message>
        <source>The Word Was</source>
        <translation>La palabra era</translation>
    </message>
    <message>
        <source>There are no words in your Dictionary.  I will open the Maintenance window for you and you can add some words or load a file.</source>
        <translation>Tu diccionario no tiene ninguna palabra.  Te abro la ventana «Lista de palabras»: ahí puedes añadir palabras o cargar un archivo.</translation>
    </message>
</context>
<context>
    <name>HelpPrinter</name>
    <message>
        <source>page %1</source>
        <translation>página %1</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Tumblewick Help</source>
        <translation>Ayuda de Tumblewick</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texto de ayuda</translation>
    </message>
</context>
<context>
    <name>HighScoresWindow</name>
    <message>
        <source>High Scores</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>Clear Scores</source>
        <translation>Borrar récords</translation>
    </message>
    <message>
        <source>Last chance - I&apos;m going to clear the scores!</source>
        <translation>Última oportunidad: ¡voy a borrar los récords!</translation>
    </message>
</context>
<context>
    <name>MaintenanceWindow</name>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Lista de palabras</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Palabras</translation>
    </message>
    <message>
        <source>Number of words:</source>
        <translation>Palabras:</translation>
    </message>
    <message>
        <source>Number of words</source>
        <translation>Número de palabras</translation>
    </message>
    <message>
        <source>Delete Selected Word</source>
        <translation>Borrar palabra</translation>
    </message>
    <message>
        <source>Add Word</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>New word</source>
        <translation>Palabra nueva</translation>
    </message>
    <message>
        <source>Load File</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Clear Table</source>
        <translation>Vaciar lista</translation>
    </message>
    <message>
        <source>Sort Table</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>Use Default List</source>
        <translation>Lista original</translation>
    </message>
    <message>
        <source>Last chance - I&apos;m going to clear the table!</source>
        <translation>Última oportunidad: ¡voy a vaciar la lista!</translation>
    </message>
    <message>
        <source>Select a Text file</source>
        <translation>Seleccionar un archivo de texto</translation>
    </message>
    <message>
        <source>The word list is unchanged.</source>
        <translation>La lista de palabras no ha cambiado.</translation>
    </message>
</context>
<context>
    <name>MenuBars</name>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;rtar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleccionar &amp;todo</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Print Help</source>
        <translation>Imprimir la ayuda</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>Show Scores</source>
        <translation>Ver los récords</translation>
    </message>
    <message>
        <source>Word Maintenance</source>
        <translation>Palabras</translation>
    </message>
    <message>
        <source>Show Maintenance</source>
        <translation>Ver la lista de palabras</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Check For Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Comprobar ahora</translation>
    </message>
    <message>
        <source>TWK Help</source>
        <translation>Ayuda TWK</translation>
    </message>
    <message>
        <source>Show Help</source>
        <translation>Ver la ayuda</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Acerca de Tumblewick...</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>The default settings are used.</source>
        <translation>Se usan los ajustes predeterminados.</translation>
    </message>
</context>
<context>
    <name>ScoreBoard</name>
    <message>
        <source>The table starts empty.</source>
        <translation>La tabla de récords empieza vacía.</translation>
    </message>
</context>
<context>
    <name>ScoreModel</name>
    <message>
        <source>no name</source>
        <translation>sin nombre</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
</context>
<context>
    <name>SelfTestWindow</name>
    <message>
        <source>Self Test</source>
        <translation>Autoprueba</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versión:</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>The folder %1 does not exist and could not be created.</source>
        <translation>La carpeta %1 no existe y no se ha podido crear.</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder.</source>
        <translation>%1 es un archivo, no una carpeta.</translation>
    </message>
    <message>
        <source>Another copy of Tumblewick is saving its files and has not finished.</source>
        <translation>Otra copia de Tumblewick está guardando sus archivos y aún no ha terminado.</translation>
    </message>
    <message>
        <source>It could not be read, so it is not replaced.</source>
        <translation>No se pudo leer, así que no se reemplaza.</translation>
    </message>
    <message>
        <source>%1 The file is not replaced while it cannot be read.</source>
        <translation>%1 El archivo no se reemplaza mientras no se pueda leer.</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>It is a pipe or a socket, not an ordinary file.</source>
        <translation>Es una tubería o un socket, no un archivo normal.</translation>
    </message>
    <message>
        <source>It is a device or another special file, not an ordinary file.</source>
        <translation>Es un dispositivo u otro archivo especial, no un archivo normal.</translation>
    </message>
    <message>
        <source>It is larger than %1 GB, the most this program reads.</source>
        <translation>Ocupa más de %1 GB, el máximo que lee este programa.</translation>
    </message>
    <message>
        <source>It is a link to &quot;%1&quot;, which does not exist.</source>
        <translation>Es un enlace a «%1», que no existe.</translation>
    </message>
    <message>
        <source>It is not an ordinary file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <source>Existing file %1 is not writable</source>
        <translation>El archivo existente %1 está protegido contra escritura</translation>
    </message>
    <message>
        <source>%1: no new file can be made in the folder &quot;%2&quot;.</source>
        <translation>%1: no se puede crear ningún archivo nuevo en la carpeta «%2».</translation>
    </message>
</context>
<context>
    <name>UpdateFeed</name>
    <message>
        <source>(The rest of the description is not shown.)</source>
        <translation>(El resto de la descripción no se muestra.)</translation>
    </message>
    <message>
        <source>Version %1 is now available. (You are using version %2.) This is a free upgrade. Would you like to automatically download this update (using your web browser)?</source>
        <translation>Ya está disponible la versión %1. (Tienes la versión %2.) Esta actualización es gratuita. ¿Quieres descargarla automáticamente (con tu navegador web)?</translation>
    </message>
    <message>
        <source>Version %1 is now available. (You are using version %2.) This is a paid upgrade. Would you like to automatically download the trial version (using your web browser)?</source>
        <translation>Ya está disponible la versión %1. (Tienes la versión %2.) Esta actualización es de pago. ¿Quieres descargar automáticamente la versión de prueba (con tu navegador web)?</translation>
    </message>
    <message>
        <source>There was a communication error with the website. Please try again later. (Code: %1)</source>
        <translation>Se ha producido un error de comunicación con el sitio web. Vuelve a intentarlo más tarde. (Código: %1)</translation>
    </message>
</context>
<context>
    <name>UpdateWindow</name>
    <message>
        <source>Update</source>
        <translation>Actualización</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Buscando actualizaciones...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>This version is current.</source>
        <translation>Esta versión está al día.</translation>
    </message>
    <message>
        <source>You are using the current version. No update is available.</source>
        <translation>Ya tienes la versión más reciente. No hay ninguna actualización disponible.</translation>
    </message>
    <message>
        <source>The update information on the website could not be read. Please try again later.</source>
        <translation>No se ha podido leer la información de actualización del sitio web. Vuelve a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>New version available!</source>
        <translation>¡Nueva versión disponible!</translation>
    </message>
    <message>
        <source>Go to Website</source>
        <translation>Ir al sitio web</translation>
    </message>
</context>
</TS>
