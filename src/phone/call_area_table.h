#pragma once

#include <array>
#include <vector>

#include "logging/score_panel.h"

namespace krt {

// The stations worked, in a column for each call-area digit from 1 to 9, so that the operator sees
// which areas are still thin. It only grows: correcting a contact does not touch it.
class CallAreaTable {
 public:
  CallAreaTable(const Ui& ui, ScorePanel& score_panel) : ui_(ui), score_panel_(score_panel) {}

  void CallAreaUpdate(TextView callsign);

  // The panel opens over the score panel, and closes to bring that back.
  void CallAreaPanelToggle();

 private:
  void CallAreaPanelFill() const;

  const Ui& ui_;
  ScorePanel& score_panel_;
  std::array<std::vector<Text>, 9> columns_;
};

}  // namespace krt
