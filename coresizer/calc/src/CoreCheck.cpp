#include "coresizer/CoreCheck.h"

#include "coresizer/FieldReading.h"
#include "coresizer/NumberText.h"

namespace coresizer {
namespace {

using enum texts::TextId;

// Shows one notice in the window's language.
void notify(TransformerWindow& window, texts::TextId notice) {
  window.showMessage(std::string(texts::text(notice, window.language())));
}

// Reads one side; an empty field is refused here and stays empty.
bool readSide(TransformerWindow& window, int edit, float& member, texts::TextId emptyMessage,
              char32_t separator) {
  const std::string text = window.fieldText(edit);
  if (text.empty()) {
    notify(window, emptyMessage);
    return false;
  }
  storeNumber(text, member, separator);
  if (ext::fromFloat(member) == ext::Extended{}) {
    notify(window, coresizer_message_sideZero);
    return false;
  }
  return true;
}

}  // namespace

void Edit10OnExit(DesignState& s, TransformerWindow& window, char32_t separator) {
  if (!readSide(window, kCoreAField, s.CoreA, coresizer_message_sideAEmpty, separator)) return;
  if (!readSide(window, kCoreBField, s.CoreB, coresizer_message_sideBEmpty, separator)) return;

  s.CoreArea = ext::toFloat(ext::fromFloat(s.CoreA) * ext::fromFloat(s.CoreB));
  window.setFieldText(kCoreAreaField, FormatGeneral(s.CoreArea, 3, separator));

  // A core exactly as large as required is large enough.
  s.Verdict = texts::text(ext::fromFloat(s.RequiredArea) <= ext::fromFloat(s.CoreArea)
                              ? coresizer_verdict_suitable
                              : coresizer_verdict_unsuitable,
                          window.language());
  window.setFieldText(kVerdictField, s.Verdict);
}

}  // namespace coresizer
