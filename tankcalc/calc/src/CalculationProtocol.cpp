#include "tankcalc/CalculationProtocol.h"

#include <array>
#include <span>
#include <string>

#include "tankcalc/FormatReal.h"
#include "tankcalc/ParseReal.h"
#include "tankcalc/ResultCaption.h"
#include "texts/FaultText.h"

namespace tankcalc {
namespace {

constexpr int kResultWidth = 5;
constexpr int kResultDecimals = 5;

// Reads and narrows every field; false when any field fails its checks. A
// FloatOverflow while narrowing leaves at that field, before later ones are read.
bool readFields(const DialogRecord& dialog, const DialogWindow& window,
                std::array<Real6, kMaxFields>& values) {
  bool valid = true;
  for (std::size_t i = 0; i < dialog.fields.size(); ++i) {
    const std::string text = window.editText(static_cast<int>(i) + 1);
    const ParsedReal parsed = ParseReal(text);
    values[i] = ToReal6(parsed.value);  // also the value of a failed conversion
    if (parsed.errorPosition != 0) valid = false;
  }
  for (std::size_t i = 0; i < dialog.fields.size(); ++i) {
    if (dialog.fields[i].mustBePositive && !(widen(values[i]) > ext::Extended{})) valid = false;
  }
  return valid;
}

}  // namespace

std::string faultText(ext::Fault fault, texts::Language language) {
  return std::string(texts::text(texts::faultTextId(fault), language)) + '.';
}

void runCalculation(const DialogRecord& dialog, DialogWindow& window) {
  const texts::Language language = window.language();
  std::string caption;
  try {
    std::array<Real6, kMaxFields> values{};
    if (!readFields(dialog, window, values)) {
      window.showMessage(
          std::string(texts::text(texts::TextId::tankcalc_message_invalidValue, language)));
      return;
    }
    const Real6 result =
        dialog.formula(std::span<const Real6>(values.data(), dialog.fields.size()));
    const std::string number = FormatReal(widen(result), kResultWidth, kResultDecimals);
    caption = ResultCaption(texts::text(dialog.result, language), number,
                            dialog.resultUnit ? texts::text(*dialog.resultUnit, language) : "");
  } catch (const ext::ArithmeticFault& fault) {
    // The click is abandoned; the failure reaches the error display last.
    window.showError(faultText(fault.fault(), language));
    return;
  }
  window.setButtonCaption(caption);
}

}  // namespace tankcalc
