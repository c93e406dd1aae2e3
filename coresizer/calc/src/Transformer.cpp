#include "coresizer/Transformer.h"

#include "coresizer/CoreCheck.h"
#include "coresizer/FailureText.h"
#include "coresizer/FieldClearing.h"
#include "coresizer/KeyFilter.h"
#include "coresizer/NumberText.h"
#include "coresizer/WindingCalculation.h"
#include "coresizer/WindingLoad.h"
#include "extended/Extended.h"
#include "texts/FaultText.h"
#include "texts/Texts.h"

namespace coresizer {
namespace {

// A failure ends the handler at its step; what was stored before stays, and
// the error box tells the user.
template <typename Handler>
void runHandler(TransformerWindow& window, Handler&& handler) {
  try {
    handler();
  } catch (const ConversionFailure& failure) {
    window.showError(errorBoxText(failure.message(window.language())));
  } catch (const ext::ArithmeticFault& fault) {
    window.showError(errorBoxText(
        std::string(texts::text(texts::faultTextId(fault.fault()), window.language()))));
  }
}

}  // namespace

void Transformer::setDecimalSeparator(char32_t separator) { separator_ = separator; }

std::u32string Transformer::filterKeys(std::string_view currentText,
                                       std::u32string_view typed) const {
  return FilterKeys(currentText, typed, separator_);
}

void Transformer::typeKeys(int edit, std::string& text, std::u32string_view keys) const {
  if (edit > kLastTypedField) return;
  TypeKeys(text, keys, separator_);
}

void Transformer::fieldExit(int edit, TransformerWindow& window) {
  runHandler(window, [&] {
    switch (edit) {
      case kI21Field: Edit2OnExit(state_, window, separator_); break;
      case kI22Field: Edit4OnExit(state_, window, separator_); break;
      case kI23Field: Edit6OnExit(state_, window, separator_); break;
      case kI24Field: Edit8OnExit(state_, window, separator_); break;
      case kCoreBField: Edit10OnExit(state_, window, separator_); break;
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
