// The five calculation dialogs (Form2 to Form6), each one record that the calc code,
// the windows, the pages and the twins read: its fields, prompts, units, button and
// result. The window geometry is the layout table's (tankcalc/layout).
#pragma once

#include <optional>
#include <span>

#include "tankcalc/DialogWindow.h"
#include "tankcalc/Real6.h"
#include "texts/Texts.h"

namespace tankcalc {

inline constexpr int kFirstDialog = 2;  // Form2
inline constexpr int kLastDialog = 6;   // Form6

// One row of a dialog: EditI in row I, its prompt and its unit.
struct DialogField {
  texts::TextId prompt;
  texts::TextId unit;
  bool mustBePositive;  // a value <= 0 is refused
};

struct DialogRecord {
  int form;  // FormN
  texts::TextId caption;
  std::span<const DialogField> fields;      // Edit1..EditN, read in this order
  texts::TextId invitation;                 // Button1's caption before the first result
  texts::TextId result;                     // the result caption's words before the number
  std::optional<texts::TextId> resultUnit;  // and after it
  // Computes the final stored result from the narrowed field values.
  Real6 (*formula)(std::span<const Real6> values);
};

// Form2..Form6 in order.
std::span<const DialogRecord> dialogRecords();
// FormN (2..6); std::out_of_range for any other.
const DialogRecord& dialogRecord(int form);

// Number of edit boxes of FormN (2..6): Edit1..EditK.
int fieldCount(int form);
// Button1's designed caption of FormN, before the first result.
const char* invitationCaption(int form, texts::Language language = texts::Language::Russian);

// Button1Click of FormN: reads the fields through `window`, and ends with exactly
// one of: setButtonCaption (result), showMessage (invalid value), showError (failure),
// in the window's language.
void button1Click(int form, DialogWindow& window);

}  // namespace tankcalc
