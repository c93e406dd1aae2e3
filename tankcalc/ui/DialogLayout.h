// The layout of one calculation dialog. All five share one frame: a column of
// rows (prompt, edit box, unit) and Button1 below them; only what differs is here.
#pragma once

#include <span>

namespace tankcalc::ui {

struct DialogRow {
  const char* promptName;
  const char* promptText;
  int promptWidth;
  const char* editName;
  const char* unitName;
  const char* unitText;
  int unitWidth;
  bool editHasOwnFont;  // the edit box carries its own regular black font
};

struct DialogLayout {
  int form;  // 2..6: FormN
  const char* caption;
  int left, top;
  int clientWidth, clientHeight;
  std::span<const DialogRow> rows;
  bool buttonFirstInTabOrder;  // otherwise Button1 follows the edit boxes
};

// The designed layout of FormN (2..6).
const DialogLayout& dialogLayout(int form);

}  // namespace tankcalc::ui
