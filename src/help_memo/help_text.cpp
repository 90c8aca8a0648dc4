#include "help_memo/help_text.h"

namespace krt {
namespace {

// Laid out as on screen.
// clang-format off
constexpr TextView kPage1[] = {
    u"En primer lugar mi amigo,  muchas gracias por emplear",
    u"este programa !!...  Es el resultado, de unas cuantas",
    u"horas de computadora, ideado con la intensión de sim-",
    u"plificar la operación radial en concursos organizados",
    u"a nivel nacional por los Radioclubes.                ",
};

// Words are divided by hand at the line ends, as in "so-" and "licitamos", so rewording one line
// means setting the following ones again.
constexpr TextView kPage2[] = {
    u"No somos expertos en computación como tampoco en Radio",
    u"pero...... algo intentamos, por este motivo es que so-",
    u"licitamos paciencia en el uso del mismo, y una vez que",
    u"se encuentren !! cancheros !! con su manejo, nos hagan",
    u"llegar sus inquietudes................................",
};

// Duplicates are told by the whole call text: to QsoScorer, LU4AA and LU4AA/V are two stations.
constexpr TextView kPage3[] = {
    u"Lo hicimos entre colegas, radioaficionados como Ud.,",
    u"cansados de pasar planillas a mano a la madrugada, y",
    u"de descubrir los duplicados cuando ya era tarde.....",
    u"Ahora la PC los avisa al toque y hace las cuentas !!",
};

// The last page on the first printed sheet. The second line holds only blanks and sets the heading
// apart from the list.
constexpr TextView kPage4[] = {
    u"Con él Ud. puede:   ",
    u"                    ",
    u"anotar un concurso  ",
    u"en FONIA o en CW,   ",
    u"manipular el equipo,",
    u"ver e imprimir sus  ",
    u"planillas, mandarlas",
    u"al Radio Club, y de ",
    u"paso practicar CW !!",
};

// Starts the second printed sheet. Shorter program names are padded with blanks so that the arrows
// stand in one column.
constexpr TextView kPage5[] = {
    u"Su directorio es: KRTCONCU y debe tener....      ",
    u"KRTMENU.EXE  ==> programa de inicio             ",
    u"KRTVISUA.EXE ==> visualiza concursos en pantalla",
    u"KRTPRINT.EXE ==> imprime concursos              ",
    u"KRTCONFO.EXE ==> concurso de Fonía              ",
    u"KRTCONCW.EXE ==> concurso en CW                 ",
    u"KRTPLANI.EXE ==> concurso desde Planilla        ",
    u"KRTMORSE.EXE ==> aprendizaje y práctica de CW   ",
    u"KRTHELP.EXE  ==> éste programa...               ",
    u"KRTMEMO.EXE  ==> ayuda memoria de indicativos   ",
};

// ARCHIVOW and ARCHIVOF are the list files of kCwContest and kPhoneContest. The eight asterisks
// match kLongestContestName, and the extensions are those of ContestKind.
constexpr TextView kPage6[] = {
    u"y los siguientes archivos                        ",
    u"DATOS.KRT    ==> posee los datos de TU estación  ",
    u"DATMORSE.    ==> posee datos para el KRTMORSE.EXE",
    u"MENSAJES.    ==> del KRTMORSE                    ",
    u"ARCHIVOW.    ==> Control de concursos de CW      ",
    u"ARCHIVOF.    ==> Control de concursos de FONIA   ",
    u"",
    u"********.FO ==> si existen, son Concursos de FONIA",
    u"********.CW  ==> si existen, son Concursos de CW   ",
};

// Leads up to page 8, which the printout sets closer than usual, after one line end instead of
// two.
constexpr TextView kPage7[] = {
    u"Bien, basta de BLA.BLA. Aquí van unas ayuditas para ver",
    u"qué  ¡¡ Corno !!  de teclas  debemos presionar para que",
    u"esto funcione, como ACLARACION vale la pena señalar que",
    u"hemos hecho varias pruebas del programa, dentro y fuera",
    u"de concursos, y siempre hay algo para mejorar,  o algún",
    u"problemita que solucionar, si esto ocurriera, por favor",
    u"anote en un papel que es lo que ocurrió, y háganos lle-",
    u"gar los datos, para poner manos a la obra y  reparar lo",
    u"que sea necesario para bien de todos...................",
    u"Bueno..., no quedamos, en que basta de palabras  ??????",
};

// The (1) is a number in the main menu and has to follow any change there. This page ends the
// second printed sheet.
constexpr TextView kPage8[] = {
    u"Desde el menú principal Ud. selecciona la opción con las",
    u"teclas desplazándose por cada una de ellas  y/o pulsando",
    u"directamente el número que Ud. desea (fácil !!!!!!!!!!!)",
    u"Lo primero a hacer es entrar los datos SUYOS, por (1)  y",
    u"dando entrada a cada opción ingresar los datos correctos",
    u"En general para salir o retornar a los menues anteriores",
    u"basta con presionar <ESCAPE> = (ESC)..... OK !!!        ",
    u"La opción de sonido <SI> o <NO> le permite anular la ma-",
    u"yoria de los sonidos, salvo los principales que general-",
    u"mente lo alertan de algún error que Ud. cometió !!!!!!!!",
};

// Starts the third printed sheet. Wrong prefixes and suffixes, as mentioned here, are what
// CallsignCheck reports in warning_text.
constexpr TextView kPage9[] = {
    u"CONTROL DE ERRORES",
    u"El programa trata de controlar la mayoria de los errores",
    u"que pueden producirse durante su ejecución,  y nos refe-",
    u"rimos a aquellos que Ud. puede llegar a cometer como por",
    u"ejemplo: una señal distintiva mal ingresada, un sufijo o",
    u"prefijo erróneo, o simplemente una tecla inapropiada....",
    u"dijimos (TRATADO) por que la gama de errores es grande y",
    u"de los más variada, pero... bueno... algo es algo.......",
};

// The 50 repeats kListedContests, which ContestListReader applies to each kind separately. Names
// beyond it are left out of the result, though their logs stay on the disk.
constexpr TextView kPage10[] = {
    u"En cuanto al manejo de archivos no hay mucho que decir",
    u"salvo que si Ud. presiona <ENTER> sin ningún nombre de",
    u"archivo o número, retorna automáticamente al MENU ini-",
    u"cial.  Tiene como máximo la posibilidad de archivar un",
    u"total de 50 concursos de FONIA y 50 de CW.            ",
};

// Double blanks stretch the lines to one width, so a changed word means spacing its line again.
constexpr TextView kPage11[] = {
    u"Dentro del  ADMINISTRADOR  de archivos,  además  de las",
    u"normales opciones de  (limpieza)  tiene la  posibilidad",
    u"de generar un archivo en Disco A o B,  a efectos de ser",
    u"enviado al R.C. organizador, para su control,  en forma",
    u"conjunta  con la planilla impresa,  esto puede llegar a",
    u"facilitar el trabajo del RC. y dar seguridad al CONTROL",
};

// Calls are also checked differently in this kind of entry: kSheetEntryCallsignRules gives no area
// to a call with two digits in a row, where the live loggers at most warn.
constexpr TextView kPage12[] = {
    u"También dentro del ADMINISTRADOR de archivos,  existe",
    u"otra opción  de importancia,  que le permite  generar",
    u"un archivo de  Concurso, (NO EN TIEMPO REAL) es decir",
    u"Ud. puede hacer un concurso manualmente,  y luego con",
    u"la planilla se cargan los QSO, generando el archivo !",
    u"para luego IMPRIMIRLO, Esta opción funciona muy simi-",
    u"lar a la (4), pero aquí le pide la HORA del QSO. !!!!",
};

// The 8 repeats kLongestContestName. Digits may be part of a name as well, as NameCharCheck
// allows.
constexpr TextView kPage13[] = {
    u"Y ya que estamos.......:  seleccionando ===>> (4), inicio de",
    u"un concurso de  FONIA o CW,  el programa solicita  en primer",
    u"lugar el  nombre  del  ARCHIVO,  con el que  la  computadora",
    u"guardará el concurso, (máximo 8 letras !!!!!!!)             ",
    u"Si Ud. repite un nombre ya registrado en el  archivo,  se lo",
    u"informará como  YA EXISTENTE, y le dará la opción de  conti-",
    u"nuarlo, esto es útil,  en caso de  (inoportunos)   cortes de",
    u"energía eléctrica..........                                 ",
    u"El número de orden inicial es 1 (uno)                       ",
};

constexpr TextView kPage14[] = {
    u"Una vez dentro del CONCURSO, tiene varias opciones.....",
    u"la primera es tener buen oído y  contactar con la mayor",
    u"cantidad de estaciones posibles... y las otras son: !!!",
    u"Con F1 y F2     (solo en FONIA, para CW lea LEAMECW!!!)",
    u"ingresa en forma automática  LU y LW, pudiendo alternar",
    u"cualquiera de estas opciones sin necesidad de BORRAR !!",
    u"Luego... ",
    u"lo primero que debe ingresar es la  señal distintiva de",
    u"su corresponsal, y presionar  <ENTER>,  pasando a soli-",
    u"citar el Nro. de orden, ESCRIBIRLO.... y pres.. <ENTER>",
};

// Shares its subject with page 16: a second <ESC> and the left arrow both lead from the number
// back to the callsign.
constexpr TextView kPage15[] = {
    u"En cada uno de estos sectores tiene la  posibilidad de",
    u"reparar errores con las teclas  <== ==>  o  Backspace.",
    u"Si está  con  una  señal distintiva a medio escribir y",
    u"desea borrarla, basta con presionar  <ESC>,  lo  mismo",
    u"sucede con el Nro. de orden, pero en este caso si pre-",
    u"siona <ESC>  por segunda vez retorna para modificar la",
    u"señal distintiva anteriormente ingresada.",
};

// LogRescore starts from nothing because a correction can change later marks: if LU4AA is logged
// twice and the first is corrected to another call, the second is no longer a duplicate.
constexpr TextView kPage16[] = {
    u"Por otra parte si está tipeando el Nro.  y se desplaza",
    u"con la flecha a la izquierda,  puede hacerlo  hasta el",
    u"primer dígito ingresado,  luego le solicita nuevamente",
    u"la señal distintiva interpretando que quiere corregir.",
    u"Si Ud. observa que algún dato ingresó en forma errónea",
    u"en estaciones contactadas anteriormente, puede despla-",
    u"zarse hasta la estación deseada y corregir, el progra-",
    u"ma recalculará todos los contactos.......             ",
};

// Starts the fifth printed sheet, the break within page 14 having made the fourth. The 59 and 599
// equal highest_report of the two contest kinds.
constexpr TextView kPage17[] = {
    u"LA BARRA ESPACIADORA  (sí, la más larga del teclado !!!)",
    u"Durante un concurso lo pasea por todo el renglón:  de la",
    u"señal distintiva pasa al Nro. de orden,  de allí al  RST",
    u"recibido,  luego al RST enviado,  y otra vez a la señal.",
    u"Los RST ya vienen puestos  (59 en FONIA y 599 en CW),  y",
    u"solo hay que tocarlos si le pasan otra cosa:  escriba el",
    u"nuevo encima del viejo,  o <ESC> para dejarlo como está.",
    u"La barra NUNCA confirma el contacto,  así que puede  dar",
    u"todas las vueltas que quiera sin miedo.  Al cargar desde",
    u"una planilla,  a los RST se llega con las teclas F3 y F4",
};

// Completes page 17: the space bar moves between fields, and <ENTER> alone logs the contact. A
// change to either key concerns both pages.
constexpr TextView kPage18[] = {
    u"El contacto se  confirma únicamente  presionando la",
    u"tecla <ENTER>,  y estando completa la señal distin-",
    u"tiva y por supuesto el  Nro. de orden Recibido,  si",
    u"este falta, salta a dicho campo para que sea regis-",
    u"trado y recien con ENTER se dispone a un nuevo QSO.",
};

// The way out matters for the file too: ContestLog::Info gives nothing for a log whose logger
// never reached its exit.
constexpr TextView kPage19[] = {
    u"Por último.... si Ud. terminó el concurso,  y desea",
    u"apagar la computadora SALGA primero de esta sección",
    u"Esto se logra presionando la tecla ALT conjuntamen-",
    u"te con la X <<ALT X>>,  similar a otros programas y",
    u"será dificil que vaya a presionar estas teclas     ",
    u"(erróneamente)  cuando está en concurso,           ",
    u"lo que implicaría una #$#@#%^%$..... de su parte !!",
};

constexpr TextView kPage20[] = {
    u"AH !!! me olvidaba....",
    u"cuando el programa pregunta algo, y le da la opción:",
    u" ==> no o <SI>,  la única posibilidad es que ingrese",
    u"la palabra  (SI), cualquier otra  (cosa) será tomada",
    u"por defecto como  <no>, ..... OK !!!!!",
};

// The last page on the fifth printed sheet. Trailing blanks bring its lines to one width.
constexpr TextView kPage21[] = {
    u"Dudas, ideas, quejas ???                ",
    u"Coméntelas en su Radio Club,  y hágalas ",
    u"llegar a quien le pasó este programa.   ",
    u"Si algo anduvo mal,  cuente qué teclas  ",
    u"presionó y qué decía la pantalla,  y de ",
    u"ser posible guarde una copia del archivo",
    u"del concurso.  Desde ya, GRACIAS !!!!   ",
};

// Starts the sixth and last printed sheet, which takes in all the pages headed RECUERDE. The
// prefix matters to the scoring as well: LU4AA and LW4AA are different stations, each with a
// prefix multiplier of its own.
constexpr TextView kPage22[] = {
    u"                 RECUERDE",
    u"Si su señal distintiva es por ejemplo  LU4AA",
    u"no es  correcto  pasar  CUATRO  ALFA   ALFA,",
    u"ya que puede ser LU, LW, AZ o ..............",
    u"la forma correcta es la señal COMPLETA !!!!!",
};

// The -D- is kDuplicateMark. QsoScorer returns it before counting points, area or prefix, so a
// duplicate adds nothing to the totals.
constexpr TextView kPage23[] = {
    u"                 RECUERDE ",
    u"Ud. puede hacer un contacto DUPLICADO con una",
    u"estación,  si así lo hace,  el programa se lo",
    u"acepta, aclarando -D- y puntaje cero (0), OK!",
};

// SerialText follows the same habit: 1 is stored as 001 and 12 as 012, each after a blank.
constexpr TextView kPage24[] = {
    u"                 RECUERDE",
    u"Cuando Ud. pasa su número de orden, lo correcto",
    u"es que este tenga tres  dígitos, por ejemplo si",
    u"pasa el 1 (uno), debe decir CERO CERO UNO, para",
    u"un (doce) ==> CERO DOCE o CERO UNO DOS....  OK!",
};

// Leading blanks place the heading over the text and need a new count when the width of the lines
// changes.
constexpr TextView kPage25[] = {
    u"                  RECUERDE",
    u"No es Correcto o ETICO, sobre modular a otra",
    u"estación, o pedir <permiso>, o .....        ",
    u"es decir el conocido QSP, mejor logre el QSO",
    u"en una frecuencia libre SIN MOLESTAR !!!!!!!",
};

constexpr TextView kPage26[] = {
    u"              RECUERDE",
    u"Sea amable, correcto, respetuoso....",
    u"BUEN Radioaficionado................",
    u"             y menos PLOMO  !!!!....",
};

// The bordering countries are areas 26 to 30 in kCountries, told apart by the prefix of the call.
constexpr TextView kPage27[] = {
    u"Por último....                        ",
    u"SI SU ESTACION ES DE UN PAIS LIMITROFE",
    u"ESTO QUEDA  REGISTRADO  AL INGRESAR SU",
    u"QRA EN EL MENU INICIAL, hasta aquí....",
    u"parece que funciona...................",
    u"cualquier cosa avísenos...............",
};

// In LU/CX1ABC/V the first slash is in place 3 and the second in place 10, and the V after it
// gives area 20. Without /V, CheckArgentineCall warns and leaves kNoArea, so the contact cannot be
// logged.
constexpr TextView kPage28[] = {
    u"PARA TENER EN CUENTA ==>>  Si Ud. hace un QSO con",
    u"una  estación de un país limítrofe, pero barra LU",
    u"el programa aceptará el LU,  pero además debe in-",
    u"gresar /la provincia,  por ejemplo:   LU/CX1ABC/V",
    u" ",
    u"NO DEJE DE LEER EN EL DIRECTORIO EL ( LEAME )    ",
    u"este archivo tiene las últimas modificaciones !!!",
};
// clang-format on

constexpr HelpPage kPages[] = {
    {11, 8, 64, kPage1},   {10, 9, 66, kPage2},   {12, 10, 65, kPage3},  {10, 24, 47, kPage4},
    {9, 12, 63, kPage5},   {9, 13, 67, kPage6},   {9, 8, 66, kPage7},    {9, 10, 69, kPage8},
    {10, 7, 66, kPage9},   {11, 13, 70, kPage10}, {10, 7, 65, kPage11},  {11, 9, 65, kPage12},
    {10, 8, 71, kPage13},  {9, 11, 69, kPage14},  {9, 11, 68, kPage15},  {10, 11, 68, kPage16},
    {9, 8, 67, kPage17},   {10, 10, 64, kPage18}, {11, 11, 65, kPage19}, {12, 12, 67, kPage20},
    {10, 15, 58, kPage21}, {9, 13, 60, kPage22},  {10, 14, 62, kPage23}, {11, 15, 65, kPage24},
    {12, 16, 63, kPage25}, {13, 20, 59, kPage26}, {10, 19, 61, kPage27}, {9, 15, 67, kPage28},
};

}  // namespace

// The span points into a constant table that lasts as long as the program, so a caller may keep
// it. Page n is entry n - 1.
std::span<const HelpPage> HelpPageTable() { return kPages; }

}  // namespace krt
