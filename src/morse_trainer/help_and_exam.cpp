/*
 * Shows the help and the exam pages as runs of pop-up boxes taken from constant tables. ShowBoxes
 * puts a table's boxes up in order and gives up as soon as one of them reports the idle screen.
 * MorseHelp picks its table by trainer.help_level, which outlives the call: visits raise it, and
 * reading the last help to its end sets it to kLastHelpLevel, the value at which MorseStartup
 * leaves its loop. ExamQuestions keeps no state and starts again at the first box.
 */
#include <span>

#include "morse_trainer/exercises.h"
#include "morse_trainer/trainer_screen.h"

namespace krt {
namespace {

// A box has four lines in all the tables below; where three are enough, the last is an empty
// string. {name} and {version} go to WaitingBox as written, since nothing here fills them in.
struct TextBox {
  PopupPlace place;
  PopupLines lines;
  int beeps = 0;
};

constexpr TextBox kFirstHelp[] = {
    {{7, 6, 72},
     {u"Ayudas ???, mi estimado {name}, ayudas eran las de antes...",
      u"aqui la mejor ayuda es presionar teclas y ver que pasa !!!!",
      u"NO TENGAS MIEDO, a lo sumo se cuelga programa y computadora",
      u"==>> RESETEAS y listo, a empezar otra vez ..........."}},
    {{6, 41, 70},
     {u"--------------------------", u"{version}", u"--------------------------",
      u"*vers. original Junio' 94*"}},
};

constexpr TextBox kSecondHelp[] = {
    {{9, 9, 65},
     {u"bueno, bueno, bueno, estimado {name}",
      u"parece que somos algo duros, es la 2da. AYUDA!!!!!",
      u"se va la última........................", u"y no hay más."},
     3},
    {{11, 10, 72},
     {u"ha !!!!, este programa es de distribución <G R A T U I T A>",
      u"es más, pagamos para que se lo lleven.........!!!, de todas",
      u"maneras, aceptamos una mínima donación en U$S..............",
      u"muuuuuuuchiiiiiiiiiiiiiiiiiisiiimaaaaaas  graaaaaciiiiiaaas"},
     2},
};

constexpr TextBox kLastHelp[] = {
    {{11, 9, 70},
     {u"NO, NO, NO y NOOOOOOO!!!!!!!!!", u"esto es joda ?????????????????",
      u"mi estimadísimo y gran amigo {name}",
      u"dale !!!!   presioná <ENTER>.... si es que te animás!!!!!"}},
};

// The order matters: after the opening box, one that asks is followed by one that answers, up to
// the closing advice.
constexpr TextBox kExam[] = {
    {{12, 21, 71},
     {u"PREGUNTAS DE EXAMEN", u"No está disponible momentaneamente ......",
      u"será un PREMIO para aquel que obtenga un buen %", u"de aciertos en las practicas de CW"}},
    {{8, 10, 44},
     {u"a modo de ejemplo ......", u"1) Que es un RADIOAFICIONADO ??",
      u"   ----------------------------", u""}},
    {{12, 7, 67},
     {u"Radioaficionado es aquella persona debidamente autorizada",
      u"por la CNT, que se interesa en la radiotecnica, sin fines",
      u"de lucro, promoviendo su difusión y capacitación personal", u"que tul ??????"}},
    {{10, 12, 52},
     {u"{name}, recordá cuatro categorias", u"de  RADIOAFICIONADO ??",
      u"-------------------------------------", u""}},
    {{14, 10, 37},
     {u"1==> N O V I C I O ", u"2==> I N T E R M E D I A", u"3==> G E N E R A L",
      u"4==> S U P E R I O R"}},
    {{6, 13, 60},
     {u"En que bandas y frecuencias puede transmitir", u"un  RADIOAFICIONADO NOVICIO??",
      u"--------------------------------------------", u""}},
    {{10, 11, 54},
     {u"en 80 mts. de 3525 a 3700 Khz. (fonía)", u"en 10 mts. de 28900 a 29300 Khz. (fonía)",
      u"en 2 mts. de 144.6 a 148.0 Mhz. (fonía)", u"y CW en todas menos 20 mts."}},
    {{7, 30, 61},
     {u"Decime...{name}, que es", u"el QRA o Señal Distintiva ??", u"-------------------------",
      u""}},
    {{11, 23, 72},
     {u"Es la identificación personal y  única de cada",
      u"radioaficionado, las dos primeras letras indi-",
      u"can el PAIS, el número es aleatorio,  y de las",
      u"letras restantes, la primera es la  PROVINCIA"}},
    {{14, 14, 71},
     {u"RECORDA siempre {name}, que  < Q R A >", u"es el nombre de tu estación, y NO el TUYO",
      u"Para pedir el nombre de un corresponsal es simple !!!",
      u"se dice: CUAL ES TU NOMBRE ???? ==> OK !!!!"}},
};

// The boxes pile up over each other. False when the idle screen came.
bool ShowBoxes(Trainer& trainer, Colour colour, std::span<const TextBox> boxes) {
  for (const TextBox& box : boxes) {
    trainer.Beep(box.beeps);
    // Leaving here skips the boxes still to come.
    if (!WaitingBox(trainer, box.place, colour, box.lines)) return false;
  }
  return true;
}

}  // namespace

void MorseHelp(Trainer& trainer) {
  if (trainer.help_level == kLastHelpLevel - 1) {
    // The level moves on only once the box has been answered. If the idle screen cuts in, the next
    // call shows this same box again.
    if (ShowBoxes(trainer, kRed, kLastHelp)) trainer.help_level = kLastHelpLevel;
  } else if (++trainer.help_level == 1) {
    // From level 0 the increment gives 1 and leads here; a call that raises the level to 2 takes
    // the branch below. The increment stands even when the idle screen cuts the boxes short.
    ShowBoxes(trainer, kYellow, kFirstHelp);
  } else if (ShowBoxes(trainer, kBrown, kSecondHelp)) {
    // The first help returns on top of the second, now in brown.
    ShowBoxes(trainer, kBrown, kFirstHelp);
  }
}

void ExamQuestions(Trainer& trainer) { ShowBoxes(trainer, kWhite, kExam); }

}  // namespace krt
