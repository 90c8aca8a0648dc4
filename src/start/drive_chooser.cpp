/*
 * Asks for a floppy drive in a small box and turns the answer into that drive's folder; ESC sounds
 * the error tone and gives nothing.
 */
#include "start/drive_chooser.h"

#include "widgets/small_chooser.h"

namespace krt {
namespace {

constexpr ChooserItem kDriveItems[] = {
    {u" A   ==> en Disco A ", u'A'},
    {u" B   ==> en Disco B ", u'B'},
    {u" ESC ==> Regresa "},
};

}  // namespace

std::optional<Path> DriveChooser(const Ui& ui) {
  const std::optional<int> item = Choose(ui, kStartOutline, {{16, 20, 28, 49}, kDriveItems});
  if (item) return item == 1 ? kDriveAFolder : kDriveBFolder;
  ui.ErrorTone();
  return std::nullopt;
}

}  // namespace krt
