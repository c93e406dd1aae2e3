// A window laid out anew for a phone, from its designed places: the controls
// in reading order, rows top to bottom and each row left to right, with every
// field grouped with its prompt and its unit.
//
// The groups come from the places alone:
// - a field's prompt is every label on the field's row (beside it, overlapping
//   it vertically) to its left with nothing else in between;
// - its unit is a label on its row that starts at most kUnitGap to its right,
//   or a label just below it (kBelowGap), under the field;
// - a label between two fields goes to the nearer one, to the right one on a tie;
// - a bevel groups the controls that lie inside it, a panel its own controls.
// A row begins with its topmost control; it takes every control that starts
// above that control's bottom. When the row's last field has a unit, it serves
// every field of the row that has none of its own.
#pragma once

#include <string>
#include <vector>

#include "PageModel.h"

namespace web {

inline constexpr int kUnitGap = 24;
inline constexpr int kBelowGap = 12;

struct PhoneItem;
using PhoneRow = std::vector<PhoneItem>;

struct PhoneItem {
  enum class Kind {
    Control,  // a control on its own; a panel holds its own rows
    Field,    // a field with its prompt labels before it and its unit labels after it
    Section,  // a bevel and the rows of what lies inside it
  };
  Kind kind = Kind::Control;
  const PageControl* control = nullptr;  // the control, field or bevel
  std::vector<const PageControl*> prompts;
  std::vector<const PageControl*> units;
  // Fields: the units of the row's last field, when this one has none of its own;
  // the designed row gives its unit once, after its last field, for all of them.
  std::vector<const PageControl*> sharedUnits;
  bool promptAbove = false;  // a prompt wider than its field stands above it
  std::vector<PhoneRow> rows;
  int left = 0, top = 0, right = 0, bottom = 0;  // designed bounds of the whole item
};

// The rows of the controls whose parent is `parentId` ("" for the client area).
std::vector<PhoneRow> phoneRows(const PageWindow& window, const std::string& parentId);

}  // namespace web
