#include "coresizer/Transformer.h"

#include "coresizer/CoreCheck.h"
#include "coresizer/FailureText.h"
#include "coresizer/FieldClearing.h"
#include "coresizer/KeyFilter.h"
#include "coresizer/NumberText.h"
#include "coresizer/WindingCalculation.h"
#include "coresizer/WindingLoad.h"

namespace coresizer {
namespace {

// A failure ends the handler at its step; what was stored before stays, and
// the error box tells the user.
template <typename Handler>
void runHandler(TransformerWindow& window, Handler&& handler) {
  try {
    handler();
  } catch (const ConversionFailure& failure) {
    window.showError(errorBoxText(failure.what()));
  } catch (const ext::ArithmeticFault& fault) {
    window.showError(errorBoxText(faultMessage(fault.fault())));
  }
}

}  // namespace

void Transformer::setDecimalSeparator(char32_t separator) { separator_ = separator; }
char32_t Transformer::decimalSeparator() const { return separator_; }

std::optional<char32_t> Transformer::filterKey(const std::string& currentText,
                                               char32_t typed) const {
  return FilterKey(currentText, typed, separator_);
}

void Transformer::fieldExit(int edit, TransformerWindow& window) {
  runHandler(window, [&] {
    switch (edit) {
      case 2: Edit2OnExit(state_, window, separator_); break;
      case 4: Edit4OnExit(state_, window, separator_); break;
      case 6: Edit6OnExit(state_, window, separator_); break;
      case 8: Edit8OnExit(state_, window, separator_); break;
      case 10: Edit10OnExit(state_, window, separator_); break;
      default: break;  // no exit handler
    }
  });
}

void Transformer::bitBtn2Click(TransformerWindow& window) {
  runHandler(window, [&] { BitBtn2Click(state_, window, separator_); });
}

void Transformer::bitBnt3Click(TransformerWindow& window) { BitBnt3Click(window); }

const DesignState& Transformer::state() const { return state_; }

}  // namespace coresizer
