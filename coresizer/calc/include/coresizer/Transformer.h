// The transformer calculator's handlers over one DesignState.
#pragma once

#include <string>
#include <string_view>

#include "coresizer/DesignState.h"
#include "coresizer/TransformerWindow.h"

namespace coresizer {

class Transformer {
 public:
  // The regional decimal separator (one character), "," on the systems the
  // program is made for; the window reads it from the locale.
  void setDecimalSeparator(char32_t separator);

  // Key presses of Edit1..Edit10 in one event (a key's text, an input method's commit):
  // the characters let through, in their order.
  std::u32string filterKeys(std::string_view currentText, std::u32string_view typed) const;
  // Typing `keys` into EditN whose text is `text`: each key goes through the
  // filter; a let-through character is appended at the end, a let-through
  // backspace removes the last character. Fields after kLastTypedField take no typing.
  void typeKeys(int edit, std::string& text, std::u32string_view keys) const;

  // The focus left EditN: runs Edit2/4/6/8/10OnExit; other fields have no exit handler.
  void fieldExit(int edit, TransformerWindow& window);
  void bitBtn2Click(TransformerWindow& window);  // compute
  void bitBnt3Click(TransformerWindow& window);  // clear

  const DesignState& state() const;

 private:
  DesignState state_;
  char32_t separator_ = U',';
};

}  // namespace coresizer
