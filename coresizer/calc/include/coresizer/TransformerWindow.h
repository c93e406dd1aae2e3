// The window operations the transformer handlers need, and the window's fields.
// The Qt window implements them; the tests and the replay twin record them.
#pragma once

#include <string>
#include <string_view>

#include "texts/Texts.h"

namespace coresizer {

// Edit1..Edit26 by the quantity each shows (the members of DesignState).
enum Field : int {
  kU21Field = 1,
  kI21Field,
  kU22Field,
  kI22Field,
  kU23Field,
  kI23Field,
  kU24Field,
  kI24Field,
  kCoreAField,
  kCoreBField,
  kRequiredAreaField,
  kCoreAreaField,
  kVerdictField,
  kPrimaryVoltageField,
  kI1Field,
  kW1Field,
  kD1Field,
  kDesignPowerField,
  kW21Field,
  kD21Field,
  kW22Field,
  kD22Field,
  kW23Field,
  kW24Field,
  kD23Field,
  kD24Field,
};
inline constexpr int kFieldCount = kD24Field;

// Edit1..Edit10 take typed characters through the key filter; the rest are read-only.
inline constexpr int kLastTypedField = kCoreBField;
// The fields whose exit handler runs when the focus leaves them.
inline constexpr Field kExitFields[] = {kI21Field, kI22Field, kI23Field, kI24Field, kCoreBField};
// The fixed primary voltage that Edit14 shows from the start and keeps when cleared.
inline constexpr std::string_view kPrimaryVoltageText = "220";

class TransformerWindow {
 public:
  virtual ~TransformerWindow() = default;
  // The language of the texts the handlers show. Russian, the designed language, unless
  // the front end speaks another (the replay twins and their tests stay Russian).
  virtual texts::Language language() const { return texts::Language::Russian; }
  // Text of EditN (1..kFieldCount), UTF-8.
  virtual std::string fieldText(int edit) const = 0;
  // Sets the text of EditN; the program's own writes run no key or exit handler.
  virtual void setFieldText(int edit, const std::string& text) = 0;
  // Whether RadioButtonN (1: E-shaped core, 2: toroidal core) is selected.
  virtual bool isRadioSelected(int radio) const = 0;
  // The message box: caption "Velmo", no icon, one OK button; returns when closed.
  virtual void showMessage(const std::string& text) = 0;
  // The error box: stop icon, one OK button; the text carries its period.
  virtual void showError(const std::string& text) = 0;
};

}  // namespace coresizer
